#include <gtest/gtest.h>

#include "CaseName.h"

#include "IrcClient.h"

using tq4::irc::IrcClient;

using tq4::irc::test::caseName;

namespace {

struct FormatCase {
    const char* name;
    QByteArray command;
    QStringList middle;
    std::optional<QString> trailing;
    std::optional<QByteArray> wire;
};
TQ4_PRINT_CASE_NAME(FormatCase)

// Text from the user or the network must never smuggle a second command onto the wire.
const FormatCase formatCases[] = {
    {"privmsg", "PRIVMSG", {"#TarvoBrelo4"}, QStringLiteral("ciao"), "PRIVMSG #TarvoBrelo4 :ciao"},
    {"join with key", "JOIN", {"#TarvoBrelo4", "zd7"}, std::nullopt, "JOIN #TarvoBrelo4 zd7"},
    {"utf8 on the wire",
     "PRIVMSG",
     {"Bob"},
     QStringLiteral("perché"),
     "PRIVMSG Bob :perch\xc3\xa9"},
    {"empty trailing", "PONG", {}, QString(), "PONG :"},
    {"cr in trailing", "PRIVMSG", {"Bob"}, QStringLiteral("a\rQUIT"), std::nullopt},
    {"lf in trailing", "PRIVMSG", {"Bob"}, QStringLiteral("a\nQUIT"), std::nullopt},
    {"nul in trailing", "PRIVMSG", {"Bob"}, QStringLiteral("a") + QChar(0) + u'b', std::nullopt},
    {"lf in middle", "JOIN", {"#a\nQUIT"}, std::nullopt, std::nullopt},
    {"blank in middle", "JOIN", {"#a b"}, std::nullopt, std::nullopt},
    {"empty middle", "JOIN", {""}, std::nullopt, std::nullopt},
    {"colon starts middle", "NICK", {":x"}, std::nullopt, std::nullopt},
    {"bad command", "PRIV MSG", {"Bob"}, QStringLiteral("x"), std::nullopt},
    {"line of 510 bytes fits",
     "PRIVMSG",
     {"Bob"},
     QString(510 - 13, u'a'),
     "PRIVMSG Bob :" + QByteArray(510 - 13, 'a')},
    {"line of 511 bytes is refused", "PRIVMSG", {"Bob"}, QString(511 - 13, u'a'), std::nullopt},
};

class FormatLine : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLine, RefusesWhatWouldBreakTheLine) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(IrcClient::formatLine(c.command, c.middle, c.trailing), c.wire);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatLine, ::testing::ValuesIn(formatCases), caseName<FormatCase>);

// The longest line a server relays for a piece: its own prefix at the worst case in front.
qsizetype relayedBytes(const QString& target, const QString& piece) {
    return IrcClient::kRelayPrefixBytes + QByteArray("PRIVMSG ").size() + target.toUtf8().size() +
           2 + piece.toUtf8().size() + 2;
}

struct SplitCase {
    const char* name;
    QString target;
    QString text;
    int pieces;
};
TQ4_PRINT_CASE_NAME(SplitCase)

// A long chat line arrives whole, in order, in pieces a server relays without cutting, and
// never with a character cut in two.
const SplitCase splitCases[] = {
    {"short text is one piece", "#TarvoBrelo4", QStringLiteral("ciao"), 1},
    {"ascii text", "#TarvoBrelo4", QString(1000, u'a'), 3},
    {"two-byte characters", "#TarvoBrelo4", QString(700, u'è'), 4},
    {"three-byte characters", "Bob", QString(400, u'€'), 4},
    {"four-byte characters", "Bob", QString::fromUtf8("\xf0\x9f\x99\x82").repeated(300), 4},
    {"mixed", "#TarvoBrelo4", QStringLiteral("perché è così ").repeated(80), 4},
};

class SplitMessage : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitMessage, PiecesAreRelayedWholeAndRejoinToTheText) {
    const SplitCase& c = GetParam();
    const QStringList pieces = IrcClient::splitMessage(c.target, c.text);
    EXPECT_EQ(pieces.size(), c.pieces);
    EXPECT_EQ(pieces.join(QString()), c.text);
    for (const QString& p : pieces) {
        EXPECT_FALSE(p.isEmpty());
        EXPECT_LE(relayedBytes(c.target, p), IrcClient::kMaxLineBytes);
        // Cut on a character boundary: each piece is valid UTF-16 on its own.
        EXPECT_FALSE(p.front().isLowSurrogate());
        EXPECT_FALSE(p.back().isHighSurrogate());
        EXPECT_TRUE(IrcClient::formatLine("PRIVMSG", {c.target}, p).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SplitMessage, ::testing::ValuesIn(splitCases), caseName<SplitCase>);

TEST(SplitMessage, PiecesAreAsLongAsAllowed) {
    // Not cut smaller than needed: all pieces but the last fill the budget.
    const QString target = QStringLiteral("#TarvoBrelo4");
    const QStringList pieces = IrcClient::splitMessage(target, QString(1000, u'a'));
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(relayedBytes(target, pieces[0]), IrcClient::kMaxLineBytes);
    EXPECT_EQ(relayedBytes(target, pieces[1]), IrcClient::kMaxLineBytes);
}

TEST(SplitMessage, EmptyTextGivesNoPiece) {
    EXPECT_TRUE(IrcClient::splitMessage(u"Bob", u"").isEmpty());
}

TEST(SendLine, DroppedWhileNotConnected) {
    IrcClient client;
    EXPECT_FALSE(client.sendMessage(QStringLiteral("Bob"), QStringLiteral("ciao")));
    EXPECT_FALSE(client.join(QStringLiteral("#TarvoBrelo4"), QStringLiteral("zd7")));
}

}  // namespace
