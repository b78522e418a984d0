// Undo and hint in games at this PC, and where they are refused.

#include <gtest/gtest.h>

#include "partita.h"
#include "recorders.h"

namespace tq4 {
namespace {

class UndoHintTest : public ::testing::Test {
protected:
    UndoHintTest() { p.inizializza(); }
    void click(const std::string& cols) {
        for (char c : cols) p.Image1MouseDown((c - '0') * lato_cella + 30);
    }
    // The picture shows exactly the tokens of the board.
    void expectPictureMatchesBoard() {
        for (int x = 0; x < colonne; ++x)
            for (int y = 0; y < righe; ++y) {
                const int c = p.griglia(x, y);
                EXPECT_EQ(mondo.mostrato[x][y], c == vuoto ? test::RecordingWorld::nulla : c)
                    << x << "," << y;
            }
    }
    test::RecordingWorld mondo;
    Partita p{mondo, mondo, mondo, mondo, mondo};
};

TEST_F(UndoHintTest, TwoPlayersUndoTheLastMoveOneAtATime) {
    click("012");
    ASSERT_TRUE(p.undo());
    Griglia expected;
    test::gioca(expected, "01");
    EXPECT_EQ(p.griglia, expected);
    EXPECT_EQ(p.turno, rosso);
    EXPECT_EQ(mondo.etichetta, turno_rosso);
    expectPictureMatchesBoard();
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_FALSE(p.undo()) << "nothing left to take back";
    click("5");
    EXPECT_EQ(p.griglia(5, 9), rosso);
}

TEST_F(UndoHintTest, AgainstTheComputerUndoTakesBackTheReplyAndThePlayersMove) {
    p.controcomputer = true;
    std::string replies = "9998";
    p.mossa_computer = [&](const Griglia&, Byte) {
        const int r = replies.empty() ? -1 : replies.front() - '0';
        if (!replies.empty()) replies.erase(replies.begin());
        return r;
    };
    click("01");
    ASSERT_TRUE(p.undo());
    Griglia expected;
    test::gioca(expected, "09");
    EXPECT_EQ(p.griglia, expected);
    EXPECT_EQ(p.turno, rosso);
    expectPictureMatchesBoard();
    // After the player's win the computer opens: its lone move cannot be taken back.
    replies = "998";
    click("000");
    ASSERT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    ASSERT_EQ(p.griglia(8, 9), giallo);
    EXPECT_FALSE(p.undo());
    EXPECT_EQ(p.griglia(8, 9), giallo);
}

TEST_F(UndoHintTest, HintFlashesTheLandingCellOnceAndChangesNothing) {
    std::vector<Byte> asked;
    p.hintMove = [&](const Griglia&, Byte c) {
        asked.push_back(c);
        return 3;
    };
    click("33");
    const Griglia before = p.griglia;
    mondo.dimentica();
    ASSERT_TRUE(p.hint());
    EXPECT_EQ(asked, std::vector<Byte>{rosso});
    const std::vector<test::Chiamata> expectedCalls{
        {"disegna", 3, 7, rosso}, {"aggiorna"}, {"attendi", 0, 0, 2 * ms_mezzo_lampo},
        {"cancella", 3, 7},       {"aggiorna"},
    };
    EXPECT_EQ(mondo.log, expectedCalls);
    EXPECT_EQ(p.griglia, before);
    EXPECT_FALSE(p.mossa_in_corso());
    p.hintMove = [](const Griglia&, Byte) { return 10; };
    mondo.dimentica();
    EXPECT_FALSE(p.hint()) << "a hint that names no open column shows nothing";
    EXPECT_TRUE(mondo.log.empty());
}

// The engine's hint comes later, from another thread: it is shown only on the board it was
// asked about, once, and not after a move or a new game has changed that board.
TEST_F(UndoHintTest, ASearchedHintIsShownOnlyOnTheBoardItWasAskedAbout) {
    test::RecordingOpponent engine;
    p.hint_opponent = &engine;
    click("3");
    ASSERT_TRUE(p.hint());
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].colour, giallo);
    EXPECT_TRUE(p.hint_pending());
    EXPECT_FALSE(p.hint()) << "one question at a time";
    mondo.dimentica();
    engine.answer(5);
    EXPECT_EQ(mondo.solo("disegna"), (std::vector<test::Chiamata>{{"disegna", 5, 9, giallo}}));
    EXPECT_FALSE(p.hint_pending());
    engine.answer(5);
    EXPECT_EQ(mondo.solo("disegna").size(), 1u) << "an answer comes once";

    ASSERT_TRUE(p.hint());
    click("4");  // the player moves before the answer
    mondo.dimentica();
    engine.answer(6);
    EXPECT_TRUE(mondo.log.empty()) << "a hint for a board that has changed";

    ASSERT_TRUE(p.hint());
    p.interrompi_mossa();  // a new game
    p.inizializza();
    EXPECT_EQ(engine.abandoned, 1);
    mondo.dimentica();
    engine.answer(2);
    EXPECT_TRUE(mondo.log.empty());
}

// Undo and hint belong to games at this PC between moves.
TEST_F(UndoHintTest, RefusedInMatchesWhileWatchingWithTheMenuAndDuringAMove) {
    p.hintMove = [](const Griglia&, Byte) { return 0; };
    struct Case {
        const char* name;
        std::function<void(Partita&)> set;
    };
    const Case cases[] = {
        {"IRC match", [](Partita& q) { q.nomeavversario = "Anna"; }},
        {"watching", [](Partita& q) { q.modospettatore = true; }},
        {"waiting for the opponent", [](Partita& q) { q.attesa = true; }},
        {"menu shown", [](Partita& q) { q.occupato = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.inizializza();
        p.nomeavversario.clear();
        p.modospettatore = p.attesa = false;
        click("12");
        c.set(p);
        const Griglia before = p.griglia;
        mondo.dimentica();
        EXPECT_FALSE(p.undo());
        EXPECT_FALSE(p.hint());
        EXPECT_EQ(p.griglia, before);
        EXPECT_TRUE(mondo.log.empty());
    }
}

TEST_F(UndoHintTest, RefusedDuringAFallAndAFlash) {
    p.hintMove = [](const Griglia&, Byte) { return 0; };
    int refused = 0;
    mondo.on_wait = [&](int) { refused += !p.undo() && !p.hint(); };
    click("5");
    EXPECT_GT(refused, 0);
    test::metti(p.griglia, giallo, {{0, 9}, {1, 9}, {2, 9}});
    int tries = 0;
    mondo.on_wait = [&](int ms) {
        if (ms != ms_mezzo_lampo) return;
        ++tries;
        EXPECT_FALSE(p.undo());
        EXPECT_FALSE(p.hint());
    };
    click("3");
    EXPECT_GT(tries, 0) << "the line flashed";
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il giallo"});
}

}  // namespace
}  // namespace tq4
