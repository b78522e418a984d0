/*
 * Sizes a label to its text or to the room given, and works out the shortened form anew from the
 * current width at each paint.
 */
#include "ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace tq4 {

void ElidingLabel::show(const QString& text, int room) {
    setText(text);
    adjustSize();
    // A room of 0 is still a limit: with room 80, a label 120 wide becomes 80 wide and gets the
    // tooltip.
    const bool shortened = room >= 0 && width() > room;
    if (shortened) resize(room, height());
    setToolTip(shortened ? text : QString());
}

QString ElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    if (fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

}  // namespace tq4
