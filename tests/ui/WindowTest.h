#pragma once

// A main window whose waits take no time and whose boxes answer at once, with helpers
// that press its real widgets.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ChatWindow.h"
#include "MainWindow.h"
#include "recorders.h"

namespace tq4::test {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        form.chatWindow = &chat;
        form.disconnectIrc = [this] { ++disconnections; };
        form.game.attachMatch(&world);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A press on the board at pixel (x, y) of the picture.
    void click(int x, Qt::MouseButton mouseButton = Qt::LeftButton, int y = 300) {
        QTest::mouseClick(form.board, mouseButton, {}, QPoint(x, y));
    }
    void clickColumns(const std::string& columns) {
        for (char c : columns) click(65 * (c - '0') + 30);
    }
    // Presses a button the user can see; a hidden one cannot be pressed.
    void press(QPushButton* b) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is not visible";
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void esc() { QTest::keyClick(&form, Qt::Key_Escape); }

    bool menu() const { return !form.menu->isHidden(); }
    std::string turnLabel() const { return form.turnText->text().toStdString(); }
    Byte cell(int x, int y) const { return form.game.grid(x, y); }

    QImage emptyImage() const {
        BoardCanvas t;
        t.paintEmptyGrid();
        return t.image();
    }

    RecordingWorld world;
    RandomSource random{7};
    ChatWindow chat;
    MainWindow form{random, MainWindow::Substitutes{&world, &world}};
    int disconnections = 0;
};

}  // namespace tq4::test
