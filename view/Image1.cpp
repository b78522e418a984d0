#include "Image1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Game.h"

namespace tq4 {

namespace {

constexpr int kCursorWidth = 5;  // of each of the two lines, white outside and black inside

}  // namespace

Image1::Image1(BoardCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The picture covers the whole control, so Qt need not clear it before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.onChange = [this](const QRect& area) { update(area); };
    canvas_.onRefresh = [this] { refresh(); };
}

Image1::~Image1() {
    // Both callbacks capture this, so they must be gone before the widget is, in case the canvas
    // is painted later.
    canvas_.onChange = nullptr;
    canvas_.onRefresh = nullptr;
}

QSize Image1::sizeHint() const {
    return canvas_.image().size();
}

void Image1::refresh() {
    repaint();
}

void Image1::setCursorColumn(int column) {
    if (column != -1) column = std::clamp(column, 0, kColumns - 1);
    // An unchanged column causes neither a repaint nor a signal.
    if (column == cursor_) return;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    cursor_ = column;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    // Sent after cursor_ is set, so a listener that asks for the cursor gets the new column, or -1
    // when it was hidden.
    Q_EMIT cursorMoved(cursor_);
}

QRect Image1::cursorArea(int column) const {
    return {column * kCellSide, 0, kCellSide + 1, canvas_.image().height()};
}

void Image1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), canvas_.image(), area);
    if (cursor_ < 0) return;
    // A white frame with a black one inside it round the whole column: white stands out on
    // the blue and on the yellow tokens, black on the red ones.
    const QRect frame = cursorArea(cursor_).adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, kCursorWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const int half = kCursorWidth / 2;
    painter.drawRect(frame.adjusted(half, half, -half, -half));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame.adjusted(kCursorWidth, kCursorWidth, -kCursorWidth, -kCursorWidth));
}

void Image1::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setCursorColumn(-1);
    Q_EMIT pressed(static_cast<int>(std::floor(event->position().x())));
}

void Image1::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const int start = cursor_ >= 0 ? cursor_ : kColumns / 2 - 1;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int column = key == Qt::Key_0 ? kColumns - 1 : key - Qt::Key_1;
        setCursorColumn(column);
        Q_EMIT columnChosen(column);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The first press only shows the cursor, near the middle.
        const int step = cursor_ < 0 ? 0 : key == Qt::Key_Left ? -1 : 1;
        setCursorColumn(std::clamp(start + step, 0, kColumns - 1));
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
