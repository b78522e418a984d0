// The board sizes of the menu: a whole game on each, at one PC and against the computer,
// with the mouse and the keys; undo, redo, the hint and the accessible table on each; a
// level that does not play a board; the choice kept between runs.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "BoardAccessible.h"
#include "SettingsFile.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

class BoardSizesTest : public WindowTest, public ::testing::WithParamInterface<BoardSize> {
protected:
    BoardSizesTest() {
        form.game.onGameOver = [this](const GameOutcome& o) { outcome = o; };
    }
    // A press in the middle of column x as the window draws it now.
    void clickColumn(int x) {
        QTest::mouseClick(form.board, Qt::LeftButton, {}, form.board->cellRect(x, 0).center());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.board, k, modifiers);
    }
    // The search on the worker has answered and its move has been shown.
    bool settled() {
        return QTest::qWaitFor(
            [this] { return !form.game.computerThinking() && form.search.pending() == 0; }, 20000);
    }
    // The lowest empty row of column x.
    int landing(int x) const {
        int y = form.game.grid.height() - 1;
        while (y >= 0 && cell(x, y) != kEmpty) --y;
        return y;
    }

    std::optional<GameOutcome> outcome;
};

// Red by the mouse in the last column, yellow by the digit 1, by the arrows and by Return:
// four red tokens upright win; the picture, the accessible table, undo, redo and the hint
// follow the board's size, and the next game starts on it with the win counted.
TEST_P(BoardSizesTest, AGameAtOnePcIsPlayedToAWinWithTheMouseAndTheKeys) {
    const BoardSize size = GetParam();
    ASSERT_TRUE(form.boardSizeBox->setBoard(size));
    press(form.twoPlayersButton);
    ASSERT_FALSE(menu());
    EXPECT_EQ(form.game.grid.size(), size);
    EXPECT_EQ(form.canvas.columns(), size.width);
    EXPECT_EQ(form.canvas.rows(), size.height);
    BoardCanvas empty(size);
    empty.paintEmptyGrid();
    EXPECT_EQ(form.canvas.image(), empty.image());
    EXPECT_EQ(form.board->columns(), size.width);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.board);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), size.width);
    EXPECT_EQ(table->tableInterface()->rowCount(), size.height);
    EXPECT_EQ(table->childCount(), size.width * size.height);

    const int last = size.width - 1, bottom = size.height - 1;
    clickColumn(last);
    EXPECT_EQ(cell(last, bottom), kRed);
    key(Qt::Key_1);
    EXPECT_EQ(cell(0, bottom), kYellow);
    QAccessibleInterface* corner = table->tableInterface()->cellAt(bottom, last);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text(QAccessible::Name),
              QStringLiteral("Colonna %1, riga %2: rosso").arg(size.width).arg(size.height));

    // Undo takes yellow's token back, redo puts it back; the hint names a column of this
    // board.
    ASSERT_TRUE(form.undoAction->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, bottom), kEmpty);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(0, bottom), kYellow);
    key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.game.hintPending(); }, 20000));
    const QString hinted = form.announcer.lastAnnouncement();
    EXPECT_TRUE(hinted.startsWith(QStringLiteral("Suggerimento: colonna"))) << hinted.toStdString();
    EXPECT_LE(hinted.section(' ', 2).chopped(1).toInt(), size.width);

    clickColumn(last);
    // The first arrow only shows the cursor; Left runs to the first column.
    for (int i = 0; i < size.width; ++i) key(Qt::Key_Left);
    EXPECT_EQ(form.board->cursorColumn(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(cell(0, bottom - 1), kYellow);
    clickColumn(last);
    // The press took the cursor away: Right shows it again, in the middle.
    key(Qt::Key_Right);
    EXPECT_EQ(form.board->cursorColumn(), size.width / 2 - 1);
    for (int i = 0; i < size.width; ++i) key(Qt::Key_Left);
    key(Qt::Key_Down);
    EXPECT_EQ(cell(0, bottom - 2), kYellow);
    EXPECT_FALSE(outcome);
    clickColumn(last);

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->mode, Mode::TwoPlayers);
    EXPECT_EQ(outcome->end, GameOutcome::End::Won);
    EXPECT_EQ(outcome->board, size);
    EXPECT_EQ(form.game.grid, Grid(size)) << "the next game starts on an empty board";
    EXPECT_EQ(form.game.score.firstWinsCount(), 1);
}

// Against Difficile, which plays every board, the player drops into the leftmost open
// column, by the mouse and the digit keys in turn, until the game ends.
TEST_P(BoardSizesTest, AGameAgainstTheComputerIsPlayedToItsEnd) {
    const BoardSize size = GetParam();
    form.levelBox->setLevel(ComputerLevel::Hard);
    ASSERT_TRUE(form.boardSizeBox->setBoard(size));
    press(form.playComputerButton);
    ASSERT_EQ(form.game.grid.size(), size);
    for (int move = 0; !outcome && move < size.width * size.height; ++move) {
        ASSERT_TRUE(settled());
        int x = 0;
        while (!form.game.grid.isColumnOpen(x)) ++x;
        const int y = landing(x);
        if (move % 2 == 0)
            clickColumn(x);
        else
            key(Qt::Key(Qt::Key_1 + x));
        if (!outcome) {
            EXPECT_EQ(cell(x, y), form.game.humanColour) << "move " << move;
        }
        ASSERT_TRUE(settled());
    }
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->mode, Mode::AgainstComputer);
    EXPECT_EQ(outcome->board, size);
    EXPECT_EQ(form.game.grid.size(), size);
}

// Perfetto is offered on 7 x 6 alone, the level box following the board; against a player
// who always drops into the leftmost open column it wins.
TEST_F(BoardSizesTest, PerfettoIsOfferedOnTheClassicBoardAndWinsThere) {
    auto offered = [this] {
        QStringList names;
        for (int i = 0; i < form.levelBox->count(); ++i) names << form.levelBox->itemText(i);
        return names;
    };
    EXPECT_FALSE(offered().contains(QStringLiteral("Perfetto")));
    ASSERT_TRUE(form.boardSizeBox->setBoard({7, 6}));
    ASSERT_TRUE(offered().contains(QStringLiteral("Perfetto")));
    form.levelBox->setLevel(ComputerLevel::Perfect);
    press(form.playComputerButton);
    for (int move = 0; !outcome && move < 42; ++move) {
        ASSERT_TRUE(settled());
        if (outcome) break;
        int x = 0;
        while (!form.game.grid.isColumnOpen(x)) ++x;
        clickColumn(x);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return outcome.has_value(); }, 20000));
    EXPECT_EQ(outcome->end, GameOutcome::End::Lost);
    EXPECT_EQ(outcome->computerLevel, static_cast<int>(ComputerLevel::Perfect));
    ASSERT_TRUE(form.boardSizeBox->setBoard(kWindowBoard));
    EXPECT_FALSE(offered().contains(QStringLiteral("Perfetto")));
}

INSTANTIATE_TEST_SUITE_P(Offered, BoardSizesTest,
                         ::testing::Values(BoardSize{10, 10}, BoardSize{7, 6}, BoardSize{8, 7},
                                           BoardSize{9, 7}),
                         [](const ::testing::TestParamInfo<BoardSize>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

using BoardSizeRefusalTest = WindowTest;

// A level that answers kUnsupportedBoard on the board chosen says so in a box, and the menu
// comes back; the board returns to 10 x 10 when that is chosen again.
TEST_F(BoardSizeRefusalTest, ALevelThatDoesNotPlayTheBoardSaysSoAndTheMenuComesBack) {
    form.search.setChooser(
        [](const Grid& g, Byte, ComputerLevel, const std::atomic<bool>&, std::uint64_t) {
            return g.size() == kWindowBoard ? 0 : kUnsupportedBoard;
        });
    form.levelBox->setLevel(ComputerLevel::Medium);
    form.boardSizeBox->setBoard({7, 6});
    press(form.playComputerButton);
    click(form.board->cellRect(3, 0).center().x());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.search.pending() == 0; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return menu(); }, 5000));
    ASSERT_FALSE(world.messages.empty());
    EXPECT_EQ(world.messages.back(),
              "Il livello Medio non gioca ancora sulla griglia 7 × 6: scegli un altro livello o "
              "un'altra griglia.");

    form.boardSizeBox->setBoard(kWindowBoard);
    press(form.playComputerButton);
    EXPECT_EQ(form.game.grid.size(), kWindowBoard);
    EXPECT_EQ(form.canvas.image(), emptyImage());
}

// The names the settings file and --board use: the offered sizes only.
TEST(BoardSizeNames, ReadsTheOfferedSizesOnly) {
    const struct {
        const char* name;
        std::optional<BoardSize> board;
    } cases[] = {
        {"10x10", BoardSize{10, 10}}, {"7x6", BoardSize{7, 6}},  {"8X7", BoardSize{8, 7}},
        {" 9x7 ", BoardSize{9, 7}},   {"6x7", std::nullopt},     {"11x10", std::nullopt},
        {"7x", std::nullopt},         {"7 x 6", std::nullopt},   {"", std::nullopt},
        {"x7x6", std::nullopt},       {"007x006", std::nullopt}, {"7x6x", std::nullopt},
        {"+7x+6", std::nullopt},      {"7x-6", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardSizeBox::fromName(QString::fromLatin1(c.name)), c.board) << c.name;
    for (const BoardSize b : BoardSizeBox::offered())
        EXPECT_EQ(BoardSizeBox::fromName(BoardSizeBox::nameOf(b)), b);
}

// The choice made in the box is written as it is made and read back by the next run; one
// for this run only (the command line's) is not written.
TEST(BoardSizeSettings, TheBoxsChoiceIsKeptBetweenRunsAndTheCommandLinesIsNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    RecordingWorld world;
    RandomSource random{1};
    {
        SettingsFile file(path);
        MainWindow form{random, MainWindow::Substitutes{&world, &world}};
        form.boardSizeBox->remember(file);
        EXPECT_EQ(form.boardSizeBox->board(), kWindowBoard);
        form.boardSizeBox->setBoard({8, 7});
        EXPECT_EQ(file.read().value(BoardSizeBox::kSettingsKey).toString(), QStringLiteral("8x7"));
        form.boardSizeBox->chooseForThisRun({9, 7});
        EXPECT_EQ(form.boardSizeBox->board(), (BoardSize{9, 7}));
        EXPECT_EQ(file.read().value(BoardSizeBox::kSettingsKey).toString(), QStringLiteral("8x7"));
    }
    {
        SettingsFile file(path);
        file.write([](QSettings& s) { s.setValue(BoardSizeBox::kSettingsKey, "7x6"); });
        MainWindow form{random, MainWindow::Substitutes{&world, &world}};
        form.boardSizeBox->remember(file);
        EXPECT_EQ(form.boardSizeBox->board(), (BoardSize{7, 6}));
    }
    {
        SettingsFile file(path);
        file.write([](QSettings& s) { s.setValue(BoardSizeBox::kSettingsKey, "12x12"); });
        MainWindow form{random, MainWindow::Substitutes{&world, &world}};
        form.boardSizeBox->remember(file);
        EXPECT_EQ(form.boardSizeBox->board(), kWindowBoard) << "an unknown size is passed over";
    }
}

}  // namespace
}  // namespace tq4::test
