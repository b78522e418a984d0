#include "griglia.h"

#include <cassert>

namespace tq4 {

void Griglia::imposta(int x, int y, Byte valore) {
    assert(x >= 0 && x < colonne && y >= 0 && y < righe);
    assert(valore == giallo || valore == rosso || valore == vuoto);
    celle_[x - min_indice][y - min_indice] = valore;
    const Bits b = bit(x, y);
    gettoni_[giallo] &= ~b;
    gettoni_[rosso] &= ~b;
    if (valore != vuoto) gettoni_[valore] |= b;
}

void Griglia::azzera() {
    for (auto& colonna : celle_) colonna.fill(vuoto);
    for (int x = min_indice; x <= max_indice; ++x) {
        for (int y = min_indice; y <= max_indice; ++y) {
            const bool gioco = x >= 0 && x < colonne && y >= 0 && y < righe;
            if (!gioco) celle_[x - min_indice][y - min_indice] = muro;
        }
    }
    gettoni_ = {};
}

bool Griglia::ha_quattro(Byte c) const {
    assert(c == giallo || c == rosso);
    const Bits b = gettoni_[c];
    // Shifts: 1 along a column, 11 along a row, 10 and 12 along the two diagonals. The
    // guard bit at row 10 of every column is never set, so no run wraps round an edge.
    for (int passo : {1, bit_colonna, bit_colonna - 1, bit_colonna + 1}) {
        const Bits due = b & (b >> passo);
        if (due & (due >> (2 * passo))) return true;
    }
    return false;
}

bool Griglia::piena() const {
    for (int x = 0; x < colonne; ++x) {
        if (colonna_aperta(x)) return false;
    }
    return true;
}

}  // namespace tq4
