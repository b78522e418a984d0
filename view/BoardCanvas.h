#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Game.h"
#include "interfaces.h"

namespace tq4 {

// The 651 x 651 picture of the board, painted piece by piece and never rebuilt from the
// board data: it shows the sum of the paints since the last empty board.
//
// Pixels are set directly rather than through QPainter so that every disc, outline and
// grid line lands on exactly the same pixels on every platform and style: grid lines on
// every 65th pixel 0..650, discs 63 pixels across inside the box (65x+1, 65y+1) ..
// (65x+63, 65y+63), a 1-pixel black rim, no antialiasing, anything off the picture clipped.
//
// The same paints can be drawn again at any size (render), for the screen: a paint covers
// exactly the pixels of its cell's disc, so the last paint of each cell since the empty
// board is all that the picture is made of, and the canvas keeps that.
class BoardCanvas : public BoardView {
public:
    static constexpr int kSide = kBoardSide;
    static constexpr int kDiameter = 63;

    static inline const QColor kBlue{0, 0, 255};
    static inline const QColor kGrey{128, 128, 128};
    static inline const QColor kBlack{0, 0, 0};

    // Where the lines and discs of the board fall on a picture `side` pixels across: the
    // canvas's own at 651, the same shapes with every length scaled, on whole pixels,
    // at other sizes. The grid's lines are `line` pixels wide, as is a token's rim; the
    // left or top line of column or row k starts at lines[k], the closing line at
    // lines[10] = side - line.
    class Geometry {
    public:
        // side >= 11, so that every line has a pixel of its own.
        explicit Geometry(int side);

        int side() const { return side_; }
        int line() const { return line_; }
        int lineAt(int k) const { return lines_[static_cast<std::size_t>(k)]; }
        int diameter() const { return diameter_; }
        // The box of the disc of cell (x, y), 0..9 each.
        QRect discBox(int x, int y) const;
        // The canvas pixel (0..650) that the picture's pixel p (on either axis) shows: in the
        // same column or row, a line's pixels mapping to the canvas's line (the closing
        // line's to 650).
        int toCanvas(int p) const;

        enum class Mask : std::uint8_t { Out, Disc, Rim };
        // What pixel (c, r) of a disc box is: the disc holds the pixels whose centre lies
        // within the circle inscribed in the box; its rim, those with a neighbour `line`
        // pixels to a side outside it.
        Mask mask(int c, int r) const {
            return mask_[static_cast<std::size_t>(r) * static_cast<std::size_t>(diameter_) +
                         static_cast<std::size_t>(c)];
        }

    private:
        int side_;
        int line_;
        std::array<int, kColumns + 1> lines_{};
        int diameter_;
        std::vector<Mask> mask_;
    };

    // The picture starts blank (black) until the first paint of the empty board, which
    // the main window's creation makes.
    BoardCanvas();

    void paintEmptyGrid() override;
    void disegna_gettoni(int x, int y, Byte c) override;
    void cancella_gettone(int x, int y) override;
    void refresh() override;

    // The screen colour of a token: yellow for giallo, red for rosso. Only those two codes
    // reach it; anything else is drawn red rather than left unpainted.
    static QColor elaboracolore(Byte c);

    const QImage& image() const { return image_; }

    // The same picture drawn on a picture of g.side() pixels: image() itself at 651.
    QImage render(const Geometry& g) const;
    // Draws again, on a picture that render(g) made, the part that shows `area` of the
    // canvas (an area reported through onChange).
    void renderArea(QImage& picture, const Geometry& g, const QRect& area) const;

    // Called with the area of every change, so the widget can schedule a repaint.
    std::function<void(const QRect&)> onChange;
    // Called by refresh(): put the picture on the screen now.
    std::function<void()> onRefresh;

private:
    // The last paint of a cell since the empty board.
    enum class Paint : std::uint8_t { None, Empty, Giallo, Rosso };
    void paintCell(int x, int y, Paint paint);
    static std::size_t cell(int x, int y) {
        return static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x);
    }
    // Draws cell (x, y)'s disc as `paint` leaves it, on picture of geometry g; with
    // clear, the disc's box first takes the colour under it.
    void drawDisc(QImage& picture, const Geometry& g, int x, int y, bool clear) const;
    void drawBackground(QImage& picture, const Geometry& g) const;
    void changed(const QRect& area);

    static const Geometry& own();

    bool grid_ = false;  // the empty board has been painted: blue and grey, not black
    std::array<Paint, static_cast<std::size_t>(kColumns) * kRows> cells_{};
    QImage image_;
};

}  // namespace tq4
