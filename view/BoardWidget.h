#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "BoardAnnouncer.h"
#include "BoardCanvas.h"

namespace tq4 {

// The board image control: shows the canvas picture as large as it fits the control, drawn
// for the screen's pixels (the canvas's own pixels, 651 x 651 for the window's board, on a
// screen of scale 1) at each paint, the part the paint covers, and reports every mouse
// press by the canvas pixel column under the pointer (BoardCanvas::columnAt names its
// column).
//
// Keyboard: 1..9 and 0 choose columns 1..10 (those the board has), Left and Right move a
// column cursor, Down, Space and Return choose the cursor's column (the first of them only
// shows it). The cursor appears with the first key and disappears with the next mouse press;
// it is drawn over the picture on the screen only, so the canvas keeps exactly the pixels
// that were painted into it.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    // The canvas must outlive the widget; the widget takes over the canvas's change and
    // refresh callbacks.
    explicit BoardWidget(BoardCanvas& canvas, QWidget* parent = nullptr);
    ~BoardWidget() override;

    QSize sizeHint() const override;

    // The canvas pixel that the control's point p shows; the picture fills the largest
    // rectangle of the canvas's proportions from the top left corner.
    QPoint toCanvas(const QPointF& p) const;
    // The area of the control that shows cell (x, y) with its left and top lines: the points
    // that toCanvas maps into the cell (65 x 65 at the canvas's size).
    QRect cellRect(int x, int y) const;

    // Puts the current picture on the screen now instead of at the next repaint.
    void refresh();

    // The column cursor: a column of the board shows it on that column, -1 hides it; other
    // values are clamped to the board's columns. Emits cursorMoved when the column changes.
    void setCursorColumn(int column);
    int cursorColumn() const { return cursor_; }

    // The hint: the cell (column, row) where the hinted token would land, marked with a
    // ring and a small token of the side's colour (red or yellow) over the picture, on the
    // screen only, until it is cleared or another replaces it. clearHint hides it.
    void setHint(int column, int row, bool red);
    void clearHint();
    int hintColumn() const { return hintColumn_; }

    // What assistive technology reads of the board (see BoardAccessible); null: nothing.
    void setAnnouncer(BoardAnnouncer* announcer) { announcer_ = announcer; }
    BoardAnnouncer* announcer() const { return announcer_; }

    // The board's cells across and down, as the canvas has them.
    int columns() const { return canvas_.columns(); }
    // The picture marks the two colours with shapes (BoardTheme::shapes).
    bool shapesShown() const { return canvas_.theme().shapes; }
    int rows() const { return canvas_.rows(); }

Q_SIGNALS:
    // Any mouse button; x in pixels from the left edge of the picture.
    void pressed(int x);
    // A column of the board chosen from the keyboard.
    void columnChosen(int column);
    // The cursor's new column, -1 when hidden.
    void cursorMoved(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The geometry of the picture on the screen: the control's side in the screen's pixels.
    const BoardCanvas::Geometry& boardGeometry() const;
    // The picture on the screen has the canvas's own pixels.
    bool atCanvasSize() const;
    // The area of the control that shows the canvas's area, whole cells with their lines.
    QRect shownArea(const QRect& canvasArea) const;
    QRect cursorArea(int column) const;
    void paintHint(QPainter& painter) const;
    // From the screen's pixels to the control's.
    QRectF toWidget(const QRectF& r) const;

    BoardCanvas& canvas_;
    mutable std::optional<BoardCanvas::Geometry> geometry_;

    int cursor_ = -1;
    int hintColumn_ = -1, hintRow_ = -1;  // -1: no hint shown
    bool hintRed_ = true;
    QPointer<BoardAnnouncer> announcer_;
};

}  // namespace tq4
