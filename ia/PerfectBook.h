#pragma once

// The exact score and the move of every position a perfect player can meet early in a game
// of a small board, as far as the exact solver needs too long for a move: built once,
// offline, and read by "Perfetto" and by the analysis. The player's own moves are fixed (the
// book's), so only the other side's replies branch: from the empty board (the player moves
// first) and from each first move (it moves second), a position is kept when a solver with
// an empty table needs more than a set time for it, and the replies to the kept one's move
// are looked at in turn; so is every position of the first few moves. A position and its
// mirror image share one entry.
//
// The file, all numbers little-endian:
//   8 bytes  "TQ4PERF1"
//   4 bytes  the board's width, its height, the most moves a position has, 0
//   4 bytes  N, the number of entries
//   N x 8    the positions' keys (Position::key()), strictly increasing, each the smaller of
//            the key of a position and of its mirror image
//   N x 1    each key's column (0-based, in the orientation of the key): a move of the best
//            exact score, the one the player plays
//   N x 1    each key's exact score for the side to move, as a signed byte

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Position.h"

namespace tq4::engine {

class PerfectBook {
public:
    struct Entry {
        int column;  // open in the position looked up, in its own orientation
        int score;   // the exact score for the side to move, as Solver::solve gives it
    };

    // The entry of `p`, or nullopt when the book does not hold it.
    std::optional<Entry> find(const Position<std::uint64_t>& p) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int maxMoves() const { return maxMoves_; }
    std::size_t size() const { return keys_.size(); }

    struct Settings {
        int threads = 1;
        int log2Table = 25;  // the table the threads share while they solve kept positions
        // Every position with fewer moves is kept, the player's or not: none is solved
        // quickly, and the analysis of the first moves reads them.
        int keepBelowMoves = 4;
        // A position a solver with an empty table settles within this stays out of the book.
        std::chrono::milliseconds leafBudget{150};
        int maxMoves = 42;  // positions with more moves are neither kept nor tried
    };
    // What one round of the build did: the positions of `moves` moves it looked at, those
    // it kept, and the longest time a position left out took.
    struct Round {
        int moves;
        std::size_t positions;
        std::size_t kept;
        std::chrono::milliseconds slowestLeft;
    };
    using Progress = std::function<void(const Round& round, const PerfectBook& soFar)>;

    // The book of `g` as described above. `progress`, when set, is called after each round
    // (one number of moves) with the book of the rounds done so far. Requires a board of at
    // most 64 bits and threads >= 1 (asserted).
    static PerfectBook build(const Geometry<std::uint64_t>& g, const Settings& settings,
                             const Progress& progress = {});

    // Writes the file described above.
    void write(std::ostream& out) const;

    // Reads that file, checking every field: a key that is no position a game reaches or
    // has more moves than the header says, keys out of order or not the smaller of a mirror
    // pair, a full column, a score out of the position's range, a short or a long file. On
    // any of them returns nullopt with the reason in `error`.
    static std::optional<PerfectBook> read(std::istream& in, std::string& error);
    // The same from bytes in memory.
    static std::optional<PerfectBook> read(const unsigned char* data, std::size_t size,
                                           std::string& error);

private:
    PerfectBook(int width, int height, int maxMoves)
        : width_(width), height_(height), maxMoves_(maxMoves) {}

    void add(std::uint64_t key, int column, int score);  // any order; sorted by sortEntries
    void sortEntries();

    int width_;
    int height_;
    int maxMoves_;
    std::vector<std::uint64_t> keys_;  // strictly increasing
    std::vector<std::uint8_t> columns_;
    std::vector<std::int8_t> scores_;
};

}  // namespace tq4::engine
