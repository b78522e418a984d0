#include "Appearance.h"

#include <QFontMetrics>
#include <QStringList>

namespace tq4 {

QFont windowFont() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // The longest text against its button: "Multiplayer sullo stesso PC" on 145 pixels,
    // less the frame and a few pixels of margin; the 17-pixel buttons take 13 in height.
    for (int pixel = 11; pixel > 8; --pixel) {
        f.setPixelSize(pixel);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(QStringLiteral("Multiplayer sullo stesso PC")) <= 135 &&
            m.height() <= 13)
            break;
    }
    return f;
}

QFont titleFont(bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Indigo Joker"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(32);
    f.setBold(bold);
    return f;
}

}  // namespace tq4
