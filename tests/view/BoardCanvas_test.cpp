#include "BoardCanvas.h"

#include <gtest/gtest.h>

#include <QRgb>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace tq4 {
namespace {

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kYellowPixel = qRgb(255, 255, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// One pixel of the canvas's picture, drawn alone.
QRgb px(const BoardCanvas& t, int x, int y) {
    return t.renderPart(t.geometry(t.size()), QRect(x, y, 1, 1)).pixel(0, 0);
}

bool onGridLine(int x, int y) {
    return x % 65 == 0 || y % 65 == 0;
}

class BoardCanvasTest : public ::testing::Test {
protected:
    BoardCanvasTest() { canvas.paintEmptyGrid(); }

    QImage emptyImage() const {
        BoardCanvas t;
        t.paintEmptyGrid();
        return t.image();
    }

    BoardCanvas canvas;
};

// The empty board is the base of every picture: only the 11 + 11 lines are grey.
TEST_F(BoardCanvasTest, EmptyBoardIsBlueWithAGreyLineOnEverySixtyFifthPixel) {
    const QImage image = canvas.image();
    ASSERT_EQ(image.size(), QSize(651, 651));
    int wrong = 0;
    for (int y = 0; y < 651; ++y)
        for (int x = 0; x < 651; ++x)
            if (image.pixel(x, y) != (onGridLine(x, y) ? kGrey : kBlue)) ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(px(canvas, 1, 1), kBlue);
    EXPECT_EQ(px(canvas, 64, 64), kBlue);
    EXPECT_EQ(px(canvas, 649, 649), kBlue);
    EXPECT_EQ(px(canvas, 650, 650), kGrey);
}

// A new game's board wipes every token of the previous one.
TEST_F(BoardCanvasTest, EmptyBoardPaintsOverEverything) {
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) canvas.drawToken(x, y, (x + y) % 2);
    canvas.paintEmptyGrid();
    EXPECT_EQ(canvas.image(), emptyImage());
}

// Where a token's disc, rim and surroundings fall, at the corners of the board.
TEST_F(BoardCanvasTest, TokenDiscSitsInsideItsCellBox) {
    struct Case {
        const char* name;
        int x, y;
        Byte c;
        QRgb colore;
    };
    const Case cases[] = {
        {"rosso in basso a sinistra", 0, 9, kRed, kRedPixel},
        {"giallo in alto a destra", 9, 0, kYellow, kYellowPixel},
        {"rosso al centro", 4, 5, kRed, kRedPixel},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        canvas.paintEmptyGrid();
        canvas.drawToken(testCase.x, testCase.y, testCase.c);
        const int l = 65 * testCase.x + 1,
                  t = 65 * testCase.y + 1;  // box (l, t) .. (l + 62, t + 62)
        EXPECT_EQ(px(canvas, l + 31, t + 31), testCase.colore) << "centre";
        // The rim: the four extreme points of the circle and just inside them.
        EXPECT_EQ(px(canvas, l, t + 31), kBlack);
        EXPECT_EQ(px(canvas, l + 62, t + 31), kBlack);
        EXPECT_EQ(px(canvas, l + 31, t), kBlack);
        EXPECT_EQ(px(canvas, l + 31, t + 62), kBlack);
        EXPECT_EQ(px(canvas, l + 1, t + 31), testCase.colore);
        EXPECT_EQ(px(canvas, l + 61, t + 31), testCase.colore);
        // The box's corners stay blue: it is a circle, not a square.
        EXPECT_EQ(px(canvas, l, t), kBlue);
        EXPECT_EQ(px(canvas, l + 62, t + 62), kBlue);
        // The disc is 63 pixels across, the right and bottom edge of the box (65x + 64)
        // excluded, and the cell's grid lines are untouched.
        for (int i = 0; i <= 65; ++i) {
            EXPECT_EQ(px(canvas, l - 1, t - 1 + i), kGrey);
            EXPECT_EQ(px(canvas, l + 64, t - 1 + i), kGrey);
            EXPECT_EQ(px(canvas, l - 1 + i, t - 1), kGrey);
            EXPECT_EQ(px(canvas, l - 1 + i, t + 64), kGrey);
        }
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(px(canvas, l + 63, t + i), kBlue);
            EXPECT_EQ(px(canvas, l + i, t + 63), kBlue);
        }
        int width = 0, height = 0;
        for (int i = 0; i < 63; ++i) {
            width += px(canvas, l + i, t + 31) != kBlue;
            height += px(canvas, l + 31, t + i) != kBlue;
        }
        EXPECT_EQ(width, 63);
        EXPECT_EQ(height, 63);
    }
}

// The outline is one pixel wide all round: along every row and column through the disc
// there is exactly one black pixel on each side, and the colour in between.
TEST_F(BoardCanvasTest, OutlineIsOnePixelWide) {
    canvas.drawToken(3, 3, kYellow);
    const int l = 65 * 3 + 1, t = 65 * 3 + 1;
    for (int r = 0; r < 63; ++r) {
        int blacks = 0, yellows = 0;
        for (int c = 0; c < 63; ++c) {
            blacks += px(canvas, l + c, t + r) == kBlack;
            yellows += px(canvas, l + c, t + r) == kYellowPixel;
        }
        // Near the top and bottom the rim runs flat for a stretch.
        if (r > 8 && r < 54) {
            EXPECT_EQ(blacks, 2) << "row " << r;
        }
        EXPECT_GT(blacks, 0) << "row " << r;
        if (r == 31) {
            EXPECT_EQ(yellows, 61);
        }
    }
    // No colour other than the four of a token cell.
    for (int y = t - 1; y <= t + 64; ++y)
        for (int x = l - 1; x <= l + 64; ++x) {
            const QRgb p = px(canvas, x, y);
            EXPECT_TRUE(p == kBlue || p == kGrey || p == kBlack || p == kYellowPixel)
                << x << "," << y;
        }
}

// The disc is symmetric: the same in every quarter, so no side of a token looks cut.
TEST_F(BoardCanvasTest, DiscIsSymmetric) {
    canvas.drawToken(6, 2, kRed);
    const int l = 65 * 6 + 1, t = 65 * 2 + 1;
    for (int r = 0; r < 63; ++r)
        for (int c = 0; c < 63; ++c) {
            ASSERT_EQ(px(canvas, l + c, t + r), px(canvas, l + 62 - c, t + r)) << c << "," << r;
            ASSERT_EQ(px(canvas, l + c, t + r), px(canvas, l + c, t + 62 - r)) << c << "," << r;
            ASSERT_EQ(px(canvas, l + c, t + r), px(canvas, l + r, t + c)) << c << "," << r;
        }
}

// Erasing a token, and painting one twice, leave the picture as if by a single paint.
TEST_F(BoardCanvasTest, EraseAndRepaintGiveTheSamePicture) {
    struct Case {
        const char* name;
        std::function<void(BoardCanvas&)> paints;
        std::function<void(BoardCanvas&)> expected;
    };
    const Case cases[] = {
        {"cancellato torna vuoto",
         [](BoardCanvas& t) {
             t.drawToken(0, 9, kRed);
             t.eraseToken(0, 9);
         },
         [](BoardCanvas&) {}},
        {"cancellare una cella vuota non cambia nulla", [](BoardCanvas& t) { t.eraseToken(5, 5); },
         [](BoardCanvas&) {}},
        {"due volte come una",
         [](BoardCanvas& t) {
             t.drawToken(2, 3, kYellow);
             t.drawToken(2, 3, kYellow);
         },
         [](BoardCanvas& t) { t.drawToken(2, 3, kYellow); }},
        {"un colore sopra l'altro",
         [](BoardCanvas& t) {
             t.drawToken(7, 1, kRed);
             t.drawToken(7, 1, kYellow);
         },
         [](BoardCanvas& t) { t.drawToken(7, 1, kYellow); }},
        {"cancellare lascia intatti i vicini",
         [](BoardCanvas& t) {
             t.drawToken(4, 4, kRed);
             t.drawToken(5, 4, kYellow);
             t.drawToken(4, 5, kYellow);
             t.eraseToken(4, 4);
         },
         [](BoardCanvas& t) {
             t.drawToken(5, 4, kYellow);
             t.drawToken(4, 5, kYellow);
         }},
    };
    for (const auto& testCase : cases) {
        BoardCanvas a, b;
        a.paintEmptyGrid();
        b.paintEmptyGrid();
        testCase.paints(a);
        testCase.expected(b);
        EXPECT_EQ(a.image(), b.image()) << testCase.name;
    }
}

// Cells off the picture are clipped away: the fall starts by erasing row -1.
TEST_F(BoardCanvasTest, PaintsOffThePictureChangeNothing) {
    const std::pair<int, int> outside[] = {{0, -1},  {9, -1},  {-1, 0},  {10, 9},      {3, 10},
                                           {-1, -1}, {10, 10}, {-5, 15}, {1000, -1000}};
    for (auto [x, y] : outside) {
        canvas.drawToken(x, y, kRed);
        canvas.eraseToken(x, y);
    }
    EXPECT_EQ(canvas.image(), emptyImage());
}

// The widget repaints the area of each change, and only that area.
TEST_F(BoardCanvasTest, EveryChangeReportsItsArea) {
    std::vector<QRect> areas;
    int refreshes = 0;
    canvas.onChange = [&](const QRect& r) { areas.push_back(r); };
    canvas.onRefresh = [&] { ++refreshes; };
    canvas.drawToken(1, 2, kRed);
    canvas.eraseToken(0, -1);
    canvas.eraseToken(9, 9);
    canvas.paintEmptyGrid();
    EXPECT_EQ(refreshes, 0) << "painting never refreshes by itself";
    canvas.refresh();
    EXPECT_EQ(refreshes, 1);
    const std::vector<QRect> waiter{QRect(66, 131, 63, 63), QRect(586, 586, 63, 63),
                                    QRect(0, 0, 651, 651)};
    EXPECT_EQ(areas, waiter);
}

// Paint sequences for the pictures drawn again at other sizes: a game's tokens, a fall's
// erasures, a flash, and paints before the first empty board.
struct Paints {
    const char* name;
    bool empty;  // starts from the empty board, else from the blank picture
    std::function<void(BoardCanvas&)> paint;
};
const Paints kPaints[] = {
    {"a game under way", true,
     [](BoardCanvas& t) {
         t.drawToken(0, 9, kRed);
         t.drawToken(9, 0, kYellow);
         t.drawToken(4, 5, kRed);
         t.drawToken(4, 4, kYellow);
     }},
    {"a fall down a column", true,
     [](BoardCanvas& t) {
         for (int y = 0; y < 10; ++y) {
             t.eraseToken(6, y - 1);
             t.drawToken(6, y, kYellow);
         }
     }},
    {"a flash half way", true,
     [](BoardCanvas& t) {
         for (int x = 2; x < 6; ++x) t.drawToken(x, 9, kRed);
         for (int x = 2; x < 6; ++x) t.eraseToken(x, 9);
         t.drawToken(2, 9, kYellow);
     }},
    {"paints on the blank picture", false,
     [](BoardCanvas& t) {
         t.drawToken(1, 1, kRed);
         t.eraseToken(2, 2);
         t.drawToken(3, 3, kYellow);
         t.eraseToken(3, 3);
     }},
};

// Drawn again at the canvas's own size, the paints give the canvas's picture, pixel for
// pixel: what the screen shows at the default size is what the game painted.
TEST(BoardRender, AtTheCanvasSizeIsTheCanvasPicture) {
    for (const Paints& p : kPaints) {
        SCOPED_TRACE(p.name);
        BoardCanvas t;
        if (p.empty) t.paintEmptyGrid();
        p.paint(t);
        const BoardCanvas::Geometry own(10, 10, {651, 651});
        EXPECT_EQ(t.render(own), t.image());
        // Drawn change by change, as the widget does.
        BoardCanvas u;
        QImage picture = u.render(own);
        u.onChange = [&](const QRect& area) { u.renderArea(picture, own, area); };
        if (p.empty) u.paintEmptyGrid();
        p.paint(u);
        EXPECT_EQ(picture, t.image());
    }
}

// In every look, a picture or a part of it is the same whatever the canvas drew before: at
// another size, in another look, before the empty board; and a part is the same pixels as
// the whole picture there.
TEST(BoardRender, EveryLookDrawsTheSamePictureWhateverWasDrawnBefore) {
    BoardTheme modern, contrast, shapes;
    modern.look = BoardTheme::Look::Modern;
    contrast.look = BoardTheme::Look::HighContrast;
    shapes.shapes = true;
    const BoardCanvas::Geometry own(10, 10, {651, 651}), twice(10, 10, {1302, 1302});
    const QRect part(100, 90, 150, 140);  // across lines and discs, cut anywhere
    for (const BoardTheme& theme : {modern, contrast, shapes}) {
        for (const Paints& p : kPaints) {
            SCOPED_TRACE(p.name);
            auto paint = [&](BoardCanvas& t) {
                t.setTheme(theme);
                if (p.empty) t.paintEmptyGrid();
                p.paint(t);
            };
            BoardCanvas fresh, fresh2;
            paint(fresh);
            paint(fresh2);
            const QImage expected = fresh.render(own), expectedTwice = fresh2.render(twice);

            BoardCanvas t;
            t.setTheme(theme);
            (void)t.render(twice);  // the blank picture, before the empty board
            paint(t);
            EXPECT_EQ(t.render(twice), expectedTwice);
            EXPECT_EQ(t.image(), expected);
            t.setTheme(theme == modern ? contrast : modern);
            (void)t.image();
            t.setTheme(theme);
            EXPECT_EQ(t.image(), expected);
            EXPECT_EQ(t.renderPart(own, part), expected.copy(part));
        }
    }
}

// At twice the size every line, disc and rim is twice as wide, drawn at that size: the
// circle's edge is finer than a 1-pixel picture enlarged.
TEST(BoardRender, AtTwiceTheSizeTheShapesAreDrawnFinely) {
    BoardCanvas t;
    t.paintEmptyGrid();
    t.drawToken(0, 9, kRed);
    t.drawToken(9, 0, kYellow);
    const BoardCanvas::Geometry g(10, 10, {1302, 1302});
    const QImage big = t.render(g);
    ASSERT_EQ(big.size(), QSize(1302, 1302));
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.columnLine(k), 130 * k);
        EXPECT_EQ(g.rowLine(k), 130 * k);
        EXPECT_EQ(big.pixel(130 * k, 65), kGrey);
        EXPECT_EQ(big.pixel(130 * k + 1, 65), kGrey);
        EXPECT_EQ(big.pixel(65, 130 * k + 1), kGrey);
    }
    EXPECT_EQ(big.pixel(2, 2), kBlue);
    EXPECT_EQ(g.diameter(), 126);
    // Along the middle row of the red disc, box (2, 1172): black, black, red ..., black, black.
    const int l = 2, t0 = 130 * 9 + 2, mid = t0 + 63;
    EXPECT_EQ(big.pixel(l - 1, mid), kGrey);
    EXPECT_EQ(big.pixel(l, mid), kBlack);
    EXPECT_EQ(big.pixel(l + 1, mid), kBlack);
    EXPECT_EQ(big.pixel(l + 2, mid), kRedPixel);
    EXPECT_EQ(big.pixel(l + 123, mid), kRedPixel);
    EXPECT_EQ(big.pixel(l + 124, mid), kBlack);
    EXPECT_EQ(big.pixel(l + 125, mid), kBlack);
    EXPECT_EQ(big.pixel(l + 126, mid), kBlue);
    EXPECT_EQ(big.pixel(l + 62, t0 + 1), kBlack);
    EXPECT_EQ(big.pixel(l + 63, t0 + 62), kRedPixel) << "centre";
    // An enlarged picture fills whole 2 x 2 blocks; the circle drawn at this size does not.
    const QImage enlarged = t.image().scaled(1302, 1302);
    EXPECT_NE(big, enlarged);
    int mixedBlocks = 0;
    for (int y = 0; y < 1302; y += 2)
        for (int x = 0; x < 1302; x += 2) {
            const QRgb a = big.pixel(x, y);
            mixedBlocks += big.pixel(x + 1, y) != a || big.pixel(x, y + 1) != a ||
                           big.pixel(x + 1, y + 1) != a;
        }
    EXPECT_GT(mixedBlocks, 50);
}

// At any size: eleven lines, none lost, the same disc in every cell, never on a line, and
// every pixel of the picture maps to a canvas pixel of the column it shows.
TEST(BoardRender, EverySizeKeepsTheGridAndMapsPixelsToTheirColumns) {
    for (int side : {391, 416, 520, 651, 652, 899, 1205, 1302, 1953}) {
        SCOPED_TRACE(side);
        BoardCanvas t;
        t.paintEmptyGrid();
        for (int x = 0; x < 10; ++x) t.drawToken(x, x, x % 2);
        const BoardCanvas::Geometry g(10, 10, {side, side});
        const QImage picture = t.render(g);
        EXPECT_EQ(g.columnLine(10) + g.line(), side) << "the closing line is the last pixel";
        EXPECT_EQ(g.rowLine(10) + g.line(), side);
        EXPECT_EQ(g.line(), std::max(1, int(std::lround(side / 651.0))));
        for (int k = 0; k < 10; ++k) {
            EXPECT_GT(g.columnLine(k + 1) - g.columnLine(k), g.line()) << "cells between the lines";
            const QRect box = g.discBox(k, k);
            EXPECT_EQ(box.width(), g.diameter());
            EXPECT_GT(box.left(), g.columnLine(k) + g.line() - 1);
            EXPECT_LT(box.right(), g.columnLine(k + 1)) << "the disc leaves the next line alone";
            EXPECT_EQ(picture.pixel(box.center()), k % 2 ? kRedPixel : kYellowPixel);
        }
        int column = 0;
        for (int p = 0; p < side; ++p) {
            while (column < 10 && p >= g.columnLine(column + 1)) ++column;
            const int c = g.toCanvasX(p);
            ASSERT_EQ(g.toCanvasY(p), c) << "a square board maps both ways alike";
            ASSERT_EQ(c / 65, column) << "pixel " << p;
            ASSERT_EQ(picture.pixel(p, 3) == kGrey, c % 65 == 0) << "pixel " << p;
        }
    }
}

// A press reports a canvas pixel; its column is the cell it lies in, counting a column's
// left line as its own. Left of the board and from the closing line on, no column.
TEST(BoardColumns, PixelsMapToColumnsByWholeCells) {
    struct Case {
        BoardSize board;
        int x, column;
    };
    const Case cases[] = {
        {kWindowBoard, 0, 0},   {kWindowBoard, 64, 0},      {kWindowBoard, 65, 1},
        {kWindowBoard, 649, 9}, {kWindowBoard, 650, -1},    {kWindowBoard, 651, -1},
        {kWindowBoard, -1, -1}, {kWindowBoard, -64, -1},    {{7, 6}, 454, 6},
        {{7, 6}, 455, -1},      {{7, 6}, 649, -1},          {{4, 31}, 259, 3},
        {{4, 31}, 260, -1},     {{25, 4}, 25 * 65 - 1, 24},
    };
    for (const Case& c : cases) {
        const BoardCanvas canvas(c.board);
        EXPECT_EQ(canvas.columnAt(c.x), c.column) << c.board.width << " columns, pixel " << c.x;
    }
}

// A board of other proportions: the canvas is 65 pixels a cell each way, and drawn again at
// another size the columns and rows keep their own lines.
TEST(BoardRender, ABoardOfOtherProportionsHasItsOwnColumnsAndRows) {
    BoardCanvas t({7, 6});
    t.paintEmptyGrid();
    ASSERT_EQ(t.image().size(), QSize(7 * 65 + 1, 6 * 65 + 1));
    EXPECT_EQ(t.image().pixel(455, 390), kGrey);
    EXPECT_EQ(t.image().pixel(454, 389), kBlue);
    t.drawToken(6, 5, kRed);
    t.drawToken(7, 5, kYellow);  // off the board: clipped
    t.drawToken(6, 6, kYellow);
    EXPECT_EQ(t.image().pixel(6 * 65 + 32, 5 * 65 + 32), kRedPixel);
    const BoardCanvas::Geometry own = t.geometry(t.image().size());
    EXPECT_EQ(t.render(own), t.image());
    const BoardCanvas::Geometry g = t.geometry({912, 782});
    const QImage picture = t.render(g);
    ASSERT_EQ(picture.size(), QSize(912, 782));
    EXPECT_EQ(g.line(), 2);
    EXPECT_EQ(g.columnLine(7) + g.line(), 912);
    EXPECT_EQ(g.rowLine(6) + g.line(), 782);
    EXPECT_EQ(picture.pixel(g.discBox(6, 5).center()), kRedPixel);
    EXPECT_EQ(g.toCanvasX(911), 455);
    EXPECT_EQ(g.toCanvasY(781), 390);
    EXPECT_EQ(g.toCanvasX(g.columnLine(6) + 2) / 65, 6);
    EXPECT_EQ(g.toCanvasY(g.rowLine(5) + 2) / 65, 5);
}

TEST(TokenColour, GialloIsYellowAndRossoIsRed) {
    EXPECT_EQ(BoardCanvas::colourOf(kYellow), QColor(255, 255, 0));
    EXPECT_EQ(BoardCanvas::colourOf(kRed), QColor(255, 0, 0));
}

}  // namespace
}  // namespace tq4
