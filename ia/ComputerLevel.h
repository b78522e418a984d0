#pragma once

// The computer's levels, and the one entry point the game and the hint ask for a move.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Grid.h"
#include "IA.h"  // nessuna_mossa

namespace tq4 {

enum class ComputerLevel { Easy, Medium, Hard };  // shown as "Facile", "Medio", "Difficile"

// The column (0..9) the computer plays for `colour` (giallo or rosso, asserted) on `board`
// at `level`; nessuna_mossa when no column is open, never a full column. Easy is
// mossa_computer with a RandomSource seeded from `seed`. Medium searches a few moves ahead
// and picks at random, with chances from `seed`, among the moves that score near the best;
// Hard searches as deep as 200 ms allow. Returns promptly (the best found so far, or any open
// column) once `stop` becomes true. A board that drops could not have made (a token over an
// empty cell, a line of four already), or a colour that is neither (in a release build),
// gets an open column without a search. Thread-safe: no
// shared mutable state (each thread keeps its own search table), may run on a worker thread.
int chooseComputerMove(const Grid& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed);

// Hard with another budget per move, for matches between budgets. Requires budget > 0;
// otherwise as chooseComputerMove.
int chooseHardMove(const Grid& board, Byte colour, std::chrono::milliseconds budget,
                   const std::atomic<bool>& stop);

// The time budget of one Hard move.
inline constexpr std::chrono::milliseconds hard_budget{200};

// Text shown in the menu, and the reverse (for settings and the command line).
const char* levelName(ComputerLevel level);  // "Facile", "Medio", "Difficile"
std::optional<ComputerLevel> levelFromName(
    std::string_view name);  // case-insensitive; nullopt if unknown

}  // namespace tq4
