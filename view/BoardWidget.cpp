#include "BoardWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tq4 {

namespace {

constexpr int kCursorWidth = 5;  // of each of the two lines, white outside and black inside
constexpr int kBandRows = 64;    // the rows of the picture put on the window at a time

}  // namespace

BoardWidget::BoardWidget(BoardCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The picture covers the whole control, so Qt need not clear it before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.onChange = [this](const QRect& area) {
        // A board of another size may lack the cursor's column: the cursor goes, and the
        // whole control is painted again below.
        if (cursor_ >= canvas_.columns()) {
            cursor_ = -1;
            update();
            Q_EMIT cursorMoved(cursor_);
        }
        update(shownArea(area));
    };
    canvas_.onRefresh = [this] { refresh(); };
}

BoardWidget::~BoardWidget() {
    canvas_.onChange = nullptr;
    canvas_.onRefresh = nullptr;
}

QSize BoardWidget::sizeHint() const {
    return canvas_.size();
}

const BoardCanvas::Geometry& BoardWidget::boardGeometry() const {
    const qreal ratio = devicePixelRatioF();
    const int width = static_cast<int>(std::lround(this->width() * ratio));
    const int height = static_cast<int>(std::lround(this->height() * ratio));
    // The largest picture of the canvas's proportions: the width decides when the control
    // is relatively taller than the canvas, else the height.
    const int canvasWidth = canvas_.size().width(), canvasHeight = canvas_.size().height();
    QSize size;
    if (qint64(width) * canvasHeight <= qint64(height) * canvasWidth)
        size = {width, int((qint64(width) * canvasHeight + canvasWidth / 2) / canvasWidth)};
    else
        size = {int((qint64(height) * canvasWidth + canvasHeight / 2) / canvasHeight), height};
    size = size.expandedTo({canvas_.columns() + 1, canvas_.rows() + 1});
    if (!geometry_ || geometry_->size() != size || geometry_->columns() != canvas_.columns() ||
        geometry_->rows() != canvas_.rows())
        geometry_.emplace(canvas_.geometry(size));
    return *geometry_;
}

bool BoardWidget::atCanvasSize() const {
    return boardGeometry().size() == canvas_.size();
}

QRectF BoardWidget::toWidget(const QRectF& r) const {
    const qreal ratio = devicePixelRatioF();
    return {r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio};
}

QPoint BoardWidget::toCanvas(const QPointF& p) const {
    const qreal ratio = devicePixelRatioF();
    const BoardCanvas::Geometry& g = boardGeometry();
    return {g.toCanvasX(static_cast<int>(std::floor(p.x() * ratio))),
            g.toCanvasY(static_cast<int>(std::floor(p.y() * ratio)))};
}

QRect BoardWidget::cellRect(int x, int y) const {
    const BoardCanvas::Geometry& g = boardGeometry();
    const int l = g.columnLine(x), t = g.rowLine(y);
    return toWidget(QRectF(l, t, g.columnLine(x + 1) - l, g.rowLine(y + 1) - t)).toAlignedRect();
}

QRect BoardWidget::shownArea(const QRect& canvasArea) const {
    const BoardCanvas::Geometry& g = boardGeometry();
    if (atCanvasSize()) return canvasArea;
    auto span = [&g](int from, int to, int cells, int (BoardCanvas::Geometry::*lineAt)(int) const) {
        const int first = std::clamp(from / kCellSide, 0, cells - 1);
        const int last = std::clamp(to / kCellSide, 0, cells - 1);
        return std::pair((g.*lineAt)(first), (g.*lineAt)(last + 1) + g.line());
    };
    const auto [left, right] = span(canvasArea.left(), canvasArea.right(), g.columns(),
                                    &BoardCanvas::Geometry::columnLine);
    const auto [top, bottom] =
        span(canvasArea.top(), canvasArea.bottom(), g.rows(), &BoardCanvas::Geometry::rowLine);
    return toWidget(QRectF(left, top, right - left, bottom - top)).toAlignedRect();
}

void BoardWidget::refresh() {
    repaint();
}

void BoardWidget::setCursorColumn(int column) {
    if (column != -1) column = std::clamp(column, 0, canvas_.columns() - 1);
    if (column == cursor_) return;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    cursor_ = column;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    Q_EMIT cursorMoved(cursor_);
}

QRect BoardWidget::cursorArea(int column) const {
    const BoardCanvas::Geometry& g = boardGeometry();
    const int left = g.columnLine(column);
    return toWidget(QRectF(left, 0, g.columnLine(column + 1) + g.line() - left, g.height()))
        .toAlignedRect();
}

void BoardWidget::setHint(int column, int row, bool red) {
    if (column < 0 || column >= canvas_.columns() || row < 0 || row >= canvas_.rows()) {
        clearHint();
        return;
    }
    clearHint();
    hintColumn_ = column;
    hintRow_ = row;
    hintRed_ = red;
    update(cursorArea(column));
}

void BoardWidget::clearHint() {
    if (hintColumn_ < 0) return;
    update(cursorArea(hintColumn_));
    hintColumn_ = hintRow_ = -1;
}

void BoardWidget::paintHint(QPainter& painter) const {
    // In the screen's pixels: a small token of the side's colour where the token would land,
    // in a white ring with a black one inside it (white shows on the blue, black on the
    // yellow), and a white arrow over the column pointing down at it.
    const BoardCanvas::Geometry& g = boardGeometry();
    const double scale = g.width() / double(canvas_.size().width());
    const QRect disc = g.discBox(hintColumn_, hintRow_);
    const int outer = std::max(2, static_cast<int>(std::lround(4 * scale)));
    const int inner = std::max(1, static_cast<int>(std::lround(2 * scale)));
    painter.save();
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    // A smaller token than a real one, inside its ring.
    const int inset = disc.width() / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(hintRed_ ? QColor(0xff, 0x00, 0x00) : QColor(0xff, 0xff, 0x00));
    painter.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, outer));
    const int half = outer / 2;
    painter.drawEllipse(disc.adjusted(half, half, -half, -half));
    painter.setPen(QPen(Qt::black, inner));
    painter.drawEllipse(disc.adjusted(outer, outer, -outer, -outer));
    if (hintRow_ > 0) {
        // The arrow fills the top cell of the column.
        const QRect top = g.discBox(hintColumn_, 0);
        const QPointF tip(top.center().x(), top.bottom());
        const double w = top.width() * 0.35;
        const QPolygonF arrow{QPointF(tip.x() - w, top.top() + top.height() * 0.3),
                              QPointF(tip.x() + w, top.top() + top.height() * 0.3), tip};
        painter.setPen(QPen(Qt::black, inner));
        painter.setBrush(Qt::white);
        painter.drawPolygon(arrow);
    }
    painter.restore();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const BoardCanvas::Geometry& g = boardGeometry();
    const qreal ratio = devicePixelRatioF();
    // The parts of the picture that the paint covers, drawn from the canvas's paints and
    // put on the window's buffer in the screen's pixels, one to one: nothing of the picture
    // is kept between paints, and a falling token's paint draws its cells alone.
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& r : event->region()) {
        const QRect pixels =
            QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
                .toAlignedRect()
                .intersected(QRect(QPoint(0, 0), g.size()));
        // In bands of rows few enough that the raster engine copies them on this thread:
        // a taller image is shared out to a pool of threads, which the first paint would
        // start and keep for a copy that takes well under a millisecond.
        for (int top = pixels.top(); top <= pixels.bottom(); top += kBandRows) {
            const QRect band(pixels.left(), top, pixels.width(),
                             std::min(kBandRows, pixels.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), canvas_.renderPart(g, band));
        }
    }
    painter.restore();
    // A control larger than its square picture shows the window's background beside it.
    const QRegion beside =
        QRegion(area) -
        QRegion(0, 0, width(), height())
            .intersected(toWidget(QRectF(QPointF(0, 0), QSizeF(g.size()))).toAlignedRect());
    for (const QRect& r : beside) painter.fillRect(r, palette().window());
    if (hintColumn_ >= 0) paintHint(painter);
    if (cursor_ < 0) return;
    // A white frame with a black one inside it round the whole column: white stands out on
    // the blue and on the yellow tokens, black on the red ones. Drawn in the screen's
    // pixels, with the lines as many times wider as the picture is larger than the canvas.
    const double scale = g.width() / double(canvas_.size().width());
    const int outer = std::max(1, static_cast<int>(std::lround(kCursorWidth * scale)));
    const int inner = std::max(1, static_cast<int>(std::lround(2 * scale)));
    const int left = g.columnLine(cursor_);
    const QRect frame(left, 0, g.columnLine(cursor_ + 1) + g.line() - left - 1, g.height() - 1);
    painter.scale(1 / ratio, 1 / ratio);
    painter.setPen(QPen(Qt::white, outer, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const int half = outer / 2;
    painter.drawRect(frame.adjusted(half, half, -half, -half));
    painter.setPen(QPen(Qt::black, inner, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame.adjusted(outer, outer, -outer, -outer));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setCursorColumn(-1);
    Q_EMIT pressed(toCanvas(event->position()).x());
}
void BoardWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const int columns = canvas_.columns();
    const int start = cursor_ >= 0 ? cursor_ : columns / 2 - 1;
    // 0 names the tenth column, which a narrower board lacks.
    const int digitColumn = key == Qt::Key_0 ? 9 : key - Qt::Key_1;
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && digitColumn < columns) {
        setCursorColumn(digitColumn);
        Q_EMIT columnChosen(digitColumn);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The first press only shows the cursor, near the middle.
        const int step = cursor_ < 0 ? 0 : key == Qt::Key_Left ? -1 : 1;
        setCursorColumn(std::clamp(start + step, 0, columns - 1));
    } else if (key == Qt::Key_Down || key == Qt::Key_Space || key == Qt::Key_Return ||
               key == Qt::Key_Enter) {
        // Dropping needs a cursor that the player has seen.
        if (cursor_ < 0)
            setCursorColumn(start);
        else
            Q_EMIT columnChosen(cursor_);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace tq4
