#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "Appearance.h"
#include "BoardAccessible.h"
#include "MainWindow.h"
#include "NewsBanner.h"
#include "ThemeChoice.h"
#include "recorders.h"

namespace tq4::test {
namespace {

class ThemesTest : public ::testing::Test {
protected:
    ThemesTest() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void theme(BoardTheme::Look look, bool shapes) {
        BoardTheme t;
        t.look = look;
        t.shapes = shapes;
        form.themeChoice->setTheme(t);
    }
    // Red in column 0 and yellow in column 1, at the foot.
    void twoTokens() {
        form.twoPlayersClicked();
        form.chooseColumn(0);
        form.chooseColumn(1);
    }
    // A pixel of the canvas in cell (x, 9), at (u, v) of its disc (-1 .. 1 across and down).
    QColor at(const QImage& picture, int x, double u, double v) const {
        const BoardCanvas::Geometry g = form.canvas.geometry(picture.size());
        const QRect disc = g.discBox(x, 9);
        return picture.pixelColor(disc.left() + int((u + 1) / 2 * (disc.width() - 1)),
                                  disc.top() + int((v + 1) / 2 * (disc.height() - 1)));
    }

    RecordingWorld world;
    RandomSource random{2};
    MainWindow form{random, MainWindow::Substitutes{&world, &world}};
};

// In high contrast every text of the window stands at least 7:1 off what is behind it, and
// every token's edge, fill and mark off what is beside it, as measured on the pixels drawn.
TEST_F(ThemesTest, HighContrastKeepsEveryTextAndTokenEdgeAtSevenToOne) {
    theme(BoardTheme::Look::HighContrast, true);
    twoTokens();
    const QImage board = form.canvas.image();
    const QColor around =
        board.pixelColor(form.canvas.geometry(board.size()).discBox(5, 5).topLeft());
    for (const int column : {0, 1}) {
        SCOPED_TRACE(column == 0 ? "red" : "yellow");
        const QColor rim = at(board, column, 0, -1);
        const QColor fill = at(board, column, 0.05, 0.75);
        const QColor mark = column == 0 ? at(board, column, 0, 0) : at(board, column, 0.41, 0);
        EXPECT_GE(contrastRatio(rim, around), 7) << "the edge against the board";
        EXPECT_GE(contrastRatio(fill, around), 7) << "the token against the board";
        EXPECT_GE(contrastRatio(mark, fill), 7) << "the mark on the token";
    }
    EXPECT_GE(contrastRatio(kHighContrastTitleRed, kHighContrastBackground), 7);
    EXPECT_GE(contrastRatio(QColor(255, 255, 0), kHighContrastBackground), 7);

    const auto checkTexts = [&](const char* view) {
        SCOPED_TRACE(view);
        form.news(News::Notice, "notizia", nullptr);
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || w == form.titleBack || w == form.titleFront) continue;
            // A disabled control's grey text is no text to read (as the contrast rules say).
            if (!w->isEnabled()) continue;
            QPalette::ColorRole ink = w->foregroundRole(), paper = QPalette::NoRole;
            if ((qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w)) ||
                qobject_cast<QComboBox*>(w)) {
                ink = QPalette::ButtonText;
                paper = QPalette::Button;
            } else if (qobject_cast<QLineEdit*>(w)) {
                ink = QPalette::Text;
                paper = QPalette::Base;
            } else if (auto* l = qobject_cast<QLabel*>(w); !(l && !l->text().isEmpty()) &&
                                                           !qobject_cast<QCheckBox*>(w) &&
                                                           !qobject_cast<QGroupBox*>(w)) {
                continue;
            }
            const QWidget* under = w;
            if (paper == QPalette::NoRole) {
                while (!under->autoFillBackground() && !under->isWindow())
                    under = under->parentWidget();
                paper = under->backgroundRole();
            }
            EXPECT_GE(contrastRatio(w->palette().color(ink), under->palette().color(paper)), 7)
                << w->objectName().toStdString();
        }
        form.newsBanner->withdrawAll();
    };
    checkTexts("a game");
    form.showMenuOverBoard();
    checkTexts("the menu");
    form.ircClicked();
    checkTexts("the IRC panel");
}

// Every look draws the board its own way; the classic one, the default, is the picture the
// game always had, pixel for pixel, and comes back whole after another; the shapes mark the
// two colours on every look, drawn on the screen's own pixels at a scale of 2 too, and a
// screen reader hears them in each cell's description.
TEST_F(ThemesTest, EveryLookDrawsItsBoardAndTheShapesMarkBothColours) {
    twoTokens();
    const QImage classic = form.canvas.image();
    BoardCanvas original;
    original.paintEmptyGrid();
    original.drawToken(0, 9, kRed);
    original.drawToken(1, 9, kYellow);
    EXPECT_EQ(classic, original.image()) << "the classic look is the default";
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(form.board)->child(9 * 10);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Description), QString());

    for (const BoardTheme::Look look :
         {BoardTheme::Look::Classic, BoardTheme::Look::Modern, BoardTheme::Look::HighContrast}) {
        for (const bool shapes : {false, true}) {
            SCOPED_TRACE(std::to_string(int(look)) + (shapes ? " with shapes" : ""));
            theme(look, shapes);
            EXPECT_EQ(form.canvas.image() == classic, look == BoardTheme::Look::Classic && !shapes);
            for (const QSize size : {QSize(651, 651), QSize(1302, 1302)}) {
                const QImage picture = form.canvas.render(form.canvas.geometry(size));
                const QColor mark = form.canvas.theme().colours().mark;
                EXPECT_EQ(at(picture, 0, 0, 0) == mark, shapes) << "the cross on red";
                EXPECT_EQ(at(picture, 1, 0.41, 0) == mark, shapes) << "the diamond on yellow";
                EXPECT_NE(at(picture, 1, 0, 0), mark) << "the diamond is an outline";
                // A hole a falling token crossed and one nothing ever reached look the same.
                const BoardCanvas::Geometry g = form.canvas.geometry(size);
                EXPECT_EQ(picture.pixelColor(g.discBox(9, 5).center()),
                          picture.pixelColor(g.discBox(0, 5).center()));
            }
            cell = QAccessible::queryAccessibleInterface(form.board)->child(9 * 10);
            EXPECT_EQ(cell->text(QAccessible::Description),
                      shapes ? QStringLiteral("segnato con una croce") : QString());
        }
    }
    theme(BoardTheme::Look::Classic, false);
    EXPECT_EQ(form.canvas.image(), classic);
}

// Modern follows the desktop's palette, light or dark, also when it changes.
TEST_F(ThemesTest, ModernFollowsTheDesktopsLightOrDarkPalette) {
    const QPalette light = QApplication::palette();
    theme(BoardTheme::Look::Modern, false);
    EXPECT_FALSE(form.canvas.theme().dark);
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_TRUE(form.canvas.theme().dark);
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_FALSE(form.canvas.theme().dark);
}

// The look and the shapes are kept in the settings file as they are chosen and come back
// with the next run.
TEST(ThemeChoiceTest, TheChoiceIsKeptBetweenRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    RecordingWorld world;
    RandomSource random{1};
    {
        SettingsFile file(path);
        MainWindow form(random, MainWindow::Substitutes{&world, &world});
        form.themeChoice->remember(file);
        EXPECT_EQ(form.themeChoice->theme().look, BoardTheme::Look::Classic);
        form.themeChoice->lookBox->setCurrentIndex(2);
        form.themeChoice->shapesBox->setChecked(true);
        EXPECT_EQ(file.read().value(ThemeChoice::kLookKey).toString(),
                  QStringLiteral("Alto contrasto"));
    }
    SettingsFile file(path);
    MainWindow form(random, MainWindow::Substitutes{&world, &world});
    form.themeChoice->remember(file);
    EXPECT_EQ(form.canvas.theme().look, BoardTheme::Look::HighContrast);
    EXPECT_TRUE(form.canvas.theme().shapes);
    EXPECT_EQ(form.palette().color(QPalette::Window), kHighContrastBackground);
}

}  // namespace
}  // namespace tq4::test
