#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "Game.h"
#include "interfaces.h"

namespace tq4 {

// The 651 x 651 picture of the board, painted piece by piece and never rebuilt from the
// board data: it shows the sum of the paints since the last empty board.
//
// Pixels are set directly rather than through QPainter so that every disc, outline and
// grid line lands on exactly the same pixels on every platform and style: grid lines on
// every 65th pixel 0..650, discs 63 pixels across inside the box (65x+1, 65y+1) ..
// (65x+63, 65y+63), a 1-pixel black rim, no antialiasing, anything off the picture clipped.
class BoardCanvas : public BoardView {
public:
    static constexpr int kSide = kBoardSide;
    static constexpr int kDiameter = 63;

    static inline const QColor kBlue{0, 0, 255};
    static inline const QColor kGrey{128, 128, 128};
    static inline const QColor kBlack{0, 0, 0};

    // The picture starts blank (black) until the first paint of the empty board, which
    // the main window's creation makes.
    BoardCanvas();

    void paintEmptyGrid() override;
    void disegna_gettoni(int x, int y, Byte c) override;
    void cancella_gettone(int x, int y) override;
    void refresh() override;

    // The screen colour of a token: yellow for giallo, red for rosso. Only those two codes
    // reach it; anything else is drawn red rather than left unpainted.
    static QColor elaboracolore(Byte c);

    const QImage& image() const { return image_; }

    // Called with the area of every change, so the widget can schedule a repaint.
    std::function<void(const QRect&)> onChange;
    // Called by refresh(): put the picture on the screen now.
    std::function<void()> onRefresh;

private:
    enum class Part { Disc, Rim };
    // Sets the pixels of the disc of cell (x, y), or only its rim, to colore; returns the
    // area touched on the picture.
    QRect disc(int x, int y, const QColor& colore, Part part);
    void changed(const QRect& area);

    QImage image_;
};

}  // namespace tq4
