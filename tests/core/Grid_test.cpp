/*
 * Checks the grid at three levels: its cells, the win test on its bitboards, and the limits on its
 * size. The parameterised tests build a fresh grid for each listed size and address cells from
 * either edge, so one table of positions serves narrow, wide and tall boards alike. Most positions
 * are written with set, which needs no legal order of play and lets tokens hang in the air. The
 * plain tests then cover size limits, the smallest board and equality.
 */
#include "Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "recorders.h"

namespace tq4 {
namespace {

// Counts the cells equal to v either on the playing area or in the border around it, as inPlay
// chooses. The scan starts at -kWall because the border has negative coordinates too.
int counts(const Grid& g, Byte v, bool inPlay) {
    int n = 0;
    for (int x = -Grid::kWall; x < g.width() + Grid::kWall; ++x)
        for (int y = -Grid::kWall; y < g.height() + Grid::kWall; ++y) {
            const bool inside = x >= 0 && x < g.width() && y >= 0 && y < g.height();
            if (inside == inPlay && g(x, y) == v) ++n;
        }
    return n;
}

// The rules of the board on 7 x 6, the window's 10 x 10, and the largest boards each way.
class GridOfSize : public ::testing::TestWithParam<BoardSize> {
protected:
    int width() const { return GetParam().width; }
    int height() const { return GetParam().height; }
    // A negative column counts from the right (-1 the last), a negative row from the bottom.
    int column(int x) const { return x < 0 ? width() + x : x; }
    int row(int y) const { return y < 0 ? height() + y : y; }
};

// The long sizes sit at the edge of the 128 bits: 25 x 4 takes 25 * 5 = 125, 9 x 13 takes 126, and
// 4 x 31 and 8 x 15 take all 128.
INSTANTIATE_TEST_SUITE_P(Sizes, GridOfSize,
                         ::testing::Values(BoardSize{7, 6}, kWindowBoard, BoardSize{5, 4},
                                           BoardSize{25, 4}, BoardSize{4, 31}, BoardSize{9, 13},
                                           BoardSize{8, 15}),
                         test::BoardNamer());

TEST_P(GridOfSize, ResetLeavesEveryPlayingCellEmptyInsideAWallBorder) {
    Grid g(GetParam());
    EXPECT_EQ(g.size(), GetParam());
    // Four tokens go into each of columns 0 to 3, which fits even the boards of height 4.
    test::play(g, "0123012301230123");
    g.reset();
    EXPECT_EQ(counts(g, kEmpty, true), width() * height());
    EXPECT_EQ(counts(g, kWallCell, false), (width() + 10) * (height() + 10) - width() * height());
    EXPECT_FALSE(g.hasLine());
    // Equality with a new grid also catches state that the cell counts would miss.
    EXPECT_EQ(g, Grid(GetParam()));
}

TEST_P(GridOfSize, WallColumnsAndRowsNeverTakeATokenAndFullColumnsClose) {
    Grid g(GetParam());
    // Both the nearest and the outermost wall column on each side are tried.
    for (int x : {-5, -1, width(), width() + 4}) EXPECT_FALSE(g.isColumnOpen(x)) << x;
    EXPECT_TRUE(g.isColumnOpen(0));
    for (int x = 0; x < width(); ++x) {
        // Colours alternate down a column and change every two columns along a row, so no
        // direction has more than two alike in a row and the board fills without a line.
        for (int y = 0; y < height(); ++y) g.set(x, y, (x / 2 + y) % 2 ? kRed : kYellow);
        EXPECT_FALSE(g.isColumnOpen(x)) << x;
        EXPECT_EQ(g.isFull(), x == width() - 1) << x;
    }
    EXPECT_FALSE(g.hasLine()) << "the striped full board";
}

// The bitboards must agree with the cells in every direction, and no run may wrap round an
// edge of the board, through the guard bit of the last row or past the last column.
TEST_P(GridOfSize, LineTestAgreesWithTheCells) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        bool line;
    };
    // The false cases put tokens where a careless shift would join them. On 7 x 6 the first broken
    // column is (0,4), (0,5), (1,0), (1,1), which would be bits 4 to 7 if columns were packed six
    // bits apart, top to bottom.
    const Case cases[] = {
        {"horizontal at the bottom left", {{0, -1}, {1, -1}, {2, -1}, {3, -1}}, true},
        {"horizontal at the top right", {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}}, true},
        {"horizontal in the last row, last column", {{-4, -1}, {-3, -1}, {-2, -1}, {-1, -1}}, true},
        {"vertical in the last column", {{-1, -1}, {-1, -2}, {-1, -3}, {-1, -4}}, true},
        {"vertical at the top", {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}}, true},
        {"diagonal rising to the right", {{0, -1}, {1, -2}, {2, -3}, {3, -4}}, true},
        {"diagonal into the top right corner", {{-4, 3}, {-3, 2}, {-2, 1}, {-1, 0}}, true},
        {"diagonal rising to the left", {{3, -1}, {2, -2}, {1, -3}, {0, -4}}, true},
        {"diagonal from the bottom right corner", {{-1, -1}, {-2, -2}, {-3, -3}, {-4, -4}}, true},
        {"three on the edge", {{-3, -1}, {-2, -1}, {-1, -1}}, false},
        {"column broken between bottom and top", {{0, -2}, {0, -1}, {1, 0}, {1, 1}}, false},
        {"column broken at the last column's bottom",
         {{-2, -2}, {-2, -1}, {-1, 0}, {-1, 1}},
         false},
        {"diagonal broken at the edge", {{-2, 1}, {-1, 0}, {0, -1}, {1, -2}}, false},
        {"diagonal broken at the top", {{-2, -2}, {-1, -1}, {0, 0}, {1, 1}}, false},
        {"row broken at the right edge", {{-3, 1}, {-2, 1}, {-1, 1}, {0, 2}}, false},
    };
    for (const auto& testCase : cases) {
        Grid g(GetParam());
        for (auto [x, y] : testCase.cells) g.set(column(x), row(y), kYellow);
        EXPECT_EQ(g.hasFour(kYellow), testCase.line) << testCase.name;
        EXPECT_FALSE(g.hasFour(kRed)) << testCase.name;
        const auto [x, y] = testCase.cells.front();
        // A winning case has exactly four tokens, so losing one must end the line; this shows that
        // set also clears the bitboard.
        g.set(column(x), row(y), kEmpty);
        EXPECT_FALSE(g.hasFour(kYellow)) << testCase.name << " after clearing a cell";
    }
}

// The supported sizes: at least 4 x 4, and width columns of height + 1 bits in 128.
TEST(GridSize, RefusesBoardsTooSmallOrTooLargeForTheBitboard) {
    struct Case {
        int width, height;
        bool supported;
    };
    // Sizes such as 64 x 1 and 1 x 127 need exactly 128 bits and are refused only for being under
    // 4 on a side, while 12 x 10 needs 132.
    const Case cases[] = {
        {4, 4, true},   {7, 6, true},        {10, 10, true},  {9, 13, true},   {9, 14, false},
        {8, 15, true},  {8, 16, false},      {25, 4, true},   {26, 4, false},  {4, 31, true},
        {4, 32, false}, {3, 10, false},      {10, 3, false},  {0, 0, false},   {-4, 6, false},
        {6, -4, false}, {11, 10, true},      {12, 10, false}, {128, 0, false}, {1, 127, false},
        {64, 1, false}, {1 << 20, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(Grid::isSupported(c.width, c.height), c.supported);
        const std::optional<Grid> g = Grid::ofSize(c.width, c.height);
        ASSERT_EQ(g.has_value(), c.supported);
        // A refused size has no grid to look into.
        if (!g) continue;
        EXPECT_EQ(g->width(), c.width);
        EXPECT_EQ(g->height(), c.height);
        EXPECT_TRUE(g->isColumnOpen(c.width - 1));
        EXPECT_FALSE(g->isColumnOpen(c.width));
    }
}

TEST(GridSize, TheSmallestBoardHasItsDiagonals) {
    Grid g(4, 4);
    // On 4 x 4 each diagonal direction has a single line of four, and the two share no cell, so
    // both can be set up at once.
    test::put(g, kRed, {{0, 3}, {1, 2}, {2, 1}, {3, 0}});
    test::put(g, kYellow, {{0, 0}, {1, 1}, {2, 2}});
    EXPECT_TRUE(g.hasFour(kRed));
    EXPECT_FALSE(g.hasFour(kYellow));
    g.set(3, 0, kEmpty);
    g.set(3, 3, kYellow);
    EXPECT_FALSE(g.hasFour(kRed));
    EXPECT_TRUE(g.hasFour(kYellow));
}

TEST(GridSize, BoardsOfDifferentSizesAreNeverEqual) {
    // Both boards are empty with 42 cells, so only their dimensions tell them apart.
    EXPECT_NE(Grid(7, 6), Grid(6, 7));
    EXPECT_NE(Grid(7, 6), Grid{});
    EXPECT_EQ(Grid{}, Grid(kWindowBoard));
}

}  // namespace
}  // namespace tq4
