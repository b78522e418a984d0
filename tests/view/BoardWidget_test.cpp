#include "BoardWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tq4 {
namespace {

struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        n += e->type() == QEvent::Paint;
        return false;
    }
};

class Image1Test : public ::testing::Test {
protected:
    Image1Test() {
        canvas.paintEmptyGrid();
        image.setGeometry(0, 0, 651, 651);
        image.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&image));
    }

    BoardCanvas canvas;
    BoardWidget image{canvas};
};

// Any mouse button makes a move, so every button reports its pixel column.
TEST_F(Image1Test, EveryMouseButtonReportsThePressedColumn) {
    QSignalSpy presses(&image, &BoardWidget::pressed);
    const std::pair<Qt::MouseButton, int> cases[] = {
        {Qt::LeftButton, 0}, {Qt::RightButton, 649}, {Qt::MiddleButton, 650}, {Qt::LeftButton, 65}};
    for (auto [mouseButton, x] : cases) QTest::mouseClick(&image, mouseButton, {}, QPoint(x, 300));
    ASSERT_EQ(presses.count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(presses.at(i).at(0).toInt(), cases[i].second);
}

// What is on the screen is the canvas picture, also after a later change, drawn for the
// screen's pixels: the canvas itself at a scale of 1, and at a scale of 2 (QT_SCALE_FACTOR=2, the
// ScaledScreen tests) the same paints drawn on 1302 pixels, not the canvas enlarged.
TEST_F(Image1Test, ShowsTheCanvasPicture) {
    canvas.drawToken(3, 7, kRed);
    canvas.drawToken(0, 0, kYellow);
    QTest::qWait(0);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatioF();
    const int side = static_cast<int>(std::lround(651 * ratio));
    ASSERT_EQ(shown.size(), QSize(side, side));
    QImage expected = canvas.render(canvas.geometry({side, side}));
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_EQ(shown, expected);
    if (ratio == 1) {
        EXPECT_EQ(shown, canvas.image());
    }
}

// Resized, the control shows the whole board at its size, and a press anywhere reports a
// canvas pixel of the column drawn under the pointer: the grey line on a column's left
// belongs to it, the closing line on the right to no column (10).
TEST_F(Image1Test, APressMapsToTheColumnDrawnUnderThePointer) {
    canvas.drawToken(5, 9, kRed);
    QSignalSpy presses(&image, &BoardWidget::pressed);
    for (int side : {391, 520, 651, 760, 900, 1302}) {
        SCOPED_TRACE(side);
        image.resize(side, side);
        QTest::qWait(0);
        const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        ASSERT_EQ(shown.width(), std::lround(side * ratio));
        // The columns as drawn, along a row under the top line: a grey run starts each one,
        // the last run closes the board.
        int row = 0;
        while (row < shown.height() && shown.pixel(shown.width() / 2 + 7, row) != qRgb(0, 0, 255))
            ++row;
        std::vector<int> starts;
        bool grey = false;
        for (int p = 0; p < shown.width(); ++p) {
            const bool g = shown.pixel(p, row) == qRgb(128, 128, 128);
            if (g && !grey) starts.push_back(p);
            grey = g;
        }
        ASSERT_EQ(starts.size(), 11u);
        EXPECT_EQ(shown.pixel(shown.width() - 1, 3), qRgb(128, 128, 128))
            << "the whole board is shown";
        for (int p = 0; p < shown.width(); p += 3) {
            const int x = static_cast<int>(p / ratio);
            const int hit = static_cast<int>(std::floor(x * ratio));  // the pixel pressed
            const int column =
                int(std::upper_bound(starts.begin(), starts.end(), hit) - starts.begin()) - 1;
            presses.clear();
            QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(x, side / 3));
            ASSERT_EQ(presses.count(), 1);
            ASSERT_EQ(presses.at(0).at(0).toInt() / 65, column) << "pixel " << hit;
        }
    }
}

// A refresh puts the picture on the screen at once, not at the next repaint.
TEST_F(Image1Test, RefreshPaintsAtOnce) {
    QTest::qWait(0);
    PaintCounter paints;
    image.installEventFilter(&paints);
    canvas.drawToken(0, 0, kYellow);
    EXPECT_EQ(paints.n, 0) << "a paint alone only schedules a repaint";
    canvas.refresh();
    EXPECT_EQ(paints.n, 1);
    image.removeEventFilter(&paints);
}

}  // namespace
}  // namespace tq4
