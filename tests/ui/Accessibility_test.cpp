// The main window as assistive technology reads it, through Qt's accessibility interfaces
// on the real widgets.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "BoardAccessible.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

// Qt sends accessibility events only while a screen reader is listening through the
// platform's bridge, which the offscreen platform lacks; here the tests read the state the
// events announce, and tests/ui/atspi_board.py hears the events themselves on a real bus.
class AccessibilityTest : public WindowTest {
protected:
    AccessibilityTest() {
        QObject::connect(&form.announcer, &BoardAnnouncer::announced,
                         [this](const QString& t) { announcements.push_back(t); });
    }

    QAccessibleInterface* board() const {
        return QAccessible::queryAccessibleInterface(form.board);
    }
    QAccessibleTableInterface* table() const { return board()->tableInterface(); }
    QString cellName(int column, int row) const {
        return table()->cellAt(row - 1, column - 1)->text(QAccessible::Name);
    }
    // The game view with the board holding the keyboard focus, as keyboard play has it.
    void focusTheBoard() {
        press(form.twoPlayersButton);
        form.board->setFocusPolicy(Qt::StrongFocus);
        form.board->setFocus();
        ASSERT_TRUE(form.board->hasFocus());
    }

    std::vector<QString> announcements;
};

// The board is a 10 x 10 table whose cells say column, row (both from 1, row 1 at the top)
// and content, and follow the board data.
TEST_F(AccessibilityTest, TheBoardIsATableOfNamedCells) {
    QAccessibleInterface* t = board();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Griglia di gioco"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(table()->columnCount(), 10);
    ASSERT_EQ(t->childCount(), 100);
    for (int i = 0; i < 100; ++i) {
        QAccessibleInterface* c = t->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->role(), QAccessible::Cell);
        EXPECT_EQ(c->parent(), t);
        EXPECT_EQ(t->indexOfChild(c), i);
        EXPECT_EQ(c->text(QAccessible::Name),
                  QStringLiteral("Colonna %1, riga %2: vuota").arg(i % 10 + 1).arg(i / 10 + 1));
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), i / 10);
        EXPECT_EQ(c->tableCellInterface()->columnIndex(), i % 10);
        EXPECT_EQ(c->tableCellInterface()->table(), t);
        EXPECT_TRUE(t->rect().contains(c->rect())) << i;
        EXPECT_EQ(t->childAt(c->rect().center().x(), c->rect().center().y()), c) << i;
    }
    EXPECT_EQ(t->child(7), t->child(7));  // one interface per cell

    press(form.twoPlayersButton);
    clickColumns("33");
    EXPECT_EQ(cellName(4, 10), QStringLiteral("Colonna 4, riga 10: rosso"));
    EXPECT_EQ(cellName(4, 9), QStringLiteral("Colonna 4, riga 9: giallo"));
    EXPECT_EQ(cellName(4, 8), QStringLiteral("Colonna 4, riga 8: vuota"));
    EXPECT_EQ(cellName(1, 1), QStringLiteral("Colonna 1, riga 1: vuota"));
}

// Every move is announced as the board's description, by colour and column, the win with
// it; the frames of the falls and the flashes announce nothing.
TEST_F(AccessibilityTest, EveryMoveIsAnnouncedOnTheBoard) {
    press(form.twoPlayersButton);
    std::vector<QString> descriptions;
    for (const char c : std::string("0101010")) {
        click(65 * (c - '0') + 30);
        descriptions.push_back(board()->text(QAccessible::Description));
    }
    ASSERT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(descriptions,
              (std::vector<QString>{"Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                    "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                    "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                    "Nuova partita."}));
    EXPECT_EQ(announcements,
              (std::vector<QString>{
                  "Rosso nella colonna 1.", "Giallo nella colonna 2.", "Rosso nella colonna 1.",
                  "Giallo nella colonna 2.", "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                  "Rosso nella colonna 1. Ha vinto il rosso.", "Nuova partita."}));

    // Against the computer its reply is announced too.
    esc();
    press(form.playComputerButton);
    announcements.clear();
    click(65 * 4 + 30);
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[0], QStringLiteral("Rosso nella colonna 5."));
    EXPECT_TRUE(announcements[1].startsWith(QStringLiteral("Giallo nella colonna ")))
        << announcements[1].toStdString();
    EXPECT_EQ(board()->text(QAccessible::Description), announcements[1]);
}

// The column cursor's landing cell is the focused cell while the board has the focus; it
// rises as the column fills, and there is none with the cursor hidden or the focus away.
TEST_F(AccessibilityTest, TheCursorColumnIsTheFocusedCell) {
    focusTheBoard();
    EXPECT_EQ(board()->focusChild(), nullptr);
    form.board->setCursorColumn(3);
    QAccessibleInterface* c = board()->focusChild();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Colonna 4, riga 10: vuota"));
    EXPECT_TRUE(c->state().focused);
    EXPECT_FALSE(table()->cellAt(9, 4)->state().focused);

    EXPECT_TRUE(c->text(QAccessible::Description).isEmpty());

    // The focused cell is the object of interest: it carries the move, until the cursor
    // moves on.
    QTest::keyClick(form.board, Qt::Key_Down);  // red lands in the cursor's column
    c = board()->focusChild();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Colonna 4, riga 9: vuota"));
    EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("Rosso nella colonna 4."));
    // Yellow elsewhere, as a reply that comes from no key or click on the board: the same
    // cell, the new move.
    form.boardPressed(65 * 6 + 30);
    EXPECT_EQ(board()->focusChild(), c);
    EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("Giallo nella colonna 7."));
    EXPECT_TRUE(table()->cellAt(9, 6)->text(QAccessible::Description).isEmpty());
    form.board->setCursorColumn(6);
    EXPECT_EQ(board()->focusChild()->text(QAccessible::Name),
              QStringLiteral("Colonna 7, riga 9: vuota"));
    EXPECT_TRUE(board()->focusChild()->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(c->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(board()->text(QAccessible::Description), QStringLiteral("Giallo nella colonna 7."));

    form.board->setCursorColumn(-1);
    EXPECT_EQ(board()->focusChild(), nullptr);
    form.board->setCursorColumn(0);
    ASSERT_NE(board()->focusChild(), nullptr);
    form.turnText->setFocusPolicy(Qt::StrongFocus);
    form.turnText->setFocus();
    EXPECT_EQ(board()->focusChild(), nullptr);
    EXPECT_FALSE(table()->cellAt(9, 0)->state().focused);
}

// Buttons, boxes and labels are read by their names; the controls without a text of their
// own have one.
TEST_F(AccessibilityTest, ControlsKeepTheirNames) {
    press(form.ircButton);
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&chat)}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QListWidget*>(w) &&
                !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
                continue;
            if (qobject_cast<QGroupBox*>(w) && static_cast<QGroupBox*>(w)->title().isEmpty())
                continue;  // the menu box: only a frame
            // The foot strip's lines while they say nothing, the news banner without news.
            if (!w->isVisibleTo(window)) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(i, nullptr);
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty());
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                EXPECT_EQ(i->text(QAccessible::Name), b->text());
            }
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.nickEdit)->text(QAccessible::Name),
              QStringLiteral("Nick : "));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.statusLabel)->text(QAccessible::Name),
              QStringLiteral("Stato: non connesso"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.titleBack)->text(QAccessible::Name),
              QStringLiteral("Tarvo Quinzo 4"));
}

// What the IRC panel covers (the menu's buttons) and what the menu covers (the board) never
// has the focus: not by Tab, not when the cover appears over the focused control.
TEST_F(AccessibilityTest, NothingCoveredIsEverFocused) {
    const std::vector<QWidget*> underThePanel{form.playComputerButton, form.twoPlayersButton,
                                              form.ircButton, form.quitButton,
                                              form.backToGameButton};
    const auto expectNoneFocused = [](const std::vector<QWidget*>& covered) {
        for (QWidget* w : covered) {
            EXPECT_FALSE(w->hasFocus()) << w->objectName().toStdString();
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->state().focused)
                << w->objectName().toStdString();
        }
    };

    // From the menu to a game and back: the board had the focus, the menu covers it.
    focusTheBoard();
    esc();
    ASSERT_TRUE(menu());
    form.backToGameButton->show();
    expectNoneFocused({form.board});
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_Tab);
        expectNoneFocused({form.board});
    }

    // The panel opened by the keyboard, from its own button, which it then covers.
    form.ircButton->setFocus();
    QTest::keyClick(form.ircButton, Qt::Key_Space);
    ASSERT_TRUE(form.ircPanel->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(form.ircPanel->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_Tab);
        expectNoneFocused(underThePanel);
        expectNoneFocused({form.board});
    }

    // Back from the panel, the menu's buttons take the focus again.
    press(form.backFromIrcButton);
    form.twoPlayersButton->setFocus();
    EXPECT_TRUE(form.twoPlayersButton->hasFocus());
}

}  // namespace
}  // namespace tq4::test
