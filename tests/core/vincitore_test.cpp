/*
 * Checks how a game finds finished fours and flashes them, using a recording world that logs the
 * drawing, refresh and wait calls instead of showing them. The scan tests set up a board, clear
 * the log, run the scan and rebuild the flashed lines from the logged clears and draws. The flash
 * tests skip the board and compare the log of one flash call by call. Both check that the
 * completion callback has run by the time the call returns.
 */
#include <gtest/gtest.h>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

struct Line {
    // Anchor cell, direction code 0 to 3 and token colour. The anchor is the left end of a
    // horizontal line and the lowest cell of the others, as y grows downwards.
    int x, y, d, c;
    bool operator==(const Line&) const = default;
};

class WinnerScan : public ::testing::Test {
protected:
    test::RecordingWorld world;
    // Must stay declared after world: members are built in declaration order, and the game is
    // handed world for all four of its collaborators.
    Game p{world, world, world, world};

    // The lines flashed by the scan, read back from the flash frames: each flash starts by
    // clearing its four cells, anchor first, so the first cleared cell of every run of 24
    // clears (6 cycles x 4 cells) is the anchor; the second gives the direction.
    std::vector<Line> flashes() const {
        std::vector<Line> r;
        const auto c = world.callsTo("cancella_gettone");
        const auto d = world.callsTo("disegna_gettoni");
        // Adding 23 to i, rather than subtracting it from the unsigned size, avoids wrapping round
        // on a short log; an incomplete last run is dropped.
        for (std::size_t i = 0; i + 23 < c.size(); i += 24) {
            const int dx = c[i + 1].x - c[i].x, dy = c[i + 1].y - c[i].y;
            // From anchor (3, 9) the second clear is (2, 8), so dx = -1 and dy = -1, giving code
            // 2.
            const int code = dy == 0 ? 0 : dx == 0 ? 1 : dx < 0 ? 2 : 3;
            // Each cycle logs as many draws as clears, so index i falls in the same flash in both
            // lists.
            r.push_back({c[i].x, c[i].y, code, d[i].value});
        }
        return r;
    }
};

// Every line found is flashed, in scan order; the colour of the last one is returned.
TEST_F(WinnerScan, FindsAndFlashesEveryLineInScanOrder) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> reds, yellows;
        int expected;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"board without a line", {{0, 9}, {1, 9}, {2, 9}}, {{3, 9}}, 2, {}},
        {"red bottom row 0..3", {{0, 9}, {1, 9}, {2, 9}, {3, 9}}, {}, rosso, {{0, 9, 0, rosso}}},
        {"yellow column 9 rows 6..9",
         {},
         {{9, 9}, {9, 8}, {9, 7}, {9, 6}},
         giallo,
         {{9, 9, 1, giallo}}},
        {"diagonal rising to the right",
         {{0, 9}, {1, 8}, {2, 7}, {3, 6}},
         {},
         rosso,
         {{0, 9, 3, rosso}}},
        {"diagonal rising to the left",
         {{3, 9}, {2, 8}, {1, 7}, {0, 6}},
         {},
         rosso,
         {{3, 9, 2, rosso}}},
        {"three against the edge", {{7, 9}, {8, 9}, {9, 9}}, {}, 2, {}},
        {"five in a row flash twice, right anchor first",
         {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}},
         {},
         rosso,
         {{3, 9, 0, rosso}, {2, 9, 0, rosso}}},
        {"six in a row flash three times",
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}},
         {},
         rosso,
         {{2, 5, 0, rosso}, {1, 5, 0, rosso}, {0, 5, 0, rosso}}},
        {"lines of both colours: the last found wins",
         {{0, 9}, {0, 8}, {0, 7}, {0, 6}},
         {{5, 9}, {6, 9}, {7, 9}, {8, 9}},
         rosso,
         {{5, 9, 0, giallo}, {0, 9, 1, rosso}}},
        {"horizontal and diagonal through one token, same anchor: horizontal first",
         {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {1, 8}, {2, 7}, {3, 6}},
         {},
         rosso,
         {{0, 9, 0, rosso}, {0, 9, 3, rosso}}},
        {"vertical in the top rows",
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}},
         {},
         rosso,
         {{4, 3, 1, rosso}}},
    };
    for (const auto& testCase : cases) {
        // The cases share one game, so each starts from an empty board.
        p.setPosition(Grid{}, rosso);
        test::put(p, rosso, testCase.reds);
        test::put(p, giallo, testCase.yellows);
        // Comes after the setup, so that nothing logged while placing tokens can shift the runs of
        // 24.
        world.forget();
        const Grid before = p.griglia;
        // No case expects -1, so a callback that never runs fails the check.
        int flashedWith = -1;
        EXPECT_EQ(p.vincitore([&](Byte r) { flashedWith = r; }), testCase.expected)
            << testCase.name;
        EXPECT_EQ(flashedWith, testCase.expected) << testCase.name << ": once all is flashed";
        EXPECT_EQ(flashes(), testCase.lines) << testCase.name;
        EXPECT_EQ(p.griglia, before) << testCase.name << ": the scan writes nothing";
    }
}

TEST_F(WinnerScan, FullBoardWithoutALineReturnsTwo) {
    // Rows read RRYYRRYYRR, each row the inverse of the one above: no four anywhere.
    Grid full;
    // On the diagonal from (0, 0) to (3, 3) the values are 0, 1, 1, 0, so slanting lines are
    // broken too.
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) full.set(x, y, static_cast<Byte>((x / 2 + y) % 2));
    p.setPosition(full, rosso);
    ASSERT_TRUE(p.griglia.isFull());
    bool flashed = false;
    EXPECT_EQ(p.vincitore([&](Byte) { flashed = true; }), kNoWinner);
    // The callback is due even when there is nothing to flash.
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(world.log.empty());
}

// The flash sequence: clear four, refresh, wait 150, draw four, refresh, wait 150; six times.
TEST_F(WinnerScan, FlashClearsAndRedrawsTheFourCellsSixTimes) {
    struct Case {
        int x, y, d;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {2, 9, 0, {{2, 9}, {3, 9}, {4, 9}, {5, 9}}},
        {5, 9, 1, {{5, 9}, {5, 8}, {5, 7}, {5, 6}}},
        {3, 9, 2, {{3, 9}, {2, 8}, {1, 7}, {0, 6}}},
        {0, 9, 3, {{0, 9}, {1, 8}, {2, 7}, {3, 6}}},
    };
    for (const auto& testCase : cases) {
        world.forget();
        bool done = false;
        p.lampeggia(testCase.x, testCase.y, static_cast<Byte>(testCase.d), giallo,
                    [&] { done = true; });
        EXPECT_TRUE(done);
        // Six cycles of 12 calls make 72 entries; comparing the whole log also catches extra or
        // reordered calls.
        std::vector<test::Call> expected;
        for (int cycle = 0; cycle < 6; ++cycle) {
            for (auto [x, y] : testCase.cells) expected.emplace_back("cancella_gettone", x, y);
            expected.emplace_back("refresh");
            expected.emplace_back("wait", 0, 0, 150);
            for (auto [x, y] : testCase.cells)
                expected.emplace_back("disegna_gettoni", x, y, giallo);
            expected.emplace_back("refresh");
            expected.emplace_back("wait", 0, 0, 150);
        }
        EXPECT_EQ(world.log, expected) << "direction " << testCase.d;
        // A flash ends on a draw, so the tokens must be left visible.
        for (auto [x, y] : testCase.cells) EXPECT_EQ(world.shown[x][y], giallo);
    }
}

TEST_F(WinnerScan, FlashWithAnUnknownDirectionPaintsNothing) {
    // Valid codes stop at 3, so 4 is the first one past them.
    for (int d : {4, 7, 255}) {
        world.forget();
        bool done = false;
        p.lampeggia(2, 9, static_cast<Byte>(d), rosso, [&] { done = true; });
        EXPECT_TRUE(world.log.empty()) << d;
        EXPECT_TRUE(done) << d << ": at once";
    }
}

}  // namespace
}  // namespace tq4
