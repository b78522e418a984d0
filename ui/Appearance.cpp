#include "Appearance.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tq4 {

namespace {

int scaled(int length, double scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QFont windowFont(double scale) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // The longest text against its button: "Multiplayer sullo stesso PC" on 145 pixels,
    // less the frame and a few pixels of margin; the 17-pixel buttons take 13 in height.
    // The frame does not grow with the scale.
    const int widest = scaled(145, scale) - 10, highest = scaled(17, scale) - 4;
    for (int pixel = scaled(11, scale); pixel >= scaled(9, scale); --pixel) {
        f.setPixelSize(pixel);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(QStringLiteral("Multiplayer sullo stesso PC")) <= widest &&
            m.height() <= highest)
            break;
    }
    return f;
}

QFont titleFont(bool bold, double scale) {
    QFont f;
    f.setFamilies({QStringLiteral("Indigo Joker"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(scaled(32, scale));
    f.setBold(bold);
    return f;
}

}  // namespace tq4
