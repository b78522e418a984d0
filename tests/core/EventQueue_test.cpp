#include "EventQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

// What waits for a game: it runs at once while the game is free, else when the move being
// shown has been shown, in the order it came.
class WaitingForTheGame : public ::testing::Test {
protected:
    WaitingForTheGame() {
        game.startLocalGame(false);
        world.holdFrames = true;
    }
    void clickColumn(int column) { game.columnChosen(column); }

    test::RecordingWorld world;
    Game game{world, world, world, world};
    std::vector<std::string> done;
};

TEST_F(WaitingForTheGame, RunsAtOnceWhenFreeAndInOrderAfterTheMoveShown) {
    game.post([&] { done.push_back("subito"); });
    EXPECT_EQ(done, std::vector<std::string>{"subito"});
    clickColumn(4);
    ASSERT_TRUE(game.busy());
    game.post([&] { done.push_back("a"); });
    game.post([&] { done.push_back("b"); });
    EXPECT_EQ(done.size(), 1u) << "the fall is still being shown";
    world.finishFrames();
    EXPECT_FALSE(game.busy());
    EXPECT_EQ(done, (std::vector<std::string>{"subito", "a", "b"}));
}

// A handler never starts inside another: what a handler posts, or what comes while the
// move it started is shown or its box is open, runs after it and after what already waited.
TEST_F(WaitingForTheGame, HandlersNeverNest) {
    int inside = 0;
    auto handler = [&](const std::string& name, const std::function<void()>& then) {
        return [&, name, then] {
            EXPECT_EQ(inside++, 0) << name << " started inside another handler";
            done.push_back(name);
            if (then) then();
            --inside;
        };
    };
    world.holdFrames = false;
    world.holdBoxes = true;
    clickColumn(0);  // the fall is shown at once; the box below is held
    game.showMessage("una scatola");
    game.post(handler("uno", [&] {
        game.post(handler("tre", nullptr));
        clickColumn(1);  // a move whose fall is shown inside the handler
    }));
    game.post(handler("due", nullptr));
    EXPECT_TRUE(done.empty()) << "the box is open";
    world.closeBox();
    EXPECT_EQ(done, (std::vector<std::string>{"uno", "due", "tre"}));
    EXPECT_FALSE(game.busy());
}

TEST_F(WaitingForTheGame, AFailingHandlerIsReportedAndTheNextStillRuns) {
    int errors = 0;
    bool next = false;
    game.setEventErrorHandler([&](const std::exception_ptr&) { ++errors; });
    clickColumn(4);
    game.post([] { throw std::runtime_error("rotto"); });
    game.post([&] { next = true; });
    world.finishFrames();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(next);
    EXPECT_FALSE(game.busy());
}

// Clicks that came during a move are aimed at its board: a new board drops them, and
// keeps everything else that waits.
TEST_F(WaitingForTheGame, ANewBoardDropsTheWaitingInputButNotTheEvents) {
    clickColumn(4);
    clickColumn(5);
    game.post([&] { done.push_back("evento"); });
    ASSERT_EQ(game.events().inputCount(), 1u);
    game.startLocalGame(false);
    EXPECT_EQ(game.events().inputCount(), 0u);
    EXPECT_EQ(done, std::vector<std::string>{"evento"});
    EXPECT_EQ(game.grid, Grid{});
}

}  // namespace
}  // namespace tq4
