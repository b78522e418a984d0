/*
 * Pauses the caller in a local event loop, listed while it runs so that interrupt() can end it
 * early.
 */
#include "QtWaiter.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace tq4 {

void QtWaiter::wait(int ms) {
    QEventLoop cycle;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &cycle, &QEventLoop::quit);
    cycles_.push_back(&cycle);
    timer.start(std::max(ms, 0));
    // Returns at once when the application is already quitting.
    cycle.exec();
    cycles_.erase(std::find(cycles_.begin(), cycles_.end(), &cycle));
}

void QtWaiter::interrupt() {
    // quit() returns at once; entries are erased later, as the waits unwind innermost first.
    for (QEventLoop* cycle : cycles_) cycle->quit();
}

}  // namespace tq4
