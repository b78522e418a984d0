// Matches played over real IRC servers between whole copies of the game in one process.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <functional>

#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

class IrcMatch : public OnEachServer {
protected:
    std::unique_ptr<Player> newPlayer(const char* nick, std::uint32_t seed) {
        return std::make_unique<Player>(server->port(), QString::fromLatin1(nick), seed);
    }
};

// The challenger opens, each side sees its own tokens red, and the loser opens the next game.
TEST_P(IrcMatch, AMatchIsPlayedGameAfterGameWithTheLoserOpening) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(connectAll({a.get(), b.get()}));
    ASSERT_TRUE(startMatch(*a, *b));
    EXPECT_EQ(b->world.questions,
              std::vector<std::string>{"Anna vuole sfidarti a quattro in fila: accetti la sfida?"});
    EXPECT_TRUE(a->hasMessage("L'avversario ha accettato la sfida"));
    EXPECT_TRUE(isValidGameChannel(QString::fromStdString(a->gameChannel())));

    // Game 1: Anna stacks column 0, Bruno column 1; Anna wins.
    b->click(5);  // not Bruno's turn: refused
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play(*a, *b, 0)) << i;
        EXPECT_EQ(a->game().grid(0, 9 - i), kRed);
        EXPECT_EQ(b->game().grid(0, 9 - i), kYellow);
        EXPECT_EQ(b->turnLabel(), kTurnYours);
        ASSERT_TRUE(play(*b, *a, 1)) << i;
        EXPECT_EQ(a->turnLabel(), kTurnYours);
    }
    ASSERT_TRUE(play(*a, *b, 0));
    EXPECT_TRUE(a->hasMessage("Hai vinto"));
    EXPECT_TRUE(b->waitForMessage("Hai perso"));
    EXPECT_EQ(a->game().grid, Grid{});
    EXPECT_TRUE(a->game().awaitingOpponent()) << "the winner waits";
    EXPECT_FALSE(b->game().awaitingOpponent()) << "the loser opens";

    // Game 2: Bruno opens and wins along the bottom row.
    a->click(9);  // refused: Anna waits
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play(*b, *a, 2 + i));
        ASSERT_TRUE(play(*a, *b, 2 + i));
    }
    ASSERT_TRUE(play(*b, *a, 5));
    EXPECT_TRUE(b->hasMessage("Hai vinto"));
    EXPECT_TRUE(a->waitForMessage("Hai perso"));

    // Game 3: Anna opens again.
    EXPECT_FALSE(a->game().awaitingOpponent());
    ASSERT_TRUE(play(*a, *b, 7));
    EXPECT_EQ(b->game().grid(7, 9), kYellow);
}

// Spectators: one admitted before the first move sees the boards move for move; one who asks
// later is answered "Iniziata", stands once in the waiting list and is called at the game's end.
TEST_P(IrcMatch, SpectatorsWatchFromTheStartOrFromTheNextGame) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2), s = newPlayer("Sara", 3),
         t = newPlayer("Tito", 4);
    ASSERT_TRUE(connectAll({a.get(), b.get(), s.get(), t.get()}));
    ASSERT_TRUE(startMatch(*a, *b));

    s->watch("Anna");
    ASSERT_TRUE(a->waitForMessage("Sara partecipa alla partita come spettatore"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return s->gameChannel() == a->gameChannel() &&
                   s->p().ircSide().client.channel(QString::fromStdString(s->gameChannel()));
        },
        kMaxWaitMs));
    EXPECT_TRUE(s->game().spectatorMode());

    ASSERT_TRUE(play(*a, *b, 0, {{s.get(), a.get()}}));
    EXPECT_EQ(s->game().grid(0, 9), kRed) << "the first move a spectator sees is red";

    // Asked twice: one answer in the window, one notice, listed once.
    t->watch("Anna");
    t->watch("Anna");
    ASSERT_TRUE(
        t->waitForMessage("La partita è già iniziata, verrai chiamato all'inizio della prossima"));
    ASSERT_TRUE(
        waitUntil([&] { return a->p().ircSide().irc.match().spectatorCount == 1; }, kMaxWaitMs));
    s->click(4);  // a spectator's clicks are refused

    ASSERT_TRUE(play(*b, *a, 1, {{s.get(), a.get()}}));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(play(*a, *b, 0, {{s.get(), a.get()}}));
        ASSERT_TRUE(play(*b, *a, 1, {{s.get(), a.get()}}));
    }
    ASSERT_TRUE(play(*a, *b, 0, {{s.get(), a.get()}}));
    EXPECT_TRUE(s->waitForMessage("Ha vinto il rosso"));
    EXPECT_EQ(s->turnLabel(), kTurnYellow);
    EXPECT_EQ(t->world.messages.size(), 1u) << "one notice";

    // Tito is called once, joins, and watches the next game from its first move.
    ASSERT_TRUE(waitUntil(
        [&] {
            return t->gameChannel() == a->gameChannel() &&
                   t->p().ircSide().client.channel(QString::fromStdString(t->gameChannel()));
        },
        kMaxWaitMs));
    EXPECT_EQ(a->p().ircSide().irc.match().spectatorCount, 0);
    // Game 2, opened by Bruno: yellow for Sara, red for Tito who joined since.
    ASSERT_TRUE(play(*b, *a, 6, {{s.get(), a.get()}, {t.get(), b.get()}}));
    ASSERT_TRUE(play(*a, *b, 6, {{s.get(), a.get()}, {t.get(), b.get()}}));
}

// A full board ends the game on both sides and for a spectator. The challenger opened, so
// the challenged made the 100th move and opens the next game; each turn label says all
// along who moves, from the start of the match.
TEST_P(IrcMatch, AFullBoardIsADrawEverywhereAndTheOtherSideOpensNext) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2), s = newPlayer("Sara", 3);
    ASSERT_TRUE(connectAll({a.get(), b.get(), s.get()}));
    ASSERT_TRUE(startMatch(*a, *b));
    EXPECT_EQ(a->turnLabel(), kTurnYours);
    EXPECT_EQ(b->turnLabel(), kTurnOpponent);
    s->watch("Anna");
    ASSERT_TRUE(a->waitForMessage("Sara partecipa alla partita come spettatore"));
    ASSERT_TRUE(isOnChannel(*s, a->gameChannel()));

    auto labelsTellWhoMoves = [](Player& g) {
        return g.turnLabel() == (g.game().awaitingOpponent() ? kTurnOpponent : kTurnYours);
    };
    const std::string game = kDrawnGame;
    for (std::size_t i = 0; i < game.size(); ++i) {
        Player& who = i % 2 == 0 ? *a : *b;
        Player& other = i % 2 == 0 ? *b : *a;
        ASSERT_TRUE(play(who, other, game[i] - '0', {{s.get(), a.get()}})) << i;
        ASSERT_TRUE(labelsTellWhoMoves(*a)) << i << ": " << a->turnLabel();
        ASSERT_TRUE(labelsTellWhoMoves(*b)) << i << ": " << b->turnLabel();
    }
    for (Player* g : {a.get(), b.get(), s.get()}) {
        EXPECT_TRUE(g->waitForMessage(kDrawText)) << g->nick().toStdString();
        EXPECT_EQ(g->game().grid, Grid{}) << g->nick().toStdString();
    }
    EXPECT_FALSE(b->game().awaitingOpponent()) << "Bruno made the last move and opens";
    EXPECT_TRUE(a->game().awaitingOpponent());
    EXPECT_EQ(b->turnLabel(), kTurnYours);
    EXPECT_EQ(a->turnLabel(), kTurnOpponent);
    EXPECT_EQ(s->turnLabel(), kTurnYellow) << "Bruno's tokens are yellow for Sara";
    EXPECT_EQ(a->game().score.text(), "Tu 0 \u00b7 Bruno 0 \u00b7 Pari 1");
    EXPECT_EQ(b->game().score.text(), "Tu 0 \u00b7 Anna 0 \u00b7 Pari 1");
    EXPECT_EQ(s->game().score.text(), "Anna 0 \u00b7 Bruno 0 \u00b7 Pari 1");

    a->click(3);  // refused: Anna waits
    ASSERT_TRUE(play(*b, *a, 3, {{s.get(), a.get()}}));
    EXPECT_EQ(a->game().grid(3, 9), kYellow);
    EXPECT_EQ(s->game().grid(3, 9), kYellow);
}

TEST_P(IrcMatch, ARefusedChallengeLeavesBothWithoutOpponent) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(connectAll({a.get(), b.get()}));
    b->world.answer = false;
    a->challenge("Bruno");
    ASSERT_TRUE(a->waitForMessage("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->game().opponentName().empty());
    EXPECT_TRUE(b->game().opponentName().empty());
    const QString channel = QString::fromStdString(a->gameChannel());
    EXPECT_TRUE(
        waitUntil([&] { return a->p().ircSide().client.channel(channel) == nullptr; }, kMaxWaitMs))
        << "the game channel is left";
}

// A member who already has an opponent (a match, or a challenge still unanswered) answers
// "No" without asking its user; two members who challenge each other at once both get it.
TEST_P(IrcMatch, ABusyMemberRefusesAChallengeWithoutAsking) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2), c = newPlayer("Carla", 3);
    ASSERT_TRUE(connectAll({a.get(), b.get(), c.get()}));
    ASSERT_TRUE(startMatch(*a, *b));
    c->challenge("Anna");
    ASSERT_TRUE(c->waitForMessage("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->world.questions.empty());
    EXPECT_EQ(a->game().opponentName(), "Bruno") << "the match goes on";
    ASSERT_TRUE(play(*a, *b, 3));
}

TEST_P(IrcMatch, TwoMembersChallengingEachOtherAtOnceBothGetNo) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(connectAll({a.get(), b.get()}));
    ASSERT_TRUE(a->select(b->nick()));
    ASSERT_TRUE(b->select(a->nick()));
    QTest::mouseClick(a->p().mainWindow.challengeButton, Qt::LeftButton);
    QTest::mouseClick(b->p().mainWindow.challengeButton, Qt::LeftButton);
    ASSERT_TRUE(a->waitForMessage("L'avversario ha rifiutato la sfida"));
    ASSERT_TRUE(b->waitForMessage("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->game().opponentName().empty());
    EXPECT_TRUE(b->game().opponentName().empty());
    EXPECT_TRUE(a->world.questions.empty());
    EXPECT_TRUE(b->world.questions.empty());
}

TEST_P(IrcMatch, AbandoningTellsTheOpponentWhoseBoardStays) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(connectAll({a.get(), b.get()}));
    ASSERT_TRUE(startMatch(*a, *b));
    ASSERT_TRUE(play(*a, *b, 4));
    const QString channel = QString::fromStdString(a->gameChannel());
    b->abandon();
    ASSERT_TRUE(a->waitForMessage("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->game().opponentName().empty());
    EXPECT_TRUE(b->game().opponentName().empty());
    EXPECT_EQ(a->game().grid(4, 9), kRed) << "the board stays on screen";
    EXPECT_TRUE(waitUntil(
        [&] {
            return a->p().ircSide().client.channel(channel) == nullptr &&
                   b->p().ircSide().client.channel(channel) == nullptr;
        },
        kMaxWaitMs));
}

// However the opponent goes (closing its program, quitting IRC, leaving the game channel),
// the player is told and gets the menu back.
TEST_P(IrcMatch, TheOpponentGoingAwayEndsTheMatch) {
    struct Case {
        const char* name;
        std::function<void(Player&)> leave;
        bool leaving;  // "Esco" arrives first: the player also leaves the game channel
    };
    const Case cases[] = {
        {"closes the program", [](Player& g) { g.p().mainWindow.close(); }, true},
        // A program gone without "Esco" may come back: the match is held, then ends.
        {"goes without a word", [](Player& g) { g.p().ircSide().client.disconnectFromServer(); },
         false},
        {"leaves the game channel",
         [](Player& g) { g.p().ircSide().client.part(QString::fromStdString(g.gameChannel())); },
         false},
    };
    int n = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::string na = "Anna" + std::to_string(n), nb = "Bruno" + std::to_string(n);
        ++n;
        auto a = newPlayer(na.c_str(), 1), b = newPlayer(nb.c_str(), 2);
        a->p().ircSide().irc.suspendLimitMs = 300;
        ASSERT_TRUE(connectAll({a.get(), b.get()}));
        ASSERT_TRUE(startMatch(*a, *b));
        ASSERT_TRUE(play(*a, *b, 4));
        testCase.leave(*b);
        ASSERT_TRUE(a->waitForMessage("L'avversario ha abbandonato la partita"));
        EXPECT_TRUE(a->game().opponentName().empty());
        EXPECT_TRUE(a->p().mainWindow.menu->isVisible()) << "the menu is shown";
        EXPECT_TRUE(a->game().inputLocked());
        const QString channel = QString::fromStdString(a->gameChannel());
        EXPECT_EQ(
            waitUntil([&] { return a->p().ircSide().client.channel(channel) == nullptr; }, 500),
            testCase.leaving);
    }
}

// The match runs in private and on its game channel: an opponent who leaves the lobby plays
// on, on both sides.
TEST_P(IrcMatch, TheOpponentLeavingTheLobbyPlaysOn) {
    auto a = newPlayer("Anna", 1), b = newPlayer("Bruno", 2);
    ASSERT_TRUE(connectAll({a.get(), b.get()}));
    ASSERT_TRUE(startMatch(*a, *b));
    ASSERT_TRUE(play(*a, *b, 4));
    b->p().ircSide().client.part(QString::fromLatin1(kLobbyChannel));
    ASSERT_TRUE(waitUntil([&] {
        return a->p().mainWindow.chatLogView->toPlainText().contains(
            QStringLiteral("Bruno ha lasciato il canale"));
    }));
    ASSERT_TRUE(play(*b, *a, 5));
    ASSERT_TRUE(play(*a, *b, 6));
    EXPECT_EQ(a->game().opponentName(), "Bruno");
    EXPECT_TRUE(a->world.messages.size() == 1 && b->world.messages.empty())
        << "no box but the acceptance";
}

INSTANTIATE_TEST_SUITE_P(Server, IrcMatch, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

}  // namespace
}  // namespace tq4::test
