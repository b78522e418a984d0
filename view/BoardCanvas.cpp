/*
 * Keeps the last paint of each board cell and turns it into pixels at any size. Paint calls only
 * record a state and report the touched area through onChange, in the coordinates of the canvas's
 * own size. A Geometry holds the lines, disc size and disc shape for one picture size, so the same
 * drawing code serves all scales. Whole or partial pictures draw the background and then the
 * discs, while renderArea() mends an earlier picture. The classic look fills rows of pixels
 * directly; the other themes copy from cached disc images.
 */
#include "BoardCanvas.h"

#include <QRgb>
#include <algorithm>
#include <cassert>
#include <cmath>

namespace tq4 {

BoardCanvas::Geometry::Geometry(int columns, int rows, QSize size)
    : columns_(columns),
      rows_(rows),
      width_(std::max(size.width(), columns + 1)),
      height_(std::max(size.height(), rows + 1)) {
    // One pixel at the canvas's own size; as many as the picture is times wider.
    line_ = std::max(1, static_cast<int>(std::lround(width_ / double(sideFor(columns_)))));
    auto spread = [this](std::vector<int>& lines, int cells, int side) {
        lines.resize(static_cast<std::size_t>(cells) + 1);
        for (int k = 0; k <= cells; ++k)
            lines[static_cast<std::size_t>(k)] =
                static_cast<int>(std::lround(k * (side - line_) / double(cells)));
    };
    spread(columnLines_, columns_, width_);
    spread(rowLines_, rows_, height_);
    // The narrowest cell decides, so that every disc is the same size: 64 pixels between
    // the lines on the canvas, less one on the right and below.
    int inside = std::max(width_, height_);
    for (int k = 0; k < columns_; ++k)
        inside = std::min(inside, columnLine(k + 1) - columnLine(k) - line_);
    for (int k = 0; k < rows_; ++k) inside = std::min(inside, rowLine(k + 1) - rowLine(k) - line_);
    diameter_ = std::max(1, inside - line_);

    const int d = diameter_;
    // (2c + 1 - d)^2 + (2r + 1 - d)^2 <= d^2: the pixel's centre within the circle, in whole
    // numbers.
    auto inDisc = [d](int c, int r) {
        if (c < 0 || r < 0 || c >= d || r >= d) return false;
        // Twice the distance from the disc's centre, which keeps it whole for even diameters too.
        // With d = 63, pixel (0, 31) gives 62 * 62 + 0 = 3844, within 63 * 63 = 3969; the corner
        // (0, 0) gives 7688 and is out.
        const long dx = 2L * c + 1 - d, dy = 2L * r + 1 - d;
        return dx * dx + dy * dy <= long(d) * d;
    };
    mask_.resize(static_cast<std::size_t>(d) * static_cast<std::size_t>(d), Mask::Out);
    const int l = line_;
    for (int r = 0; r < d; ++r)
        for (int c = 0; c < d; ++c) {
            if (!inDisc(c, r)) continue;
            // A pixel is rim when a step of one line's thickness left, right, up or down leaves
            // the disc, so the rim grows with the lines.
            const bool rim =
                !inDisc(c - l, r) || !inDisc(c + l, r) || !inDisc(c, r - l) || !inDisc(c, r + l);
            mask_[static_cast<std::size_t>(r) * static_cast<std::size_t>(d) +
                  static_cast<std::size_t>(c)] = rim ? Mask::Rim : Mask::Disc;
        }
    // Each row of a disc is one unbroken stretch, so a half-open range [from, to) describes it.
    // Equal ends mean that nothing has been found yet, and for inner they stay equal in rows that
    // are all rim.
    runs_.resize(static_cast<std::size_t>(d));
    for (int r = 0; r < d; ++r) {
        RowRuns& row = runs_[static_cast<std::size_t>(r)];
        for (int c = 0; c < d; ++c) {
            const Mask m = mask(c, r);
            if (m == Mask::Out) continue;
            if (row.whole.from == row.whole.to) row.whole.from = c;
            row.whole.to = c + 1;
            if (m != Mask::Disc) continue;
            if (row.inner.from == row.inner.to) row.inner.from = c;
            row.inner.to = c + 1;
        }
#ifndef NDEBUG
        // The runs say what the mask says, pixel for pixel.
        for (int c = 0; c < d; ++c) {
            const bool inWhole = c >= row.whole.from && c < row.whole.to;
            const bool inInner = c >= row.inner.from && c < row.inner.to;
            const Mask m = mask(c, r);
            assert((m == Mask::Out) == !inWhole);
            assert((m == Mask::Disc) == inInner);
        }
#endif
    }
}

// The disc starts right after the lines; where a cell is wider or taller than the narrowest, the
// spare pixels stay on the right and below.
QRect BoardCanvas::Geometry::discBox(int x, int y) const {
    return {columnLine(x) + line_, rowLine(y) + line_, diameter_, diameter_};
}

// Maps a picture coordinate back to the canvas's own size, along one axis. With lines at 0 and
// 130, 2 thick, p = 67 gives 1 + 65 * 64 / 128 = 33. Multiplying before dividing keeps the
// precision. Points before the picture give 0, and points on or past the last line give the last
// pixel.
int BoardCanvas::Geometry::toCanvas(const std::vector<int>& lines, int p) const {
    if (p < 0) return 0;
    const int cells = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k < cells; ++k) {
        const int from = lines[static_cast<std::size_t>(k)];
        const int to = lines[static_cast<std::size_t>(k) + 1];
        if (p >= to) continue;
        // The line's pixels show the canvas's line, the cell's show its 64 pixels.
        if (p < from + line_) return kCellSide * k;
        return kCellSide * k + 1 + (p - from - line_) * (kCellSide - 1) / (to - from - line_);
    }
    return sideFor(cells) - 1;
}

BoardCanvas::BoardCanvas(BoardSize board)
    : columns_(board.width),
      rows_(board.height),
      own_(columns_, rows_, {sideFor(columns_), sideFor(rows_)}),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Paint::None) {}

QColor BoardCanvas::colourOf(Byte c) {
    return c == kYellow ? QColor(255, 255, 0) : QColor(255, 0, 0);
}

// None means untouched since the empty grid and Empty means erased by a call; the classic look
// leaves None to the background.
void BoardCanvas::paintEmptyGrid() {
    gridPainted_ = true;
    std::fill(cells_.begin(), cells_.end(), Paint::None);
    changed(ownRect());
}

void BoardCanvas::drawToken(int x, int y, Byte c) {
    paintCell(x, y, c == kYellow ? Paint::Giallo : Paint::Rosso);
}

void BoardCanvas::eraseToken(int x, int y) {
    paintCell(x, y, Paint::Empty);
}

void BoardCanvas::refresh() {
    if (onRefresh) onRefresh();
}

void BoardCanvas::resizeBoard(BoardSize board) {
    // An equal size keeps the painted cells; a new one starts unpainted, drawn black until
    // paintEmptyGrid() is called.
    if (board.width == columns_ && board.height == rows_) return;
    columns_ = board.width;
    rows_ = board.height;
    own_ = Geometry(columns_, rows_, {sideFor(columns_), sideFor(rows_)});
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_),
                  Paint::None);
    gridPainted_ = false;
    changed(ownRect());
}

void BoardCanvas::paintCell(int x, int y, Paint paint) {
    // Only the cells of the board reach the picture; the others lie wholly off it.
    if (x < 0 || x >= columns_ || y < 0 || y >= rows_) return;
    cells_[cell(x, y)] = paint;
    // The area is in the canvas's own size, whatever size is shown; renderArea() expects it in
    // that form.
    changed(own_.discBox(x, y));
}

QImage BoardCanvas::image() const {
    return render(own_);
}

QImage BoardCanvas::render(const Geometry& g) const {
    return renderPart(g, QRect(QPoint(0, 0), g.size()));
}

// The image is only as large as the part of area within the picture. Drawing still uses
// whole-picture coordinates, which Part ties to the smaller image, so a part matches the same
// place in a full render. The background is fresh, so discs need no clearing.
QImage BoardCanvas::renderPart(const Geometry& g, const QRect& area) const {
    const QRect shown = area.intersected(QRect(QPoint(0, 0), g.size()));
    QImage picture(shown.size(), QImage::Format_RGB32);
    if (shown.isEmpty()) return picture;
    const Part part{picture, shown};
    drawBackground(part, g);
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) drawDisc(part, g, x, y, false);
    return picture;
}

// area is in the canvas's own coordinates, while picture must be a full render for g. Only discs
// whose boxes meet area are redrawn, cleared first so that an old token leaves no trace. Grid,
// theme and size changes report the whole canvas and so take the full render.
void BoardCanvas::renderArea(QImage& picture, const Geometry& g, const QRect& area) const {
    if (area.contains(ownRect())) {
        picture = render(g);
        return;
    }
    const Part part{picture, picture.rect()};
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            if (own_.discBox(x, y).intersects(area)) drawDisc(part, g, x, y, true);
}

void BoardCanvas::setTheme(const BoardTheme& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    changed(ownRect());
}

void BoardCanvas::Part::fill(const QRect& r, QRgb colour) const {
    const QRect in = r.intersected(area);
    // QRect's bottom is inclusive, hence <=; an empty intersection has its bottom above its top
    // and draws nothing.
    for (int p = in.top(); p <= in.bottom(); ++p) {
        QRgb* row = at(in.left(), p);
        std::fill(row, row + in.width(), colour);
    }
}

void BoardCanvas::drawLines(const Part& part, const Geometry& g, QRgb colour) {
    // One line more than there are cells, to close the far edge.
    for (int k = 0; k <= g.rows(); ++k) part.fill({0, g.rowLine(k), g.width(), g.line()}, colour);
    for (int k = 0; k <= g.columns(); ++k)
        part.fill({g.columnLine(k), 0, g.line(), g.height()}, colour);
}

void BoardCanvas::drawBackground(const Part& part, const Geometry& g) const {
    if (!gridPainted_) {
        part.fill(part.area, kBlack.rgb());
        return;
    }
    if (!theme_.isClassic()) {
        drawThemedBackground(part, g);
        return;
    }
    part.fill(part.area, kBlue.rgb());
    drawLines(part, g, kGrey.rgb());
}

void BoardCanvas::drawDisc(const Part& part, const Geometry& g, int x, int y, bool clear) const {
    if (!theme_.isClassic()) {
        drawThemedDisc(part, g, x, y, clear);
        return;
    }
    const QRect box = g.discBox(x, y);
    const QRect in = box.intersected(part.area);
    if (in.isEmpty()) return;
    const QRgb under = (gridPainted_ ? kBlue : kBlack).rgb();
    const Paint paint = cells_[cell(x, y)];
    // On a fresh background an untouched cell already looks right; when mending, its old pixels
    // must be covered.
    if (paint == Paint::None && !clear) return;
    const QRgb inside = paint == Paint::None ? under
                        : paint == Paint::Empty
                            ? kBlue.rgb()
                            : colourOf(paint == Paint::Giallo ? kYellow : kRed).rgb();
    // Only tokens get a black rim; in a hole the rim takes the inside colour and disappears.
    const QRgb rim = paint == Paint::Giallo || paint == Paint::Rosso ? kBlack.rgb() : inside;
    const int first = in.left() - box.left();  // the box's columns that the part holds
    const int last = first + in.width();
    for (int r = in.top() - box.top(); r <= in.bottom() - box.top(); ++r) {
        QRgb* row = part.at(in.left(), box.top() + r);
        // Columns [from, to) of the box take colour, where the part holds them.
        const auto put = [&](int from, int to, QRgb colour) {
            from = std::max(from, first);
            to = std::min(to, last);
            if (from < to) std::fill(row + (from - first), row + (to - first), colour);
        };
        const Geometry::RowRuns& runs = g.runs(r);
        // The corners of the box outside the disc, which a fresh background has already filled.
        if (clear) {
            put(0, runs.whole.from, under);
            put(runs.whole.to, g.diameter(), under);
        }
        // Rows without inner pixels, at the top and bottom of the disc or throughout a tiny one,
        // are all rim.
        if (runs.inner.from < runs.inner.to) {
            put(runs.whole.from, runs.inner.from, rim);
            put(runs.inner.from, runs.inner.to, inside);
            put(runs.inner.to, runs.whole.to, rim);
        } else {
            put(runs.whole.from, runs.whole.to, rim);
        }
    }
}

namespace {

// The clamp matters for factors above 1: 250 * 1.1 is 275 and becomes 255.
QRgb scaled(const QColor& c, double factor) {
    auto part = [factor](int v) {
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return qRgb(part(c.red()), part(c.green()), part(c.blue()));
}

// share runs from 0, all a, to 1, all b: 100 and 200 at 0.25 give 125.
QRgb mixed(QRgb a, QRgb b, double share) {
    auto part = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return qRgb(part(qRed(a), qRed(b)), part(qGreen(a), qGreen(b)), part(qBlue(a), qBlue(b)));
}

}  // namespace

QRgb BoardCanvas::boardAt(int p, int height) const {
    const BoardTheme::Colours c = theme_.colours();
    if (theme_.look != BoardTheme::Look::Modern) return c.board.rgb();
    // Lit from above: a tenth lighter at the top, a sixth darker at the foot.
    return scaled(c.board, 1.1 - 0.27 * p / std::max(1, height - 1));
}

void BoardCanvas::drawThemedBackground(const Part& part, const Geometry& g) const {
    const BoardTheme::Colours c = theme_.colours();
    // The colour depends on the row alone, so one-pixel strips are enough.
    for (int p = part.area.top(); p <= part.area.bottom(); ++p)
        part.fill({part.area.left(), p, part.area.width(), 1}, boardAt(p, g.height()));
    drawLines(part, g, c.line.rgb());
}

void BoardCanvas::drawThemedDisc(const Part& part, const Geometry& g, int x, int y,
                                 bool clear) const {
    const QRect box = g.discBox(x, y);
    const QRect in = box.intersected(part.area);
    if (in.isEmpty()) return;
    const Paint paint = cells_[cell(x, y)];
    // Unlike the classic look, a hole is not the board's colour: a cell not painted since
    // the empty board is drawn as a hole too.
    if (paint == Paint::None && !clear && !gridPainted_) return;
    const std::vector<QRgb>& disc = themedDisc(g, paint);
    const int d = box.width();
    const int first = in.left() - box.left();  // the box's columns that the part holds
    for (int r = in.top() - box.top(); r <= in.bottom() - box.top(); ++r) {
        const int p = box.top() + r;
        QRgb* row = part.at(in.left(), p);
        const QRgb under = gridPainted_ ? boardAt(p, g.height()) : kBlack.rgb();
        const QRgb* drawn = disc.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(d);
        for (int col = first; col < first + in.width(); ++col) {
            // Pixels outside the disc are skipped in the cached image, whose corners are only
            // filler.
            if (g.mask(col, r) == Geometry::Mask::Out) {
                if (clear) row[col - first] = under;
                continue;
            }
            row[col - first] = drawn[col];
        }
    }
}

// Returns the d by d pixels of a disc in the given state, made on first use. The cache holds one
// set of discs: another diameter, line, theme or grid state drops them all, so a returned
// reference is good only until such a change. gridPainted_ counts because an untouched hole is
// black before the grid is painted.
const std::vector<QRgb>& BoardCanvas::themedDisc(const Geometry& g, Paint paint) const {
    const int d = g.diameter();
    if (themedDiscs_.diameter != d || themedDiscs_.line != g.line() ||
        themedDiscs_.theme != theme_ || themedDiscs_.gridPainted != gridPainted_) {
        themedDiscs_ = {d, g.line(), theme_, gridPainted_, {}};
    }
    std::vector<QRgb>& pixels = themedDiscs_.pixels[static_cast<std::size_t>(paint)];
    // The diameter is at least 1, so a finished image is never empty and emptiness can mean not
    // made yet.
    if (!pixels.empty()) return pixels;
    pixels.assign(static_cast<std::size_t>(d) * static_cast<std::size_t>(d), kBlack.rgb());
    const BoardTheme::Colours c = theme_.colours();
    const bool token = paint == Paint::Giallo || paint == Paint::Rosso;
    const bool modern = theme_.look == BoardTheme::Look::Modern;
    const QColor fill = paint == Paint::Giallo ? c.yellow : c.red;
    for (int r = 0; r < d; ++r) {
        QRgb* row = pixels.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(d);
        // The pixel's place in the disc, -1 .. 1 across and down.
        const double v = (r + 0.5) * 2 / d - 1;
        for (int col = 0; col < d; ++col) {
            const Geometry::Mask m = g.mask(col, r);
            if (m == Geometry::Mask::Out) continue;
            const double u = (col + 0.5) * 2 / d - 1;
            if (!token) {
                // An empty hole; in Modern shadowed at its top, as if sunk into the board.
                QRgb hole = paint == Paint::None && !gridPainted_ ? kBlack.rgb() : c.hole.rgb();
                if (modern) hole = scaled(QColor(hole), 0.8 + 0.2 * (v + 1) / 2);
                // Comes after the shading and replaces it, so the ring stays plain grey.
                if (m == Geometry::Mask::Rim && theme_.look == BoardTheme::Look::HighContrast)
                    hole = kGrey.rgb();
                row[col] = hole;
                continue;
            }
            if (m == Geometry::Mask::Rim) {
                row[col] = c.rim.rgb();
                continue;
            }
            QRgb colour = fill.rgb();
            if (modern) {
                // Shaded as a sphere lit from the top left, with a highlight.
                colour = scaled(fill, 1.08 - 0.22 * (u + v) / 2 - 0.12 * (u * u + v * v));
                // The highlight is centred up and left of the middle. White is strongest there, at
                // 0.55, and fades to nothing where the squared distance reaches 0.05, so it has no
                // hard edge.
                const double du = u + 0.38, dv = v + 0.38;
                const double spot = du * du + dv * dv;
                if (spot < 0.05)
                    colour = mixed(colour, qRgb(255, 255, 255), 0.55 * (1 - spot / 0.05));
            }
            if (theme_.shapes) {
                // Red: a cross; yellow: a diamond outline.
                const bool mark =
                    paint == Paint::Rosso
                        ? (std::abs(u - v) < 0.17 || std::abs(u + v) < 0.17) && u * u + v * v < 0.3
                        : std::abs(u) + std::abs(v) > 0.3 && std::abs(u) + std::abs(v) < 0.52;
                if (mark) colour = c.mark.rgb();
            }
            row[col] = colour;
        }
    }
    return pixels;
}

void BoardCanvas::changed(const QRect& area) {
    // Without a listener the change is still recorded and shows in the next render.
    if (onChange && !area.isEmpty()) onChange(area);
}

}  // namespace tq4
