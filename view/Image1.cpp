#include "Image1.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tq4 {

Image1::Image1(BoardCanvas& tela, QWidget* parent) : QWidget(parent), tela_(tela) {
    // The picture covers the whole control, so Qt need not clear it before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tela_.al_cambio = [this](const QRect& area) { update(area); };
    tela_.al_aggiorna = [this] { aggiorna(); };
}

Image1::~Image1() {
    tela_.al_cambio = nullptr;
    tela_.al_aggiorna = nullptr;
}

QSize Image1::sizeHint() const {
    return tela_.immagine().size();
}

void Image1::aggiorna() {
    repaint();
}

void Image1::setCursorColumn(int column) {
    if (column < 0 || column >= colonne) column = -1;
    if (column == cursorColumn_) return;
    cursorColumn_ = column;
    Q_EMIT cursorMoved(column);
}

void Image1::paintEvent(QPaintEvent* evento) {
    QPainter pittore(this);
    const QRect area = evento->rect();
    pittore.drawImage(area.topLeft(), tela_.immagine(), area);
}

void Image1::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
    Q_EMIT pressed(static_cast<int>(std::floor(evento->position().x())));
}

}  // namespace tq4
