// The four-in-a-row scan after a drop. Almost every scan finds no line; that case runs
// after nearly every move and must stay cheap.

#include <benchmark/benchmark.h>

#include <string>

#include "Game.h"
#include "recorders.h"

namespace {

using namespace tq4;

// An outside world that does nothing: no painting, frames at once, boxes answered at once.
class SilentWorld : public BoardView, public FrameTimer, public Dialogs, public TurnLabel {
public:
    void paintEmptyGrid() override {}
    void drawToken(int, int, Byte) override {}
    void eraseToken(int, int) override {}
    void refresh() override {}
    void after(int, std::function<void()> next) override { next(); }
    void cancel() override {}
    void message(const std::string&, std::function<void()> closed) override {
        if (closed) closed();
    }
    void ask(const std::string&, std::function<void(bool)> answered) override { answered(true); }
    void closeQuestion() override {}
    void showTurn(const std::string&) override {}
};

void nothing(Byte) {}

// Positions of 0, 12, 30, 60 and 90 moves without any line of four.
constexpr const char* kWithoutLine[] = {
    "",
    "826230965751",
    "394918190067857842437654668648",
    "671781042163827251142710294041192457719639813474065206706770",
    "393461534982622222918998677922944236964517659902153101364086836383347108600778804078700447",
};

void BM_vincitore_WithoutLine(benchmark::State& state) {
    SilentWorld world;
    Game p(world, world, world, world);
    test::play(p, kWithoutLine[state.range(0)]);
    if (p.findFours(nothing) != kNoWinner) {
        state.SkipWithError("position has a line");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(p.findFours(nothing));
}
BENCHMARK(BM_vincitore_WithoutLine)->DenseRange(0, 4);

// Four red in the bottom row: the full cell scan runs and the line is flashed (silently).
void BM_vincitore_OneLine(benchmark::State& state) {
    SilentWorld world;
    Game p(world, world, world, world);
    test::play(p, "0718293");
    if (p.findFours(nothing) != kRed) {
        state.SkipWithError("position has no red line");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(p.findFours(nothing));
}
BENCHMARK(BM_vincitore_OneLine);

}  // namespace
