#pragma once

#include <vector>

#include "Grid.h"

namespace tq4 {

// The tokens stored in the current game, oldest first, so that moves can be taken back.
class MoveHistory {
public:
    struct Move {
        int x, y;
        Byte colour;
    };

    void clear() { moves_.clear(); }
    void push(int x, int y, Byte colour) { moves_.push_back({x, y, colour}); }
    // Requires a move to be there.
    Move pop() {
        const Move m = moves_.back();
        moves_.pop_back();
        return m;
    }
    bool empty() const { return moves_.empty(); }
    const std::vector<Move>& moves() const { return moves_; }
    int size() const { return static_cast<int>(moves_.size()); }
    const Move& last() const { return moves_.back(); }
    // True when some move in the game is of colour c.
    bool has(Byte colour) const {
        for (const Move& m : moves_)
            if (m.colour == colour) return true;
        return false;
    }

private:
    std::vector<Move> moves_;
};

}  // namespace tq4
