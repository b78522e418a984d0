// The four pattern scans of the computer opponent, one table of positions per scan. Cells
// are (column, row), row 9 at the bottom. Each case says which rule of the scan it pins:
// a window direction, an anchor range limit, the window from behind, the reset at (1, 8),
// the support of the target, or the last match winning.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "IA.h"
#include "posizioni.h"
#include "recorders.h"

namespace tq4 {
namespace {

using test::metti;
using test::riempi;

using Scansione = int (*)(const Griglia&, Byte);

// Runs each scan over a table of small boards and checks the column it returns, or nessuna_mossa.
// Each entry carries a function that places tokens on a new grid, and verifica builds the board,
// checks its stacking, calls the scan and compares the result. Entries share no state, so their
// order is free. Inside an entry, though, the extra tokens matter: they block or support other
// windows, and moving one can change which match comes last.
struct Caso {
    const char* nome;
    Byte colore;
    // A plain function pointer, so the lambdas in the tables must not capture anything.
    void (*prepara)(Griglia&);
    int atteso;
};

// Takes a span so that tables of different lengths can share it. It must return void, because a
// failed ASSERT_TRUE leaves the function at once and skips the remaining cases.
void verifica(Scansione scansione, std::span<const Caso> casi) {
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Griglia g;
        caso.prepara(g);
        ASSERT_TRUE(test::impilata(g)) << "fixture leaves a token hanging";
        // The copy is taken after the setup, so the last check catches a scan that changes the
        // board.
        const Griglia prima = g;
        EXPECT_EQ(scansione(g, caso.colore), caso.atteso);
        EXPECT_EQ(g, prima);
    }
}

const Caso casi_quattro[] = {
    {"orizzontale XXX. al bordo destro", giallo,
     [](Griglia& g) {
         // Anchor (6, 9) is the last one for the horizontal window: its cells are columns 6 to 9,
         // and the empty one is 9.
         metti(g, giallo, {{6, 9}, {7, 9}, {8, 9}});
         metti(g, rosso, {{5, 9}});
     },
     9},
    {"orizzontale XX.X", giallo,
     [](Griglia& g) {
         // Anchor (2, 9) sees columns 2 to 5 with the gap at step 2, giving 2 + 2 = 4. Red at 1
         // and 6 closes both outer ends.
         metti(g, giallo, {{2, 9}, {3, 9}, {5, 9}});
         metti(g, rosso, {{1, 9}, {6, 9}});
     },
     4},
    {"orizzontale X.XX", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{2, 9}, {4, 9}, {5, 9}});
         metti(g, rosso, {{1, 9}, {6, 9}});
     },
     3},
    {"orizzontale .XXX", giallo,
     [](Griglia& g) {
         // Anchor (3, 9) names 3 with .XXX, and the window from behind at (4, 9) names 3 again.
         // Red at 7 stops XXX. at (4, 9).
         metti(g, giallo, {{4, 9}, {5, 9}, {6, 9}});
         metti(g, rosso, {{7, 9}});
     },
     3},
    // XXX. at anchor (3, 9) names 6; the window from behind at the same anchor names 2 later.
    {"la finestra da dietro prevale: 2, non 6", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {4, 9}, {5, 9}});
     },
     2},
    // .XXX at anchor (0, 9) is forgotten at (1, 8); the window from behind at (1, 9) names 0.
    {"tre al bordo sinistro: la finestra da dietro gioca 0", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{1, 9}, {2, 9}, {3, 9}});
         metti(g, rosso, {{4, 9}});
     },
     0},
    {"tre al bordo sinistro, chiusi a destra: azzerati in (1, 8)", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{0, 9}, {1, 9}, {2, 9}});
         metti(g, rosso, {{3, 9}});
     },
     nessuna_mossa},
    {"orizzontale anche nella riga 0", giallo,
     [](Griglia& g) {
         // Column 6 is filled up to row 1 to support the target (6, 0). The window from behind
         // also matches, at (2, 0), but column 2 is empty, so that target has no support and 6
         // stands.
         for (int x = 3; x <= 6; ++x) riempi(g, x, 1, rosso);
         metti(g, giallo, {{3, 0}, {4, 0}, {5, 0}});
     },
     6},
    {"sale a destra XXX.", giallo,
     [](Griglia& g) {
         riempi(g, 3, 9, rosso);
         riempi(g, 4, 8, rosso);
         riempi(g, 5, 7, rosso);
         // The fourth cell is (5, 6), resting on red at (5, 7). The window from behind cannot run
         // at anchor (2, 9), since its first cell would be in row 10.
         metti(g, giallo, {{2, 9}, {3, 8}, {4, 7}});
     },
     5},
    // The main window at (0, 9) is forgotten; the reset at (1, 8) comes before that
    // anchor's own windows, so the window from behind there still counts.
    {"sale a destra, da dietro all'ancora (1, 8)", giallo,
     [](Griglia& g) {
         riempi(g, 1, 9, rosso);
         riempi(g, 2, 8, rosso);
         riempi(g, 3, 7, rosso);
         // XXX. at (1, 8) matches too, but its target (4, 5) hangs over an empty column, so only
         // (0, 9) counts.
         metti(g, giallo, {{1, 8}, {2, 7}, {3, 6}});
     },
     0},
    {"sale a destra fino alla riga 0: non vista", giallo,
     [](Griglia& g) {
         riempi(g, 4, 4, rosso);
         riempi(g, 5, 3, rosso);
         riempi(g, 6, 2, rosso);
         riempi(g, 7, 1, rosso);
         // The winning cell (7, 0) is supported, but its anchor would be (4, 3) and the main
         // window starts at row 4. The cell behind, (3, 4), is empty and has nothing under it.
         metti(g, giallo, {{4, 3}, {5, 2}, {6, 1}});
     },
     nessuna_mossa},
    {"sale a destra fino alla riga 1: vista", giallo,
     [](Griglia& g) {
         riempi(g, 4, 5, rosso);
         riempi(g, 5, 4, rosso);
         riempi(g, 6, 3, rosso);
         riempi(g, 7, 2, rosso);
         // One row lower than the case above: the anchor is (4, 4), inside the limit, and the
         // target (7, 1) rests on red at (7, 2).
         metti(g, giallo, {{4, 4}, {5, 3}, {6, 2}});
     },
     7},
    {"sale a sinistra XXX.", giallo,
     [](Griglia& g) {
         riempi(g, 6, 9, rosso);
         riempi(g, 5, 8, rosso);
         riempi(g, 4, 7, rosso);
         metti(g, giallo, {{7, 9}, {6, 8}, {5, 7}});
     },
     4},
    {"sale a sinistra fino alla colonna 0: non vista", giallo,
     [](Griglia& g) {
         riempi(g, 0, 7, rosso);
         riempi(g, 1, 8, rosso);
         riempi(g, 2, 9, rosso);
         // The target (0, 6) is supported, but the anchor would be (3, 9) and windows rising to
         // the left start at column 4.
         metti(g, giallo, {{3, 9}, {2, 8}, {1, 7}});
     },
     nessuna_mossa},
    {"sale a sinistra fino alla colonna 1: vista", giallo,
     [](Griglia& g) {
         riempi(g, 1, 7, rosso);
         riempi(g, 2, 8, rosso);
         riempi(g, 3, 9, rosso);
         metti(g, giallo, {{4, 9}, {3, 8}, {2, 7}});
     },
     1},
    {"verticale XXX.", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {3, 8}, {3, 7}});
     },
     3},
    {"verticale nella colonna 0: azzerata in (1, 8)", giallo,
     [](Griglia& g) {
         // Anchor (0, 9) names column 0, then the reset clears it, and no later anchor sees the
         // line.
         metti(g, giallo, {{0, 9}, {0, 8}, {0, 7}});
     },
     nessuna_mossa},
    {"verticale nella colonna 1: dopo l'azzeramento", giallo,
     [](Griglia& g) {
         // Rows are visited from 0 to 9 within a column, so anchor (1, 9) comes after the reset at
         // (1, 8) and its match survives.
         metti(g, giallo, {{1, 9}, {1, 8}, {1, 7}});
     },
     1},
    {"colonna 1, riga 7: azzerata anche lei", giallo,
     [](Griglia& g) {
         riempi(g, 1, 8, rosso);
         riempi(g, 2, 8, rosso);
         riempi(g, 3, 8, rosso);
         riempi(g, 4, 8, rosso);
         // Anchor (1, 7) names 4, supported by red at (4, 8), and the very next anchor is (1, 8),
         // which clears it.
         metti(g, giallo, {{1, 7}, {2, 7}, {3, 7}});
     },
     nessuna_mossa},
    // The vertical window would need anchor row 3 to see a line that ends in row 0.
    {"nove gettoni in colonna, i tre in alto rossi", rosso,
     [](Griglia& g) {
         metti(g, giallo, {{4, 9}, {4, 7}, {4, 5}, {4, 4}});
         metti(g, rosso, {{4, 8}, {4, 6}, {4, 3}, {4, 2}, {4, 1}});
     },
     nessuna_mossa},
    {"otto gettoni in colonna, i tre in alto rossi", rosso,
     [](Griglia& g) {
         metti(g, giallo, {{4, 9}, {4, 7}, {4, 5}});
         // The red line starts at anchor row 4, the lowest row number allowed, so the target (4,
         // 1) is seen.
         metti(g, rosso, {{4, 8}, {4, 6}, {4, 4}, {4, 3}, {4, 2}});
     },
     4},
    {"tre sospesi sopra una cella vuota non contano", giallo,
     [](Griglia& g) {
         riempi(g, 2, 9, rosso);
         riempi(g, 3, 9, rosso);
         riempi(g, 4, 9, rosso);
         metti(g, giallo, {{2, 8}, {3, 8}, {4, 8}});
     },
     nessuna_mossa},
    {"gli stessi tre, con la cella sotto il bersaglio piena", giallo,
     [](Griglia& g) {
         riempi(g, 2, 9, rosso);
         riempi(g, 3, 9, rosso);
         riempi(g, 4, 9, rosso);
         riempi(g, 5, 9, rosso);
         // Red at (5, 9) is the only difference from the case above. It supports (5, 8), while (1,
         // 8) on the other side still hangs.
         metti(g, giallo, {{2, 8}, {3, 8}, {4, 8}});
     },
     5},
    {"due minacce: vince l'ultima trovata", giallo,
     [](Griglia& g) {
         // Anchors go column by column from the left, so (6, 9) is reached after (2, 9) and its
         // answer replaces 2.
         metti(g, giallo, {{2, 9}, {2, 8}, {2, 7}});
         metti(g, giallo, {{6, 9}, {6, 8}, {6, 7}});
     },
     6},
    {"cerca il colore chiesto, non l'altro", rosso,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {3, 8}, {3, 7}});
     },
     nessuna_mossa},
};

TEST(CercaQuattro, CompletaQuattroSecondoFinestreAncoreEAzzeramento) {
    verifica(cerca_quattro, casi_quattro);
}

const Caso casi_tre[] = {
    {"orizzontale XX..", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {4, 9}});
         metti(g, rosso, {{2, 9}});
     },
     5},
    // .XX. at (2, 9) names 2, XX.. at (3, 9) names 5, the window from behind at (3, 9) 2.
    {"orizzontale, la finestra da dietro prevale", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {4, 9}});
     },
     2},
    {"orizzontale X.X.", giallo,
     [](Griglia& g) {
         // Anchor (3, 9) reads columns 3 to 6 as X.X. and names the gap, 4.
         metti(g, giallo, {{3, 9}, {5, 9}});
         metti(g, rosso, {{2, 9}});
     },
     4},
    {"orizzontale .XX.", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{4, 9}, {5, 9}});
         metti(g, rosso, {{7, 9}});
     },
     3},
    {"l'ultima cella della finestra deve essere vuota", giallo,
     [](Griglia& g) {
         // Column 5 is free, but the window at (3, 9) ends on red at 6, and red at 2 closes the
         // left side, so three here could not become four.
         metti(g, giallo, {{3, 9}, {4, 9}});
         metti(g, rosso, {{2, 9}, {6, 9}});
     },
     nessuna_mossa},
    {"sale a destra XX..", giallo,
     [](Griglia& g) {
         riempi(g, 3, 9, rosso);
         riempi(g, 4, 8, rosso);
         metti(g, giallo, {{2, 9}, {3, 8}});
     },
     4},
    {"sale a sinistra XX..", giallo,
     [](Griglia& g) {
         riempi(g, 6, 9, rosso);
         riempi(g, 5, 8, rosso);
         metti(g, giallo, {{7, 9}, {6, 8}});
     },
     5},
    {"verticale XX..", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{6, 9}, {6, 8}});
     },
     6},
    {"verticale nella colonna 0: azzerata in (1, 8)", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{0, 9}, {0, 8}});
     },
     nessuna_mossa},
    {"verticale nella colonna 1", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{1, 9}, {1, 8}});
     },
     1},
    {"verticale con ancora nella riga 3: non vista", giallo,
     [](Griglia& g) {
         // The pair starts at row 3, one above the last vertical anchor row, although the two
         // cells over it are empty.
         riempi(g, 5, 4, rosso);
         metti(g, giallo, {{5, 3}, {5, 2}});
     },
     nessuna_mossa},
};

TEST(CercaTre, FaTreConLUltimaCellaVuota) {
    verifica(cerca_tre, casi_tre);
}

const Caso casi_due[] = {
    {"un gettone solo: la verticale, ultima, gioca sopra", giallo,
     [](Griglia& g) {
         // At anchor (5, 9) the horizontal window names 8, the window from behind names 4, and the
         // vertical one, run last, names 5.
         metti(g, giallo, {{5, 9}});
     },
     5},
    {"X... gioca l'altra estremità", giallo,
     [](Griglia& g) {
         // Red on top blocks the vertical window. Anchors 3 to 5 name 5, then X... at (6, 9) names
         // its far end, 6 + 3 = 9.
         metti(g, giallo, {{6, 9}});
         metti(g, rosso, {{6, 8}});
     },
     9},
    {"ancora oltre la colonna 6: .X.. gioca a sinistra", giallo,
     [](Griglia& g) {
         // X... would need anchor 7, past the limit of 6. Anchors 4, 5 and 6 see the token at
         // steps 3, 2 and 1, and each names column 6.
         metti(g, giallo, {{7, 9}});
         metti(g, rosso, {{7, 8}});
     },
     6},
    // X... at (5, 9) names 8; the window from behind at the same anchor names 4.
    {"la finestra da dietro prevale su X...", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{5, 9}});
         metti(g, rosso, {{5, 8}});
     },
     4},
    {"gettone in (0, 9): azzerato in (1, 8)", giallo,
     [](Griglia& g) {
         // At (0, 9) the horizontal window names 3 and the vertical one 0, but the reset drops
         // both.
         metti(g, giallo, {{0, 9}});
     },
     nessuna_mossa},
    {"gettone in (1, 9)", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{1, 9}});
     },
     1},
    {"sale a destra .X..", giallo,
     [](Griglia& g) {
         // Red at (3, 7) blocks the vertical window, and red at (4, 9) blocks the one rising left,
         // which would otherwise name 4 later. The target left is (2, 9), on the bottom row.
         metti(g, rosso, {{3, 9}, {4, 9}, {3, 7}});
         metti(g, giallo, {{3, 8}});
     },
     2},
    {"sale a sinistra .X..", giallo,
     [](Griglia& g) {
         // Row 8 first names column 5, supported by red at (5, 9). The window rising left from
         // anchor (7, 9) comes later and names 7.
         metti(g, rosso, {{6, 9}, {5, 9}, {6, 7}});
         metti(g, giallo, {{6, 8}});
     },
     7},
    {"verticale con ancora nella riga 3: non vista", giallo,
     [](Griglia& g) {
         riempi(g, 5, 4, rosso);
         metti(g, giallo, {{5, 3}});
     },
     nessuna_mossa},
    {"verticale con ancora nella riga 4", giallo,
     [](Griglia& g) {
         riempi(g, 5, 5, rosso);
         metti(g, giallo, {{5, 4}});
     },
     5},
};

TEST(CercaDue, AggiungeUnSecondoGettone) {
    verifica(cerca_due, casi_due);
}

const Caso casi_tre_aperto[] = {
    // ..XX. at anchor (2, 9) names 2; .XX.. at (3, 9) names 5, later.
    {"orizzontale .XX..: l'ultima trovata", rosso,
     [](Griglia& g) {
         metti(g, rosso, {{3, 9}, {4, 9}});
     },
     5},
    {"orizzontale .X.X.", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{3, 9}, {5, 9}});
     },
     4},
    {"orizzontale ..XX.", giallo,
     [](Griglia& g) {
         // Anchor (3, 9) covers columns 2 to 6 and names 3. At anchor (4, 9) the fifth cell is red
         // at 7, so .XX.. fails.
         metti(g, giallo, {{4, 9}, {5, 9}});
         metti(g, rosso, {{7, 9}});
     },
     3},
    {"ancora nella colonna 5, l'ultima", giallo,
     [](Griglia& g) {
         // Anchor (5, 9) reads columns 4 to 8 as ..XX. and names 5. Playing 8 instead would need
         // anchor 6, which this scan does not have.
         metti(g, giallo, {{6, 9}, {7, 9}});
     },
     5},
    {"l'ancora nella colonna 6 non c'è", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{7, 9}, {8, 9}});
     },
     nessuna_mossa},
    {"le estremità devono essere vuote", giallo,
     [](Griglia& g) {
         // The pair touches the left edge, so there is no empty cell before it, and the first cell
         // of the window at anchor (1, 9) is taken.
         metti(g, giallo, {{0, 9}, {1, 9}});
     },
     nessuna_mossa},
    {"estremità sinistra nella colonna 0", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{1, 9}, {2, 9}});
     },
     3},
    {"nessun azzeramento in (1, 8)", giallo,
     [](Griglia& g) {
         for (int x = 1; x <= 3; ++x) riempi(g, x, 8, rosso);
         // Anchor (1, 7) names 3 just before (1, 8) is visited. With a reset like that of the
         // other three scans, the result would be nessuna_mossa.
         metti(g, giallo, {{1, 7}, {2, 7}});
     },
     3},
    {"sale a destra", giallo,
     [](Griglia& g) {
         riempi(g, 2, 9, rosso);
         riempi(g, 3, 8, rosso);
         riempi(g, 4, 7, rosso);
         metti(g, giallo, {{2, 8}, {3, 7}});
     },
     4},
    {"sale a sinistra", giallo,
     [](Griglia& g) {
         riempi(g, 7, 9, rosso);
         riempi(g, 6, 8, rosso);
         riempi(g, 5, 7, rosso);
         metti(g, giallo, {{7, 8}, {6, 7}});
     },
     5},
    {"sale a sinistra fino alla colonna 0, ancora nella colonna 3", giallo,
     [](Griglia& g) {
         riempi(g, 3, 9, rosso);
         riempi(g, 2, 8, rosso);
         riempi(g, 1, 7, rosso);
         // Anchor (3, 8) reads (4, 9), (3, 8), (2, 7), (1, 6), (0, 5) as ..XX. and names 3,
         // resting on red at (3, 9).
         metti(g, giallo, {{2, 7}, {1, 6}});
     },
     3},
    {"il bersaglio deve essere sostenuto", giallo,
     [](Griglia& g) {
         riempi(g, 2, 9, rosso);
         riempi(g, 3, 9, rosso);
         // Both candidate cells, (1, 8) and (4, 8), are empty with nothing below them.
         metti(g, giallo, {{2, 8}, {3, 8}});
     },
     nessuna_mossa},
    {"verticale: nessuna finestra", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{4, 9}, {4, 8}});
     },
     nessuna_mossa},
};

TEST(CercaTreAperto, FaTreConEntrambeLeEstremitaVuote) {
    verifica(cerca_tre_aperto, casi_tre_aperto);
}

// Each pattern needs at least one token and one empty cell, so neither board can match. The count
// of 100 proves that the second one is full.
TEST(Scansioni, TavolaVuotaOPienaNonDannoNulla) {
    Griglia vuota, piena;
    ASSERT_EQ(
        test::gioca(piena, std::string(10, '0') + std::string(10, '1') + std::string(10, '2') +
                               std::string(10, '3') + std::string(10, '4') + std::string(10, '5') +
                               std::string(10, '6') + std::string(10, '7') + std::string(10, '8') +
                               std::string(10, '9')),
        100);
    for (const Griglia* g : {&vuota, &piena}) {
        for (Byte c : {giallo, rosso}) {
            EXPECT_EQ(cerca_quattro(*g, c), nessuna_mossa);
            EXPECT_EQ(cerca_tre_aperto(*g, c), nessuna_mossa);
            EXPECT_EQ(cerca_tre(*g, c), nessuna_mossa);
            EXPECT_EQ(cerca_due(*g, c), nessuna_mossa);
        }
    }
}

}  // namespace
}  // namespace tq4
