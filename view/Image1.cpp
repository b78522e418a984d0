#include "Image1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tq4 {

namespace {

constexpr int columns = 10;
constexpr int cell = 65;
constexpr int cursor_width = 5;  // of each of the two lines, white outside and black inside

}  // namespace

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
    if (column != -1) column = std::clamp(column, 0, columns - 1);
    if (column == cursor_) return;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    cursor_ = column;
    if (cursor_ >= 0) update(cursorArea(cursor_));
    Q_EMIT cursorMoved(cursor_);
}

QRect Image1::cursorArea(int column) const {
    return {column * cell, 0, cell + 1, tela_.immagine().height()};
}

void Image1::paintEvent(QPaintEvent* evento) {
    QPainter pittore(this);
    const QRect area = evento->rect();
    pittore.drawImage(area.topLeft(), tela_.immagine(), area);
    if (cursor_ < 0) return;
    // A white frame with a black one inside it round the whole column: white stands out on
    // the blue and on the yellow tokens, black on the red ones.
    const QRect colonna = cursorArea(cursor_).adjusted(0, 0, -1, -1);
    pittore.setPen(QPen(Qt::white, cursor_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pittore.setBrush(Qt::NoBrush);
    const int mezzo = cursor_width / 2;
    pittore.drawRect(colonna.adjusted(mezzo, mezzo, -mezzo, -mezzo));
    pittore.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pittore.drawRect(colonna.adjusted(cursor_width, cursor_width, -cursor_width, -cursor_width));
}

void Image1::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
    setCursorColumn(-1);
    Q_EMIT pressed(static_cast<int>(std::floor(evento->position().x())));
}

void Image1::keyPressEvent(QKeyEvent* evento) {
    if (evento->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    const int tasto = evento->key();
    const int partenza = cursor_ >= 0 ? cursor_ : columns / 2 - 1;
    if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9) {
        const int colonna = tasto == Qt::Key_0 ? columns - 1 : tasto - Qt::Key_1;
        setCursorColumn(colonna);
        Q_EMIT columnChosen(colonna);
    } else if (tasto == Qt::Key_Left || tasto == Qt::Key_Right) {
        // The first press shows the cursor where it was, or near the middle.
        const int passo = cursor_ < 0 ? 0 : tasto == Qt::Key_Left ? -1 : 1;
        setCursorColumn(std::clamp(partenza + passo, 0, columns - 1));
    } else if (tasto == Qt::Key_Down || tasto == Qt::Key_Space || tasto == Qt::Key_Return ||
               tasto == Qt::Key_Enter) {
        // Dropping needs a cursor that the player has seen.
        if (cursor_ < 0)
            setCursorColumn(partenza);
        else
            Q_EMIT columnChosen(cursor_);
    } else {
        QWidget::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

}  // namespace tq4
