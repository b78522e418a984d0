/*
 * Keeps the board's picture in two forms: the pixels at the canvas's own size, and the last paint
 * of each cell, from which the picture can be drawn at another size. A paint is recorded in the
 * cell array first, then drawn from that array, then reported through onChange, so a listener
 * finds both forms up to date. Geometry supplies line positions and a disc mask for one size, and
 * the same drawing code serves the canvas and the scaled pictures.
 */
#include "BoardCanvas.h"

#include <QRgb>
#include <algorithm>
#include <cmath>

#include "Game.h"

namespace tq4 {

// Rounds each line's position separately, so cells may differ by a pixel. At side 326 the line is
// 1 wide and the lines start at 0, 33, 65, 98 and so on; the narrowest cell leaves 31 pixels
// inside, which gives a diameter of 30.
BoardCanvas::Geometry::Geometry(int side) : side_(std::max(side, kColumns + 1)) {
    // One pixel at the canvas's own size; as many as the picture is times larger.
    line_ = std::max(1, static_cast<int>(std::lround(side_ / double(kSide))));
    for (int k = 0; k <= kColumns; ++k)
        lines_[static_cast<std::size_t>(k)] =
            static_cast<int>(std::lround(k * (side_ - line_) / double(kColumns)));
    // The narrowest cell decides, so that every disc is the same size: 64 pixels between
    // the lines at 651, less one on the right and below, as on the canvas.
    int inside = side_;
    for (int k = 0; k < kColumns; ++k) inside = std::min(inside, lineAt(k + 1) - lineAt(k) - line_);
    diameter_ = std::max(1, inside - line_);

    const int d = diameter_;
    // (2c + 1 - d)^2 + (2r + 1 - d)^2 <= d^2: the pixel's centre within the circle, in whole
    // numbers.
    auto inDisc = [d](int c, int r) {
        // Pixels off the box count as outside the circle, so the disc's outermost pixels become
        // rim and the mask is not read out of bounds.
        if (c < 0 || r < 0 || c >= d || r >= d) return false;
        const long dx = 2L * c + 1 - d, dy = 2L * r + 1 - d;
        return dx * dx + dy * dy <= long(d) * d;
    };
    mask_.resize(static_cast<std::size_t>(d) * static_cast<std::size_t>(d), Mask::Out);
    const int l = line_;
    for (int r = 0; r < d; ++r)
        for (int c = 0; c < d; ++c) {
            if (!inDisc(c, r)) continue;
            const bool rim =
                !inDisc(c - l, r) || !inDisc(c + l, r) || !inDisc(c, r - l) || !inDisc(c, r + l);
            mask_[static_cast<std::size_t>(r) * static_cast<std::size_t>(d) +
                  static_cast<std::size_t>(c)] = rim ? Mask::Rim : Mask::Disc;
        }
}

QRect BoardCanvas::Geometry::discBox(int x, int y) const {
    return {lineAt(x) + line_, lineAt(y) + line_, diameter_, diameter_};
}

// Multiplies before dividing, so the result stays within the cell. At side 326, pixel 33 is a line
// and gives 65, while 34 gives 66 and 64 gives 66 + 30 * 64 / 31 = 127. Where a cell is no wider
// than its line, the line test returns first and the division by zero is not reached.
int BoardCanvas::Geometry::toCanvas(int p) const {
    if (p < 0) return 0;
    for (int k = 0; k < kColumns; ++k) {
        const int from = lineAt(k), to = lineAt(k + 1);
        if (p >= to) continue;
        // The line's pixels show the canvas's line, the cell's show its 64 pixels.
        if (p < from + line_) return kCellSide * k;
        return kCellSide * k + 1 + (p - from - line_) * (kCellSide - 1) / (to - from - line_);
    }
    return kSide - 1;
}

const BoardCanvas::Geometry& BoardCanvas::own() {
    static const Geometry g(kSide);
    return g;
}

BoardCanvas::BoardCanvas() : image_(kSide, kSide, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

QColor BoardCanvas::elaboracolore(Byte c) {
    return c == giallo ? QColor(255, 255, 0) : QColor(255, 0, 0);
}

void BoardCanvas::paintEmptyGrid() {
    // Must be set before drawBackground(), which paints plain black while it is false.
    grid_ = true;
    cells_.fill(Paint::None);
    drawBackground(image_, own());
    changed(image_.rect());
}

void BoardCanvas::disegna_gettoni(int x, int y, Byte c) {
    paintCell(x, y, c == giallo ? Paint::Giallo : Paint::Rosso);
}

void BoardCanvas::cancella_gettone(int x, int y) {
    paintCell(x, y, Paint::Empty);
}

void BoardCanvas::refresh() {
    if (onRefresh) onRefresh();
}

void BoardCanvas::paintCell(int x, int y, Paint paint) {
    // Only the cells of the board reach the picture; the others lie wholly off it.
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return;
    // drawDisc() takes the paint from cells_, so it has to be stored first.
    cells_[cell(x, y)] = paint;
    drawDisc(image_, own(), x, y, true);
    changed(own().discBox(x, y));
}

QImage BoardCanvas::render(const Geometry& g) const {
    QImage picture(g.side(), g.side(), QImage::Format_RGB32);
    drawBackground(picture, g);
    // The background is fresh, so the boxes need no clearing and unpainted cells are skipped.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) drawDisc(picture, g, x, y, false);
    return picture;
}

void BoardCanvas::renderArea(QImage& picture, const Geometry& g, const QRect& area) const {
    // An empty-board paint reports the whole canvas and changes the lines and background too, so
    // redrawing discs alone would not be enough.
    if (area.contains(image_.rect())) {
        picture = render(g);
        return;
    }
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (own().discBox(x, y).intersects(area)) drawDisc(picture, g, x, y, true);
}

void BoardCanvas::drawBackground(QImage& picture, const Geometry& g) const {
    if (!grid_) {
        picture.fill(Qt::black);
        return;
    }
    picture.fill(kBlue);
    const QRgb grey = kGrey.rgb();
    const int side = g.side();
    for (int k = 0; k <= kColumns; ++k) {
        const int from = g.lineAt(k);
        // The closing line starts at side - line, so p ends at side - 1, the last row and column.
        for (int p = from; p < from + g.line(); ++p) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(p));
            std::fill(row, row + side, grey);
            for (int i = 0; i < side; ++i) reinterpret_cast<QRgb*>(picture.scanLine(i))[p] = grey;
        }
    }
}

void BoardCanvas::drawDisc(QImage& picture, const Geometry& g, int x, int y, bool clear) const {
    const QRect box = g.discBox(x, y);
    const QRgb under = (grid_ ? kBlue : kBlack).rgb();
    const Paint paint = cells_[cell(x, y)];
    if (paint == Paint::None && !clear) return;
    const QRgb inside = paint == Paint::None ? under
                        : paint == Paint::Empty
                            ? kBlue.rgb()
                            : elaboracolore(paint == Paint::Giallo ? giallo : rosso).rgb();
    // An emptied cell gets a rim of its inside colour, so no black outline remains of the token
    // that was there.
    const QRgb rim = paint == Paint::Giallo || paint == Paint::Rosso ? kBlack.rgb() : inside;
    for (int r = 0; r < box.height(); ++r) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(box.top() + r)) + box.left();
        for (int c = 0; c < box.width(); ++c) {
            switch (g.mask(c, r)) {
                case Geometry::Mask::Out:
                    if (clear) row[c] = under;
                    break;
                case Geometry::Mask::Disc:
                    row[c] = inside;
                    break;
                case Geometry::Mask::Rim:
                    row[c] = rim;
                    break;
            }
        }
    }
}

void BoardCanvas::changed(const QRect& area) {
    if (onChange && !area.isEmpty()) onChange(area);
}

}  // namespace tq4
