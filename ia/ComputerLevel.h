#pragma once

// The computer's levels, and the one entry point the game and the hint ask for a move.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Grid.h"
#include "IA.h"  // kNoMove, kScanBoard, kUnsupportedBoard

namespace tq4 {

// Shown as "Facile", "Medio", "Difficile", "Perfetto".
enum class ComputerLevel { Easy, Medium, Hard, Perfect };

// What one computer player keeps from one move to the next: the table its searches fill,
// which its later moves reuse. Each player needs its own. A player reading another's table
// plays from the other's deeper work: two budgets matched over one table come out closer
// than they are. Empty until the first search; one thread at a time may use it.
class PlayerMemory {
public:
    PlayerMemory();
    ~PlayerMemory();
    PlayerMemory(const PlayerMemory&) = delete;
    PlayerMemory& operator=(const PlayerMemory&) = delete;

    struct Store;  // what the searches keep, known where they run
    // Made at the first call, and made anew (the old one dropped) for a board of another size.
    Store& store(BoardSize board);
    // Drops what the searches kept, whose tables give their memory back to the system; the
    // next search starts from empty tables, as the first one did.
    void clear();

private:
    std::unique_ptr<Store> store_;
};

// The column the computer plays for `colour` (kYellow or kRed, asserted) on `board` at
// `level`, with the calling thread's own memory; kNoMove when no column is open,
// never a full column. Easy, Medium and Hard play on a board of any size a Grid supports;
// Perfect only where levelsFor offers it, and answers kUnsupportedBoard on any other board
// without a search.
// Easy on kScanBoard is computerMove with a RandomSource seeded from `seed`; on another
// board it looks one move ahead for each side (a win at once, a four to block) and picks at
// random among the moves near the best, as the scans do on theirs.
// Medium searches a few moves ahead and picks at random, with chances from `seed`, among
// the moves that score near the best; Hard searches as deep as 200 ms allow (on a second
// thread too when the process may run on two processors) and plays a move of the best exact
// result (the quickest win, else a draw, else the longest loss) when its solver settles the
// rest of the game within the budget. Perfect plays a move of the best exact score always:
// from its book, else from the exact solver; only where a game did not reach the position
// through its own moves (a level changed in the middle of a game) may the solver need more
// than kPerfectOffBookBudget, and then Hard's move stands in. Returns promptly (the best
// found so far, or any open column) once `stop` becomes true. A board that drops could not
// have made (a token over an empty cell, a line of four already), or a colour that is
// neither (in a release build), gets an open column without a search.
// Thread-safe: no shared mutable state, may run on a worker thread.
int chooseComputerMove(const Grid& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed);

// The same with the memory of one player.
int chooseComputerMove(const Grid& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed, PlayerMemory& memory);

// Clears the calling thread's own memory, the one chooseComputerMove uses without a memory
// given (see PlayerMemory::clear).
void clearThreadMemory();

// Hard with another budget per move, for matches between budgets. Requires budget > 0;
// otherwise as chooseComputerMove.
int chooseHardMove(const Grid& board, Byte colour, std::chrono::milliseconds budget,
                   const std::atomic<bool>& stop, PlayerMemory& memory);

// The time budget of one Hard move.
inline constexpr std::chrono::milliseconds kHardBudget{200};
// The most Perfect's solver may take over a position its book does not hold.
inline constexpr std::chrono::milliseconds kPerfectOffBookBudget{3000};

// The levels a board offers, weakest first: Easy, Medium and Hard on every board, Perfect
// too where the program has a perfect player's book (7 x 6).
struct OfferedLevels {
    ComputerLevel levels[4];
    int count;
    const ComputerLevel* begin() const { return levels; }
    const ComputerLevel* end() const { return levels + count; }
    bool offers(ComputerLevel level) const;
};
OfferedLevels levelsFor(int width, int height);

// Text shown in the menu, and the reverse (for settings and the command line).
const char* levelName(ComputerLevel level);  // "Facile", "Medio", "Difficile", "Perfetto"
std::optional<ComputerLevel> levelFromName(
    std::string_view name);  // case-insensitive; nullopt if unknown

}  // namespace tq4
