// A hostile member and a multi-server network: the match protocol over real servers.

#include <gtest/gtest.h>

#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

class Hostile : public OnEachServer {};

// Nothing a third member sends, and no malformed text from the opponent, changes a board;
// the match goes on.
TEST_P(Hostile, StrangersAndMalformedMovesChangeNothing) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2), s(server->port(), QStringLiteral("Sara"), 3);
    RawIrcClient m(server->host(), server->port());
    ASSERT_TRUE(m.connectToServer());
    m.sendRegistration("Mallory");
    ASSERT_TRUE(connectAll({&a, &b, &s}));
    ASSERT_TRUE(m.waitUntilReady());
    m.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(startMatch(a, b));
    const std::string channel = a.gameChannel();
    s.watch(a.nick());
    ASSERT_TRUE(isOnChannel(s, channel));
    m.send("JOIN " + QByteArray::fromStdString(channel));
    ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
    ASSERT_TRUE(play(b, a, 1, {{&s, &a}}));

    const Grid ga = a.game().grid, gb = b.game().grid, gs = s.game().grid;
    for (Player* g : {&a, &b, &s}) g->world.forget();
    const QByteArray longLine(400, '7');
    const QList<QByteArray> texts{
        "3",        "Si", "No", "Esco", "Sfida", "#TB4S12345", "#TB4S1 JOIN #x",
        "#TB4Sabc", "10", "x",  " 3",   longLine};
    for (const char* who : {"Anna", "Bruno", "Sara"})
        for (const QByteArray& t : texts)
            if (t != "Sfida") m.send("PRIVMSG " + QByteArray(who) + " :" + t);
    for (const QByteArray& t : {QByteArray("5"), QByteArray("6"), QByteArray("x"), longLine})
        m.send("PRIVMSG " + QByteArray::fromStdString(channel) + " :" + t);
    m.send("PRIVMSG #TarvoBrelo4 :fine");
    for (Player* g : {&a, &b, &s})
        ASSERT_TRUE(hasRead(*g, QStringLiteral("Mallory"), QStringLiteral("fine")));

    // The opponent's own malformed moves, and a move out of turn: Anna is to move.
    for (const char* t : {"10", "x", "-1", "00", "9 ", "\xc2\xb3", "7"})
        b.p().ircSide().client.sendMessage(QStringLiteral("Anna"), QString::fromUtf8(t));
    b.p().ircSide().client.sendMessage(QStringLiteral("Anna"), QString(400, u'4'));
    b.p().ircSide().client.sendMessage(QString::fromStdString(channel), QStringLiteral("8"));
    // Bruno's own lobby line comes after them on his connection.
    b.p().ircSide().client.sendMessage(QString::fromLatin1(kLobbyChannel), QStringLiteral("fine2"));
    for (Player* g : {&a, &s})
        ASSERT_TRUE(hasRead(*g, QStringLiteral("Bruno"), QStringLiteral("fine2")));

    EXPECT_EQ(a.game().grid, ga);
    EXPECT_EQ(b.game().grid, gb);
    EXPECT_EQ(s.game().grid, gs);
    EXPECT_EQ(a.game().opponentName(), "Bruno");
    EXPECT_EQ(b.game().opponentName(), "Anna");
    EXPECT_EQ(a.gameChannel(), channel);
    EXPECT_EQ(s.gameChannel(), channel);
    EXPECT_TRUE(a.world.questions.empty());
    EXPECT_EQ(a.world.messages, std::vector<std::string>{});
    EXPECT_EQ(b.world.messages, std::vector<std::string>{});
    EXPECT_EQ(s.world.messages, std::vector<std::string>{});

    // The match goes on, and the spectator still follows it.
    ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
    ASSERT_TRUE(play(b, a, 1, {{&s, &a}}));
}

INSTANTIATE_TEST_SUITE_P(Server, Hostile, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

// On a network of two linked servers, a player on each plays a whole game and a spectator
// on either watches it.
TEST(TwoServers, AGameAcrossTwoLinkedServersWithASpectator) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd not installed";
    auto network = LinkedNgircdPair::start();
    ASSERT_NE(network, nullptr);
    Player a(network->port(0), QStringLiteral("Anna"), 1),
        b(network->port(1), QStringLiteral("Bruno"), 2),
        s(network->port(1), QStringLiteral("Sara"), 3),
        t(network->port(0), QStringLiteral("Tito"), 4);
    ASSERT_TRUE(connectAll({&a, &b, &s, &t}));
    ASSERT_TRUE(startMatch(a, b));
    s.watch(a.nick());
    ASSERT_TRUE(isOnChannel(s, a.gameChannel()));
    t.watch(b.nick());
    ASSERT_TRUE(isOnChannel(t, a.gameChannel()));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
        ASSERT_TRUE(play(b, a, 1, {{&t, &a}}));
    }
    ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
    EXPECT_TRUE(a.hasMessage("Hai vinto"));
    EXPECT_TRUE(b.waitForMessage("Hai perso"));
    EXPECT_TRUE(s.waitForMessage("Ha vinto il rosso"));
    EXPECT_TRUE(t.waitForMessage("Ha vinto il rosso"));
}

}  // namespace
}  // namespace tq4::test
