// Games against a computer opponent that answers later: the click ends after the player's
// move, the answer is played when it comes, and an answer the game no longer waits for
// never reaches the board.

#include <gtest/gtest.h>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

int tokens(const Grid& g, Byte colour = kEmpty) {
    int n = 0;
    for (int x = 0; x < g.width(); ++x)
        for (int y = 0; y < g.height(); ++y)
            n += colour == kEmpty ? g(x, y) != kEmpty : g(x, y) == colour;
    return n;
}

class ComputerOpponentTest : public ::testing::Test {
protected:
    ComputerOpponentTest() {
        p.computerOpponent = &opponent;
        p.windowCreated();
        // What the menu's "Sfida il computer" does to the game state.
        p.startLocalGame(true);
    }

    void click(int column) { p.columnChosen(column); }
    // The computer's tokens on the board.
    int replies() const { return tokens(p.grid, kYellow); }

    test::RecordingWorld world;
    test::RecordingOpponent opponent;
    Game p{world, world, world, world};
};

// The click plays the player's token and asks for a reply on the board as it now is; the
// board takes no click until the reply has been played, and each answer counts once.
TEST_F(ComputerOpponentTest, TheReplyIsPlayedWhenItsAnswerArrives) {
    click(4);
    EXPECT_EQ(p.grid(4, 9), kRed);
    EXPECT_EQ(tokens(p.grid), 1);
    EXPECT_TRUE(p.computerThinking());
    EXPECT_FALSE(p.busy());
    EXPECT_EQ(world.turnLabel, "Turno : Computer (sta pensando)");
    ASSERT_EQ(opponent.requests.size(), 1u);
    EXPECT_EQ(opponent.requests[0].board, p.grid);
    EXPECT_EQ(opponent.requests[0].colour, kYellow);

    click(5);
    EXPECT_EQ(p.grid(5, 9), kEmpty) << "a click while the computer thinks is refused";
    EXPECT_EQ(opponent.requests.size(), 1u);

    world.forget();
    opponent.answer(3);
    EXPECT_EQ(p.grid(3, 9), kYellow);
    EXPECT_FALSE(p.computerThinking());
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    EXPECT_EQ(replies(), 1);
    EXPECT_EQ(world.callsTo("wait").size(), 9u) << "the reply falls like any token";

    opponent.answer(6, 0);
    EXPECT_EQ(tokens(p.grid), 2) << "a second answer to the same request is dropped";

    click(5);
    EXPECT_EQ(p.grid(5, 9), kRed);
    ASSERT_EQ(opponent.requests.size(), 2u);
    EXPECT_EQ(opponent.requests[1].board, p.grid);
    opponent.answer(5);
    EXPECT_EQ(p.grid(5, 8), kYellow);
    EXPECT_EQ(replies(), 2);
    EXPECT_EQ(opponent.abandoned, 0);
}

// A new game, Escape followed by a new game, or closing abandons the search; its answer
// stores nothing and switches no turn, on the old board or on a new one.
TEST_F(ComputerOpponentTest, AnAbandonedSearchNeverReachesTheBoard) {
    struct Case {
        const char* name;
        void (*act)(Game&);
        bool newGame;
    };
    const Case cases[] = {
        {"new game", [](Game& q) { q.startLocalGame(true); }, true},
        {"Escape then new game",
         [](Game& q) {
             q.setMenuShown(true);
             q.startLocalGame(true);
         },
         true},
        {"closing", [](Game& q) { q.abandonMove(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.startLocalGame(true);
        opponent = {};
        click(4);
        ASSERT_TRUE(p.computerThinking());
        c.act(p);
        EXPECT_FALSE(p.computerThinking());
        EXPECT_EQ(opponent.abandoned, 1);
        EXPECT_NE(world.turnLabel, kTurnComputerThinking) << "the label no longer says so";
        const Grid before = p.grid;
        const Byte turn = p.sideToMove;

        opponent.answer(3, 0);
        EXPECT_EQ(p.grid, before);
        EXPECT_EQ(p.sideToMove, turn);
        EXPECT_EQ(replies(), 0);
        if (!c.newGame) continue;

        // The new game's own search: the old answer arriving meanwhile does not count for it.
        click(6);
        ASSERT_EQ(opponent.requests.size(), 2u);
        opponent.answer(3, 0);
        EXPECT_TRUE(p.computerThinking());
        EXPECT_EQ(tokens(p.grid), 1);
        opponent.answer(2);
        EXPECT_EQ(p.grid(2, 9), kYellow);
        EXPECT_EQ(p.grid(3, 9), kEmpty);
        EXPECT_EQ(replies(), 1);
    }
}

// No answer writes over a token or outside the board: the reply is refused, the turn stays
// with the computer's colour, and the board takes clicks again.
TEST_F(ComputerOpponentTest, AnAnswerNamingNoOpenColumnIsRefused) {
    for (int column : {0, -2, -1, 10, 11}) {  // -2: the "no move" of the choosers
        SCOPED_TRACE(column);
        p.startLocalGame(true);
        Grid g;
        for (int y = 0; y < g.height(); ++y) g.set(0, y, y % 2 == 0 ? kYellow : kRed);
        p.setPosition(g, kRed);
        click(4);
        ASSERT_TRUE(p.computerThinking());
        const Grid before = p.grid;
        opponent.answer(column);
        EXPECT_EQ(p.grid, before);
        EXPECT_FALSE(p.computerThinking());
        EXPECT_EQ(p.sideToMove, kYellow);
        EXPECT_EQ(world.turnLabel, kTurnYellow);
        EXPECT_FALSE(p.inputLocked());
    }
}

// The player's drop that fills the board without a line leaves nothing to answer.
TEST_F(ComputerOpponentTest, NoReplyWhenThePlayersDropFillsTheBoard) {
    // Pairs of columns in alternating stripes: no four anywhere.
    Grid g;
    for (int x = 0; x < g.width(); ++x)
        for (int y = 0; y < g.height(); ++y)
            if (x != 9 || y != 0) g.set(x, y, (y + x / 2) % 2 == 0 ? kRed : kYellow);
    p.setPosition(g, kRed);
    ASSERT_FALSE(p.grid.hasLine());
    click(9);
    // The full board is a draw; the player made the last move, so he opens the next game
    // with the same colour and the computer is not asked.
    EXPECT_EQ(world.messages, std::vector<std::string>{"Pareggio"});
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_TRUE(opponent.requests.empty());
    EXPECT_FALSE(p.computerThinking());
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_EQ(world.turnLabel, kTurnRed);
}

// After the player's win the computer opens the next game: it is asked on the fresh board.
TEST_F(ComputerOpponentTest, ThePlayersWinIsAnsweredOnTheFreshBoard) {
    test::put(p, kRed, {{0, 9}, {0, 8}, {0, 7}});
    click(0);
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    ASSERT_EQ(opponent.requests.size(), 1u);
    EXPECT_EQ(opponent.requests[0].board, Grid{});
    EXPECT_EQ(opponent.requests[0].colour, kYellow);
    opponent.answer(4);
    EXPECT_EQ(p.grid(4, 9), kYellow);
    EXPECT_EQ(tokens(p.grid), 1);
    EXPECT_EQ(world.turnLabel, kTurnRed);
}

// An answer that arrives while the game shows something else (here a box of the flow)
// waits for it, like a received move, instead of starting a fall in the middle of it.
TEST_F(ComputerOpponentTest, AnAnswerWaitsForTheMoveUnderWay) {
    click(4);
    world.holdBoxes = true;
    p.showMessage("una scatola");
    opponent.answer(3);
    EXPECT_EQ(p.grid(3, 9), kEmpty);
    EXPECT_TRUE(p.computerThinking());
    world.closeBox();
    EXPECT_EQ(p.grid(3, 9), kYellow);
    EXPECT_FALSE(p.computerThinking());
}

}  // namespace
}  // namespace tq4
