// What a paint of the board costs, now that the picture is drawn from the canvas's paints at
// every paint instead of copied from a kept image: the whole board (a window uncovered or
// resized) and the area of one cell (a frame of a falling token, at 60 frames a second a
// budget of 16 ms), for the classic look and the shaded Modern one, on a full board.

#include <benchmark/benchmark.h>
#include <QImage>
#include <QRegion>

#include "BoardCanvas.h"
#include "BoardWidget.h"

namespace {

using namespace tq4;

void paintBoard(benchmark::State& state, BoardTheme::Look look, bool wholeBoard) {
    BoardCanvas canvas;
    BoardTheme theme;
    theme.look = look;
    canvas.setTheme(theme);
    canvas.paintEmptyGrid();
    for (int x = 0; x < canvas.columns(); ++x)
        for (int y = 0; y < canvas.rows(); ++y)
            canvas.drawToken(x, y, (x + y) % 2 ? kRed : kYellow);
    BoardWidget board(canvas);
    board.resize(canvas.size());
    QImage target(canvas.size(), QImage::Format_RGB32);
    const QRegion area = wholeBoard ? QRegion(board.rect()) : QRegion(board.cellRect(4, 5));
    for (auto _ : state) board.render(&target, QPoint(), area, QWidget::DrawChildren);
    benchmark::DoNotOptimize(target.constBits());
}

void BM_BoardPaintWhole(benchmark::State& state) {
    paintBoard(state, static_cast<BoardTheme::Look>(state.range(0)), true);
}
void BM_BoardPaintCell(benchmark::State& state) {
    paintBoard(state, static_cast<BoardTheme::Look>(state.range(0)), false);
}

}  // namespace

BENCHMARK(BM_BoardPaintWhole)
    ->Arg(static_cast<int>(BoardTheme::Look::Classic))
    ->Arg(static_cast<int>(BoardTheme::Look::Modern))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardPaintCell)
    ->Arg(static_cast<int>(BoardTheme::Look::Classic))
    ->Arg(static_cast<int>(BoardTheme::Look::Modern))
    ->Unit(benchmark::kMicrosecond);
