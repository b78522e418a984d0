// Games against the real computer opponent, played through the board click until both
// sides have won: the win box, the reset board, and who opens the game after each win.

#include <gtest/gtest.h>

#include "Game.h"
#include "GridHelpers.h"
#include "IA.h"
#include "recorders.h"

namespace tq4 {
namespace {

// The column of the first token of colour c, or -1 when there is none.
int columnOfToken(const Grid& g, Byte c) {
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = 0; y < kWindowBoard.height; ++y)
            if (g(x, y) == c) return x;
    return -1;
}

TEST(GameAgainstComputer, AfterEachWinTheTableDecidesWhoOpens) {
    test::RecordingWorld world;
    Game p(world, world, world, world);
    RandomSource computerRandom(7);
    p.computerMove = [&](const Grid& g, Byte c) { return computerMove(g, c, computerRandom); };
    p.windowCreated();
    // What the menu's "Sfida il computer" does to the game state.
    p.startLocalGame(true);

    // The player plays by the same rules with a source of its own.
    RandomSource playerRandom(11);
    int playerWins = 0, computerWins = 0;
    for (int click = 0; click < 2000 && (playerWins == 0 || computerWins == 0); ++click) {
        ASSERT_FALSE(p.grid.isFull()) << "seeds give a drawn game; pick others";
        const Byte player = p.sideToMove;
        const int column = computerMove(p.grid, player, playerRandom);
        ASSERT_TRUE(p.grid.isColumnOpen(column));
        const int tokensBefore = test::tokens(p.grid);
        world.messages.clear();

        p.columnChosen(column);
        EXPECT_FALSE(p.inputLocked());

        if (world.messages.empty()) {
            // No win: the player's token and the computer's reply, and the turn is back.
            EXPECT_EQ(test::tokens(p.grid), tokensBefore + 2);
            EXPECT_EQ(p.sideToMove, player);
            continue;
        }
        ASSERT_EQ(world.messages.size(), 1u);
        const std::string& box = world.messages[0];
        ASSERT_TRUE(box == "Ha vinto il rosso" || box == "Ha vinto il giallo") << box;
        const Byte findFours = box == "Ha vinto il rosso" ? kRed : kYellow;

        if (findFours == player) {
            SCOPED_TRACE("vittoria del giocatore");
            ++playerWins;
            // The computer opens the new game at once, with yellow, on the cleared board.
            EXPECT_EQ(test::tokens(p.grid), 1);
            const int x = columnOfToken(p.grid, kYellow);
            ASSERT_GE(x, 0);
            EXPECT_EQ(p.grid(x, kWindowBoard.height - 1), kYellow);
            EXPECT_EQ(p.sideToMove, kRed);
            EXPECT_EQ(world.turnLabel, kTurnRed);
        } else {
            SCOPED_TRACE("vittoria del computer");
            ++computerWins;
            EXPECT_EQ(test::tokens(p.grid), 0);
            EXPECT_EQ(p.sideToMove, kYellow);
            EXPECT_EQ(world.turnLabel, kTurnYellow);

            // The player opens with yellow; the computer answers with red.
            const int opening = computerMove(p.grid, p.sideToMove, playerRandom);
            world.messages.clear();
            p.columnChosen(opening);
            ++click;
            EXPECT_TRUE(world.messages.empty());
            EXPECT_EQ(p.grid(opening, kWindowBoard.height - 1), kYellow);
            EXPECT_EQ(test::tokens(p.grid), 2);
            EXPECT_GE(columnOfToken(p.grid, kRed), 0);
            EXPECT_EQ(p.sideToMove, kYellow);
            EXPECT_EQ(world.turnLabel, kTurnYellow);
        }
    }
    EXPECT_GT(playerWins, 0);
    EXPECT_GT(computerWins, 0);
}

}  // namespace
}  // namespace tq4
