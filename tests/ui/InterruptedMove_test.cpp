// Escape, the menu and the close box while a token is falling or a line is flashing: the
// window keeps answering, and a new game never receives the old move.

#include <QAction>
#include <QTimer>
#include <utility>

#include "WindowTest.h"

namespace tq4::test {
namespace {

using InterruptedMoveTest = WindowTest;

// A new game started from the menu in the middle of a fall gets neither the falling token
// nor the old move's turn switch or computer reply.
TEST_F(InterruptedMoveTest, NewGameDuringAFallAbandonsTheOldMove) {
    for (QPushButton* newGame : {form.playComputerButton, form.twoPlayersButton}) {
        SCOPED_TRACE(newGame->text().toStdString());
        if (!menu()) esc();
        press(form.playComputerButton);
        int waiter = 0;
        world.onWait = [&](int) {
            if (++waiter != 3) return;
            esc();
            EXPECT_TRUE(menu()) << "Escape answered during the fall";
            press(newGame);
        };
        clickColumns("5");
        world.onWait = nullptr;

        EXPECT_EQ(waiter, 3) << "the old move waits no more";
        EXPECT_EQ(form.game.grid, Grid{});
        EXPECT_EQ(form.canvas.image(), emptyImage());
        EXPECT_EQ(form.game.sideToMove, kRed);
        EXPECT_FALSE(form.game.inputLocked());
        EXPECT_FALSE(form.game.busy());
        EXPECT_TRUE(form.menuAction->isEnabled());
        EXPECT_FALSE(menu());

        clickColumns("5");
        EXPECT_EQ(cell(5, 9), kRed) << "the new game takes clicks";
    }
}

// The same with the real frame timer: the window's event loop runs the Escape and the menu
// click between two frames of the fall, and the fall ends there.
TEST(InterruptedMoveQtTest, NewGameDuringARealFall) {
    RecordingWorld world;
    RandomSource random{3};
    MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.twoPlayersButton, Qt::LeftButton);

    bool ran = false;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.game.busy());
        EXPECT_EQ(form.frames.pending(), 1);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.menu->isHidden());
        QTest::mouseClick(form.playComputerButton, Qt::LeftButton);
        ran = true;
    });
    QTest::mouseClick(form.board, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(form.game.busy()) << "the click returns while the token falls";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }));

    EXPECT_EQ(form.frames.pending(), 0);
    EXPECT_FALSE(form.game.busy());
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_TRUE(form.game.computerPlays());
    EXPECT_FALSE(form.game.inputLocked());
}

// Escape during a fall brings the menu back while the token goes on falling; the move
// ends stored and the board stays locked under the menu.
TEST_F(InterruptedMoveTest, EscapeDuringAFallLetsTheMoveFinishUnderTheMenu) {
    press(form.twoPlayersButton);
    int waiter = 0;
    world.onWait = [&](int) {
        if (++waiter == 2) esc();
    };
    clickColumns("8");
    world.onWait = nullptr;
    EXPECT_EQ(waiter, 9);
    EXPECT_EQ(cell(8, 9), kRed);
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.game.inputLocked()) << "clicks beside the menu must stay refused";
    click(10, Qt::LeftButton, 10);
    click(640, Qt::RightButton, 620);
    EXPECT_EQ(cell(0, 9), kEmpty);
    EXPECT_EQ(cell(9, 9), kEmpty);
    press(form.backToGameButton);
    clickColumns("8");
    EXPECT_EQ(cell(8, 8), kYellow);
}

// The same for Escape during the flash of a winning line: the win is announced and the
// board reset, but the menu keeps the board locked.
TEST_F(InterruptedMoveTest, EscapeDuringAWinningFlashKeepsTheBoardLocked) {
    press(form.twoPlayersButton);
    clickColumns("010101");
    world.onWait = [&](int ms) {
        if (ms == 150 && menu() == false) esc();
    };
    clickColumns("0");
    world.onWait = nullptr;
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(form.game.grid, Grid{});
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.game.inputLocked());
}

// A click during a fall, from any mouse button, is kept and played once the fall has been
// shown, in order.
TEST_F(InterruptedMoveTest, ClickDuringAFallIsPlayedAfterIt) {
    press(form.twoPlayersButton);
    bool clicked = false;
    world.onWait = [&](int) {
        if (std::exchange(clicked, true)) return;
        click(65 * 3 + 5, Qt::LeftButton);
        click(65 * 4 + 5, Qt::MiddleButton);
        EXPECT_EQ(cell(3, 9), kEmpty) << "not inside the fall";
    };
    clickColumns("2");
    world.onWait = nullptr;
    EXPECT_EQ(cell(2, 9), kRed);
    EXPECT_EQ(cell(3, 9), kYellow);
    EXPECT_EQ(cell(4, 9), kRed);
    EXPECT_EQ(turnLabel(), "Turno : Giallo");
}

// The close box during a real fall closes the window at once and the move stops there: no
// frame of it is left to run and the computer's reply never comes.
TEST(InterruptedMoveQtTest, CloseDuringARealFall) {
    RecordingWorld world;
    RandomSource random{3};
    MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
    int disconnections = 0;
    form.disconnectIrc = [&] { ++disconnections; };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.playComputerButton, Qt::LeftButton);
    bool closed = false;
    QTimer::singleShot(0, &form, [&] {
        form.close();
        closed = true;
    });
    QTest::mouseClick(form.board, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(form.frames.pending(), 0);
    EXPECT_FALSE(form.game.busy());
    QTest::qWait(1100);  // longer than the fall would have taken
    Grid expected;
    expected.set(0, 9, kRed);
    EXPECT_EQ(form.game.grid, expected) << "the player's move, and no reply after the close";
}

}  // namespace
}  // namespace tq4::test
