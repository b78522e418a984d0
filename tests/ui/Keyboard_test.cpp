// Playing from the keyboard, the keys of games at this PC, the menu's focus, and the turn
// label's promise over many games.

#include <QAction>
#include <QApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <set>

#include "HelpDialog.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

class KeyboardTest : public WindowTest {
protected:
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w != nullptr ? w : static_cast<QWidget*>(&form), Qt::Key(k), m);
    }
    void shortcut(int k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(&form, Qt::Key(k), m);
    }
    int cursor() const { return form.board->cursorColumn(); }
};

TEST_F(KeyboardTest, DigitKeysDropIntoTheirColumns) {
    press(form.twoPlayersButton);
    const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    for (int i = 0; i < kWindowBoard.width; ++i) {
        key(keys[i]);
        EXPECT_NE(cell(i, 9), kEmpty) << "key for column " << i + 1;
    }
    EXPECT_EQ(form.game.history.size(), 10);
}

// The cursor shows only after a key, moves with Left and Right, drops with Down, Space and
// Return, and goes away with the mouse; the canvas never holds its pixels.
TEST_F(KeyboardTest, TheCursorFollowsTheKeysAndHidesForTheMouse) {
    press(form.twoPlayersButton);
    std::vector<int> moves;
    QObject::connect(form.board, &BoardWidget::cursorMoved, form.board,
                     [&](int c) { moves.push_back(c); });
    EXPECT_EQ(cursor(), -1);
    key(Qt::Key_Right);
    EXPECT_EQ(cursor(), 4) << "the first key only shows the cursor";
    EXPECT_EQ(form.game.history.size(), 0);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(cursor(), 6);
    EXPECT_EQ(form.canvas.image(), emptyImage()) << "the cursor is not painted into the canvas";
    const QImage screen = form.board->grab().toImage();
    EXPECT_EQ(screen.pixel(6 * 65 + 1, 300), qRgb(255, 255, 255)) << "shown on the screen";
    EXPECT_EQ(screen.pixel(6 * 65 + 32, 300), qRgb(0, 0, 255));
    for (int k : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Return}) key(k);
    EXPECT_EQ(cell(6, 9), kRed);
    EXPECT_EQ(cell(6, 8), kYellow);
    EXPECT_EQ(cell(6, 7), kRed);
    key(Qt::Key_Left);
    EXPECT_EQ(cursor(), 5);
    for (int i = 0; i < 12; ++i) key(Qt::Key_Left);
    EXPECT_EQ(cursor(), 0) << "stops at the edge";
    click(65 * 3 + 10);
    EXPECT_EQ(cursor(), -1);
    EXPECT_EQ(cell(3, 9), kYellow);
    EXPECT_EQ(form.board->grab().toImage(),
              form.canvas.image().convertToFormat(form.board->grab().toImage().format()))
        << "with the cursor hidden the screen shows the canvas as painted";
    EXPECT_EQ(moves, (std::vector<int>{4, 5, 6, 5, 4, 3, 2, 1, 0, -1}));
}

// A key during a fall is kept like a click during a fall, and played after it in order.
TEST_F(KeyboardTest, AKeyDuringAFallIsPlayedAfterIt) {
    press(form.twoPlayersButton);
    int waits = 0;
    world.onWait = [&](int) {
        if (waits++ == 2) {
            key(Qt::Key_8);
            key(Qt::Key_Right);
            key(Qt::Key_Return);
            EXPECT_EQ(form.game.history.size(), 1) << "nothing played inside the fall";
        }
    };
    click(65 * 2 + 10);
    world.onWait = nullptr;
    EXPECT_EQ(cell(2, 9), kRed);
    EXPECT_EQ(cell(7, 9), kYellow) << "the digit key";
    EXPECT_EQ(cell(8, 9), kRed) << "Return at the cursor, moved right from column 8";
    EXPECT_EQ(form.game.history.size(), 3);
}

TEST_F(KeyboardTest, ShortcutsForNewGameUndoHintRulesAndQuit) {
    press(form.twoPlayersButton);
    clickColumns("012");
    shortcut(Qt::Key_Z);
    EXPECT_EQ(form.game.history.size(), 2);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    BoardCanvas fromBoard;
    fromBoard.paintEmptyGrid();
    fromBoard.drawToken(0, 9, kRed);
    fromBoard.drawToken(1, 9, kYellow);
    EXPECT_EQ(form.canvas.image(), fromBoard.image()) << "the picture shows the board";
    // Redo from either of its keys.
    shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.game.history.size(), 3);
    shortcut(Qt::Key_Z);
    shortcut(Qt::Key_Y);
    EXPECT_EQ(form.game.history.size(), 3);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    shortcut(Qt::Key_Z);
    world.forget();
    shortcut(Qt::Key_H);
    // The hint is looked for off the window's thread; its one flash follows the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.game.hintPending(); }, 10000));
    EXPECT_TRUE(world.callsTo("wait").size() == 1u) << "the hint's one flash";
    EXPECT_EQ(form.game.history.size(), 2);
    // After its flash the hint stays on its column until the player moves.
    const int hinted = form.board->hintColumn();
    EXPECT_GE(hinted, 0);
    EXPECT_FALSE(form.game.busy());
    clickColumns(std::string(1, static_cast<char>('0' + (hinted + 1) % 10)));
    EXPECT_EQ(form.board->hintColumn(), -1) << "a move takes the hint away";
    shortcut(Qt::Key_Z);
    shortcut(Qt::Key_N);
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_FALSE(form.game.computerPlays()) << "the same mode";
    EXPECT_FALSE(menu());
    shortcut(Qt::Key_F1, Qt::NoModifier);
    auto* rules = form.findChild<HelpDialog*>(QStringLiteral("rulesBox"));
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isVisible());
    EXPECT_TRUE(rules->text->toPlainText().contains(QStringLiteral("Ctrl+Z")));
    rules->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<HelpDialog*>() == nullptr; }));
    form.activateWindow();  // what the window manager does when the box goes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    shortcut(Qt::Key_Q);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(disconnections, 1);
}

// The rules box names every key of the window's shortcuts, each of an action's keys, and
// no shortcut that the window lacks.
TEST_F(KeyboardTest, TheRulesListEveryShortcutOfTheWindow) {
    const QString rules = QTextDocumentFragment::fromHtml(HelpDialog::rulesHtml()).toPlainText();
    QSet<QString> keys;
    for (const QAction* a : form.actions())
        for (const QKeySequence& k : a->shortcuts()) keys.insert(k.toString());
    EXPECT_GE(keys.size(), 8);
    for (const QString& k : keys) EXPECT_TRUE(rules.contains(k)) << k.toStdString();
    static const QRegularExpression shortcut(QStringLiteral(R"(Ctrl(\+\w+)+|\bF\d+\b|\bEsc\b)"));
    for (auto named = shortcut.globalMatch(rules); named.hasNext();) {
        const QString k = named.next().captured();
        EXPECT_TRUE(keys.contains(k)) << k.toStdString();
    }
}

// In an IRC match the keys of games at this PC do nothing.
TEST_F(KeyboardTest, UndoHintAndNewGameAreRefusedInAMatch) {
    form.game.beginMatch(opponentSeat("Anna"), false);
    form.startMatchBoard();
    clickColumns("4");
    ASSERT_EQ(world.ownMoves, std::vector<int>{4});
    form.game.opponentMoved(5);  // Anna's move
    world.forget();
    shortcut(Qt::Key_Z);
    shortcut(Qt::Key_H);
    shortcut(Qt::Key_N);
    EXPECT_FALSE(form.undoAction->isEnabled());
    EXPECT_FALSE(form.hintAction->isEnabled());
    EXPECT_FALSE(form.newGameAction->isEnabled());
    EXPECT_EQ(cell(4, 9), kRed);
    EXPECT_TRUE(world.log.empty());
}

TEST_F(KeyboardTest, RulesAndAboutFromTheMenu) {
    press(form.rulesButton);
    auto* rules = form.findChild<HelpDialog*>(QStringLiteral("rulesBox"));
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->text->toPlainText().contains(QStringLiteral("Il gioco su IRC")));
    rules->close();
    press(form.aboutButton);
    auto* about = form.findChild<HelpDialog*>(QStringLiteral("aboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text->toPlainText().contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(about->text->toPlainText().contains(QCoreApplication::applicationVersion()) ||
                about->text->toPlainText().contains(QStringLiteral("Versione")));
    about->close();
}

// Every start puts the focus on "Sfida il computer", and Tab never reaches a control that
// is hidden or covered (before, Tab x5 and Space opened the panel on one start and quit
// on another).
TEST_F(KeyboardTest, TheFocusStartsOnTheFirstButtonAndSkipsCoveredControls) {
    EXPECT_EQ(QApplication::focusWidget(), form.playComputerButton);
    auto covered = [&](const QWidget* w) {
        if (!w->isVisible()) return true;
        if (menu() && w == form.board) return true;
        if (!form.ircPanel->isHidden() && w->parentWidget() == form.menu && w != form.ircPanel)
            return true;
        return false;
    };
    std::set<QString> seen;
    for (int i = 0; i < 14; ++i) {
        key(Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(covered(w)) << w->objectName().toStdString();
        seen.insert(w->objectName());
    }
    EXPECT_EQ(seen, (std::set<QString>{"playComputerButton", "LevelBox", "openerBox", "lookBox",
                                       "shapesBox", "twoPlayersButton", "BoardSizeBox", "ircButton",
                                       "statisticsButton", "soundButton", "rulesButton",
                                       "aboutButton", "quitButton"}));
    press(form.ircButton);
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(covered(w)) << "with the panel open: " << w->objectName().toStdString();
    }
}

// The focused menu button wears a yellow frame that shows on the blue.
TEST_F(KeyboardTest, TheMenuFocusFrameIsYellow) {
    auto yellowPixels = [&](QPushButton* b) {
        const QImage img = form.grab().toImage();
        const QRect r(b->mapTo(&form, QPoint(0, 0)), b->size());
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, r.top() + 1) == qRgb(255, 255, 0);
        return n;
    };
    EXPECT_GT(yellowPixels(form.playComputerButton), 100);
    EXPECT_EQ(yellowPixels(form.twoPlayersButton), 0);
    for (int i = 0; i < 3 && QApplication::focusWidget() != form.twoPlayersButton; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.twoPlayersButton);
    EXPECT_EQ(yellowPixels(form.playComputerButton), 0);
    EXPECT_GT(yellowPixels(form.twoPlayersButton), 100);
}

Byte colourOf(const std::string& label) {
    if (label == "Turno : Rosso") return kRed;
    if (label == "Turno : Giallo") return kYellow;
    ADD_FAILURE() << "a label that names no colour: " << label;
    return kEmpty;
}

// The turn label always names the colour that the next drop has, whatever came before:
// wins, draws, undo, new games from the menu or from the keys, in both modes at this PC.
TEST_F(KeyboardTest, TheTurnLabelNamesTheNextDropOverManyGames) {
    QRandomGenerator picks(2024);
    int moves = 0, endings = 0;
    for (int game = 0; game < 12; ++game) {
        SCOPED_TRACE(game);
        if (!menu()) esc();
        press(game % 2 == 0 ? form.playComputerButton : form.twoPlayersButton);
        if (game == 1) {
            // One drawn game among them, through the keys.
            for (char c : std::string(kDrawnGame)) {
                const Byte expected = colourOf(turnLabel());
                const int x = c - '0';
                int y = kWindowBoard.height - 1;
                while (cell(x, y) != kEmpty) --y;
                key(c == '9' ? Qt::Key_0 : Qt::Key_1 + x);
                if (form.game.grid != Grid{}) {
                    EXPECT_EQ(cell(x, y), expected);
                }
                ++moves;
            }
            EXPECT_EQ(world.messages.back(), kDrawText);
            EXPECT_EQ(turnLabel(), "Turno : Giallo") << "yellow made the 100th move";
        }
        for (int step = 0; step < 60; ++step) {
            const int choice = int(picks.bounded(10));
            if (choice == 0) {
                shortcut(Qt::Key_Z);
            } else if (choice == 1 && step % 7 == 0) {
                shortcut(Qt::Key_N);
            } else {
                const int x = int(picks.bounded(kWindowBoard.width));
                if (!form.game.grid.isColumnOpen(x)) continue;
                int y = kWindowBoard.height - 1;
                while (cell(x, y) != kEmpty) --y;
                const Byte expected = colourOf(turnLabel());
                int found = -1;
                const std::size_t box = world.messages.size();
                world.onMessage = [&](const std::string&) {
                    if (found < 0) found = cell(x, y);
                };
                click(65 * x + 20);
                world.onMessage = nullptr;
                if (found < 0) found = cell(x, y);
                EXPECT_EQ(found, expected) << "column " << x;
                endings += world.messages.size() > box;
                ++moves;
            }
            colourOf(turnLabel());
        }
    }
    EXPECT_GT(endings, 5) << "the games went through wins";
    EXPECT_GT(moves, 500);
}

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// A quick player at one PC with the real frame timer: ten digit keys 0.4 s apart into one
// column, each pressed while the token before it is still falling. Every move lands, in
// the order of the keys, the colours alternating.
TEST(KeyboardQtTest, KeysFourTenthsOfASecondApartAllLandInOrder) {
    RecordingWorld world;
    RandomSource random{5};
    MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.twoPlayersButton, Qt::LeftButton);

    int pressed = 0;
    int pressedDuringAFall = 0;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    QObject::connect(&keys, &QTimer::timeout, &form, [&] {
        pressedDuringAFall += form.game.busy();
        QTest::keyClick(form.board, Qt::Key_5);
        if (++pressed == kWindowBoard.height) keys.stop();
    });
    keys.start(400);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return pressed == kWindowBoard.height && !form.game.busy() &&
                   form.game.events().empty();
        },
        15000));
    EXPECT_GE(pressedDuringAFall, 5) << "the keys came while tokens fell";
    ASSERT_EQ(form.game.history.size(), kWindowBoard.height);
    for (int y = 0; y < kWindowBoard.height; ++y)
        EXPECT_EQ(form.game.grid(4, kWindowBoard.height - 1 - y), y % 2 == 0 ? kRed : kYellow) << y;
}

}  // namespace
}  // namespace tq4::test
