#pragma once

#include <QLabel>

namespace tq4 {

// A label of plain text that keeps its whole text (text(), the screen reader's name) but,
// given less room than the text needs, shows it shortened with an ellipsis, whole in its
// tooltip. Sized to its text up to the room.
class ElidingLabel : public QLabel {
    Q_OBJECT
    // What the label shows: its text, or the text shortened to its width.
    Q_PROPERTY(QString shownText READ shownText)
public:
    using QLabel::QLabel;

    // Shows text in at most room pixels (negative: as wide as it needs).
    void show(const QString& text, int room);
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tq4
