#include "BoardCanvas.h"

#include <QRgb>
#include <array>

#include "partita.h"

namespace tq4 {

namespace {

// Half-widths of the disc, row by row: row r of the 63-pixel box (r = 0..62) covers the
// pixels c with |c - 31| <= mezza[r]. A pixel belongs to the disc when its centre lies
// within the circle inscribed in the box, radius 31.5 around the centre of pixel 31.
constexpr std::array<int, BoardCanvas::diametro> mezze_larghezze() {
    std::array<int, BoardCanvas::diametro> mezza{};
    const int d = BoardCanvas::diametro;
    for (int r = 0; r < d; ++r) {
        const int dy = r - d / 2;
        int h = -1;
        // (2 dx)^2 + (2 dy)^2 <= d^2 keeps the arithmetic in whole numbers.
        while (4 * (h + 1) * (h + 1) + 4 * dy * dy <= d * d) ++h;
        mezza[r] = h;
    }
    return mezza;
}

constexpr auto mezza = mezze_larghezze();

constexpr bool nel_disco(int c, int r) {
    if (r < 0 || r >= BoardCanvas::diametro) return false;
    const int dx = c - BoardCanvas::diametro / 2;
    return dx >= -mezza[r] && dx <= mezza[r];
}

// The rim: the pixels of the disc with a side neighbour outside it.
constexpr bool sul_bordo(int c, int r) {
    return nel_disco(c, r) && (!nel_disco(c - 1, r) || !nel_disco(c + 1, r) ||
                               !nel_disco(c, r - 1) || !nel_disco(c, r + 1));
}

}  // namespace

BoardCanvas::BoardCanvas() : immagine_(lato, lato, QImage::Format_RGB32) {
    immagine_.fill(Qt::black);
}

QColor BoardCanvas::elaboracolore(Byte c) {
    return c == giallo ? QColor(255, 255, 0) : QColor(255, 0, 0);
}

void BoardCanvas::dipingi_griglia_vuota() {
    immagine_.fill(blu);
    const QRgb g = grigio.rgb();
    for (int k = 0; k * lato_cella < lato; ++k) {
        const int linea = k * lato_cella;
        auto* riga = reinterpret_cast<QRgb*>(immagine_.scanLine(linea));
        for (int i = 0; i < lato; ++i) riga[i] = g;
        for (int i = 0; i < lato; ++i) reinterpret_cast<QRgb*>(immagine_.scanLine(i))[linea] = g;
    }
    cambiato(immagine_.rect());
}

void BoardCanvas::disegna_gettoni(int x, int y, Byte c) {
    disco(x, y, elaboracolore(c), Parte::disco);
    cambiato(disco(x, y, nero, Parte::bordo));
}

void BoardCanvas::cancella_gettone(int x, int y) {
    cambiato(disco(x, y, blu, Parte::disco));
}

void BoardCanvas::aggiorna() {
    if (al_aggiorna) al_aggiorna();
}

QRect BoardCanvas::disco(int x, int y, const QColor& colore, Parte parte) {
    // Coordinates far off the board would overflow the pixel arithmetic; they paint
    // nothing anyway.
    if (x < -2 || x > colonne + 1 || y < -2 || y > righe + 1) return {};
    const int sx = lato_cella * x + 1;
    const int sy = lato_cella * y + 1;
    const QRect scatola(sx, sy, diametro, diametro);
    const QRect visibile = scatola.intersected(immagine_.rect());
    if (visibile.isEmpty()) return {};
    const QRgb valore = colore.rgb();
    for (int py = visibile.top(); py <= visibile.bottom(); ++py) {
        auto* riga = reinterpret_cast<QRgb*>(immagine_.scanLine(py));
        for (int px = visibile.left(); px <= visibile.right(); ++px) {
            const int c = px - sx;
            const int r = py - sy;
            if (parte == Parte::disco ? nel_disco(c, r) : sul_bordo(c, r)) riga[px] = valore;
        }
    }
    return visibile;
}

void BoardCanvas::cambiato(const QRect& area) {
    if (al_cambio && !area.isEmpty()) al_cambio(area);
}

}  // namespace tq4
