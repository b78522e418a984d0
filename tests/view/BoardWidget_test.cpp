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

// A hint is drawn over the picture, on the screen only, and stays until it is cleared: a
// small token of the side's colour in a white ring where the token would land, and a white
// arrow over the column; every other column shows the picture as it is.
TEST_F(Image1Test, AHintStaysOverThePictureUntilCleared) {
    const QImage before = canvas.image();
    const auto grab = [&] {
        QTest::qWait(0);
        return image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = grab();
    const qreal ratio = image.devicePixelRatioF();
    const BoardCanvas::Geometry g = canvas.geometry(QSize(plain.width(), plain.height()));
    struct Case {
        int column, row;
        bool red;
    };
    for (const Case c : {Case{4, 9, true}, Case{0, 5, false}}) {
        SCOPED_TRACE(c.column);
        image.setHint(c.column, c.row, c.red);
        const QImage shown = grab();
        EXPECT_EQ(canvas.image(), before) << "the canvas keeps its pixels";
        const QColor token = shown.pixelColor(g.discBox(c.column, c.row).center());
        EXPECT_GT(token.red(), 200);
        EXPECT_EQ(token.green() > 200, !c.red);
        const QRect ring = g.discBox(c.column, c.row);
        const int ringWidth = std::max(2, static_cast<int>(std::lround(4 * ratio)));
        EXPECT_EQ(shown.pixelColor(ring.center().x(), ring.top() + ringWidth / 2), Qt::white);
        const QRect top = g.discBox(c.column, 0);
        EXPECT_EQ(shown.pixelColor(top.center().x(), top.top() + top.height() / 2), Qt::white)
            << "the arrow over the column";
        for (int x = 0; x < shown.width(); ++x) {
            const bool inColumn = x >= g.columnLine(c.column) && x <= g.columnLine(c.column + 1);
            if (!inColumn && shown.pixel(x, ring.center().y()) != plain.pixel(x, ring.center().y()))
                ADD_FAILURE() << "pixel " << x << " outside the hinted column changed";
        }
    }
    image.clearHint();
    EXPECT_EQ(grab(), plain);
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
