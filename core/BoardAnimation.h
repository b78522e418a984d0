#pragma once

#include <array>
#include <functional>

#include "Grid.h"
#include "interfaces.h"

namespace tq4 {

inline constexpr int kRowMs = 100;        // pause between two rows of a fall
inline constexpr int kHalfFlashMs = 150;  // each half of a flash cycle
inline constexpr int kFlashCycles = 6;

// What the player sees of a move whose rules are already complete: the fall of a token and
// the flashes of a line, painted frame by frame on the frame timer. It paints only; the
// game decides what is shown, and learns through done when it has been.
class BoardAnimation {
public:
    BoardAnimation(BoardView& view, FrameTimer& frames) : view_(view), frames_(frames) {}

    // The token of colour c falls in column x from row y to its resting row rest (y <= rest):
    // each row it leaves is erased and the next painted, kRowMs apart; at rest the fall ends
    // without a refresh (the window shows it at its next repaint) and done runs.
    void fall(int x, int y, int rest, Byte c, std::function<void()> done);
    // The four tokens from (x, y) in direction d (0..3) vanish and come back in colour c,
    // kFlashCycles times, each half kHalfFlashMs; then done runs.
    void flash(int x, int y, Byte d, Byte c, std::function<void()> done);

private:
    void flashCycle(int x, int y, Byte d, Byte c, int cycle, std::function<void()> done);

    BoardView& view_;
    FrameTimer& frames_;
};

}  // namespace tq4
