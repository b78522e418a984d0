// The scans, which are tuned for speed, against a plain transcription of their rules: every
// anchor in order, every window and pattern in order, the last supported match kept. Both
// must agree on every position of many random games.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridHelpers.h"
#include "IA.h"
#include "RandomSource.h"

namespace tq4 {
namespace {

// The pattern is matched from the window's first offset on, but target is itself an offset from
// the anchor and not an index into cells. So ".XXX" has target 0 in a window that starts at 0 and
// target -1 in one that starts at -1; both name its leading empty cell.
struct Model {
    const char* cells;  // 'X' a token of the colour, '.' an empty cell, k increasing
    int target;
};

// Offset k of anchor (c, r) is the cell (c + k * dc, r + k * dr), so dr = -1 climbs. The ranges
// are inclusive and must keep each offset on the board, because plainScan does not check bounds
// itself: with dc = 1 and offsets 0 to 3, the last anchor column is 6, as 6 + 3 = 9.
struct CellWindow {
    int dc, dr, first;
    int colMin, colMax, rowMin, rowMax;
    std::vector<Model> models;
};

// The order of windows and models is part of the rule, since a later match at the same anchor
// replaces an earlier one. The climbing windows stop short of the edge: anchor row 4 reaches row
// 1, not row 0.
const std::vector<CellWindow> kFour = {
    {1, 0, 0, 0, 6, 0, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".XXX", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XXX", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"XXX.", 3}}},
};

const std::vector<CellWindow> kThree = {
    {1, 0, 0, 0, 6, 0, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".XX.", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XX.", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"XX..", 2}}},
};

const std::vector<CellWindow> kTwo = {
    {1, 0, 0, 0, 6, 0, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".X..", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".X..", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"X...", 1}}},
};

const std::vector<CellWindow> kOpenThree = {
    {1, 0, -1, 1, 5, 0, 9, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
    {-1, -1, -1, 3, 8, 3, 8, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
};

int plainScan(const Grid& g, Byte colore, const std::vector<CellWindow>& windows,
              bool resetAt1And8) {
    int result = kNoMove;
    for (int c = 0; c <= 9; ++c) {
        for (int r = 0; r <= 9; ++r) {
            // Anchors go column by column, each from row 0 down, so this drops what column 0 and
            // (1, 0) to (1, 7) found. It runs before the windows of (1, 8), whose own matches
            // survive.
            if (resetAt1And8 && c == 1 && r == 8) result = kNoMove;
            for (const CellWindow& f : windows) {
                if (c < f.colMin || c > f.colMax || r < f.rowMin || r > f.rowMax) continue;
                for (const Model& m : f.models) {
                    bool ok = true;
                    for (int i = 0; m.cells[i] && ok; ++i) {
                        const int k = f.first + i;
                        const Byte cell = g(c + k * f.dc, r + k * f.dr);
                        ok = cell == (m.cells[i] == 'X' ? colore : kEmpty);
                    }
                    if (!ok) continue;
                    const int tx = c + m.target * f.dc, ty = r + m.target * f.dr;
                    // The model has already required the target to be empty, so only its support
                    // is left to check. There is no break after a match: overwriting is what keeps
                    // the last one.
                    if (ty == 9 || g(tx, ty + 1) != kEmpty) result = tx;
                }
            }
        }
    }
    return result;
}

TEST(ScansAgainstReference, AgreeOnRandomGames) {
    RandomSource random(4242);
    int positions = 0, withMove = 0;
    for (int game = 0; game < 50; ++game) {
        Grid g;
        Byte c = kRed;
        // A length below 100 leaves a free cell on the 10 x 10 board, so the search for an open
        // column ends. Games run on past a four in a row, which gives the scans crowded boards
        // too.
        const int length = random.below(100);
        for (int moveIndex = 0; moveIndex < length; ++moveIndex) {
            int x = random.below(kWindowBoard.width);
            while (!g.isColumnOpen(x)) x = (x + 1) % kWindowBoard.width;
            int y = kWindowBoard.height - 1;
            while (g(x, y) != kEmpty) --y;
            g.set(x, y, c);
            c = c == kRed ? kYellow : kRed;

            ++positions;
            for (Byte colore : {kYellow, kRed}) {
                // Both arrays must list the scans in the same order, as they are compared by
                // index. Only the open three is scanned without the reset.
                const int expected[] = {
                    plainScan(g, colore, kFour, true), plainScan(g, colore, kOpenThree, false),
                    plainScan(g, colore, kThree, true), plainScan(g, colore, kTwo, true)};
                const int got[] = {findFour(g, colore), findOpenThree(g, colore),
                                   findThree(g, colore), findTwo(g, colore)};
                for (int s = 0; s < 4; ++s) {
                    ASSERT_EQ(got[s], expected[s]) << "scan " << s << ", colour " << int(colore)
                                                   << ", game " << game << ", move " << moveIndex;
                    withMove += expected[s] != kNoMove;
                }
            }
        }
    }
    // The random games must exercise the matches, not only their absence.
    EXPECT_GT(positions, 1500);
    // A position can add up to eight matches, four scans for two colours, so this asks for more
    // than one on average.
    EXPECT_GT(withMove, positions);
}

}  // namespace
}  // namespace tq4
