// Matches over a network of two linked servers whose link the test cuts and heals, and over
// a relay that cuts one player's own connection: the match is held, not ended, and goes on
// with both boards alike once the two sides see each other again.

#include <gtest/gtest.h>
#include <QPlainTextEdit>

#include "LinkedNetwork.h"
#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

bool heldAwaiting(Player& g, const QString& whom) {
    return waitUntil([&] {
        return g.game().suspended() &&
               g.turnLabel().rfind(QStringLiteral("In attesa di %1… (").arg(whom).toStdString(),
                                   0) == 0;
    });
}

bool logHas(Player& g, const QString& text) {
    return g.p().mainWindow.chatLogView->toPlainText().contains(text);
}

// True once neither player holds the match and both boards, and the spectator's, are alike.
bool goingOnAlike(Player& a, Player& b, Player* spectator = nullptr, int ms = 30000) {
    return waitUntil(
        [&] {
            return !a.game().suspended() && !b.game().suspended() && !a.game().busy() &&
                   !b.game().busy() && b.game().grid == swapColours(a.game().grid) &&
                   (spectator == nullptr || spectator->game().grid == a.game().grid);
        },
        ms);
}

class Linked : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam())) GTEST_SKIP() << "server not installed";
        servers = LinkedServers::start(GetParam());
        ASSERT_NE(servers, nullptr);
    }
    std::unique_ptr<LinkedServers> servers;
};

// Anna is on one server, Bruno and his spectator Sara on the other. Anna moves as the link
// goes: the move never crosses. Each side sees the other quit with the two servers' names
// and holds the match (the spectator too); when the servers join again, the state each side
// sends shows the missing move, Anna sends it again and the match goes on, with every
// board alike.
TEST_P(Linked, AMoveLostInASplitIsSentAgainWhenTheServersJoin) {
    Player a(servers->port(0), QStringLiteral("Anna"), 1),
        b(servers->port(1), QStringLiteral("Bruno"), 2),
        s(servers->port(1), QStringLiteral("Sara"), 3);
    ASSERT_TRUE(connectAll({&a, &b, &s}));
    ASSERT_TRUE(startMatch(a, b));
    s.watch(b.nick());
    ASSERT_TRUE(isOnChannel(s, a.gameChannel()));
    ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
    ASSERT_TRUE(play(b, a, 1, {{&s, &a}}));

    // The click's line leaves Anna's program on the next turn of the event loop, after the
    // link is gone.
    a.world.forget();
    b.world.forget();
    a.click(2);
    const Grid withMove = a.game().grid;
    servers->cut();
    ASSERT_TRUE(heldAwaiting(a, QStringLiteral("Bruno")));
    ASSERT_TRUE(heldAwaiting(b, QStringLiteral("Anna")));
    const QString split = QString::fromLatin1(servers->splitReason(0));
    EXPECT_TRUE(a.turnLabel().find(split.toStdString()) != std::string::npos) << a.turnLabel();
    ASSERT_TRUE(waitUntil([&] { return s.game().suspended(); })) << "the spectator waits too";
    EXPECT_NE(b.game().grid, swapColours(withMove)) << "the move was lost in the split";
    EXPECT_FALSE(a.game().opponentName().empty());
    EXPECT_TRUE(a.world.messages.empty() && b.world.messages.empty()) << "no box while held";

    ASSERT_TRUE(servers->heal());
    ASSERT_TRUE(goingOnAlike(a, b, &s));
    EXPECT_EQ(a.game().grid, withMove);
    EXPECT_TRUE(logHas(a, QStringLiteral("Bruno è tornato: la partita continua")));
    EXPECT_TRUE(logHas(b, QStringLiteral("Anna è tornato: la partita continua")));
    EXPECT_TRUE(a.world.messages.empty() && b.world.messages.empty());

    ASSERT_TRUE(play(b, a, 3, {{&s, &a}}));
    ASSERT_TRUE(play(a, b, 4, {{&s, &a}}));
}

// A split that heals before anyone moves: both sides hold (the board takes no move
// meanwhile) and resume without a move sent twice, and the next move crosses as usual.
TEST_P(Linked, ASplitWithNoMoveInFlightResumesAsItWas) {
    Player a(servers->port(0), QStringLiteral("Anna"), 1),
        b(servers->port(1), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));
    const Grid before = a.game().grid;
    servers->cut();
    ASSERT_TRUE(heldAwaiting(a, QStringLiteral("Bruno")));
    ASSERT_TRUE(heldAwaiting(b, QStringLiteral("Anna")));
    b.click(5);
    EXPECT_EQ(b.game().grid, swapColours(before)) << "no move while the match is held";
    ASSERT_TRUE(servers->heal());
    ASSERT_TRUE(goingOnAlike(a, b));
    EXPECT_EQ(a.game().grid, before);
    EXPECT_EQ(b.turnLabel(), kTurnYours);
    ASSERT_TRUE(play(b, a, 5));
    EXPECT_EQ(a.game().grid(5, kWindowBoard.height - 1), kYellow);
}

// While the link is cut, somebody else takes the opponent's nickname on this side of the
// split and plays a column: he is told in a notice that the seat is not his, nothing of his
// lands, and the match waits on; once he has gone and the servers join, the opponent's
// return resumes it as usual.
TEST_P(Linked, AStrangerUnderTheOpponentsNameDuringASplitTakesNoSeat) {
    Player a(servers->port(0), QStringLiteral("Anna"), 1),
        b(servers->port(1), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));
    ASSERT_TRUE(play(b, a, 1));
    servers->cut();
    ASSERT_TRUE(heldAwaiting(a, QStringLiteral("Bruno")));
    const Grid before = a.game().grid;

    RawIrcClient stranger(servers->host(), servers->port(0));
    ASSERT_TRUE(stranger.connectToServer());
    ASSERT_TRUE(stranger.registerAs("Bruno"));
    stranger.send("JOIN #TarvoBrelo4 zd7");
    stranger.send("PRIVMSG Anna :7");
    const auto told = stranger.waitFor(
        [](const QByteArray& l) {
            return RawIrcClient::commandOf(l) == "NOTICE" && l.startsWith(":Anna!") &&
                   l.contains("Il posto di Bruno");
        },
        kMaxWaitMs);
    ASSERT_TRUE(told);
    EXPECT_TRUE(a.game().suspended());
    EXPECT_EQ(a.game().grid, before);
    EXPECT_TRUE(logHas(a, QStringLiteral("non è l'avversario di questa partita")));
    EXPECT_FALSE(logHas(a, QStringLiteral("Bruno è tornato")));

    stranger.send("QUIT :via");
    ASSERT_TRUE(stranger.waitFor([](const QByteArray& l) { return l.startsWith("ERROR"); }));
    ASSERT_TRUE(servers->heal());
    ASSERT_TRUE(goingOnAlike(a, b));
    EXPECT_EQ(a.game().grid, before);
    EXPECT_TRUE(logHas(a, QStringLiteral("Bruno è tornato: la partita continua")));
    ASSERT_TRUE(play(a, b, 2));
}

INSTANTIATE_TEST_SUITE_P(Server, Linked, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

// Anna reaches the server through a relay that the test cuts: her own connection is lost
// while Bruno's stays. She holds the match and connects again by herself under the same
// nickname once the relay listens again; Bruno, who saw her quit with the server's reason
// for a dropped connection, holds it too, and her return resumes it.
class OwnConnection : public OnEachServer {};

TEST_P(OwnConnection, LostAndFoundAgainResumesTheMatch) {
    TcpRelay relay(server->port());
    ASSERT_NE(relay.port(), 0);
    Player a(relay.port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    a.p().ircSide().irc.reconnectDelaysMs = {300};
    ASSERT_TRUE(connectAll({&a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));
    ASSERT_TRUE(play(b, a, 1));

    a.world.forget();
    b.world.forget();
    relay.cut();
    ASSERT_TRUE(waitUntil([&] {
        return a.game().suspended() &&
               a.turnLabel().rfind("In attesa della connessione… (", 0) == 0;
    })) << a.turnLabel();
    ASSERT_TRUE(heldAwaiting(b, QStringLiteral("Anna")));
    ASSERT_TRUE(waitUntil([&] { return logHas(a, QStringLiteral("Nuovo tentativo")); }));
    EXPECT_TRUE(a.world.messages.empty() && b.world.messages.empty()) << "no box while held";

    ASSERT_TRUE(relay.heal());
    ASSERT_TRUE(goingOnAlike(a, b));
    EXPECT_EQ(a.p().ircSide().client.currentNick(), QStringLiteral("Anna"))
        << "under the same name";
    EXPECT_TRUE(logHas(a, QStringLiteral("Connessione persa: "))) << "the log went on";
    EXPECT_TRUE(logHas(b, QStringLiteral("Anna è tornato: la partita continua")));
    ASSERT_TRUE(play(a, b, 2));
    ASSERT_TRUE(play(b, a, 3));
}

// A spectator cut off from both players, who go on playing, has missed moves: he does not
// go on with a board that lacks them, but asks to watch again; the admitting player, with a
// game under way, calls him at the next game, which he then follows move for move.
TEST(ChainOfServers, ASpectatorCutOffFromBothPlayersWatchesAgainFromTheNextGame) {
    if (!IrcServerProcess::available(Kind::Inspircd)) GTEST_SKIP() << "inspircd not installed";
    auto network = LinkedNetwork::start({});
    ASSERT_NE(network, nullptr);
    Player s(network->port(0), QStringLiteral("Sara"), 3),
        a(network->port(1), QStringLiteral("Anna"), 1),
        b(network->port(2), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&s, &a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    s.watch(a.nick());
    ASSERT_TRUE(isOnChannel(s, a.gameChannel()));
    ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));

    network->cut(0);
    ASSERT_TRUE(waitUntil([&] { return s.game().suspended(); }, 30000));
    ASSERT_TRUE(play(b, a, 1));
    ASSERT_TRUE(play(a, b, 0));
    const Grid missed = s.game().grid;
    ASSERT_TRUE(network->heal(0));
    EXPECT_TRUE(waitUntil(
        [&] {
            return logHas(s, QStringLiteral("La partita osservata è andata avanti mentre eri "
                                            "separato dai giocatori"));
        },
        30000));
    // Anna's four in the first column ends the game; Sara is called to the next one.
    ASSERT_TRUE(play(b, a, 1));
    EXPECT_EQ(s.game().grid, missed) << "no move lands on the board that lacks two";
    ASSERT_TRUE(play(a, b, 0));
    ASSERT_TRUE(play(b, a, 1));
    a.click(0);
    ASSERT_TRUE(waitUntil(
        [&] {
            return a.game().score.firstWinsCount() == 1 && s.game().grid == Grid{} &&
                   !s.game().suspended();
        },
        30000));
    ASSERT_TRUE(isOnChannel(s, a.gameChannel()));
    // Whoever opens the next game, its moves reach Sara's board (its colours are the
    // spectator's own: the first to move there is red).
    Player& first = a.game().awaitingOpponent() ? b : a;
    Player& second = &first == &a ? b : a;
    for (const int column : {4, 5, 4}) {
        Player& mover = first.game().awaitingOpponent() ? second : first;
        Player& other = &mover == &first ? second : first;
        ASSERT_TRUE(play(mover, other, column));
        EXPECT_TRUE(waitUntil([&] {
            return s.game().grid == first.game().grid ||
                   s.game().grid == swapColours(first.game().grid);
        })) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Server, OwnConnection, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

}  // namespace
}  // namespace tq4::test
