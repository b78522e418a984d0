#include "QtFrameTimer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "BoardWidget.h"

namespace tq4 {
namespace {

// A step runs later, from the event loop, never inside after(); steps keep their order and
// their times.
TEST(QtFrameTimerTest, StepsRunFromTheEventLoopInOrderAfterTheirTime) {
    QtFrameTimer frames;
    std::vector<std::string> order;
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 secondAt = -1;
    frames.after(10, [&] {
        order.push_back("primo");
        frames.after(20, [&] {
            order.push_back("secondo");
            secondAt = stopwatch.elapsed();
        });
    });
    order.push_back("subito");
    EXPECT_EQ(frames.pending(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 2000));
    EXPECT_EQ(order, (std::vector<std::string>{"subito", "primo", "secondo"}));
    EXPECT_GE(secondAt, 29);
    EXPECT_EQ(frames.pending(), 0);
}

// A new game drops the animation under way: no step of it runs afterwards, also when the
// step that drops it is one of them.
TEST(QtFrameTimerTest, CancelDropsEveryStepNotRunYet) {
    QtFrameTimer frames;
    int ran = 0;
    frames.after(5, [&] { ++ran; });
    frames.after(5, [&] { ++ran; });
    frames.cancel();
    EXPECT_EQ(frames.pending(), 0);
    frames.after(10, [&] {
        ++ran;
        frames.cancel();
    });
    frames.after(30, [&] { ran += 100; });
    QTest::qWait(80);
    EXPECT_EQ(ran, 1);
    bool later = false;
    frames.after(0, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 1000)) << "steps after a cancel run";
}

// Between two steps the window repaints: a change painted in one step reaches the screen
// before the next.
TEST(QtFrameTimerTest, TheBoardRepaintsBetweenSteps) {
    BoardCanvas canvas;
    canvas.paintEmptyGrid();
    BoardWidget image(canvas);
    image.resize(canvas.image().size());
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    QTest::qWait(0);

    struct Counter : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    image.installEventFilter(&paints);
    QtFrameTimer frames;
    int paintsAtSecond = -1;
    canvas.drawToken(4, 4, kRed);
    frames.after(30, [&] { paintsAtSecond = paints.n; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsAtSecond >= 0; }, 2000));
    EXPECT_GE(paintsAtSecond, 1);
    image.removeEventFilter(&paints);
}

}  // namespace
}  // namespace tq4
