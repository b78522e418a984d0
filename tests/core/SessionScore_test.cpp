#include "SessionScore.h"

#include <gtest/gtest.h>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

using test::opponentSeat;
using test::watchMatchOf;

// The score counts from zero for each mode and opponent, and only then.
TEST(SessionScoreTest, CountsFromZeroWhenTheModeOrTheNamesChange) {
    SessionScore s;
    EXPECT_EQ(s.text(), "");
    s.begin(1, "Tu", "Computer");
    s.firstWins();
    s.firstWins();
    s.draw();
    EXPECT_EQ(s.text(), "Tu 2 \u00b7 Computer 0 \u00b7 Pari 1");
    s.begin(1, "Tu", "Computer");
    EXPECT_EQ(s.firstWinsCount(), 2) << "the same mode and opponent go on counting";
    s.begin(2, "Tu", "Computer");
    EXPECT_EQ(s.text(), "Tu 0 \u00b7 Computer 0 \u00b7 Pari 0") << "another mode";
    s.secondWins();
    s.begin(2, "Tu", "Bruno");
    EXPECT_EQ(s.text(), "Tu 0 \u00b7 Bruno 0 \u00b7 Pari 0") << "another opponent";
    s.secondWins();
    s.renameSecond("Carla");
    EXPECT_EQ(s.text(), "Tu 0 \u00b7 Carla 1 \u00b7 Pari 0");
}

class ScoreInGames : public ::testing::Test {
protected:
    ScoreInGames() { p.resetBoard(); }
    void click(const std::string& cols) {
        for (char c : cols) p.columnChosen(c - '0');
    }
    test::RecordingWorld world;
    Game p{world, world, world, world};
};

TEST_F(ScoreInGames, TwoPlayersAreCountedByColour) {
    int changes = 0;
    p.onSummaryChanged = [&] { ++changes; };
    p.startLocalGame(false);
    click("0101010");  // red wins
    click("1010101");  // yellow opened and wins
    EXPECT_EQ(p.score.text(), "Rosso 1 \u00b7 Giallo 1 \u00b7 Pari 0");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(p.coloursLine(), "") << "no colours line at one PC";
}

// Before, the player's colour changed from one game to the next with nothing to show it.
TEST_F(ScoreInGames, AgainstTheComputerTheSidesAndTheirColoursAreShown) {
    p.startLocalGame(true);
    std::string replies;
    p.computerMove = [&](const Grid&, Byte) {
        const int r = replies.empty() ? -1 : replies.front() - '0';
        if (!replies.empty()) replies.erase(replies.begin());
        return r;
    };
    EXPECT_EQ(p.coloursLine(), "Tu: Rosso \u00b7 Computer: Giallo");
    replies = "9998";  // the player wins; the computer opens the next game in column 8
    click("0000");
    EXPECT_EQ(p.score.text(), "Tu 1 \u00b7 Computer 0 \u00b7 Pari 0");
    EXPECT_EQ(p.coloursLine(), "Tu: Rosso \u00b7 Computer: Giallo");
    replies = "888";  // the computer stacks column 8 and wins
    click("123");
    EXPECT_EQ(world.messages.back(), "Ha vinto il giallo");
    EXPECT_EQ(p.score.text(), "Tu 1 \u00b7 Computer 1 \u00b7 Pari 0");
    EXPECT_EQ(p.coloursLine(), "Tu: Giallo \u00b7 Computer: Rosso");
    click("5");
    EXPECT_EQ(p.grid(5, 9), kYellow) << "the line tells the colour the next click drops";
}

TEST_F(ScoreInGames, AMatchCountsThisSidesWinsAndLosses) {
    p.beginMatch(opponentSeat("Anna"), false);
    p.startIrcBoard();
    test::put(p, kRed, {{0, 9}, {1, 9}, {2, 9}});
    click("3");
    test::put(p, kYellow, {{0, 9}, {1, 9}, {2, 9}});
    p.opponentMoved(3);
    EXPECT_EQ(world.messages, (std::vector<std::string>{"Hai vinto", "Hai perso"}));
    EXPECT_EQ(p.score.text(), "Tu 1 \u00b7 Anna 1 \u00b7 Pari 0");
    p.beginMatch(opponentSeat("Bruno"), false);
    p.startIrcBoard();
    EXPECT_EQ(p.score.text(), "Tu 0 \u00b7 Bruno 0 \u00b7 Pari 0");
}

// A spectator credits the line to the player who sent the move that made it.
TEST_F(ScoreInGames, ASpectatorCountsByPlayer) {
    watchMatchOf(p, "Anna", "");
    p.startIrcBoard();
    EXPECT_EQ(p.score.text(), "Anna 0 \u00b7 Avversario 0 \u00b7 Pari 0");
    const std::string moves = "0101010";
    for (std::size_t i = 0; i < moves.size(); ++i)
        p.watchedMove(moves[i] - '0', i % 2 == 0 ? "Bruno" : "Anna");
    EXPECT_EQ(p.score.text(), "Anna 0 \u00b7 Bruno 1 \u00b7 Pari 0");
}

// Against the computer each level counts apart: a new level starts from zero, as a new mode.
TEST_F(ScoreInGames, AgainstTheComputerEachLevelCountsApart) {
    p.computerMove = [](const Grid&, Byte) { return 9; };
    p.startLocalGame(true, 0);
    click("0000");
    ASSERT_EQ(p.score.text(), "Tu 1 \u00b7 Computer 0 \u00b7 Pari 0");
    p.startLocalGame(true, 0);
    EXPECT_EQ(p.score.firstWinsCount(), 1) << "the same level goes on counting";
    p.startLocalGame(true, 2);
    EXPECT_EQ(p.score.text(), "Tu 0 \u00b7 Computer 0 \u00b7 Pari 0") << "another level";
}

// Every game's end is told once, for the statistics: at one PC by colour, against the
// computer for the player with the level, in a match with the opponent, and a match left
// with a game under way as abandoned.
TEST_F(ScoreInGames, EveryEndIsToldOnce) {
    std::vector<GameOutcome> told;
    p.onGameOver = [&](const GameOutcome& o) { told.push_back(o); };
    using End = GameOutcome::End;
    p.startLocalGame(false);
    click("01010121");  // yellow's fourth token in column 1
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mode, Mode::TwoPlayers);
    EXPECT_EQ(told[0].end, End::Lost) << "a yellow win";

    told.clear();
    p.computerMove = [](const Grid&, Byte) { return 9; };
    p.startLocalGame(true, 1);
    click("000");
    click("4");  // the computer stacks column 9 and wins with its fourth
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mode, Mode::AgainstComputer);
    EXPECT_EQ(told[0].computerLevel, 1);
    EXPECT_EQ(told[0].end, End::Lost);

    told.clear();
    p.beginMatch(opponentSeat("Anna"), false);
    p.startIrcBoard();
    p.endMatch();
    EXPECT_TRUE(told.empty()) << "no game under way";
    p.beginMatch(opponentSeat("Anna"), false);
    p.startIrcBoard();
    click("3");
    p.endMatch();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mode, Mode::Match);
    EXPECT_EQ(told[0].opponent, "Anna");
    EXPECT_EQ(told[0].end, End::Abandoned);
}

}  // namespace
}  // namespace tq4
