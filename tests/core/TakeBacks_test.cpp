// The take-backs of a game: undo to a side's last token, a step back, redo and a move made.

#include <gtest/gtest.h>

#include <string>

#include "TakeBacks.h"

namespace tq4 {
namespace {

Byte colourOf(char c) {
    return c == 'r' ? kRed : kYellow;
}

std::string coloursOf(const std::vector<TakeBacks::Move>& moves) {
    std::string colours;
    for (const TakeBacks::Move& m : moves) colours += m.colour == kRed ? 'r' : 'y';
    return colours;
}

struct TakeBackCase {
    const char* what;
    // The tokens made first, by colour, one a column from column 0.
    const char* made;
    // Then: R and Y undo to red's or yellow's last token, s steps back, + redoes, r and y
    // make a token.
    const char* steps;
    // The history's colours after, and whether something is left to redo.
    const char* history;
    bool canRedo;
};

const TakeBackCase kTakeBackCases[] = {
    {"undo to red takes the reply after red's token too", "ryry", "R", "ry", true},
    {"undo to the colour of the last token takes that token only", "ryr", "R", "ry", true},
    {"undo to yellow past red's last token", "ryr", "Y", "r", true},
    {"one redo puts back both tokens of one undo", "ryry", "R+", "ryry", false},
    {"steps come back one redo at a time, the last taken first", "ryr", "ss+", "ry", true},
    {"a move made forgets what was taken back", "ryr", "sr", "ryr", false},
    {"undo and step are put back in the reverse order", "ryryr", "Ys++", "ryryr", false},
};

TEST(TakeBacks, UndoStepAndRedoFollowTheTableOfCases) {
    for (const TakeBackCase& c : kTakeBackCases) {
        SCOPED_TRACE(c.what);
        TakeBacks takeBacks;
        int column = 0;
        for (const char* m = c.made; *m != '\0'; ++m) takeBacks.made(column++, 0, colourOf(*m));
        for (const char* s = c.steps; *s != '\0'; ++s) {
            switch (*s) {
                case 'R':
                    takeBacks.undoTo(kRed);
                    break;
                case 'Y':
                    takeBacks.undoTo(kYellow);
                    break;
                case 's':
                    takeBacks.stepBack();
                    break;
                case '+':
                    takeBacks.redo();
                    break;
                default:
                    takeBacks.made(column++, 0, colourOf(*s));
                    break;
            }
        }
        EXPECT_EQ(coloursOf(takeBacks.history().moves()), c.history);
        EXPECT_EQ(takeBacks.canRedo(), c.canRedo);
    }
}

TEST(TakeBacks, TokensComeBackInTheOrderTheyWereMadeWithTheirCells) {
    TakeBacks takeBacks;
    takeBacks.made(3, 9, kRed);
    takeBacks.made(4, 9, kYellow);
    takeBacks.made(3, 8, kRed);
    takeBacks.made(5, 9, kYellow);
    const std::vector<TakeBacks::Move> taken = takeBacks.undoTo(kRed);
    ASSERT_EQ(coloursOf(taken), "ry");
    EXPECT_EQ(taken[0].x, 3);
    EXPECT_EQ(taken[0].y, 8);
    EXPECT_EQ(taken[1].x, 5);
    const std::vector<TakeBacks::Move> back = takeBacks.redo();
    ASSERT_EQ(coloursOf(back), "ry");
    EXPECT_EQ(back[0].y, 8);
    EXPECT_EQ(takeBacks.history().last().x, 5);
}

}  // namespace
}  // namespace tq4
