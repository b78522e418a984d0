// A full board without a line is a draw in every mode, and the side that made the last
// move, which did not open the game, opens the next one.

#include <gtest/gtest.h>

#include <string>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

using test::opponentSeat;
using test::watchMatchOf;

constexpr const char* kDrawGame = test::kDrawnGame;

class DrawTest : public ::testing::Test {
protected:
    DrawTest() { p.resetBoard(); }
    void click(char c) { p.columnChosen(c - '0'); }

    test::RecordingWorld world;
    Game p{world, world, world, world};
};

// A drawn game of each board size the two-player rules are checked on: the moves, red
// first, that fill it with the cell colours (x / 2 + row from the bottom) % 2.
struct DrawnGame {
    BoardSize board;
    const char* moves;
};
const DrawnGame kDrawnGames[] = {
    {{7, 6}, "200000011111122222333333644444455555566666"},
    {kWindowBoard, test::kDrawnGame},
};

class DrawOnBoard : public ::testing::TestWithParam<DrawnGame> {
protected:
    DrawOnBoard() {
        world.board = GetParam().board;
        p.resetBoard();
    }
    void click(char c) { p.columnChosen(c - '0'); }

    test::RecordingWorld world;
    Game p{world, world, world, world, GetParam().board};
};

INSTANTIATE_TEST_SUITE_P(Sizes, DrawOnBoard, ::testing::ValuesIn(kDrawnGames),
                         [](const ::testing::TestParamInfo<DrawnGame>& tested) {
                             return test::boardName(tested.param.board);
                         });

TEST_P(DrawOnBoard, TheFixtureFillsTheBoardWithoutALine) {
    Grid g(GetParam().board);
    const int cells = g.width() * g.height();
    EXPECT_EQ(test::play(g, GetParam().moves), cells);
    EXPECT_EQ(std::string(GetParam().moves).size(), static_cast<std::size_t>(cells));
    EXPECT_TRUE(g.isFull());
    EXPECT_FALSE(g.hasLine());
}

// Before, the last token left a full board on which no click did anything.
TEST_P(DrawOnBoard, TwoPlayersDrawThenTheOtherSideOpens) {
    p.startLocalGame(false);
    const std::string game = GetParam().moves;
    for (char c : game) click(c);
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    EXPECT_EQ(p.grid, Grid(GetParam().board));
    EXPECT_EQ(p.score.text(), "Rosso 0 \u00b7 Giallo 0 \u00b7 Pari 1");
    // Red opened, yellow made the last move: yellow opens the next game.
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    EXPECT_FALSE(p.inputLocked());
    for (char c : game) click(c);
    EXPECT_EQ(world.messages.size(), 2u);
    EXPECT_EQ(world.turnLabel, kTurnRed) << "and red the one after";
    click('5');
    EXPECT_EQ(p.grid(5, GetParam().board.height - 1), kRed);
}

class DrawAgainstTheComputer : public DrawTest {
protected:
    DrawAgainstTheComputer() {
        p.startLocalGame(true);
        p.computerMove = [this](const Grid&, Byte c) {
            colours.push_back(c);
            if (replies.empty()) return -1;
            const int r = replies.front() - '0';
            replies.erase(replies.begin());
            return r;
        };
    }
    // The player's clicks and the computer's replies alternate through moves.
    // Replies left over go after the last move.
    void play(const std::string& moves, bool playerFirst, const std::string& more = "") {
        for (std::size_t i = 0; i < moves.size(); ++i)
            if ((i % 2 == 0) != playerFirst) replies.push_back(moves[i]);
        replies += more;
        for (std::size_t i = playerFirst ? 0 : 1; i < moves.size(); i += 2) click(moves[i]);
    }
    std::string replies;
    std::vector<Byte> colours;
};

// The player opened, the computer made the 100th move: the computer opens the next game at
// once, as after the player's win, and nobody changes colour.
TEST_F(DrawAgainstTheComputer, TheComputersLastMoveGivesItTheNextOpening) {
    play(kDrawGame, true, "4");
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    Grid expected;
    expected.set(4, 9, kYellow);
    EXPECT_EQ(p.grid, expected);
    EXPECT_EQ(colours.back(), kYellow);
    EXPECT_EQ(world.turnLabel, kTurnRed);
    EXPECT_EQ(p.coloursLine(), "Tu: Rosso \u00b7 Computer: Giallo");
    EXPECT_EQ(p.score.text(), "Tu 0 \u00b7 Computer 0 \u00b7 Pari 1");
    EXPECT_FALSE(p.inputLocked());
}

// The computer opened (after the player's win), the player made the 100th move: no reply
// follows the draw, and the player opens the next game with his colour.
TEST_F(DrawAgainstTheComputer, ThePlayersLastMoveGivesHimTheNextOpening) {
    const std::string game = kDrawGame;
    // As after the player's win: the computer's yellow opening is on the board, red to move.
    ASSERT_EQ(test::play(p, game.substr(0, 1), kYellow), 1);
    ASSERT_EQ(p.sideToMove, kRed);
    play(game.substr(1), true);
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    EXPECT_EQ(p.grid, Grid{}) << "no reply after the player's draw";
    EXPECT_EQ(world.turnLabel, kTurnRed);
    EXPECT_EQ(p.coloursLine(), "Tu: Rosso \u00b7 Computer: Giallo");
    replies = "9";
    click('3');
    EXPECT_EQ(p.grid(3, 9), kRed);
    EXPECT_EQ(p.grid(9, 9), kYellow);
}

class DrawInAMatch : public DrawTest {
protected:
    DrawInAMatch() {
        p.attachMatch(&world);
        p.beginMatch(opponentSeat("Anna"), false);
        p.startIrcBoard();
    }
    std::size_t calls() const { return world.callsTo("gameEnded").size(); }
};

// This side did not open and makes the 100th move: it opens the next game.
TEST_F(DrawInAMatch, OwnLastMoveDrawsAndThisSideOpensNext) {
    const std::string game = kDrawGame;
    ASSERT_EQ(test::play(p, game.substr(0, 99), kYellow), 99);
    click(game[99]);
    EXPECT_EQ(world.ownMoves.back(), 7);
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    EXPECT_EQ(calls(), 1u);
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_FALSE(p.awaitingOpponent());
    EXPECT_EQ(world.turnLabel, kTurnYours);
    EXPECT_EQ(p.score.text(), "Tu 0 \u00b7 Anna 0 \u00b7 Pari 1");
    world.forget();
    click('5');
    EXPECT_EQ(world.ownMoves.size(), 1u) << "this side's click opens the next game";
}

// This side opened and receives the 100th move: it waits for the opponent's opening.
TEST_F(DrawInAMatch, ReceivedLastMoveDrawsAndThisSideWaits) {
    const std::string game = kDrawGame;
    ASSERT_EQ(test::play(p, game.substr(0, 99), kRed), 99);
    p.beginMatch(opponentSeat("Anna"), true);
    p.opponentMoved(game[99] - '0');
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    EXPECT_EQ(calls(), 1u);
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_TRUE(p.awaitingOpponent());
    EXPECT_EQ(world.turnLabel, kTurnOpponent);
    world.forget();
    click('5');
    EXPECT_TRUE(world.ownMoves.empty());
}

TEST_F(DrawInAMatch, AMoveThatLeavesRoomEndsNothing) {
    const std::string game = kDrawGame;
    ASSERT_EQ(test::play(p, game.substr(0, 97), kRed), 97);
    p.beginMatch(opponentSeat("Anna"), true);
    p.opponentMoved(game[97] - '0');
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(calls(), 0u);
}

// A spectator's board fills with the same move: it shows the draw and expects the next
// game's first move in the colour of the side that made the last one.
TEST_F(DrawTest, ASpectatorSeesTheDraw) {
    watchMatchOf(p, "Anna", "");
    p.startIrcBoard();
    const std::string game = kDrawGame;
    for (std::size_t i = 0; i < game.size(); ++i) {
        const Game::Outcome outcome = p.watchedMove(game[i] - '0', i % 2 == 0 ? "Anna" : "Bruno");
        ASSERT_EQ(outcome, i == 99 ? Game::Outcome::Draw : Game::Outcome::None) << i;
    }
    EXPECT_EQ(world.messages, std::vector<std::string>{kDrawText});
    EXPECT_EQ(p.grid, Grid{});
    EXPECT_EQ(p.sideToMove, kYellow);
    EXPECT_EQ(world.turnLabel, kTurnYellow);
    EXPECT_EQ(p.score.text(), "Anna 0 \u00b7 Bruno 0 \u00b7 Pari 1");
}

}  // namespace
}  // namespace tq4
