#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Appearance.h"
#include "WindowGeometry.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

using MainWindowTest = WindowTest;

QString textOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The layout the other copies' players know: every control where the window's table puts
// it, with its text and its visibility at start.
TEST_F(MainWindowTest, ControlsStartWhereTheLayoutTablePutsThem) {
    for (const MainWindow::ControlEntry& c : MainWindow::layout()) {
        SCOPED_TRACE(c.name);
        const QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent));
        if (c.rect.isEmpty()) {
            EXPECT_EQ(w->pos(), c.rect.topLeft());
            EXPECT_EQ(w->size(), w->sizeHint()) << "sized to its text";
        } else {
            EXPECT_EQ(w->geometry(), c.rect);
        }
        if (c.text != nullptr) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(!w->isHidden(), c.visible);
    }
    EXPECT_EQ(chat.chatLogView->geometry(), QRect(2, -1, 335, 202));
    EXPECT_EQ(chat.chatInput->geometry(), QRect(2, 200, 335, 21));
    EXPECT_TRUE(form.chatLogView->isReadOnly());
    EXPECT_TRUE(chat.chatLogView->isReadOnly());
    EXPECT_EQ(form.memberRefreshTimer->interval(), 2000);
    EXPECT_FALSE(form.memberRefreshTimer->isActive());
    EXPECT_FALSE(form.menuAction->isEnabled());
    EXPECT_EQ(form.menuAction->shortcut(), QKeySequence(Qt::Key_Escape));
}

// What a player would see as a broken layout, in each view of the window: a control
// outside its parent, two shown controls over each other, a text cut off. Controls meet
// on one-pixel borders in the original layout; the title's two labels lie over each other
// on purpose, and the menu and the panel cover what is beneath them.
class LayoutFaults : public MainWindowTest {
protected:
    void check(const char* view) {
        SCOPED_TRACE(view);
        // The borders of one pixel, scaled with the window.
        const int border = static_cast<int>(std::ceil(form.scale()));
        std::vector<QWidget*> shown;
        for (const MainWindow::ControlEntry& c : MainWindow::layout()) {
            QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
            if (w->isVisibleTo(&form)) shown.push_back(w);
        }
        for (QWidget* w : shown) {
            const std::string name = w->objectName().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << name << " leaves its parent";
            // Nor over the frame a group box draws at its edges.
            if (qobject_cast<const QGroupBox*>(w->parentWidget()) != nullptr) {
                EXPECT_LE(w->geometry().right(), w->parentWidget()->width() - 1 - border)
                    << name << " lies over its frame";
            }
            fits(w);
            for (QWidget* v : shown) {
                if (v <= w || v->parentWidget() != w->parentWidget() || byDesign(w, v)) continue;
                const QRect common = w->geometry() & v->geometry();
                EXPECT_FALSE(common.width() > border && common.height() > border)
                    << name << " and " << v->objectName().toStdString() << " overlap";
            }
        }
    }
    static bool byDesign(const QWidget* a, const QWidget* b) {
        const QSet<QString> names{a->objectName(), b->objectName()};
        if (names == QSet<QString>{"titleBack", "titleFront"}) return true;
        return names.contains("menu") || names.contains("ircPanel");
    }
    static void fits(const QWidget* w) {
        const std::string name = w->objectName().toStdString();
        const QFontMetrics m(w->font());
        if (auto* b = qobject_cast<const QPushButton*>(w)) {
            EXPECT_LE(m.horizontalAdvance(b->text()) + 8, b->width()) << name;
            EXPECT_LE(m.height(), b->height() - 4) << name;
        } else if (auto* l = qobject_cast<const QLabel*>(w); l && l->textFormat() != Qt::RichText) {
            EXPECT_LE(m.horizontalAdvance(l->text().trimmed()), l->contentsRect().width())
                << name << ": " << l->text().toStdString();
            EXPECT_LE(m.height(), l->height()) << name;
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_LE(m.horizontalAdvance(g->title()) + 16, g->width()) << name;
        }
    }
};

TEST_F(LayoutFaults, NoViewOfTheWindowIsBroken) {
    check("menu at start");
    press(form.ircButton);
    check("IRC panel");
    press(form.backFromIrcButton);
    press(form.twoPlayersButton);
    clickColumns("0101010");
    check("two at one PC, after a win");
    esc();
    press(form.playComputerButton);
    clickColumns("0");
    // A hundred wins of the player: three reds beside the computer's opening, and the fourth.
    for (int i = 0; i < 100; ++i) {
        const int column = form.game.grid.isColumnOpen(0) && form.game.grid(0, 9) == kEmpty ? 0 : 1;
        Grid g = form.game.grid;
        test::put(g, form.game.humanColour, {{column, 9}, {column, 8}, {column, 7}});
        form.game.setPosition(g, form.game.humanColour);
        form.game.columnChosen(column);
    }
    ASSERT_EQ(form.game.score.firstWinsCount(), 100);
    check("against the computer, a long score");
    // An IRC match with the longest nickname and the longest turn label.
    const std::string longNick(30, 'W');
    form.game.beginMatch(opponentSeat(longNick), true);
    form.startMatchBoard();
    check("IRC match");
    EXPECT_EQ(turnLabel(), kTurnOpponent);
    EXPECT_TRUE(form.scoreLabel->text().contains(QStringLiteral("Pari 0")))
        << "a long nickname is shortened, the counts stay";
    form.game.endMatch();
    watchMatchOf(form.game, longNick, "");
    form.startMatchBoard();
    form.game.watchedMove(0, std::string(30, 'M'));
    check("watching");
}

// The sizes a player gives the window: the smallest, a netbook's, the Done sizes, a wide
// one (the layout centred between blue bands) and twice the layout.
const QSize kWindowSizes[] = {{488, 505},  {520, 540}, {651, 673},  {900, 930},
                              {1000, 673}, {651, 900}, {1302, 1346}};

// At every size the window's views stay whole: the layout scales, texts still fit.
TEST_F(LayoutFaults, NoViewIsBrokenAtAnySize) {
    const std::string longNick(30, 'W');
    for (const QSize size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        form.resize(size);
        ASSERT_EQ(form.size(), size);
        const double scale = WindowGeometry::scaleFor(size);
        EXPECT_EQ(form.board->width(), std::lround(651 * scale));
        EXPECT_EQ(form.board->height(), form.board->width());
        EXPECT_TRUE(form.rect().contains(form.board->geometry())) << "the whole board shows";
        check("menu");
        press(form.ircButton);
        check("IRC panel");
        press(form.backFromIrcButton);
        press(form.playComputerButton);
        clickColumns("0");
        check("against the computer");
        form.game.beginMatch(opponentSeat(longNick), true);
        form.startMatchBoard();
        check("IRC match, a long nickname");
        form.game.endMatch();
        esc();
    }
}

// A click drops into the column drawn under the pointer at every size of the window: the
// columns are read off the window's picture as it is on the screen.
TEST_F(MainWindowTest, ClicksDropIntoTheColumnUnderThePointerAtEverySize) {
    for (const QSize size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        form.resize(size);
        if (!menu()) esc();
        press(form.twoPlayersButton);
        QTest::qWait(0);
        const QImage shown = form.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        // The board's columns along a row of its top cells: each starts with a grey line.
        const QPoint board = form.board->mapTo(&form, QPoint(0, 0));
        const int row = static_cast<int>((board.y() + 0.5 * form.board->height() / 10) * ratio);
        std::vector<int> starts;
        bool grey = false;
        for (int p = 0; p < shown.width(); ++p) {
            const bool g = shown.pixel(p, row) == qRgb(128, 128, 128);
            if (g && !grey) starts.push_back(p);
            grey = g;
        }
        ASSERT_EQ(starts.size(), 11u);
        // Three clicks into each column, by its left edge, its middle and its right edge,
        // at the height of the top row: red and yellow in turn, no four in a line.
        for (int column = 0; column < 10; ++column) {
            const int left = starts[column], right = starts[column + 1] - 1;
            for (int p : {left, (left + right) / 2, right}) {
                // The window point whose screen pixel is p, or the nearest inside the column.
                const int x =
                    static_cast<int>(p == left ? std::ceil(p / ratio) : std::floor(p / ratio));
                ASSERT_GE(x * ratio, left);
                ASSERT_LE(x * ratio, right);
                // Delivered, as the window system does, to the control under the pointer.
                const QPoint at(x, static_cast<int>(row / ratio));
                QWidget* under = form.childAt(at);
                ASSERT_EQ(under, form.board);
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&form, at));
            }
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(form.game.grid.isColumnOpen(x) && cell(x, 9) == kEmpty, x > column)
                    << "column " << x << " after the clicks into " << column;
            EXPECT_NE(cell(column, 7), kEmpty);
            EXPECT_EQ(cell(column, 6), kEmpty);
        }
        EXPECT_TRUE(world.messages.empty()) << "no win";
        esc();
    }
}

// At the default size the board on the screen is the canvas, pixel for pixel; at a scale
// of 2 (the WindowAtScale2 tests) the same paints drawn on 1302 pixels.
TEST_F(MainWindowTest, AtTheDefaultSizeTheBoardIsTheCanvasPicture) {
    press(form.twoPlayersButton);
    clickColumns("012345");
    QTest::qWait(0);
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = static_cast<int>(std::lround(651 * shown.devicePixelRatio()));
    QImage board = shown.copy(0, 0, side, side);
    board.setDevicePixelRatio(1);
    EXPECT_EQ(board, form.canvas.render(form.canvas.geometry({side, side})));
    if (side == 651) {
        EXPECT_EQ(board, form.canvas.image());
    }
}

// The texts on the blue, in every view and at every size: 4.5:1 at least against the blue
// behind them, computed from the palette, and off the window's edges by a margin that
// grows with the window. The title's coloured letters are the game's logotype and keep the
// colours of the original.
TEST_F(MainWindowTest, TextsOnTheBlueAreReadableAndOffTheEdges) {
    struct Pair {
        QColor a, b;
        double ratio;
    };
    for (const Pair& p :
         {Pair{Qt::black, Qt::white, 21.0}, Pair{Qt::black, QColor(0, 0, 255), 2.44},
          Pair{Qt::white, QColor(0, 0, 255), 8.59}, Pair{Qt::red, Qt::red, 1.0}}) {
        EXPECT_NEAR(contrastRatio(p.a, p.b), p.ratio, 0.01);
        EXPECT_NEAR(contrastRatio(p.b, p.a), p.ratio, 0.01);
    }
    auto checkTexts = [this](const char* view) {
        SCOPED_TRACE(view);
        const double scale = form.scale();
        const QRect layout(
            WindowGeometry::originFor(form.size(), scale),
            QSize(WindowGeometry::scaled(651, scale), WindowGeometry::scaled(673, scale)));
        const int margin = WindowGeometry::scaled(6, scale);
        for (QWidget* w : form.findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(w);
            auto* group = qobject_cast<QGroupBox*>(w);
            if (!w->isVisibleTo(&form) || (label == nullptr && group == nullptr)) continue;
            if (w == form.titleBack || w == form.titleFront) continue;
            const QString text = label != nullptr ? label->text() : group->title();
            if (text.trimmed().isEmpty()) continue;
            const std::string name = w->objectName().toStdString();
            // Fusion, the game's style, draws a group box's title in its window text too.
            const QColor ink = w->palette().color(w->foregroundRole());
            const QWidget* under = w;
            while (!under->autoFillBackground() && !under->isWindow())
                under = under->parentWidget();
            const QColor paper = under->palette().color(under->backgroundRole());
            EXPECT_GE(contrastRatio(ink, paper), 4.5) << name;
            const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
            EXPECT_GE(r.left() - layout.left(), margin) << name;
            EXPECT_GE(layout.right() - r.right(), margin) << name;
            EXPECT_GE(layout.bottom() - r.bottom(), WindowGeometry::scaled(2, scale)) << name;
        }
    };
    for (const QSize size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        form.resize(size);
        checkTexts("menu");
        press(form.ircButton);
        checkTexts("IRC panel");
        press(form.backFromIrcButton);
        press(form.playComputerButton);
        clickColumns("0");
        checkTexts("against the computer");
        esc();
    }
}

// The title spells "Tarvo Quinzo 4" in letters of alternating colour, red and yellow.
TEST_F(MainWindowTest, TitleLabelsShareTheLetters) {
    auto letters = [](const QLabel* l) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
    };
    EXPECT_EQ(letters(form.titleBack), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_EQ(letters(form.titleFront), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_FALSE(form.titleBack->font().bold());
    EXPECT_TRUE(form.titleFront->font().bold());
    EXPECT_EQ(form.titleBack->font().pixelSize(), 32);
    // Each label's letters fit inside it.
    for (QLabel* l : {form.titleBack, form.titleFront}) {
        const QSize serve = l->sizeHint();
        EXPECT_LE(serve.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(serve.height(), l->height()) << l->objectName().toStdString();
    }
    const QImage img = form.grab().toImage();
    int reds = 0, yellows = 0;
    for (int y = 56; y < 101; ++y)
        for (int x = 160; x < 481; ++x) {
            reds += img.pixel(x, y) == qRgb(255, 0, 0);
            yellows += img.pixel(x, y) == qRgb(255, 255, 0);
        }
    EXPECT_GT(reds, 200);
    EXPECT_GT(yellows, 200);
}

// No button text is cut off at the small fixed sizes.
TEST_F(MainWindowTest, EveryButtonTextFitsItsButton) {
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
        const QFontMetrics m(b->font());
        EXPECT_LE(m.horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
        EXPECT_LE(m.height(), b->height() - 4) << b->text().toStdString();
    }
    const QFontMetrics m(form.nickLabel->font());
    EXPECT_LE(m.horizontalAdvance(form.nickLabel->text().trimmed()), form.nickLabel->width());
}

TEST_F(MainWindowTest, WindowIsResizableAndBlueWithTheTitleCaption) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_EQ(form.size(), QSize(651, 673));
    EXPECT_EQ(form.scale(), 1.0);
    EXPECT_EQ(form.minimumSize(), WindowGeometry::minimumSize());
    EXPECT_GT(form.maximumWidth(), 4000);
    EXPECT_GT(form.maximumHeight(), 4000);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.isWindow());
    const QImage img = form.grab().toImage().scaled(651, 673);
    EXPECT_EQ(img.pixel(300, 665), qRgb(0, 0, 255)) << "background below the board";
    // The menu hides the board's grid line at x = 130; its frame shades the blue a little.
    const QColor underMenu = img.pixelColor(130, 300);
    EXPECT_LT(underMenu.red() + underMenu.green(), 40) << "the menu hides the board";
    EXPECT_GT(underMenu.blue(), 230);
    EXPECT_EQ(img.pixel(10, 10), qRgb(0, 0, 255)) << "board strip around the menu";
    EXPECT_EQ(img.pixel(0, 10), qRgb(128, 128, 128));
    EXPECT_EQ(chat.windowTitle(), QStringLiteral("Chat"));
    EXPECT_EQ(chat.size(), QSize(339, 222));
    EXPECT_EQ(chat.minimumSize(), chat.maximumSize());
    EXPECT_EQ(chat.pos(), QPoint(602, 335));
}

// Start-up: the board is painted and locked under the menu, and the chat window waits
// hidden.
TEST_F(MainWindowTest, StartUpShowsTheMenuOverALockedEmptyBoard) {
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.game.inputLocked());
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_TRUE(chat.isHidden());
    for (int x : {5, 640, 300}) click(x, Qt::LeftButton, 620);
    click(5, Qt::LeftButton, 5);
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
}

// Every move between the three views, and what Escape, "Torna al gioco" and "Apri Chat"
// look like after each.
TEST_F(MainWindowTest, ViewsFollowTheMenuButtonsAndEscape) {
    const PlainSeat opponent(Seat::Kind::Network);
    enum Action { Esc, B1, B2, B3, B5, B6, B10, Start };
    struct Step {
        Action action;
        const char* name;
        bool menu, panel, escape, back, openChat;
    };
    const Step steps[] = {
        {Esc, "Escape at start-up does nothing", true, false, false, false, false},
        {B3, "Multiplayer su IRC", true, true, false, false, false},
        {Esc, "Escape on the IRC panel does nothing", true, true, false, false, false},
        {B6, "Torna indietro", true, false, false, false, false},
        {B1, "Sfida il computer", false, false, true, false, false},
        {Esc, "Escape in the game", true, false, false, true, false},
        {B5, "Torna al gioco", false, false, true, true, false},
        {Esc, "Escape again", true, false, false, true, false},
        {B3, "IRC panel", true, true, false, true, false},
        {B10, "Torna alla partita without a match does nothing", true, true, false, true, false},
        {B2, "Multiplayer sullo stesso PC from the panel", false, true, true, true, false},
        {Start, "an IRC match starts", false, true, true, true, true},
        {Esc, "Escape from the match", true, true, false, true, false},
        {B10, "Torna alla partita", false, true, true, true, true},
        {Esc, "Escape brings back the IRC panel", true, true, false, true, false},
        {Start, "a match starts under the menu", false, true, true, true, true},
        {Esc, "", true, true, false, true, false},
        {B6, "", true, false, false, true, false},
        {B5, "Torna al gioco stays once shown", false, false, true, true, false},
    };
    for (const auto& p : steps) {
        SCOPED_TRACE(p.name);
        switch (p.action) {
            case Esc:
                esc();
                break;
            case B1:
                press(form.playComputerButton);
                break;
            case B2:
                press(form.twoPlayersButton);
                break;
            case B3:
                press(form.ircButton);
                break;
            case B5:
                press(form.backToGameButton);
                break;
            case B6:
                press(form.backFromIrcButton);
                break;
            case B10:
                press(form.backToMatchButton);
                break;
            case Start:
                form.game.beginMatch(opponent, false);
                form.startMatchBoard();
                break;
        }
        EXPECT_EQ(menu(), p.menu);
        EXPECT_EQ(!form.ircPanel->isHidden(), p.panel);
        EXPECT_EQ(form.menuAction->isEnabled(), p.escape);
        EXPECT_EQ(!form.backToGameButton->isHidden(), p.back);
        EXPECT_EQ(!form.openChatButton->isHidden(), p.openChat);
        EXPECT_EQ(form.game.inputLocked(), p.menu) << "the board is locked exactly under the menu";
    }
}

// Any mouse button makes a move, and the pixel column decides the board column.
TEST_F(MainWindowTest, EveryMouseButtonAndPixelColumnDropsWhereItShould) {
    struct Case {
        Qt::MouseButton mouseButton;
        int x, y;
        int column;  // -1: no move
    };
    const Case cases[] = {
        {Qt::LeftButton, 0, 300, 0},    {Qt::RightButton, 64, 5, 0},
        {Qt::MiddleButton, 65, 640, 1}, {Qt::RightButton, 649, 100, 9},
        {Qt::LeftButton, 650, 300, -1}, {Qt::MiddleButton, 650, 650, -1},
        {Qt::LeftButton, 390, 650, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        if (!menu()) esc();
        press(form.twoPlayersButton);
        click(c.x, c.mouseButton, c.y);
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(cell(x, 9), x == c.column ? kRed : kEmpty) << "column " << x;
        EXPECT_EQ(form.game.sideToMove, c.column < 0 ? kRed : kYellow);
        EXPECT_FALSE(form.game.inputLocked());
    }
}

// Two people at this PC take turns, and the label names the side to move.
TEST_F(MainWindowTest, TwoPlayersAlternateAndTheLabelFollows) {
    press(form.twoPlayersButton);
    click(100, Qt::LeftButton);
    EXPECT_EQ(cell(1, 9), kRed);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    click(100, Qt::RightButton);
    EXPECT_EQ(cell(1, 8), kYellow);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.turnText->size(), form.turnText->sizeHint());
    EXPECT_EQ(form.canvas.image().pixel(65 + 32, 65 * 8 + 32), qRgb(255, 255, 0));
}

// A full column takes no more tokens and the turn stays.
TEST_F(MainWindowTest, FullColumnRefusesTheClick) {
    press(form.twoPlayersButton);
    clickColumns("0000000000");
    ASSERT_FALSE(form.game.grid.isColumnOpen(0));
    const QImage before = form.canvas.image();
    clickColumns("0");
    EXPECT_EQ(form.game.sideToMove, kRed);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.canvas.image(), before);
}

// Against the computer each click gets its yellow reply inside the same click.
TEST_F(MainWindowTest, ComputerRepliesAtOnce) {
    press(form.playComputerButton);
    clickColumns("4");
    int yellows = 0, reds = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            yellows += cell(x, y) == kYellow;
            reds += cell(x, y) == kRed;
        }
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(yellows, 1);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.game.sideToMove, kRed);
}

// A game won at this PC: the box names the winner, the board is fresh, yellow opens.
TEST_F(MainWindowTest, WinShowsTheBoxAndStartsTheNextGame) {
    press(form.twoPlayersButton);
    clickColumns("0101010");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    clickColumns("5");
    EXPECT_EQ(cell(5, 9), kYellow);
}

// Escape and "Torna al gioco" give back the same board, side to move and label.
TEST_F(MainWindowTest, TornaAlGiocoResumesTheSameGame) {
    press(form.twoPlayersButton);
    clickColumns("345");
    const Grid before = form.game.grid;
    const QImage image = form.canvas.image();
    esc();
    click(10, Qt::LeftButton, 10);  // the strip the menu leaves uncovered
    EXPECT_EQ(form.game.grid, before);
    press(form.backToGameButton);
    EXPECT_EQ(form.game.grid, before);
    EXPECT_EQ(form.game.sideToMove, kYellow);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    EXPECT_EQ(form.canvas.image(), image);
    clickColumns("3");
    EXPECT_EQ(cell(3, 8), kYellow);
}

// The match actions follow the match: with none, "Torna alla partita" and "Abbandona
// partita" can do nothing and are off; a challenge sent can be given up; a match's board can
// be gone back to until the match ends; a game at this PC ends them both.
TEST_F(MainWindowTest, MatchActionsAreOnOnlyWhileThereIsAMatch) {
    const PlainSeat opponent(Seat::Kind::Network);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool back, abandon;
    };
    const Step steps[] = {
        {"start-up", [] {}, false, false},
        {"challenge sent", [&] { form.game.challengeSent(opponent); }, false, true},
        {"match begun",
         [&] {
             form.game.beginMatch(opponent, false);
             form.startMatchBoard();
         },
         true, true},
        {"opponent gone", [&] { form.game.endMatch(); }, false, false},
        {"another match",
         [&] {
             form.game.beginMatch(opponent, true);
             form.startMatchBoard();
         },
         true, true},
        {"a game at this PC", [&] { form.twoPlayersClicked(); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(form.backToMatchButton->isEnabled(), step.back);
        EXPECT_EQ(form.abandonButton->isEnabled(), step.abandon);
    }
}

// The start-up board is nobody's: "Torna alla partita" cannot reach it, and a game played on
// it anyway (through the game's own click) is told to no one.
TEST_F(MainWindowTest, TheStartUpBoardIsNoGameAndReachesNoStatistics) {
    int told = 0;
    form.game.onGameOver = [&](const GameOutcome&) { ++told; };
    press(form.ircButton);
    QTest::mouseClick(form.backToMatchButton, Qt::LeftButton);
    EXPECT_TRUE(menu());
    form.game.setMenuShown(false);
    for (const int column : {0, 1, 0, 1, 0, 1, 0}) form.game.columnChosen(column);
    ASSERT_FALSE(world.messages.empty());
    EXPECT_EQ(world.messages.back(), "Ha vinto il rosso") << "the four was played";
    EXPECT_EQ(told, 0);
    form.showMenuOverBoard();
    EXPECT_TRUE(form.backToGameButton->isHidden());

    press(form.twoPlayersButton);
    clickColumns("0101010");
    EXPECT_EQ(told, 1) << "a game started from the menu is told";
}

// A new game from the menu: empty board, red to move, and a label that says so (it kept
// "Turno : Giallo" from the game before).
TEST_F(MainWindowTest, NewGameFromTheMenuStartsAfresh) {
    press(form.twoPlayersButton);
    clickColumns("3");
    esc();
    press(form.playComputerButton);
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_EQ(form.game.sideToMove, kRed);
    EXPECT_TRUE(form.game.computerPlays());
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
}

// The 100th token without a line: before, the game stopped there and no click did anything.
TEST_F(MainWindowTest, AFullBoardIsADrawAndTheNextGameBegins) {
    press(form.twoPlayersButton);
    clickColumns(kDrawnGame);
    EXPECT_EQ(world.messages, std::vector<std::string>{"Pareggio"});
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    clickColumns("4");
    EXPECT_EQ(cell(4, 9), kYellow) << "yellow made the last move and opens";
}

// After watching or waiting in an IRC match, a game at this PC must still take clicks.
TEST_F(MainWindowTest, GameAtThisPcClearsTheIrcLocks) {
    for (QPushButton* b : {form.playComputerButton, form.twoPlayersButton}) {
        SCOPED_TRACE(b->text().toStdString());
        form.game.beginMatch(opponentSeat("Bob"), true);
        watchMatchOf(form.game);
        form.showMenuOverBoard();
        world.forget();
        press(b);
        EXPECT_TRUE(form.game.opponentName().empty());
        EXPECT_EQ(world.callsTo("matchDropped").size(), 1u) << "the match is told, no word sent";
        clickColumns("7");
        EXPECT_EQ(cell(7, 9), kRed);
        EXPECT_TRUE(world.ownMoves.empty()) << "a move at this PC sends nothing";
    }
}

// Closing tells the opponent "Esco" only when there is one, and always disconnects.
TEST_F(MainWindowTest, ClosingSaysEscoToAnOpponentAndAlwaysDisconnects) {
    struct Case {
        const char* opponent;
        bool withEsci;
    };
    for (const Case c : {Case{"", false}, Case{"Bob", false}, Case{"", true}, Case{"Bob", true}}) {
        SCOPED_TRACE(std::string(c.opponent) + (c.withEsci ? " Esci" : " close box"));
        world.forget();
        disconnections = 0;
        form.show();
        form.showMenuOverBoard();
        if (*c.opponent != '\0')
            form.game.beginMatch(opponentSeat(c.opponent), false);
        else
            form.game.endMatch();
        if (c.withEsci) {
            press(form.quitButton);
        } else {
            form.close();
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(disconnections, 1);
        EXPECT_EQ(world.callsTo("leaving").size(), *c.opponent ? 1u : 0u);
    }
}

// A close that fails keeps the window open and says why.
TEST_F(MainWindowTest, FailedDisconnectKeepsTheWindowOpen) {
    form.disconnectIrc = [] { throw std::runtime_error("rete guasta"); };
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(world.messages, std::vector<std::string>{"rete guasta"});
}

// Either chat button shows the one chat window; its close box only hides it.
TEST_F(MainWindowTest, ChatButtonsShowTheOneChatWindow) {
    chat.chatLogView->appendPlainText(QStringLiteral("riga"));
    press(form.ircButton);
    press(form.chatWindowButton);
    EXPECT_TRUE(chat.isVisible());
    press(form.chatWindowButton);
    EXPECT_TRUE(chat.isVisible());
    chat.close();
    EXPECT_TRUE(chat.isHidden());
    const PlainSeat opponent(Seat::Kind::Network);
    form.game.beginMatch(opponent, false);
    form.startMatchBoard();
    press(form.openChatButton);
    EXPECT_TRUE(chat.isVisible());
    EXPECT_EQ(chat.chatLogView->toPlainText(), QStringLiteral("riga"));
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<ChatWindow*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(windows, 1);
}

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// The real question boxes: modal to the window, captioned with the program's title, opened
// without waiting, with Yes and No, answering through their function when they close (a
// question closed without an answer is a No).
TEST(TForm1BoxTest, BoxesAreModalAndCaptionedWithTheTitle) {
    RecordingWorld world;
    RandomSource random{1};
    MainWindow form(random, MainWindow::Substitutes{&world, nullptr});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto openBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    auto buttons = [](QMessageBox* box) {
        QList<QMessageBox::StandardButton> r;
        for (QAbstractButton* b : box->buttons()) r.push_back(box->standardButton(b));
        return r;
    };

    struct Answer {
        const char* how;
        std::function<void(QMessageBox*)> answer;
        bool yes;
    };
    const Answer answers[] = {
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, false},
        {"closed", [](QMessageBox* b) { b->close(); }, false},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.how);
        std::optional<bool> yes;
        form.ask("Una domanda", [&](bool y) { yes = y; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return openBox() != nullptr; }));
        QMessageBox* question = openBox();
        EXPECT_EQ(question->windowTitle(), QStringLiteral("Tarvo Quinzo 4"));
        EXPECT_EQ(question->icon(), QMessageBox::Information);
        EXPECT_EQ(buttons(question).size(), 2);
        EXPECT_FALSE(yes.has_value());
        a.answer(question);
        EXPECT_EQ(yes, a.yes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return openBox() == nullptr; }));
    }
}

// Closing the window with a box still open drops the box and what it would have done.
TEST(TForm1BoxTest, ABoxStillOpenWhenTheWindowGoesDoesNothing) {
    RecordingWorld world;
    RandomSource random{1};
    bool closed = false;
    {
        MainWindow form(random, MainWindow::Substitutes{&world, nullptr});
        form.show();
        form.ask("Una domanda", [&](bool) { closed = true; });
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    }
    QTest::qWait(10);
    EXPECT_FALSE(closed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// The window's size and place kept in the settings file: the first start inside the
// screen, the next where the window was closed, a place left off the screen brought back,
// and a second copy running beside the first, not on top of it.
TEST(MainWindowPlace, OpensWhereItWasClosedInsideTheScreenAndAwayFromAnotherCopy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SettingsFile settings(folder.filePath(QStringLiteral("tarvoquinzo4.conf")));
    RecordingWorld world;
    RandomSource random{1};
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    auto open = [&](std::unique_ptr<MainWindow>& form) {
        form = std::make_unique<MainWindow>(random, MainWindow::Substitutes{&world, &world});
        form->rememberPlace(settings);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    };
    std::unique_ptr<MainWindow> first, second;
    open(first);
    EXPECT_TRUE(available.contains(first->frameGeometry())) << "the first start";
    EXPECT_EQ(first->size().width() * 673, first->size().height() * 651)
        << "the layout's proportions";
    open(second);
    EXPECT_TRUE(available.contains(second->frameGeometry()));
    EXPECT_NE(second->pos(), first->pos()) << "a second copy beside the first";
    second.reset();

    const QRect left(available.topLeft() + QPoint(40, 30), QSize(520, 540));
    first->setGeometry(left);
    first->close();
    EXPECT_EQ(settings.read().value(MainWindow::kGeometryKey).toRect(), left);
    EXPECT_FALSE(settings.read().value(MainWindow::kMaximizedKey).toBool());
    first.reset();
    open(first);
    EXPECT_EQ(first->geometry(), left) << "where it was closed";
    EXPECT_NEAR(first->scale(), 520 / 651.0, 1e-9);
    first.reset();

    for (const QRect far : {QRect(available.bottomRight() + QPoint(200, 200), QSize(651, 673)),
                            QRect(-3000, -3000, 520, 540)}) {
        settings.write([&](QSettings& s) { s.setValue(MainWindow::kGeometryKey, far); });
        open(first);
        EXPECT_TRUE(available.contains(first->frameGeometry()))
            << "brought back from " << far.x() << "," << far.y();
        first.reset();
    }
}

}  // namespace
}  // namespace tq4::test
