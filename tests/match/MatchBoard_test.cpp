// Matches on another board than 10 x 10: the challenge names the board, the game channel's
// name carries it to the spectators, a copy that does not know boards never plays one, and
// a channel naming another board than the challenge's starts nothing.

#include <gtest/gtest.h>

#include "BoardSizeBox.h"
#include "Player.h"

namespace tq4::test {
namespace {

constexpr BoardSize kClassic{7, 6};

bool privateTo(const QByteArray& line, const QByteArray& nick, const QByteArray& text) {
    return RawIrcClient::commandOf(line) == "PRIVMSG" && line.contains(" " + nick + " :" + text) &&
           line.endsWith(":" + text);
}

class MatchBoard : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd))
            GTEST_SKIP() << "ngircd not installed";
        server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
        ASSERT_NE(server, nullptr);
    }
    std::unique_ptr<IrcServerProcess> server;
};

// Anna challenges on 7 x 6 with that board chosen; Bruno, on 10 x 10, is asked about that
// board and plays on it; Sara watches on it; Anna's vertical four in the first column ends
// the game alike on the three boards.
TEST_F(MatchBoard, AMatchOnTheClassicBoardPlaysThroughWithASpectator) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2), s(server->port(), QStringLiteral("Sara"), 3);
    ASSERT_TRUE(a.p().mainWindow.boardSizeBox->setBoard(kClassic));
    ASSERT_TRUE(connectAll({&a, &b, &s}));
    ASSERT_TRUE(startMatch(a, b));
    EXPECT_EQ(b.world.questions,
              std::vector<std::string>{"Anna vuole sfidarti a quattro in fila "
                                       "sulla griglia 7 × 6: accetti la sfida?"});
    EXPECT_TRUE(QString::fromStdString(a.gameChannel()).endsWith(QLatin1String("-7x6")))
        << a.gameChannel();
    EXPECT_EQ(a.game().grid.size(), kClassic);
    EXPECT_EQ(b.game().grid.size(), kClassic);
    s.watch(b.nick());
    ASSERT_TRUE(isOnChannel(s, a.gameChannel()));
    EXPECT_EQ(s.game().grid.size(), kClassic);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
        ASSERT_TRUE(play(b, a, 6, {{&s, &a}}));
    }
    a.click(0);
    // The four is counted alike on the three sides, on the match's board.
    EXPECT_TRUE(waitUntil([&] {
        return a.game().score.firstWinsCount() == 1 && b.game().score.secondWinsCount() == 1 &&
               s.game().score.firstWinsCount() + s.game().score.secondWinsCount() == 1;
    })) << a.game().score.firstWinsCount()
        << b.game().score.secondWinsCount();
    EXPECT_EQ(s.game().grid.size(), kClassic);
}

// A copy that does not know boards finds no word in "Sfida 7x6" and stays silent: the
// challenge is withdrawn in time ("No" to him) and the player is told why; a 10 x 10
// challenge is the plain word as it always was.
TEST_F(MatchBoard, AChallengeOnAnotherBoardThatNobodyAnswersIsWithdrawn) {
    Player a(server->port(), QStringLiteral("Anna"), 1);
    a.p().ircSide().irc.boardChallengeWaitMs = 1500;
    auto old = member(*server, "Vecchio");
    ASSERT_TRUE(old);
    ASSERT_TRUE(a.goOnline());
    ASSERT_TRUE(a.p().mainWindow.boardSizeBox->setBoard(kClassic));
    a.challenge(QStringLiteral("Vecchio"));
    ASSERT_TRUE(old->waitFor(
        [](const QByteArray& l) { return privateTo(l, "Vecchio", "Sfida 7x6"); }, kMaxWaitMs));
    ASSERT_TRUE(old->waitFor([](const QByteArray& l) { return privateTo(l, "Vecchio", "No"); },
                             kMaxWaitMs));
    EXPECT_TRUE(waitUntil([&] {
        return a.p().mainWindow.chatLogView->toPlainText().contains(
            QStringLiteral("Vecchio non ha risposto alla sfida sulla griglia 7 × 6"));
    }));
    EXPECT_TRUE(a.game().opponentName().empty());

    ASSERT_TRUE(a.p().mainWindow.boardSizeBox->setBoard(kWindowBoard));
    a.challenge(QStringLiteral("Vecchio"));
    EXPECT_TRUE(old->waitFor([](const QByteArray& l) { return privateTo(l, "Vecchio", "Sfida"); },
                             kMaxWaitMs));
}

// A challenger who names one board in his challenge and another in the game channel
// starts no match on either: the accepting side says "No" and ends it.
TEST_F(MatchBoard, AGameChannelNamingAnotherBoardThanTheChallengeEndsTheMatch) {
    Player b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(b.goOnline());
    auto challenger = member(*server, "Mallory");
    ASSERT_TRUE(challenger);
    b.world.answer = true;
    challenger->send("PRIVMSG Bruno :Sfida 7x6");
    ASSERT_TRUE(challenger->waitFor(
        [](const QByteArray& l) { return privateTo(l, "Mallory", "Si"); }, kMaxWaitMs));
    EXPECT_EQ(b.game().grid.size(), kClassic);
    challenger->send("PRIVMSG Bruno :#TB4S12345-9x7");
    EXPECT_TRUE(challenger->waitFor(
        [](const QByteArray& l) { return privateTo(l, "Mallory", "No"); }, kMaxWaitMs));
    EXPECT_TRUE(waitUntil([&] { return b.game().opponentName().empty(); }));
    EXPECT_NE(b.gameChannel(), "#TB4S12345-9x7");
}

// A board the window does not offer is refused at once, and the log says why.
TEST_F(MatchBoard, AChallengeOnABoardNotOfferedIsRefused) {
    Player b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(b.goOnline());
    auto challenger = member(*server, "Mallory");
    ASSERT_TRUE(challenger);
    challenger->send("PRIVMSG Bruno :Sfida 11x4");
    EXPECT_TRUE(challenger->waitFor(
        [](const QByteArray& l) { return privateTo(l, "Mallory", "No"); }, kMaxWaitMs));
    EXPECT_TRUE(b.world.messages.empty());
    EXPECT_TRUE(waitUntil([&] {
        return b.p().mainWindow.chatLogView->toPlainText().contains(QStringLiteral(
            "Mallory ti sfida sulla griglia 11 × 4, che questo programma non offre"));
    }));
}

}  // namespace
}  // namespace tq4::test
