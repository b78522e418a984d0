// Games kept in files through the window: saved and opened back to the same board, history
// and players; stepped through and played on from a step; a finished game; files that are
// not games leave the board as it was.

#include <QFile>
#include <QTemporaryDir>

#include "SavedGames.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

class SavedGamesTest : public WindowTest {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void clickColumn(int x) {
        QTest::mouseClick(form.board, Qt::LeftButton, {}, form.board->cellRect(x, 0).center());
    }
    std::string fileText(const QString& file) const {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
    void writeFile(const QString& file, const QByteArray& text) const {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::vector<int> columnsPlayed() const {
        std::vector<int> columns;
        for (const MoveHistory::Move& m : form.game.history.moves()) columns.push_back(m.x);
        return columns;
    }
    SavedGames& files() { return *form.savedGames; }

    QTemporaryDir dir;
};

// A game at one PC on 7 x 6 and one against Facile on 10 x 10 (whose replies come inside the
// click) are saved, replaced by another game, and opened back as they were.
TEST_F(SavedGamesTest, ASavedGameOpensBackToTheSameBoardHistoryAndPlayers) {
    const struct {
        const char* what;
        BoardSize board;
        bool againstComputer;
        const char* players;
    } cases[] = {
        {"at one PC on 7 x 6", {7, 6}, false, "# rosso: persona\n# giallo: persona\n"},
        {"against Facile", {10, 10}, true, "# rosso: persona\n# giallo: computer Facile\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!menu()) esc();
        form.boardSizeBox->setBoard(c.board);
        form.levelBox->setLevel(ComputerLevel::Easy);
        press(c.againstComputer ? form.playComputerButton : form.twoPlayersButton);
        for (const int x : {3, 4, 3, 2}) clickColumn(x);
        const Grid board = form.game.grid;
        const std::vector<int> played = columnsPlayed();
        const Byte toMove = form.game.sideToMove;
        QString error;
        ASSERT_TRUE(files().saveTo(path("kept.tq4"), &error)) << error.toStdString();
        const std::string text = fileText(path("kept.tq4"));
        EXPECT_EQ(text.rfind("# Tarvo Quinzo 4 partita 1\n", 0), 0u);
        EXPECT_NE(text.find(c.players), std::string::npos) << text;

        esc();
        form.boardSizeBox->setBoard({9, 7});
        press(form.twoPlayersButton);
        clickColumn(0);
        files().openFile(path("kept.tq4"));
        EXPECT_FALSE(menu());
        EXPECT_EQ(form.game.grid, board);
        EXPECT_EQ(columnsPlayed(), played);
        EXPECT_EQ(form.game.sideToMove, toMove);
        EXPECT_EQ(form.game.computerPlays(), c.againstComputer);
        EXPECT_EQ(form.canvas.columns(), c.board.width);
        // And it goes on: a click plays, against the computer with its reply.
        clickColumn(0);
        EXPECT_EQ(form.game.history.size(), int(played.size()) + (c.againstComputer ? 2 : 1));
    }
}

// The steps show the board after each move, by their keys too; a move made from a step
// forgets the moves after it. Against the computer, a step that leaves it the turn waits
// for a click on the board, which makes it play.
TEST_F(SavedGamesTest, StepsShowEachMoveAndPlayGoesOnFromAnyOfThem) {
    form.boardSizeBox->setBoard({7, 6});
    press(form.twoPlayersButton);
    const std::vector<int> moves{3, 3, 4, 5, 2};
    for (const int x : moves) clickColumn(x);
    const GameRecord r = files().record();
    ASSERT_EQ(r.columns, moves);

    files().firstMove();
    EXPECT_EQ(form.game.grid, Grid(BoardSize{7, 6}));
    EXPECT_EQ(form.game.sideToMove, kRed);
    files().nextMove();
    files().nextMove();
    EXPECT_EQ(form.game.grid, r.boardAfter(2));
    files().previousMove();
    EXPECT_EQ(form.game.grid, r.boardAfter(1));
    EXPECT_EQ(form.game.sideToMove, kYellow);
    files().lastMove();
    EXPECT_EQ(form.game.grid, r.boardAfter(5));
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(form.game.grid, r.boardAfter(0));
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(form.game.grid, r.boardAfter(3));
    QTest::keyClick(&form, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(form.game.grid, r.boardAfter(2));
    EXPECT_EQ(form.announcer.lastAnnouncement().isEmpty(), false);

    clickColumn(6);
    EXPECT_EQ(columnsPlayed(), (std::vector<int>{3, 3, 6}));
    EXPECT_FALSE(form.game.canStepForward()) << "the moves after the step are gone";
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(columnsPlayed(), (std::vector<int>{3, 3, 6}));

    // Against Facile: one step back leaves the computer to move; a click lets it play.
    esc();
    form.levelBox->setLevel(ComputerLevel::Easy);
    form.boardSizeBox->setBoard(kWindowBoard);
    press(form.playComputerButton);
    clickColumn(2);
    ASSERT_EQ(form.game.history.size(), 2);
    files().previousMove();
    EXPECT_EQ(form.game.history.size(), 1);
    EXPECT_NE(form.game.sideToMove, form.game.humanColour);
    clickColumn(0);
    EXPECT_EQ(form.game.history.size(), 2);
    EXPECT_NE(form.game.history.last().colour, form.game.humanColour)
        << "the click was the computer's turn, not a move of the player";
}

// A game that ended is saved whole from the empty board that follows it, and opens showing
// its four: the board takes no move until one is taken back.
TEST_F(SavedGamesTest, AFinishedGameIsSavedWholeAndOpensAtItsEnd) {
    form.boardSizeBox->setBoard({8, 7});
    press(form.twoPlayersButton);
    for (const int x : {0, 1, 0, 1, 0, 1, 0}) clickColumn(x);
    ASSERT_TRUE(form.game.history.empty()) << "the next game has begun";
    ASSERT_TRUE(files().saveTo(path("won.tq4"), nullptr));
    EXPECT_NE(fileText(path("won.tq4")).find("# mosse: 7\n1212121\n"), std::string::npos);

    files().openFile(path("won.tq4"));
    EXPECT_TRUE(form.game.grid.hasFour(kRed));
    clickColumn(5);
    EXPECT_EQ(form.game.history.size(), 7) << "no move after the four";
    files().previousMove();
    clickColumn(5);
    EXPECT_EQ(columnsPlayed(), (std::vector<int>{0, 1, 0, 1, 0, 1, 5}));
}

// A file that is not a game the window plays is told with its line (or why it could not be
// read), and the game on the board goes on untouched.
TEST_F(SavedGamesTest, AFileThatIsNotAGameLeavesTheBoardAsItWas) {
    form.boardSizeBox->setBoard({7, 6});
    press(form.twoPlayersButton);
    for (const int x : {3, 4}) clickColumn(x);
    const Grid board = form.game.grid;
    const struct {
        const char* name;
        QByteArray text;
        const char* says;
    } cases[] = {
        {"version.tq4", "# Tarvo Quinzo 4 partita 7\n", "Riga 1: la versione 7 non è conosciuta"},
        {"binary.tq4", QByteArray(100000, '\0'), "Riga 1: il file è più grande di 64 KB"},
        {"wide.tq4", "# Tarvo Quinzo 4 partita 1\n# griglia: 11x10\n# mosse: 0\n",
         "Riga 2: la griglia «11x10» non si può giocare"},
        {"level.tq4",
         "# Tarvo Quinzo 4 partita 1\n# griglia: 7x6\n# giallo: computer Furbo\n# mosse: 0\n",
         "Riga 3: «computer Furbo» non è un giocatore"},
        {"illegal.tq4", "# Tarvo Quinzo 4 partita 1\n# griglia: 7x6\n# mosse: 2\n19\n",
         "Riga 4: la mossa 2 è nella colonna 9"},
    };
    for (const auto& c : cases) {
        writeFile(path(c.name), c.text);
        files().openFile(path(c.name));
        ASSERT_FALSE(world.messages.empty()) << c.name;
        EXPECT_NE(world.messages.back().find(c.says), std::string::npos) << world.messages.back();
        EXPECT_NE(world.messages.back().find(c.name), std::string::npos) << world.messages.back();
        EXPECT_EQ(form.game.grid, board) << c.name;
        EXPECT_EQ(form.game.history.size(), 2) << c.name;
    }
    files().openFile(path("missing.tq4"));
    EXPECT_NE(world.messages.back().find("Impossibile aprire"), std::string::npos);
    EXPECT_EQ(form.game.grid, board);
    clickColumn(0);
    EXPECT_EQ(form.game.history.size(), 3) << "the game goes on";
}

}  // namespace
}  // namespace tq4::test
