// The computer's choice: the order of the cascade, the random last resort, and the rule
// that keeps the computer from playing into a full column.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "IA.h"
#include "posizioni.h"
#include "recorders.h"

// Counts every allocation in this test program, so a test can check that the chooser makes
// none.
namespace {
std::atomic<long> allocazioni{0};
}

void* operator new(std::size_t n) {
    ++allocazioni;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++allocazioni;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tq4 {
namespace {

using test::metti;
using test::riempi;

constexpr int seme = 20240611;

// True when no step of the cascade for colour `colore` finds a move, so the move comes from
// the draw. Checked on each fixture rather than assumed.
bool solo_sorte_per(const Griglia& g, Byte colore) {
    const Byte altro = colore == giallo ? rosso : giallo;
    return cerca_quattro(g, colore) == nessuna_mossa && cerca_quattro(g, altro) == nessuna_mossa &&
           cerca_tre_aperto(g, colore) == nessuna_mossa &&
           cerca_tre_aperto(g, altro) == nessuna_mossa && cerca_tre(g, colore) == nessuna_mossa &&
           cerca_due(g, colore) == nessuna_mossa;
}

struct Caso {
    const char* nome;
    Byte colore;  // the computer's colour
    void (*prepara)(Griglia&);
    int atteso;
};

// Each board offers matches to more than one step; the earliest step decides.
const Caso cascata[] = {
    {"completa il proprio quattro prima di bloccare (giallo)", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{5, 9}, {6, 9}, {7, 9}});
         metti(g, rosso, {{4, 9}, {2, 9}, {2, 8}, {2, 7}});
     },
     8},
    {"completa il proprio quattro prima di bloccare (rosso)", rosso,
     [](Griglia& g) {
         metti(g, giallo, {{5, 9}, {6, 9}, {7, 9}});
         metti(g, rosso, {{4, 9}, {2, 9}, {2, 8}, {2, 7}});
     },
     2},
    {"blocca il quattro avversario prima del tre aperto", giallo,
     [](Griglia& g) {
         metti(g, rosso, {{3, 9}, {3, 8}, {3, 7}});
         metti(g, giallo, {{6, 9}, {7, 9}});
     },
     3},
    {"il proprio tre aperto prima di quello avversario (giallo)", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{6, 9}, {7, 9}});
         metti(g, rosso, {{1, 9}, {2, 9}});
     },
     5},
    {"il proprio tre aperto prima di quello avversario (rosso)", rosso,
     [](Griglia& g) {
         metti(g, giallo, {{6, 9}, {7, 9}});
         metti(g, rosso, {{1, 9}, {2, 9}});
     },
     3},
    {"blocca il tre aperto avversario (rossi in (3, 9) e (4, 9), giallo in (8, 9))", giallo,
     [](Griglia& g) {
         metti(g, rosso, {{3, 9}, {4, 9}});
         metti(g, giallo, {{8, 9}});
     },
     5},
    {"blocca il tre aperto prima del proprio tre", giallo,
     [](Griglia& g) {
         metti(g, rosso, {{3, 9}, {4, 9}});
         metti(g, giallo, {{8, 9}, {8, 8}});
     },
     5},
    {"il proprio tre prima del proprio due", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{5, 9}, {5, 8}, {8, 9}});
         metti(g, rosso, {{8, 8}});
     },
     5},
    {"il due, e una scansione può dare la colonna 9", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{6, 9}});
         metti(g, rosso, {{6, 8}});
     },
     9},
    // Column 3 would complete yellow's diagonal, but that match is found at anchor (0, 9)
    // and forgotten at (1, 8); blocking red's three in row 9 comes next.
    {"la diagonale dimenticata: blocca il rosso in 4", giallo,
     [](Griglia& g) {
         metti(g, giallo, {{0, 9}, {1, 8}, {2, 7}, {3, 8}});
         metti(g, rosso, {{1, 9}, {2, 9}, {2, 8}, {3, 9}, {3, 7}});
     },
     4},
};

TEST(MossaComputer, IlPrimoPassoDellaCascataCheTrovaDecide) {
    for (const Caso& caso : cascata) {
        SCOPED_TRACE(caso.nome);
        Griglia g;
        caso.prepara(g);
        ASSERT_TRUE(test::impilata(g));
        const Griglia prima = g;
        RandomSource caso_mio(seme), gemello(seme);
        EXPECT_EQ(mossa_computer(g, caso.colore, caso_mio), caso.atteso);
        EXPECT_EQ(g, prima) << "the chooser only reads the board";
        // A scan's move leaves the random source alone: the next draw is still the first.
        EXPECT_EQ(caso_mio.sotto(1000), gemello.sotto(1000));
    }
}

// Boards whose moves all come from the draw: only the other colour has patterns that
// steps 5 and 6 would see, and those steps never run for it.
struct Sorte {
    const char* nome;
    Byte colore;
    void (*prepara)(Griglia&);
};

const Sorte solo_sorte[] = {
    {"primo gettone rosso, il computer gioca giallo", giallo,
     [](Griglia& g) {
         metti(g, rosso, {{4, 9}});
     }},
    {"la coppia rossa che cerca_tre vedrebbe non conta", giallo,
     [](Griglia& g) {
         metti(g, rosso, {{5, 9}, {5, 8}});
     }},
    {"tavola vuota", rosso, [](Griglia&) {}},
};

TEST(MossaComputer, SenzaSchemiEstraeSottoNoveENonGiocaMaiLaNove) {
    for (const Sorte& caso : solo_sorte) {
        SCOPED_TRACE(caso.nome);
        Griglia g;
        caso.prepara(g);
        ASSERT_TRUE(solo_sorte_per(g, caso.colore)) << "fixture offers a scan move";
        RandomSource caso_mio(seme), gemello(seme);
        std::set<int> viste;
        for (int i = 0; i < 200; ++i) {
            const int m = mossa_computer(g, caso.colore, caso_mio);
            ASSERT_EQ(m, gemello.sotto(9)) << "one draw below 9 per move, returned as drawn";
            viste.insert(m);
        }
        EXPECT_EQ(viste, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// The draw may name a full column. The computer then plays the next open column to the
// right, wrapping round from 9 to 0, and never writes over a token.
struct Piena {
    const char* nome;
    void (*prepara)(Griglia&);
    std::array<int, 9> per_estratta;  // the column played for each draw 0..8
};

// Full columns with every cell coloured by (x / 2 + y) % 2: no three of a colour line up
// with the bottom cell of the one empty column, so no scan finds a move.
void tutte_piene_tranne(Griglia& g, int libera) {
    for (int x = 0; x < colonne; ++x) {
        if (x == libera) continue;
        for (int y = 0; y < righe; ++y) g.imposta(x, y, (x / 2 + y) % 2 ? rosso : giallo);
    }
}

const Piena piene[] = {
    {"colonne 0, 3, 6 e 9 piene di rosso",
     [](Griglia& g) {
         for (int x : {0, 3, 6, 9}) riempi(g, x, 0, rosso);
     },
     {1, 1, 2, 4, 4, 5, 7, 7, 8}},
    {"colonne 8 e 9 piene: si riparte dalla 0",
     [](Griglia& g) {
         riempi(g, 8, 0, rosso);
         riempi(g, 9, 0, rosso);
     },
     {0, 1, 2, 3, 4, 5, 6, 7, 0}},
    {"solo la colonna 9 aperta, che la sorte non estrae mai",
     [](Griglia& g) { tutte_piene_tranne(g, 9); },
     {9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {"solo la colonna 0 aperta",
     [](Griglia& g) { tutte_piene_tranne(g, 0); },
     {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(MossaComputer, UnaColonnaPienaEstrattaPassaAllaProssimaApertaADestra) {
    for (const Piena& caso : piene) {
        SCOPED_TRACE(caso.nome);
        Griglia g;
        caso.prepara(g);
        ASSERT_TRUE(solo_sorte_per(g, giallo)) << "fixture offers a scan move";
        RandomSource caso_mio(seme), gemello(seme);
        std::set<int> estratte;
        for (int i = 0; i < 200; ++i) {
            const int estratta = gemello.sotto(9);
            estratte.insert(estratta);
            const int m = mossa_computer(g, giallo, caso_mio);
            ASSERT_EQ(m, caso.per_estratta[estratta]) << "draw " << estratta;
            ASSERT_TRUE(g.colonna_aperta(m));
        }
        EXPECT_EQ(estratte.size(), 9u);
    }
}

TEST(MossaComputer, TavolaPienaNessunaMossa) {
    Griglia g;
    ASSERT_EQ(test::gioca(g,
                          "0123456789"
                          "1234567890"
                          "0123456789"
                          "1234567890"
                          "0123456789"
                          "1234567890"
                          "0123456789"
                          "1234567890"
                          "0123456789"
                          "1234567890"),
              100);
    ASSERT_TRUE(g.piena());
    RandomSource caso(seme);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(mossa_computer(g, giallo, caso), nessuna_mossa);
        EXPECT_EQ(mossa_computer(g, rosso, caso), nessuna_mossa);
    }
}

TEST(MossaComputer, NonAlloca) {
    Griglia meta_partita;
    ASSERT_EQ(test::gioca(meta_partita, "45463352276812"), 14);
    const Griglia vuota;
    RandomSource caso(seme);
    const long prima = allocazioni.load();
    int somma = 0;
    const Griglia* const tavole[] = {&meta_partita, &vuota};
    for (const Griglia* g : tavole) {
        for (Byte c : {giallo, rosso}) somma += mossa_computer(*g, c, caso);
    }
    EXPECT_EQ(allocazioni.load(), prima);
    EXPECT_GE(somma, 0);
}

}  // namespace
}  // namespace tq4
