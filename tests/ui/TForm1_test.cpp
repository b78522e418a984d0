#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>
#include <stdexcept>

#include "WindowGeometry.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

using TForm1Test = WindowTest;

QString textOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The layout the other copies' players know: every control where the window's table puts
// it, with its text and its visibility at start.
TEST_F(TForm1Test, ControlsStartWhereTheLayoutTablePutsThem) {
    for (const TForm1::ControlEntry& c : TForm1::layout()) {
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
    EXPECT_EQ(chat.Memo2->geometry(), QRect(2, -1, 335, 202));
    EXPECT_EQ(chat.Edit2->geometry(), QRect(2, 200, 335, 21));
    EXPECT_TRUE(form.Memo2->isReadOnly());
    EXPECT_TRUE(chat.Memo2->isReadOnly());
    EXPECT_EQ(form.Timer1->interval(), 2000);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.Action1->isEnabled());
    EXPECT_EQ(form.Action1->shortcut(), QKeySequence(Qt::Key_Escape));
}

// What a player would see as a broken layout, in each view of the window: a control
// outside its parent, two shown controls over each other, a text cut off. Controls meet
// on one-pixel borders in the original layout; the title's two labels lie over each other
// on purpose, and the menu and the panel cover what is beneath them.
class LayoutFaults : public TForm1Test {
protected:
    void check(const char* view) {
        SCOPED_TRACE(view);
        std::vector<QWidget*> shown;
        for (const TForm1::ControlEntry& c : TForm1::layout()) {
            QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
            if (w->isVisibleTo(&form)) shown.push_back(w);
        }
        for (QWidget* w : shown) {
            const std::string name = w->objectName().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << name << " leaves its parent";
            fits(w);
            for (QWidget* v : shown) {
                if (v <= w || v->parentWidget() != w->parentWidget() || byDesign(w, v)) continue;
                const QRect common = w->geometry() & v->geometry();
                EXPECT_FALSE(common.width() > 1 && common.height() > 1)
                    << name << " and " << v->objectName().toStdString() << " overlap";
            }
        }
    }
    static bool byDesign(const QWidget* a, const QWidget* b) {
        const QSet<QString> names{a->objectName(), b->objectName()};
        if (names == QSet<QString>{"Label6", "Label7"}) return true;
        return names.contains("GroupBox2") || names.contains("Panel1");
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
    press(form.Button3);
    check("IRC panel");
    press(form.Button6);
    press(form.Button2);
    clickColumns("0101010");
    check("two at one PC, after a win");
    esc();
    press(form.Button1);
    clickColumns("0");
    // A hundred wins of the player: three reds beside the computer's opening, and the fourth.
    for (int i = 0; i < 100; ++i) {
        const int column =
            form.game.griglia.isColumnOpen(0) && form.game.griglia(0, 9) == vuoto ? 0 : 1;
        Grid g = form.game.griglia;
        test::put(g, form.game.humanColour, {{column, 9}, {column, 8}, {column, 7}});
        form.game.setPosition(g, form.game.humanColour);
        form.game.Image1MouseDown(column * kCellSide + 30);
    }
    ASSERT_EQ(form.game.score.firstWinsCount(), 100);
    check("against the computer, a long score");
    // An IRC match with the longest nickname and the longest turn label.
    const std::string longNick(30, 'W');
    form.game.beginMatch(longNick, true);
    form.IniziaGioco();
    check("IRC match");
    EXPECT_EQ(turnLabel(), kTurnOpponent);
    EXPECT_TRUE(form.scoreLabel->text().contains(QStringLiteral("Pari 0")))
        << "a long nickname is shortened, the counts stay";
    form.game.endMatch();
    form.game.watchRequested();
    form.game.watchMatch(longNick, "");
    form.IniziaGioco();
    form.game.watchedMove(0, std::string(30, 'M'));
    check("watching");
}

// The title spells "Tarvo Quinzo 4" in letters of alternating colour, red and yellow.
TEST_F(TForm1Test, TitleLabelsShareTheLetters) {
    auto letters = [](const QLabel* l) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
    };
    EXPECT_EQ(letters(form.Label6), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_EQ(letters(form.Label7), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_FALSE(form.Label6->font().bold());
    EXPECT_TRUE(form.Label7->font().bold());
    EXPECT_EQ(form.Label6->font().pixelSize(), 32);
    // Each label's letters fit inside it.
    for (QLabel* l : {form.Label6, form.Label7}) {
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
TEST_F(TForm1Test, EveryButtonTextFitsItsButton) {
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
        const QFontMetrics m(b->font());
        EXPECT_LE(m.horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
        EXPECT_LE(m.height(), b->height() - 4) << b->text().toStdString();
    }
    const QFontMetrics m(form.Label8->font());
    EXPECT_LE(m.horizontalAdvance(form.Label8->text().trimmed()), form.Label8->width());
}

TEST_F(TForm1Test, WindowIsResizableAndBlueWithTheTitleCaption) {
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
TEST_F(TForm1Test, StartUpShowsTheMenuOverALockedEmptyBoard) {
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.game.occupato);
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_TRUE(chat.isHidden());
    for (int x : {5, 640, 300}) click(x, Qt::LeftButton, 620);
    click(5, Qt::LeftButton, 5);
    EXPECT_EQ(form.game.griglia, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
}

// Every move between the three views, and what Escape, "Torna al gioco" and "Apri Chat"
// look like after each.
TEST_F(TForm1Test, ViewsFollowTheMenuButtonsAndEscape) {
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
        {B10, "Torna alla partita", false, true, true, true, true},
        {Esc, "Escape brings back the IRC panel", true, true, false, true, false},
        {B2, "Multiplayer sullo stesso PC from the panel", false, true, true, true, false},
        {Start, "an IRC match starts", false, true, true, true, true},
        {Esc, "Escape from the match", true, true, false, true, false},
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
                press(form.Button1);
                break;
            case B2:
                press(form.Button2);
                break;
            case B3:
                press(form.Button3);
                break;
            case B5:
                press(form.Button5);
                break;
            case B6:
                press(form.Button6);
                break;
            case B10:
                press(form.Button10);
                break;
            case Start:
                form.IniziaGioco();
                break;
        }
        EXPECT_EQ(menu(), p.menu);
        EXPECT_EQ(!form.Panel1->isHidden(), p.panel);
        EXPECT_EQ(form.Action1->isEnabled(), p.escape);
        EXPECT_EQ(!form.Button5->isHidden(), p.back);
        EXPECT_EQ(!form.Button12->isHidden(), p.openChat);
        EXPECT_EQ(form.game.occupato, p.menu) << "the board is locked exactly under the menu";
    }
}

// Any mouse button makes a move, and the pixel column decides the board column.
TEST_F(TForm1Test, EveryMouseButtonAndPixelColumnDropsWhereItShould) {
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
        press(form.Button2);
        click(c.x, c.mouseButton, c.y);
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(cell(x, 9), x == c.column ? rosso : vuoto) << "column " << x;
        EXPECT_EQ(form.game.turno, c.column < 0 ? rosso : giallo);
        EXPECT_FALSE(form.game.occupato);
    }
}

// Two people at this PC take turns, and the label names the side to move.
TEST_F(TForm1Test, TwoPlayersAlternateAndTheLabelFollows) {
    press(form.Button2);
    click(100, Qt::LeftButton);
    EXPECT_EQ(cell(1, 9), rosso);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    click(100, Qt::RightButton);
    EXPECT_EQ(cell(1, 8), giallo);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.Label1->size(), form.Label1->sizeHint());
    EXPECT_EQ(form.canvas.image().pixel(65 + 32, 65 * 8 + 32), qRgb(255, 255, 0));
}

// A full column takes no more tokens and the turn stays.
TEST_F(TForm1Test, FullColumnRefusesTheClick) {
    press(form.Button2);
    clickColumns("0000000000");
    ASSERT_FALSE(form.game.griglia.isColumnOpen(0));
    const QImage before = form.canvas.image();
    clickColumns("0");
    EXPECT_EQ(form.game.turno, rosso);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.canvas.image(), before);
}

// Against the computer each click gets its yellow reply inside the same click.
TEST_F(TForm1Test, ComputerRepliesAtOnce) {
    press(form.Button1);
    clickColumns("4");
    int yellows = 0, reds = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            yellows += cell(x, y) == giallo;
            reds += cell(x, y) == rosso;
        }
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(yellows, 1);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
    EXPECT_EQ(form.game.turno, rosso);
}

// A game won at this PC: the box names the winner, the board is fresh, yellow opens.
TEST_F(TForm1Test, WinShowsTheBoxAndStartsTheNextGame) {
    press(form.Button2);
    clickColumns("0101010");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(form.game.griglia, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    clickColumns("5");
    EXPECT_EQ(cell(5, 9), giallo);
}

// Escape and "Torna al gioco" give back the same board, side to move and label.
TEST_F(TForm1Test, TornaAlGiocoResumesTheSameGame) {
    press(form.Button2);
    clickColumns("345");
    const Grid before = form.game.griglia;
    const QImage image = form.canvas.image();
    esc();
    click(10, Qt::LeftButton, 10);  // the strip the menu leaves uncovered
    EXPECT_EQ(form.game.griglia, before);
    press(form.Button5);
    EXPECT_EQ(form.game.griglia, before);
    EXPECT_EQ(form.game.turno, giallo);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
    EXPECT_EQ(form.canvas.image(), image);
    clickColumns("3");
    EXPECT_EQ(cell(3, 8), giallo);
}

// "Torna alla partita" before any game: the start-up board, played by two at this PC.
TEST_F(TForm1Test, TornaAllaPartitaBeforeAnyGamePlaysTwoAtThisPc) {
    press(form.Button3);
    press(form.Button10);
    EXPECT_EQ(form.canvas.image(), emptyImage());
    clickColumns("22");
    EXPECT_EQ(cell(2, 9), rosso);
    EXPECT_EQ(cell(2, 8), giallo);
    EXPECT_EQ(cell(2, 7), vuoto) << "no computer reply";
    EXPECT_TRUE(world.ownMoves.empty());
}

// A new game from the menu: empty board, red to move, and a label that says so (it kept
// "Turno : Giallo" from the game before).
TEST_F(TForm1Test, NewGameFromTheMenuStartsAfresh) {
    press(form.Button2);
    clickColumns("3");
    esc();
    press(form.Button1);
    EXPECT_EQ(form.game.griglia, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    EXPECT_EQ(form.game.turno, rosso);
    EXPECT_TRUE(form.game.controcomputer);
    EXPECT_EQ(turnLabel(), "Turno : Rosso");
}

// The 100th token without a line: before, the game stopped there and no click did anything.
TEST_F(TForm1Test, AFullBoardIsADrawAndTheNextGameBegins) {
    press(form.Button2);
    clickColumns(kDrawnGame);
    EXPECT_EQ(world.messages, std::vector<std::string>{"Pareggio"});
    EXPECT_EQ(form.game.griglia, Grid{});
    EXPECT_EQ(form.canvas.image(), emptyImage());
    clickColumns("4");
    EXPECT_EQ(cell(4, 9), giallo) << "yellow made the last move and opens";
}

// After watching or waiting in an IRC match, a game at this PC must still take clicks.
TEST_F(TForm1Test, GameAtThisPcClearsTheIrcLocks) {
    for (QPushButton* b : {form.Button1, form.Button2}) {
        SCOPED_TRACE(b->text().toStdString());
        form.game.beginMatch("Bob", true);
        form.game.watchRequested();
        form.Action1Execute();
        world.forget();
        press(b);
        EXPECT_TRUE(form.game.nomeavversario.empty());
        EXPECT_EQ(world.callsTo("matchDropped").size(), 1u) << "the match is told, no word sent";
        clickColumns("7");
        EXPECT_EQ(cell(7, 9), rosso);
        EXPECT_TRUE(world.ownMoves.empty()) << "a move at this PC sends nothing";
    }
}

// Closing tells the opponent "Esco" only when there is one, and always disconnects.
TEST_F(TForm1Test, ClosingSaysEscoToAnOpponentAndAlwaysDisconnects) {
    struct Case {
        const char* opponent;
        bool withEsci;
    };
    for (const Case c : {Case{"", false}, Case{"Bob", false}, Case{"", true}, Case{"Bob", true}}) {
        SCOPED_TRACE(std::string(c.opponent) + (c.withEsci ? " Esci" : " close box"));
        world.forget();
        disconnections = 0;
        form.show();
        form.Action1Execute();
        if (*c.opponent != '\0')
            form.game.beginMatch(c.opponent, false);
        else
            form.game.endMatch();
        if (c.withEsci) {
            press(form.Button4);
        } else {
            form.close();
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(disconnections, 1);
        EXPECT_EQ(world.callsTo("leaving").size(), *c.opponent ? 1u : 0u);
    }
}

// A close that fails keeps the window open and says why.
TEST_F(TForm1Test, FailedDisconnectKeepsTheWindowOpen) {
    form.disconnectIrc = [] { throw std::runtime_error("rete guasta"); };
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(world.messages, std::vector<std::string>{"rete guasta"});
}

// Either chat button shows the one chat window; its close box only hides it.
TEST_F(TForm1Test, ChatButtonsShowTheOneChatWindow) {
    chat.Memo2->appendPlainText(QStringLiteral("riga"));
    press(form.Button3);
    press(form.Button11);
    EXPECT_TRUE(chat.isVisible());
    press(form.Button11);
    EXPECT_TRUE(chat.isVisible());
    chat.close();
    EXPECT_TRUE(chat.isHidden());
    press(form.Button10);
    press(form.Button12);
    EXPECT_TRUE(chat.isVisible());
    EXPECT_EQ(chat.Memo2->toPlainText(), QStringLiteral("riga"));
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TForm2*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(windows, 1);
}

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// The real boxes: modal to the window, captioned with the program's title, opened without
// waiting; the message has one OK button, the question Yes and No, and each answers
// through its function when it closes (a question closed without an answer is a No).
TEST(TForm1BoxTest, BoxesAreModalAndCaptionedWithTheTitle) {
    RecordingWorld world;
    RandomSource random{1};
    TForm1 form(random, TForm1::Substitutes{&world, nullptr});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto openBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    auto buttons = [](QMessageBox* box) {
        QList<QMessageBox::StandardButton> r;
        for (QAbstractButton* b : box->buttons()) r.push_back(box->standardButton(b));
        return r;
    };

    bool closed = false;
    form.message("Ha vinto il giallo", [&] { closed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return openBox() != nullptr; }));
    QMessageBox* box = openBox();
    EXPECT_FALSE(closed) << "the call returns while the box is open";
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarvo Quinzo 4"));
    EXPECT_EQ(box->text(), QStringLiteral("Ha vinto il giallo"));
    EXPECT_EQ(buttons(box), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(closed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openBox() == nullptr; }));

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
        TForm1 form(random, TForm1::Substitutes{&world, nullptr});
        form.show();
        form.message("Ha vinto il rosso", [&] { closed = true; });
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    }
    QTest::qWait(10);
    EXPECT_FALSE(closed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tq4::test
