#include "IA.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// The scan order, as one number per match: anchors column by column (0..9), each column
// top to bottom, then the windows in table order and their patterns in the order listed.
// The scans keep the match that comes last in this order.
constexpr int rango_per_ancora = 32;  // more than windows x patterns (6 x 4)
constexpr int ordine(int c, int r, int rango) {
    return (c * righe + r) * rango_per_ancora + rango;
}

// One pattern of one window, seen from its target cell: the anchor is the target minus
// `bersaglio` steps, and the other cells of the window are offsets from the target, the
// cells that must hold the colour first (they reject most windows at the first read).
struct Controllo {
    int dx, dy;
    bool gettone;  // true: a token of the colour; false: an empty cell
};

struct Regola {
    Passo passo;
    int bersaglio;
    Intervallo colonne_ancora, righe_ancora;
    int rango;  // window index x 4 + pattern index: the order of matches at one anchor
    int n_controlli;
    std::array<Controllo, 4> controlli;
};

template <std::size_t N>
struct Regole {
    std::array<Regola, 4 * N> regole{};
    int n = 0;
};

template <std::size_t N>
constexpr Regole<N> espandi(const std::array<Finestra, N>& finestre) {
    Regole<N> r;
    for (std::size_t w = 0; w < N; ++w) {
        const Finestra& f = finestre[w];
        for (int p = 0; p < f.n_schemi; ++p) {
            const Schema& s = f.schemi[p];
            Regola regola{
                f.passo, s.bersaglio, f.colonne_ancora, f.righe_ancora, static_cast<int>(w) * 4 + p,
                0,       {}};
            for (bool gettone : {true, false}) {
                for (int i = 0; i < f.lunghezza; ++i) {
                    const int k = f.primo + i;
                    const bool e_gettone = (s.gettoni >> i) & 1u;
                    if (k == s.bersaglio || e_gettone != gettone) continue;
                    regola.controlli[regola.n_controlli++] = {
                        (k - s.bersaglio) * f.passo.dc, (k - s.bersaglio) * f.passo.dr, gettone};
                }
            }
            r.regole[r.n++] = regola;
        }
    }
    return r;
}

constexpr auto regole_quattro = espandi(quattro);
constexpr auto regole_tre = espandi(tre);
constexpr auto regole_due = espandi(due);
constexpr auto regole_tre_aperto = espandi(tre_aperto);

// Every target must be supported: empty, with a token below it or in row 9 (row 10 is wall,
// not vuoto either). In real play that is the lowest empty cell of each open column, where
// a token dropped into the column comes to rest; a board with a hole in a column may have
// more than one per column, at most five.
struct Bersagli {
    struct Cella {
        int x, y;
    };
    std::array<Cella, std::size_t{5} * colonne> celle;
    int n = 0;
};

Bersagli bersagli(const Griglia& g) {
    Bersagli b;
    for (int x = 0; x < colonne; ++x) {
        Byte sotto = g(x, righe);
        for (int y = righe - 1; y >= 0; --y) {
            const Byte cella = g(x, y);
            if (cella == vuoto && sotto != vuoto) b.celle[b.n++] = {x, y};
            sotto = cella;
        }
    }
    return b;
}

// The frame shared by the four scans: of all matches whose target is supported, the one
// that comes last in the scan order gives the result. With `azzera`, matches at anchors
// before (1, 8) do not count, as if the result were reset on arrival at (1, 8). Every match
// has its target at a supported cell, so the scan starts from those few cells instead of
// trying all 100 anchors; the result is the same.
template <std::size_t N>
int scansiona(const Griglia& g, Byte colore, const Regole<N>& regole, bool azzera,
              const Bersagli& bersagli) {
    const int primo_valido = azzera ? ordine(col_azzera, riga_azzera, 0) : 0;
    int ultimo = -1;
    int risultato = nessuna_mossa;
    for (int b = 0; b < bersagli.n; ++b) {
        const auto [tx, ty] = bersagli.celle[b];
        for (int i = 0; i < regole.n; ++i) {
            const Regola& r = regole.regole[i];
            const int c = tx - r.bersaglio * r.passo.dc, rr = ty - r.bersaglio * r.passo.dr;
            if (!r.colonne_ancora.contiene(c) || !r.righe_ancora.contiene(rr)) continue;
            const int o = ordine(c, rr, r.rango);
            if (o < primo_valido || o < ultimo) continue;
            bool ok = true;
            for (int k = 0; k < r.n_controlli && ok; ++k) {
                const Controllo& v = r.controlli[k];
                ok = g(tx + v.dx, ty + v.dy) == (v.gettone ? colore : vuoto);
            }
            if (ok) {
                ultimo = o;
                risultato = tx;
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
    return scansiona(griglia, colore, regole_quattro, true, bersagli(griglia));
}

int cerca_tre_aperto(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, regole_tre_aperto, false, bersagli(griglia));
}

int cerca_tre(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, regole_tre, true, bersagli(griglia));
}

int cerca_due(const Griglia& griglia, Byte colore) {
    assert(colore_valido(colore));
    return scansiona(griglia, colore, regole_due, true, bersagli(griglia));
}

int mossa_computer(const Griglia& griglia, Byte colore, RandomSource& caso) {
    assert(colore_valido(colore));
    const Byte altro = colore == giallo ? rosso : giallo;

    // The supported cells are the same for all six scans: found once.
    const Bersagli b = bersagli(griglia);
    int colonna = scansiona(griglia, colore, regole_quattro, true, b);
    if (colonna == nessuna_mossa) colonna = scansiona(griglia, altro, regole_quattro, true, b);
    if (colonna == nessuna_mossa) colonna = scansiona(griglia, colore, regole_tre_aperto, false, b);
    if (colonna == nessuna_mossa) colonna = scansiona(griglia, altro, regole_tre_aperto, false, b);
    if (colonna == nessuna_mossa) colonna = scansiona(griglia, colore, regole_tre, true, b);
    if (colonna == nessuna_mossa) colonna = scansiona(griglia, colore, regole_due, true, b);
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
