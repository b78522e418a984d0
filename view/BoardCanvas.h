#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "BoardTheme.h"
#include "interfaces.h"

namespace tq4 {

// Pixels of a cell of the canvas, its left and top grid line included.
inline constexpr int kCellSide = 65;

// The picture of the board, 65 pixels a cell and one for the closing lines (651 x 651 for
// the window's 10 x 10 board), painted piece by piece and never rebuilt from the board
// data: it shows the sum of the paints since the last empty board. The canvas keeps the
// paints, not the pixels: the picture, or any part of it, is drawn from them when asked
// (the screen draws the part it shows at each paint).
//
// Pixels are set directly rather than through QPainter so that every disc, outline and
// grid line lands on exactly the same pixels on every platform and style: grid lines on
// every 65th pixel (0..650 on the window's board), discs 63 pixels across inside the box
// (65x+1, 65y+1) .. (65x+63, 65y+63), a 1-pixel black rim, no antialiasing, anything off the
// picture clipped.
//
// The same paints can be drawn at any size (render), for the screen: a paint covers exactly
// the pixels of its cell's disc, so the last paint of each cell since the empty board is all
// that the picture is made of, and the canvas keeps that.
class BoardCanvas : public BoardView {
public:
    static constexpr int kDiameter = 63;
    // The canvas's pixels across `cells` cells, the closing line included.
    static constexpr int sideFor(int cells) { return cells * kCellSide + 1; }

    static inline const QColor kBlue{0, 0, 255};
    static inline const QColor kGrey{128, 128, 128};
    static inline const QColor kBlack{0, 0, 0};

    // Where the lines and discs of a board of columns x rows cells fall on a picture of
    // `size` pixels: the canvas's own at the canvas's size, the same shapes with every
    // length scaled, on whole pixels, at other sizes. The grid's lines are `line` pixels
    // wide (the width's share of the canvas's, rounded), as is a token's rim; the left line
    // of column k starts at columnLine(k), the top line of row k at rowLine(k), the closing
    // lines at columnLine(columns) = width - line and rowLine(rows) = height - line.
    class Geometry {
    public:
        // A size below columns + 1 x rows + 1 is taken as that, so that every line has a
        // pixel of its own. Requires columns, rows >= 1.
        Geometry(int columns, int rows, QSize size);

        int columns() const { return columns_; }
        int rows() const { return rows_; }
        int width() const { return width_; }
        int height() const { return height_; }
        QSize size() const { return {width_, height_}; }
        int line() const { return line_; }
        int columnLine(int k) const { return columnLines_[static_cast<std::size_t>(k)]; }
        int rowLine(int k) const { return rowLines_[static_cast<std::size_t>(k)]; }
        int diameter() const { return diameter_; }
        // The box of the disc of cell (x, y), 0..columns-1 and 0..rows-1.
        QRect discBox(int x, int y) const;
        // The canvas pixel that the picture's pixel p across (toCanvasX) or down (toCanvasY)
        // shows: in the same column or row, a line's pixels mapping to the canvas's line
        // (the closing line's to the canvas's last pixel).
        int toCanvasX(int p) const { return toCanvas(columnLines_, p); }
        int toCanvasY(int p) const { return toCanvas(rowLines_, p); }

        enum class Mask : std::uint8_t { Out, Disc, Rim };
        // What pixel (c, r) of a disc box is: the disc holds the pixels whose centre lies
        // within the circle inscribed in the box; its rim, those with a neighbour `line`
        // pixels to a side outside it.
        Mask mask(int c, int r) const {
            return mask_[static_cast<std::size_t>(r) * static_cast<std::size_t>(diameter_) +
                         static_cast<std::size_t>(c)];
        }
        // Row r of a disc box in runs: the disc and its rim are the columns [from, to) of
        // `whole`, and the disc within its rim those of `inner` (empty on the rows that are
        // all rim). Both are convex, so a row is never more than these runs.
        struct Run {
            int from = 0, to = 0;
        };
        struct RowRuns {
            Run whole, inner;
        };
        const RowRuns& runs(int r) const { return runs_[static_cast<std::size_t>(r)]; }

    private:
        int toCanvas(const std::vector<int>& lines, int p) const;

        int columns_, rows_;
        int width_, height_;
        int line_;
        std::vector<int> columnLines_, rowLines_;
        int diameter_;
        std::vector<Mask> mask_;
        std::vector<RowRuns> runs_;
    };

    // A canvas of board.width x board.height cells. The picture starts blank (black) until
    // the first paint of the empty board, which the main window's creation makes. Requires
    // a board of at least one cell each way.
    explicit BoardCanvas(BoardSize board = kWindowBoard);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The column whose cells, with their left line, hold the canvas's pixel column x; -1 for
    // a pixel left of the board or on its closing line and beyond.
    int columnAt(int x) const {
        const int column = x < 0 ? -1 : x / kCellSide;
        return column < columns_ ? column : -1;
    }
    // The geometry of a picture of `size` pixels of this canvas's board.
    Geometry geometry(QSize size) const { return Geometry(columns_, rows_, size); }

    void paintEmptyGrid() override;
    void drawToken(int x, int y, Byte c) override;
    void eraseToken(int x, int y) override;
    void refresh() override;
    // The canvas takes board's size, blank (black) until the next paint of the empty board,
    // and tells onChange its whole picture.
    void resizeBoard(BoardSize board) override;

    // The screen colour of a token: yellow for kYellow, red for kRed. Only those two codes
    // reach it; anything else is drawn red rather than left unpainted.
    static QColor colourOf(Byte c);

    // The picture at the canvas's own size, drawn now.
    QImage image() const;
    QSize size() const { return own_.size(); }

    // How the paints are drawn (the classic look unless set). A change draws the picture
    // again from the paints kept, and reports the whole picture changed.
    void setTheme(const BoardTheme& theme);
    const BoardTheme& theme() const { return theme_; }

    // The same picture drawn on a picture of g.size() pixels: image() itself at the canvas's
    // size. Requires a geometry of this canvas's board.
    QImage render(const Geometry& g) const;
    // The part `area` of that picture (clipped to it), in a picture of its own whose top
    // left pixel is area's.
    QImage renderPart(const Geometry& g, const QRect& area) const;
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
    std::size_t cell(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(x);
    }
    // The part `area` of a picture, held in image, whose top left pixel is area's.
    struct Part {
        QImage& image;
        QRect area;
        // The image's pixel that shows the picture's pixel (x, p), x and p within area.
        QRgb* at(int x, int p) const {
            return reinterpret_cast<QRgb*>(image.scanLine(p - area.top())) + (x - area.left());
        }
        // The picture's pixels r, where the part holds them, take colour.
        void fill(const QRect& r, QRgb colour) const;
    };
    QRect ownRect() const { return {QPoint(0, 0), own_.size()}; }
    // Draws cell (x, y)'s disc as `paint` leaves it, where part holds it, on a picture of
    // geometry g; with clear, the disc's box first takes the colour under it.
    void drawDisc(const Part& part, const Geometry& g, int x, int y, bool clear) const;
    void drawBackground(const Part& part, const Geometry& g) const;
    // The grid's lines in colour.
    static void drawLines(const Part& part, const Geometry& g, QRgb colour);
    // The same for a theme other than the plain classic one.
    void drawThemedBackground(const Part& part, const Geometry& g) const;
    void drawThemedDisc(const Part& part, const Geometry& g, int x, int y, bool clear) const;
    // The pixels of the disc box of a cell painted `paint` in a look other than the plain
    // classic one (row by row, the box's side squared; the pixels outside the disc unused):
    // they depend on the disc's size, the look and whether the empty board was painted, not
    // on the cell, so they are drawn once for each and kept (16 KB a paint at the canvas's
    // size) instead of shaded again at every paint.
    const std::vector<QRgb>& themedDisc(const Geometry& g, Paint paint) const;
    // The board's colour at row p of a picture of height `height` (Modern darkens it
    // downwards).
    QRgb boardAt(int p, int height) const;
    void changed(const QRect& area);

    int columns_, rows_;
    Geometry own_;              // of the canvas's own picture
    bool gridPainted_ = false;  // the empty board has been painted: blue and grey, not black
    BoardTheme theme_;
    std::vector<Paint> cells_;
    struct ThemedDiscs {
        int diameter = 0, line = 0;
        BoardTheme theme;
        bool gridPainted = false;
        std::array<std::vector<QRgb>, 4> pixels;  // by Paint; empty: not drawn yet
    };
    mutable ThemedDiscs themedDiscs_;
};

}  // namespace tq4
