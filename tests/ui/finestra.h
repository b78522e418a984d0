#pragma once

// A main window whose waits take no time and whose boxes answer at once, with helpers
// that press its real widgets.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "TForm1.h"
#include "TForm2.h"
#include "recorders.h"

namespace tq4::test {

class FinestraTest : public ::testing::Test {
protected:
    FinestraTest() {
        form.Form2 = &chat;
        form.disconnetti_irc = [this] { ++disconnessioni; };
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A press on the board at pixel (x, y) of the picture.
    void clicca(int x, Qt::MouseButton tasto = Qt::LeftButton, int y = 300) {
        QTest::mouseClick(form.Image1, tasto, {}, QPoint(x, y));
    }
    void clicca_colonne(const std::string& colonne_) {
        for (char c : colonne_) clicca(65 * (c - '0') + 30);
    }
    // Presses a button the user can see; a hidden one cannot be pressed.
    void premi(QPushButton* b) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is not visible";
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void esc() { QTest::keyClick(&form, Qt::Key_Escape); }

    bool menu() const { return !form.GroupBox2->isHidden(); }
    std::string etichetta() const { return form.Label1->text().toStdString(); }
    Byte cella(int x, int y) const { return form.partita.griglia(x, y); }

    QImage vuota() const {
        BoardCanvas t;
        t.dipingi_griglia_vuota();
        return t.immagine();
    }

    RecordingWorld mondo;
    RandomSource caso{7};
    TForm2 chat;
    TForm1 form{mondo, caso, TForm1::Sostituti{&mondo, &mondo}};
    int disconnessioni = 0;
};

}  // namespace tq4::test
