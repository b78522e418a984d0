// The computer's choice: the order of the cascade, the random last resort, and the rule
// that keeps the computer from playing into a full column.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "GridHelpers.h"
#include "IA.h"
#include "recorders.h"

// Counts every allocation in this test program, so a test can check that the chooser makes
// none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tq4 {
namespace {

using test::fill;
using test::put;

constexpr int kSeed = 20240611;

// True when no step of the cascade for colour `colore` finds a move, so the move comes from
// the draw. Checked on each fixture rather than assumed.
bool chanceOnlyFor(const Grid& g, Byte colore) {
    const Byte other = colore == kYellow ? kRed : kYellow;
    return findFour(g, colore) == kNoMove && findFour(g, other) == kNoMove &&
           findOpenThree(g, colore) == kNoMove && findOpenThree(g, other) == kNoMove &&
           findThree(g, colore) == kNoMove && findTwo(g, colore) == kNoMove;
}

struct Case {
    const char* name;
    Byte colore;  // the computer's colour
    void (*prepare)(Grid&);
    int expected;
};

// Each board offers matches to more than one step; the earliest step decides.
const Case cascadeCases[] = {
    {"completa il proprio quattro prima di bloccare (giallo)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{5, 9}, {6, 9}, {7, 9}});
         put(g, kRed, {{4, 9}, {2, 9}, {2, 8}, {2, 7}});
     },
     8},
    {"completa il proprio quattro prima di bloccare (rosso)", kRed,
     [](Grid& g) {
         put(g, kYellow, {{5, 9}, {6, 9}, {7, 9}});
         put(g, kRed, {{4, 9}, {2, 9}, {2, 8}, {2, 7}});
     },
     2},
    {"blocca il quattro avversario prima del tre aperto", kYellow,
     [](Grid& g) {
         put(g, kRed, {{3, 9}, {3, 8}, {3, 7}});
         put(g, kYellow, {{6, 9}, {7, 9}});
     },
     3},
    {"il proprio tre aperto prima di quello avversario (giallo)", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{6, 9}, {7, 9}});
         put(g, kRed, {{1, 9}, {2, 9}});
     },
     5},
    {"il proprio tre aperto prima di quello avversario (rosso)", kRed,
     [](Grid& g) {
         put(g, kYellow, {{6, 9}, {7, 9}});
         put(g, kRed, {{1, 9}, {2, 9}});
     },
     3},
    {"blocca il tre aperto avversario (rossi in (3, 9) e (4, 9), giallo in (8, 9))", kYellow,
     [](Grid& g) {
         put(g, kRed, {{3, 9}, {4, 9}});
         put(g, kYellow, {{8, 9}});
     },
     5},
    {"blocca il tre aperto prima del proprio tre", kYellow,
     [](Grid& g) {
         put(g, kRed, {{3, 9}, {4, 9}});
         put(g, kYellow, {{8, 9}, {8, 8}});
     },
     5},
    {"il proprio tre prima del proprio due", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{5, 9}, {5, 8}, {8, 9}});
         put(g, kRed, {{8, 8}});
     },
     5},
    {"il due, e una scansione può dare la colonna 9", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{6, 9}});
         put(g, kRed, {{6, 8}});
     },
     9},
    // Column 3 would complete yellow's diagonal, but that match is found at anchor (0, 9)
    // and forgotten at (1, 8); blocking red's three in row 9 comes next.
    {"la diagonale dimenticata: blocca il rosso in 4", kYellow,
     [](Grid& g) {
         put(g, kYellow, {{0, 9}, {1, 8}, {2, 7}, {3, 8}});
         put(g, kRed, {{1, 9}, {2, 9}, {2, 8}, {3, 9}, {3, 7}});
     },
     4},
};

TEST(ComputerMove, TheFirstCascadeStepThatFindsAColumnDecides) {
    for (const Case& testCase : cascadeCases) {
        SCOPED_TRACE(testCase.name);
        Grid g;
        testCase.prepare(g);
        ASSERT_TRUE(test::isStacked(g));
        const Grid before = g;
        RandomSource myRandom(kSeed), twin(kSeed);
        EXPECT_EQ(computerMove(g, testCase.colore, myRandom), testCase.expected);
        EXPECT_EQ(g, before) << "the chooser only reads the board";
        // A scan's move leaves the random source alone: the next draw is still the first.
        EXPECT_EQ(myRandom.below(1000), twin.below(1000));
    }
}

// Boards whose moves all come from the draw: only the other colour has patterns that
// steps 5 and 6 would see, and those steps never run for it.
struct ChanceCase {
    const char* name;
    Byte colore;
    void (*prepare)(Grid&);
};

const ChanceCase chanceCases[] = {
    {"primo gettone rosso, il computer gioca giallo", kYellow,
     [](Grid& g) {
         put(g, kRed, {{4, 9}});
     }},
    {"la coppia rossa che cerca_tre vedrebbe non conta", kYellow,
     [](Grid& g) {
         put(g, kRed, {{5, 9}, {5, 8}});
     }},
    {"tavola vuota", kRed, [](Grid&) {}},
};

TEST(ComputerMove, WithoutPatternsDrawsBelowNineAndNeverPlaysColumnNine) {
    for (const ChanceCase& testCase : chanceCases) {
        SCOPED_TRACE(testCase.name);
        Grid g;
        testCase.prepare(g);
        ASSERT_TRUE(chanceOnlyFor(g, testCase.colore)) << "fixture offers a scan move";
        RandomSource myRandom(kSeed), twin(kSeed);
        std::set<int> seenCount;
        for (int i = 0; i < 200; ++i) {
            const int m = computerMove(g, testCase.colore, myRandom);
            ASSERT_EQ(m, twin.below(9)) << "one draw below 9 per move, returned as drawn";
            seenCount.insert(m);
        }
        EXPECT_EQ(seenCount, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// The draw may name a full column. The computer then plays the next open column to the
// right, wrapping round from 9 to 0, and never writes over a token.
struct FullCase {
    const char* name;
    void (*prepare)(Grid&);
    std::array<int, 9> perDraw;  // the column played for each draw 0..8
};

// Full columns with every cell coloured by (x / 2 + y) % 2: no three of a colour line up
// with the bottom cell of the one empty column, so no scan finds a move.
void fillAllBut(Grid& g, int freeColumn) {
    for (int x = 0; x < kWindowBoard.width; ++x) {
        if (x == freeColumn) continue;
        for (int y = 0; y < kWindowBoard.height; ++y) g.set(x, y, (x / 2 + y) % 2 ? kRed : kYellow);
    }
}

const FullCase fullCases[] = {
    {"colonne 0, 3, 6 e 9 piene di rosso",
     [](Grid& g) {
         for (int x : {0, 3, 6, 9}) fill(g, x, 0, kRed);
     },
     {1, 1, 2, 4, 4, 5, 7, 7, 8}},
    {"colonne 8 e 9 piene: si riparte dalla 0",
     [](Grid& g) {
         fill(g, 8, 0, kRed);
         fill(g, 9, 0, kRed);
     },
     {0, 1, 2, 3, 4, 5, 6, 7, 0}},
    {"solo la colonna 9 aperta, che la sorte non estrae mai",
     [](Grid& g) { fillAllBut(g, 9); },
     {9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {"solo la colonna 0 aperta", [](Grid& g) { fillAllBut(g, 0); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(ComputerMove, ADrawnFullColumnPassesToTheNextOpenOneOnTheRight) {
    for (const FullCase& testCase : fullCases) {
        SCOPED_TRACE(testCase.name);
        Grid g;
        testCase.prepare(g);
        ASSERT_TRUE(chanceOnlyFor(g, kYellow)) << "fixture offers a scan move";
        RandomSource myRandom(kSeed), twin(kSeed);
        std::set<int> drawnColumns;
        for (int i = 0; i < 200; ++i) {
            const int drawn = twin.below(9);
            drawnColumns.insert(drawn);
            const int m = computerMove(g, kYellow, myRandom);
            ASSERT_EQ(m, testCase.perDraw[drawn]) << "draw " << drawn;
            ASSERT_TRUE(g.isColumnOpen(m));
        }
        EXPECT_EQ(drawnColumns.size(), 9u);
    }
}

TEST(ComputerMove, AFullBoardHasNoMove) {
    Grid g;
    ASSERT_EQ(test::play(g,
                         "0123456789"
                         "1234567890"
                         "0123456789"
                         "1234567890"
                         "0123456789"
                         "1234567890"
                         "0123456789"
                         "1234567890"
                         "0123456789"
                         "1234567890"),
              100);
    ASSERT_TRUE(g.isFull());
    RandomSource random(kSeed);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(computerMove(g, kYellow, random), kNoMove);
        EXPECT_EQ(computerMove(g, kRed, random), kNoMove);
    }
}

TEST(ComputerMove, DoesNotAllocate) {
    Grid midGame;
    ASSERT_EQ(test::play(midGame, "45463352276812"), 14);
    const Grid emptyGrid;
    RandomSource random(kSeed);
    const long before = allocations.load();
    int sum = 0;
    const Grid* const grids[] = {&midGame, &emptyGrid};
    for (const Grid* g : grids) {
        for (Byte c : {kYellow, kRed}) sum += computerMove(*g, c, random);
    }
    EXPECT_EQ(allocations.load(), before);
    EXPECT_GE(sum, 0);
}

}  // namespace
}  // namespace tq4
