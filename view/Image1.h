#pragma once

#include <QPointer>
#include <QWidget>

#include "BoardAnnouncer.h"
#include "BoardCanvas.h"

namespace tq4 {

// The board image control: shows the canvas picture at its natural size, repaints from it
// whenever the window needs it, and reports every mouse press by its pixel column.
//
// Keyboard: 1..9 and 0 choose columns 1..10, Left and Right move a column cursor, Down,
// Space and Return choose the cursor's column (the first of them only shows it). The cursor appears
// with the first key and disappears with the next mouse press; it is drawn over the picture on the
// screen only, so the canvas keeps exactly the pixels that were painted into it.
class Image1 : public QWidget {
    Q_OBJECT
public:
    // The canvas must outlive the widget; the widget takes over the canvas's change and
    // refresh callbacks.
    explicit Image1(BoardCanvas& canvas, QWidget* parent = nullptr);
    ~Image1() override;

    QSize sizeHint() const override;

    // Puts the current picture on the screen now instead of at the next repaint.
    void refresh();

    // The column cursor: 0..9 shows it on that column, -1 hides it; other values are
    // clamped to 0..9. Emits cursorMoved when the column changes.
    void setCursorColumn(int column);
    int cursorColumn() const { return cursor_; }

    // What assistive technology reads of the board (see BoardAccessible); null: nothing.
    void setAnnouncer(BoardAnnouncer* announcer) { announcer_ = announcer; }
    BoardAnnouncer* announcer() const { return announcer_; }

Q_SIGNALS:
    // Any mouse button; x in pixels from the left edge of the picture.
    void pressed(int x);
    // A column 0..9 chosen from the keyboard.
    void columnChosen(int column);
    // The cursor's new column, -1 when hidden.
    void cursorMoved(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect cursorArea(int column) const;

    BoardCanvas& canvas_;
    int cursor_ = -1;
    QPointer<BoardAnnouncer> announcer_;
};

}  // namespace tq4
