#include "Game.h"

#include <gtest/gtest.h>

#include <numeric>

#include "recorders.h"

namespace tq4 {
namespace {

// The game at this PC on a board of the window's size; the tests of rules that hold for any
// size run on GameOnBoard below.
class GameTest : public ::testing::Test {
protected:
    GameTest() { p.inizializza(); }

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
        p.inizializza();
    }

    BoardSize size() const { return GetParam(); }
    int width() const { return size().width; }
    int height() const { return size().height; }
    int bottom() const { return height() - 1; }
    int topRow(int x) const {
        for (int y = 0; y < height(); ++y)
            if (p.griglia(x, y) != vuoto) return y;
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
    p.setPosition(p.griglia, giallo);
    world.forget();
    p.inizializza();
    EXPECT_EQ(p.griglia, Grid(size()));
    EXPECT_EQ(p.griglia.size(), size());
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(world.log, std::vector<test::Call>{test::Call("paintEmptyGrid")});
}

TEST_F(GameTest, TheWindowsBoardIsTheGamesWhenItIsGivenNone) {
    EXPECT_EQ(p.griglia.size(), kWindowBoard);
    EXPECT_EQ(p.griglia, Grid{});
}

TEST_F(GameTest, StartUpLocksTheBoardForTheMenu) {
    p.windowCreated();
    EXPECT_TRUE(p.occupato);
    click("0");
    EXPECT_EQ(p.griglia(0, 9), vuoto);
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
        p.inizializza();
        test::play(p, std::string(static_cast<std::size_t>(testCase.already), '4'));
        bool landed = false;
        EXPECT_TRUE(p.cadi(4, 0, rosso, [&] { landed = true; }));
        EXPECT_EQ(p.griglia(4, testCase.row), rosso) << testCase.already << ": stored at once";
        EXPECT_EQ(world.finishFrames(), testCase.row) << testCase.already;
        EXPECT_TRUE(landed) << testCase.already;
        EXPECT_EQ(world.shown[4][testCase.row], rosso) << testCase.already;
    }
    EXPECT_FALSE(p.griglia.isColumnOpen(4));
}

TEST_P(GameOnBoard, DropsFillAColumnBottomUp) {
    for (int x : {0, width() - 1}) {
        for (int i = 0; i < height(); ++i) {
            ASSERT_TRUE(p.cadi(x, 0, i % 2 == 0 ? rosso : giallo, nullptr));
            EXPECT_EQ(topRow(x), bottom() - i);
        }
        EXPECT_FALSE(p.griglia.isColumnOpen(x));
        EXPECT_FALSE(p.cadi(x, 0, rosso, nullptr)) << x << ": full";
    }
    EXPECT_FALSE(p.griglia.isFull());
}

// A drop given a full column or a column off the board changes nothing and paints nothing.
TEST_P(GameOnBoard, DropRefusesFullAndOutsideColumns) {
    fillColumn(3);
    const Grid before = p.griglia;
    world.forget();
    for (int x : {3, -1, width(), width() + 5, -5, 100}) {
        bool landed = false;
        EXPECT_FALSE(p.cadi(x, 0, rosso, [&] { landed = true; })) << x;
        EXPECT_FALSE(landed) << x;
    }
    EXPECT_EQ(p.griglia, before);
    EXPECT_TRUE(world.log.empty());
    EXPECT_FALSE(p.busy());
}

// Each refreshed frame of a fall shows the token in exactly one cell of its column.
TEST_P(GameOnBoard, FallShowsTheTokenInOneCellPerFrame) {
    std::vector<int> rowsSeen;
    world.onRefresh = [&] {
        int seenCount = 0;
        for (int y = 0; y < height(); ++y)
            if (world.shown[2][y] == rosso) {
                ++seenCount;
                rowsSeen.push_back(y);
            }
        EXPECT_EQ(seenCount, 1);
    };
    world.forget();
    p.cadi(2, 0, rosso, nullptr);
    std::vector<int> everyRowAbove(static_cast<std::size_t>(bottom()));
    std::iota(everyRowAbove.begin(), everyRowAbove.end(), 0);
    EXPECT_EQ(rowsSeen, everyRowAbove);
    EXPECT_EQ(world.shown[2][bottom()], rosso);
    // The last frame is painted but neither refreshed nor waited on.
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log.back(), test::Call("disegna_gettoni", 2, bottom(), rosso));
    EXPECT_EQ(world.log[world.log.size() - 2], test::Call("cancella_gettone", 2, bottom() - 1));
    EXPECT_EQ(world.log.front(), test::Call("cancella_gettone", 2, -1));
    for (const auto& w : world.callsTo("wait")) EXPECT_EQ(w.value, 100);
}

TEST_P(GameOnBoard, DropIntoAnAlmostFullColumnStoresAtTheTopWithoutWaiting) {
    test::play(p, std::string(static_cast<std::size_t>(height() - 1), '5'));
    world.forget();
    p.cadi(5, 0, giallo, nullptr);
    EXPECT_EQ(world.log, (std::vector<test::Call>{{"cancella_gettone", 5, -1},
                                                  {"disegna_gettoni", 5, 0, giallo}}));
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
        const Grid before = p.griglia;
        switch (testCase.lock) {
            case Lock::None:
                break;
            case Lock::Watching:
                p.watchRequested();
                break;
            case Lock::Waiting:
                p.beginMatch("Anna", true);
                break;
            case Lock::Menu:
                p.setMenuShown(true);
                break;
        }
        world.forget();
        p.columnChosen(testCase.column);
        EXPECT_EQ(p.griglia, before) << testCase.name;
        EXPECT_TRUE(world.log.empty()) << testCase.name;
    }
}

// The first and the last column of the board take a click; the next one is off it.
TEST_P(GameOnBoard, EveryColumnOfTheBoardTakesAClick) {
    for (int column = 0; column < width(); ++column) {
        p.inizializza();
        p.columnChosen(column);
        EXPECT_EQ(p.griglia(column, bottom()), rosso) << column;
        EXPECT_EQ(p.turno, giallo) << column;
    }
}

TEST_F(GameTest, TwoPlayersAtThisPcAlternateWithTheLabel) {
    click("0");
    EXPECT_EQ(p.griglia(0, 9), rosso);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("0");
    EXPECT_EQ(p.griglia(0, 8), giallo);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    EXPECT_FALSE(p.occupato);
}

TEST_F(GameTest, AWinIsAnnouncedTheBoardResetAndYellowOpensTheNextGame) {
    click("0101010");  // red completes column 0
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, giallo);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("5");
    EXPECT_EQ(p.griglia(5, 9), giallo);
}

TEST_P(GameOnBoard, WhenTheBoardIsFullNoColumnTakesAClick) {
    const Grid full = fullWithoutALine();
    ASSERT_TRUE(full.isFull());
    ASSERT_FALSE(full.hasLine());
    p.setPosition(full, rosso);
    for (int x = 0; x < width(); ++x) p.columnChosen(x);
    EXPECT_EQ(p.griglia, full);
}

// The computer side of the table of who opens each game.
class AgainstComputer : public GameTest {
protected:
    AgainstComputer() {
        p.startLocalGame(true);
        world.forget();
        p.mossa_computer = [this](const Grid& g, Byte c) {
            computerColours.push_back(c);
            EXPECT_EQ(&g, &p.griglia);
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
    EXPECT_EQ(p.griglia(0, 9), rosso);
    EXPECT_EQ(p.griglia(5, 9), giallo);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    click("1");
    EXPECT_EQ(p.griglia(5, 8), giallo);
    EXPECT_EQ(computerColours, (std::vector<Byte>{giallo, giallo}));
    EXPECT_FALSE(p.occupato);
}

TEST_F(AgainstComputer, AfterThePlayersWinTheComputerOpensWithYellow) {
    answers = {9, 9, 9, 4};
    click("0000");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    // The reply ran on the empty board right after the box.
    Grid expected;
    expected.set(4, 9, giallo);
    EXPECT_EQ(p.griglia, expected);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    click("0");
    EXPECT_EQ(p.griglia(0, 9), rosso);
}

TEST_F(AgainstComputer, AfterTheComputersWinThePlayerOpensWithYellow) {
    answers = {9, 9, 9, 9};  // yellow stacks column 9 while red spreads out
    click("024");
    click("6");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il giallo"});
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    click("3");
    EXPECT_EQ(p.griglia(3, 9), giallo);
    EXPECT_EQ(computerColours.back(), rosso);
}

// The computer never writes over a token: a full column, no column or no reply means no
// move and no turn switch.
TEST_F(AgainstComputer, AReplyThatNamesNoOpenColumnIsNoMove) {
    for (int answer : {-2, 3, 10}) {
        p.inizializza();
        test::play(p, "3333333333");
        const std::string turnLabel = world.turnLabel;
        answers = {answer};
        click("0");
        EXPECT_EQ(p.griglia(0, 9), rosso) << answer;
        EXPECT_EQ(p.griglia(3, 0), giallo) << answer << ": top of the full column kept";
        EXPECT_EQ(p.turno, giallo) << answer << ": only the player's switch";
        EXPECT_FALSE(p.occupato);
    }
}

class AgainstIrc : public GameTest {
protected:
    AgainstIrc() {
        p.attachMatch(&world);
        p.beginMatch("Anna", false);
        world.forget();
    }
};

TEST_F(AgainstIrc, OwnMoveIsToldToTheMatchBeforeTheFall) {
    click("7");
    EXPECT_EQ(world.ownMoves, std::vector<int>{7});
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log[0], test::Call("ownMove", 7));
    EXPECT_EQ(world.log[1], test::Call("showTurn", 0, 0, 0, kTurnOpponent));
    EXPECT_EQ(p.griglia(7, 9), rosso);
    EXPECT_TRUE(p.attesa);
    EXPECT_FALSE(p.occupato);
    world.forget();
    click("6");
    EXPECT_TRUE(world.ownMoves.empty()) << "no click until the opponent's move arrives";
}

TEST_F(AgainstIrc, OwnWinningMoveTellsTheMatchSaysHaiVintoResetsAndKeepsWaiting) {
    test::put(p, rosso, {{0, 9}, {1, 9}, {2, 9}});
    std::vector<std::string> order;
    world.onMessage = [&](const std::string& t) { order.push_back(t); };
    click("3");
    EXPECT_EQ(world.callsTo("gameEnded").size(), 1u);
    EXPECT_EQ(world.messages, std::vector<std::string>{"Hai vinto"});
    const auto ended = std::find(world.log.begin(), world.log.end(), test::Call("gameEnded"));
    const auto box =
        std::find(world.log.begin(), world.log.end(), test::Call("message", 0, 0, 0, "Hai vinto"));
    EXPECT_LT(ended, box) << "the spectators are called before the box";
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_TRUE(p.attesa);
}

// A new game started while the game-end box is open is left alone when the box closes: its
// board is not reset and the old game is not counted.
TEST_F(AgainstIrc, ANewGameStartedDuringTheGameEndBoxIsKept) {
    test::put(p, rosso, {{0, 9}, {1, 9}, {2, 9}});
    world.holdBoxes = true;
    click("3");
    ASSERT_EQ(world.messages, std::vector<std::string>{"Hai vinto"});
    p.startLocalGame(false);
    test::put(p, giallo, {{5, 9}});
    world.closeBox();
    EXPECT_EQ(p.griglia(5, 9), giallo);
    EXPECT_EQ(p.score.firstWinsCount(), 0);
    EXPECT_FALSE(p.busy());
}

// A new game started while a move animates is left alone by the old move: it receives
// no token of it, and the old move neither switches the turn, nor resets the new game, nor
// gets the computer's reply.
TEST_F(GameTest, ANewGameDuringAFallAbandonsTheOldMove) {
    p.startLocalGame(true);
    p.mossa_computer = [](const Grid&, Byte) { return 0; };
    world.holdFrames = true;
    click("4");
    world.advance();
    world.advance();
    p.startLocalGame(false);
    EXPECT_EQ(world.finishFrames(), 0) << "the old fall's frames were dropped";
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(world.turnLabel, "Turno : Rosso");
    EXPECT_FALSE(p.busy());
    world.holdFrames = false;
    click("4");
    EXPECT_EQ(p.griglia(4, 9), rosso);
    EXPECT_EQ(p.griglia(0, 9), vuoto) << "no reply: the new game is two players";
}

TEST_F(GameTest, ANewGameDuringAFlashAbandonsTheWinAnnouncement) {
    test::put(p, rosso, {{0, 9}, {1, 9}, {2, 9}});
    world.onWait = [&](int ms) {
        if (ms == kHalfFlashMs) p.startLocalGame(false);
    };
    click("3");
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, rosso);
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
    EXPECT_EQ(p.griglia(3, 9), vuoto) << "waits for the fall before it";
    world.finishFrames();
    EXPECT_EQ(p.griglia(2, 9), rosso);
    EXPECT_EQ(p.griglia(3, 9), giallo);
    EXPECT_EQ(p.griglia(4, 9), rosso);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
}

TEST_F(AgainstIrc, AClickDuringAReceivedMoveIsPlayedAfterIt) {
    p.beginMatch("Anna", true);
    world.holdFrames = true;
    p.opponentMoved(2);
    click("2");
    EXPECT_TRUE(world.ownMoves.empty()) << "the opponent's token is still falling";
    world.finishFrames();
    EXPECT_EQ(world.ownMoves, std::vector<int>{2});
    EXPECT_EQ(p.griglia(2, 8), rosso);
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
    p.mossa_computer = [](const Grid&, Byte) { return 9; };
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
