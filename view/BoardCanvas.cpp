#include "BoardCanvas.h"

#include <QRgb>
#include <array>

#include "Game.h"

namespace tq4 {

namespace {

// Half-widths of the disc, row by row: row r of the 63-pixel box (r = 0..62) covers the
// pixels c with |c - 31| <= half[r]. A pixel belongs to the disc when its centre lies
// within the circle inscribed in the box, radius 31.5 around the centre of pixel 31.
constexpr std::array<int, BoardCanvas::kDiameter> halfWidths() {
    std::array<int, BoardCanvas::kDiameter> half{};
    const int d = BoardCanvas::kDiameter;
    for (int r = 0; r < d; ++r) {
        const int dy = r - d / 2;
        int h = -1;
        // (2 dx)^2 + (2 dy)^2 <= d^2 keeps the arithmetic in whole numbers.
        while (4 * (h + 1) * (h + 1) + 4 * dy * dy <= d * d) ++h;
        half[r] = h;
    }
    return half;
}

constexpr auto kHalf = halfWidths();

constexpr bool inDisc(int c, int r) {
    if (r < 0 || r >= BoardCanvas::kDiameter) return false;
    const int dx = c - BoardCanvas::kDiameter / 2;
    return dx >= -kHalf[r] && dx <= kHalf[r];
}

// The rim: the pixels of the disc with a side neighbour outside it.
constexpr bool onRim(int c, int r) {
    return inDisc(c, r) &&
           (!inDisc(c - 1, r) || !inDisc(c + 1, r) || !inDisc(c, r - 1) || !inDisc(c, r + 1));
}

}  // namespace

BoardCanvas::BoardCanvas() : image_(kSide, kSide, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

QColor BoardCanvas::elaboracolore(Byte c) {
    return c == giallo ? QColor(255, 255, 0) : QColor(255, 0, 0);
}

void BoardCanvas::paintEmptyGrid() {
    image_.fill(kBlue);
    const QRgb g = kGrey.rgb();
    for (int k = 0; k * kCellSide < kSide; ++k) {
        const int line = k * kCellSide;
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(line));
        for (int i = 0; i < kSide; ++i) row[i] = g;
        for (int i = 0; i < kSide; ++i) reinterpret_cast<QRgb*>(image_.scanLine(i))[line] = g;
    }
    changed(image_.rect());
}

void BoardCanvas::disegna_gettoni(int x, int y, Byte c) {
    disc(x, y, elaboracolore(c), Part::Disc);
    changed(disc(x, y, kBlack, Part::Rim));
}

void BoardCanvas::cancella_gettone(int x, int y) {
    changed(disc(x, y, kBlue, Part::Disc));
}

void BoardCanvas::refresh() {
    if (onRefresh) onRefresh();
}

QRect BoardCanvas::disc(int x, int y, const QColor& colore, Part part) {
    // Coordinates far off the board would overflow the pixel arithmetic; they paint
    // nothing anyway.
    if (x < -2 || x > kColumns + 1 || y < -2 || y > kRows + 1) return {};
    const int sx = kCellSide * x + 1;
    const int sy = kCellSide * y + 1;
    const QRect box(sx, sy, kDiameter, kDiameter);
    const QRect visible = box.intersected(image_.rect());
    if (visible.isEmpty()) return {};
    const QRgb value = colore.rgb();
    for (int py = visible.top(); py <= visible.bottom(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(py));
        for (int px = visible.left(); px <= visible.right(); ++px) {
            const int c = px - sx;
            const int r = py - sy;
            if (part == Part::Disc ? inDisc(c, r) : onRim(c, r)) row[px] = value;
        }
    }
    return visible;
}

void BoardCanvas::changed(const QRect& area) {
    if (onChange && !area.isEmpty()) onChange(area);
}

}  // namespace tq4
