// The four pattern scans of the computer opponent, one table of positions per scan. Cells
// are (column, row), row 9 at the bottom. Each case says which rule of the scan it pins:
// a window direction, an anchor range limit, the window from behind, the reset at (1, 8),
// the support of the target, or the last match winning.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "GridHelpers.h"
#include "IA.h"
#include "recorders.h"

namespace tq4 {
namespace {

using test::fill;
using test::put;

using ScanFn = int (*)(const Grid&, Byte);

// One board and the column the scan must return for it, or kNoMove. The prepare lambdas capture
// nothing, which lets them convert to a plain function pointer and the tables stay simple arrays.
struct Case {
    const char* name;
    Byte colore;
    void (*prepare)(Grid&);
    int expected;
};

// Runs a table against one scan, with a new empty grid for each case. A wrong column is reported
// and the loop goes on, but a fixture that is not stacked returns from here and skips the cases
// after it.
void verifyScan(ScanFn scanFn, std::span<const Case> cases) {
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Grid g;
        testCase.prepare(g);
        // The scans judge a target by the cell under it, so a hanging token would test a position
        // that no game can reach.
        ASSERT_TRUE(test::isStacked(g)) << "fixture leaves a token hanging";
        const Grid before = g;
        EXPECT_EQ(scanFn(g, testCase.colore), testCase.expected);
        EXPECT_EQ(g, before);
    }
}

const Case casesFour[] = {
    {"orizzontale XXX. al bordo destro", kYellow,
     [](Grid& g) {
         // Anchor column 6 is the last one of this window, with the target at 6 + 3 = 9. The
         // window from behind ends at anchor column 5, so it cannot replace the 9.
         put(g, kYellow, {{6, 9}, {7, 9}, {8, 9}});
         put(g, kRed, {{5, 9}});
     },
     9},
    {"orizzontale XX.X", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{2, 9}, {3, 9}, {5, 9}});
         put(g, kRed, {{1, 9}, {6, 9}});
     },
     4},
    {"orizzontale X.XX", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{2, 9}, {4, 9}, {5, 9}});
         put(g, kRed, {{1, 9}, {6, 9}});
     },
     3},
    {"orizzontale .XXX", kYellow,
     [](Grid& g) {
         // Two windows agree here: .XXX at anchor (3, 9) names 3, and the window from behind at
         // (4, 9) names 3 again. Red in 7 closes XXX. on the right.
         put(g, kYellow, {{4, 9}, {5, 9}, {6, 9}});
         put(g, kRed, {{7, 9}});
     },
     3},
    // XXX. at anchor (3, 9) names 6; the window from behind at the same anchor names 2 later.
    {"la finestra da dietro prevale: 2, non 6", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {4, 9}, {5, 9}});
     },
     2},
    // .XXX at anchor (0, 9) is forgotten at (1, 8); the window from behind at (1, 9) names 0.
    {"tre al bordo sinistro: la finestra da dietro gioca 0", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{1, 9}, {2, 9}, {3, 9}});
         put(g, kRed, {{4, 9}});
     },
     0},
    {"tre al bordo sinistro, chiusi a destra: azzerati in (1, 8)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}, {1, 9}, {2, 9}});
         put(g, kRed, {{3, 9}});
     },
     kNoMove},
    {"orizzontale anche nella riga 0", kYellow,
     [](Grid& g) {
         // The stacks reach up to row 1, so the target (6, 0) has support. The left end (2, 0)
         // matches as well, but column 2 is empty below it and the 6 stands.
         for (int x = 3; x <= 6; ++x) fill(g, x, 1, kRed);
         put(g, kYellow, {{3, 0}, {4, 0}, {5, 0}});
     },
     6},
    {"sale a destra XXX.", kYellow,
     [](Grid& g) {
         fill(g, 3, 9, kRed);
         fill(g, 4, 8, kRed);
         fill(g, 5, 7, kRed);
         put(g, kYellow, {{2, 9}, {3, 8}, {4, 7}});
     },
     5},
    // The main window at (0, 9) is forgotten; the reset at (1, 8) comes before that
    // anchor's own windows, so the window from behind there still counts.
    {"sale a destra, da dietro all'ancora (1, 8)", kYellow,
     [](Grid& g) {
         fill(g, 1, 9, kRed);
         fill(g, 2, 8, kRed);
         fill(g, 3, 7, kRed);
         put(g, kYellow, {{1, 8}, {2, 7}, {3, 6}});
     },
     0},
    {"sale a destra fino alla riga 0: non vista", kYellow,
     [](Grid& g) {
         // Naming 7 would take anchor (4, 3), and the main window starts at row 4. The lower end
         // of the line, (3, 4), does match .XXX, but nothing supports it in the empty column 3.
         fill(g, 4, 4, kRed);
         fill(g, 5, 3, kRed);
         fill(g, 6, 2, kRed);
         fill(g, 7, 1, kRed);
         put(g, kYellow, {{4, 3}, {5, 2}, {6, 1}});
     },
     kNoMove},
    {"sale a destra fino alla riga 1: vista", kYellow,
     [](Grid& g) {
         // One row lower than the case above, the line has its anchor at (4, 4), the first row
         // allowed, and its target at (7, 1).
         fill(g, 4, 5, kRed);
         fill(g, 5, 4, kRed);
         fill(g, 6, 3, kRed);
         fill(g, 7, 2, kRed);
         put(g, kYellow, {{4, 4}, {5, 3}, {6, 2}});
     },
     7},
    {"sale a sinistra XXX.", kYellow,
     [](Grid& g) {
         fill(g, 6, 9, kRed);
         fill(g, 5, 8, kRed);
         fill(g, 4, 7, kRed);
         put(g, kYellow, {{7, 9}, {6, 8}, {5, 7}});
     },
     4},
    {"sale a sinistra fino alla colonna 0: non vista", kYellow,
     [](Grid& g) {
         // The target (0, 6) is empty and supported, so only the range hides it: the anchor would
         // be (3, 9), and this window starts at column 4. No window from behind exists in this
         // direction to make up for it.
         fill(g, 0, 7, kRed);
         fill(g, 1, 8, kRed);
         fill(g, 2, 9, kRed);
         put(g, kYellow, {{3, 9}, {2, 8}, {1, 7}});
     },
     kNoMove},
    {"sale a sinistra fino alla colonna 1: vista", kYellow,
     [](Grid& g) {
         fill(g, 1, 7, kRed);
         fill(g, 2, 8, kRed);
         fill(g, 3, 9, kRed);
         put(g, kYellow, {{4, 9}, {3, 8}, {2, 7}});
     },
     1},
    {"verticale XXX.", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {3, 8}, {3, 7}});
     },
     3},
    {"verticale nella colonna 0: azzerata in (1, 8)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}, {0, 8}, {0, 7}});
     },
     kNoMove},
    {"verticale nella colonna 1: dopo l'azzeramento", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{1, 9}, {1, 8}, {1, 7}});
     },
     1},
    {"colonna 1, riga 7: azzerata anche lei", kYellow,
     [](Grid& g) {
         // XXX. at anchor (1, 7) does name 4, on top of the red stack there, but row 7 is visited
         // just before the reset. The left end (0, 7) has no support, so nothing names a column
         // afterwards.
         fill(g, 1, 8, kRed);
         fill(g, 2, 8, kRed);
         fill(g, 3, 8, kRed);
         fill(g, 4, 8, kRed);
         put(g, kYellow, {{1, 7}, {2, 7}, {3, 7}});
     },
     kNoMove},
    // The vertical window would need anchor row 3 to see a line that ends in row 0.
    {"nove gettoni in colonna, i tre in alto rossi", kRed,
     [](Grid& g) {
         put(g, kYellow, {{4, 9}, {4, 7}, {4, 5}, {4, 4}});
         put(g, kRed, {{4, 8}, {4, 6}, {4, 3}, {4, 2}, {4, 1}});
     },
     kNoMove},
    {"otto gettoni in colonna, i tre in alto rossi", kRed,
     [](Grid& g) {
         // With one token fewer than above, the three reds start at anchor row 4, the first that
         // the vertical window accepts, and the target is (4, 1).
         put(g, kYellow, {{4, 9}, {4, 7}, {4, 5}});
         put(g, kRed, {{4, 8}, {4, 6}, {4, 4}, {4, 3}, {4, 2}});
     },
     4},
    {"tre sospesi sopra una cella vuota non contano", kYellow,
     [](Grid& g) {
         fill(g, 2, 9, kRed);
         fill(g, 3, 9, kRed);
         fill(g, 4, 9, kRed);
         put(g, kYellow, {{2, 8}, {3, 8}, {4, 8}});
     },
     kNoMove},
    {"gli stessi tre, con la cella sotto il bersaglio piena", kYellow,
     [](Grid& g) {
         // The token in (5, 9) supports the target (5, 8). The other end, (1, 8), still hangs over
         // an empty cell, so the window from behind cannot turn the 5 into a 1.
         fill(g, 2, 9, kRed);
         fill(g, 3, 9, kRed);
         fill(g, 4, 9, kRed);
         fill(g, 5, 9, kRed);
         put(g, kYellow, {{2, 8}, {3, 8}, {4, 8}});
     },
     5},
    {"due minacce: vince l'ultima trovata", kYellow,
     [](Grid& g) {
         // Both columns hold a valid XXX.; anchors advance by column, so the one in column 6 is
         // met after the one in column 2.
         put(g, kYellow, {{2, 9}, {2, 8}, {2, 7}});
         put(g, kYellow, {{6, 9}, {6, 8}, {6, 7}});
     },
     6},
    {"cerca il colore chiesto, non l'altro", kRed,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {3, 8}, {3, 7}});
     },
     kNoMove},
};

TEST(FourScan, ScansCompleteFourByWindowAnchorAndReset) {
    verifyScan(findFour, casesFour);
}

const Case casesThree[] = {
    {"orizzontale XX..", kYellow,
     [](Grid& g) {
         // Red in 2 closes the window from behind, which would otherwise name 2 at the same anchor
         // and replace the 5, as the next case shows.
         put(g, kYellow, {{3, 9}, {4, 9}});
         put(g, kRed, {{2, 9}});
     },
     5},
    // .XX. at (2, 9) names 2, XX.. at (3, 9) names 5, the window from behind at (3, 9) 2.
    {"orizzontale, la finestra da dietro prevale", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {4, 9}});
     },
     2},
    {"orizzontale X.X.", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {5, 9}});
         put(g, kRed, {{2, 9}});
     },
     4},
    {"orizzontale .XX.", kYellow,
     [](Grid& g) {
         // Red in 7 rules out XX.. at anchor (4, 9), which needs 6 and 7 empty. What remains is
         // .XX. at (3, 9) and the window from behind at (4, 9), and both name 3.
         put(g, kYellow, {{4, 9}, {5, 9}});
         put(g, kRed, {{7, 9}});
     },
     3},
    {"l'ultima cella della finestra deve essere vuota", kYellow,
     [](Grid& g) {
         // XX.. at anchor (3, 9) would play 5, but it also needs 6 empty. With red in 2 and 6 only
         // three cells are left between them, too few for a four.
         put(g, kYellow, {{3, 9}, {4, 9}});
         put(g, kRed, {{2, 9}, {6, 9}});
     },
     kNoMove},
    {"sale a destra XX..", kYellow,
     [](Grid& g) {
         fill(g, 3, 9, kRed);
         fill(g, 4, 8, kRed);
         put(g, kYellow, {{2, 9}, {3, 8}});
     },
     4},
    {"sale a sinistra XX..", kYellow,
     [](Grid& g) {
         fill(g, 6, 9, kRed);
         fill(g, 5, 8, kRed);
         put(g, kYellow, {{7, 9}, {6, 8}});
     },
     5},
    {"verticale XX..", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{6, 9}, {6, 8}});
     },
     6},
    {"verticale nella colonna 0: azzerata in (1, 8)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}, {0, 8}});
     },
     kNoMove},
    {"verticale nella colonna 1", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{1, 9}, {1, 8}});
     },
     1},
    {"verticale con ancora nella riga 3: non vista", kYellow,
     [](Grid& g) {
         // Rows 1 and 0 are free above the pair, so the board has room for four. It is the range
         // that rejects it: the anchor would be row 3 and the vertical window starts at row 4.
         fill(g, 5, 4, kRed);
         put(g, kYellow, {{5, 3}, {5, 2}});
     },
     kNoMove},
};

TEST(ThreeScan, MakesThreeWithTheLastCellEmpty) {
    verifyScan(findThree, casesThree);
}

const Case casesTwo[] = {
    {"un gettone solo: la verticale, ultima, gioca sopra", kYellow,
     [](Grid& g) {
         // At anchor (5, 9) the horizontal X... names 8, the window from behind names 4, and the
         // vertical window, last in the order, names 5.
         put(g, kYellow, {{5, 9}});
     },
     5},
    {"X... gioca l'altra estremità", kYellow,
     [](Grid& g) {
         // The red token on top closes the vertical window. Anchor column 6 is past the range of
         // the window from behind, so X... has the last word with 6 + 3 = 9.
         put(g, kYellow, {{6, 9}});
         put(g, kRed, {{6, 8}});
     },
     9},
    {"ancora oltre la colonna 6: .X.. gioca a sinistra", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{7, 9}});
         put(g, kRed, {{7, 8}});
     },
     6},
    // X... at (5, 9) names 8; the window from behind at the same anchor names 4.
    {"la finestra da dietro prevale su X...", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{5, 9}});
         put(g, kRed, {{5, 8}});
     },
     4},
    {"gettone in (0, 9): azzerato in (1, 8)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}});
     },
     kNoMove},
    {"gettone in (1, 9)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{1, 9}});
     },
     1},
    {"sale a destra .X..", kYellow,
     [](Grid& g) {
         // Each red token closes a rival: (3, 7) the vertical window, and (4, 9) the diagonal
         // climbing left, whose .X.. at that later anchor would name 4. The target (2, 9) needs no
         // support, being on the bottom row.
         put(g, kRed, {{3, 9}, {4, 9}, {3, 7}});
         put(g, kYellow, {{3, 8}});
     },
     2},
    {"sale a sinistra .X..", kYellow,
     [](Grid& g) {
         // The mirror of the case above: the anchor (7, 9) is the empty lower end of the diagonal
         // and also the target, with the yellow token one step up at (6, 8).
         put(g, kRed, {{6, 9}, {5, 9}, {6, 7}});
         put(g, kYellow, {{6, 8}});
     },
     7},
    {"verticale con ancora nella riga 3: non vista", kYellow,
     [](Grid& g) {
         fill(g, 5, 4, kRed);
         put(g, kYellow, {{5, 3}});
     },
     kNoMove},
    {"verticale con ancora nella riga 4", kYellow,
     [](Grid& g) {
         fill(g, 5, 5, kRed);
         put(g, kYellow, {{5, 4}});
     },
     5},
};

TEST(TwoScan, AddsASecondToken) {
    verifyScan(findTwo, casesTwo);
}

const Case casesOpenThree[] = {
    // ..XX. at anchor (2, 9) names 2; .XX.. at (3, 9) names 5, later.
    {"orizzontale .XX..: l'ultima trovata", kRed,
     [](Grid& g) {
         put(g, kRed, {{3, 9}, {4, 9}});
     },
     5},
    {"orizzontale .X.X.", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{3, 9}, {5, 9}});
     },
     4},
    {"orizzontale ..XX.", kYellow,
     [](Grid& g) {
         // .XX.. at anchor (4, 9) would come later and name 6, but it spans columns 3 to 7 and red
         // in 7 closes it. So ..XX. at (3, 9) decides.
         put(g, kYellow, {{4, 9}, {5, 9}});
         put(g, kRed, {{7, 9}});
     },
     3},
    {"ancora nella colonna 5, l'ultima", kYellow,
     [](Grid& g) {
         // The five cells run from one before the anchor to three after it, here columns 4 to 8.
         // ..XX. then has its target on the anchor itself, 5.
         put(g, kYellow, {{6, 9}, {7, 9}});
     },
     5},
    {"l'ancora nella colonna 6 non c'è", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{7, 9}, {8, 9}});
     },
     kNoMove},
    {"le estremità devono essere vuote", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}, {1, 9}});
     },
     kNoMove},
    {"estremità sinistra nella colonna 0", kYellow,
     [](Grid& g) {
         // At anchor (1, 9) the window covers columns 0 to 4, so the left end is the edge column
         // and the target is 1 + 2 = 3.
         put(g, kYellow, {{1, 9}, {2, 9}});
     },
     3},
    {"nessun azzeramento in (1, 8)", kYellow,
     [](Grid& g) {
         // The match is at anchor (1, 7), visited before (1, 8). A scan with the reset would lose
         // it, as findFour does with three tokens in this same row.
         for (int x = 1; x <= 3; ++x) fill(g, x, 8, kRed);
         put(g, kYellow, {{1, 7}, {2, 7}});
     },
     3},
    {"sale a destra", kYellow,
     [](Grid& g) {
         fill(g, 2, 9, kRed);
         fill(g, 3, 8, kRed);
         fill(g, 4, 7, kRed);
         put(g, kYellow, {{2, 8}, {3, 7}});
     },
     4},
    {"sale a sinistra", kYellow,
     [](Grid& g) {
         fill(g, 7, 9, kRed);
         fill(g, 6, 8, kRed);
         fill(g, 5, 7, kRed);
         put(g, kYellow, {{7, 8}, {6, 7}});
     },
     5},
    {"sale a sinistra fino alla colonna 0, ancora nella colonna 3", kYellow,
     [](Grid& g) {
         // At anchor (3, 8) the window runs from (4, 9) to (0, 5). ..XX. puts the target on the
         // anchor, which rests on the red token in (3, 9).
         fill(g, 3, 9, kRed);
         fill(g, 2, 8, kRed);
         fill(g, 1, 7, kRed);
         put(g, kYellow, {{2, 7}, {1, 6}});
     },
     3},
    {"il bersaglio deve essere sostenuto", kYellow,
     [](Grid& g) {
         // Both inner ends, (1, 8) and (4, 8), are empty cells of a matching pattern, but each has
         // an empty cell below it.
         fill(g, 2, 9, kRed);
         fill(g, 3, 9, kRed);
         put(g, kYellow, {{2, 8}, {3, 8}});
     },
     kNoMove},
    {"verticale: nessuna finestra", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{4, 9}, {4, 8}});
     },
     kNoMove},
};

TEST(OpenThreeScan, MakesThreeWithBothEndsEmpty) {
    verifyScan(findOpenThree, casesOpenThree);
}

TEST(Scans, EmptyOrFullBoardsFindNothing) {
    // The two boards fail for opposite reasons: a pattern needs at least one token of the colour,
    // which the empty board lacks, and at least one empty cell, which the full board lacks. The
    // count of 100 confirms that the second one really was filled.
    Grid emptyGrid, isFull;
    ASSERT_EQ(
        test::play(isFull, std::string(10, '0') + std::string(10, '1') + std::string(10, '2') +
                               std::string(10, '3') + std::string(10, '4') + std::string(10, '5') +
                               std::string(10, '6') + std::string(10, '7') + std::string(10, '8') +
                               std::string(10, '9')),
        100);
    for (const Grid* g : {&emptyGrid, &isFull}) {
        for (Byte c : {kYellow, kRed}) {
            EXPECT_EQ(findFour(*g, c), kNoMove);
            EXPECT_EQ(findOpenThree(*g, c), kNoMove);
            EXPECT_EQ(findThree(*g, c), kNoMove);
            EXPECT_EQ(findTwo(*g, c), kNoMove);
        }
    }
}

}  // namespace
}  // namespace tq4
