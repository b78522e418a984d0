#include "WindowGeometry.h"

#include <gtest/gtest.h>

namespace tq4 {
namespace {

// The layout at a scale: controls that meet at a scale of 1 still meet, none is lost, and
// the layout fills the client area on its narrower side, centred on the other.
TEST(WindowScale, ScaledControlsKeepMeetingAndTheLayoutFitsTheClientArea) {
    const QRect left(0, 0, 651, 651), below(0, 651, 651, 22), beside(232, 80, 145, 25),
        next(377, 80, 110, 25);
    EXPECT_EQ(WindowGeometry::scaled(left, 1), left);
    for (double scale : {0.6, 0.79, 0.8, 1.0, 1.37, 1.5, 2.0, 2.9}) {
        SCOPED_TRACE(scale);
        const QRect a = WindowGeometry::scaled(left, scale),
                    b = WindowGeometry::scaled(below, scale);
        EXPECT_EQ(a.bottom() + 1, b.top()) << "the foot strip starts under the board";
        EXPECT_EQ(a.width(), a.height()) << "the board stays square";
        const QRect c = WindowGeometry::scaled(beside, scale),
                    d = WindowGeometry::scaled(next, scale);
        EXPECT_EQ(c.right() + 1, d.left());
    }
    struct Case {
        QSize client;
        double scale;
        QPoint origin;
    };
    const Case cases[] = {
        {{651, 673}, 1.0, {0, 0}},    {{1302, 1346}, 2.0, {0, 0}},
        {{1000, 673}, 1.0, {174, 0}},  // wider: blue on both sides
        {{651, 900}, 1.0, {0, 113}},  {{520, 540}, 520 / 651.0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.width());
        EXPECT_DOUBLE_EQ(WindowGeometry::scaleFor(c.client), c.scale);
        EXPECT_EQ(WindowGeometry::originFor(c.client, c.scale), c.origin);
    }
}

// Where the window opens: inside the available area of a screen, frame included, on the
// first start as at every later one, and never exactly where another copy opens.
TEST(WindowPlacement, OpensInsideAScreenAndAwayFromAnotherCopy) {
    const QRect laptop(0, 0, 1366, 728);  // 1366 x 768 less a 40-pixel panel below
    const QRect right(1366, 0, 1920, 1040);
    const QRect netbook(0, 0, 1024, 560);
    const QMargins frame(2, 30, 2, 2);
    struct Case {
        const char* name;
        QRect saved;
        QList<QRect> screens;
        int copy;
        QRect expected;  // empty: only checked to be inside
    };
    const Case cases[] = {
        {"first start: the layout's size, centred", {}, {laptop}, 0, {357, 41, 651, 673}},
        {"first start on a small screen: smaller, same proportions, centred",
         {},
         {netbook},
         0,
         {256, 30, 511, 528}},
        {"as it was left", {100, 50, 700, 600}, {laptop}, 0, {100, 50, 700, 600}},
        {"left partly off the screen: moved back, same size",
         {1000, 500, 651, 673},
         {laptop},
         0,
         {713, 53, 651, 673}},
        {"left on a screen that is gone: on the primary one",
         {2000, 100, 651, 673},
         {laptop},
         0,
         {713, 53, 651, 673}},
        {"on the second screen it stays there",
         {2000, 100, 900, 930},
         {laptop, right},
         0,
         {2000, 100, 900, 930}},
        {"larger than the screen: as large as it",
         {0, 0, 2000, 2000},
         {laptop},
         0,
         {2, 30, 1362, 696}},
        {"a second copy: a step down and to the right",
         {100, 50, 700, 600},
         {laptop},
         1,
         {132, 82, 700, 600}},
        {"a third copy: two steps", {100, 50, 700, 600}, {laptop}, 2, {164, 114, 700, 600}},
        {"a second copy at the corner: a step back",
         {713, 53, 651, 673},
         {laptop},
         1,
         {681, 37, 651, 673}},
        {"a second copy of a window as large as the screen: a step smaller",
         {2, 30, 1362, 696},
         {laptop},
         1,
         {34, 62, 1330, 664}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = WindowGeometry::place(c.saved, c.screens, frame, c.copy);
        bool inside = false;
        for (const QRect& s : c.screens) inside = inside || s.contains(placed.marginsAdded(frame));
        EXPECT_TRUE(inside) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                            << placed.height();
        EXPECT_EQ(placed, c.expected);
        if (c.copy > 0) {
            EXPECT_NE(placed.topLeft(),
                      WindowGeometry::place(c.saved, c.screens, frame, 0).topLeft());
        }
    }
    // A screen below the smallest window: the smallest window, at the screen's corner.
    EXPECT_EQ(WindowGeometry::place({}, {QRect(0, 0, 300, 300)}, frame, 0),
              QRect(QPoint(2, 30), WindowGeometry::minimumSize()));
}

}  // namespace
}  // namespace tq4
