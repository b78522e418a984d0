// The engine on fixed positions: exact solving on 7 x 6, the heuristic search and the
// evaluation on 10 x 10, and the searching levels' whole answer. Each iteration starts from
// an empty table, so that iterations measure the same work.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>

#include "ComputerLevel.h"
#include "Search.h"
#include "Solver.h"
#include "recorders.h"

namespace {

using namespace tq4;
using namespace tq4::engine;

template <class Bits>
Position<Bits> position(const Geometry<Bits>& g, const std::string& moves) {
    Position<Bits> p(g);
    for (char ch : moves) p.playColumn(ch == 'A' ? 9 : ch - '1');
    return p;
}

// From the benchmark sets: an end-game, a middle-game and an opening position.
const char* const kSolved[] = {
    "2252576253462244111563365343671351441",
    "52753311433677442422121",
    "32164625",
};

void BM_solve(benchmark::State& state) {
    const Geometry<std::uint64_t> g(7, 6);
    const auto p = position(g, kSolved[state.range(0)]);
    const bool weak = state.range(1) != 0;
    state.SetLabel(std::string(kSolved[state.range(0)]) + (weak ? " weak" : " strong"));
    for (auto _ : state) {
        state.PauseTiming();
        auto solver = std::make_unique<Solver<std::uint64_t>>(g, 20);
        state.ResumeTiming();
        benchmark::DoNotOptimize(solver->solve(p, weak));
    }
}
BENCHMARK(BM_solve)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// 10 x 10 positions from a game of Medio against itself: an opening, after 14 moves, after 24.
const char* const kGame[] = {
    "5665",
    "56652524655255",
    "566525246552556623332445",
};

void BM_search_depth(benchmark::State& state) {
    const Geometry<Bits128> g(10, 10);
    const auto p = position(g, kGame[state.range(0)]);
    const int depth = int(state.range(1));
    state.SetLabel(std::string(kGame[state.range(0)]) + " depth " + std::to_string(depth));
    for (auto _ : state) {
        state.PauseTiming();
        auto search = std::make_unique<Search<Bits128>>(g, 18);
        state.ResumeTiming();
        benchmark::DoNotOptimize(search->think(p, depth, {}, Clock::time_point::max(), false));
    }
}
BENCHMARK(BM_search_depth)->ArgsProduct({{0, 1, 2}, {6, 8}})->Unit(benchmark::kMillisecond);

void BM_evaluate(benchmark::State& state) {
    const Geometry<Bits128> g(10, 10);
    const Search<Bits128> search(g, 10);
    const auto p = position(g, kGame[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(search.evaluate(p));
}
BENCHMARK(BM_evaluate)->DenseRange(0, 2);

// The level's whole answer from a game board, table kept between calls as in play.
void BM_chooseComputerMove_Medium(benchmark::State& state) {
    Grid board;
    test::play(board, "4554436421054");  // 0-based columns, red first
    const std::atomic<bool> stop{false};
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            chooseComputerMove(board, kYellow, ComputerLevel::Medium, stop, ++seed));
}
BENCHMARK(BM_chooseComputerMove_Medium)->Unit(benchmark::kMicrosecond);

}  // namespace
