#pragma once

// A four-in-a-row position of any size as two bitboards, for the search engine.
//
// Layout: column c owns bits c*(H+1) .. c*(H+1)+H-1, bottom cell first; bit c*(H+1)+H is a
// guard that never holds a token, so a run of bits never wraps from one column into the
// next. With this layout the four directions are the shifts 1 (vertical), H+1
// (horizontal), H (one diagonal) and H+2 (the other), and "the lowest empty cell of every
// column" is (mask + bottom) & board, the carry of the addition climbing each stack.

#include <bit>
#include <cassert>
#include <cstdint>

namespace tq4::engine {

__extension__ using Bits128 = unsigned __int128;

inline int popcount(std::uint64_t b) {
    return std::popcount(b);
}
inline int popcount(Bits128 b) {
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}

// The index of the lowest set bit; requires b != 0 (asserted).
inline int lowestBit(std::uint64_t b) {
    assert(b != 0);
    return std::countr_zero(b);
}
inline int lowestBit(Bits128 b) {
    assert(b != 0);
    const auto low = static_cast<std::uint64_t>(b);
    return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}

// The largest board any position handles: at most 128 bits of columns and guard bits.
inline constexpr int kMaxBits = 128;
inline constexpr int kMaxWidth = 64;  // a board needs at least one row and its guard

// True when a board of this size fits a bitboard of `bits` bits and is at least one cell.
constexpr bool fits(int width, int height, int bits) {
    return width >= 1 && height >= 1 && width <= kMaxWidth && width * (height + 1) <= bits;
}

// The shape of a board and the masks derived from it, built once per board size.
template <class Bits>
struct Geometry {
    int width = 0;
    int height = 0;
    int cells = 0;
    Bits bottom = 0;            // the bottom cell of every column
    Bits board = 0;             // every playing cell
    int order[kMaxWidth] = {};  // columns from the centre outwards, the left one first on a tie
    std::int8_t columnOfBit[kMaxBits] = {};  // the column of each bit of the layout
    // The shifts of the horizontal and diagonal directions; a shift whose triple does not
    // fit the bitboard is left out, as no four of that direction fits such a board.
    int lineShifts[3] = {};
    int nLineShifts = 0;

    // Requires fits(width, height, bits of Bits) (asserted).
    Geometry(int w, int h) : width(w), height(h), cells(w * h) {
        assert(fits(w, h, int(sizeof(Bits) * 8)));
        for (int c = 0; c < w; ++c) {
            bottom |= Bits{1} << (c * (h + 1));
            board |= column(c);
            for (int r = 0; r <= h; ++r) columnOfBit[c * (h + 1) + r] = static_cast<std::int8_t>(c);
        }
        for (int s : {h + 1, h, h + 2})
            if (3 * s < int(sizeof(Bits) * 8)) lineShifts[nLineShifts++] = s;
        // Centre first: for an odd width the middle column, then alternately one step left
        // and right; for an even width the two middle columns, left one first.
        int n = 0;
        for (int d = 0; n < w; ++d) {
            const int left = (w - 1) / 2 - d;
            const int right = w / 2 + d;
            if (left >= 0) order[n++] = left;
            if (right != left && right < w) order[n++] = right;
        }
    }

    // The cells of column c, its top cell, its bottom cell. Require 0 <= c < width (asserted).
    Bits column(int c) const {
        assert(c >= 0 && c < width);
        return ((Bits{1} << height) - 1) << (c * (height + 1));
    }
    Bits top(int c) const {
        assert(c >= 0 && c < width);
        return Bits{1} << (c * (height + 1) + height - 1);
    }
    Bits bottomOf(int c) const {
        assert(c >= 0 && c < width);
        return Bits{1} << (c * (height + 1));
    }
    // The column of the lowest cell of `some`; requires a cell of the board (asserted).
    int columnOf(Bits some) const {
        assert((some & board) != 0);
        return columnOfBit[lowestBit(some)];
    }
};

// A position: the tokens of the side to move, every token, and the number of moves played.
// The Geometry must outlive the position. Positions are small values, copied freely by the
// search.
template <class Bits>
class Position {
public:
    explicit Position(const Geometry<Bits>& g) : geo_(&g) {}

    // Builds a position from the two sides' tokens (as bitboards in the layout above) and
    // the number of moves played. Requires both to be unbroken stacks inside the board and
    // disjoint (asserted); `own` are the tokens of the side to move.
    Position(const Geometry<Bits>& g, Bits own, Bits other, int moves)
        : geo_(&g), current_(own), mask_(own | other), moves_(moves) {
        assert((own & other) == 0);
        assert((mask_ & ~g.board) == 0);
        assert((((mask_ + g.bottom) & g.board) & mask_) == 0);  // no hole under a token
    }

    const Geometry<Bits>& geometry() const { return *geo_; }
    int moves() const { return moves_; }
    Bits own() const { return current_; }
    Bits other() const { return current_ ^ mask_; }
    Bits tokens() const { return mask_; }

    // True when column c (0..width-1, asserted) takes a token.
    bool canPlay(int c) const {
        assert(c >= 0 && c < geo_->width);
        return (mask_ & geo_->top(c)) == 0;
    }

    // The cells where a token would land now, one per open column.
    Bits possible() const { return (mask_ + geo_->bottom) & geo_->board; }

    // Plays one cell of possible() (asserted) for the side to move; the other side moves next.
    void play(Bits move) {
        assert(move != 0 && (move & possible()) == move && popcount(move) == 1);
        current_ ^= mask_;
        mask_ |= move;
        ++moves_;
    }

    // Plays column c, which must be open (asserted).
    void playColumn(int c) { play(possible() & geo_->column(c)); }

    // True when the side to move completes four by playing column c (open, asserted).
    bool isWinningColumn(int c) const {
        return (winningSpots(current_) & possible() & geo_->column(c)) != 0;
    }

    // True when the side to move has a winning cell it can play now.
    bool canWinNext() const { return (winningSpots(current_) & possible()) != 0; }

    // The empty cells (playable now or later) where the side to move, or the other side,
    // would complete four.
    Bits ownThreats() const { return winningSpots(current_); }
    Bits otherThreats() const { return winningSpots(current_ ^ mask_); }

    // The moves that do not hand the other side a win on its next move: the forced block
    // when the other side threatens to win, never a cell right under one of its winning
    // cells. Zero means every move loses at once. Requires !canWinNext(): the side to move
    // would rather win.
    Bits nonLosingMoves() const {
        assert(!canWinNext());
        Bits moves = possible();
        const Bits threats = otherThreats();
        const Bits forced = moves & threats;
        if (forced) {
            if (forced & (forced - 1)) return 0;  // two cells to block: lost
            moves = forced;
        }
        return moves & ~(threats >> 1);
    }

    // How many winning cells the side to move would own after playing `move`: the ordering
    // key of the search. Requires a cell of possible().
    int threatsAfter(Bits move) const { return popcount(winningSpots(current_ | move)); }

    // A number that tells positions of one geometry apart: the tokens of the side to move
    // plus every token. It identifies the position because, column by column, the sum sets
    // the bit just above the stack, and the bits below it are those of the side to move.
    Bits key() const { return current_ + mask_ + geo_->bottom; }

    // The key of the position after playing `move` (a cell of possible()), without playing it.
    Bits keyAfter(Bits move) const { return (current_ ^ mask_) + (mask_ | move) + geo_->bottom; }

    // The empty cells that would complete four for the tokens `p`.
    Bits winningSpots(Bits p) const {
        // Vertical: three tokens right under the cell.
        Bits r = (p << 1) & (p << 2) & (p << 3);
        for (int i = 0; i < geo_->nLineShifts; ++i) {
            const int s = geo_->lineShifts[i];
            // The two cells next to the cell on one side, then the gaps of X.XX and XX.X.
            Bits pair = (p << s) & (p << 2 * s);
            r |= pair & (p << 3 * s);
            r |= pair & (p >> s);
            pair = (p >> s) & (p >> 2 * s);
            r |= pair & (p << s);
            r |= pair & (p >> 3 * s);
        }
        return r & (geo_->board ^ mask_);
    }

    // True when the tokens `p` hold four in a row.
    bool hasFour(Bits p) const {
        Bits two = p & (p >> 1);
        if (two & (two >> 2)) return true;
        for (int i = 0; i < geo_->nLineShifts; ++i) {
            const int s = geo_->lineShifts[i];
            two = p & (p >> s);
            if (two & (two >> 2 * s)) return true;
        }
        return false;
    }

private:
    const Geometry<Bits>* geo_;
    Bits current_ = 0;
    Bits mask_ = 0;
    int moves_ = 0;
};

}  // namespace tq4::engine
