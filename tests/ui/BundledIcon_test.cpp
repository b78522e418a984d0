// The icon built into the program, which the window shows when the icon theme has none.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "Startup.h"

namespace {

// Every size of the hicolor theme is drawn, so that no desktop has to scale one; a resource
// left out of the build or a PNG rendered at the wrong size shows here.
TEST(BundledIconTest, HasADrawingAtEveryHicolorSize) {
    const QIcon icon = tq4::bundledIcon();
    QList<int> sides;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sides.append(size.width());
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));

    for (const int side : sides) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        // The board's blue fills the middle of the drawing at every size.
        EXPECT_EQ(image.pixelColor(side / 2, side / 2 - side / 8).alpha(), 255);
    }
}

}  // namespace
