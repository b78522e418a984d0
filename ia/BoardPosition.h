#pragma once

// The game's board as the engine's position.

#include <cstdint>
#include <optional>

#include "Grid.h"
#include "Position.h"

namespace tq4 {

// The board as the engine's position for `colour` to move, or nullopt when drops could
// not have left it so (a token over an empty cell, a line of four). Requires a geometry of
// the board's size (asserted).
template <class Bits>
std::optional<engine::Position<Bits>> toEnginePosition(const Grid& board, Byte colour,
                                                       const engine::Geometry<Bits>& geometry);

extern template std::optional<engine::Position<std::uint64_t>> toEnginePosition(
    const Grid&, Byte, const engine::Geometry<std::uint64_t>&);
extern template std::optional<engine::Position<engine::Bits128>> toEnginePosition(
    const Grid&, Byte, const engine::Geometry<engine::Bits128>&);

}  // namespace tq4
