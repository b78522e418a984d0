// Corners of the match protocol, on a real ngircd.

#include <gtest/gtest.h>
#include <QPlainTextEdit>

#include "Player.h"

namespace tq4::test {
namespace {

class MatchCases : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd)) GTEST_SKIP();
        server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
        ASSERT_NE(server, nullptr);
    }
    std::unique_ptr<Player> newPlayer(const char* nick, std::uint32_t seed) {
        auto g = std::make_unique<Player>(server->port(), QString::fromLatin1(nick), seed);
        EXPECT_TRUE(g->goOnline());
        return g;
    }
    std::unique_ptr<IrcServerProcess> server;
};

// The waiting list holds 25 names: one more asker is told "Iniziata" and not stored.
TEST_F(MatchCases, AFullWaitingListAnswersButStoresNoMore) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(startMatch(*a, *b));
    ASSERT_TRUE(play(*a, *b, 0));

    std::vector<std::unique_ptr<RawIrcClient>> crowd;
    for (int i = 0; i < 26; ++i) {
        crowd.push_back(std::make_unique<RawIrcClient>(server->host(), server->port()));
        ASSERT_TRUE(crowd.back()->connectToServer());
        ASSERT_TRUE(crowd.back()->registerAs("Spett" + QByteArray::number(i)));
        crowd.back()->send("PRIVMSG Anna :Spettatore");
    }
    for (auto& s : crowd)
        ASSERT_TRUE(s->waitFor([](const QByteArray& l) { return l.endsWith(":Iniziata"); }))
            << s->nick().toStdString();
    EXPECT_EQ(a->p().ircSide().irc.match().spectatorCount, kMaxSpectators);
    EXPECT_EQ(a->p().ircSide().irc.match().spectators.back().toStdString(), "Spett24");
}

// Asked to be watched with no game channel yet, a member shows the notice and sends
// nothing: no empty text goes out, and the asker keeps waiting.
TEST_F(MatchCases, AWatchRequestWithNothingToWatchSendsNothing) {
    auto a = newPlayer("Anna", 1), s = newPlayer("Sara", 3);
    s->watch(a->nick());
    ASSERT_TRUE(a->waitForMessage("Sara partecipa alla partita come spettatore"));
    EXPECT_TRUE(s->game().spectatorMode());
    EXPECT_TRUE(s->game().awaitingOpponent());
    EXPECT_TRUE(s->gameChannel().empty());
}

// A watcher who accepts a challenge leaves spectator mode and plays; a challenge sent to
// oneself comes back, is ignored, and leaves the challenger waiting for an answer.
TEST_F(MatchCases, AWatcherCanBeChallengedAndASelfChallengeIsIgnored) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    b->watch(a->nick());
    ASSERT_TRUE(a->waitForMessage("Bruno partecipa alla partita come spettatore"));
    ASSERT_TRUE(b->game().spectatorMode());
    ASSERT_TRUE(startMatch(*a, *b));
    EXPECT_FALSE(b->game().spectatorMode());
    ASSERT_TRUE(play(*a, *b, 2));
    ASSERT_TRUE(play(*b, *a, 3));

    auto c = newPlayer("Carla", 3);
    c->challenge(c->nick());
    ASSERT_TRUE(waitUntil([&] { return c->game().opponentName() == "Carla"; }, kMaxWaitMs));
    c->world.answer = true;
    // Its own "Sfida" comes back and must not be asked. A marker it sends itself next comes
    // back after it on the same connection: once that has been handled, so has the "Sfida".
    bool markerBack = false;
    QObject scope;
    QObject::connect(&c->p().ircSide().client, &irc::IrcClient::privateMessage, &scope,
                     [&](const QString&, const QString& text) {
                         if (text == QLatin1String("marker")) markerBack = true;
                     });
    c->p().ircSide().client.sendMessage(c->nick(), QStringLiteral("marker"));
    ASSERT_TRUE(waitUntil([&] { return markerBack; }));
    EXPECT_TRUE(c->world.questions.empty());
    EXPECT_TRUE(c->gameUnderWay());
}

// "Sfida" during a match asks the player first: no keeps the match as it is; yes ends it,
// tells the old opponent as an abandoned match does, and challenges the new one.
TEST_F(MatchCases, ANewChallengeDuringAMatchIsConfirmedAndTold) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2), c = newPlayer("Carla", 3);
    ASSERT_TRUE(startMatch(*a, *b));
    ASSERT_TRUE(play(*a, *b, 0));
    a->world.answer = false;
    a->challenge(c->nick());
    ASSERT_EQ(a->world.questions.size(), 1u);
    EXPECT_EQ(a->world.questions[0],
              "Stai giocando con Bruno: sfidare Carla chiude questa partita. Continuare?");
    ASSERT_TRUE(play(*b, *a, 5)) << "the match goes on";
    EXPECT_TRUE(c->world.questions.empty()) << "no challenge went out";

    a->world.answer = true;
    ASSERT_TRUE(startMatch(*a, *c));
    EXPECT_TRUE(b->waitForMessage("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(b->game().opponentName().empty());
    EXPECT_EQ(a->game().grid, Grid{});
    ASSERT_TRUE(play(*a, *c, 7));
}

// The opponent's move in private, his chat on the game channel, the player's own move, then
// the channel copy of his move: it lands once, and the two boards stay alike.
TEST_F(MatchCases, AMoveAndItsChannelCopyLandOnceWhateverCameBetween) {
    auto a = newPlayer("Anna", 1);
    RawIrcClient bruno(server->host(), server->port());
    ASSERT_TRUE(bruno.connectToServer());
    ASSERT_TRUE(bruno.registerAs("Bruno"));
    bruno.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(bruno.waitForCommand("366"));
    a->challenge(QStringLiteral("Bruno"));
    ASSERT_TRUE(bruno.waitFor([](const QByteArray& l) { return l.endsWith(" :Sfida"); }));
    bruno.send("PRIVMSG Anna :Si");
    const auto named = bruno.waitFor([](const QByteArray& l) { return l.contains(" :#TB4S"); });
    ASSERT_TRUE(named);
    const QByteArray channel = named->mid(named->lastIndexOf(':') + 1);
    bruno.send("JOIN " + channel);
    ASSERT_TRUE(bruno.waitForCommand("366"));
    a->click(0);
    ASSERT_TRUE(bruno.waitFor([](const QByteArray& l) { return l.endsWith("Bruno :0"); }));

    bruno.send("PRIVMSG Anna :7");
    bruno.send("PRIVMSG " + channel + " :ciao");
    ASSERT_TRUE(waitUntil([&] {
        return a->game().grid(7, kWindowBoard.height - 1) == kYellow && !a->game().busy();
    }));
    a->click(8);
    ASSERT_TRUE(bruno.waitFor([](const QByteArray& l) { return l.endsWith("Bruno :8"); }));
    bruno.send("PRIVMSG " + channel + " :7");
    bruno.send("PRIVMSG #TarvoBrelo4 :fine");
    ASSERT_TRUE(hasRead(*a, QStringLiteral("Bruno"), QStringLiteral("fine")));
    EXPECT_EQ(a->game().grid(7, kWindowBoard.height - 1), kYellow);
    EXPECT_EQ(a->game().grid(7, kWindowBoard.height - 2), kEmpty)
        << "the copy landed as a second move";
    EXPECT_EQ(a->game().grid(8, kWindowBoard.height - 1), kRed);
    EXPECT_EQ(a->p().ircSide().irc.match().movesApplied, 3);
}

}  // namespace
}  // namespace tq4::test
