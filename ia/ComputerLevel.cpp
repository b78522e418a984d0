// PLACEHOLDER until the search engine lands (see ComputerLevel.h): every level answers the
// open column nearest the centre; Medium and Hard first spin for a while, watching `stop`,
// as a search would, so the callers' asynchronous path is exercised.

#include "ComputerLevel.h"

#include <array>
#include <chrono>

namespace tq4 {

namespace {

constexpr std::array<int, colonne> centre_first{4, 5, 3, 6, 2, 7, 1, 8, 0, 9};

std::chrono::milliseconds thinking_time(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy:
            return std::chrono::milliseconds(0);
        case ComputerLevel::Medium:
            return std::chrono::milliseconds(50);
        case ComputerLevel::Hard:
            return std::chrono::milliseconds(200);
    }
    return std::chrono::milliseconds(0);
}

}  // namespace

int chooseComputerMove(const Griglia& board, Byte /*colour*/, ComputerLevel level,
                       const std::atomic<bool>& stop, std::uint64_t /*seed*/) {
    const auto until = std::chrono::steady_clock::now() + thinking_time(level);
    while (!stop.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < until) {
    }
    for (int x : centre_first)
        if (board.colonna_aperta(x)) return x;
    return nessuna_mossa;
}

const char* levelName(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy:
            return "Facile";
        case ComputerLevel::Medium:
            return "Medio";
        case ComputerLevel::Hard:
            return "Difficile";
    }
    return "Facile";
}

std::optional<ComputerLevel> levelFromName(std::string_view name) {
    for (ComputerLevel l : {ComputerLevel::Easy, ComputerLevel::Medium, ComputerLevel::Hard})
        if (name == levelName(l)) return l;
    return std::nullopt;
}

}  // namespace tq4
