#pragma once

// Helpers shared by the computer-opponent tests.

#include "Grid.h"

namespace tq4::test {

// Fills column x from row 9 up to row `upTo` (included) with colour c: the support under
// the tokens a case is about.
inline void fill(Grid& g, int x, int upTo, Byte c) {
    for (int y = kWindowBoard.height - 1; y >= upTo; --y) g.set(x, y, c);
}

// True when every column is an unbroken stack of tokens from row 9 up, as in real play. A
// fixture that leaves a token hanging shows here rather than as a puzzling result.
inline bool isStacked(const Grid& g) {
    for (int x = 0; x < kWindowBoard.width; ++x) {
        bool emptyAbove = false;
        for (int y = kWindowBoard.height - 1; y >= 0; --y) {
            if (g(x, y) == kEmpty)
                emptyAbove = true;
            else if (emptyAbove)
                return false;
        }
    }
    return true;
}

inline int tokens(const Grid& g) {
    int n = 0;
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = 0; y < kWindowBoard.height; ++y) n += g(x, y) != kEmpty;
    return n;
}

}  // namespace tq4::test
