#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tq4 {

// The main window's geometry. Its controls are laid out for a client area of 651 x 673 at a
// scale of 1 and are scaled together with the window, keeping their proportions, the
// layout centred in the client area; and the window opens inside a screen's available area.
class WindowGeometry {
public:
    static constexpr QSize kLayoutSize{651, 673};
    // Below it the texts of the 17-pixel buttons would be too small to read.
    static constexpr double kMinimumScale = 0.75;
    // How far a second copy of the game opens from the first, down and to the right.
    static constexpr int kCopyStep = 32;

    // The scale at which the layout fits a client area of `size`.
    static double scaleFor(const QSize& size);
    // Where the layout's top left corner lies in a client area of `size` at `scale`.
    static QPoint originFor(const QSize& size, double scale);
    // A rectangle of the layout at `scale`: each edge scaled and rounded on its own, so that
    // controls that meet at a scale of 1 still meet, and a length at a scale of 1 stays.
    static QRect scaled(const QRect& r, double scale);
    static int scaled(int length, double scale);
    // The smallest client area: the layout at kMinimumScale.
    static QSize minimumSize();

    // The client area in which a window opens, in screen coordinates. saved: its client
    // area when it was last closed, or an empty rectangle on the first start. screens: the
    // available areas of the screens (without panels), the primary screen's first. frame:
    // the margins that the window manager adds around the client area. copy: 0 for the only
    // copy of the game running, n for the n-th other one.
    //
    // On the first start the window has the layout's size (smaller where that does not
    // fit) and is centred; later it has its saved size and place. Either way it is brought
    // inside the screen that holds most of it (the primary one if none does), frame
    // included, shrunk where it is larger than that screen (never below minimumSize), and
    // the n-th other copy is moved n steps away from where the first one opens, back the
    // other way where the screen ends, and made smaller when the screen leaves no room.
    static QRect place(const QRect& saved, const QList<QRect>& screens, const QMargins& frame,
                       int copy);
};

}  // namespace tq4
