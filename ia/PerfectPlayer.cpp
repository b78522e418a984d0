/*
 * Looks a position up in the book and, when it is not there, asks a solver that is kept between
 * calls.
 */
#include "PerfectPlayer.h"

#include <cassert>

namespace tq4::engine {

PerfectPlayer::PerfectPlayer(const Geometry<std::uint64_t>& g, const PerfectBook& book,
                             int solverLog2)
    : book_(book), solver_(g, solverLog2) {
    assert(book.width() == g.width && book.height() == g.height);
}

std::optional<PerfectPlayer::Choice> PerfectPlayer::choose(const Position<std::uint64_t>& p,
                                                           const Limits& limits) {
    assert(p.possible() != 0);
    // A booked answer ignores the limits; only the solver below can be stopped by them and leave
    // no choice.
    if (const auto entry = book_.find(p)) return Choice{entry->column, entry->score, true};
    const auto move = solver_.solveMove(p, limits);
    if (!move) return std::nullopt;
    return Choice{move->column, move->score, false};
}

}  // namespace tq4::engine
