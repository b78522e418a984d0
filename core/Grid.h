#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tq4 {

using Byte = std::uint8_t;

// Cell codes. kYellow and kRed double as the colour codes of the two sides.
inline constexpr Byte kYellow = 0;
inline constexpr Byte kRed = 1;
inline constexpr Byte kEmpty = 2;
inline constexpr Byte kWallCell = 3;

// Returned by the scans when there is no line, and by the computer when it finds no move.
inline constexpr Byte kNoWinner = 2;

// A board's size in cells: `width` columns of `height` rows.
struct BoardSize {
    int width = 0;
    int height = 0;
    bool operator==(const BoardSize&) const = default;
};

// The board the window offers, and the size a Grid or a Game has when it is given none.
inline constexpr BoardSize kWindowBoard{10, 10};
// The boards the window offers for the games at this PC, its own first.
inline constexpr std::array<BoardSize, 4> kOfferedBoards{{{10, 10}, {7, 6}, {8, 7}, {9, 7}}};
constexpr bool isOffered(BoardSize board) {
    for (const BoardSize b : kOfferedBoards)
        if (b == board) return true;
    return false;
}

// A direction of a line of four on the board, as steps of a column and a row.
struct Direction {
    int dx, dy;
};
// Direction codes 0..3: horizontal, vertical upwards, rising to the left, rising to the right.
inline constexpr std::array<Direction, 4> kLineDirections{{{1, 0}, {0, -1}, {-1, -1}, {1, -1}}};

// The board, indexed (column, row): columns 0..width-1 left to right, rows 0..height-1 top to
// bottom. Both indices run from -kWall to kWall cells past the last one; every cell outside
// the playing area holds kWallCell, so a reader may look up to 5 cells past an edge without a
// bounds check.
//
// Sizes: every board of at least 4 x 4 whose columns, each with one guard bit, fit the 128
// bits of a bitboard: width * (height + 1) <= 128 (so at most 25 columns of 4 rows, or 4
// columns of 31 rows; 8 x 15 and 4 x 31 take all 128 bits, 9 x 13 and 11 x 10 fit, 9 x 14
// and 12 x 10 do not). isSupported tells; ofSize refuses any
// other size, and the constructor requires one (asserted, and thrown in a release build).
//
// Two bitboards are kept in step with the cells (one bit per playing cell, one set for
// each colour); they answer "is there any line of four" without the cell scan.
class Grid {
public:
    static constexpr int kWall = 5;  // wall cells beyond each edge
    static constexpr int kMinSide = 4;
    static constexpr int kBits = 128;

    static constexpr bool isSupported(int width, int height) {
        return width >= kMinSide && height >= kMinSide && width <= kBits / (kMinSide + 1) &&
               height < kBits && width * (height + 1) <= kBits;
    }
    // An empty board of this size, or nullopt for a size that is not supported.
    static std::optional<Grid> ofSize(int width, int height);

    // An empty board of the window's size.
    Grid() : Grid(kWindowBoard.width, kWindowBoard.height) {}
    // An empty board of width x height. Requires isSupported(width, height): asserted; a
    // release build throws std::invalid_argument.
    Grid(int width, int height);
    explicit Grid(BoardSize size) : Grid(size.width, size.height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    BoardSize size() const { return {width_, height_}; }

    // Requires -kWall <= x < width + kWall and -kWall <= y < height + kWall (asserted).
    Byte operator()(int x, int y) const { return cells_[index(x, y)]; }

    // Writes a playing cell (0..width-1, 0..height-1, asserted) with kYellow, kRed or kEmpty.
    // Wall cells are written only by reset.
    void set(int x, int y, Byte value);

    // The data half of a new game: every playing cell kEmpty, every wall cell kWallCell.
    void reset();

    // A column takes a token while its top cell is empty. Any x in -kWall..width+kWall-1 may
    // be asked; the wall columns always answer false.
    bool isColumnOpen(int x) const { return (*this)(x, 0) == kEmpty; }

    // True when some four cells in a row hold tokens of colour c (c is kYellow or kRed).
    bool hasFour(Byte c) const;
    bool hasLine() const;  // of either colour

    // A four in a row: its anchor cell (x, y), its direction code d (kLineDirections) and
    // its colour c.
    struct Four {
        int x, y;
        Byte d, c;
    };
    // Every four on the board, in the order of the cell scan: columns from the right, rows
    // from the top, and at each cell the directions 0, 3, 2, 1. A line of five is two fours.
    std::vector<Four> fours() const;

    // True when no column takes a token.
    bool isFull() const;

    // Boards of the same size holding the same tokens.
    friend bool operator==(const Grid& a, const Grid& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.cells_ == b.cells_;
    }

private:
    static constexpr int cellsWithWalls(int width, int height) {
        return (width + 2 * kWall) * (height + 2 * kWall);
    }
    static constexpr int mostCellsWithWalls() {
        int most = 0;
        for (int w = kMinSide; w <= kBits; ++w)
            for (int h = kMinSide; h <= kBits; ++h)
                if (isSupported(w, h) && cellsWithWalls(w, h) > most) most = cellsWithWalls(w, h);
        return most;
    }
    // The most cells any supported board needs with its walls: 4 x 31 gives 14 x 41. A fixed
    // array rather than a vector: copying a board allocates nothing.
    static constexpr int kMaxCells = 574;

    __extension__ using Bits = unsigned __int128;  // columns of height + 1 bits

    std::size_t index(int x, int y) const {
        assert(x >= -kWall && x < width_ + kWall && y >= -kWall && y < height_ + kWall);
        const int i = origin_ + x * stride_ + y;  // never negative inside the walls
        return static_cast<std::size_t>(i);
    }
    // Column x owns bits x * (height + 1) .. x * (height + 1) + height - 1, row 0 first; the
    // last bit of every column stays 0 as a guard.
    Bits bit(int x, int y) const { return Bits{1} << (x * (height_ + 1) + y); }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;  // cells from one column to the next, walls included
    int origin_ = 0;  // where cell (0, 0) is kept
    std::array<Byte, kMaxCells> cells_{};
    std::array<Bits, 2> tokens_{};
};

}  // namespace tq4
