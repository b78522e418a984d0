#include "QtWaiter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "Image1.h"

namespace tq4 {
namespace {

constexpr int kOneHour = 3600 * 1000;

// The window must keep working during a fall: timers and posted work run inside the wait.
TEST(QtWaiterTest, EventsAreHandledDuringAWaitAndItLastsItsTime) {
    QtWaiter waiter;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer stopwatch;
    stopwatch.start();
    waiter.wait(20);
    EXPECT_TRUE(ran);
    EXPECT_GE(stopwatch.elapsed(), 19);
    EXPECT_EQ(waiter.waitsInProgress(), 0);
}

// A new game abandons the move under way: every wait in progress, nested ones included,
// must return at once. Were it not so, this test would wait an hour.
TEST(QtWaiterTest, InterruptEndsEveryWaitInProgress) {
    QtWaiter waiter;
    std::vector<std::string> order;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(waiter.waitsInProgress(), 2);
            waiter.interrupt();
            order.push_back("interrotte");
        });
        waiter.wait(kOneHour);
        order.push_back("interna");
    });
    QElapsedTimer stopwatch;
    stopwatch.start();
    waiter.wait(kOneHour);
    order.push_back("esterna");
    EXPECT_LT(stopwatch.elapsed(), kOneHour);
    EXPECT_EQ(order, (std::vector<std::string>{"interrotte", "interna", "esterna"}));
    EXPECT_EQ(waiter.waitsInProgress(), 0);

    // Only the waits then in progress: a later one runs its time.
    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    waiter.wait(1);
    EXPECT_TRUE(later);
}

// The board shows each frame: a change painted before a wait reaches the screen in it.
TEST(QtWaiterTest, TheBoardRepaintsDuringAWait) {
    BoardCanvas canvas;
    canvas.paintEmptyGrid();
    Image1 image(canvas);
    image.resize(651, 651);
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
    canvas.disegna_gettoni(4, 4, rosso);
    QtWaiter waiter;
    waiter.wait(30);
    EXPECT_GE(paints.n, 1);
    image.removeEventFilter(&paints);
}

}  // namespace
}  // namespace tq4
