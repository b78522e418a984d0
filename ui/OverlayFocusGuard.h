#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace tq4 {

// Keeps the keyboard focus off what an overlay covers while it is shown: the siblings
// beneath it that it overlaps, and their children, take no focus then, so neither Tab nor
// assistive technology lands on a control that cannot be seen; focus that was on one of
// them moves to the overlay's first control that takes it. Their own focus policies come
// back when the overlay hides.
class OverlayFocusGuard : public QObject {
public:
    // The guard is a child of overlay.
    explicit OverlayFocusGuard(QWidget* overlay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();
    void uncover();

    QWidget* overlay_;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};

}  // namespace tq4
