/*
 * Takes the focus policy away from widgets under an overlay while it is shown and gives it back
 * afterwards. An event filter on the overlay turns its Show and Hide into cover() and uncover(),
 * which share covered_, the list of changed widgets with their former policies.
 */
#include "OverlayFocusGuard.h"

#include <QApplication>
#include <QEvent>

namespace tq4 {

OverlayFocusGuard::OverlayFocusGuard(QWidget* overlay) : QObject(overlay), overlay_(overlay) {
    overlay->installEventFilter(this);
    // An overlay already on screen sends no Show event now, so it is covered here.
    if (overlay->isVisible()) cover();
}

bool OverlayFocusGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == overlay_) {
        if (event->type() == QEvent::Show) cover();
        if (event->type() == QEvent::Hide) uncover();
    }
    return false;
}

void OverlayFocusGuard::cover() {
    QWidget* parent = overlay_->parentWidget();
    if (parent == nullptr || !covered_.empty()) return;
    QWidget* focus = QApplication::focusWidget();
    bool focusCovered = false;
    // Children are stacked in the order of the list, the last on top.
    for (QObject* o : parent->children()) {
        if (o == overlay_) break;
        auto* sibling = qobject_cast<QWidget*>(o);
        if (sibling == nullptr || !sibling->geometry().intersects(overlay_->geometry())) continue;
        QList<QWidget*> widgets = sibling->findChildren<QWidget*>();
        widgets.prepend(sibling);
        for (QWidget* w : widgets) {
            if (w->focusPolicy() == Qt::NoFocus) continue;
            covered_.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
            focusCovered = focusCovered || w == focus;
        }
    }
    if (!focusCovered) return;
    // The focus chain is a ring, so this walk ends back at the overlay when no control in it can
    // take Tab focus.
    for (QWidget* w = overlay_->nextInFocusChain(); w != overlay_; w = w->nextInFocusChain()) {
        if (overlay_->isAncestorOf(w) && w->isVisibleTo(overlay_) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    focus->clearFocus();
}

void OverlayFocusGuard::uncover() {
    // The QPointer is null for a widget destroyed while it was covered.
    for (const auto& [w, policy] : covered_)
        if (w) w->setFocusPolicy(policy);
    covered_.clear();
}

}  // namespace tq4
