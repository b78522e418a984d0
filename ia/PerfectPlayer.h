#pragma once

// "Perfetto": a move of the best exact score in every position (the quickest win, else a
// draw, else the longest loss), from its book where the book holds the position and from the
// exact solver elsewhere. Only boards with a perfect player's book have one: there the book
// holds every position of its games that the solver would take long over.

#include <cstddef>
#include <optional>

#include "PerfectBook.h"
#include "Position.h"
#include "Solver.h"

namespace tq4::engine {

class PerfectPlayer {
public:
    // `book` must be of g's board and outlive the player. A solver table of 2^solverLog2
    // entries, kept for the player's life (requires what Solver requires of it).
    PerfectPlayer(const Geometry<std::uint64_t>& g, const PerfectBook& book, int solverLog2);

    struct Choice {
        int column;
        int score;  // the exact score of the position for the side to move
        bool booked;
    };
    // The column to play in `p`, or nullopt when the limits stopped the solver first.
    // Requires a position of the player's geometry without four in a row and with an open
    // column (asserted).
    std::optional<Choice> choose(const Position<std::uint64_t>& p, const Limits& limits = {});

    Solver<std::uint64_t>& solver() { return solver_; }

    static constexpr int kSolverTableLog2 = 22;  // 32 MB

private:
    const PerfectBook& book_;
    Solver<std::uint64_t> solver_;
};

// The perfect player's book of a board built into the program, or null when the board has
// none (then Perfetto is not offered on it). Read at the first call.
const PerfectBook* builtInPerfectBook(int width, int height);

}  // namespace tq4::engine
