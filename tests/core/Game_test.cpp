#include "Game.h"

#include <gtest/gtest.h>

#include <numeric>

#include "recorders.h"

namespace tq4 {
namespace {

using test::opponentSeat;
using test::watchMatchOf;

// The game at this PC on a board of the window's size; the tests of rules that hold for any
// size run on GameOnBoard below.
class GameTest : public ::testing::Test {
protected:
    GameTest() { p.resetBoard(); }

    void click(const std::string& columns) {
        for (char c : columns) p.columnChosen(c - '0');
    }

    test::RecordingWorld world;
    Game p{world, world, world, world};
};

// The same on boards of other sizes: 7 x 6 and the window's 10 x 10.
class GameOnBoard : public ::testing::TestWithParam<BoardSize> {
protected:
    GameOnBoard() {
        world.board = size();
        p.resetBoard();
    }

    BoardSize size() const { return GetParam(); }
    int width() const { return size().width; }
    int height() const { return size().height; }
    int bottom() const { return height() - 1; }
    int topRow(int x) const {
        for (int y = 0; y < height(); ++y)
            if (p.grid(x, y) != kEmpty) return y;
        return height();
    }
    // Fills column x with alternating tokens, red first.
    void fillColumn(int x) {
        test::play(p, std::string(static_cast<std::size_t>(height()), static_cast<char>('0' + x)));
    }
    // A full board without a line: cell colours (x / 2 + y) % 2, rows RRYYRRY... each the
    // inverse of the one above.
    Grid fullWithoutALine() const {
        Grid full(size());
        for (int x = 0; x < width(); ++x)
            for (int y = 0; y < height(); ++y) full.set(x, y, static_cast<Byte>((x / 2 + y) % 2));
        return full;
    }

    test::RecordingWorld world;
    Game p{world, world, world, world, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Sizes, GameOnBoard, ::testing::Values(BoardSize{7, 6}, kWindowBoard),
                         test::BoardNamer());

TEST_P(GameOnBoard, ResetClearsTheBoardAndPaintsItWhateverItHeld) {
    test::play(p, "0011223");
    p.setPosition(p.grid, kYellow);
    world.forget();
    p.resetBoard();
    EXPECT_EQ(p.grid, Grid(size()));
    EXPECT_EQ(p.grid.size(), size());
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_FALSE(p.inputLocked());
    EXPECT_EQ(world.log, std::vector<test::Call>{test::Call("paintEmptyGrid")});
}

TEST_F(GameTest, TheWindowsBoardIsTheGamesWhenItIsGivenNone) {
    EXPECT_EQ(p.grid.size(), kWindowBoard);
    EXPECT_EQ(p.grid, Grid{});
}

TEST_F(GameTest, StartUpLocksTheBoardForTheMenu) {
    p.windowCreated();
    EXPECT_TRUE(p.inputLocked());
    click("0");
    EXPECT_EQ(p.grid(0, 9), kEmpty);
}

// Where a token comes to rest: the cell is written at once, the fall shown afterwards,
// and landed runs when the picture has the token at rest.
TEST_P(GameOnBoard, TokenRestsOnTheStackStoredAtOnceAndShownFalling) {
    struct Case {
        int already;  // tokens already in column 4
        int row;      // where the new one rests, and the frames it waits for
    };
    const Case cases[] = {{0, bottom()}, {3, bottom() - 3}, {bottom(), 0}};
    world.holdFrames = true;
    for (const auto& testCase : cases) {
        p.resetBoard();
        test::play(p, std::string(static_cast<std::size_t>(testCase.already), '4'));
        bool landed = false;
        EXPECT_TRUE(p.drop(4, 0, kRed, [&] { landed = true; }));
        EXPECT_EQ(p.grid(4, testCase.row), kRed) << testCase.already << ": stored at once";
        EXPECT_EQ(world.finishFrames(), testCase.row) << testCase.already;
        EXPECT_TRUE(landed) << testCase.already;
        EXPECT_EQ(world.shown[4][testCase.row], kRed) << testCase.already;
    }
    EXPECT_FALSE(p.grid.isColumnOpen(4));
}

TEST_P(GameOnBoard, DropsFillAColumnBottomUp) {
    for (int x : {0, width() - 1}) {
        for (int i = 0; i < height(); ++i) {
            ASSERT_TRUE(p.drop(x, 0, i % 2 == 0 ? kRed : kYellow, nullptr));
            EXPECT_EQ(topRow(x), bottom() - i);
        }
        EXPECT_FALSE(p.grid.isColumnOpen(x));
        EXPECT_FALSE(p.drop(x, 0, kRed, nullptr)) << x << ": full";
    }
    EXPECT_FALSE(p.grid.isFull());
}

// A drop given a full column or a column off the board changes nothing and paints nothing.
TEST_P(GameOnBoard, DropRefusesFullAndOutsideColumns) {
    fillColumn(3);
    const Grid before = p.grid;
    world.forget();
    for (int x : {3, -1, width(), width() + 5, -5, 100}) {
        bool landed = false;
        EXPECT_FALSE(p.drop(x, 0, kRed, [&] { landed = true; })) << x;
        EXPECT_FALSE(landed) << x;
    }
    EXPECT_EQ(p.grid, before);
    EXPECT_TRUE(world.log.empty());
    EXPECT_FALSE(p.busy());
}

// Each refreshed frame of a fall shows the token in exactly one cell of its column.
TEST_P(GameOnBoard, FallShowsTheTokenInOneCellPerFrame) {
    std::vector<int> rowsSeen;
    world.onRefresh = [&] {
        int seenCount = 0;
        for (int y = 0; y < height(); ++y)
            if (world.shown[2][y] == kRed) {
                ++seenCount;
                rowsSeen.push_back(y);
            }
        EXPECT_EQ(seenCount, 1);
    };
    world.forget();
    p.drop(2, 0, kRed, nullptr);
    std::vector<int> everyRowAbove(static_cast<std::size_t>(bottom()));
    std::iota(everyRowAbove.begin(), everyRowAbove.end(), 0);
    EXPECT_EQ(rowsSeen, everyRowAbove);
    EXPECT_EQ(world.shown[2][bottom()], kRed);
    // The last frame is painted but neither refreshed nor waited on.
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log.back(), test::Call("disegna_gettoni", 2, bottom(), kRed));
    EXPECT_EQ(world.log[world.log.size() - 2], test::Call("cancella_gettone", 2, bottom() - 1));
    EXPECT_EQ(world.log.front(), test::Call("cancella_gettone", 2, -1));
    for (const auto& w : world.callsTo("wait")) EXPECT_EQ(w.value, 100);
}

TEST_P(GameOnBoard, DropIntoAnAlmostFullColumnStoresAtTheTopWithoutWaiting) {
    test::play(p, std::string(static_cast<std::size_t>(height() - 1), '5'));
    world.forget();
    p.drop(5, 0, kYellow, nullptr);
    EXPECT_EQ(world.log, (std::vector<test::Call>{{"cancella_gettone", 5, -1},
                                                  {"disegna_gettoni", 5, 0, kYellow}}));
}

TEST_P(GameOnBoard, ClicksAreRefusedByFlagsFullColumnsAndColumnsOffTheBoard) {
    enum class Lock { None, Watching, Waiting, Menu };
    struct Case {
        const char* name;
        Lock lock;
        int column;
    };
    const Case cases[] = {
        {"watching", Lock::Watching, 0},
        {"waiting for the opponent", Lock::Waiting, 0},
        {"menu", Lock::Menu, 0},
        {"full column", Lock::None, 1},
        {"right of the board", Lock::None, width()},
        {"far right of the board", Lock::None, width() + 5},
        {"left of the board", Lock::None, -1},
    };
    for (const auto& testCase : cases) {
        p.startLocalGame(false);
        fillColumn(1);
        const Grid before = p.grid;
        switch (testCase.lock) {
            case Lock::None:
                break;
            case Lock::Watching:
                watchMatchOf(p);
                break;
            case Lock::Waiting:
                p.beginMatch(opponentSeat("Anna"), true);
                break;
            case Lock::Menu:
                p.setMenuShown(true);
                break;
        }
        world.forget();
        p.columnChosen(testCase.column);
        EXPECT_EQ(p.grid, before) << testCase.name;
        EXPECT_TRUE(world.log.empty()) << testCase.name;
    }
}

// The first and the last column of the board take a click; the next one is off it.
TEST_P(GameOnBoard, EveryColumnOfTheBoardTakesAClick) {
    for (int column = 0; column < width(); ++column) {
        p.resetBoard();
        p.columnChosen(column);
        EXPECT_EQ(p.grid(column, bottom()), kRed) << column;
        EXPECT_EQ(p.sideToMove, kYellow) << column;
    }
}

TEST_F(GameTest, TwoPlayersAtThisPcAlternateWithTheLabel) {
    click("0");
    EXPECT_EQ(p.grid(0, 9), kRed);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("0");
    EXPECT_EQ(p.grid(0, 8), kYellow);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    EXPECT_FALSE(p.inputLocked());
}

TEST_F(GameTest, AWinIsAnnouncedTheBoardResetAndYellowOpensTheNextGame) {
    click("0101010");  // red completes column 0
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_EQ(p.sideToMove, kYellow);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("5");
    EXPECT_EQ(p.grid(5, 9), kYellow);
}

TEST_P(GameOnBoard, WhenTheBoardIsFullNoColumnTakesAClick) {
    const Grid full = fullWithoutALine();
    ASSERT_TRUE(full.isFull());
    ASSERT_FALSE(full.hasLine());
    p.setPosition(full, kRed);
    for (int x = 0; x < width(); ++x) p.columnChosen(x);
    EXPECT_EQ(p.grid, full);
}

// The computer side of the table of who opens each game.
class AgainstComputer : public GameTest {
protected:
    AgainstComputer() {
        p.startLocalGame(true);
        world.forget();
        p.computerMove = [this](const Grid& g, Byte c) {
            computerColours.push_back(c);
            EXPECT_EQ(&g, &p.grid);
            if (answers.empty()) return -2;
            const int r = answers.front();
            answers.erase(answers.begin());
            return r;
        };
    }
    std::vector<int> answers;
    std::vector<Byte> computerColours;
};

TEST_F(AgainstComputer, EachClickIsAnsweredAtOnceAndTheLabelEndsAtRed) {
    answers = {5, 5};
    click("0");
    EXPECT_EQ(p.grid(0, 9), kRed);
    EXPECT_EQ(p.grid(5, 9), kYellow);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    click("1");
    EXPECT_EQ(p.grid(5, 8), kYellow);
    EXPECT_EQ(computerColours, (std::vector<Byte>{kYellow, kYellow}));
    EXPECT_FALSE(p.inputLocked());
}

TEST_F(AgainstComputer, AfterThePlayersWinTheComputerOpensWithYellow) {
    answers = {9, 9, 9, 4};
    click("0000");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    // The reply ran on the empty board right after the box.
    Grid expected;
    expected.set(4, 9, kYellow);
    EXPECT_EQ(p.grid, expected);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    click("0");
    EXPECT_EQ(p.grid(0, 9), kRed);
}

TEST_F(AgainstComputer, AfterTheComputersWinThePlayerOpensWithYellow) {
    answers = {9, 9, 9, 9};  // yellow stacks column 9 while red spreads out
    click("024");
    click("6");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il giallo"});
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("3");
    EXPECT_EQ(p.grid(3, 9), kYellow);
    EXPECT_EQ(computerColours.back(), kRed);
}

// A chosen opener opens every game: the player keeps his colour from game to game, and
// red, whoever holds it, makes the first move of each.
TEST_F(AgainstComputer, TheChosenOpenerOpensEveryGame) {
    struct Case {
        const char* name;
        Opener opener;
        Byte player;
        std::vector<int> answers;  // the computer's replies, its opening first when it opens
    };
    const Case cases[] = {
        {"the player", Opener::Player, kRed, {5, 6, 7}},
        {"the computer", Opener::Computer, kYellow, {9, 5, 6, 7, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.messages.clear();
        answers = c.answers;
        p.startLocalGame(true, 0, c.opener);
        EXPECT_EQ(p.humanColour, c.player);
        EXPECT_EQ(p.grid(9, 9) == kRed, c.opener == Opener::Computer) << "the computer opened";
        click("0000");  // the player's four in column 0
        ASSERT_EQ(world.messages.size(), 1u);
        EXPECT_EQ(p.humanColour, c.player) << "the same colour after a win";
        if (c.opener == Opener::Computer) {
            EXPECT_EQ(p.grid(4, 9), kRed) << "the computer opened again";
            EXPECT_EQ(p.history.size(), 1u);
        } else {
            EXPECT_EQ(p.grid, Grid{}) << "the player opens again";
            EXPECT_EQ(p.sideToMove, kRed);
        }
        EXPECT_EQ(world.turnLabel, c.player == kRed ? kTurnRed : kTurnYellow);
    }
}

// The computer never writes over a token: a full column, no column or no reply means no
// move and no turn switch.
TEST_F(AgainstComputer, AReplyThatNamesNoOpenColumnIsNoMove) {
    for (int answer : {-2, 3, 10}) {
        p.resetBoard();
        test::play(p, "3333333333");
        const std::string turnLabel = world.turnLabel;
        answers = {answer};
        click("0");
        EXPECT_EQ(p.grid(0, 9), kRed) << answer;
        EXPECT_EQ(p.grid(3, 0), kYellow) << answer << ": top of the full column kept";
        EXPECT_EQ(p.sideToMove, kYellow) << answer << ": only the player's switch";
        EXPECT_FALSE(p.inputLocked());
    }
}

class AgainstIrc : public GameTest {
protected:
    AgainstIrc() {
        p.attachMatch(&world);
        p.beginMatch(opponentSeat("Anna"), false);
        world.forget();
    }
};

TEST_F(AgainstIrc, OwnMoveIsToldToTheMatchBeforeTheFall) {
    click("7");
    EXPECT_EQ(world.ownMoves, std::vector<int>{7});
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log[0], test::Call("ownMove", 7));
    EXPECT_EQ(world.log[1], test::Call("showTurn", 0, 0, 0, kTurnOpponent));
    EXPECT_EQ(p.grid(7, 9), kRed);
    EXPECT_TRUE(p.awaitingOpponent());
    EXPECT_FALSE(p.inputLocked());
    world.forget();
    click("6");
    EXPECT_TRUE(world.ownMoves.empty()) << "no click until the opponent's move arrives";
}

TEST_F(AgainstIrc, OwnWinningMoveTellsTheMatchSaysHaiVintoResetsAndKeepsWaiting) {
    test::put(p, kRed, {{0, 9}, {1, 9}, {2, 9}});
    std::vector<std::string> order;
    world.onMessage = [&](const std::string& t) { order.push_back(t); };
    click("3");
    EXPECT_EQ(world.callsTo("gameEnded").size(), 1u);
    EXPECT_EQ(world.messages, std::vector<std::string>{"Hai vinto"});
    const auto ended = std::find(world.log.begin(), world.log.end(), test::Call("gameEnded"));
    const auto box =
        std::find(world.log.begin(), world.log.end(), test::Call("message", 0, 0, 0, "Hai vinto"));
    EXPECT_LT(ended, box) << "the spectators are called before the box";
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_TRUE(p.awaitingOpponent());
}

// A new game started while the game-end box is open is left alone when the box closes: its
// board is not reset and the old game is not counted.
TEST_F(AgainstIrc, ANewGameStartedDuringTheGameEndBoxIsKept) {
    test::put(p, kRed, {{0, 9}, {1, 9}, {2, 9}});
    world.holdBoxes = true;
    click("3");
    ASSERT_EQ(world.messages, std::vector<std::string>{"Hai vinto"});
    p.startLocalGame(false);
    test::put(p, kYellow, {{5, 9}});
    world.closeBox();
    EXPECT_EQ(p.grid(5, 9), kYellow);
    EXPECT_EQ(p.score.firstWinsCount(), 0);
    EXPECT_FALSE(p.busy());
}

// A new game started while a move animates is left alone by the old move: it receives
// no token of it, and the old move neither switches the turn, nor resets the new game, nor
// gets the computer's reply.
TEST_F(GameTest, ANewGameDuringAFallAbandonsTheOldMove) {
    p.startLocalGame(true);
    p.computerMove = [](const Grid&, Byte) { return 0; };
    world.holdFrames = true;
    click("4");
    world.advance();
    world.advance();
    p.startLocalGame(false);
    EXPECT_EQ(world.finishFrames(), 0) << "the old fall's frames were dropped";
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_EQ(p.sideToMove, kRed);
    EXPECT_FALSE(p.inputLocked());
    EXPECT_EQ(world.turnLabel, "Turno : Rosso");
    EXPECT_FALSE(p.busy());
    world.holdFrames = false;
    click("4");
    EXPECT_EQ(p.grid(4, 9), kRed);
    EXPECT_EQ(p.grid(0, 9), kEmpty) << "no reply: the new game is two players";
}

TEST_F(GameTest, ANewGameDuringAFlashAbandonsTheWinAnnouncement) {
    test::put(p, kRed, {{0, 9}, {1, 9}, {2, 9}});
    world.onWait = [&](int ms) {
        if (ms == kHalfFlashMs) p.startLocalGame(false);
    };
    click("3");
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_EQ(p.sideToMove, kRed);
}

// IRC events posted during a move run after it, in order.
TEST_F(GameTest, EventsPostedDuringAMoveWaitUntilItEnds) {
    std::vector<std::string> order;
    world.onWait = [&](int) {
        if (order.empty()) {
            p.post([&] { order.push_back("primo"); });
            p.post([&] { order.push_back("secondo"); });
            order.push_back("durante");
        }
    };
    click("4");
    EXPECT_EQ(order, (std::vector<std::string>{"durante", "primo", "secondo"}));
}

// A click of the side whose turn it now is, made while a move is shown, is played once the
// move has been shown; clicks of no one's turn are refused at once.
TEST_F(GameTest, AClickDuringAMoveIsPlayedWhenTheMoveHasBeenShown) {
    world.holdFrames = true;
    click("2");
    click("3");
    click("4");
    EXPECT_EQ(p.grid(3, 9), kEmpty) << "waits for the fall before it";
    world.finishFrames();
    EXPECT_EQ(p.grid(2, 9), kRed);
    EXPECT_EQ(p.grid(3, 9), kYellow);
    EXPECT_EQ(p.grid(4, 9), kRed);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
}

TEST_F(AgainstIrc, AClickDuringAReceivedMoveIsPlayedAfterIt) {
    p.beginMatch(opponentSeat("Anna"), true);
    world.holdFrames = true;
    p.opponentMoved(2);
    click("2");
    EXPECT_TRUE(world.ownMoves.empty()) << "the opponent's token is still falling";
    world.finishFrames();
    EXPECT_EQ(world.ownMoves, std::vector<int>{2});
    EXPECT_EQ(p.grid(2, 8), kRed);
    world.forget();
    click("5");
    world.finishFrames();
    EXPECT_TRUE(world.ownMoves.empty()) << "the opponent's turn";
}

}  // namespace
}  // namespace tq4

namespace tq4 {
namespace {

// Every text the game shows goes through its translator: the boxes, the turn label, the
// colours line and the score (whose names and counts are put into one translated line).
TEST(GameTexts, EveryShownTextGoesThroughTheTranslator) {
    test::RecordingWorld world;
    Game p{world, world, world, world};
    p.translate = [](const char*, const char* text) { return "[" + std::string(text) + "]"; };
    p.computerMove = [](const Grid&, Byte) { return 9; };
    p.startLocalGame(true);
    EXPECT_EQ(world.turnLabel, "[Turno : Rosso]");
    EXPECT_EQ(p.coloursLine(), "[Tu: [Rosso] · Computer: [Giallo]]");
    for (char c : std::string("0000")) p.columnChosen(c - '0');
    EXPECT_EQ(world.messages, std::vector<std::string>{"[Ha vinto il rosso]"});
    EXPECT_EQ(p.scoreText(), "[[Tu] 1 · [Computer] 0 · Pari 0]");
    for (const test::Call& c : world.callsTo("showTurn"))
        EXPECT_TRUE(c.text.front() == '[' && c.text.back() == ']') << c.text;
}

}  // namespace
}  // namespace tq4

namespace tq4 {
namespace {

// The sounds follow the picture: a cue for each token once it is at rest, then the line or
// the full board it made.
TEST(GameCues, EachTokenAtRestThenItsLineOrTheFullBoard) {
    test::RecordingWorld world;
    Game p{world, world, world, world};
    std::vector<Cue> cues;
    p.onCue = [&](Cue c) { cues.push_back(c); };
    p.startLocalGame(false);
    world.holdFrames = true;
    p.columnChosen(0);
    EXPECT_TRUE(cues.empty()) << "the token is still falling";
    world.finishFrames();
    EXPECT_EQ(cues, std::vector<Cue>{Cue::Landed});
    world.holdFrames = false;
    for (char c : std::string("101010")) p.columnChosen(c - '0');
    EXPECT_EQ(cues.size(), 8u);
    EXPECT_EQ(cues.back(), Cue::Line);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), Cue::Landed), 7);

    cues.clear();
    p.startLocalGame(false);
    for (char c : std::string(test::kDrawnGame)) p.columnChosen(c - '0');
    EXPECT_EQ(std::count(cues.begin(), cues.end(), Cue::Landed), 100);
    EXPECT_EQ(cues.back(), Cue::Draw);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), Cue::Line), 0);
}

}  // namespace
}  // namespace tq4
