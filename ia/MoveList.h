#pragma once

#include <cassert>

#include "Position.h"

namespace tq4::engine {

// A handful of moves handed out best score first. Among equal scores the move added last
// comes out first, so adding columns from the edges inwards gives centre-first ties.
template <class Bits>
class MoveList {
public:
    // Requires fewer than kMaxWidth moves in the list (asserted).
    void add(Bits move, int score) {
        assert(size_ < kMaxWidth);
        int i = size_++;
        for (; i > 0 && entries_[i - 1].score > score; --i) entries_[i] = entries_[i - 1];
        entries_[i] = {move, score};
    }

    // The best move left, removed from the list; 0 when the list is empty.
    Bits next() { return size_ ? entries_[--size_].move : Bits{0}; }

    int size() const { return size_; }

private:
    struct Entry {
        Bits move;
        int score;
    };
    Entry entries_[kMaxWidth];
    int size_ = 0;
};

}  // namespace tq4::engine
