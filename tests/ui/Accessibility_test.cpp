// The main window as assistive technology reads it, through Qt's accessibility interfaces
// on the real widgets.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "BoardAccessible.h"
#include "finestra.h"

namespace tq4::test {
namespace {

// Qt sends accessibility events only while a screen reader is listening through the
// platform's bridge, which the offscreen platform lacks; here the tests read the state the
// events announce, and tests/ui/atspi_board.py hears the events themselves on a real bus.
class AccessibilityTest : public FinestraTest {
protected:
    AccessibilityTest() {
        QObject::connect(&form.announcer, &BoardAnnouncer::announced,
                         [this](const QString& t) { annunci.push_back(t); });
    }

    QAccessibleInterface* tavola() const {
        return QAccessible::queryAccessibleInterface(form.Image1);
    }
    QAccessibleTableInterface* tabella() const { return tavola()->tableInterface(); }
    QString cella_nome(int colonna, int riga) const {
        return tabella()->cellAt(riga - 1, colonna - 1)->text(QAccessible::Name);
    }
    // The game view with the board holding the keyboard focus, as keyboard play has it.
    void tastiera_sulla_tavola() {
        premi(form.Button2);
        form.Image1->setFocusPolicy(Qt::StrongFocus);
        form.Image1->setFocus();
        ASSERT_TRUE(form.Image1->hasFocus());
    }

    std::vector<QString> annunci;
};

// The board is a 10 x 10 table whose cells say column, row (both from 1, row 1 at the top)
// and content, and follow the board data.
TEST_F(AccessibilityTest, TheBoardIsATableOfNamedCells) {
    QAccessibleInterface* t = tavola();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Griglia di gioco"));
    ASSERT_NE(tabella(), nullptr);
    EXPECT_EQ(tabella()->rowCount(), 10);
    EXPECT_EQ(tabella()->columnCount(), 10);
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

    premi(form.Button2);
    clicca_colonne("33");
    EXPECT_EQ(cella_nome(4, 10), QStringLiteral("Colonna 4, riga 10: rosso"));
    EXPECT_EQ(cella_nome(4, 9), QStringLiteral("Colonna 4, riga 9: giallo"));
    EXPECT_EQ(cella_nome(4, 8), QStringLiteral("Colonna 4, riga 8: vuota"));
    EXPECT_EQ(cella_nome(1, 1), QStringLiteral("Colonna 1, riga 1: vuota"));
}

// Every move is announced as the board's description, by colour and column, the win with
// it; the frames of the falls and the flashes announce nothing.
TEST_F(AccessibilityTest, EveryMoveIsAnnouncedOnTheBoard) {
    premi(form.Button2);
    std::vector<QString> dette;
    for (const char c : std::string("0101010")) {
        clicca(65 * (c - '0') + 30);
        dette.push_back(tavola()->text(QAccessible::Description));
    }
    ASSERT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(dette, (std::vector<QString>{"Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                           "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                           "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                           "Nuova partita."}));
    EXPECT_EQ(annunci,
              (std::vector<QString>{
                  "Rosso nella colonna 1.", "Giallo nella colonna 2.", "Rosso nella colonna 1.",
                  "Giallo nella colonna 2.", "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                  "Rosso nella colonna 1. Ha vinto il rosso.", "Nuova partita."}));

    // Against the computer its reply is announced too.
    esc();
    premi(form.Button1);
    annunci.clear();
    clicca(65 * 4 + 30);
    ASSERT_EQ(annunci.size(), 2u);
    EXPECT_EQ(annunci[0], QStringLiteral("Rosso nella colonna 5."));
    EXPECT_TRUE(annunci[1].startsWith(QStringLiteral("Giallo nella colonna ")))
        << annunci[1].toStdString();
    EXPECT_EQ(tavola()->text(QAccessible::Description), annunci[1]);
}

// The column cursor's landing cell is the focused cell while the board has the focus; it
// rises as the column fills, and there is none with the cursor hidden or the focus away.
TEST_F(AccessibilityTest, TheCursorColumnIsTheFocusedCell) {
    tastiera_sulla_tavola();
    EXPECT_EQ(tavola()->focusChild(), nullptr);
    form.Image1->setCursorColumn(3);
    QAccessibleInterface* c = tavola()->focusChild();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Colonna 4, riga 10: vuota"));
    EXPECT_TRUE(c->state().focused);
    EXPECT_FALSE(tabella()->cellAt(9, 4)->state().focused);

    EXPECT_TRUE(c->text(QAccessible::Description).isEmpty());

    // The focused cell is the object of interest: it carries the move, until the cursor
    // moves on.
    clicca(65 * 3 + 30);  // red lands in the cursor's column
    c = tavola()->focusChild();
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Colonna 4, riga 9: vuota"));
    EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("Rosso nella colonna 4."));
    clicca(65 * 6 + 30);  // yellow elsewhere: the same cell, the new move
    EXPECT_EQ(tavola()->focusChild(), c);
    EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("Giallo nella colonna 7."));
    EXPECT_TRUE(tabella()->cellAt(9, 6)->text(QAccessible::Description).isEmpty());
    form.Image1->setCursorColumn(6);
    EXPECT_EQ(tavola()->focusChild()->text(QAccessible::Name),
              QStringLiteral("Colonna 7, riga 9: vuota"));
    EXPECT_TRUE(tavola()->focusChild()->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(c->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(tavola()->text(QAccessible::Description), QStringLiteral("Giallo nella colonna 7."));

    form.Image1->setCursorColumn(-1);
    EXPECT_EQ(tavola()->focusChild(), nullptr);
    form.Image1->setCursorColumn(0);
    ASSERT_NE(tavola()->focusChild(), nullptr);
    form.Label1->setFocusPolicy(Qt::StrongFocus);
    form.Label1->setFocus();
    EXPECT_EQ(tavola()->focusChild(), nullptr);
    EXPECT_FALSE(tabella()->cellAt(9, 0)->state().focused);
}

// Buttons, boxes and labels are read by their names; the controls without a text of their
// own have one.
TEST_F(AccessibilityTest, ControlsKeepTheirNames) {
    premi(form.Button3);
    for (QWidget* finestra : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&chat)}) {
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QListWidget*>(w) &&
                !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
                continue;
            if (qobject_cast<QGroupBox*>(w) && static_cast<QGroupBox*>(w)->title().isEmpty())
                continue;  // the menu box: only a frame
            SCOPED_TRACE(w->objectName().toStdString());
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(i, nullptr);
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty());
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                EXPECT_EQ(i->text(QAccessible::Name), b->text());
            }
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Edit1)->text(QAccessible::Name),
              QStringLiteral("Nick : "));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Label9)->text(QAccessible::Name),
              QStringLiteral("Status : Non connesso"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Label6)->text(QAccessible::Name),
              QStringLiteral("Tarvo Quinzo 4"));
}

// What the IRC panel covers (the menu's buttons) and what the menu covers (the board) never
// has the focus: not by Tab, not when the cover appears over the focused control.
TEST_F(AccessibilityTest, NothingCoveredIsEverFocused) {
    const std::vector<QWidget*> sotto_il_pannello{form.Button1, form.Button2, form.Button3,
                                                  form.Button4, form.Button5};
    const auto nessuno_coperto = [](const std::vector<QWidget*>& coperti) {
        for (QWidget* w : coperti) {
            EXPECT_FALSE(w->hasFocus()) << w->objectName().toStdString();
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->state().focused)
                << w->objectName().toStdString();
        }
    };

    // From the menu to a game and back: the board had the focus, the menu covers it.
    tastiera_sulla_tavola();
    esc();
    ASSERT_TRUE(menu());
    form.Button5->show();
    nessuno_coperto({form.Image1});
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_Tab);
        nessuno_coperto({form.Image1});
    }

    // The panel opened by the keyboard, from its own button, which it then covers.
    form.Button3->setFocus();
    QTest::keyClick(form.Button3, Qt::Key_Space);
    ASSERT_TRUE(form.Panel1->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(form.Panel1->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_Tab);
        nessuno_coperto(sotto_il_pannello);
        nessuno_coperto({form.Image1});
    }

    // Back from the panel, the menu's buttons take the focus again.
    premi(form.Button6);
    form.Button2->setFocus();
    EXPECT_TRUE(form.Button2->hasFocus());
}

}  // namespace
}  // namespace tq4::test
