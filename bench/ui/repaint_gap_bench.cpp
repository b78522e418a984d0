// How long the board goes without a repaint while the computer searches: the window asks
// for a repaint of the board every 5 ms (as an animation or an uncovered window would),
// and the longest time between two paints of the board, from the player's click to the
// arrival of the answer, is reported as max_gap_ms. Target: at most 20 ms.
//
// Difficile on the worker is the program's path; the same search run on the GUI thread
// shows what the figure looks like when the window freezes.

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <vector>

#include "ComputerLevel.h"
#include "MainWindow.h"

namespace {

using namespace tq4;

// The falls take no time here: only the search is measured.
class NoWait : public FrameTimer {
public:
    void after(int, std::function<void()> next) override { next(); }
    void cancel() override {}
};

// Notes the time of every paint of the board.
class PaintClock : public QObject {
public:
    explicit PaintClock(QElapsedTimer& clock) : clock_(clock) {}
    std::vector<qint64> paints;  // ns

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) paints.push_back(clock_.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& clock_;
};

struct Window {
    RandomSource random{1};
    NoWait noWait;
    MainWindow form{random, MainWindow::Substitutes{&noWait, nullptr}};

    Window() {
        form.show();
        form.levelBox->setLevel(ComputerLevel::Hard);
    }
};

// The longest gap, in ms, between start, the paints and end.
double longestGap(qint64 start, const std::vector<qint64>& paints, qint64 end) {
    qint64 previous = start, longest = 0;
    for (qint64 t : paints) {
        if (t < start || t > end) continue;
        longest = std::max(longest, t - previous);
        previous = t;
    }
    longest = std::max(longest, end - previous);
    return double(longest) / 1e6;
}

// Runs one search, started by `begin` inside the event loop, until `done` says it is over;
// returns the longest gap between paints meanwhile.
template <class Begin, class Done>
double measureOne(Window& w, PaintClock& paints, QElapsedTimer& clock, Begin begin, Done done) {
    QTimer repaint;
    repaint.setTimerType(Qt::PreciseTimer);
    QObject::connect(&repaint, &QTimer::timeout, w.form.board, [&] { w.form.board->update(); });
    repaint.start(5);
    QEventLoop loop;
    QTimer poll;
    qint64 start = 0, end = 0;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            end = clock.nsecsElapsed();
            loop.quit();
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        paints.paints.clear();
        start = clock.nsecsElapsed();
        begin();
        poll.start(1);
    });
    loop.exec();
    return longestGap(start, paints.paints, end);
}

template <class Search>
void run(benchmark::State& state, Search search) {
    Window w;
    QElapsedTimer clock;
    clock.start();
    PaintClock paints(clock);
    w.form.board->installEventFilter(&paints);
    double worst = 0, total = 0;
    for (auto _ : state) {
        w.form.playComputerClicked();
        const double gap = search(w, paints, clock);
        worst = std::max(worst, gap);
        total += gap;
    }
    state.counters["max_gap_ms"] = worst;
    state.counters["mean_max_gap_ms"] = total / double(state.iterations());
}

// The program's path: the player's click, Difficile searching on the worker.
void BM_RepaintGapDuringWorkerSearch(benchmark::State& state) {
    run(state, [&state](Window& w, PaintClock& paints, QElapsedTimer& clock) {
        const double gap = measureOne(
            w, paints, clock, [&] { w.form.boardPressed(30); },
            [&] { return !w.form.game.computerThinking(); });
        int placed = 0;
        for (int x = 0; x < kWindowBoard.width; ++x)
            for (int y = 0; y < kWindowBoard.height; ++y)
                placed += w.form.game.grid(x, y) != kEmpty;
        if (placed != 2) state.SkipWithError("the click and its reply did not both land");
        return gap;
    });
}
BENCHMARK(BM_RepaintGapDuringWorkerSearch)->Iterations(20)->Unit(benchmark::kMillisecond);

// For comparison: the same search run on the GUI thread inside the event loop.
void BM_RepaintGapDuringSearchOnTheGuiThread(benchmark::State& state) {
    run(state, [](Window& w, PaintClock& paints, QElapsedTimer& clock) {
        bool over = false;
        return measureOne(
            w, paints, clock,
            [&] {
                const std::atomic<bool> stop{false};
                benchmark::DoNotOptimize(
                    chooseComputerMove(w.form.game.grid, kYellow, ComputerLevel::Hard, stop, 1));
                over = true;
            },
            [&] { return over; });
    });
}
BENCHMARK(BM_RepaintGapDuringSearchOnTheGuiThread)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
