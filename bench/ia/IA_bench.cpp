// The computer's choice and each of its scans on fixed positions.

#include <benchmark/benchmark.h>

#include "IA.h"
#include "recorders.h"

namespace {

using namespace tq4;

// Positions without a line of four. Each benchmark runs once per position and per colour
// of the computer (second argument: 0 giallo, 1 rosso); one iteration is one call.
struct Posizione {
    const char* nome;
    const char* mosse;
};

constexpr Posizione posizioni[] = {
    {"primo_gettone", "4"},  // nothing matches: all six scans run, then the draw
    {"apertura", "826230965751"},
    {"meta_partita", "394918190067857842437654668648"},
    {"tarda", "671781042163827251142710294041192457719639813474065206706770"},
};

void argomenti(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1, 2, 3}, {giallo, rosso}});
}

Griglia tavola(const benchmark::State& stato) {
    Griglia g;
    test::gioca(g, posizioni[stato.range(0)].mosse);
    return g;
}

void BM_mossa_computer(benchmark::State& stato) {
    const Griglia g = tavola(stato);
    const Byte colore = static_cast<Byte>(stato.range(1));
    stato.SetLabel(posizioni[stato.range(0)].nome);
    RandomSource caso(1);
    for (auto _ : stato) benchmark::DoNotOptimize(mossa_computer(g, colore, caso));
}
BENCHMARK(BM_mossa_computer)->Apply(argomenti);

template <int (*scansione)(const Griglia&, Byte)>
void BM_scansione(benchmark::State& stato) {
    const Griglia g = tavola(stato);
    const Byte colore = static_cast<Byte>(stato.range(1));
    stato.SetLabel(posizioni[stato.range(0)].nome);
    for (auto _ : stato) benchmark::DoNotOptimize(scansione(g, colore));
}
BENCHMARK_TEMPLATE(BM_scansione, cerca_quattro)->Apply(argomenti);
BENCHMARK_TEMPLATE(BM_scansione, cerca_tre_aperto)->Apply(argomenti);
BENCHMARK_TEMPLATE(BM_scansione, cerca_tre)->Apply(argomenti);
BENCHMARK_TEMPLATE(BM_scansione, cerca_due)->Apply(argomenti);

}  // namespace
