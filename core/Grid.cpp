#include "Grid.h"

#include <stdexcept>
#include <utility>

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
    assert(value == kYellow || value == kRed || value == kEmpty);
    cells_[index(x, y)] = value;
    const Bits b = bit(x, y);
    tokens_[kYellow] &= ~b;
    tokens_[kRed] &= ~b;
    if (value != kEmpty) tokens_[value] |= b;
}

void Grid::reset() {
    // Beyond the board's own cells the array holds kWallCell too, so that two boards of one size
    // compare by their cells alone.
    cells_.fill(kWallCell);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) cells_[index(x, y)] = kEmpty;
    tokens_ = {};
}

namespace {

__extension__ using Bits = unsigned __int128;

// Shifts: 1 along a column, height + 1 along a row, height and height + 2 along the two
// diagonals. The guard bit below the bottom row of every column is never set, so no run
// wraps round an edge; twice the longest shift stays inside the 128 bits.
template <int Height>
bool hasFourOfHeight(Bits b) {
    constexpr int kColumn = Height + 1;
    for (int step : {1, kColumn, kColumn - 1, kColumn + 1}) {
        const Bits pairs = b & (b >> step);
        if (pairs & (pairs >> (2 * step))) return true;
    }
    return false;
}

template <int Height>
bool anyFourOfHeight(const std::array<Bits, 2>& tokens, int colours) {
    return ((colours & 1) && hasFourOfHeight<Height>(tokens[0])) ||
           ((colours & 2) && hasFourOfHeight<Height>(tokens[1]));
}

using Scan = bool (*)(const std::array<Bits, 2>&, int);

// The scan with its shifts known to the compiler, one for every height a board may have
// (4 .. 31), picked by the board's height: it runs after nearly every move, and shifting 128
// bits by a variable costs more than by a constant.
template <int... Heights>
constexpr std::array<Scan, sizeof...(Heights)> scans(std::integer_sequence<int, Heights...>) {
    return {&anyFourOfHeight<Heights + Grid::kMinSide>...};
}
constexpr auto kScans =
    scans(std::make_integer_sequence<int, Grid::kBits / Grid::kMinSide - Grid::kMinSide>{});

}  // namespace

bool Grid::hasFour(Byte c) const {
    assert(c == kYellow || c == kRed);
    return kScans[static_cast<std::size_t>(height_ - kMinSide)](tokens_, c == kYellow ? 1 : 2);
}

bool Grid::hasLine() const {
    return kScans[static_cast<std::size_t>(height_ - kMinSide)](tokens_, 3);
}

bool Grid::isFull() const {
    for (int x = 0; x < width_; ++x) {
        if (isColumnOpen(x)) return false;
    }
    return true;
}

std::vector<Grid::Four> Grid::fours() const {
    // The order in which the scan tries the directions at each anchor.
    static constexpr std::array<Byte, 4> kScanOrder{0, 3, 2, 1};
    std::vector<Four> found;
    for (int x = width_ - 1; x >= 0; --x) {
        for (int y = 0; y < height_; ++y) {
            // Only a token's own colour can make a line from its cell.
            const Byte c = (*this)(x, y);
            if (c != kYellow && c != kRed) continue;
            for (Byte d : kScanOrder) {
                const auto [dx, dy] = kLineDirections[d];
                if ((*this)(x + dx, y + dy) == c && (*this)(x + 2 * dx, y + 2 * dy) == c &&
                    (*this)(x + 3 * dx, y + 3 * dy) == c)
                    found.push_back({x, y, d, c});
            }
        }
    }
    return found;
}

}  // namespace tq4
