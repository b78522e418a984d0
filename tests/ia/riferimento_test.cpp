// The scans, which are tuned for speed, against a plain transcription of their rules: every
// anchor in order, every window and pattern in order, the last supported match kept. Both
// must agree on every position of many random games.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IA.h"
#include "casuale.h"
#include "posizioni.h"

namespace tq4 {
namespace {

// Turns each scan's rules into a table of windows and patterns, which one slow interpreter,
// scansione_piana, walks for a board and a colour. The test drops random tokens into open columns
// and, after each token, compares the interpreter with the four cerca_ functions for both colours.
// The interpreter never calls the functions it checks, so a change to a scan's rules has to be
// made in its table here too.
struct Modello {
    const char* celle;  // 'X' a token of the colour, '.' an empty cell, k increasing
    // A step k counted from the anchor, not an index into celle: in a window with primo -1,
    // bersaglio -1 is the first character.
    int bersaglio;
};

struct Finestra {
    // Cell k of a window is (c + k * dc, r + k * dr), and k starts at primo, so -1 begins one cell
    // behind the anchor.
    int dc, dr, primo;
    int col_min, col_max, riga_min, riga_max;
    std::vector<Modello> modelli;
};

// The anchor limits are rules as well as bounds: rising windows need row 4 or more, so with k up
// to 3 they stop at row 1 and never reach row 0.
const std::vector<Finestra> quattro = {
    {1, 0, 0, 0, 6, 0, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".XXX", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XXX", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"XXX.", 3}, {"XX.X", 2}, {"X.XX", 1}, {".XXX", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"XXX.", 3}}},
};

const std::vector<Finestra> tre = {
    {1, 0, 0, 0, 6, 0, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".XX.", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XX.", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"XX..", 2}, {"X.X.", 1}, {".XX.", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"XX..", 2}}},
};

const std::vector<Finestra> due = {
    {1, 0, 0, 0, 6, 0, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {1, 0, -1, 1, 5, 0, 9, {{".X..", -1}}},
    {1, -1, 0, 0, 6, 4, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".X..", -1}}},
    {-1, -1, 0, 4, 9, 4, 9, {{"X...", 3}, {"...X", 2}, {"..X.", 1}, {".X..", 0}}},
    {0, -1, 0, 0, 9, 4, 9, {{"X...", 1}}},
};

// Five cells, k from -1 to 3. Horizontally, anchors 1 to 5 cover columns 0 to 8, so column 9 is
// never part of a match.
const std::vector<Finestra> tre_aperto = {
    {1, 0, -1, 1, 5, 0, 9, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
    {1, -1, -1, 1, 5, 3, 8, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
    {-1, -1, -1, 3, 8, 3, 8, {{".XX..", 2}, {".X.X.", 1}, {"..XX.", 0}}},
};

int scansione_piana(const Griglia& g, Byte colore, const std::vector<Finestra>& finestre,
                    bool azzera_in_1_8) {
    int risultato = nessuna_mossa;
    for (int c = 0; c <= 9; ++c) {
        for (int r = 0; r <= 9; ++r) {
            // Drops what column 0 and rows 0 to 7 of column 1 found, before this anchor's own
            // windows run.
            if (azzera_in_1_8 && c == 1 && r == 8) risultato = nessuna_mossa;
            for (const Finestra& f : finestre) {
                if (c < f.col_min || c > f.col_max || r < f.riga_min || r > f.riga_max) continue;
                for (const Modello& m : f.modelli) {
                    bool ok = true;
                    for (int i = 0; m.celle[i] && ok; ++i) {
                        const int k = f.primo + i;
                        // No bounds check here: the anchor limits in the tables must keep each
                        // cell on the board.
                        const Byte cella = g(c + k * f.dc, r + k * f.dr);
                        ok = cella == (m.celle[i] == 'X' ? colore : vuoto);
                    }
                    if (!ok) continue;
                    const int tx = c + m.bersaglio * f.dc, ty = r + m.bersaglio * f.dr;
                    if (ty == 9 || g(tx, ty + 1) != vuoto) risultato = tx;
                }
            }
        }
    }
    return risultato;
}

TEST(ScansioniControRiferimento, CoincidonoSuPartiteCasuali) {
    RandomSource caso(4242);
    int posizioni = 0, con_mossa = 0;
    for (int partita = 0; partita < 50; ++partita) {
        Griglia g;
        Byte c = rosso;
        // At most 99 tokens, so the search for an open column below always ends.
        const int lunghezza = caso.sotto(100);
        for (int mossa = 0; mossa < lunghezza; ++mossa) {
            int x = caso.sotto(colonne);
            while (!g.colonna_aperta(x)) x = (x + 1) % colonne;
            int y = righe - 1;
            while (g(x, y) != vuoto) --y;
            g.imposta(x, y, c);
            c = c == rosso ? giallo : rosso;

            ++posizioni;
            for (Byte colore : {giallo, rosso}) {
                const int attesi[] = {scansione_piana(g, colore, quattro, true),
                                      scansione_piana(g, colore, tre_aperto, false),
                                      scansione_piana(g, colore, tre, true),
                                      scansione_piana(g, colore, due, true)};
                // Same order as attesi, because the index s pairs them and names the scan in the
                // failure message.
                const int avuti[] = {cerca_quattro(g, colore), cerca_tre_aperto(g, colore),
                                     cerca_tre(g, colore), cerca_due(g, colore)};
                for (int s = 0; s < 4; ++s) {
                    ASSERT_EQ(avuti[s], attesi[s]) << "scan " << s << ", colour " << int(colore)
                                                   << ", game " << partita << ", move " << mossa;
                    con_mossa += attesi[s] != nessuna_mossa;
                }
            }
        }
    }
    // The random games must exercise the matches, not only their absence.
    EXPECT_GT(posizioni, 1500);
    // Eight results are counted per position, so this asks for more than one match per position on
    // average.
    EXPECT_GT(con_mossa, posizioni);
}

}  // namespace
}  // namespace tq4
