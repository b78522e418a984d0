/*
 * Paces lines with one moment in time, paidUntil_, which every line taken pushes one interval
 * further. push() only stores lines; takeReady() charges them and hands them out, immediate ones
 * first, and msUntilNext() tells the caller when to ask again.
 */
#include "FloodQueue.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace tq4::irc {

namespace {
FloodQueue::Clock steadyClock() {
    return [timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }()] { return timer.elapsed(); };
}
}  // namespace

FloodQueue::FloodQueue(int burst, qint64 intervalMs, Clock clock) {
    setBurst(burst);
    setInterval(intervalMs);
    setClock(std::move(clock));
}

void FloodQueue::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : steadyClock();
    // A time read from the old clock means nothing on the new one, whose zero may lie elsewhere.
    paidUntil_ = 0;
}

// With a burst of 5 and 1000 ms, starting idle at 0, five lines pass while paidUntil_ climbs from
// 0 to 4000; at 5000 the sixth must wait until now is 1000.
bool FloodQueue::mayGoNow(qint64 now) const {
    return std::max(paidUntil_, now) - now <= (burst_ - 1) * intervalMs_;
}

void FloodQueue::account(qint64 now) {
    // Starting from now after a pause keeps idle time from adding up to more than one burst.
    paidUntil_ = std::max(paidUntil_, now) + intervalMs_;
}

bool FloodQueue::push(QByteArray line, Priority priority) {
    switch (priority) {
        case Priority::Immediate:
            immediate_.append(std::move(line));
            return true;
        case Priority::Automatic:
            if (waiting() >= kMaxWaitingAutomatic) return false;
            break;
        case Priority::Normal:
            break;
    }
    queue_.push_back(std::move(line));
    return true;
}

QList<QByteArray> FloodQueue::takeReady() {
    const qint64 now = clock_();
    QList<QByteArray> out;
    for (auto& line : immediate_) {
        // Charged without asking mayGoNow(), so many immediate lines can push paidUntil_ far ahead
        // and hold the queue back longer.
        account(now);
        out.append(std::move(line));
    }
    immediate_.clear();
    while (!queue_.empty() && mayGoNow(now)) {
        account(now);
        out.append(std::move(queue_.front()));
        queue_.pop_front();
    }
    return out;
}

qint64 FloodQueue::msUntilNext() const {
    if (!immediate_.isEmpty()) return 0;
    if (queue_.empty()) return -1;
    const qint64 now = clock_();
    if (mayGoNow(now)) return 0;
    // The line may go once paidUntil_ - t <= (burst_ - 1) * intervalMs_.
    return paidUntil_ - (burst_ - 1) * intervalMs_ - now;
}

void FloodQueue::clear() {
    queue_.clear();
    immediate_.clear();
    paidUntil_ = 0;
}

}  // namespace tq4::irc
