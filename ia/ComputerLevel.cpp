#include "ComputerLevel.h"

#include <cassert>
#include <memory>
#include <random>

#include "BoardPosition.h"
#include "HardPlayer.h"
#include "IA.h"
#include "PerfectPlayer.h"
#include "Search.h"

namespace tq4 {

namespace {

using engine::Bits128;
using Geometry = engine::Geometry<Bits128>;
using Position = engine::Position<Bits128>;
using Search = engine::Search<Bits128>;
using HardPlayer = engine::HardPlayer<Bits128>;

// Medium: how far it looks, and how far below the best score a move may be and still be
// picked. A few plies see the short tactics a casual player sets up; the margin lets it
// drift among moves a careful player would tell apart.
constexpr int kMediumDepth = 5;
constexpr int kMediumMargin = 25;
// Easy off the scans' board: one move of each side seen, and a margin wide enough that
// Medium leads it by about as much as on the scans' board (bench/arena/levels-by-size.sh).
constexpr int kEasyDepth = 2;
constexpr int kEasyMargin = 120;

constexpr int kSearchTableLog2 = 20;  // 16 MB per player that searches
constexpr int kSolverTableLog2 = 21;  // 16 MB more for Hard

}  // namespace

// The engine's tables are made for one board size: a board of another size makes them anew.
struct PlayerMemory::Store {
    explicit Store(BoardSize board)
        : geometry(board.width, board.height), hard(geometry, kSearchTableLog2, kSolverTableLog2) {}
    Geometry geometry;  // before hard, which keeps a reference to it
    HardPlayer hard;
    // Perfect's, made at its first move on a board that offers it.
    std::unique_ptr<engine::Geometry<std::uint64_t>> perfectGeometry;
    std::unique_ptr<engine::PerfectPlayer> perfect;
};

namespace {

PlayerMemory& threadMemory() {
    thread_local PlayerMemory memory;
    return memory;
}

// Column x, row y of a board of `height` rows (row 0 at the top) as a bit of the engine's
// layout.
template <class Bits>
Bits cellBit(int x, int y, int height) {
    return Bits{1} << (x * (height + 1) + (height - 1 - y));
}

}  // namespace

template <class Bits>
std::optional<engine::Position<Bits>> toEnginePosition(const Grid& board, Byte colour,
                                                       const engine::Geometry<Bits>& geometry) {
    assert(geometry.width == board.width() && geometry.height == board.height());
    Bits tokens[2] = {0, 0};
    int moves = 0;
    for (int x = 0; x < board.width(); ++x) {
        bool emptyBelow = false;
        for (int y = board.height() - 1; y >= 0; --y) {
            const Byte cell = board(x, y);
            if (cell == kEmpty) {
                emptyBelow = true;
            } else {
                if (emptyBelow) return std::nullopt;
                tokens[cell] |= cellBit<Bits>(x, y, board.height());
                ++moves;
            }
        }
    }
    const engine::Position<Bits> p(geometry, tokens[colour], tokens[1 - colour], moves);
    if (p.hasFour(p.own()) || p.hasFour(p.other())) return std::nullopt;
    return p;
}
template std::optional<engine::Position<std::uint64_t>> toEnginePosition(
    const Grid&, Byte, const engine::Geometry<std::uint64_t>&);
template std::optional<engine::Position<Bits128>> toEnginePosition(const Grid&, Byte,
                                                                   const Geometry&);

namespace {

std::optional<Position> toPosition(const Grid& board, Byte colour, const Geometry& geometry) {
    return toEnginePosition(board, colour, geometry);
}

// The open column nearest the centre (in the engine's order: the left one first on a tie),
// or kNoMove.
int anyOpenColumn(const Grid& board) {
    const int w = board.width();
    for (int d = 0; d < w; ++d) {
        const int left = (w - 1) / 2 - d, right = w / 2 + d;
        if (left >= 0 && board.isColumnOpen(left)) return left;
        if (right != left && right < w && board.isColumnOpen(right)) return right;
    }
    return kNoMove;
}

// A move picked at random, with chances from `seed`, among those the search to `depth`
// scores within `margin` of the best.
int nearBestMove(Search& search, const Position& p, int depth, int margin,
                 const std::atomic<bool>& stop, std::uint64_t seed) {
    const Search::ColumnScores scores =
        search.scoreColumns(p, depth, {engine::Clock::time_point::max(), &stop});
    const int width = p.geometry().width;
    int best = -engine::kInfiniteScore;
    for (int c = 0; c < width; ++c)
        if (scores.open[c] && scores.score[c] > best) best = scores.score[c];
    int candidates[engine::kMaxWidth];
    int n = 0;
    for (int c = 0; c < width; ++c)
        if (scores.open[c] && scores.score[c] >= best - margin) candidates[n++] = c;
    assert(n > 0);
    std::mt19937_64 random(seed);
    return candidates[std::uniform_int_distribution<int>(0, n - 1)(random)];
}

// The search's answer, checked against the board: the one rule no level may break.
int checked(const Grid& board, int column) {
    if (column >= 0 && column < board.width() && board.isColumnOpen(column)) return column;
    assert(!"the search answered a full column");
    return anyOpenColumn(board);
}

int searchMove(const Grid& board, Byte colour, ComputerLevel level,
               std::chrono::milliseconds budget, const std::atomic<bool>& stop, std::uint64_t seed,
               PlayerMemory& memory) {
    assert(colour == kYellow || colour == kRed);
    if (!levelsFor(board.width(), board.height()).offers(level)) return kUnsupportedBoard;
    if (anyOpenColumn(board) == kNoMove) return kNoMove;
    if (colour != kYellow && colour != kRed) return anyOpenColumn(board);  // release builds
    if (level == ComputerLevel::Easy && board.size() == kScanBoard) {
        RandomSource random(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
        return checked(board, computerMove(board, colour, random));
    }
    PlayerMemory::Store& store = memory.store(board.size());
    const std::optional<Position> p = toPosition(board, colour, store.geometry);
    if (!p || stop.load()) return anyOpenColumn(board);
    HardPlayer& hard = store.hard;
    if (level == ComputerLevel::Perfect) {
        if (!store.perfect) {
            store.perfectGeometry =
                std::make_unique<engine::Geometry<std::uint64_t>>(board.width(), board.height());
            store.perfect = std::make_unique<engine::PerfectPlayer>(
                *store.perfectGeometry, *engine::builtInPerfectBook(board.width(), board.height()),
                engine::PerfectPlayer::kSolverTableLog2);
        }
        const auto exact = toEnginePosition(board, colour, *store.perfectGeometry);
        const auto choice =
            store.perfect->choose(*exact, {engine::Clock::now() + kPerfectOffBookBudget, &stop});
        if (choice) return checked(board, choice->column);
        if (stop.load()) return anyOpenColumn(board);
        return checked(board, hard.choose(*p, kHardBudget, stop).column);
    }
    int column = 0;
    if (level == ComputerLevel::Hard)
        column = hard.choose(*p, budget, stop).column;
    else if (level == ComputerLevel::Medium)
        column = nearBestMove(hard.search(), *p, kMediumDepth, kMediumMargin, stop, seed);
    else
        column = nearBestMove(hard.search(), *p, kEasyDepth, kEasyMargin, stop, seed);
    return checked(board, column);
}

}  // namespace

PlayerMemory::PlayerMemory() = default;
PlayerMemory::~PlayerMemory() = default;

PlayerMemory::Store& PlayerMemory::store(BoardSize board) {
    if (store_ && BoardSize{store_->geometry.width, store_->geometry.height} == board)
        return *store_;
    store_.reset();  // the old tables go before the new ones are made
    store_ = std::make_unique<Store>(board);
    return *store_;
}

void PlayerMemory::clear() {
    store_.reset();
}

void clearThreadMemory() {
    threadMemory().clear();
}

int chooseComputerMove(const Grid& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed) {
    return searchMove(board, colour, level, kHardBudget, stop, seed, threadMemory());
}

int chooseComputerMove(const Grid& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed, PlayerMemory& memory) {
    return searchMove(board, colour, level, kHardBudget, stop, seed, memory);
}

int chooseHardMove(const Grid& board, Byte colour, std::chrono::milliseconds budget,
                   const std::atomic<bool>& stop, PlayerMemory& memory) {
    assert(budget.count() > 0);
    return searchMove(board, colour, ComputerLevel::Hard, budget, stop, 0, memory);
}

bool OfferedLevels::offers(ComputerLevel level) const {
    for (const ComputerLevel l : *this)
        if (l == level) return true;
    return false;
}

OfferedLevels levelsFor(int width, int height) {
    OfferedLevels offered{{ComputerLevel::Easy, ComputerLevel::Medium, ComputerLevel::Hard}, 3};
    if (engine::builtInPerfectBook(width, height) != nullptr)
        offered.levels[offered.count++] = ComputerLevel::Perfect;
    return offered;
}

const char* levelName(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy:
            return "Facile";
        case ComputerLevel::Medium:
            return "Medio";
        case ComputerLevel::Hard:
            return "Difficile";
        case ComputerLevel::Perfect:
            return "Perfetto";
    }
    return "Facile";
}

std::optional<ComputerLevel> levelFromName(std::string_view name) {
    for (ComputerLevel level : {ComputerLevel::Easy, ComputerLevel::Medium, ComputerLevel::Hard,
                                ComputerLevel::Perfect}) {
        const std::string_view known = levelName(level);
        if (known.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < known.size() && same; ++i) {
            const auto lower = [](char ch) {
                return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
            };
            same = lower(known[i]) == lower(name[i]);
        }
        if (same) return level;
    }
    return std::nullopt;
}

}  // namespace tq4
