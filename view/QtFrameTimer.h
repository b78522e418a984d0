#pragma once

#include <QObject>
#include <memory>

#include "interfaces.h"

namespace tq4 {

// The animations' clock on the window's event loop: each step is a single-shot precise
// timer, so between the frames the window repaints and takes input as it always does.
class QtFrameTimer : public FrameTimer {
public:
    QtFrameTimer();
    QtFrameTimer(const QtFrameTimer&) = delete;
    QtFrameTimer& operator=(const QtFrameTimer&) = delete;

    void after(int ms, std::function<void()> next) override;
    void cancel() override;

    // Steps that have not run yet.
    int pending() const { return pending_; }

private:
    // The timers of the steps belong to this object: dropping it drops them.
    std::unique_ptr<QObject> steps_;
    int pending_ = 0;
};

}  // namespace tq4
