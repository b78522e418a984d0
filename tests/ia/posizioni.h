#pragma once

// Helpers shared by the computer-opponent tests.

#include "griglia.h"

namespace tq4::test {

// Fills column x from row 9 up to row `fino_a` (included) with colour c: the support under
// the tokens a case is about.
inline void riempi(Griglia& g, int x, int fino_a, Byte c) {
    for (int y = righe - 1; y >= fino_a; --y) g.imposta(x, y, c);
}

// True when every column is an unbroken stack of tokens from row 9 up, as in real play. A
// fixture that leaves a token hanging shows here rather than as a puzzling result.
inline bool impilata(const Griglia& g) {
    for (int x = 0; x < colonne; ++x) {
        bool vuota_sopra = false;
        for (int y = righe - 1; y >= 0; --y) {
            if (g(x, y) == vuoto)
                vuota_sopra = true;
            else if (vuota_sopra)
                return false;
        }
    }
    return true;
}

inline int gettoni(const Griglia& g) {
    int n = 0;
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y) n += g(x, y) != vuoto;
    return n;
}

}  // namespace tq4::test
