#pragma once

#include <array>
#include <cstdint>

namespace tq4 {

using Byte = std::uint8_t;

// Cell codes. giallo and rosso double as the colour codes of the two sides.
inline constexpr Byte giallo = 0;
inline constexpr Byte rosso = 1;
inline constexpr Byte vuoto = 2;
inline constexpr Byte muro = 3;

// Returned by the scans when there is no line, and by the computer when it finds no move.
inline constexpr Byte kNoWinner = 2;

inline constexpr int kColumns = 10;
inline constexpr int kRows = 10;

// The board, indexed (column, row): columns 0..9 left to right, rows 0..9 top to bottom.
// Both indices run -5..15; every cell outside the 10 x 10 playing area holds muro, so a
// reader may look up to 5 cells past the edge without a bounds check.
//
// Two bitboards are kept in step with the cells (one bit per playing cell, one set for
// each colour); they answer "is there any line of four" without the cell scan.
class Grid {
public:
    static constexpr int kMinIndex = -5;
    static constexpr int kMaxIndex = 15;

    Grid() { reset(); }

    // Requires kMinIndex <= x, y <= kMaxIndex.
    Byte operator()(int x, int y) const { return cells_[x - kMinIndex][y - kMinIndex]; }

    // Writes a playing cell (0..9, 0..9) with giallo, rosso or vuoto. Wall cells are
    // written only by reset.
    void set(int x, int y, Byte value);

    // The data half of a new game: 100 playing cells vuoto, the 341 wall cells muro.
    void reset();

    // A column takes a token while its top cell is empty. Any x in -5..15 may be asked;
    // the wall columns always answer false.
    bool isColumnOpen(int x) const { return (*this)(x, 0) == vuoto; }

    // True when some four cells in a row hold tokens of colour c (c is giallo or rosso).
    bool hasFour(Byte c) const;
    bool hasLine() const { return hasFour(giallo) || hasFour(rosso); }

    // True when no column takes a token.
    bool isFull() const;

    friend bool operator==(const Grid& a, const Grid& b) { return a.cells_ == b.cells_; }

private:
    static constexpr int kSide = kMaxIndex - kMinIndex + 1;

    __extension__ using Bits = unsigned __int128;  // 10 columns of 11 bits
    static constexpr int kColumnBits = 11;         // the 11th bit of a column stays 0 as a guard

    static Bits bit(int x, int y) { return Bits{1} << (x * kColumnBits + y); }

    std::array<std::array<Byte, kSide>, kSide> cells_{};
    std::array<Bits, 2> tokens_{};
};

}  // namespace tq4
