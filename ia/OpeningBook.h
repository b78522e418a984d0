#pragma once

// The value of every position of a small board up to some number of moves, with a column
// that keeps it: built once, offline, by the exact solver, and read by Difficile where its
// own budget cannot settle the game. A position and its mirror image share one entry.
//
// The file, all numbers little-endian:
//   8 bytes  "TQ4BOOK1"
//   4 bytes  the board's width, its height, the most moves a position has, 0
//   4 bytes  N, the number of entries
//   N x 8    the positions' keys (Position::key()), strictly increasing, each the smaller of
//            the key of a position and of its mirror image
//   N x 1    each key's entry: the value (0 loss, 1 draw, 2 win for the side to move) times
//            64, plus the column (0-based, in the orientation of the key) that keeps it; in
//            a lost position the first open column from the centre

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Position.h"

namespace tq4::engine {

class OpeningBook {
public:
    enum class Value : std::uint8_t { Loss = 0, Draw = 1, Win = 2 };
    struct Entry {
        Value value;
        int column;  // open in the position looked up, in its own orientation
    };

    // The entry of `p`, or nullopt when the book does not hold it (more moves than the book
    // covers, or another board).
    std::optional<Entry> find(const Position<std::uint64_t>& p) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int maxMoves() const { return maxMoves_; }
    std::size_t size() const { return keys_.size(); }

    // Calls with the positions solved so far and how many there are to solve.
    using Progress = std::function<void(std::size_t solved, std::size_t total)>;

    // The book of every position of `g` with at most `maxMoves` moves that a game reaches
    // (nobody has four, the board is not full). The exact solver, on `threads` threads
    // sharing a table of 2^log2Table entries, settles those with `maxMoves` moves; the
    // entries of the shorter ones follow from their children's. `progress`, when set, is
    // called on the calling thread about once a second. Requires a board of at most 64 bits
    // (fits(w, h, 64)), 0 <= maxMoves <= cells, threads >= 1 and what Solver requires of
    // log2Table (asserted).
    static OpeningBook build(const Geometry<std::uint64_t>& g, int maxMoves, int threads,
                             int log2Table, const Progress& progress = {});

    // Writes the file described above.
    void write(std::ostream& out) const;

    // Reads that file, checking every field: a position the keys do not describe (a stack
    // past its column, a four, the wrong number of tokens for either side, more moves than
    // the header says), keys out of order or not the smaller of a mirror pair, a value or a
    // column out of range or a full column, a short or a long file. On any of them returns
    // nullopt with the reason in `error`.
    static std::optional<OpeningBook> read(std::istream& in, std::string& error);

    // The key of the mirror image (columns reversed) of the position with key `key`.
    static std::uint64_t mirrorKey(const Geometry<std::uint64_t>& g, std::uint64_t key);

    // The position whose key is `key`, or nullopt when no position of `g` has it. Does not
    // check fours or the sides' token counts.
    static std::optional<Position<std::uint64_t>> positionOfKey(const Geometry<std::uint64_t>& g,
                                                                std::uint64_t key);

private:
    OpeningBook(int width, int height, int maxMoves)
        : width_(width), height_(height), maxMoves_(maxMoves) {}

    int width_;
    int height_;
    int maxMoves_;
    std::vector<std::uint64_t> keys_;    // strictly increasing
    std::vector<std::uint8_t> entries_;  // beside each key, as in the file
};

// The 7 x 6 book built into the program (ia/BuiltInBooks.cpp), or null for another board.
// Read at the first call.
const OpeningBook* builtInOpeningBook(int width, int height);

}  // namespace tq4::engine
