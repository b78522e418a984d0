#pragma once

#include <QPointer>
#include <QWidget>

#include "BoardAnnouncer.h"
#include "BoardCanvas.h"

namespace tq4 {

// The board image control: shows the canvas picture at its natural size, repaints from it
// whenever the window needs it, and reports every mouse press by its pixel column.
class Image1 : public QWidget {
    Q_OBJECT
public:
    // The canvas must outlive the widget; the widget takes over the canvas's change and
    // refresh callbacks.
    explicit Image1(BoardCanvas& tela, QWidget* parent = nullptr);
    ~Image1() override;

    QSize sizeHint() const override;

    // Puts the current picture on the screen now instead of at the next repaint.
    void aggiorna();

    // The keyboard's column cursor: 0..9, or -1 when hidden.
    void setCursorColumn(int column);
    int cursorColumn() const { return cursorColumn_; }

    // What assistive technology reads of the board (see BoardAccessible); null: nothing.
    void setAnnouncer(BoardAnnouncer* announcer) { announcer_ = announcer; }
    BoardAnnouncer* announcer() const { return announcer_; }

Q_SIGNALS:
    // Any mouse button; x in pixels from the left edge of the picture.
    void pressed(int x);
    // The cursor went to another column, or was hidden (-1).
    void cursorMoved(int column);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    BoardCanvas& tela_;
    int cursorColumn_ = -1;
    QPointer<BoardAnnouncer> announcer_;
};

}  // namespace tq4
