#include "BoardAnnouncer.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "Game.h"
#include "recorders.h"

namespace tq4::test {
namespace {

// A game at one PC whose view is the announcer over a recorder, as in the main window.
struct AnnouncedGame {
    AnnouncedGame() {
        announcer.watch(&game.grid);
        QObject::connect(&announcer, &BoardAnnouncer::announced,
                         [this](const QString& t) { told << t; });
        QObject::connect(&announcer, &BoardAnnouncer::cellChanged, [this](int x, int y) {
            cells.push_back({x, y});
        });
        game.resetBoard();
    }
    void click(const char* columns) {
        for (const char* c = columns; *c; ++c) game.columnChosen(*c - '0');
    }

    RecordingWorld world;
    BoardAnnouncer announcer{world};
    Game game{announcer, world, world, world};
    QStringList told;
    std::vector<std::pair<int, int>> cells;
};

// Every move is told once, by colour and column counted from 1, however many frames its
// fall and the flashes of a line take; the win is told with the move that makes it, and
// the fresh board after it.
TEST(BoardAnnouncerTest, TellsEachMoveOnceAndTheWin) {
    AnnouncedGame g;
    g.click("0101010");
    ASSERT_EQ(g.world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(g.told, (QStringList{"Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                   "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                   "Rosso nella colonna 1.", "Giallo nella colonna 2.",
                                   "Rosso nella colonna 1. Ha vinto il rosso.", "Nuova partita."}));
    EXPECT_EQ(g.announcer.lastAnnouncement(), QStringLiteral("Nuova partita."));
    // The seven stored tokens, then the seven cells emptied by the new game.
    ASSERT_EQ(g.cells.size(), 14u);
    EXPECT_EQ(g.cells[0], (std::pair{0, 9}));
    EXPECT_EQ(g.cells[1], (std::pair{1, 9}));
    EXPECT_EQ(g.cells[6], (std::pair{0, 6}));
    // Paints still reach the picture, in the game's order.
    EXPECT_EQ(g.world.callsTo("paintEmptyGrid").size(), 2u);
    EXPECT_EQ(g.world.shown[0][9], RecordingWorld::kNoToken);
}

// The move that fills the board without a line is told as a draw; one that takes a token
// back is told too; a paint that changes no cell (a hint's flash) is not, unless asked.
TEST(BoardAnnouncerTest, TellsADrawATakenBackTokenAndNothingElse) {
    AnnouncedGame g;
    // Pairs of columns alternate colour row by row: no four in a line anywhere.
    const auto colour = [](int x, int y) { return Byte(((x / 2) + y) % 2 == 0 ? kRed : kYellow); };
    Grid board;
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = 0; y < kWindowBoard.height; ++y)
            if (x != 6 || y != 0) board.set(x, y, colour(x, y));
    g.game.setPosition(board, kRed);
    g.announcer.watch(&g.game.grid);
    ASSERT_FALSE(g.game.grid.hasLine());

    ASSERT_TRUE(g.game.drop(6, 0, colour(6, 0), nullptr));
    ASSERT_TRUE(g.game.grid.isFull());
    ASSERT_FALSE(g.game.grid.hasLine());
    EXPECT_EQ(g.told, QStringList{"Giallo nella colonna 7. Pareggio."});

    g.game.setPosition(board, kRed);
    g.announcer.eraseToken(6, 0);
    g.announcer.drawToken(6, 0, kRed);
    g.announcer.eraseToken(6, 0);
    EXPECT_EQ(g.told, (QStringList{"Giallo nella colonna 7. Pareggio.",
                                   "Tolto il gettone giallo dalla colonna 7."}));

    // What the paints cannot tell is told by whoever paints it.
    g.announcer.announce(QStringLiteral("Suggerimento: colonna 7."));
    EXPECT_EQ(g.announcer.lastAnnouncement(), QStringLiteral("Suggerimento: colonna 7."));
    EXPECT_EQ(g.told.size(), 3);
}

}  // namespace
}  // namespace tq4::test
