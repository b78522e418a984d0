#include "WindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace tq4 {

double WindowGeometry::scaleFor(const QSize& size) {
    return std::min(size.width() / double(kLayoutSize.width()),
                    size.height() / double(kLayoutSize.height()));
}

int WindowGeometry::scaled(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

QPoint WindowGeometry::originFor(const QSize& size, double scale) {
    return {(size.width() - scaled(kLayoutSize.width(), scale)) / 2,
            (size.height() - scaled(kLayoutSize.height(), scale)) / 2};
}

QRect WindowGeometry::scaled(const QRect& r, double scale) {
    const int left = scaled(r.x(), scale), top = scaled(r.y(), scale);
    return {left, top, scaled(r.x() + r.width(), scale) - left,
            scaled(r.y() + r.height(), scale) - top};
}

QSize WindowGeometry::minimumSize() {
    return {scaled(kLayoutSize.width(), kMinimumScale),
            scaled(kLayoutSize.height(), kMinimumScale)};
}

namespace {

// The screen that holds most of r, else the first.
QRect screenFor(const QRect& r, const QList<QRect>& screens) {
    QRect best = screens.first();
    long most = 0;
    for (const QRect& s : screens) {
        const QRect common = s & r;
        const long area = long(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = s;
        }
    }
    return best;
}

// The start of a window `length` long on an axis `room` longer than the window, moved `step`
// from `start` (0..room): forward, else backward, else round again from the other end.
int stepAway(int start, int step, int room) {
    if (start + step <= room) return start + step;
    if (start - step >= 0) return start - step;
    return (start + step) % (room + 1);
}

}  // namespace

QRect WindowGeometry::place(const QRect& saved, const QList<QRect>& screens, const QMargins& frame,
                            int copy) {
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (screens.isEmpty()) return saved.isValid() ? saved : QRect(QPoint(), kLayoutSize);
    const bool first = !saved.isValid();
    const QRect area = first ? screens.first() : screenFor(saved.marginsAdded(frame), screens);
    const QSize room = area.size() - margins;

    QSize size = saved.size();
    if (first) {
        const double scale = std::min(1.0, scaleFor(room));
        size = {scaled(kLayoutSize.width(), scale), scaled(kLayoutSize.height(), scale)};
    }
    size = size.boundedTo(room).expandedTo(minimumSize());

    // The frame's top left corner, relative to the area.
    QPoint at = first
                    ? QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2)
                    : saved.topLeft() - QPoint(frame.left(), frame.top()) - area.topLeft();
    auto clampInto = [&] {
        at.setX(std::clamp(at.x(), 0, std::max(0, room.width() - size.width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, room.height() - size.height())));
    };
    clampInto();

    if (copy > 0) {
        const int step = kCopyStep * copy;
        QPoint moved(stepAway(at.x(), step, std::max(0, room.width() - size.width())),
                     stepAway(at.y(), step, std::max(0, room.height() - size.height())));
        if (moved == at) {
            // No room on either side: the window gives up a step of its size.
            size = (size - QSize(step, step)).expandedTo(minimumSize());
            moved = at + QPoint(step, step);
        }
        at = moved;
        clampInto();
    }
    return {area.topLeft() + at + QPoint(frame.left(), frame.top()), size};
}

}  // namespace tq4
