// Undo and hint in games at this PC, and where they are refused.

#include <gtest/gtest.h>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

using test::opponentSeat;
using test::watchMatchOf;

class UndoHintTest : public ::testing::Test {
protected:
    UndoHintTest() { p.startLocalGame(false); }
    void click(const std::string& cols) {
        for (char c : cols) p.columnChosen(c - '0');
    }
    // The picture shows exactly the tokens of the board.
    void expectPictureMatchesBoard() {
        for (int x = 0; x < p.grid.width(); ++x)
            for (int y = 0; y < p.grid.height(); ++y) {
                const int c = p.grid(x, y);
                EXPECT_EQ(world.shown[x][y], c == kEmpty ? test::RecordingWorld::kNoToken : c)
                    << x << "," << y;
            }
    }
    test::RecordingWorld world;
    Game p{world, world, world, world};
};

TEST_F(UndoHintTest, TwoPlayersUndoTheLastMoveOneAtATime) {
    click("012");
    ASSERT_TRUE(p.undo());
    Grid expected;
    test::play(expected, "01");
    EXPECT_EQ(p.grid, expected);
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    expectPictureMatchesBoard();
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_FALSE(p.undo()) << "nothing left to take back";
    click("5");
    EXPECT_EQ(p.grid(5, 9), kRed);
}

TEST_F(UndoHintTest, AgainstTheComputerUndoTakesBackTheReplyAndThePlayersMove) {
    p.startLocalGame(true);
    std::string replies = "9998";
    p.computerMove = [&](const Grid&, Byte) {
        const int r = replies.empty() ? -1 : replies.front() - '0';
        if (!replies.empty()) replies.erase(replies.begin());
        return r;
    };
    click("01");
    ASSERT_TRUE(p.undo());
    Grid expected;
    test::play(expected, "09");
    EXPECT_EQ(p.grid, expected);
    EXPECT_EQ(p.sideToMove, kRed);
    expectPictureMatchesBoard();
    // After the player's win the computer opens: its lone move cannot be taken back.
    replies = "998";
    click("000");
    ASSERT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    ASSERT_EQ(p.grid(8, 9), kYellow);
    EXPECT_FALSE(p.undo());
    EXPECT_EQ(p.grid(8, 9), kYellow);
}

// Redo puts back what undo took, in the same order and with the same side to move, at
// once; a new move forgets it.
TEST_F(UndoHintTest, RedoPutsBackWhatUndoTookUntilANewMove) {
    click("0123");
    const Grid played = p.grid;
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.redo());
    Grid expected;
    test::play(expected, "012");
    EXPECT_EQ(p.grid, expected);
    EXPECT_EQ(p.sideToMove, kYellow);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    expectPictureMatchesBoard();
    ASSERT_TRUE(p.redo());
    EXPECT_EQ(p.grid, played);
    EXPECT_FALSE(p.redo()) << "nothing more was taken back";
    ASSERT_TRUE(p.undo());
    click("9");
    EXPECT_FALSE(p.redo()) << "a new move forgets what was taken back";
    EXPECT_EQ(p.history.size(), 4);

    // Against the computer the player's move comes back with the reply after it.
    p.startLocalGame(true);
    std::string replies = "98";
    p.computerMove = [&](const Grid&, Byte) {
        const int r = replies.empty() ? -1 : replies.front() - '0';
        if (!replies.empty()) replies.erase(replies.begin());
        return r;
    };
    click("01");
    const Grid twoEach = p.grid;
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.redo());
    EXPECT_EQ(p.grid, twoEach);
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_EQ(p.history.size(), 4);
}

TEST_F(UndoHintTest, HintFlashesTheLandingCellOnceAndChangesNothing) {
    std::vector<Byte> asked;
    p.hintMove = [&](const Grid&, Byte c) {
        asked.push_back(c);
        return 3;
    };
    click("33");
    const Grid before = p.grid;
    world.forget();
    ASSERT_TRUE(p.hint());
    EXPECT_EQ(asked, std::vector<Byte>{kRed});
    const std::vector<test::Call> expectedCalls{
        {"disegna_gettoni", 3, 7, kRed}, {"refresh"}, {"wait", 0, 0, 2 * kHalfFlashMs},
        {"cancella_gettone", 3, 7},      {"refresh"},
    };
    EXPECT_EQ(world.log, expectedCalls);
    EXPECT_EQ(p.grid, before);
    EXPECT_FALSE(p.busy());
    p.hintMove = [](const Grid&, Byte) { return 10; };
    world.forget();
    EXPECT_FALSE(p.hint()) << "a hint that names no open column shows nothing";
    EXPECT_TRUE(world.log.empty());
}

// The engine's hint comes later, from another thread: it is shown only on the board it was
// asked about, once, and not after a move or a new game has changed that board.
TEST_F(UndoHintTest, ASearchedHintIsShownOnlyOnTheBoardItWasAskedAbout) {
    test::RecordingOpponent engine;
    p.hintOpponent = &engine;
    click("3");
    ASSERT_TRUE(p.hint());
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].colour, kYellow);
    EXPECT_TRUE(p.hintPending());
    EXPECT_FALSE(p.hint()) << "one question at a time";
    world.forget();
    engine.answer(5);
    EXPECT_EQ(world.callsTo("disegna_gettoni"),
              (std::vector<test::Call>{{"disegna_gettoni", 5, 9, kYellow}}));
    EXPECT_FALSE(p.hintPending());
    engine.answer(5);
    EXPECT_EQ(world.callsTo("disegna_gettoni").size(), 1u) << "an answer comes once";

    ASSERT_TRUE(p.hint());
    click("4");  // the player moves before the answer
    world.forget();
    engine.answer(6);
    EXPECT_TRUE(world.log.empty()) << "a hint for a board that has changed";

    ASSERT_TRUE(p.hint());
    p.abandonMove();  // a new game
    p.resetBoard();
    EXPECT_EQ(engine.abandoned, 1);
    world.forget();
    engine.answer(2);
    EXPECT_TRUE(world.log.empty());
}

// Undo and hint belong to games at this PC between moves.
TEST_F(UndoHintTest, RefusedInMatchesWhileWatchingWithTheMenuAndDuringAMove) {
    p.hintMove = [](const Grid&, Byte) { return 0; };
    struct Case {
        const char* name;
        std::function<void(Game&)> set;
    };
    const Case cases[] = {
        {"IRC match", [](Game& q) { q.beginMatch(opponentSeat("Anna"), false); }},
        {"watching", [](Game& q) { watchMatchOf(q); }},
        {"waiting for the opponent", [](Game& q) { q.beginMatch(opponentSeat("Anna"), true); }},
        {"menu shown", [](Game& q) { q.setMenuShown(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.startLocalGame(false);
        click("123");
        ASSERT_TRUE(p.undo());  // something to put back
        c.set(p);
        const Grid before = p.grid;
        world.forget();
        EXPECT_FALSE(p.undo());
        EXPECT_FALSE(p.redo());
        EXPECT_FALSE(p.hint());
        EXPECT_EQ(p.grid, before);
        EXPECT_TRUE(world.log.empty());
    }
}

TEST_F(UndoHintTest, RefusedDuringAFallAndAFlash) {
    p.hintMove = [](const Grid&, Byte) { return 0; };
    int refused = 0;
    world.onWait = [&](int) { refused += !p.undo() && !p.hint(); };
    click("5");
    EXPECT_GT(refused, 0);
    test::put(p, kYellow, {{0, 9}, {1, 9}, {2, 9}});
    int tries = 0;
    world.onWait = [&](int ms) {
        if (ms != kHalfFlashMs) return;
        ++tries;
        EXPECT_FALSE(p.undo());
        EXPECT_FALSE(p.hint());
    };
    click("3");
    EXPECT_GT(tries, 0) << "the line flashed";
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il giallo"});
}

}  // namespace
}  // namespace tq4
