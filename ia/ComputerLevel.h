#pragma once

// PLACEHOLDER until the search engine lands: the integrator replaces this file and
// ComputerLevel.cpp with the engine's own. Only the declarations below are relied on.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "IA.h"
#include "griglia.h"

namespace tq4 {

enum class ComputerLevel { Easy, Medium, Hard };  // shown as "Facile", "Medio", "Difficile"

// Column 0..9 for `colour` on `board`, nessuna_mossa when none is open; thread-safe; returns
// promptly once `stop` is true; Hard uses 200 ms.
int chooseComputerMove(const Griglia& board, Byte colour, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t seed);
const char* levelName(ComputerLevel level);  // "Facile", "Medio", "Difficile"
std::optional<ComputerLevel> levelFromName(std::string_view name);

}  // namespace tq4
