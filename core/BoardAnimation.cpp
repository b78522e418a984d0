/*
 * Shows a move as a chain of callbacks on the frame timer: each step paints, schedules the next
 * and hands done along, so no call waits for the whole animation.
 */
#include "BoardAnimation.h"

#include <utility>

namespace tq4 {

void BoardAnimation::fall(int x, int y, int rest, Byte c, std::function<void()> done) {
    // In a fall from row 0 the first erase is for row -1, above the board.
    view_.eraseToken(x, y - 1);
    view_.drawToken(x, y, c);
    if (y == rest) {
        done();
        return;
    }
    view_.refresh();
    // From row 0 to rest 5 there are five waits, 500 ms in all.
    frames_.after(kRowMs, [this, x, y, rest, c, done = std::move(done)]() mutable {
        fall(x, y + 1, rest, c, std::move(done));
    });
}

void BoardAnimation::flash(int x, int y, Byte d, Byte c, std::function<void()> done) {
    flashCycle(x, y, d, c, 0, std::move(done));
}

void BoardAnimation::flashCycle(int x, int y, Byte d, Byte c, int cycle,
                                std::function<void()> done) {
    // Six cycles of two 150 ms halves take 1800 ms and end with the tokens painted.
    if (cycle == kFlashCycles) {
        done();
        return;
    }
    const auto [dx, dy] = kLineDirections[d];
    for (int k = 0; k < 4; ++k) view_.eraseToken(x + k * dx, y + k * dy);
    view_.refresh();
    frames_.after(kHalfFlashMs, [this, x, y, d, c, cycle, dx = dx, dy = dy,
                                 done = std::move(done)]() mutable {
        for (int k = 0; k < 4; ++k) view_.drawToken(x + k * dx, y + k * dy, c);
        view_.refresh();
        frames_.after(kHalfFlashMs, [this, x, y, d, c, cycle, done = std::move(done)]() mutable {
            flashCycle(x, y, d, c, cycle + 1, std::move(done));
        });
    });
}

}  // namespace tq4
