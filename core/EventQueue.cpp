/*
 * Takes each callback off the queue before it is run, so a running callback can push or drop
 * entries without disturbing itself.
 */
#include "EventQueue.h"

#include <algorithm>

namespace tq4 {

std::optional<std::function<void()>> EventQueue::take() {
    if (waiting_.empty()) return std::nullopt;
    std::function<void()> f = std::move(waiting_.front().f);
    waiting_.pop_front();
    return f;
}

void EventQueue::dropInput() {
    // Events keep their relative order.
    std::erase_if(waiting_, [](const Entry& e) { return e.kind == Kind::Input; });
}

std::size_t EventQueue::inputCount() const {
    return static_cast<std::size_t>(std::count_if(
        waiting_.begin(), waiting_.end(), [](const Entry& e) { return e.kind == Kind::Input; }));
}

void EventQueue::run(const std::function<void()>& f) const {
    try {
        f();
    } catch (...) {
        // With onError unset the exception is swallowed, and Game::runWaiting still reaches the
        // line that clears draining_.
        if (onError) onError(std::current_exception());
    }
}

}  // namespace tq4
