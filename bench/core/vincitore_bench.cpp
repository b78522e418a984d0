// The four-in-a-row scan after a drop. Almost every scan finds no line; that case runs
// after nearly every move and must stay cheap.

#include <benchmark/benchmark.h>

#include <string>

#include "Game.h"
#include "recorders.h"

namespace {

using namespace tq4;

// An outside world that does nothing: no painting, no waits, boxes answered at once.
class SilentWorld : public BoardView,
                    public Waiter,
                    public Dialogs,
                    public TurnLabel,
                    public MessageSender {
public:
    void paintEmptyGrid() override {}
    void disegna_gettoni(int, int, Byte) override {}
    void cancella_gettone(int, int) override {}
    void refresh() override {}
    void wait(int) override {}
    void interrupt() override {}
    void message(const std::string&) override {}
    bool ask(const std::string&) override { return true; }
    void showTurn(const std::string&) override {}
    void send(const std::string&, const std::string&) override {}
};

// Positions of 0, 12, 30, 60 and 90 moves without any line of four.
constexpr const char* withoutLine[] = {
    "",
    "826230965751",
    "394918190067857842437654668648",
    "671781042163827251142710294041192457719639813474065206706770",
    "393461534982622222918998677922944236964517659902153101364086836383347108600778804078700447",
};

void BM_vincitore_WithoutLine(benchmark::State& state) {
    SilentWorld world;
    Game p(world, world, world, world, world);
    test::play(p.griglia, withoutLine[state.range(0)]);
    if (p.vincitore() != kNoWinner) {
        state.SkipWithError("position has a line");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(p.vincitore());
}
BENCHMARK(BM_vincitore_WithoutLine)->DenseRange(0, 4);

// Four red in the bottom row: the full cell scan runs and the line is flashed (silently).
void BM_vincitore_OneLine(benchmark::State& state) {
    SilentWorld world;
    Game p(world, world, world, world, world);
    test::play(p.griglia, "0718293");
    if (p.vincitore() != rosso) {
        state.SkipWithError("position has no red line");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(p.vincitore());
}
BENCHMARK(BM_vincitore_OneLine);

}  // namespace
