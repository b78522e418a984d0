#include "EventQueue.h"

namespace tq4 {

void EventQueue::post(std::function<void()> f) {
    if (busy()) {
        waiting_.push_back(std::move(f));
        return;
    }
    run(f);
}

void EventQueue::run(std::function<void()>& f) {
    Hold held(*this);
    try {
        f();
    } catch (...) {
        if (onError) onError(std::current_exception());
    }
}

void EventQueue::release() {
    --depth_;
    if (depth_ > 0 || draining_) return;
    // The last hold is gone: run what waited, oldest first. Each handler runs under a hold
    // of its own, so what it posts waits behind the rest.
    draining_ = true;
    while (!waiting_.empty() && depth_ == 0) {
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        run(next);
    }
    draining_ = false;
}

}  // namespace tq4
