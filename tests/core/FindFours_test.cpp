#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

struct Line {
    int x, y, d, c;
    bool operator==(const Line&) const = default;
    friend void PrintTo(const Line& l, std::ostream* os) {
        *os << "(" << l.x << "," << l.y << " d" << l.d << " c" << l.c << ")";
    }
};

// Cells are written from the nearest edges, so that one table holds on every board: a
// negative column counts from the right (-1 the last column), a negative row from the
// bottom (-1 the bottom row).
using Cells = std::vector<std::pair<int, int>>;

// The scan on boards of 7 x 6 and of the window's 10 x 10.
class WinnerScan : public ::testing::TestWithParam<BoardSize> {
protected:
    WinnerScan() { world.board = GetParam(); }

    int column(int x) const { return x < 0 ? GetParam().width + x : x; }
    int row(int y) const { return y < 0 ? GetParam().height + y : y; }
    Line at(const Line& l) const { return {column(l.x), row(l.y), l.d, l.c}; }
    void put(Grid& g, Byte c, const Cells& cells) const {
        for (auto [x, y] : cells) g.set(column(x), row(y), c);
    }

    // The lines flashed by the scan, read back from the flash frames: each flash starts by
    // clearing its four cells, anchor first, so the first cleared cell of every run of 24
    // clears (6 cycles x 4 cells) is the anchor; the second gives the direction.
    std::vector<Line> flashes() const {
        std::vector<Line> r;
        const auto c = world.callsTo("cancella_gettone");
        const auto d = world.callsTo("disegna_gettoni");
        for (std::size_t i = 0; i + 23 < c.size(); i += 24) {
            const int dx = c[i + 1].x - c[i].x, dy = c[i + 1].y - c[i].y;
            const int code = dy == 0 ? 0 : dx == 0 ? 1 : dx < 0 ? 2 : 3;
            r.push_back({c[i].x, c[i].y, code, d[i].value});
        }
        return r;
    }

    test::RecordingWorld world;
    Game p{world, world, world, world, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Sizes, WinnerScan, ::testing::Values(BoardSize{7, 6}, kWindowBoard),
                         test::BoardNamer());

// Every line found is flashed, in scan order; the colour of the last one is returned. The
// lines lie along the edges and in the corners, where a run of bits could wrap round.
TEST_P(WinnerScan, FindsAndFlashesEveryLineInScanOrder) {
    struct Case {
        const char* name;
        Cells reds, yellows;
        int expected;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"board without a line", {{0, -1}, {1, -1}, {2, -1}}, {{3, -1}}, 2, {}},
        {"red bottom row 0..3", {{0, -1}, {1, -1}, {2, -1}, {3, -1}}, {}, kRed, {{0, -1, 0, kRed}}},
        {"yellow last column, bottom four",
         {},
         {{-1, -1}, {-1, -2}, {-1, -3}, {-1, -4}},
         kYellow,
         {{-1, -1, 1, kYellow}}},
        {"yellow last column, top four",
         {},
         {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}},
         kYellow,
         {{-1, 3, 1, kYellow}}},
        {"red last row, right four",
         {{-1, -1}, {-2, -1}, {-3, -1}, {-4, -1}},
         {},
         kRed,
         {{-4, -1, 0, kRed}}},
        {"red top row, right four",
         {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}},
         {},
         kRed,
         {{-4, 0, 0, kRed}}},
        {"diagonal rising to the right",
         {{0, -1}, {1, -2}, {2, -3}, {3, -4}},
         {},
         kRed,
         {{0, -1, 3, kRed}}},
        {"diagonal rising to the right into the top right corner",
         {{-4, 3}, {-3, 2}, {-2, 1}, {-1, 0}},
         {},
         kRed,
         {{-4, 3, 3, kRed}}},
        {"diagonal rising to the left",
         {{3, -1}, {2, -2}, {1, -3}, {0, -4}},
         {},
         kRed,
         {{3, -1, 2, kRed}}},
        {"diagonal rising to the left from the bottom right corner",
         {{-1, -1}, {-2, -2}, {-3, -3}, {-4, -4}},
         {},
         kRed,
         {{-1, -1, 2, kRed}}},
        {"diagonal rising to the left into the top left corner",
         {{3, 3}, {2, 2}, {1, 1}, {0, 0}},
         {},
         kRed,
         {{3, 3, 2, kRed}}},
        {"three against the edge", {{-3, -1}, {-2, -1}, {-1, -1}}, {}, 2, {}},
        {"a column broken between the bottom and the next top",
         {{0, -2}, {0, -1}, {1, 0}, {1, 1}},
         {},
         2,
         {}},
        {"a diagonal broken at the edge", {{-2, 1}, {-1, 0}, {0, -1}, {1, -2}}, {}, 2, {}},
        {"five in a row flash twice, right anchor first",
         {{2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}},
         {},
         kRed,
         {{3, -1, 0, kRed}, {2, -1, 0, kRed}}},
        {"six in a row flash three times",
         {{0, -5}, {1, -5}, {2, -5}, {3, -5}, {4, -5}, {5, -5}},
         {},
         kRed,
         {{2, -5, 0, kRed}, {1, -5, 0, kRed}, {0, -5, 0, kRed}}},
        {"lines of both colours: the last found wins",
         {{0, -1}, {0, -2}, {0, -3}, {0, -4}},
         {{-5, -1}, {-4, -1}, {-3, -1}, {-2, -1}},
         kRed,
         {{-5, -1, 0, kYellow}, {0, -1, 1, kRed}}},
        {"horizontal and diagonal through one token, same anchor: horizontal first",
         {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {1, -2}, {2, -3}, {3, -4}},
         {},
         kRed,
         {{0, -1, 0, kRed}, {0, -1, 3, kRed}}},
        {"vertical in the top rows", {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, {}, kRed, {{4, 3, 1, kRed}}},
    };
    for (const auto& testCase : cases) {
        Grid g(GetParam());
        put(g, kRed, testCase.reds);
        put(g, kYellow, testCase.yellows);
        p.setPosition(g, kRed);
        world.forget();
        std::vector<Line> lines;
        for (const Line& l : testCase.lines) lines.push_back(at(l));
        int flashedWith = -1;
        EXPECT_EQ(p.findFours([&](Byte r) { flashedWith = r; }), testCase.expected)
            << testCase.name;
        EXPECT_EQ(flashedWith, testCase.expected) << testCase.name << ": once all is flashed";
        EXPECT_EQ(flashes(), lines) << testCase.name;
        EXPECT_EQ(p.grid, g) << testCase.name << ": the scan writes nothing";
    }
}

TEST_P(WinnerScan, FullBoardWithoutALineReturnsTwo) {
    // Rows read RRYYRRY..., each row the inverse of the one above: no four anywhere.
    Grid full(GetParam());
    for (int x = 0; x < full.width(); ++x)
        for (int y = 0; y < full.height(); ++y) full.set(x, y, static_cast<Byte>((x / 2 + y) % 2));
    p.setPosition(full, kRed);
    ASSERT_TRUE(p.grid.isFull());
    bool flashed = false;
    EXPECT_EQ(p.findFours([&](Byte) { flashed = true; }), kNoWinner);
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(world.log.empty());
}

// The flash sequence: clear four, refresh, wait 150, draw four, refresh, wait 150; six times.
TEST_P(WinnerScan, FlashClearsAndRedrawsTheFourCellsSixTimes) {
    struct Case {
        int x, y, d;
        Cells cells;
    };
    const Case cases[] = {
        {2, -1, 0, {{2, -1}, {3, -1}, {4, -1}, {5, -1}}},
        {5, -1, 1, {{5, -1}, {5, -2}, {5, -3}, {5, -4}}},
        {3, -1, 2, {{3, -1}, {2, -2}, {1, -3}, {0, -4}}},
        {0, -1, 3, {{0, -1}, {1, -2}, {2, -3}, {3, -4}}},
    };
    for (const auto& testCase : cases) {
        world.forget();
        bool done = false;
        p.flashLine(column(testCase.x), row(testCase.y), static_cast<Byte>(testCase.d), kYellow,
                    [&] { done = true; });
        EXPECT_TRUE(done);
        std::vector<test::Call> expected;
        for (int cycle = 0; cycle < 6; ++cycle) {
            for (auto [x, y] : testCase.cells)
                expected.emplace_back("cancella_gettone", column(x), row(y));
            expected.emplace_back("refresh");
            expected.emplace_back("wait", 0, 0, 150);
            for (auto [x, y] : testCase.cells)
                expected.emplace_back("disegna_gettoni", column(x), row(y), kYellow);
            expected.emplace_back("refresh");
            expected.emplace_back("wait", 0, 0, 150);
        }
        EXPECT_EQ(world.log, expected) << "direction " << testCase.d;
        for (auto [x, y] : testCase.cells) EXPECT_EQ(world.shown[column(x)][row(y)], kYellow);
    }
}

TEST_P(WinnerScan, FlashWithAnUnknownDirectionPaintsNothing) {
    for (int d : {4, 7, 255}) {
        world.forget();
        bool done = false;
        p.flashLine(2, row(-1), static_cast<Byte>(d), kRed, [&] { done = true; });
        EXPECT_TRUE(world.log.empty()) << d;
        EXPECT_TRUE(done) << d << ": at once";
    }
}

}  // namespace
}  // namespace tq4
