// tq4-perfect-moves: the time of every move "Perfetto" makes over whole 7 x 6 games,
// through the game's own entry point with one memory a game, as the window plays them:
// against a perfect opponent (the best exact reply) from both sides, against an opponent
// that plays at random (seeds 1..N), against Medio (N games) and Difficile (N/10 games),
// sides alternating. Prints the median, the 95th percentile
// and the longest move, and exits 1 when the median passes 200 ms or the longest 1 s.
// Run it under `taskset -c 0,1` for two cores:
//   taskset -c 0,1 build/release/bench/ia/tq4-perfect-moves [N]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ComputerLevel.h"
#include "PerfectPlayer.h"

namespace {

using namespace tq4;
using Bits64 = std::uint64_t;
using Clock = std::chrono::steady_clock;

constexpr double kMedianGoalMs = 200;
constexpr double kLongestGoalMs = 1000;

const engine::Geometry<Bits64> kBoard(7, 6);

Grid gridOf(const engine::Position<Bits64>& p) {
    Grid g(7, 6);
    for (int x = 0; x < 7; ++x)
        for (int r = 0; r < 6; ++r) {
            const Bits64 b = kBoard.bottomOf(x) << r;
            if (!(p.tokens() & b)) break;
            const bool red = ((p.own() & b) != 0) == (p.moves() % 2 == 0);
            g.set(x, 5 - r, red ? kRed : kYellow);
        }
    return g;
}

// The perfect opponent's column: the best exact score, the centre's on a tie, from a player
// of its own (the book, else the solver), untimed.
int perfectReply(engine::PerfectPlayer& referee, const engine::Position<Bits64>& p) {
    int best = -99, column = -1;
    for (int i = 0; i < 7; ++i) {
        const int c = kBoard.order[i];
        if (!p.canPlay(c)) continue;
        int score = 0;
        if (p.isWinningColumn(c)) {
            score = 99;
        } else {
            engine::Position<Bits64> child = p;
            child.playColumn(c);
            score = child.possible() == 0 ? 0 : -referee.choose(child)->score;
        }
        if (score > best) {
            best = score;
            column = c;
        }
    }
    return column;
}

enum class Opponent { Perfect, Random, Medium, Hard };

// One game; appends the time of each of Perfetto's moves.
std::string playGame(int perfectSide, Opponent opponent, unsigned seed,
                     engine::PerfectPlayer& referee, std::vector<double>& times) {
    PlayerMemory memory, opponentMemory;
    std::mt19937 random(seed);
    engine::Position<Bits64> p(kBoard);
    std::string moves;
    const std::atomic<bool> stop{false};
    while (p.possible() != 0) {
        int column = 0;
        if (p.moves() % 2 == perfectSide) {
            const Byte colour = p.moves() % 2 == 0 ? kRed : kYellow;
            const Grid g = gridOf(p);
            const auto start = Clock::now();
            column = chooseComputerMove(g, colour, ComputerLevel::Perfect, stop, 1, memory);
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        } else if (opponent == Opponent::Perfect) {
            column = perfectReply(referee, p);
        } else if (opponent != Opponent::Random) {
            const Byte colour = p.moves() % 2 == 0 ? kRed : kYellow;
            column = chooseComputerMove(
                gridOf(p), colour,
                opponent == Opponent::Medium ? ComputerLevel::Medium : ComputerLevel::Hard, stop,
                seed * 100 + unsigned(p.moves()), opponentMemory);
        } else {
            do column = int(random() % 7);
            while (!p.canPlay(column));
        }
        moves += char('1' + column);
        if (p.isWinningColumn(column)) break;
        p.playColumn(column);
    }
    return moves;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const int randomGames = argc > 1 ? std::atoi(argv[1]) : 20;
    engine::PerfectPlayer referee(kBoard, *engine::builtInPerfectBook(7, 6),
                                  engine::PerfectPlayer::kSolverTableLog2);
    std::vector<double> times;
    for (int side = 0; side < 2; ++side) {
        const std::string moves = playGame(side, Opponent::Perfect, 0, referee, times);
        std::printf("perfect opponent, Perfetto %s: %s (%zu moves)\n",
                    side == 0 ? "first" : "second", moves.c_str(), moves.size());
    }
    int games = 2;
    for (int n = 1; n <= randomGames; ++n, ++games)
        playGame(n % 2, Opponent::Random, unsigned(n), referee, times);
    for (int n = 1; n <= randomGames; ++n, ++games)
        playGame(n % 2, Opponent::Medium, unsigned(n), referee, times);
    for (int n = 1; n <= randomGames / 10; ++n, ++games)
        playGame(n % 2, Opponent::Hard, unsigned(n), referee, times);
    const double median = percentile(times, 0.5), p95 = percentile(times, 0.95),
                 longest = *std::max_element(times.begin(), times.end());
    std::printf("%zu moves of Perfetto in %d games: median %.1f ms, p95 %.1f ms, longest %.1f ms\n",
                times.size(), games, median, p95, longest);
    const bool met = median <= kMedianGoalMs && longest <= kLongestGoalMs;
    std::printf("goals (median <= %.0f ms, longest <= %.0f ms): %s\n", kMedianGoalMs,
                kLongestGoalMs, met ? "met" : "NOT met");
    return met ? 0 : 1;
}
