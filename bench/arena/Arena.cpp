// tq4-arena: games between two computer levels (or one level at two budgets) on the game's
// board, from varied short openings, each played twice with the colours swapped. Prints the
// wins, draws and losses of each side and the median and longest time one of its moves took.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ComputerLevel.h"
#include "Search.h"

namespace {

using namespace tq4;
using Clock = std::chrono::steady_clock;

// How an opening is checked for fairness: the depth of the search, and the largest
// heuristic advantage it may show for the side to move (two threats' worth).
constexpr int opening_check_depth = 8;
constexpr int opening_max_advantage = 80;

struct Side {
    ComputerLevel level = ComputerLevel::Easy;
    std::optional<int> budgetMs;  // Hard only; hard_budget when absent
    std::string name;
};

struct Options {
    int games = 200;
    int threads = 1;
    int openingMoves = 4;
    std::uint64_t seed = 1;
    Side sides[2];
};

struct Tally {
    int won = 0, drawn = 0, lost = 0;
    std::vector<double> moveMs;
};

const char* usage =
    "Usage: tq4-arena [--games N] [--threads T] [--opening-moves K] [--seed S] A B\n"
    "Plays N games (default 200, rounded up to even) between A and B on the 10x10 board:\n"
    "N/2 openings of K random moves (default 4), each played once with A as red (red moves\n"
    "first) and once with B as red. A and B are a level, facile, medio or difficile, and for\n"
    "difficile an optional budget per move in milliseconds: difficile:40. --threads plays\n"
    "that many games at once. Prints wins, draws and losses of each side, its points (a win\n"
    "1, a draw 1/2) and the median and longest time one of its moves took.\n";

bool parseNumber(const std::string& s, long long& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::optional<Side> parseSide(const std::string& text) {
    Side side;
    side.name = text;
    const auto colon = text.find(':');
    const auto level = levelFromName(text.substr(0, colon));
    if (!level) return std::nullopt;
    side.level = *level;
    if (colon != std::string::npos) {
        long long ms = 0;
        if (*level != ComputerLevel::Hard || !parseNumber(text.substr(colon + 1), ms) || ms < 1 ||
            ms > 60000)
            return std::nullopt;
        side.budgetMs = int(ms);
    }
    return side;
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    int nSides = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        long long v = 0;
        const bool number = i + 1 < argc && parseNumber(argv[i + 1], v);
        if (a == "--games" && number && v >= 1 && v <= 1000000) {
            o.games = int(v + v % 2);
            ++i;
        } else if (a == "--threads" && number && v >= 1 && v <= 256) {
            o.threads = int(v);
            ++i;
        } else if (a == "--opening-moves" && number && v >= 0 && v <= 20) {
            o.openingMoves = int(v);
            ++i;
        } else if (a == "--seed" && number && v >= 0) {
            o.seed = std::uint64_t(v);
            ++i;
        } else if (nSides < 2 && a.rfind("--", 0) != 0) {
            const auto side = parseSide(a);
            if (!side) return std::nullopt;
            o.sides[nSides++] = *side;
        } else {
            return std::nullopt;
        }
    }
    if (nSides != 2) return std::nullopt;
    return o;
}

void drop(Grid& g, int x, Byte c) {
    int y = kRows - 1;
    while (g(x, y) != vuoto) --y;
    g.set(x, y, c);
}

// An opening of `moves` random moves after which a search of a few plies proves nothing and
// sees neither side far ahead: a fair start for either colour. Random moves alone often
// hand one side a win (two of its tokens side by side on the bottom row, say), and then
// each side of the pair wins the game where it has that colour, whatever its strength.
std::vector<int> opening(std::mt19937_64& random, int moves) {
    using namespace tq4::engine;
    static const Geometry<Bits128> geometry(kColumns, kRows);
    Search<Bits128> search(geometry, 16);
    for (;;) {
        Position<Bits128> p(geometry);
        std::vector<int> seq;
        bool ok = true;
        for (int i = 0; i < moves && ok; ++i) {
            const int x = std::uniform_int_distribution<int>(0, kColumns - 1)(random);
            ok = !p.isWinningColumn(x);
            p.playColumn(x);
            seq.push_back(x);
        }
        if (!ok) continue;
        const auto r = search.think(p, opening_check_depth, {}, Clock::time_point::max(), false);
        if (!isProven(r.score) && std::abs(r.score) <= opening_max_advantage) return seq;
    }
}

// Plays one game; `redSide` is the side (0 or 1) that plays red. Returns the winner side, or
// -1 for a draw, and adds each side's move times to its tally. Each side searches with its
// own memory, as two programs would.
int play(const Options& o, const std::vector<int>& start, int redSide, std::uint64_t seed,
         std::vector<double> times[2], PlayerMemory memory[2]) {
    Grid g;
    Byte c = rosso;
    for (int x : start) {
        drop(g, x, c);
        c = c == rosso ? giallo : rosso;
    }
    const std::atomic<bool> stop{false};
    for (int move = 0;; ++move) {
        if (g.isFull()) return -1;
        const int side = c == rosso ? redSide : 1 - redSide;
        const Side& s = o.sides[side];
        const auto t0 = Clock::now();
        const int x =
            s.budgetMs
                ? chooseHardMove(g, c, std::chrono::milliseconds(*s.budgetMs), stop, memory[side])
                : chooseComputerMove(g, c, s.level, stop, seed * 1000 + move, memory[side]);
        times[side].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (x < 0 || x >= kColumns || !g.isColumnOpen(x)) {
            std::fprintf(stderr, "tq4-arena: %s answered column %d, not an open column\n",
                         s.name.c_str(), x);
            std::exit(3);
        }
        drop(g, x, c);
        if (g.hasFour(c)) return side;
        c = c == rosso ? giallo : rosso;
    }
}

double percentile(std::vector<double>& v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(std::lround(q * double(v.size() - 1))))];
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const Options& o = *options;
    std::mt19937_64 random(o.seed);
    std::vector<std::vector<int>> openings;
    openings.reserve(std::size_t(std::max(o.games / 2, 0)));
    for (int i = 0; i < o.games / 2; ++i) openings.push_back(opening(random, o.openingMoves));

    Tally tally[2];
    std::mutex lock;
    std::atomic<int> nextGame{0};
    const auto worker = [&] {
        PlayerMemory memory[2];
        for (int game; (game = nextGame++) < o.games;) {
            std::vector<double> times[2];
            const int redSide = game % 2;
            const int winner =
                play(o, openings[game / 2], redSide, o.seed * 100003 + game, times, memory);
            const std::lock_guard<std::mutex> guard(lock);
            for (int side = 0; side < 2; ++side) {
                Tally& t = tally[side];
                t.moveMs.insert(t.moveMs.end(), times[side].begin(), times[side].end());
                if (winner < 0)
                    ++t.drawn;
                else if (winner == side)
                    ++t.won;
                else
                    ++t.lost;
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(std::max(o.threads, 0)));
    for (int i = 0; i < o.threads; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    std::printf("%d games, %d openings of %d moves, %d threads\n", o.games, o.games / 2,
                o.openingMoves, o.threads);
    for (int side = 0; side < 2; ++side) {
        Tally& t = tally[side];
        const double points = t.won + t.drawn / 2.0;
        std::printf(
            "%-14s won %4d  drawn %4d  lost %4d  points %5.1f%%  move median %7.2f ms  max %7.2f "
            "ms\n",
            o.sides[side].name.c_str(), t.won, t.drawn, t.lost, 100.0 * points / o.games,
            percentile(t.moveMs, 0.5), t.moveMs.empty() ? 0.0 : percentile(t.moveMs, 1.0));
    }
    return 0;
}
