#pragma once

#include <QWidget>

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

Q_SIGNALS:
    // Any mouse button; x in pixels from the left edge of the picture.
    void pressed(int x);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    BoardCanvas& tela_;
};

}  // namespace tq4
