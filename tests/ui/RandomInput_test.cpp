// Random clicks, keys and menu buttons against the computer and two at one PC, with the real
// waits: the board stays a board, the sides alternate and the turn label tells the truth.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "RandomInput.h"
#include "recorders.h"

namespace tq4::test {
namespace {

struct SeededRun {
    std::uint32_t seed;
    int events;
    int divisor;  // 1: the window's own frame timer; more: one with shorter steps
};

// Runs the window under seed's events (boxes answer at once); returns the fault found, or
// an empty text.
std::string run(const SeededRun& r, int* moves = nullptr) {
    RecordingWorld world;
    RandomSource random{r.seed};
    ScaledFrames scaled(r.divisor);
    MainWindow form(random, MainWindow::Substitutes{r.divisor > 1 ? &scaled : nullptr, &world});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return "the window was not shown";
    RandomInput input(form, r.seed, r.events);
    QElapsedTimer t;
    t.start();
    while (!input.done() && input.fault().empty() && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (moves != nullptr) *moves = input.moves();
    if (!input.done() && input.fault().empty()) return "the run did not end";
    return input.fault();
}

// A few thousand events from fixed seeds, with the real waits (few moves end: the events
// mostly come during falls and flashes) and with waits 25 times shorter (many games).
TEST(RandomInputTest, FixedSeedsKeepTheRules) {
    const SeededRun runs[] = {
        {1, 1500, 1},
        {1, 2500, 25},
    };
    for (const SeededRun& r : runs) {
        int moves = 0;
        EXPECT_EQ(run(r, &moves), "") << "seed " << r.seed << ", waits / " << r.divisor;
        std::printf("seed %u, waits / %d: %d events, %d tokens stored\n", r.seed, r.divisor,
                    r.events, moves);
    }
}

// Found by the first seed above: the board picture wrote into the window's canvas after
// the canvas was destroyed, harmless only while the canvas's hooks were small enough to
// live inside their std::function (the sanitizer build reports it).
TEST(RandomInputTest, TheWindowEndsWithAHookedCanvas) {
    RecordingWorld world;
    RandomSource random{1};
    auto form = std::make_unique<MainWindow>(random, MainWindow::Substitutes{&world, &world});
    const std::array<char, 256> large{};
    auto repaint = form->canvas.onChange;
    form->canvas.onChange = [repaint, large](const QRect& area) {
        if (repaint && large[0] == 0) repaint(area);
    };
    form.reset();
    SUCCEED();
}

// The long run of scripts/random-input: TQ4_RANDOM_SEED, TQ4_RANDOM_EVENTS and
// TQ4_RANDOM_DIVISOR (1 for the real waits).
TEST(RandomInputTest, LongRunFromTheEnvironment) {
    const char* seed = std::getenv("TQ4_RANDOM_SEED");
    if (seed == nullptr) GTEST_SKIP() << "TQ4_RANDOM_SEED is not set";
    const char* events = std::getenv("TQ4_RANDOM_EVENTS");
    const char* divisor = std::getenv("TQ4_RANDOM_DIVISOR");
    const SeededRun r{std::uint32_t(std::strtoul(seed, nullptr, 10)),
                      events != nullptr ? std::atoi(events) : 20000,
                      divisor != nullptr ? std::max(1, std::atoi(divisor)) : 25};
    int moves = 0;
    EXPECT_EQ(run(r, &moves), "") << "seed " << r.seed;
    std::printf("seed %u: %d events, %d tokens stored\n", r.seed, r.events, moves);
}

}  // namespace
}  // namespace tq4::test
