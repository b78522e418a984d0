// Difficile's player: the exact move whenever the solver settles the game within the budget.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "ComputerLevel.h"
#include "HardPlayer.h"
#include "Solver.h"
#include "recorders.h"

namespace tq4::engine {
namespace {

using Bits64 = std::uint64_t;

// Plays 1-based column characters ('1'..'9', 'A' for the tenth); returns the moves played.
template <class Bits>
int play(Position<Bits>& p, const std::string& moves) {
    int played = 0;
    for (char ch : moves) {
        const int c = ch == 'A' ? 9 : ch - '1';
        if (c < 0 || c >= p.geometry().width || !p.canPlay(c) || p.isWinningColumn(c)) break;
        p.playColumn(c);
        ++played;
    }
    return played;
}

// The exact score that playing `column` gives the side to move, by the solver.
template <class Bits>
int scoreOf(Solver<Bits>& solver, const Position<Bits>& p, int column) {
    if (p.isWinningColumn(column)) return solver.maxScore(p.moves());
    Position<Bits> child = p;
    child.playColumn(column);
    if (child.possible() == 0) return 0;
    return -*solver.solve(child, false);
}

// End-game and middle-game positions of the standard benchmark, with their exact scores:
// a win, a draw and a loss each, where some moves win (or lose) sooner than others.
struct Known {
    const char* moves;
    int score;
};
const Known known7x6Cases[] = {
    {"2252576253462244111563365343671351441", -1},
    {"52753311433677442422121", 8},
    {"5554224333234511764415115", 4},
    {"1233722555341451114725221333", -1},
    {"2737772244262123677516643354", 0},
    {"52677675164321472411331752454", 0},
};

// When the solver settles the game within the budget, Difficile plays a move of the best
// exact result: the quickest win, else a draw, else the longest loss. The budget is ample,
// so that the case does not hang on the machine's speed.
TEST(HardPlayer, PlaysTheBestExactResultWhenItCanSolve) {
    const Geometry<Bits64> g(7, 6);
    HardPlayer<Bits64> player(g, 16, 20);
    Solver<Bits64> checker(g, 20);
    const std::atomic<bool> stop{false};
    for (const Known& c : known7x6Cases) {
        Position<Bits64> p(g);
        ASSERT_EQ(play(p, c.moves), int(std::string(c.moves).size())) << c.moves;
        const int exact = c.score;
        const auto choice = player.choose(p, std::chrono::seconds(20), stop);
        EXPECT_TRUE(choice.exact || choice.forced) << c.moves;
        if (choice.exact) {
            EXPECT_EQ(choice.score, exact) << c.moves;
        }
        ASSERT_TRUE(p.canPlay(choice.column)) << c.moves;
        EXPECT_EQ(scoreOf(checker, p, choice.column), exact)
            << c.moves << ": column " << choice.column + 1;
    }
}

// The game's own entry point does the same on the game's board: late in a game, when the
// rest can be solved, the hint and Difficile's move reach the best exact score.
TEST(HardPlayer, GameLevelPlaysTheExactMoveLateInAGame) {
    // A game between two Difficile players; after 75 moves its result is forced.
    const std::string game =
        "566555766585595343337779997444495543633891443399939A6666776441111A11111AAAA";
    const Geometry<Bits128> g(kWindowBoard.width, kWindowBoard.height);
    Position<Bits128> p(g);
    ASSERT_EQ(play(p, game), int(game.size()));
    Solver<Bits128> checker(g, 20);
    const int exact = *checker.solve(p, false);

    Grid board;
    std::string digits;  // the same moves as the 0-based digits of the fixtures
    for (char ch : game) digits += ch == 'A' ? '9' : char(ch - 1);
    ASSERT_EQ(test::play(board, digits), int(digits.size()));
    const Byte colour = game.size() % 2 == 0 ? kRed : kYellow;
    const std::atomic<bool> stop{false};
    PlayerMemory memory;
    const int column = chooseHardMove(board, colour, std::chrono::seconds(20), stop, memory);
    ASSERT_GE(column, 0);
    EXPECT_EQ(scoreOf(checker, p, column), exact) << "column " << column + 1;
}

// A stop already asked for still gets an open column.
TEST(HardPlayer, StoppedPlayerStillAnswersAnOpenColumn) {
    const Geometry<Bits64> g(7, 6);
    HardPlayer<Bits64> player(g, 16, 16);
    const std::atomic<bool> stop{true};
    Position<Bits64> p(g);
    ASSERT_EQ(play(p, "444444"), 6);  // the middle column full
    const auto choice = player.choose(p, std::chrono::milliseconds(200), stop);
    ASSERT_GE(choice.column, 0);
    EXPECT_TRUE(p.canPlay(choice.column));
}

}  // namespace
}  // namespace tq4::engine
