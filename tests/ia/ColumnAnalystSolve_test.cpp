// The analysis of a 7 x 6 position past Perfetto's book: the opening book's draws at once,
// and each win and loss with how soon by the solver, one at a time. In the optimised test program,
// beside Perfetto's (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <atomic>

#include "ColumnAnalyst.h"

namespace tq4 {
namespace {

TEST(ColumnAnalysisSolve, ProvesEverySevenBySixColumnOneAtATime) {
    Grid board(7, 6);
    Byte colour = kRed;
    for (const char ch : std::string("12345")) {
        const int x = ch - '1';
        board.set(x, 5, colour);
        colour = colour == kRed ? kYellow : kRed;
    }
    ColumnAnalyst analyst;
    const std::atomic<bool> stop{false};
    int told = 0;
    const BoardAnalysis a = analyst.analyze(board, colour, ColumnAnalyst::budgetFor(7, 6), stop,
                                            [&](const BoardAnalysis& sofar) {
                                                ++told;
                                                EXPECT_EQ(sofar.columns.size(), 7u);
                                            });
    ASSERT_TRUE(a.allExact());
    EXPECT_EQ(told, 4);  // the columns that do not draw
    // The exact scores of the columns (the tool's --analyze): 0 2 0 3 2 -1 0.
    const int scores[] = {0, 2, 0, 3, 2, -1, 0};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        const ColumnValue& v = a.columns[c];
        if (scores[c] == 0) {
            EXPECT_EQ(v.kind, ColumnValue::Kind::Draw);
        } else {
            EXPECT_EQ(v.kind, scores[c] > 0 ? ColumnValue::Kind::Win : ColumnValue::Kind::Loss);
            EXPECT_EQ(v.moves, movesToFour(42, 5, scores[c]));
        }
    }
}

}  // namespace
}  // namespace tq4
