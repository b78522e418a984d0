// The analysis of every column: proven values agree with the standard benchmark's exact
// scores, the book answers the first moves without a search, estimates are marked.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ColumnAnalyst.h"

namespace tq4 {
namespace {

using Kind = ColumnValue::Kind;

// Drops the 1-based columns of `moves` on `board`, red first; returns the colour to move.
Byte play(Grid& board, const std::string& moves) {
    Byte colour = kRed;
    for (const char ch : moves) {
        const int x = ch - '1';
        int y = board.height() - 1;
        while (board(x, y) != kEmpty) --y;
        board.set(x, y, colour);
        colour = colour == kRed ? kYellow : kRed;
    }
    return colour;
}

ColumnValue valueOf(int cells, int moves, int score) {
    if (score == 0) return {Kind::Draw, 0, 0};
    return {score > 0 ? Kind::Win : Kind::Loss, movesToFour(cells, moves, score), 0};
}

TEST(ColumnAnalysis, CountsTheWinnersMovesToItsFour) {
    struct Case {
        int cells, moves, score, expected;
    };
    const Case cases[] = {
        {42, 0, 1, 21},   // the first player's 21st token, the 41st of the game
        {42, 0, 21, 1},   // a four with the first token (as the scores count it)
        {42, 1, -1, 20},  // the first player's 21st, seen by the second after its move
        {42, 40, 1, 1},   // the 41st token wins at once
        {42, 39, -1, 1},  // the second player's move, then the first's 21st
        {63, 0, 1, 32},   // an odd number of cells: the first player's 32nd and last
        {63, 1, 1, 31},   // the second player's 31st and last
    };
    for (const Case& c : cases)
        EXPECT_EQ(movesToFour(c.cells, c.moves, c.score), c.expected)
            << c.cells << ' ' << c.moves << ' ' << c.score;
}

// On 7 x 6 the empty board and the first moves come from the book, without a search.
TEST(ColumnAnalysis, QuickReadsTheFirstMovesFromTheBook) {
    ColumnAnalyst analyst;
    const BoardAnalysis empty = analyst.quick(Grid(7, 6), kRed);
    // The known values of the first move: only the centre wins, with the last token.
    const int scores[] = {-2, -1, 0, 1, 0, -1, -2};
    ASSERT_EQ(empty.columns.size(), 7u);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(empty.columns[c], valueOf(42, 0, scores[c])) << c;
    Grid one(7, 6);
    const Byte colour = play(one, "4");
    EXPECT_TRUE(analyst.quick(one, colour).allExact());
    // Past Perfetto's book the opening book still gives each column's value at once, but not
    // how soon: the solver's work (the scores are 0 1 3 1 1 2 0).
    Grid three(7, 6);
    const Byte next = play(three, "123");
    const BoardAnalysis values = analyst.quick(three, next);
    EXPECT_TRUE(values.allProven());
    EXPECT_FALSE(values.allExact());
    const Kind kinds[] = {Kind::Draw, Kind::Win, Kind::Win, Kind::Win,
                          Kind::Win,  Kind::Win, Kind::Draw};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(values.columns[c].kind, kinds[c]) << c;
}

// Where the standard benchmark gives a position's exact score, that is the value its
// parent's analysis gives the column that leads to it (negated), and no column of the
// position itself does better.
TEST(ColumnAnalysis, ProvenValuesAgreeWithTheBenchmarkScores) {
    const char* dir = std::getenv("TQ4_TESTDATA_DIR");
    const std::filesystem::path data = dir && *dir ? dir : TQ4_TESTDATA_DIR;
    ColumnAnalyst analyst;
    const std::atomic<bool> stop{false};
    int checked = 0;
    for (const auto& [set, count] : {std::pair{"Test_L3_R1", 30}, {"Test_L2_R1", 30}}) {
        std::ifstream in(data / set);
        if (!in) GTEST_SKIP() << "benchmark positions missing: no " << set << " in " << data;
        std::string moves;
        int score = 0;
        for (int n = 0; n < count && in >> moves >> score; ++n) {
            SCOPED_TRACE(moves);
            Grid board(7, 6);
            const Byte colour = play(board, moves);
            const BoardAnalysis own =
                analyst.analyze(board, colour, std::chrono::seconds(60), stop);
            ASSERT_TRUE(own.allProven());
            bool reached = false;
            for (const ColumnValue& v : own.columns) {
                if (v.kind == Kind::Full) continue;
                const ColumnValue best = valueOf(42, int(moves.size()), score);
                reached = reached || v == best;
            }
            EXPECT_TRUE(reached);
            Grid parent(7, 6);
            const Byte parentColour = play(parent, moves.substr(0, moves.size() - 1));
            const BoardAnalysis before =
                analyst.analyze(parent, parentColour, std::chrono::seconds(60), stop);
            EXPECT_EQ(before.columns[moves.back() - '1'],
                      valueOf(42, int(moves.size()) - 1, -score));
            ++checked;
        }
    }
    EXPECT_EQ(checked, 60);
}

// Off the solver's reach the columns are estimates, marked so, and come within the budget.
TEST(ColumnAnalysis, LargeBoardFarFromTheEndGivesEstimates) {
    ColumnAnalyst analyst;
    const std::atomic<bool> stop{false};
    Grid board(10, 10);
    const Byte colour = play(board, "5656");
    const auto start = std::chrono::steady_clock::now();
    const BoardAnalysis a = analyst.analyze(board, colour, std::chrono::milliseconds(300), stop);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(a.columns.size(), 10u);
    for (const ColumnValue& v : a.columns) EXPECT_EQ(v.kind, Kind::Estimate);
    // Every full column stays so.
    Grid full(7, 6);
    const Byte c = play(full, "444444");
    EXPECT_EQ(analyst.quick(full, c).columns[3].kind, Kind::Full);
}

}  // namespace
}  // namespace tq4
