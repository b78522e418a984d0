// Matches played over real IRC servers between whole copies of the game in one process.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <functional>

#include "Giocatore.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

class Incontro : public SuOgniServer {
protected:
    std::unique_ptr<Giocatore> nuovo(const char* nick, std::uint32_t seme) {
        return std::make_unique<Giocatore>(server->port(), QString::fromLatin1(nick), seme);
    }
};

// The challenger opens, each side sees its own tokens red, and the loser opens the next game.
TEST_P(Incontro, AMatchIsPlayedGameAfterGameWithTheLoserOpening) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get()}));
    ASSERT_TRUE(inizia(*a, *b));
    EXPECT_EQ(b->mondo.domande,
              std::vector<std::string>{"Anna vuole sfidarti a brelo 4, accetti la sfida ?"});
    EXPECT_TRUE(a->ha_messaggio("L'avversario ha accettato la sfida"));
    EXPECT_TRUE(canale_partita_valido(QString::fromStdString(a->partita().canalepartita)));

    // Game 1: Anna stacks column 0, Bruno column 1; Anna wins.
    b->clicca(5);  // not Bruno's turn: refused
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gioca(*a, *b, 0)) << i;
        EXPECT_EQ(a->partita().griglia(0, 9 - i), rosso);
        EXPECT_EQ(b->partita().griglia(0, 9 - i), giallo);
        EXPECT_EQ(b->etichetta(), turno_tuo);
        ASSERT_TRUE(gioca(*b, *a, 1)) << i;
        EXPECT_EQ(a->etichetta(), turno_tuo);
    }
    ASSERT_TRUE(gioca(*a, *b, 0));
    EXPECT_TRUE(a->ha_messaggio("Hai vinto"));
    EXPECT_TRUE(b->aspetta_messaggio("Hai perso"));
    EXPECT_EQ(a->partita().griglia, Griglia{});
    EXPECT_TRUE(a->partita().attesa) << "the winner waits";
    EXPECT_FALSE(b->partita().attesa) << "the loser opens";

    // Game 2: Bruno opens and wins along the bottom row.
    a->clicca(9);  // refused: Anna waits
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gioca(*b, *a, 2 + i));
        ASSERT_TRUE(gioca(*a, *b, 2 + i));
    }
    ASSERT_TRUE(gioca(*b, *a, 5));
    EXPECT_TRUE(b->ha_messaggio("Hai vinto"));
    EXPECT_TRUE(a->aspetta_messaggio("Hai perso"));

    // Game 3: Anna opens again.
    EXPECT_FALSE(a->partita().attesa);
    ASSERT_TRUE(gioca(*a, *b, 7));
    EXPECT_EQ(b->partita().griglia(7, 9), giallo);
}

// Spectators: one admitted before the first move sees the boards move for move; one who asks
// later is answered "Iniziata", stands once in the waiting list and is called at the game's end.
TEST_P(Incontro, SpectatorsWatchFromTheStartOrFromTheNextGame) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2), s = nuovo("Sara", 3), t = nuovo("Tito", 4);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get(), s.get(), t.get()}));
    ASSERT_TRUE(inizia(*a, *b));

    s->guarda("Anna");
    ASSERT_TRUE(a->aspetta_messaggio("Sara partecipa alla partita come spettatore"));
    ASSERT_TRUE(aspetta(
        [&] {
            return s->partita().canalepartita == a->partita().canalepartita &&
                   s->p().client.channel(QString::fromStdString(s->partita().canalepartita));
        },
        attesa_massima_ms));
    EXPECT_TRUE(s->partita().modospettatore);

    ASSERT_TRUE(gioca(*a, *b, 0, {{s.get(), a.get()}}));
    EXPECT_EQ(s->partita().griglia(0, 9), rosso) << "the first move a spectator sees is red";

    t->guarda("Anna");
    t->guarda("Anna");
    ASSERT_TRUE(t->aspetta_messaggio(
        "La partita è gia iniziata, verrai chiamato all'inizio della prossima"));
    ASSERT_TRUE(aspetta([&] { return t->mondo.messaggi.size() == 2; }, attesa_massima_ms));
    EXPECT_EQ(a->partita().nspettatori, 1);
    s->clicca(4);  // a spectator's clicks are refused

    ASSERT_TRUE(gioca(*b, *a, 1, {{s.get(), a.get()}}));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(gioca(*a, *b, 0, {{s.get(), a.get()}}));
        ASSERT_TRUE(gioca(*b, *a, 1, {{s.get(), a.get()}}));
    }
    ASSERT_TRUE(gioca(*a, *b, 0, {{s.get(), a.get()}}));
    EXPECT_TRUE(s->aspetta_messaggio("Ha vinto il rosso"));
    EXPECT_EQ(s->etichetta(), turno_giallo);

    // Tito is called once, joins, and watches the next game from its first move.
    ASSERT_TRUE(aspetta(
        [&] {
            return t->partita().canalepartita == a->partita().canalepartita &&
                   t->p().client.channel(QString::fromStdString(t->partita().canalepartita));
        },
        attesa_massima_ms));
    EXPECT_EQ(a->partita().nspettatori, 0);
    // Game 2, opened by Bruno: yellow for Sara, red for Tito who joined since.
    ASSERT_TRUE(gioca(*b, *a, 6, {{s.get(), a.get()}, {t.get(), b.get()}}));
    ASSERT_TRUE(gioca(*a, *b, 6, {{s.get(), a.get()}, {t.get(), b.get()}}));
}

// A full board ends the game on both sides and for a spectator. The challenger opened, so
// the challenged made the 100th move and opens the next game; each turn label says all
// along who moves, from the start of the match.
TEST_P(Incontro, AFullBoardIsADrawEverywhereAndTheOtherSideOpensNext) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2), s = nuovo("Sara", 3);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get(), s.get()}));
    ASSERT_TRUE(inizia(*a, *b));
    EXPECT_EQ(a->etichetta(), turno_tuo);
    EXPECT_EQ(b->etichetta(), turno_avversario);
    s->guarda("Anna");
    ASSERT_TRUE(a->aspetta_messaggio("Sara partecipa alla partita come spettatore"));
    ASSERT_TRUE(su_canale(*s, a->partita().canalepartita));

    auto labels_tell_who_moves = [](Giocatore& g) {
        return g.etichetta() == (g.partita().attesa ? turno_avversario : turno_tuo);
    };
    const std::string game = drawn_game;
    for (std::size_t i = 0; i < game.size(); ++i) {
        Giocatore& chi = i % 2 == 0 ? *a : *b;
        Giocatore& altro = i % 2 == 0 ? *b : *a;
        ASSERT_TRUE(gioca(chi, altro, game[i] - '0', {{s.get(), a.get()}})) << i;
        ASSERT_TRUE(labels_tell_who_moves(*a)) << i << ": " << a->etichetta();
        ASSERT_TRUE(labels_tell_who_moves(*b)) << i << ": " << b->etichetta();
    }
    for (Giocatore* g : {a.get(), b.get(), s.get()}) {
        EXPECT_TRUE(g->aspetta_messaggio(pareggio)) << g->nick().toStdString();
        EXPECT_EQ(g->partita().griglia, Griglia{}) << g->nick().toStdString();
    }
    EXPECT_FALSE(b->partita().attesa) << "Bruno made the last move and opens";
    EXPECT_TRUE(a->partita().attesa);
    EXPECT_EQ(b->etichetta(), turno_tuo);
    EXPECT_EQ(a->etichetta(), turno_avversario);
    EXPECT_EQ(s->etichetta(), turno_giallo) << "Bruno's tokens are yellow for Sara";
    EXPECT_EQ(a->partita().score.text(), "Tu 0 \u00b7 Bruno 0 \u00b7 Pari 1");
    EXPECT_EQ(b->partita().score.text(), "Tu 0 \u00b7 Anna 0 \u00b7 Pari 1");
    EXPECT_EQ(s->partita().score.text(), "Anna 0 \u00b7 Bruno 0 \u00b7 Pari 1");

    a->clicca(3);  // refused: Anna waits
    ASSERT_TRUE(gioca(*b, *a, 3, {{s.get(), a.get()}}));
    EXPECT_EQ(a->partita().griglia(3, 9), giallo);
    EXPECT_EQ(s->partita().griglia(3, 9), giallo);
}

TEST_P(Incontro, ARefusedChallengeLeavesBothWithoutOpponent) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get()}));
    b->mondo.risposta = false;
    a->sfida("Bruno");
    ASSERT_TRUE(a->aspetta_messaggio("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->partita().nomeavversario.empty());
    EXPECT_TRUE(b->partita().nomeavversario.empty());
    const QString canale = QString::fromStdString(a->partita().canalepartita);
    EXPECT_TRUE(aspetta([&] { return a->p().client.channel(canale) == nullptr; },
                                attesa_massima_ms))
        << "the game channel is left";
}

// A member who already has an opponent (a match, or a challenge still unanswered) answers
// "No" without asking its user; two members who challenge each other at once both get it.
TEST_P(Incontro, ABusyMemberRefusesAChallengeWithoutAsking) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2), c = nuovo("Carla", 3);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get(), c.get()}));
    ASSERT_TRUE(inizia(*a, *b));
    c->sfida("Anna");
    ASSERT_TRUE(c->aspetta_messaggio("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->mondo.domande.empty());
    EXPECT_EQ(a->partita().nomeavversario, "Bruno") << "the match goes on";
    ASSERT_TRUE(gioca(*a, *b, 3));
}

TEST_P(Incontro, TwoMembersChallengingEachOtherAtOnceBothGetNo) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get()}));
    ASSERT_TRUE(a->seleziona(b->nick()));
    ASSERT_TRUE(b->seleziona(a->nick()));
    QTest::mouseClick(a->p().Form1.Button8, Qt::LeftButton);
    QTest::mouseClick(b->p().Form1.Button8, Qt::LeftButton);
    ASSERT_TRUE(a->aspetta_messaggio("L'avversario ha rifiutato la sfida"));
    ASSERT_TRUE(b->aspetta_messaggio("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->partita().nomeavversario.empty());
    EXPECT_TRUE(b->partita().nomeavversario.empty());
    EXPECT_TRUE(a->mondo.domande.empty());
    EXPECT_TRUE(b->mondo.domande.empty());
}

TEST_P(Incontro, AbandoningTellsTheOpponentWhoseBoardStays) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    ASSERT_TRUE(connetti_tutti({a.get(), b.get()}));
    ASSERT_TRUE(inizia(*a, *b));
    ASSERT_TRUE(gioca(*a, *b, 4));
    const QString canale = QString::fromStdString(a->partita().canalepartita);
    b->abbandona();
    ASSERT_TRUE(a->aspetta_messaggio("L'avversario ha rifiutato la sfida"));
    EXPECT_TRUE(a->partita().nomeavversario.empty());
    EXPECT_TRUE(b->partita().nomeavversario.empty());
    EXPECT_EQ(a->partita().griglia(4, 9), rosso) << "the board stays on screen";
    EXPECT_TRUE(aspetta(
        [&] {
            return a->p().client.channel(canale) == nullptr &&
                   b->p().client.channel(canale) == nullptr;
        },
        attesa_massima_ms));
}

// However the opponent goes (closing its program, quitting IRC, leaving the lobby), the
// player is told and gets the menu back.
TEST_P(Incontro, TheOpponentGoingAwayEndsTheMatch) {
    struct Caso {
        const char* nome;
        std::function<void(Giocatore&)> vattene;
        bool esco;  // "Esco" arrives first: the player also leaves the game channel
    };
    const Caso casi[] = {
        {"closes the program", [](Giocatore& g) { g.p().Form1.close(); }, true},
        {"quits IRC", [](Giocatore& g) { g.p().client.disconnectFromServer(); }, false},
        {"leaves the lobby",
         [](Giocatore& g) { g.p().client.part(QString::fromLatin1(canale_lobby)); }, false},
        {"leaves the game channel",
         [](Giocatore& g) {
             g.p().client.part(QString::fromStdString(g.partita().canalepartita));
         },
         false},
    };
    int n = 0;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string na = "Anna" + std::to_string(n), nb = "Bruno" + std::to_string(n);
        ++n;
        auto a = nuovo(na.c_str(), 1), b = nuovo(nb.c_str(), 2);
        ASSERT_TRUE(connetti_tutti({a.get(), b.get()}));
        ASSERT_TRUE(inizia(*a, *b));
        ASSERT_TRUE(gioca(*a, *b, 4));
        caso.vattene(*b);
        ASSERT_TRUE(a->aspetta_messaggio("L'avversario ha abbandonato la partita"));
        EXPECT_TRUE(a->partita().nomeavversario.empty());
        EXPECT_TRUE(a->p().Form1.GroupBox2->isVisible()) << "the menu is shown";
        EXPECT_TRUE(a->partita().occupato);
        const QString canale = QString::fromStdString(a->partita().canalepartita);
        EXPECT_EQ(aspetta([&] { return a->p().client.channel(canale) == nullptr; }, 500),
                  caso.esco);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, Incontro, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         nome_server);

}  // namespace
}  // namespace tq4::test
