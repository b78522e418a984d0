/*
 * Rates every column for the side to move, trying the cheap sources first: wins and losses at
 * once, then the books, the exact solver and the heuristic search. `quick` stops after the first
 * two (`known`), while `analyze` hands that result to `solved`, which fills the gaps within a time
 * budget. Both first turn the grid into an engine position, of 64 bits where the board fits and
 * 128 otherwise, and fall back to `unknownColumns` when that fails. Values found for the position
 * after a move belong to the opponent, so their sign is turned.
 */
#include "ColumnAnalyst.h"

#include <cassert>
#include <optional>
#include <type_traits>

#include "BoardPosition.h"
#include "OpeningBook.h"
#include "PerfectPlayer.h"
#include "Search.h"
#include "Solver.h"

namespace tq4 {

namespace {

using engine::Bits128;
using engine::Clock;

// A base-2 logarithm: 2^22 entries, twice what the solver of a computer player gets.
constexpr int kSolverTableLog2 = 22;
constexpr int kSearchTableLog2 = 20;
// The budgets of budgetFor.
constexpr std::chrono::milliseconds kBookBoardBudget{30000};
// `solved` lets the solver run for at most 1125 of these 1500 ms and leaves the rest to the
// search.
constexpr std::chrono::milliseconds kOtherBoardBudget{1500};
// The search's estimate: as deep as the rest of the budget allows, at most this.
constexpr int kEstimateMaxDepth = 16;

// The geometry of one board size with the solver and search built on it. Since they refer to the
// geometry inside it, an Engine must stay where it was made; `analyze` holds it by unique_ptr.
template <class Bits>
struct Engine {
    Engine(int width, int height)
        : geometry(width, height),
          solver(geometry, kSolverTableLog2),
          search(geometry, kSearchTableLog2) {}
    engine::Geometry<Bits> geometry;  // before the others, which keep a reference to it
    engine::Solver<Bits> solver;
    engine::Search<Bits> search;
};

// `score` is for the side about to play the column, `moves` the count before that move. On 42
// cells with 0 moves, 18 becomes a win in 4 and -18 a loss in 4.
ColumnValue valueOfScore(int cells, int moves, int score) {
    if (score == 0) return {ColumnValue::Kind::Draw, 0, 0};
    return {score > 0 ? ColumnValue::Kind::Win : ColumnValue::Kind::Loss,
            movesToFour(cells, moves, score), 0};
}

// The columns known without a search, Unknown for the others.
template <class Bits>
BoardAnalysis known(const engine::Position<Bits>& p) {
    const auto& g = p.geometry();
    BoardAnalysis out;
    out.columns.resize(static_cast<std::size_t>(g.width));
    const engine::PerfectBook* book = nullptr;
    const engine::OpeningBook* values = nullptr;
    if constexpr (std::is_same_v<Bits, std::uint64_t>) {
        book = engine::builtInPerfectBook(g.width, g.height);
        values = engine::builtInOpeningBook(g.width, g.height);
    }
    for (int c = 0; c < g.width; ++c) {
        ColumnValue& v = out.columns[static_cast<std::size_t>(c)];
        // Entries start as Full, so a column without room is left as it is.
        if (!p.canPlay(c)) continue;
        v.kind = ColumnValue::Kind::Unknown;
        if (p.isWinningColumn(c)) {
            v = {ColumnValue::Kind::Win, 1, 0};
            continue;
        }
        engine::Position<Bits> child = p;
        child.playColumn(c);
        // The last cell was filled without a four, so nobody can move again. This is settled
        // before `canWinNext` and the books are asked.
        if (child.moves() == g.cells) {
            v = {ColumnValue::Kind::Draw, 0, 0};
            continue;
        }
        if (child.canWinNext()) {
            v = {ColumnValue::Kind::Loss, 1, 0};
            continue;
        }
        // The perfect book goes first because its score also tells how soon. The opening book
        // fills in what is still Unknown and leaves `moves` at 0, which `solved` counts as open.
        if constexpr (std::is_same_v<Bits, std::uint64_t>) {
            if (book != nullptr)
                if (const auto entry = book->find(child))
                    v = valueOfScore(g.cells, p.moves(), -entry->score);
            // The opening book knows the value, not how soon: the solver tells that.
            if (values != nullptr && v.kind == ColumnValue::Kind::Unknown)
                if (const auto entry = values->find(child)) {
                    const auto childValue = entry->value;
                    v.kind =
                        childValue == engine::OpeningBook::Value::Draw  ? ColumnValue::Kind::Draw
                        : childValue == engine::OpeningBook::Value::Win ? ColumnValue::Kind::Loss
                                                                        : ColumnValue::Kind::Win;
                }
        }
    }
    return out;
}

template <class Bits>
BoardAnalysis solved(Engine<Bits>& e, const engine::Position<Bits>& p,
                     std::chrono::milliseconds budget, const std::atomic<bool>& stop,
                     const ColumnAnalyst::Settled& settled) {
    BoardAnalysis out = known(p);
    const auto& g = p.geometry();
    const auto start = Clock::now();
    // Unknown columns, and wins and losses proven without how soon.
    const auto open = [](const ColumnValue& v) {
        return v.kind == ColumnValue::Kind::Unknown ||
               ((v.kind == ColumnValue::Kind::Win || v.kind == ColumnValue::Kind::Loss) &&
                v.moves == 0);
    };
    int left = 0;
    for (const ColumnValue& v : out.columns) left += open(v);
    // The solver gets three quarters of the budget, shared among the columns left, each
    // column the time the earlier ones did not use; the search the rest.
    const auto solverEnd = start + budget * 3 / 4;
    for (int c = 0; c < g.width && !stop; ++c) {
        ColumnValue& v = out.columns[static_cast<std::size_t>(c)];
        if (!open(v)) continue;
        const auto now = Clock::now();
        if (now >= solverEnd) break;
        // With 1125 ms and 7 open columns the first gets about 160 ms; if it needs only 20, the
        // second gets 1105 / 6, about 184 ms. `left` cannot be 0 here, as it counted this column
        // before the loop.
        const auto share = (solverEnd - now) / left--;
        engine::Position<Bits> child = p;
        child.playColumn(c);
        // Without an answer the column keeps what it had: Unknown, or the opening book's verdict.
        if (const auto s = e.solver.solve(child, false, {now + share, &stop})) {
            v = valueOfScore(g.cells, p.moves(), -*s);
            if (settled) settled(out);
        }
    }
    bool unknown = false;
    for (const ColumnValue& v : out.columns)
        unknown = unknown || v.kind == ColumnValue::Kind::Unknown;
    // A win or loss that lacks its distance does not call for the search, whose results go to
    // Unknown columns only.
    if (!unknown || stop) return out;
    // The search's estimates, deepening while the budget lasts.
    typename engine::Search<Bits>::ColumnScores best{};
    bool any = false;
    for (int depth = 2; depth <= kEstimateMaxDepth && !stop; depth += 2) {
        const auto end = start + budget;
        if (Clock::now() >= end) break;
        const auto scores = e.search.scoreColumns(p, depth, {end, &stop});
        bool complete = true;
        for (int c = 0; c < g.width; ++c)
            complete = complete && (!scores.open[c] || scores.score[c] != -engine::kInfiniteScore);
        // An iteration cut short leaves open columns at -kInfiniteScore. It is dropped when a
        // complete shallower one exists; if it is the first, its scores are kept and the columns
        // it missed stay Unknown.
        if (!complete && any) break;
        best = scores;
        any = true;
        if (!complete) break;
    }
    for (int c = 0; c < g.width; ++c) {
        ColumnValue& v = out.columns[static_cast<std::size_t>(c)];
        if (v.kind != ColumnValue::Kind::Unknown || !any) continue;
        const int s = best.score[c];
        if (s == -engine::kInfiniteScore) continue;
        // A proven score tells who wins but not reliably how soon, so `moves` stays 0 and
        // `allExact` does not accept it.
        if (engine::isProven(s))
            v = {s > 0 ? ColumnValue::Kind::Win : ColumnValue::Kind::Loss, 0, 0};
        else
            v = {ColumnValue::Kind::Estimate, 0, s};
    }
    return out;
}

// Needs no engine position, so it also serves boards and colours that cannot be turned into one.
BoardAnalysis unknownColumns(const Grid& board) {
    BoardAnalysis out;
    for (int c = 0; c < board.width(); ++c)
        out.columns.push_back(
            {board.isColumnOpen(c) ? ColumnValue::Kind::Unknown : ColumnValue::Kind::Full, 0, 0});
    return out;
}

}  // namespace

// The size starts at 0 x 0, so the first `analyze` takes the path of a new size. At most one of
// the two engines exists at a time.
struct ColumnAnalyst::Tables {
    int width = 0, height = 0;
    std::unique_ptr<Engine<std::uint64_t>> small;  // boards of at most 64 bits
    std::unique_ptr<Engine<Bits128>> large;
};

// Full columns are passed over, so a full board counts as proven.
bool BoardAnalysis::allProven() const {
    for (const ColumnValue& v : columns)
        if (v.kind != ColumnValue::Kind::Full && !v.proven()) return false;
    return true;
}

bool BoardAnalysis::allExact() const {
    for (const ColumnValue& v : columns)
        if (v.kind != ColumnValue::Kind::Full &&
            (!v.proven() || (v.kind != ColumnValue::Kind::Draw && v.moves == 0)))
            return false;
    return true;
}

int movesToFour(int cells, int moves, int score) {
    assert(score != 0);
    // A four made when `at` moves are on the board scores (cells + 1 - at) / 2 for its
    // side; `at` has the parity of the winner's moves: `moves` for the side to move.
    const int winnerParity = score > 0 ? moves % 2 : (moves + 1) % 2;
    const int magnitude = score > 0 ? score : -score;
    // The halving hides one bit: on 42 cells both 6 and 7 moves score 18. For the side to move at
    // 0 moves the four falls on an even count, so 7 drops to 6, and (6 - 0) / 2 + 1 gives 4.
    int at = cells + 1 - 2 * magnitude;
    if (at % 2 != winnerParity) --at;
    // The opponent's first move comes one later: for -18 at 0 moves `at` stays 7, and (7 - 1) / 2
    // + 1 is again 4.
    const int firstOwn = score > 0 ? moves : moves + 1;
    return (at - firstOwn) / 2 + 1;
}

std::chrono::milliseconds ColumnAnalyst::budgetFor(int width, int height) {
    if (engine::fits(width, height, 64) && engine::builtInPerfectBook(width, height) != nullptr)
        return kBookBoardBudget;
    return kOtherBoardBudget;
}

ColumnAnalyst::ColumnAnalyst() : tables_(std::make_unique<Tables>()) {}
// Defaulted here, where Tables is complete, because unique_ptr needs the full type to delete it.
ColumnAnalyst::~ColumnAnalyst() = default;

BoardAnalysis ColumnAnalyst::quick(const Grid& board, Byte colour) {
    // `toEnginePosition` uses the colour as an index into two sets of tokens, so other values must
    // be turned away first.
    if (colour != kRed && colour != kYellow) return unknownColumns(board);
    if (engine::fits(board.width(), board.height(), 64)) {
        const engine::Geometry<std::uint64_t> g(board.width(), board.height());
        if (const auto p = toEnginePosition(board, colour, g)) return known(*p);
    } else {
        const engine::Geometry<Bits128> g(board.width(), board.height());
        if (const auto p = toEnginePosition(board, colour, g)) return known(*p);
    }
    return unknownColumns(board);
}

BoardAnalysis ColumnAnalyst::analyze(const Grid& board, Byte colour,
                                     std::chrono::milliseconds budget,
                                     const std::atomic<bool>& stop, const Settled& settled) {
    if (colour != kRed && colour != kYellow) return unknownColumns(board);
    Tables& t = *tables_;
    // Both engines go before a new one is made, so the tables of two sizes never take memory
    // together.
    if (t.width != board.width() || t.height != board.height()) {
        t.small.reset();
        t.large.reset();
        t.width = board.width();
        t.height = board.height();
    }
    if (engine::fits(board.width(), board.height(), 64)) {
        if (!t.small) t.small = std::make_unique<Engine<std::uint64_t>>(t.width, t.height);
        if (const auto p = toEnginePosition(board, colour, t.small->geometry))
            return solved(*t.small, *p, budget, stop, settled);
    } else {
        if (!t.large) t.large = std::make_unique<Engine<Bits128>>(t.width, t.height);
        if (const auto p = toEnginePosition(board, colour, t.large->geometry))
            return solved(*t.large, *p, budget, stop, settled);
    }
    return unknownColumns(board);
}

}  // namespace tq4
