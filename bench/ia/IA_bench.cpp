// The computer's choice and each of its scans on fixed positions.

#include <benchmark/benchmark.h>

#include "IA.h"
#include "recorders.h"

namespace {

using namespace tq4;

// Positions without a line of four. Each benchmark runs once per position and per colour
// of the computer (second argument: 0 kYellow, 1 kRed); one iteration is one call.
struct Sample {
    const char* name;
    const char* moves;
};

constexpr Sample kPositions[] = {
    {"primo_gettone", "4"},  // nothing matches: all six scans run, then the draw
    {"apertura", "826230965751"},
    {"meta_partita", "394918190067857842437654668648"},
    {"tarda", "671781042163827251142710294041192457719639813474065206706770"},
};

void arguments(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1, 2, 3}, {kYellow, kRed}});
}

Grid gridFor(const benchmark::State& state) {
    Grid g;
    test::play(g, kPositions[state.range(0)].moves);
    return g;
}

void BM_mossa_computer(benchmark::State& state) {
    const Grid g = gridFor(state);
    const Byte colore = static_cast<Byte>(state.range(1));
    state.SetLabel(kPositions[state.range(0)].name);
    RandomSource random(1);
    for (auto _ : state) benchmark::DoNotOptimize(computerMove(g, colore, random));
}
BENCHMARK(BM_mossa_computer)->Apply(arguments);

template <int (*ScanFn)(const Grid&, Byte)>
void BM_Scan(benchmark::State& state) {
    const Grid g = gridFor(state);
    const Byte colore = static_cast<Byte>(state.range(1));
    state.SetLabel(kPositions[state.range(0)].name);
    for (auto _ : state) benchmark::DoNotOptimize(ScanFn(g, colore));
}
BENCHMARK_TEMPLATE(BM_Scan, findFour)->Apply(arguments);
BENCHMARK_TEMPLATE(BM_Scan, findOpenThree)->Apply(arguments);
BENCHMARK_TEMPLATE(BM_Scan, findThree)->Apply(arguments);
BENCHMARK_TEMPLATE(BM_Scan, findTwo)->Apply(arguments);

}  // namespace
