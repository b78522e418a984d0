// "Perfetto" on 7 x 6: every move keeps the position's exact score, and so the games against
// a perfect opponent end as the solved game says, at the last token. Built with the engine
// optimised (see CMakeLists.txt): the games take an exact solve at every move.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "BoardPosition.h"
#include "ComputerLevel.h"
#include "OpeningBook.h"
#include "PerfectBook.h"
#include "PerfectPlayer.h"

namespace tq4::engine {
namespace {

using Bits64 = std::uint64_t;

const Geometry<Bits64>& board7x6() {
    static const Geometry<Bits64> g(7, 6);
    return g;
}

// The exact score of a position, and the other side's best reply to a move, through the
// player itself: the book where it holds the position, the solver elsewhere.
class Referee {
public:
    Referee() : player_(board7x6(), *builtInPerfectBook(7, 6), PerfectPlayer::kSolverTableLog2) {}

    int score(const Position<Bits64>& p) {
        if (p.possible() == 0) return 0;
        return player_.choose(p)->score;
    }
    // The score for the side to move of playing column c (open).
    int scoreOf(const Position<Bits64>& p, int c) {
        if (p.isWinningColumn(c)) return player_.solver().maxScore(p.moves());
        Position<Bits64> child = p;
        child.playColumn(c);
        return -score(child);
    }
    // A column of the best exact score for the side to move, and that score; on a tie the
    // one nearest the centre, or with `leftmost` the leftmost.
    std::pair<int, int> best(const Position<Bits64>& p, bool leftmost = false) {
        std::pair<int, int> found{-1, -99};
        for (int i = 0; i < 7; ++i) {
            const int c = leftmost ? i : board7x6().order[i];
            if (!p.canPlay(c)) continue;
            const int s = scoreOf(p, c);
            if (s > found.second) found = {c, s};
        }
        return found;
    }

private:
    PerfectPlayer player_;
};

Grid gridOf(const Position<Bits64>& p) {
    Grid g(7, 6);
    for (int x = 0; x < 7; ++x)
        for (int r = 0; r < 6; ++r) {
            const Bits64 b = board7x6().bottomOf(x) << r;
            if (!(p.tokens() & b)) break;
            const bool red = ((p.own() & b) != 0) == (p.moves() % 2 == 0);
            g.set(x, 5 - r, red ? kRed : kYellow);
        }
    return g;
}

Byte colourToMove(const Position<Bits64>& p) {
    return p.moves() % 2 == 0 ? kRed : kYellow;
}

// The game level's column for the side to move.
int perfectColumn(const Position<Bits64>& p) {
    const std::atomic<bool> stop{false};
    return chooseComputerMove(gridOf(p), colourToMove(p), ComputerLevel::Perfect, stop, 1);
}

TEST(PerfectPlayer, IsOfferedOnSevenBySixOnly) {
    for (const auto& [w, h] : {std::pair{10, 10}, {8, 7}, {9, 7}})
        EXPECT_FALSE(levelsFor(w, h).offers(ComputerLevel::Perfect)) << w << 'x' << h;
    EXPECT_TRUE(levelsFor(7, 6).offers(ComputerLevel::Perfect));
    const std::atomic<bool> stop{false};
    EXPECT_EQ(chooseComputerMove(Grid(10, 10), kRed, ComputerLevel::Perfect, stop, 1),
              kUnsupportedBoard);
    EXPECT_EQ(levelFromName("perfetto"), ComputerLevel::Perfect);
}

// Perfetto's move in `p`, checked: the score of the position it leaves, by the opponent's
// best reply, is the negative of the one it claims for `p`. Returns the column.
int checkedPerfectMove(Referee& referee, const Position<Bits64>& p, const std::string& moves) {
    const int claimed = referee.score(p);
    const int column = perfectColumn(p);
    EXPECT_TRUE(p.canPlay(column)) << moves;
    if (p.isWinningColumn(column)) {
        EXPECT_EQ(claimed, (42 + 1 - p.moves()) / 2) << moves;
        return column;
    }
    Position<Bits64> after = p;
    after.playColumn(column);
    if (after.possible() != 0) {
        EXPECT_EQ(-referee.best(after).second, claimed) << moves;
    }
    return column;
}

// Against a perfect opponent (the best exact reply, the centre's or the leftmost on a tie)
// Perfetto keeps the value of the game at every move: as the first player it wins with its
// 21st token, as the second it loses only to the first player's 21st.
TEST(PerfectPlayer, AgainstPerfectPlayWinsFirstAndHoldsToTheLastTokenSecond) {
    Referee referee;
    for (const auto& [perfectSide, leftmost] :
         {std::pair{0, false}, {1, false}, {0, true}, {1, true}}) {
        SCOPED_TRACE(perfectSide == 0 ? "Perfetto first" : "Perfetto second");
        SCOPED_TRACE(leftmost ? "ties to the left" : "ties to the centre");
        Position<Bits64> p(board7x6());
        std::string moves;
        int winnerMove = -1;
        while (p.possible() != 0 && winnerMove < 0) {
            const int column = p.moves() % 2 == perfectSide ? checkedPerfectMove(referee, p, moves)
                                                            : referee.best(p, leftmost).first;
            if (p.isWinningColumn(column)) winnerMove = p.moves();
            p.playColumn(column);
            moves += char('1' + column);
        }
        EXPECT_EQ(winnerMove, 40) << moves;  // the 41st token, the first player's 21st
        EXPECT_EQ(winnerMove % 2, 0) << moves;
    }
}

// Positions Perfetto meets after an opponent's random replies, 4 to 16 moves into a game:
// its move keeps the exact score. TQ4_PERFECT_POSITIONS sets how many (the README's
// measurement asks for 200).
TEST(PerfectPlayer, KeepsTheExactScoreAfterRandomReplies) {
    const char* wanted = std::getenv("TQ4_PERFECT_POSITIONS");
    const int count = wanted ? std::atoi(wanted) : 24;
    Referee referee;
    std::mt19937 random(27);
    int checked = 0;
    while (checked < count) {
        const int perfectSide = checked % 2;
        const int length = 4 + int(random() % 13);
        Position<Bits64> p(board7x6());
        std::string moves;
        bool over = false;
        while (p.moves() < length && !over) {
            int column = 0;
            if (p.moves() % 2 == perfectSide) {
                column = perfectColumn(p);
            } else {
                do column = int(random() % 7);
                while (!p.canPlay(column));
            }
            over = p.isWinningColumn(column);
            if (!over) {
                p.playColumn(column);
                moves += char('1' + column);
            }
        }
        if (over || p.moves() % 2 != perfectSide)
            continue;  // won before its length, or
                       // the opponent's turn
        checkedPerfectMove(referee, p, moves);
        ++checked;
    }
}

// The book's own entries: a score in range and an open column (checked when read), and
// where the solver is quick, the solver's score.
TEST(PerfectBook, HoldsThePositionsOfTheFirstMovesWithTheirExactScores) {
    const PerfectBook& book = *builtInPerfectBook(7, 6);
    Position<Bits64> p(board7x6());
    ASSERT_TRUE(book.find(p));
    EXPECT_EQ(book.find(p)->score, 1);   // the first player wins with its last token
    EXPECT_EQ(book.find(p)->column, 3);  // in the centre
    for (int c = 0; c < 7; ++c) {
        Position<Bits64> first = p;
        first.playColumn(c);
        ASSERT_TRUE(book.find(first)) << c;
    }
}

struct DamagedBook {
    const char* what;
    std::string bytes;
    const char* error;
};

std::string header(int count, int maxMoves = 1) {
    std::string h = "TQ4PERF1";
    h += char(7);
    h += char(6);
    h += char(maxMoves);
    h += char(0);
    for (int i = 0; i < 4; ++i) h += char((count >> (8 * i)) & 0xff);
    return h;
}

std::string keyBytes(Bits64 key) {
    std::string k;
    for (int i = 0; i < 8; ++i) k += char((key >> (8 * i)) & 0xff);
    return k;
}

TEST(PerfectBook, ReadRefusesDamagedFiles) {
    const Geometry<Bits64>& g = board7x6();
    const Bits64 empty = Position<Bits64>(g).key();
    Position<Bits64> centre(g);
    centre.playColumn(3);
    const Bits64 one = centre.key();
    const DamagedBook cases[] = {
        {"short header", "TQ4PERF1", "shorter than its header"},
        {"other magic", "TQ4BOOK1" + header(0).substr(8), "not a perfect player's book"},
        {"short body", header(1) + keyBytes(empty), "shorter than its 1 entries"},
        {"long body", header(1) + keyBytes(empty) + char(3) + char(1) + "x",
         "longer than its 1 entries"},
        {"keys out of order",
         header(2) + keyBytes(one) + keyBytes(empty) + char(3) + char(3) + char(0) + char(0),
         "entry 2: its key is not above the one before"},
        {"column out of the board", header(1) + keyBytes(empty) + char(9) + char(1),
         "entry 1: its column is not open"},
        {"score out of range", header(1) + keyBytes(empty) + char(3) + char(40),
         "entry 1: its score 40 is out of the position's range"},
        {"more moves than the header", header(1, 0) + keyBytes(one) + char(3) + char(0),
         "entry 1: 1 moves, more than the book's 0"},
    };
    for (const DamagedBook& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.bytes);
        std::string error;
        EXPECT_FALSE(PerfectBook::read(in, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(PerfectBook, WritesWhatItReads) {
    const PerfectBook& book = *builtInPerfectBook(7, 6);
    std::ostringstream out;
    book.write(out);
    std::istringstream in(out.str());
    std::string error;
    const auto again = PerfectBook::read(in, error);
    ASSERT_TRUE(again) << error;
    std::ostringstream twice;
    again->write(twice);
    EXPECT_EQ(twice.str(), out.str());
    EXPECT_EQ(again->size(), book.size());
}

}  // namespace
}  // namespace tq4::engine
