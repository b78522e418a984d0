/*
 * Queues delayed steps as single-shot timers sharing one context object, whose replacement cancels
 * them together.
 */
#include "QtFrameTimer.h"

#include <QTimer>
#include <algorithm>

namespace tq4 {

QtFrameTimer::QtFrameTimer() : steps_(std::make_unique<QObject>()) {}

void QtFrameTimer::after(int ms, std::function<void()> next) {
    ++pending_;
    QTimer::singleShot(std::max(ms, 0), Qt::PreciseTimer, steps_.get(),
                       [this, next = std::move(next)] {
                           // Counted down first: a lone step that queues another then sees 1, not
                           // 2.
                           --pending_;
                           next();
                       });
}

void QtFrameTimer::cancel() {
    steps_ = std::make_unique<QObject>();
    pending_ = 0;
}

}  // namespace tq4
