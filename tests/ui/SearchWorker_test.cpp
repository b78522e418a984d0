// Medio and Difficile with the real window and the real worker thread: the click ends
// after the player's move, the window keeps answering while the computer searches, and
// an answer that the game no longer waits for never reaches the board.

#include <QAction>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "WindowTest.h"

namespace tq4::test {
namespace {

int tokens(const Grid& g, Byte c) {
    int n = 0;
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = 0; y < kWindowBoard.height; ++y) n += g(x, y) == c;
    return n;
}

// The level's search, held back until the test opens the gate or the search is abandoned,
// so that what a test does during the search happens during it, however slow the machine.
// The searches share the gate's state, which outlives the fixture if need be.
class Gate {
public:
    void open(bool o) { open_->store(o); }
    // Answers `column` instead of the level's choice, for a test that needs to know where
    // the reply goes; -1 lets the level choose.
    void answerWith(int column) { column_->store(column); }
    SearchWorker::Chooser chooser() const {
        return [open = open_, column = column_](const Grid& g, Byte c, ComputerLevel l,
                                                const std::atomic<bool>& stop, std::uint64_t seed) {
            while (!open->load() && !stop.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const int chosen = chooseComputerMove(g, c, l, stop, seed);
            return column->load() >= 0 ? column->load() : chosen;
        };
    }

private:
    std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> column_ = std::make_shared<std::atomic<int>>(-1);
};

class SearchWorkerTest : public WindowTest {
protected:
    SearchWorkerTest() { form.search.setChooser(gate.chooser()); }

    // Starts a game against the computer at `level` from the menu the user sees.
    void playAgainst(ComputerLevel level) {
        if (!menu()) esc();
        form.levelBox->setLevel(level);
        press(form.playComputerButton);
    }
    // Waits, running the event loop, until every answer has come back from the worker.
    bool answersBack() {
        gate.open(true);
        const bool back = QTest::qWaitFor([this] { return form.search.pending() == 0; }, 20000);
        gate.open(false);
        return back;
    }

    Gate gate;
};

// The reply does not come inside the click: the board refuses clicks and the label says
// the computer is thinking until it lands; then the normal turn text is back.
TEST_F(SearchWorkerTest, TheReplyLandsAfterTheClick) {
    for (ComputerLevel level : {ComputerLevel::Medium, ComputerLevel::Hard}) {
        SCOPED_TRACE(levelName(level));
        playAgainst(level);
        clickColumns("4");
        EXPECT_EQ(cell(4, 9), kRed);
        EXPECT_EQ(tokens(form.game.grid, kYellow), 0);
        EXPECT_TRUE(form.game.computerThinking());
        EXPECT_EQ(turnLabel(), "Turno : Computer (sta pensando)");
        clickColumns("0");
        EXPECT_EQ(cell(0, 9), kEmpty) << "no click while the computer thinks";

        ASSERT_TRUE(answersBack());
        EXPECT_EQ(tokens(form.game.grid, kYellow), 1);
        EXPECT_EQ(tokens(form.game.grid, kRed), 1);
        EXPECT_FALSE(form.game.computerThinking());
        EXPECT_EQ(turnLabel(), "Turno : Rosso");
        clickColumns("0");
        EXPECT_EQ(tokens(form.game.grid, kRed), 2) << "clicks are taken again";
        ASSERT_TRUE(answersBack());
    }
}

// Escape while the computer thinks shows the menu at once; the reply still lands on the
// board under it, which stays locked, also when that reply wins and resets the board.
TEST_F(SearchWorkerTest, EscapeDuringTheSearchLetsTheReplyLandUnderTheMenu) {
    playAgainst(ComputerLevel::Hard);
    // The replies stack up in column 4: the fourth wins.
    gate.answerWith(4);
    for (char c : std::string("001")) {
        clickColumns(std::string(1, c));
        ASSERT_TRUE(answersBack());
    }
    ASSERT_EQ(tokens(form.game.grid, kYellow), 3);
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "winning reply" : "plain reply");
        if (win) {
            press(form.backToGameButton);
            clickColumns("2");
        } else {
            // A reply that does not win: take back the third yellow first.
            Grid g = form.game.grid;
            g.set(4, 7, kEmpty);
            form.game.setPosition(g, form.game.sideToMove);
            clickColumns("9");
        }
        ASSERT_TRUE(form.game.computerThinking());
        esc();
        EXPECT_TRUE(menu()) << "Escape answered during the search";
        EXPECT_TRUE(form.game.inputLocked());
        ASSERT_TRUE(answersBack());
        EXPECT_TRUE(menu());
        EXPECT_TRUE(form.game.inputLocked()) << "the board stays locked under the menu";
        EXPECT_FALSE(form.menuAction->isEnabled());
        if (win) {
            EXPECT_EQ(world.messages.back(), "Ha vinto il giallo");
            EXPECT_EQ(form.game.grid, Grid{});
        } else {
            EXPECT_EQ(cell(4, 7), kYellow) << "the reply landed under the menu";
        }
    }
    press(form.backToGameButton);
    clickColumns("0");
    EXPECT_EQ(cell(0, 9), kYellow) << "after the computer's win the player opens, yellow";
    ASSERT_TRUE(answersBack());
}

// A new game during the search, from the menu or from an IRC match, abandons it: its answer
// stores nothing and switches no turn, and the new game plays as usual.
TEST_F(SearchWorkerTest, ANewGameDuringTheSearchDropsItsAnswer) {
    struct Case {
        const char* name;
        std::function<void()> newGame;
    };
    const Case cases[] = {
        {"Sfida il computer", [this] { press(form.playComputerButton); }},
        {"Multiplayer sullo stesso PC", [this] { press(form.twoPlayersButton); }},
        {"an IRC match", [this] { form.startMatchBoard(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playAgainst(ComputerLevel::Hard);
        clickColumns("7");
        ASSERT_TRUE(form.game.computerThinking());
        esc();
        c.newGame();
        EXPECT_FALSE(form.game.computerThinking());
        ASSERT_TRUE(answersBack());
        EXPECT_EQ(form.game.grid, Grid{});
        EXPECT_EQ(form.canvas.image(), emptyImage());
        EXPECT_EQ(form.game.sideToMove, kRed);
        EXPECT_NE(turnLabel(), "Turno : Computer (sta pensando)");
        EXPECT_FALSE(form.game.inputLocked());
    }
    // And the game that follows gets its own replies.
    playAgainst(ComputerLevel::Medium);
    clickColumns("7");
    ASSERT_TRUE(answersBack());
    EXPECT_EQ(tokens(form.game.grid, kYellow), 1);
}

// The level chosen in the menu reaches the search; a change holds from the next
// "Sfida il computer" on, and "Facile" is the cascade that answers inside the click.
TEST_F(SearchWorkerTest, TheChosenLevelReachesTheSearch) {
    // Shared with the searches, which may outlive the test's body when it fails.
    auto askedAt = std::make_shared<std::vector<ComputerLevel>>();
    std::vector<ComputerLevel>& asked = *askedAt;
    form.search.setChooser([askedAt](const Grid& g, Byte c, ComputerLevel l,
                                     const std::atomic<bool>& stop, std::uint64_t seed) {
        askedAt->push_back(l);  // read on the GUI thread only after the answer is back
        return chooseComputerMove(g, c, l, stop, seed);
    });
    playAgainst(ComputerLevel::Medium);
    clickColumns("1");
    ASSERT_TRUE(answersBack());
    esc();
    form.levelBox->setLevel(ComputerLevel::Hard);
    press(form.backToGameButton);
    clickColumns("1");
    ASSERT_TRUE(answersBack());
    EXPECT_EQ(asked, (std::vector{ComputerLevel::Medium, ComputerLevel::Medium}));

    esc();
    press(form.playComputerButton);
    clickColumns("1");
    ASSERT_TRUE(answersBack());
    EXPECT_EQ(asked.back(), ComputerLevel::Hard);

    playAgainst(ComputerLevel::Easy);
    asked.clear();
    clickColumns("1");
    EXPECT_EQ(tokens(form.game.grid, kYellow), 1) << "Facile answers inside the click";
    EXPECT_FALSE(form.game.computerThinking());
    EXPECT_TRUE(asked.empty());
}

// The worker on its own: the search runs off the owner's thread and its answer comes back
// on it; abandon() stops the running search, and a search started meanwhile runs after it.
TEST(SearchWorkerOnItsOwn, SearchesElsewhereAndAnswersOnTheOwnersThread) {
    RandomSource random{5};
    std::atomic<bool> offThread{true};
    std::atomic<int> searches{0};
    std::vector<int> answers;
    bool onOwner = true;
    SearchWorker worker(random);  // after what its searches use, so that it goes first
    worker.setChooser(
        [&](const Grid&, Byte colour, ComputerLevel, const std::atomic<bool>& stop, std::uint64_t) {
            if (QThread::currentThread() == qApp->thread()) offThread = false;
            // The first search goes on until it is abandoned.
            if (searches++ == 0)
                while (!stop.load()) QThread::yieldCurrentThread();
            return colour == kYellow ? 7 : 3;
        });
    auto record = [&](int column) {
        onOwner = onOwner && QThread::currentThread() == qApp->thread();
        answers.push_back(column);
    };
    worker.start(Grid{}, kYellow, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches.load() == 1; }, 20000));
    worker.abandon();
    worker.start(Grid{}, kRed, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.pending() == 0; }, 20000));
    EXPECT_EQ(answers, (std::vector{7, 3}));
    EXPECT_TRUE(offThread);
    EXPECT_TRUE(onOwner);
}

int threadsOfThisProcess() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Forgetting the tables while a search runs, with another one waiting behind it, loses
// neither: the tables go between the two, on the worker's thread, and a worker that never
// searched starts no thread for it. Once idle, forgetting ends the thread, and the next
// search runs on a new one.
TEST(SearchWorkerOnItsOwn, ForgettingTheTablesKeepsTheSearchesUnderWayAndWaiting) {
    RandomSource random{5};
    std::atomic<bool> gate{false};
    std::atomic<int> searches{0};
    std::vector<int> answers;
    std::vector<int> searchesOnItsThread;
    SearchWorker idle(random);
    idle.forgetTables();
    EXPECT_EQ(idle.pending(), 0);

    SearchWorker worker(random);
    worker.setChooser(
        [&](const Grid&, Byte colour, ComputerLevel, const std::atomic<bool>&, std::uint64_t) {
            static thread_local int onThisThread = 0;
            searchesOnItsThread.push_back(++onThisThread);
            if (searches++ == 0)
                while (!gate.load()) QThread::yieldCurrentThread();
            return colour == kYellow ? 7 : 3;
        });
    auto record = [&](int column) { answers.push_back(column); };
    worker.start(Grid{}, kYellow, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches.load() == 1; }, 20000));
    worker.forgetTables();
    worker.start(Grid{}, kRed, record);
    gate = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.pending() == 0; }, 20000));
    EXPECT_EQ(answers, (std::vector{7, 3}));
    const int withTheWorkersThread = threadsOfThisProcess();
    worker.forgetTables();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return threadsOfThisProcess() < withTheWorkersThread; }, 20000))
        << "the idle thread ends";
    worker.start(Grid{}, kYellow, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.pending() == 0; }, 20000));
    EXPECT_EQ(answers, (std::vector{7, 3, 7}));
    EXPECT_EQ(searchesOnItsThread, (std::vector{1, 2, 1})) << "the last one on a new thread";
}

// With the real widgets: picks `level`, starts a game against the computer from the menu
// and drops red's first token in column 0; returns once it has fallen and the computer
// searches its answer.
void startAgainstTheComputer(MainWindow& form, ComputerLevel level) {
    form.levelBox->setLevel(level);
    QTest::mouseClick(form.playComputerButton, Qt::LeftButton);
    QTest::mouseClick(form.board, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.game.busy(); }, 5000));
}

// The close box during a search with the real waits: the window closes at once, the
// answer that still comes is dropped, and nothing is stored after the close.
TEST(SearchWorkerQtTest, CloseDuringTheSearch) {
    RecordingWorld world;
    RandomSource random{3};
    Gate gate;
    MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
    form.search.setChooser(gate.chooser());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    startAgainstTheComputer(form, ComputerLevel::Hard);
    ASSERT_TRUE(form.game.computerThinking());
    const Grid before = form.game.grid;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.game.computerThinking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.search.pending() == 0; }, 20000));
    EXPECT_EQ(form.game.grid, before);
}

// Closing and destroying the window in the middle of a search stops it and waits for its
// thread: the search has returned before the window is gone, and nothing runs after.
TEST(SearchWorkerQtTest, DestroyingTheWindowDuringTheSearchJoinsTheThread) {
    RecordingWorld world;
    RandomSource random{3};
    std::atomic<bool> searching{false}, returned{false};
    {
        MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.search.setChooser([&](const Grid& g, Byte c, ComputerLevel l,
                                   const std::atomic<bool>& stop, std::uint64_t seed) {
            searching = true;
            const int column = chooseComputerMove(g, c, l, stop, seed);
            returned = true;
            return column;
        });
        startAgainstTheComputer(form, ComputerLevel::Hard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return searching.load(); }, 20000));
        form.close();
    }
    EXPECT_TRUE(returned);
}

// Escape during a search with the real waits: the menu shows while the worker searches,
// and the reply then falls, with its pauses, under the menu.
TEST(SearchWorkerQtTest, EscapeDuringTheSearchWithTheRealWaits) {
    RecordingWorld world;
    RandomSource random{3};
    Gate gate;
    MainWindow form(random, MainWindow::Substitutes{nullptr, &world});
    form.search.setChooser(gate.chooser());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    startAgainstTheComputer(form, ComputerLevel::Medium);
    EXPECT_EQ(form.game.grid(0, 9), kRed);
    ASSERT_TRUE(form.game.computerThinking());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.menu->isHidden());

    // The fall runs on the frame timer; a timer looks in on it between its frames.
    bool fellUnderMenu = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
        if (form.game.busy() && form.frames.pending() > 0 && !form.menu->isHidden())
            fellUnderMenu = true;
    });
    watch.start();
    gate.open(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !form.game.busy() && form.search.pending() == 0; }, 20000));
    EXPECT_TRUE(fellUnderMenu);
    EXPECT_EQ(tokens(form.game.grid, kYellow), 1);
    EXPECT_FALSE(form.menu->isHidden());
    EXPECT_TRUE(form.game.inputLocked());
}

}  // namespace
}  // namespace tq4::test
