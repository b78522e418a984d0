#pragma once

// The exact solver: the score of a position under perfect play on both sides, in the
// convention of the standard benchmark. For the side to move, a win with its k-th own
// token scores cells/2 + 1 - k, a draw 0, a loss the negative of the winner's score.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "Position.h"

namespace tq4::engine {

using Clock = std::chrono::steady_clock;

// When a search must give up: a deadline (Clock::time_point::max() for none) and two flags
// other threads may set (null for none): the caller's, and one of a search running beside
// it. All are looked at every few thousand nodes.
struct Limits {
    Clock::time_point deadline = Clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
    const std::atomic<bool>* alsoStop = nullptr;

    // True once a flag is set or the deadline has passed.
    bool reached() const {
        return (stop != nullptr && stop->load(std::memory_order_relaxed)) ||
               (alsoStop != nullptr && alsoStop->load(std::memory_order_relaxed)) ||
               (deadline != Clock::time_point::max() && Clock::now() >= deadline);
    }
};

// Counts a search's nodes and looks at its limits once every `every` of them (reading the
// clock at every node would cost more than the node). Once the limits are reached the
// search stays stopped until the next start.
class LimitWatch {
public:
    explicit LimitWatch(std::uint64_t every) : every_(every) {}

    void start(const Limits& limits) {
        limits_ = limits;
        stopped_ = false;
        nextCheck_ = nodes_;
    }
    // Counts one node; true once the limits are reached.
    bool visit() {
        ++nodes_;
        if (stopped_) return true;
        if (nodes_ < nextCheck_) return false;
        nextCheck_ = nodes_ + every_;
        stopped_ = limits_.reached();
        return stopped_;
    }
    bool stopped() const { return stopped_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    std::uint64_t every_;
    Limits limits_;
    std::uint64_t nodes_ = 0;
    std::uint64_t nextCheck_ = 0;
    bool stopped_ = false;
};

template <class Bits>
class Solver {
public:
    // A table of 2^log2Entries slots (rounded down to a prime), kept for the solver's life
    // and shared by every solve: its entries hold exact bounds, true in any context.
    // Requires log2Entries in 10..30 (asserted).
    explicit Solver(const Geometry<Bits>& g, int log2Entries = 23);
    // A solver of the same geometry that shares the table of `sharing` (which it may
    // outlive): solvers on several threads, each with a solver of its own, find each
    // other's bounds there.
    explicit Solver(const Solver& sharing);
    ~Solver();

    // The exact score of `p`, or std::nullopt when the limits stopped the search first.
    // With `weak`, only the sign: 1, 0 or -1. Requires a position of this solver's
    // geometry without four in a row for either side (asserted on the side not to move).
    std::optional<int> solve(const Position<Bits>& p, bool weak, const Limits& limits = {});

    // The exact score of `p` and a column that reaches it (the quickest win, else a draw,
    // else the longest loss), or std::nullopt when the limits stopped the search first.
    // With `weak`, the score is 1, 0 or -1 and the column one that keeps it (a win, a draw;
    // for a loss the first column from the centre). Same requirements as solve, and an open
    // column.
    struct Move {
        int column;
        int score;
    };
    std::optional<Move> solveMove(const Position<Bits>& p, const Limits& limits = {},
                                  bool weak = false);

    // The score for the side to move of playing each column, as solve would give it for
    // the position after the move (negated), in column order; a full column gives
    // std::nullopt, as does a column the limits stopped. Same requirements as solve.
    struct ColumnScores {
        std::optional<int> score[kMaxWidth];
        bool open[kMaxWidth];
    };
    ColumnScores analyze(const Position<Bits>& p, bool weak, const Limits& limits = {});

    // Positions visited since construction.
    std::uint64_t nodes() const { return watch_.nodes(); }

    // The score range of a position with `moves` played: the best a side to move can hope
    // for, and the worst it must accept.
    int maxScore(int moves) const { return (geo_.cells + 1 - moves) / 2; }

private:
    void setUp();
    int negamax(const Position<Bits>& p, int alpha, int beta);
    int solveNullWindow(const Position<Bits>& p, bool weak);

    struct Table;
    const Geometry<Bits>& geo_;
    // The rows that the side to move gets when every column has an even number of empty
    // cells and the other side answers each move in the same column (claimeven): those of
    // the parity of the board's height, and the same with the guard row.
    Bits moverRows_ = 0;
    Bits moverRowsGuarded_ = 0;
    std::shared_ptr<Table> table_;
    // Nodes between looks at the limits: rare enough to cost nothing, often enough to stop
    // within a fraction of a millisecond.
    static constexpr std::uint64_t kCheckEvery = 4096;
    LimitWatch watch_{kCheckEvery};
};

extern template class Solver<std::uint64_t>;
extern template class Solver<Bits128>;

}  // namespace tq4::engine
