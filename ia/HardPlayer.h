#pragma once

// "Difficile" on a board of any size: the heuristic search and, beside it on a second
// thread, the exact solver, which takes over whenever it settles the game within the move's
// budget.

#include <atomic>
#include <chrono>

#include "OpeningBook.h"
#include "Position.h"
#include "Search.h"
#include "Solver.h"

namespace tq4::engine {

template <class Bits>
class HardPlayer {
public:
    // Tables of 2^searchLog2 and 2^solverLog2 entries, kept for the player's life: the
    // searches of later moves of one game find the work of earlier ones. Requires what
    // Search and Solver require of them.
    HardPlayer(const Geometry<Bits>& g, int searchLog2, int solverLog2);

    struct Choice {
        int column = -1;      // -1 only when no column is open
        bool exact = false;   // the solver's: `score` is the exact score of the move
        bool forced = false;  // a win at once, or the only move that does not lose at once
        bool booked = false;  // the book's: a move that keeps a won or drawn value
        int score = 0;        // the exact score, the book's value (1 win, 0 draw), or the search's
                              // (see kProvenBase)
        int depth = 0;        // the deepest iteration the search completed
    };

    // Plays from `book` (null for none; it must outlive the player) where it holds the
    // position and the position is not lost; a book of another board is never consulted.
    // Only boards of 64 bits have books.
    void setBook(const OpeningBook* book) { book_ = book; }

    // The column to play in `p` within `budget` (> 0): a win at once, the only move that does
    // not lose at once, the book's move, a move of the best exact score when the solver settles
    // the game in time (the quickest win, else a draw, else the longest loss), else the search's
    // best. No new search iteration starts after kSoftPercent of the budget; everything stops at
    // kCutPercent of it, or soon after `stop` becomes true (then the best found so far, or
    // an open column). Requires a position of this player's geometry without four in a row.
    Choice choose(const Position<Bits>& p, std::chrono::milliseconds budget,
                  const std::atomic<bool>& stop);

    // The heuristic search, for the other levels that share the player's memory.
    Search<Bits>& search() { return search_; }

    static constexpr int kSoftPercent = 40;
    static constexpr int kCutPercent = 90;
    static constexpr int kMaxDepth = 100;
    // The second thread runs the solver with at most this many empty cells, and helps the
    // search with more.
    static constexpr int kSolverReachEmpties = 50;

private:
    const Geometry<Bits>& geo_;
    Search<Bits> search_;
    Search<Bits> helper_;  // the second thread's, over search_'s table
    Solver<Bits> solver_;
    const OpeningBook* book_ = nullptr;
};

extern template class HardPlayer<std::uint64_t>;
extern template class HardPlayer<Bits128>;

// The processors this process may run on (at least 1).
int availableCores();

}  // namespace tq4::engine
