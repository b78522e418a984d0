// The fall and the flash, played by the game on the real board picture: what each
// refreshed frame shows, and which waits come between the frames.

#include <gtest/gtest.h>

#include "BoardCanvas.h"
#include "Game.h"
#include "recorders.h"

namespace tq4 {
namespace {

// The real canvas, with a copy of the picture kept at every refresh.
class Film : public BoardView {
public:
    explicit Film(test::RecordingWorld& world) : world_(world) {}

    void paintEmptyGrid() override { canvas.paintEmptyGrid(); }
    void drawToken(int x, int y, Byte c) override { canvas.drawToken(x, y, c); }
    void eraseToken(int x, int y) override { canvas.eraseToken(x, y); }
    void refresh() override {
        frames.push_back(canvas.image());
        world_.refresh();
    }

    BoardCanvas canvas;
    std::vector<QImage> frames;

private:
    test::RecordingWorld& world_;
};

// What a cell of a picture shows, from its centre pixel: -1 blue, else the colour code.
int cell(const QImage& i, int x, int y) {
    const QRgb p = i.pixel(65 * x + 32, 65 * y + 32);
    if (p == qRgb(255, 0, 0)) return kRed;
    if (p == qRgb(255, 255, 0)) return kYellow;
    EXPECT_EQ(p, qRgb(0, 0, 255)) << "cell " << x << "," << y;
    return -1;
}

class AnimationsTest : public ::testing::Test {
protected:
    AnimationsTest() {
        p.resetBoard();
        film.frames.clear();
    }

    std::vector<int> waiter() const {
        std::vector<int> ms;
        for (const auto& c : world.callsTo("wait")) ms.push_back(c.value);
        return ms;
    }

    test::RecordingWorld world;
    Film film{world};
    Game p{film, world, world, world};
};

// Each frame of a fall shows the token in exactly one cell of its column, one row lower
// each time, with 100 ms between frames; the token at rest is painted but not refreshed.
TEST_F(AnimationsTest, FallShowsTheTokenOneRowLowerInEachFrame) {
    struct Case {
        int already;  // tokens already in column 6
        int row;
    };
    const Case cases[] = {{0, 9}, {4, 5}, {9, 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.already);
        p.resetBoard();
        Grid board;
        for (int i = 0; i < testCase.already; ++i) {
            board.set(6, 9 - i, kYellow);
            film.canvas.drawToken(6, 9 - i, kYellow);
        }
        p.setPosition(board, kRed);
        film.frames.clear();
        world.forget();

        ASSERT_TRUE(p.drop(6, 0, kRed, nullptr));

        ASSERT_EQ(static_cast<int>(film.frames.size()), testCase.row);
        for (int f = 0; f < testCase.row; ++f) {
            for (int y = 0; y < 10; ++y) {
                const int expected = y == f ? kRed : y >= 10 - testCase.already ? kYellow : -1;
                EXPECT_EQ(cell(film.frames[f], 6, y), expected) << "frame " << f << " row " << y;
            }
        }
        EXPECT_EQ(waiter(), std::vector<int>(testCase.row, 100));
        EXPECT_EQ(cell(film.canvas.image(), 6, testCase.row), kRed);
        for (int y = 0; y < testCase.row; ++y) EXPECT_EQ(cell(film.canvas.image(), 6, y), -1);
    }
}

// A flash shows its four cells empty, then drawn, six times, 150 ms each, and ends with
// the picture as it was before.
TEST_F(AnimationsTest, FlashBlinksTheFourCellsOfEachDirection) {
    struct Case {
        int x, y;
        Byte d;
        std::array<std::pair<int, int>, 4> cells;
    };
    const Case cases[] = {
        {2, 9, 0, {{{2, 9}, {3, 9}, {4, 9}, {5, 9}}}},
        {5, 9, 1, {{{5, 9}, {5, 8}, {5, 7}, {5, 6}}}},
        {3, 9, 2, {{{3, 9}, {2, 8}, {1, 7}, {0, 6}}}},
        {0, 9, 3, {{{0, 9}, {1, 8}, {2, 7}, {3, 6}}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(static_cast<int>(testCase.d));
        p.resetBoard();
        for (auto [x, y] : testCase.cells) film.canvas.drawToken(x, y, kYellow);
        film.canvas.drawToken(9, 9, kRed);  // a token outside the line
        const QImage before = film.canvas.image();
        film.frames.clear();
        world.forget();

        p.flashLine(testCase.x, testCase.y, testCase.d, kYellow, nullptr);

        ASSERT_EQ(film.frames.size(), 12u);
        for (int f = 0; f < 12; ++f) {
            const int expected = f % 2 == 0 ? -1 : kYellow;
            for (auto [x, y] : testCase.cells)
                EXPECT_EQ(cell(film.frames[f], x, y), expected) << "frame " << f;
            EXPECT_EQ(cell(film.frames[f], 9, 9), kRed);
        }
        EXPECT_EQ(waiter(), std::vector<int>(12, 150));
        EXPECT_EQ(film.canvas.image(), before);
    }
}

TEST_F(AnimationsTest, FlashWithAnUnknownDirectionPaintsNothing) {
    film.canvas.drawToken(4, 9, kRed);
    const QImage before = film.canvas.image();
    for (Byte d : {Byte{4}, Byte{7}, Byte{255}}) {
        world.forget();
        p.flashLine(4, 9, d, kRed, nullptr);
        EXPECT_TRUE(world.log.empty()) << static_cast<int>(d);
    }
    EXPECT_TRUE(film.frames.empty());
    EXPECT_EQ(film.canvas.image(), before);
}

// A won game through board clicks: the line flashes on the picture, the box names the
// winner, and the picture is the empty board again.
TEST_F(AnimationsTest, WinFlashesTheLineThenClearsThePicture) {
    // Red takes column 0 four times, yellow plays column 1 in between.
    for (int col : {0, 1, 0, 1, 0, 1}) p.columnChosen(col);
    film.frames.clear();
    std::vector<QImage> atMessage;
    world.onMessage = [&](const std::string&) { atMessage.push_back(film.canvas.image()); };

    p.columnChosen(0);

    EXPECT_EQ(world.messages, std::vector<std::string>{"Ha vinto il rosso"});
    ASSERT_EQ(atMessage.size(), 1u);
    for (int y = 6; y < 10; ++y) EXPECT_EQ(cell(atMessage[0], 0, y), kRed);
    for (int y = 7; y < 10; ++y) EXPECT_EQ(cell(atMessage[0], 1, y), kYellow);
    // 6 frames of the fall to row 6, then the 12 of the flash.
    ASSERT_EQ(film.frames.size(), 18u);
    for (int f = 6; f < 18; ++f) EXPECT_EQ(cell(film.frames[f], 0, 8), f % 2 == 0 ? -1 : kRed) << f;
    BoardCanvas emptyCanvas;
    emptyCanvas.paintEmptyGrid();
    EXPECT_EQ(film.canvas.image(), emptyCanvas.image());
}

}  // namespace
}  // namespace tq4
