#include "Image1.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace tq4 {
namespace {

struct ContaDipinti : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        n += e->type() == QEvent::Paint;
        return false;
    }
};

class Image1Test : public ::testing::Test {
protected:
    Image1Test() {
        tela.dipingi_griglia_vuota();
        immagine.setGeometry(0, 0, 651, 651);
        immagine.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&immagine));
    }

    BoardCanvas tela;
    Image1 immagine{tela};
};

// Any mouse button makes a move, so every button reports its pixel column.
TEST_F(Image1Test, EveryMouseButtonReportsThePressedColumn) {
    QSignalSpy premuti(&immagine, &Image1::pressed);
    const std::pair<Qt::MouseButton, int> casi[] = {
        {Qt::LeftButton, 0}, {Qt::RightButton, 649}, {Qt::MiddleButton, 650}, {Qt::LeftButton, 65}};
    for (auto [tasto, x] : casi) QTest::mouseClick(&immagine, tasto, {}, QPoint(x, 300));
    ASSERT_EQ(premuti.count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(premuti.at(i).at(0).toInt(), casi[i].second);
}

// What is on the screen is the canvas picture, also after a later change.
TEST_F(Image1Test, ShowsTheCanvasPicture) {
    tela.disegna_gettoni(3, 7, rosso);
    QTest::qWait(0);
    EXPECT_EQ(immagine.grab().toImage().convertToFormat(QImage::Format_RGB32), tela.immagine());
}

// A refresh puts the picture on the screen at once, not at the next repaint.
TEST_F(Image1Test, RefreshPaintsAtOnce) {
    QTest::qWait(0);
    ContaDipinti dipinti;
    immagine.installEventFilter(&dipinti);
    tela.disegna_gettoni(0, 0, giallo);
    EXPECT_EQ(dipinti.n, 0) << "a paint alone only schedules a repaint";
    tela.aggiorna();
    EXPECT_EQ(dipinti.n, 1);
    immagine.removeEventFilter(&dipinti);
}

}  // namespace
}  // namespace tq4
