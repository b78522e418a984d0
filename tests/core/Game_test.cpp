#include "Game.h"

#include <gtest/gtest.h>

#include "recorders.h"

namespace tq4 {
namespace {

constexpr int pixel(int column) {
    return column * kCellSide + 30;
}

class GameTest : public ::testing::Test {
protected:
    GameTest() { p.inizializza(); }

    int topRow(int x) const {
        for (int y = 0; y < kRows; ++y)
            if (p.griglia(x, y) != vuoto) return y;
        return kRows;
    }
    void click(const std::string& columns) {
        for (char c : columns) p.Image1MouseDown(pixel(c - '0'));
    }

    test::RecordingWorld world;
    Game p{world, world, world, world, world};
};

TEST_F(GameTest, ResetClearsTheBoardAndPaintsItWhateverItHeld) {
    test::play(p.griglia, "0011223");
    p.turno = giallo;
    p.occupato = true;
    world.forget();
    p.inizializza();
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(world.log, std::vector<test::Call>{test::Call("paintEmptyGrid")});
}

TEST_F(GameTest, StartUpLocksTheBoardForTheMenu) {
    p.FormCreate();
    EXPECT_TRUE(p.occupato);
    click("0");
    EXPECT_EQ(p.griglia(0, 9), vuoto);
}

// Where a token comes to rest, and that the cell is written only when it gets there.
TEST_F(GameTest, TokenRestsOnTheStackAndIsStoredOnlyAtTheEnd) {
    struct Case {
        int already;  // tokens already in column 4
        int row, waiter;
    };
    const Case cases[] = {{0, 9, 9}, {3, 6, 6}, {9, 0, 0}};
    for (const auto& testCase : cases) {
        p.inizializza();
        for (int i = 0; i < testCase.already; ++i) p.griglia.set(4, 9 - i, giallo);
        int waiter = 0;
        world.onWait = [&](int) {
            ++waiter;
            EXPECT_EQ(p.griglia(4, testCase.row), vuoto) << "landing cell written during the fall";
        };
        EXPECT_TRUE(p.cadi(4, 0, rosso));
        EXPECT_EQ(p.griglia(4, testCase.row), rosso) << testCase.already;
        EXPECT_EQ(waiter, testCase.waiter) << testCase.already;
    }
    EXPECT_FALSE(p.griglia.isColumnOpen(4));
}

TEST_F(GameTest, TenDropsFillAColumnBottomUp) {
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(p.cadi(7, 0, i % 2 == 0 ? rosso : giallo));
        EXPECT_EQ(topRow(7), 9 - i);
    }
    EXPECT_FALSE(p.griglia.isColumnOpen(7));
}

// A drop given a full column or a column off the board changes nothing and paints nothing.
TEST_F(GameTest, DropRefusesFullAndOutsideColumns) {
    test::play(p.griglia, "3333333333");
    const Grid before = p.griglia;
    world.forget();
    for (int x : {3, -1, 10, 15, -5, 100}) EXPECT_FALSE(p.cadi(x, 0, rosso)) << x;
    EXPECT_EQ(p.griglia, before);
    EXPECT_TRUE(world.log.empty());
}

// Each refreshed frame of a fall shows the token in exactly one cell of its column.
TEST_F(GameTest, FallShowsTheTokenInOneCellPerFrame) {
    std::vector<int> rowsSeen;
    world.onRefresh = [&] {
        int seenCount = 0;
        for (int y = 0; y < kRows; ++y)
            if (world.shown[2][y] == rosso) {
                ++seenCount;
                rowsSeen.push_back(y);
            }
        EXPECT_EQ(seenCount, 1);
    };
    world.forget();
    p.cadi(2, 0, rosso);
    EXPECT_EQ(rowsSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(world.shown[2][9], rosso);
    // The last frame is painted but neither refreshed nor waited on.
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log.back(), test::Call("disegna_gettoni", 2, 9, rosso));
    EXPECT_EQ(world.log[world.log.size() - 2], test::Call("cancella_gettone", 2, 8));
    EXPECT_EQ(world.log.front(), test::Call("cancella_gettone", 2, -1));
    for (const auto& w : world.callsTo("wait")) EXPECT_EQ(w.value, 100);
}

TEST_F(GameTest, DropIntoAnAlmostFullColumnStoresAtTheTopWithoutWaiting) {
    test::play(p.griglia, "555555555");
    world.forget();
    p.cadi(5, 0, giallo);
    EXPECT_EQ(world.log, (std::vector<test::Call>{{"cancella_gettone", 5, -1},
                                                  {"disegna_gettoni", 5, 0, giallo}}));
}

TEST_F(GameTest, ClicksAreRefusedByFlagsFullColumnsAndTheWallColumn) {
    struct Case {
        const char* name;
        bool modospettatore, attesa, occupato;
        int x;
    };
    const Case cases[] = {
        {"watching", true, false, false, pixel(0)},
        {"waiting for the opponent", false, true, false, pixel(0)},
        {"menu or move", false, false, true, pixel(0)},
        {"full column", false, false, false, pixel(1)},
        {"right edge pixel 650", false, false, false, 650},
        {"left of the board", false, false, false, -1},
    };
    for (const auto& testCase : cases) {
        p.inizializza();
        test::play(p.griglia, "1111111111");
        const Grid before = p.griglia;
        p.modospettatore = testCase.modospettatore;
        p.attesa = testCase.attesa;
        p.occupato = testCase.occupato;
        world.forget();
        p.Image1MouseDown(testCase.x);
        EXPECT_EQ(p.griglia, before) << testCase.name;
        EXPECT_TRUE(world.log.empty()) << testCase.name;
    }
}

TEST_F(GameTest, PixelsMapToColumnsByWholeCells) {
    struct Case {
        int x, column;
    };
    for (auto [x, column] : {Case{0, 0}, Case{64, 0}, Case{65, 1}, Case{649, 9}}) {
        p.inizializza();
        p.Image1MouseDown(x);
        EXPECT_EQ(p.griglia(column, 9), rosso) << x;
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

TEST_F(GameTest, WhenTheBoardIsFullNoColumnTakesAClick) {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) p.griglia.set(x, y, static_cast<Byte>((x / 2 + y) % 2));
    const Grid before = p.griglia;
    for (int x = 0; x < kColumns; ++x) p.Image1MouseDown(pixel(x));
    EXPECT_EQ(p.griglia, before);
}

// The computer side of the table of who opens each game.
class AgainstComputer : public GameTest {
protected:
    AgainstComputer() {
        p.controcomputer = true;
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
        test::play(p.griglia, "3333333333");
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
        p.nomeavversario = "Anna";
        p.canalepartita = "#TB4S471180";
        world.forget();
    }
};

TEST_F(AgainstIrc, OwnMoveIsSentToTheOpponentThenTheChannelBeforeTheFall) {
    click("7");
    const std::vector<std::pair<std::string, std::string>> expected{{"Anna", "7"},
                                                                    {"#TB4S471180", "7"}};
    EXPECT_EQ(world.sent, expected);
    ASSERT_GE(world.log.size(), 3u);
    EXPECT_EQ(world.log[0].what, "send");
    EXPECT_EQ(world.log[1].what, "send");
    EXPECT_EQ(world.log[2], test::Call("showTurn", 0, 0, 0, kTurnOpponent));
    EXPECT_EQ(p.griglia(7, 9), rosso);
    EXPECT_TRUE(p.attesa);
    EXPECT_TRUE(p.partitainiziata);
    EXPECT_FALSE(p.occupato);
    world.forget();
    click("6");
    EXPECT_TRUE(world.sent.empty()) << "no click until the opponent's move arrives";
}

TEST_F(AgainstIrc, OwnWinningMoveCallsTheSpectatorsSaysHaiVintoResetsAndKeepsWaiting) {
    test::put(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    p.nspettatori = 2;
    std::vector<std::string> order;
    p.chiama_spettatori = [&] { order.push_back("chiamati"); };
    world.onMessage = [&](const std::string& t) { order.push_back(t); };
    click("3");
    EXPECT_EQ(order, (std::vector<std::string>{"chiamati", "Hai vinto"}));
    EXPECT_EQ(p.nspettatori, 0);
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_TRUE(p.attesa);
}

// A new game started while the game-end box is open is left alone when the box closes: its
// waiting list is not emptied, its board not reset.
TEST_F(AgainstIrc, ANewGameStartedDuringTheGameEndBoxIsKept) {
    test::put(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    world.onMessage = [&](const std::string&) {
        p.abandonMove();
        p.inizializza();
        p.griglia.set(5, 9, giallo);
        p.nspettatori = 1;
    };
    click("3");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Hai vinto"});
    EXPECT_EQ(p.nspettatori, 1);
    EXPECT_EQ(p.griglia(5, 9), giallo);
}

// A new game started while a move animates never receives that move's token, and the old
// move does not switch the turn or reset the new game.
TEST_F(GameTest, ANewGameDuringAFallAbandonsTheOldMove) {
    int waiter = 0;
    world.onWait = [&](int) {
        if (++waiter == 3) {
            p.abandonMove();
            p.inizializza();
            p.controcomputer = false;
        }
    };
    p.controcomputer = true;
    p.mossa_computer = [](const Grid&, Byte) { return 0; };
    click("4");
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(world.turnLabel, "Turno : Rosso");
    EXPECT_FALSE(p.moveInProgress());
    world.onWait = nullptr;
    click("4");
    EXPECT_EQ(p.griglia(4, 9), rosso);
}

TEST_F(GameTest, ANewGameDuringAFlashAbandonsTheWinAnnouncement) {
    test::put(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    p.turno = rosso;
    world.onWait = [&](int ms) {
        if (ms == kHalfFlashMs) {
            p.abandonMove();
            p.inizializza();
        }
    };
    click("3");
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(p.griglia, Grid{});
    EXPECT_EQ(p.turno, rosso);
}

// IRC events posted during a move run after it, in order; clicks during a received move
// are refused.
TEST_F(GameTest, EventsPostedDuringAMoveWaitUntilItEnds) {
    std::vector<std::string> order;
    world.onWait = [&](int) {
        if (order.empty()) {
            p.events.post([&] { order.push_back("primo"); });
            p.events.post([&] { order.push_back("secondo"); });
            order.push_back("durante");
        }
    };
    click("4");
    EXPECT_EQ(order, (std::vector<std::string>{"durante", "primo", "secondo"}));
}

TEST_F(GameTest, AClickDuringAReceivedMoveIsRefused) {
    {
        Game::MoveGuard receivedMove(p);
        p.Image1MouseDown(pixel(2));
    }
    EXPECT_EQ(p.griglia(2, 9), vuoto);
    p.Image1MouseDown(pixel(2));
    EXPECT_EQ(p.griglia(2, 9), rosso);
}

}  // namespace
}  // namespace tq4
