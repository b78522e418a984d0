#include "Grid.h"

#include <cassert>

namespace tq4 {

void Grid::set(int x, int y, Byte value) {
    assert(x >= 0 && x < kColumns && y >= 0 && y < kRows);
    assert(value == giallo || value == rosso || value == vuoto);
    cells_[x - kMinIndex][y - kMinIndex] = value;
    const Bits b = bit(x, y);
    tokens_[giallo] &= ~b;
    tokens_[rosso] &= ~b;
    if (value != vuoto) tokens_[value] |= b;
}

void Grid::reset() {
    for (auto& column : cells_) column.fill(vuoto);
    for (int x = kMinIndex; x <= kMaxIndex; ++x) {
        for (int y = kMinIndex; y <= kMaxIndex; ++y) {
            const bool inPlay = x >= 0 && x < kColumns && y >= 0 && y < kRows;
            if (!inPlay) cells_[x - kMinIndex][y - kMinIndex] = muro;
        }
    }
    tokens_ = {};
}

bool Grid::hasFour(Byte c) const {
    assert(c == giallo || c == rosso);
    const Bits b = tokens_[c];
    // Shifts: 1 along a column, 11 along a row, 10 and 12 along the two diagonals. The
    // guard bit at row 10 of every column is never set, so no run wraps round an edge.
    for (int step : {1, kColumnBits, kColumnBits - 1, kColumnBits + 1}) {
        const Bits pairs = b & (b >> step);
        if (pairs & (pairs >> (2 * step))) return true;
    }
    return false;
}

bool Grid::isFull() const {
    for (int x = 0; x < kColumns; ++x) {
        if (isColumnOpen(x)) return false;
    }
    return true;
}

}  // namespace tq4
