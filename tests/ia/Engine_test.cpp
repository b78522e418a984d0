// The engine's bitboard rules, the exact solver against the standard benchmark positions,
// and the heuristic search's tactics on the game's board.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Search.h"
#include "Solver.h"

namespace tq4::engine {
namespace {

// Plays a sequence of 1-based column characters ('1'..'9', 'A' for the tenth); returns how
// many moves it played, so that a bad fixture shows.
template <class Bits>
int play(Position<Bits>& p, const std::string& moves) {
    int played = 0;
    for (char ch : moves) {
        const int c = ch == 'A' ? 9 : ch - '1';
        if (c < 0 || c >= p.geometry().width || !p.canPlay(c)) break;
        p.playColumn(c);
        ++played;
    }
    return played;
}

using Bits64 = std::uint64_t;

// The tokens of the side that moved first.
template <class Bits>
Bits firstPlayer(const Position<Bits>& p) {
    return p.moves() % 2 == 0 ? p.own() : p.other();
}

// A threat is found only where a token would complete four on the board: a line that
// would run past an edge must not wrap into the next column or row.
TEST(EnginePosition, WinningCellsStayOnTheBoard) {
    struct Case {
        const char* name;
        const char* moves;
        int column, row;  // 1-based column; row 0 at the bottom
        bool wins;        // for the first player
    };
    const Case cases[] = {
        {"three on the bottom row, open at the right", "1A2A3", 4, 0, true},
        {"three at the right edge: the left end wins", "8191A", 7, 0, true},
        {"three at the right edge: nothing wraps to column 1", "8191A", 1, 2, false},
        {"three stacked in a column", "12131", 1, 3, true},
        {"a rising diagonal, above the stack", "1223433", 4, 3, true},
        {"a gap in the middle of the row", "1A2A4", 3, 0, true},
    };
    const Geometry<Bits128> g(10, 10);
    for (const Case& c : cases) {
        Position<Bits128> p(g);
        ASSERT_EQ(play(p, c.moves), int(std::string(c.moves).size())) << c.name;
        const Bits128 cell = g.bottomOf(c.column - 1) << c.row;
        EXPECT_EQ((p.winningSpots(firstPlayer(p)) & cell) != 0, c.wins) << c.name;
    }
}

// The key is what the tables trust: two different positions must never share it.
TEST(EnginePosition, KeysTellPositionsApart) {
    const Geometry<Bits64> g(7, 6);
    Position<Bits64> a(g), b(g);
    play(a, "4554");
    play(b, "5445");  // the same cells, colours swapped
    EXPECT_NE(a.key(), b.key());
    Position<Bits64> c(g), d(g);
    play(c, "4455");
    play(d, "5544");  // the same position reached another way
    EXPECT_EQ(c.key(), d.key());
    Position<Bits64> e(g), f(g);
    play(e, "1");
    play(f, "11");
    EXPECT_NE(e.key(), f.key());
}

// A forced block is the only move left; two threats at once leave none.
TEST(EnginePosition, NonLosingMovesBlockOrGiveUp) {
    const Geometry<Bits64> g(7, 6);
    Position<Bits64> one(g);
    play(one, "17273");  // red: 1 2 3 on the bottom row, only 4 completes it
    ASSERT_FALSE(one.canWinNext());
    EXPECT_EQ(one.nonLosingMoves(), one.possible() & g.column(3));

    Position<Bits64> two(g);
    play(two, "27374");  // red: 2 3 4, winning at both 1 and 5
    EXPECT_EQ(two.nonLosingMoves(), 0u);
}

// Reads up to `count` lines "SEQUENCE SCORE" of a benchmark set, or none when the shared
// data are not beside the checkout.
struct Line {
    std::string moves;
    int score;
};
// Where the benchmark sets are: TQ4_TESTDATA_DIR in the environment, else beside the checkout.
std::filesystem::path testdataDir() {
    const char* dir = std::getenv("TQ4_TESTDATA_DIR");
    return dir && *dir ? dir : TQ4_TESTDATA_DIR;
}

// Why a test that needs the benchmark sets skips, and how to get them.
std::string missingSet(const std::string& set) {
    return "benchmark positions missing: no " + set + " in " + testdataDir().string() +
           "; put the files Test_L1_R1, Test_L2_R1 and Test_L3_R1 there, or set TQ4_TESTDATA_DIR "
           "to their folder (README, Test)";
}

std::vector<Line> benchmarkLines(const std::string& set, int count) {
    std::vector<Line> lines;
    std::ifstream in(testdataDir() / set);
    std::string moves;
    int score;
    while (int(lines.size()) < count && in >> moves >> score) lines.push_back({moves, score});
    return lines;
}

// Exactness on every position of each set, strong and weak; bench/ia/check-testdata.sh and
// side-by-side measure the time.
TEST(EngineSolver, MatchesTheBenchmarkScores) {
    const char* const sets[] = {"Test_L3_R1", "Test_L2_R1", "Test_L1_R1"};
    const Geometry<Bits64> g(7, 6);
    Solver<Bits64> solver(g, 20);
    for (const char* set : sets) {
        const auto lines = benchmarkLines(set, 1000);
        if (lines.empty()) GTEST_SKIP() << missingSet(set);
        EXPECT_EQ(lines.size(), 1000u) << set;
        for (const Line& line : lines) {
            Position<Bits64> p(g);
            ASSERT_EQ(play(p, line.moves), int(line.moves.size())) << line.moves;
            EXPECT_EQ(solver.solve(p, false), line.score) << set << ' ' << line.moves;
            EXPECT_EQ(solver.solve(p, true), (line.score > 0) - (line.score < 0))
                << set << ' ' << line.moves;
        }
    }
}

// The move the solver gives reaches the exact score: the quickest win, the draw, or the
// longest loss. Checked against the benchmark's scores and against the score of the
// position after the move. Weak, it gives the value (1, 0 or -1) and, for a win or a draw,
// a column that keeps it.
TEST(EngineSolver, SolveMoveReachesTheBestScore) {
    const Geometry<Bits64> g(7, 6);
    Solver<Bits64> solver(g, 20), checker(g, 20);
    int wins = 0, draws = 0, losses = 0;
    for (const bool weak : {false, true}) {
        for (const char* set : {"Test_L3_R1", "Test_L2_R1"}) {
            const auto lines = benchmarkLines(set, 150);
            if (lines.empty()) GTEST_SKIP() << missingSet(set);
            for (const Line& line : lines) {
                Position<Bits64> p(g);
                ASSERT_EQ(play(p, line.moves), int(line.moves.size())) << line.moves;
                const auto move = solver.solveMove(p, {}, weak);
                ASSERT_TRUE(move) << line.moves;
                const int value = (line.score > 0) - (line.score < 0);
                EXPECT_EQ(move->score, weak ? value : line.score) << line.moves << " weak " << weak;
                ASSERT_TRUE(p.canPlay(move->column)) << line.moves;
                if (weak && value < 0) continue;  // every column loses
                int reached;
                if (p.isWinningColumn(move->column)) {
                    reached = solver.maxScore(p.moves());
                } else {
                    Position<Bits64> child = p;
                    child.playColumn(move->column);
                    reached = -*checker.solve(child, false);
                }
                if (weak)
                    EXPECT_EQ((reached > 0) - (reached < 0), value)
                        << line.moves << " column " << move->column + 1;
                else
                    EXPECT_EQ(reached, line.score) << line.moves << " column " << move->column + 1;
                (line.score > 0 ? wins : line.score < 0 ? losses : draws)++;
            }
        }
    }
    // The cases cover all three results.
    EXPECT_GT(wins, 0);
    EXPECT_GT(draws, 0);
    EXPECT_GT(losses, 0);
}

// The same solver on the wide bitboard gives the same answers: the code is one for both.
TEST(EngineSolver, WideBitboardAgreesOnSevenBySix) {
    const auto lines = benchmarkLines("Test_L3_R1", 40);
    if (lines.empty()) GTEST_SKIP() << missingSet("Test_L3_R1");
    const Geometry<Bits128> g(7, 6);
    Solver<Bits128> solver(g, 16);
    for (const Line& line : lines) {
        Position<Bits128> p(g);
        play(p, line.moves);
        EXPECT_EQ(solver.solve(p, false), line.score) << line.moves;
    }
}

// A stop already asked for, by either flag, gives no result instead of a wrong one.
TEST(EngineSolver, StoppedSearchClaimsNoScore) {
    const Geometry<Bits64> g(7, 6);
    Solver<Bits64> solver(g, 16);
    Position<Bits64> p(g);
    play(p, "44");
    const std::atomic<bool> set{true}, clear{false};
    const Limits limits[] = {{Clock::time_point::max(), &set, nullptr},
                             {Clock::time_point::max(), &clear, &set}};
    for (const Limits& l : limits) {
        EXPECT_EQ(solver.solve(p, false, l), std::nullopt);
        EXPECT_EQ(solver.solveMove(p, l), std::nullopt);
    }
}

// On the game's board the search takes a win at once, blocks the other side's four, and
// sees the open three on the bottom row that wins two moves later.
TEST(EngineSearch, FindsWinsAndBlocks) {
    struct Case {
        const char* name;
        const char* moves;
        const char* columns;  // the right answers, 1-based characters
    };
    const Case cases[] = {
        {"completes its own four", "1A1A1A", "1"},
        {"blocks the other's four", "1A1A2A", "A"},
        {"an open three in the bottom row wins", "5A6A", "47"},
        {"stops an open two from becoming an open three", "15A6", "47"},
    };
    const Geometry<Bits128> g(10, 10);
    Search<Bits128> search(g, 16);
    for (const Case& c : cases) {
        Position<Bits128> p(g);
        ASSERT_EQ(play(p, c.moves), int(std::string(c.moves).size())) << c.name;
        const auto r = search.think(p, 8, {}, Clock::time_point::max());
        const char answer = r.column == 9 ? 'A' : char('1' + r.column);
        EXPECT_NE(std::string(c.columns).find(answer), std::string::npos)
            << c.name << ": " << answer;
    }
}

// The evaluation looks at columns one by one (which threat lies below which): it must not
// run from the top of one column into the next, so a position and its mirror image are
// worth the same, on the game's board and on 7 x 6, after random games of every length.
TEST(EngineSearch, EvaluationIsTheSameForTheMirrorImage) {
    for (const auto& [width, height] : {std::pair{10, 10}, std::pair{7, 6}}) {
        const Geometry<Bits128> g(width, height);
        const Search<Bits128> search(g, 10);
        std::srand(7);
        for (int game = 0; game < 40; ++game) {
            Position<Bits128> p(g), mirror(g);
            while (!p.canWinNext() && p.nonLosingMoves() != 0 && p.moves() < g.cells - 2) {
                ASSERT_EQ(search.evaluate(p), search.evaluate(mirror))
                    << width << "x" << height << " game " << game << " move " << p.moves();
                const Bits128 next = p.nonLosingMoves();
                int c;
                do c = std::rand() % width;
                while (!(next & g.column(c)));
                p.playColumn(c);
                mirror.playColumn(width - 1 - c);
            }
        }
    }
}

// However it is stopped, the search answers an open column.
TEST(EngineSearch, StoppedSearchStillAnswersAnOpenColumn) {
    const Geometry<Bits128> g(10, 10);
    Search<Bits128> search(g, 16);
    Position<Bits128> p(g);
    play(p, "1111111111");  // column 1 full
    const std::atomic<bool> stop{true};
    const auto r = search.think(p, 20, {Clock::time_point::max(), &stop}, Clock::time_point::max());
    ASSERT_GE(r.column, 0);
    EXPECT_TRUE(p.canPlay(r.column));
}

}  // namespace
}  // namespace tq4::engine
