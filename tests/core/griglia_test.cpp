/*
 * Tests the grid alone: its reset, which columns take a token, and whether the line test follows
 * the cells. Tokens go in either as column digits, which stack from row 9 upwards, or as cell
 * positions written straight in. A counting helper covers the border as well as the board.
 */
#include "griglia.h"

#include <gtest/gtest.h>

#include "recorders.h"

namespace tq4 {
namespace {

int conta(const Griglia& g, Byte v, bool gioco) {
    int n = 0;
    for (int x = Griglia::min_indice; x <= Griglia::max_indice; ++x)
        for (int y = Griglia::min_indice; y <= Griglia::max_indice; ++y) {
            // Comparing this with gioco lets one loop count either side: true counts the cells of
            // the board, false the border around it.
            const bool dentro = x >= 0 && x < colonne && y >= 0 && y < righe;
            if (dentro == gioco && g(x, y) == v) ++n;
        }
    return n;
}

TEST(Griglia, ResetLeavesHundredEmptyCellsInsideAWallBorder) {
    Griglia g;
    test::gioca(g, "0123456789012345678901234");
    g.azzera();
    EXPECT_EQ(conta(g, vuoto, true), 100);
    EXPECT_EQ(conta(g, muro, false), 341);
    EXPECT_FALSE(g.ha_linea());
}

TEST(Griglia, WallColumnsAndRowsNeverTakeATokenAndFullColumnsClose) {
    Griglia g;
    EXPECT_FALSE(g.colonna_aperta(10));
    EXPECT_FALSE(g.colonna_aperta(-1));
    EXPECT_TRUE(g.colonna_aperta(0));
    EXPECT_EQ(test::gioca(g, "9999999999"), 10);
    EXPECT_FALSE(g.colonna_aperta(9));
    EXPECT_FALSE(g.piena());
}

// The bitboards must agree with the cells in every direction, and no run may wrap
// round an edge of the board.
TEST(Griglia, LineTestAgreesWithTheCells) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<int, int>> celle;
        bool linea;
    };
    // The broken diagonal has two tokens at the top right corner and two at the bottom left, which
    // could join only by wrapping round the edges.
    const Caso casi[] = {
        {"orizzontale", {{0, 9}, {1, 9}, {2, 9}, {3, 9}}, true},
        {"verticale", {{9, 9}, {9, 8}, {9, 7}, {9, 6}}, true},
        {"diagonale destra", {{0, 9}, {1, 8}, {2, 7}, {3, 6}}, true},
        {"diagonale sinistra", {{3, 9}, {2, 8}, {1, 7}, {0, 6}}, true},
        {"verticale in alto", {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, true},
        {"tre sul bordo", {{7, 9}, {8, 9}, {9, 9}}, false},
        {"colonna spezzata tra fondo e cima", {{0, 8}, {0, 9}, {1, 0}, {1, 1}}, false},
        {"diagonale spezzata sul bordo", {{8, 1}, {9, 0}, {0, 9}, {1, 8}}, false},
        {"riga spezzata", {{6, 5}, {7, 5}, {8, 5}, {0, 4}}, false},
    };
    for (const auto& caso : casi) {
        Griglia g;
        test::metti(g, giallo, caso.celle);
        EXPECT_EQ(g.ha_quattro(giallo), caso.linea) << caso.nome;
        EXPECT_FALSE(g.ha_quattro(rosso)) << caso.nome;
        // Writing vuoto over a token must also take it out of its colour's line test, not just out
        // of the cell.
        g.imposta(caso.celle.begin()->first, caso.celle.begin()->second, vuoto);
        EXPECT_FALSE(g.ha_quattro(giallo)) << caso.nome << " after clearing a cell";
    }
}

}  // namespace
}  // namespace tq4
