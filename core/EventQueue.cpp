#include "EventQueue.h"

namespace tq4 {

void EventQueue::post(std::function<void()> f) {
    if (busy()) {
        attesa_.push_back(std::move(f));
        return;
    }
    esegui(f);
}

void EventQueue::esegui(std::function<void()>& f) {
    Hold tenuta(*this);
    try {
        f();
    } catch (...) {
        if (on_error) on_error(std::current_exception());
    }
}

void EventQueue::rilascia() {
    --profondita_;
    if (profondita_ > 0 || svuotando_) return;
    // The last hold is gone: run what waited, oldest first. Each handler runs under a hold
    // of its own, so what it posts waits behind the rest.
    svuotando_ = true;
    while (!attesa_.empty() && profondita_ == 0) {
        auto prossimo = std::move(attesa_.front());
        attesa_.pop_front();
        esegui(prossimo);
    }
    svuotando_ = false;
}

}  // namespace tq4
