/*
 * Moves tokens between the history and a stack of groups, one per undo or step, so each redo
 * reverses one call.
 */
#include "TakeBacks.h"

#include <utility>

namespace tq4 {

void TakeBacks::made(int x, int y, Byte colour) {
    history_.push(x, y, colour);
    taken_.clear();
}

void TakeBacks::clear() {
    history_.clear();
    taken_.clear();
}

std::vector<TakeBacks::Move> TakeBacks::undoTo(Byte colour) {
    std::vector<Move> moves;
    // Inserting at the front restores playing order: after red, yellow, undoTo(kRed) pops both and
    // returns red, yellow.
    do {
        moves.insert(moves.begin(), history_.pop());
    } while (moves.front().colour != colour);
    taken_.push_back(moves);
    return moves;
}

TakeBacks::Move TakeBacks::stepBack() {
    const Move m = history_.pop();
    taken_.push_back({m});
    return m;
}

std::vector<TakeBacks::Move> TakeBacks::redo() {
    std::vector<Move> moves = std::move(taken_.back());
    taken_.pop_back();
    // Pushes directly because made would clear the groups still waiting.
    for (const Move& m : moves) history_.push(m.x, m.y, m.colour);
    return moves;
}

}  // namespace tq4
