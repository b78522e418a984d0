// The levels' one entry point: whatever the level, the board or the stop flag, the answer
// is an open column, and no column only when none is open.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>

#include "ComputerLevel.h"
#include "GridHelpers.h"
#include "IA.h"
#include "recorders.h"

namespace tq4 {
namespace {

Byte fill(int x, int y) {
    return (y / 2 + x) % 2 ? kRed : kYellow;
}

constexpr ComputerLevel kLevels[] = {ComputerLevel::Easy, ComputerLevel::Medium,
                                     ComputerLevel::Hard};

// Boards where a careless search would answer a full column: every column full but one,
// at each edge and in the middle, and a board with every column full.
TEST(ComputerLevel, AnswersTheOnlyOpenColumn) {
    const std::atomic<bool> stop{false};
    for (int open : {0, 4, 9}) {
        Grid g;
        // Pairs of one colour up each column, the colours alternating from column to
        // column: no four in any direction.
        for (int x = 0; x < kWindowBoard.width; ++x) {
            if (x == open) continue;
            for (int y = kWindowBoard.height - 1; y >= 0; --y) g.set(x, y, fill(x, y));
        }
        ASSERT_TRUE(test::isStacked(g));
        ASSERT_FALSE(g.hasLine()) << "fixture has a four; column " << open;
        for (ComputerLevel level : kLevels)
            EXPECT_EQ(chooseComputerMove(g, kRed, level, stop, 1), open) << levelName(level);
    }
}

TEST(ComputerLevel, AnswersNoColumnOnlyOnAFullBoard) {
    const std::atomic<bool> stop{false};
    Grid g;
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = kWindowBoard.height - 1; y >= 0; --y) g.set(x, y, fill(x, y));
    ASSERT_TRUE(g.isFull());
    for (ComputerLevel level : kLevels)
        EXPECT_EQ(chooseComputerMove(g, kYellow, level, stop, 1), kNoMove) << levelName(level);
}

// Through whole games between the levels every answer is an open column; the games end
// in a four or a full board, never in a refused move.
TEST(ComputerLevel, PlaysWholeGamesIntoOpenColumnsOnly) {
    const std::atomic<bool> stop{false};
    const std::pair<ComputerLevel, ComputerLevel> matches[] = {
        {ComputerLevel::Medium, ComputerLevel::Easy},
        {ComputerLevel::Easy, ComputerLevel::Medium},
        {ComputerLevel::Medium, ComputerLevel::Medium},
    };
    std::uint64_t seed = 1;
    for (const auto& [red, yellow] : matches) {
        Grid g;
        Byte c = kRed;
        for (int move = 0; move < kWindowBoard.width * kWindowBoard.height && !g.hasLine();
             ++move) {
            const int x = chooseComputerMove(g, c, c == kRed ? red : yellow, stop, seed++);
            ASSERT_GE(x, 0) << "move " << move;
            ASSERT_LT(x, kWindowBoard.width);
            ASSERT_TRUE(g.isColumnOpen(x))
                << levelName(c == kRed ? red : yellow) << " move " << move;
            int y = kWindowBoard.height - 1;
            while (g(x, y) != kEmpty) --y;
            g.set(x, y, c);
            c = c == kRed ? kYellow : kRed;
        }
        EXPECT_TRUE(g.hasLine() || g.isFull());
    }
}

// A stop asked for before the call still gets an open column, at once, from every level;
// the full column 4 shows a search that answers without looking.
TEST(ComputerLevel, StopAlreadySetStillAnswersAnOpenColumn) {
    const std::atomic<bool> stop{true};
    Grid g;
    ASSERT_EQ(test::play(g, "4444444444"), 10);
    for (ComputerLevel level : kLevels) {
        const int x = chooseComputerMove(g, kRed, level, stop, 3);
        ASSERT_GE(x, 0) << levelName(level);
        EXPECT_TRUE(g.isColumnOpen(x)) << levelName(level);
    }
}

// A board drops could not have left (a token over an empty cell) is no reason to crash or
// to answer a full column.
TEST(ComputerLevel, ImpossibleBoardStillGetsAnOpenColumn) {
    const std::atomic<bool> stop{false};
    Grid g;
    g.set(3, 0, kRed);  // hanging in the top row: column 3 is full
    for (ComputerLevel level : {ComputerLevel::Medium, ComputerLevel::Hard}) {
        const int x = chooseComputerMove(g, kYellow, level, stop, 1);
        ASSERT_GE(x, 0);
        EXPECT_TRUE(g.isColumnOpen(x)) << levelName(level);
    }
}

// The searching levels take a win at once and block the other side's four.
TEST(ComputerLevel, SearchingLevelsWinAndBlock) {
    const std::atomic<bool> stop{false};
    struct Case {
        const char* name;
        const char* moves;  // 0-based columns, red first
        Byte colour;
        int column;
    };
    const Case cases[] = {
        {"red completes four in column 0", "090909", kRed, 0},
        {"red blocks yellow in column 9", "195969", kRed, 9},
    };
    for (const Case& c : cases) {
        Grid g;
        ASSERT_EQ(test::play(g, c.moves), int(std::string(c.moves).size())) << c.name;
        for (ComputerLevel level : {ComputerLevel::Medium, ComputerLevel::Hard})
            EXPECT_EQ(chooseComputerMove(g, c.colour, level, stop, 5), c.column)
                << c.name << ", " << levelName(level);
    }
}

// Each player searches with its own memory: Medium answers as it would afresh even when
// another player has just searched the same board far deeper. Over one shared table the
// deep entries would change Medium's scores, and a match between two players would measure
// the stronger one's work twice.
TEST(ComputerLevel, PlayersDoNotShareTheirMemory) {
    const std::atomic<bool> stop{false};
    Grid g;
    Byte c = kRed;
    std::uint64_t seed = 11;
    for (int move = 0; move < 40 && !g.hasLine(); ++move, ++seed) {
        PlayerMemory alone;
        const int expected = chooseComputerMove(g, c, ComputerLevel::Medium, stop, seed, alone);
        if (move % 2 == 1) {
            PlayerMemory deep, fresh;
            chooseHardMove(g, c, std::chrono::milliseconds(100), stop, deep);
            EXPECT_EQ(chooseComputerMove(g, c, ComputerLevel::Medium, stop, seed, fresh), expected)
                << "move " << move;
        }
        int y = kWindowBoard.height - 1;
        while (g(expected, y) != kEmpty) --y;
        g.set(expected, y, c);
        c = c == kRed ? kYellow : kRed;
    }
}

// Easy is the cascade itself, drawing from a source seeded from the seed.
TEST(ComputerLevel, EasyIsTheCascade) {
    const std::atomic<bool> stop{false};
    Grid g;
    test::play(g, "4");
    for (std::uint64_t seed : {1u, 2u, 77u}) {
        RandomSource source(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(chooseComputerMove(g, kYellow, ComputerLevel::Easy, stop, seed),
                  computerMove(g, kYellow, source));
    }
}

// Facile, Medio and Difficile play every board a Grid supports, Perfetto 7 x 6 only; the
// pattern scans refuse any board but the one they were written for, with a result no column
// has, and read none of its cells.
TEST(ComputerLevel, EveryLevelButPerfettoPlaysBoardsOfOtherSizes) {
    const std::atomic<bool> stop{false};
    for (BoardSize board :
         {BoardSize{7, 6}, BoardSize{9, 13}, BoardSize{4, 31}, BoardSize{25, 4}}) {
        SCOPED_TRACE(test::boardName(board));
        Grid g(board);
        ASSERT_EQ(test::play(g, "01010"), 5);
        // Three red in column 0 with yellow to move: every level blocks on top of them.
        EXPECT_EQ(chooseComputerMove(g, kYellow, ComputerLevel::Easy, stop, 1), 0);
        EXPECT_EQ(chooseComputerMove(g, kYellow, ComputerLevel::Medium, stop, 1), 0);
        EXPECT_EQ(chooseComputerMove(g, kYellow, ComputerLevel::Perfect, stop, 1),
                  (board == BoardSize{7, 6}) ? 0 : kUnsupportedBoard);
        RandomSource random(1);
        EXPECT_EQ(computerMove(g, kYellow, random), kUnsupportedBoard);
        for (auto scan : {findFour, findOpenThree, findThree, findTwo})
            EXPECT_EQ(scan(g, kYellow), kUnsupportedBoard);
        PlayerMemory memory;
        EXPECT_EQ(chooseHardMove(g, kYellow, std::chrono::milliseconds(50), stop, memory), 0);
        // The last column only is open: its board's last column, past the 10 of the window.
        Grid last(board);
        for (int x = 0; x + 1 < board.width; ++x)
            for (int y = 0; y < board.height; ++y) last.set(x, y, (x / 2 + y) % 2 ? kRed : kYellow);
        EXPECT_EQ(chooseComputerMove(last, kYellow, ComputerLevel::Hard, stop, 1, memory),
                  board.width - 1);
    }
}

// One player's memory follows the board from one size to another and back.
TEST(ComputerLevel, OneMemoryServesBoardsOfSeveralSizes) {
    const std::atomic<bool> stop{false};
    PlayerMemory memory;
    for (BoardSize board : {kWindowBoard, BoardSize{7, 6}, kWindowBoard}) {
        SCOPED_TRACE(test::boardName(board));
        Grid g(board);
        ASSERT_EQ(test::play(g, "01010"), 5);  // three red in column 0
        EXPECT_EQ(chooseComputerMove(g, kYellow, ComputerLevel::Hard, stop, 1, memory), 0);
    }
}

TEST(ComputerLevel, NamesGoBothWays) {
    struct Case {
        const char* text;
        std::optional<ComputerLevel> level;
    };
    const Case cases[] = {
        {"Facile", ComputerLevel::Easy},
        {"medio", ComputerLevel::Medium},
        {"DIFFICILE", ComputerLevel::Hard},
        {"", std::nullopt},
        {"easy", std::nullopt},
        {"Difficil", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(levelFromName(c.text), c.level) << c.text;
    for (ComputerLevel level : kLevels) EXPECT_EQ(levelFromName(levelName(level)), level);
    EXPECT_STREQ(levelName(ComputerLevel::Easy), "Facile");
    EXPECT_STREQ(levelName(ComputerLevel::Medium), "Medio");
    EXPECT_STREQ(levelName(ComputerLevel::Hard), "Difficile");
}

}  // namespace
}  // namespace tq4
