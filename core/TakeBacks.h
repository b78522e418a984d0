#pragma once

#include <vector>

#include "Grid.h"
#include "MoveHistory.h"

namespace tq4 {

// The tokens of the current game and those taken back from it: undo and a step back take
// tokens off the history and keep them, redo puts the last ones taken back again, and a
// move made forgets what was taken back. It knows the moves only; the board they are on is
// the caller's, who empties or fills their cells.
class TakeBacks {
public:
    using Move = MoveHistory::Move;

    const MoveHistory& history() const { return history_; }
    bool canRedo() const { return !taken_.empty(); }

    // A token stored by a move: into the history, and what was taken back is forgotten.
    void made(int x, int y, Byte colour);
    // A new board: no history and nothing taken back.
    void clear();
    // The history is forgotten (the game goes on from a position of its own); what was
    // taken back is kept.
    void forgetHistory() { history_.clear(); }

    // Takes back the last token of colour and every one after it, to be put back together
    // by one redo; returns them in the order they were made. Requires a token of colour.
    std::vector<Move> undoTo(Byte colour);
    // Takes back the last token, to be put back by one redo. Requires a token.
    Move stepBack();
    // Puts back what the last undo or step took, into the history; returns those tokens in
    // the order they were made. Requires canRedo().
    std::vector<Move> redo();

private:
    MoveHistory history_;
    // What was taken back, each undo's or step's tokens in the order they were first made.
    std::vector<std::vector<Move>> taken_;
};

}  // namespace tq4
