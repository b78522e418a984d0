// tq4-arena: games between two computer levels (or one level at two budgets) on the game's
// board, from varied short openings, each played twice with the colours swapped. A side
// plays in this process, or through another tq4-engine binary in a process of its own
// (--engine-a, --engine-b), which is how a new engine meets an earlier build of itself.
// Prints the wins, draws and losses of each side and the median and longest time one of
// its moves took.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ComputerLevel.h"
#include "Search.h"

namespace {

using namespace tq4;
using Clock = std::chrono::steady_clock;

// How an opening is checked for fairness: the depth of the search, and the largest
// heuristic advantage it may show for the side to move (two threats' worth).
constexpr int kOpeningCheckDepth = 8;
constexpr int kOpeningMaxAdvantage = 80;

struct Side {
    ComputerLevel level = ComputerLevel::Easy;
    std::optional<int> budgetMs;  // Hard only; kHardBudget when absent
    std::string name;
    std::string engine;  // a tq4-engine binary to play through; empty: this process
};

struct Options {
    int games = 200;
    int threads = 1;
    int openingMoves = 4;
    std::uint64_t seed = 1;
    Side sides[2];
    std::vector<int> cpus;  // --cpus: the processors the engine processes are pinned to
    int sideCpus = 0;       // --side-cpus: how many of them each engine process gets
    BoardSize board = kWindowBoard;
};

struct Tally {
    int won = 0, drawn = 0, lost = 0;
    std::vector<double> moveMs;
};

const char* usage =
    "Usage: tq4-arena [--games N] [--threads T] [--opening-moves K] [--seed S] [--board WxH]\n"
    "                 [--engine-a PATH] [--engine-b PATH] [--cpus LIST --side-cpus C] A B\n"
    "Plays N games (default 200, rounded up to even) between A and B on the board (default\n"
    "10x10; any size a Grid supports):\n"
    "N/2 openings of K random moves (default 4), each played once with A as red (red moves\n"
    "first) and once with B as red. A and B are a level, facile, medio or difficile, and for\n"
    "difficile an optional budget per move in milliseconds: difficile:40. --threads plays\n"
    "that many games at once. --engine-a PATH (or -b) plays that side through the tq4-engine\n"
    "binary PATH, as `PATH --level L [--time-ms MS]` in a process of its own, one for each of\n"
    "the T game slots, kept from game to game as the side's memory would be. With --cpus\n"
    "(a list such as 0-7 or 0,1,4,5) and --side-cpus C, each engine process is pinned to C\n"
    "processors of the list of its own: slot t's side A to the (2t)-th C of them, side B to\n"
    "the (2t+1)-th. Prints wins, draws and losses of each side, its points (a win 1, a draw\n"
    "1/2) and the median and longest time one of its moves took, answer read back included.\n";

bool parseNumber(const std::string& s, long long& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "0-3,6" as {0, 1, 2, 3, 6}; nullopt when malformed.
std::optional<std::vector<int>> parseCpus(const std::string& text) {
    std::vector<int> cpus;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        const std::size_t dash = part.find('-');
        long long a = 0, b = 0;
        if (dash == std::string::npos) {
            if (!parseNumber(part, a)) return std::nullopt;
            b = a;
        } else if (!parseNumber(part.substr(0, dash), a) ||
                   !parseNumber(part.substr(dash + 1), b)) {
            return std::nullopt;
        }
        if (a < 0 || b < a || b >= CPU_SETSIZE) return std::nullopt;
        for (long long c = a; c <= b; ++c) cpus.push_back(int(c));
        start = end + 1;
    }
    return cpus;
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
    std::string engines[2];
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        long long v = 0;
        const bool hasValue = i + 1 < argc;
        const bool number = hasValue && parseNumber(argv[i + 1], v);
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
        } else if ((a == "--engine-a" || a == "--engine-b") && hasValue) {
            engines[a == "--engine-a" ? 0 : 1] = argv[++i];
        } else if (a == "--board" && hasValue) {
            const std::string size = argv[++i];
            const auto x = size.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(size.substr(0, x), w) ||
                !parseNumber(size.substr(x + 1), h) || !Grid::isSupported(int(w), int(h)))
                return std::nullopt;
            o.board = BoardSize{int(w), int(h)};
        } else if (a == "--cpus" && hasValue) {
            const auto cpus = parseCpus(argv[++i]);
            if (!cpus) return std::nullopt;
            o.cpus = *cpus;
        } else if (a == "--side-cpus" && number && v >= 1 && v <= 64) {
            o.sideCpus = int(v);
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
    for (int s = 0; s < 2; ++s) o.sides[s].engine = engines[s];
    if ((o.sideCpus > 0) != !o.cpus.empty()) return std::nullopt;
    if (o.sideCpus > 0 && int(o.cpus.size()) < 2 * o.sideCpus * o.threads) {
        std::fprintf(stderr, "tq4-arena: %d threads of two sides need %d processors in --cpus\n",
                     o.threads, 2 * o.sideCpus * o.threads);
        return std::nullopt;
    }
    return o;
}

void drop(Grid& g, int x, Byte c) {
    int y = g.height() - 1;
    while (g(x, y) != kEmpty) --y;
    g.set(x, y, c);
}

// The characters of tq4-engine's positions: 1..9, then A for the tenth column.
char columnChar(int x) {
    return x < 9 ? char('1' + x) : char('A' + (x - 9));
}
int columnOfChar(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '1';
    if (ch >= 'A' && ch <= 'Z') return 9 + (ch - 'A');
    return -1;
}

// One side's player: it answers the column for the side to move after `moves` (the whole
// game so far, red first).
class Player {
public:
    virtual ~Player() = default;
    virtual int choose(const Grid& g, Byte colour, const std::string& moves,
                       std::uint64_t seed) = 0;
};

// A side played in this process, with a memory of its own.
class LocalPlayer : public Player {
public:
    explicit LocalPlayer(const Side& side) : side_(side) {}
    int choose(const Grid& g, Byte colour, const std::string&, std::uint64_t seed) override {
        const std::atomic<bool> stop{false};
        return side_.budgetMs
                   ? chooseHardMove(g, colour, std::chrono::milliseconds(*side_.budgetMs), stop,
                                    memory_)
                   : chooseComputerMove(g, colour, side_.level, stop, seed, memory_);
    }

private:
    const Side& side_;
    PlayerMemory memory_;
};

// A side played by a tq4-engine process: one line out (the game so far), one line back
// (the same sequence and the column). The process keeps its memory from move to move.
class EnginePlayer : public Player {
public:
    EnginePlayer(const Side& side, BoardSize board, const std::vector<int>& cpus)
        : name_(side.name) {
        int toChild[2], fromChild[2];
        // Close-on-exec: an engine started by another game slot must not inherit this
        // engine's input, or this one never sees its end.
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) fail("pipe");
        std::vector<std::string> args = {
            side.engine, "--level", levelName(side.level), "--board",
            std::to_string(board.width) + "x" + std::to_string(board.height)};
        if (side.budgetMs) {
            args.push_back("--time-ms");
            args.push_back(std::to_string(*side.budgetMs));
        }
        pid_ = ::fork();
        if (pid_ < 0) fail("fork");
        if (pid_ == 0) {
            ::dup2(toChild[0], 0);  // without close-on-exec
            ::dup2(fromChild[1], 1);
            if (!cpus.empty()) {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (int c : cpus) CPU_SET(c, &set);
                ::sched_setaffinity(0, sizeof set, &set);
            }
            std::vector<char*> argv;
            argv.reserve(args.size() + 1);
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            std::fprintf(stderr, "tq4-arena: cannot run %s: %s\n", argv[0], std::strerror(errno));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(fromChild[0], "r");
        out_ = ::fdopen(toChild[1], "w");
        if (!in_ || !out_) fail("fdopen");
    }
    ~EnginePlayer() override {
        std::fclose(out_);  // end of input: the engine ends
        std::fclose(in_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    EnginePlayer(const EnginePlayer&) = delete;
    EnginePlayer& operator=(const EnginePlayer&) = delete;

    int choose(const Grid&, Byte, const std::string& moves, std::uint64_t) override {
        std::fprintf(out_, "%s\n", moves.c_str());
        std::fflush(out_);
        char line[512];
        if (!std::fgets(line, sizeof line, in_)) fail("no answer");
        // "SEQUENCE C": the column is the character after the last space.
        const char* space = std::strrchr(line, ' ');
        if (!space || std::strncmp(line, moves.c_str(), moves.size()) != 0) fail(line);
        return columnOfChar(space[1]);
    }

private:
    [[noreturn]] void fail(const char* what) const {
        std::fprintf(stderr, "tq4-arena: engine of %s: %s\n", name_.c_str(), what);
        std::exit(3);
    }
    std::string name_;
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

// An opening of `moves` random moves after which a search of a few plies proves nothing and
// sees neither side far ahead: a fair start for either colour. Random moves alone often
// hand one side a win (two of its tokens side by side on the bottom row, say), and then
// each side of the pair wins the game where it has that colour, whatever its strength.
std::vector<int> opening(std::mt19937_64& random, int moves, BoardSize board) {
    using namespace tq4::engine;
    const Geometry<Bits128> geometry(board.width, board.height);
    Search<Bits128> search(geometry, 16);
    for (;;) {
        Position<Bits128> p(geometry);
        std::vector<int> seq;
        bool ok = true;
        for (int i = 0; i < moves && ok; ++i) {
            const int x = std::uniform_int_distribution<int>(0, board.width - 1)(random);
            ok = !p.isWinningColumn(x);
            p.playColumn(x);
            seq.push_back(x);
        }
        if (!ok) continue;
        const auto r = search.think(p, kOpeningCheckDepth, {}, Clock::time_point::max(), false);
        if (!isProven(r.score) && std::abs(r.score) <= kOpeningMaxAdvantage) return seq;
    }
}

// Plays one game; `redSide` is the side (0 or 1) that plays red. Returns the winner side, or
// -1 for a draw, and adds each side's move times to its tally. Each side searches with its
// own memory, as two programs would.
int play(const Options& o, const std::vector<int>& start, int redSide, std::uint64_t seed,
         std::vector<double> times[2], Player* players[2]) {
    Grid g(o.board);
    Byte c = kRed;
    std::string moves;
    for (int x : start) {
        drop(g, x, c);
        moves += columnChar(x);
        c = c == kRed ? kYellow : kRed;
    }
    for (int move = 0;; ++move) {
        if (g.isFull()) return -1;
        const int side = c == kRed ? redSide : 1 - redSide;
        const auto t0 = Clock::now();
        const int x = players[side]->choose(g, c, moves, seed * 1000 + move);
        times[side].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (x < 0 || x >= g.width() || !g.isColumnOpen(x)) {
            std::fprintf(stderr, "tq4-arena: %s answered column %d, not an open column\n",
                         o.sides[side].name.c_str(), x);
            std::exit(3);
        }
        drop(g, x, c);
        moves += columnChar(x);
        if (g.hasFour(c)) return side;
        c = c == kRed ? kYellow : kRed;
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
    std::signal(SIGPIPE, SIG_IGN);  // an engine that dies is reported, not a silent exit
    const Options& o = *options;
    std::mt19937_64 random(o.seed);
    std::vector<std::vector<int>> openings;
    openings.reserve(std::size_t(std::max(o.games / 2, 0)));
    for (int i = 0; i < o.games / 2; ++i)
        openings.push_back(opening(random, o.openingMoves, o.board));

    Tally tally[2];
    std::mutex lock;
    std::atomic<int> nextGame{0};
    const auto worker = [&](int slot) {
        std::unique_ptr<Player> owned[2];
        for (int s = 0; s < 2; ++s) {
            const Side& side = o.sides[s];
            if (side.engine.empty()) {
                owned[s] = std::make_unique<LocalPlayer>(side);
                continue;
            }
            std::vector<int> cpus;
            const auto first = std::size_t(2 * slot + s) * std::size_t(o.sideCpus);
            cpus.reserve(std::size_t(o.sideCpus));
            for (std::size_t i = 0; i < std::size_t(o.sideCpus); ++i)
                cpus.push_back(o.cpus[first + i]);
            owned[s] = std::make_unique<EnginePlayer>(side, o.board, cpus);
        }
        Player* players[2] = {owned[0].get(), owned[1].get()};
        for (int game; (game = nextGame++) < o.games;) {
            std::vector<double> times[2];
            const int redSide = game % 2;
            const int winner =
                play(o, openings[game / 2], redSide, o.seed * 100003 + game, times, players);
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
    for (int i = 0; i < o.threads; ++i) pool.emplace_back(worker, i);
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
