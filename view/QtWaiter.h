#pragma once

#include <vector>

#include "interfaces.h"

class QEventLoop;

namespace tq4 {

// The pauses of the animations, without freezing the window: each wait runs an event loop
// of its own until its timer fires, so the window keeps repainting and answering the
// keyboard, the mouse and the close box meanwhile. Waits can nest (a handler that runs
// inside a wait may wait itself); each returns when its own time is up and the waits
// nested in it have returned.
class QtWaiter : public Waiter {
public:
    QtWaiter() = default;
    QtWaiter(const QtWaiter&) = delete;
    QtWaiter& operator=(const QtWaiter&) = delete;

    void wait(int ms) override;
    // Every wait in progress returns as soon as control is back in its loop.
    void interrupt() override;

    int waitsInProgress() const { return static_cast<int>(cycles_.size()); }

private:
    std::vector<QEventLoop*> cycles_;
};

}  // namespace tq4
