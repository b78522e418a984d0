#include "Image1.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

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
    Image1 image{canvas};
};

// Any mouse button makes a move, so every button reports its pixel column.
TEST_F(Image1Test, EveryMouseButtonReportsThePressedColumn) {
    QSignalSpy presses(&image, &Image1::pressed);
    const std::pair<Qt::MouseButton, int> cases[] = {
        {Qt::LeftButton, 0}, {Qt::RightButton, 649}, {Qt::MiddleButton, 650}, {Qt::LeftButton, 65}};
    for (auto [mouseButton, x] : cases) QTest::mouseClick(&image, mouseButton, {}, QPoint(x, 300));
    ASSERT_EQ(presses.count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(presses.at(i).at(0).toInt(), cases[i].second);
}

// What is on the screen is the canvas picture, also after a later change.
TEST_F(Image1Test, ShowsTheCanvasPicture) {
    canvas.disegna_gettoni(3, 7, rosso);
    QTest::qWait(0);
    EXPECT_EQ(image.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.image());
}

// A refresh puts the picture on the screen at once, not at the next repaint.
TEST_F(Image1Test, RefreshPaintsAtOnce) {
    QTest::qWait(0);
    PaintCounter paints;
    image.installEventFilter(&paints);
    canvas.disegna_gettoni(0, 0, giallo);
    EXPECT_EQ(paints.n, 0) << "a paint alone only schedules a repaint";
    canvas.refresh();
    EXPECT_EQ(paints.n, 1);
    image.removeEventFilter(&paints);
}

}  // namespace
}  // namespace tq4
