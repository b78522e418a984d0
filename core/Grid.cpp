#include "Grid.h"

#include <stdexcept>

namespace tq4 {

std::optional<Grid> Grid::ofSize(int width, int height) {
    if (!isSupported(width, height)) return std::nullopt;
    return Grid(width, height);
}

Grid::Grid(int width, int height) : width_(width), height_(height) {
    static_assert(kMaxCells == mostCellsWithWalls());
    assert(isSupported(width, height));
    if (!isSupported(width, height)) throw std::invalid_argument("unsupported board size");
    stride_ = height + 2 * kWall;
    origin_ = kWall * stride_ + kWall;
    reset();
}

void Grid::set(int x, int y, Byte value) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    assert(value == giallo || value == rosso || value == vuoto);
    cells_[index(x, y)] = value;
    const Bits b = bit(x, y);
    tokens_[giallo] &= ~b;
    tokens_[rosso] &= ~b;
    if (value != vuoto) tokens_[value] |= b;
}

void Grid::reset() {
    // Beyond the board's own cells the array holds muro too, so that two boards of one size
    // compare by their cells alone.
    cells_.fill(muro);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) cells_[index(x, y)] = vuoto;
    tokens_ = {};
}

bool Grid::hasFour(Byte c) const {
    assert(c == giallo || c == rosso);
    const Bits b = tokens_[c];
    // Shifts: 1 along a column, height + 1 along a row, height and height + 2 along the two
    // diagonals. The guard bit below the bottom row of every column is never set, so no run
    // wraps round an edge; twice the longest shift stays inside the 128 bits.
    const int column = height_ + 1;
    for (int step : {1, column, column - 1, column + 1}) {
        const Bits pairs = b & (b >> step);
        if (pairs & (pairs >> (2 * step))) return true;
    }
    return false;
}

bool Grid::isFull() const {
    for (int x = 0; x < width_; ++x) {
        if (isColumnOpen(x)) return false;
    }
    return true;
}

}  // namespace tq4
