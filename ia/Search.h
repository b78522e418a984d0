#pragma once

// The heuristic search for boards too large to solve: iterative deepening of a negamax
// alpha-beta with null windows after the first move (principal variation search), a
// transposition table, threat-first move ordering with a history of cut-offs breaking ties,
// late moves searched a ply shallower first, immediate wins and forced blocks recognised at
// every node, forced moves searched without using up depth, and an evaluation of threats and
// line potential at the horizon.

#include <atomic>
#include <cstdint>
#include <memory>

#include "Position.h"
#include "Solver.h"

namespace tq4::engine {

// Scores of the search. A proven result is kProvenBase plus its score in the benchmark
// convention (positive for a win of the side to move), negated for a loss; heuristic
// estimates stay strictly inside (-kHeuristicLimit, kHeuristicLimit). Who wins a proven
// result is certain; how soon is what the search found, and forced moves followed past the
// nominal depth can find a win that is not the quickest: the exact solver gives that.
inline constexpr int kProvenBase = 100000;
inline constexpr int kHeuristicLimit = kProvenBase / 2;
inline constexpr int kInfiniteScore = 2 * kProvenBase;

// True when a search score is a proven win or loss.
constexpr bool isProven(int score) {
    return score >= kProvenBase || score <= -kProvenBase;
}
// The benchmark score of a proven search score (requires isProven).
constexpr int provenScore(int score) {
    return score > 0 ? score - kProvenBase : score + kProvenBase;
}

template <class Bits>
class Search {
public:
    // A table of 2^log2Entries entries, kept for the search's life: searches of later
    // positions of one game find the work of earlier ones. Requires log2Entries in 10..28.
    explicit Search(const Geometry<Bits>& g, int log2Entries = 20);
    // A search of the same geometry that shares the table of `sharing` (which it may
    // outlive): searches of one position on several threads, each with a search of its own,
    // find each other's work there.
    explicit Search(const Search& sharing);
    ~Search();

    struct Result {
        int column = -1;      // the best column found; -1 only when no column is open
        int score = 0;        // search score for the side to move (see kProvenBase)
        int depth = 0;        // the deepest iteration completed
        bool forced = false;  // the only move that does not lose at once, or a win at once
    };

    // Searches `p` deeper and deeper until maxDepth, a proven result, the limits, or
    // `softDeadline` passed before an iteration starts (an iteration started is finished
    // unless the limits stop it). A win at once or the only non-losing move is answered
    // without search when `answerForced`. Requires a position of this geometry with no four
    // for either side (asserted). Always answers an open column when there is one, even
    // when stopped at once.
    //
    // With `pace`, searches of one position on several threads over one table keep out of
    // each other's way: the leader (ahead false) publishes the depth of each iteration it
    // starts, and a helper (ahead true) searches one ply deeper than the leader's latest,
    // so that the leader finds the helper's deeper bounds in the table.
    struct Pace {
        std::atomic<int>* depth = nullptr;
        bool ahead = false;
    };
    Result think(const Position<Bits>& p, int maxDepth, const Limits& limits,
                 Clock::time_point softDeadline, bool answerForced = true, Pace pace = {});

    // The search score of each open column at a fixed depth (full windows), in column
    // order; full columns get -kInfiniteScore. Same requirements as think; a column the
    // limits cut short gets -kInfiniteScore too.
    struct ColumnScores {
        int score[kMaxWidth];
        bool open[kMaxWidth];
    };
    ColumnScores scoreColumns(const Position<Bits>& p, int depth, const Limits& limits);

    // The heuristic value of `p` for the side to move, within +-kHeuristicLimit: threats
    // counted by the parity of their rows, a threat above one of the other side's in its
    // column almost not at all, stacked threats, lines of four still open to one side, and
    // tokens near the centre. Requires no win at once for the side to move.
    int evaluate(const Position<Bits>& p) const;

    std::uint64_t nodes() const { return watch_.nodes(); }

private:
    void setUp();
    int pvs(const Position<Bits>& p, int depth, int alpha, int beta);
    int childScore(const Position<Bits>& p, Bits move, int depth, int alpha, int beta);

    struct Table;
    const Geometry<Bits>& geo_;
    std::shared_ptr<Table> table_;
    Bits oddRows_ = 0;           // rows 1, 3, 5, ... counted from the bottom: the first player's
    Bits centreWeight_[3] = {};  // columns near the centre, nearest last
    Bits upRuns_[6] = {};        // masks of the upward fill of a column, by shifts 1, 2, 4, ...
    int nUpRuns_ = 0;
    std::int64_t history_[kMaxBits] =
        {};                   // per cell: the cut-offs of moves there, by depth squared
    int directions_[4] = {};  // the shifts of the four directions that fit the board
    int nDirections_ = 0;
    Bits lineStarts_[4] = {};  // per direction: the cells where four cells in a row start
    static constexpr std::uint64_t kCheckEvery = 2048;  // nodes between looks at the limits
    LimitWatch watch_{kCheckEvery};
};

extern template class Search<std::uint64_t>;
extern template class Search<Bits128>;

}  // namespace tq4::engine
