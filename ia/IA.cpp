#include "IA.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace tq4 {

namespace {

// A pattern over the cells of a window, written in increasing order of k: 'X' is a token of
// the colour looked for, '.' an empty cell. The target is the k of one empty cell; playing
// there is the point of the pattern.
struct Schema {
    std::uint8_t gettoni = 0;  // bit i set: cell i of the window must hold the colour
    int bersaglio = 0;         // k of the target cell
};

template <std::size_t N>
constexpr Schema schema(const char (&celle)[N], int bersaglio) {
    static_assert(N == 5 || N == 6, "a window has four or five cells");
    Schema s{0, bersaglio};
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (celle[i] == 'X') s.gettoni |= std::uint8_t(1u << i);
    return s;
}

struct Passo {
    int dc, dr;
};
constexpr Passo orizzontale{1, 0};
constexpr Passo sale_a_destra{1, -1};     // one column right, one row up
constexpr Passo sale_a_sinistra{-1, -1};  // one column left, one row up
constexpr Passo verticale{0, -1};         // one row up

struct Intervallo {
    int min, max;  // both included
    constexpr bool contiene(int v) const { return v >= min && v <= max; }
};

// A run of cells (c + k*dc, r + k*dr), k = primo .. primo+lunghezza-1, through the anchor
// (c, r), tested only at anchors inside the two ranges and with its patterns in the order
// given. The ranges keep every cell inside the playing area; where they are narrower than
// that, the narrower range is what the computer has always used, and it is kept.
struct Finestra {
    Passo passo;
    int primo, lunghezza;
    Intervallo colonne_ancora, righe_ancora;
    std::array<Schema, 4> schemi;
    int n_schemi;
};

constexpr Finestra finestra(Passo passo, int primo, int lunghezza, Intervallo colonne_ancora,
                            Intervallo righe_ancora, std::initializer_list<Schema> schemi) {
    Finestra f{passo, primo, lunghezza, colonne_ancora, righe_ancora, {}, 0};
    for (const Schema& s : schemi) f.schemi[f.n_schemi++] = s;
    return f;
}

// clang-format off

// Three of the colour and one empty cell: the target completes four. A window "from
// behind" repeats the last pattern of the window above it one cell further back (k -1..2,
// target k -1); it is met later in the scan, so its match overrides those in between.
constexpr std::array<Finestra, 6> quattro{
    //       step             k0 cells  anchor cols  anchor rows  patterns, in order
    finestra(orizzontale,      0, 4,    {0, 6},      {0, 9},      {schema("XXX.", 3), schema("XX.X", 2), schema("X.XX", 1), schema(".XXX", 0)}),
    finestra(orizzontale,     -1, 4,    {1, 5},      {0, 9},      {schema(".XXX", -1)}),
    finestra(sale_a_destra,    0, 4,    {0, 6},      {4, 9},      {schema("XXX.", 3), schema("XX.X", 2), schema("X.XX", 1), schema(".XXX", 0)}),
    finestra(sale_a_destra,   -1, 4,    {1, 5},      {3, 8},      {schema(".XXX", -1)}),
    finestra(sale_a_sinistra,  0, 4,    {4, 9},      {4, 9},      {schema("XXX.", 3), schema("XX.X", 2), schema("X.XX", 1), schema(".XXX", 0)}),
    finestra(verticale,        0, 4,    {0, 9},      {4, 9},      {schema("XXX.", 3)}),
};

// Two of the colour in a window of four whose last cell (k 3, or k 2 from behind) is
// empty: the target gives XXX. .
constexpr std::array<Finestra, 6> tre{
    finestra(orizzontale,      0, 4,    {0, 6},      {0, 9},      {schema("XX..", 2), schema("X.X.", 1), schema(".XX.", 0)}),
    finestra(orizzontale,     -1, 4,    {1, 5},      {0, 9},      {schema(".XX.", -1)}),
    finestra(sale_a_destra,    0, 4,    {0, 6},      {4, 9},      {schema("XX..", 2), schema("X.X.", 1), schema(".XX.", 0)}),
    finestra(sale_a_destra,   -1, 4,    {1, 5},      {3, 8},      {schema(".XX.", -1)}),
    finestra(sale_a_sinistra,  0, 4,    {4, 9},      {4, 9},      {schema("XX..", 2), schema("X.X.", 1), schema(".XX.", 0)}),
    finestra(verticale,        0, 4,    {0, 9},      {4, 9},      {schema("XX..", 2)}),
};

// One of the colour and three empty cells. X... plays the far end of the window; the
// other patterns play the cell just before the token (one k less), the vertical one the
// cell on top of it.
constexpr std::array<Finestra, 6> due{
    finestra(orizzontale,      0, 4,    {0, 6},      {0, 9},      {schema("X...", 3), schema("...X", 2), schema("..X.", 1), schema(".X..", 0)}),
    finestra(orizzontale,     -1, 4,    {1, 5},      {0, 9},      {schema(".X..", -1)}),
    finestra(sale_a_destra,    0, 4,    {0, 6},      {4, 9},      {schema("X...", 3), schema("...X", 2), schema("..X.", 1), schema(".X..", 0)}),
    finestra(sale_a_destra,   -1, 4,    {1, 5},      {3, 8},      {schema(".X..", -1)}),
    finestra(sale_a_sinistra,  0, 4,    {4, 9},      {4, 9},      {schema("X...", 3), schema("...X", 2), schema("..X.", 1), schema(".X..", 0)}),
    finestra(verticale,        0, 4,    {0, 9},      {4, 9},      {schema("X...", 1)}),
};

// Windows of five cells (k -1..3; the anchor is the second cell) with both ends empty and
// two of the colour among the middle three: the target gives .XXX. . Only the target needs
// support; the ends need only be empty. No vertical window.
constexpr std::array<Finestra, 3> tre_aperto{
    finestra(orizzontale,     -1, 5,    {1, 5},      {0, 9},      {schema(".XX..", 2), schema(".X.X.", 1), schema("..XX.", 0)}),
    finestra(sale_a_destra,   -1, 5,    {1, 5},      {3, 8},      {schema(".XX..", 2), schema(".X.X.", 1), schema("..XX.", 0)}),
    finestra(sale_a_sinistra, -1, 5,    {3, 8},      {3, 8},      {schema(".XX..", 2), schema(".X.X.", 1), schema("..XX.", 0)}),
};

// clang-format on

// On arrival at this anchor three of the scans forget every match found so far (all of
// column 0 and the top of column 1). The computer has always played this way, and its play
// is kept move for move, blind spot included.
constexpr int col_azzera = 1, riga_azzera = 8;

// The cell below a target holds a token, or the target is in row 9 (row 10 is wall, which
// is not vuoto either): a token dropped into the column comes to rest exactly there.
bool sostenuto(const Griglia& g, int x, int y) {
    return g(x, y + 1) != vuoto;
}

// The frame shared by the four scans: anchors column by column (0..9), each column top to
// bottom, windows and patterns in table order; every supported match overwrites the result.
int scansiona(const Griglia& g, Byte colore, std::span<const Finestra> finestre, bool azzera) {
    int risultato = nessuna_mossa;
    for (int c = 0; c < colonne; ++c) {
        for (int r = 0; r < righe; ++r) {
            if (azzera && c == col_azzera && r == riga_azzera) risultato = nessuna_mossa;
            for (const Finestra& f : finestre) {
                if (!f.colonne_ancora.contiene(c) || !f.righe_ancora.contiene(r)) continue;
                std::uint8_t gettoni = 0, vuote = 0;
                for (int i = 0; i < f.lunghezza; ++i) {
                    const int k = f.primo + i;
                    const Byte cella = g(c + k * f.passo.dc, r + k * f.passo.dr);
                    if (cella == colore)
                        gettoni |= std::uint8_t(1u << i);
                    else if (cella == vuoto)
                        vuote |= std::uint8_t(1u << i);
                }
                const std::uint8_t tutte = std::uint8_t((1u << f.lunghezza) - 1);
                for (int p = 0; p < f.n_schemi; ++p) {
                    const Schema& s = f.schemi[p];
                    if (gettoni != s.gettoni || vuote != (tutte ^ s.gettoni)) continue;
                    const int tx = c + s.bersaglio * f.passo.dc, ty = r + s.bersaglio * f.passo.dr;
                    if (sostenuto(g, tx, ty)) risultato = tx;
                }
            }
        }
    }
    return risultato;
}

constexpr bool colore_valido(Byte c) {
    return c == giallo || c == rosso;
}

}  // namespace

int cerca_quattro(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, quattro, true);
}

int cerca_tre_aperto(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, tre_aperto, false);
}

int cerca_tre(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, tre, true);
}

int cerca_due(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, due, true);
}

int mossa_computer(const Griglia& griglia, Byte colore, RandomSource& caso) {
    assert(colore_valido(colore));
    const Byte altro = colore == giallo ? rosso : giallo;

    int colonna = cerca_quattro(griglia, colore);
    if (colonna == nessuna_mossa) colonna = cerca_quattro(griglia, altro);
    if (colonna == nessuna_mossa) colonna = cerca_tre_aperto(griglia, colore);
    if (colonna == nessuna_mossa) colonna = cerca_tre_aperto(griglia, altro);
    if (colonna == nessuna_mossa) colonna = cerca_tre(griglia, colore);
    if (colonna == nessuna_mossa) colonna = cerca_due(griglia, colore);
    if (colonna != nessuna_mossa) {
        // A supported target is the lowest empty cell of its column.
        assert(griglia.colonna_aperta(colonna));
        return colonna;
    }

    // Last resort: a draw below 9, so column 9 is never drawn. The draw knows nothing of the
    // board and may name a full column; the computer must not write over a token, so it
    // moves on to the next open column to the right, wrapping round from 9 to 0.
    const int estratta = caso.sotto(9);
    for (int passo = 0; passo < colonne; ++passo) {
        const int x = (estratta + passo) % colonne;
        if (griglia.colonna_aperta(x)) return x;
    }
    return nessuna_mossa;
}

}  // namespace tq4
