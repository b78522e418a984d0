/*
 * Checks the board's cells and its line test on known positions. A helper scans the whole index
 * range, border included. The tests fill a grid by playing tokens into columns or by writing cells
 * directly, which allows tokens that rest on nothing.
 */
#include "Grid.h"

#include <gtest/gtest.h>

#include "recorders.h"

namespace tq4 {
namespace {

int counts(const Grid& g, Byte v, bool inPlay) {
    int n = 0;
    for (int x = Grid::kMinIndex; x <= Grid::kMaxIndex; ++x)
        for (int y = Grid::kMinIndex; y <= Grid::kMaxIndex; ++y) {
            const bool inside = x >= 0 && x < kColumns && y >= 0 && y < kRows;
            if (inside == inPlay && g(x, y) == v) ++n;
        }
    return n;
}

TEST(Grid, ResetLeavesHundredEmptyCellsInsideAWallBorder) {
    Grid g;
    test::play(g, "0123456789012345678901234");
    g.reset();
    EXPECT_EQ(counts(g, vuoto, true), 100);
    // The 10 by 10 board and 341 wall cells make 441, which is 21 by 21 indices.
    EXPECT_EQ(counts(g, muro, false), 341);
    EXPECT_FALSE(g.hasLine());
}

TEST(Grid, WallColumnsAndRowsNeverTakeATokenAndFullColumnsClose) {
    Grid g;
    EXPECT_FALSE(g.isColumnOpen(10));
    EXPECT_FALSE(g.isColumnOpen(-1));
    EXPECT_TRUE(g.isColumnOpen(0));
    // Ten tokens exactly fill the ten rows of column 9, while the other nine columns stay empty.
    EXPECT_EQ(test::play(g, "9999999999"), 10);
    EXPECT_FALSE(g.isColumnOpen(9));
    EXPECT_FALSE(g.isFull());
}

// The bitboards must agree with the cells in every direction, and no run may wrap
// round an edge of the board.
TEST(Grid, LineTestAgreesWithTheCells) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> cells;
        bool line;
    };
    // In the broken column, row 9 of column 0 must not lead on to row 0 of column 1.
    const Case cases[] = {
        {"orizzontale", {{0, 9}, {1, 9}, {2, 9}, {3, 9}}, true},
        {"verticale", {{9, 9}, {9, 8}, {9, 7}, {9, 6}}, true},
        {"diagonale destra", {{0, 9}, {1, 8}, {2, 7}, {3, 6}}, true},
        {"diagonale sinistra", {{3, 9}, {2, 8}, {1, 7}, {0, 6}}, true},
        {"verticale in alto", {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, true},
        {"tre sul bordo", {{7, 9}, {8, 9}, {9, 9}}, false},
        {"colonna spezzata tra fondo e cima", {{0, 8}, {0, 9}, {1, 0}, {1, 1}}, false},
        {"diagonale spezzata sul bordo", {{8, 1}, {9, 0}, {0, 9}, {1, 8}}, false},
        {"riga spezzata", {{6, 5}, {7, 5}, {8, 5}, {0, 4}}, false},
    };
    for (const auto& testCase : cases) {
        Grid g;
        test::put(g, giallo, testCase.cells);
        EXPECT_EQ(g.hasFour(giallo), testCase.line) << testCase.name;
        EXPECT_FALSE(g.hasFour(rosso)) << testCase.name;
        // Each winning case holds exactly four tokens, so without the first one three are left; a
        // stale bit in the colour's bitboard would still report the line.
        g.set(testCase.cells.begin()->first, testCase.cells.begin()->second, vuoto);
        EXPECT_FALSE(g.hasFour(giallo)) << testCase.name << " after clearing a cell";
    }
}

}  // namespace
}  // namespace tq4
