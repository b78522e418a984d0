#pragma once

#include <QColor>

namespace tq4 {

// How the board is drawn. Classic is the flat picture the game has always had, pixel for
// pixel; Modern shades the tokens and gives the board depth, in the desktop's light or dark
// colours; HighContrast keeps every token edge and mark at 7:1 or more against what is
// beside it. With shapes, every token also carries its colour's mark (a cross on red, a
// diamond on yellow), whatever the look.
struct BoardTheme {
    enum class Look { Classic, Modern, HighContrast };
    Look look = Look::Classic;
    bool shapes = false;
    bool dark = false;  // Modern: the desktop's palette is dark

    bool isClassic() const { return look == Look::Classic && !shapes; }
    bool operator==(const BoardTheme&) const = default;

    // The colours a look draws with.
    struct Colours {
        QColor board;  // the board round the holes
        QColor line;   // the grid's lines
        QColor hole;   // an empty cell
        QColor red, yellow;
        QColor rim;   // a token's edge
        QColor mark;  // the shapes' marks
    };
    Colours colours() const {
        switch (look) {
            case Look::Classic:
                return {{0, 0, 255},   {128, 128, 128}, {0, 0, 255}, {255, 0, 0},
                        {255, 255, 0}, {0, 0, 0},       {0, 0, 0}};
            case Look::Modern:
                if (dark)
                    return {{30, 48, 96},   {22, 34, 70}, {12, 16, 30}, {230, 57, 70},
                            {255, 209, 62}, {10, 10, 20}, {20, 20, 30}};
                return {{47, 111, 223}, {36, 88, 184}, {225, 233, 248}, {220, 40, 52},
                        {250, 200, 30}, {90, 20, 20},  {40, 30, 20}};
            case Look::HighContrast:
                return {{0, 0, 0},     {255, 255, 255}, {0, 0, 0}, {255, 102, 102},
                        {255, 255, 0}, {255, 255, 255}, {0, 0, 0}};
        }
        return {};
    }
};

}  // namespace tq4
