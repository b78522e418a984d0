// Games against the real computer opponent, played through the board click until both
// sides have won: the win box, the reset board, and who opens the game after each win.

#include <gtest/gtest.h>

#include "IA.h"
#include "partita.h"
#include "posizioni.h"
#include "recorders.h"

namespace tq4 {
namespace {

int pixel(int colonna) {
    return colonna * lato_cella + 10;
}

// The column of the first token of colour c, or -1 when there is none.
int colonna_del_gettone(const Griglia& g, Byte c) {
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y)
            if (g(x, y) == c) return x;
    return -1;
}

TEST(PartitaControComputer, DopoOgniVittoriaApreChiDiceLaTabella) {
    test::RecordingWorld mondo;
    Partita p(mondo, mondo, mondo, mondo, mondo);
    RandomSource caso_computer(7);
    p.mossa_computer = [&](const Griglia& g, Byte c) {
        return mossa_computer(g, c, caso_computer);
    };
    p.FormCreate();
    // What the menu's "Sfida il computer" does to the game state.
    p.inizializza();
    p.controcomputer = true;

    // The player plays by the same rules with a source of its own.
    RandomSource caso_giocatore(11);
    int vinte_giocatore = 0, vinte_computer = 0;
    for (int click = 0; click < 2000 && (vinte_giocatore == 0 || vinte_computer == 0); ++click) {
        ASSERT_FALSE(p.griglia.piena()) << "seeds give a drawn game; pick others";
        const Byte giocatore = p.turno;
        const int colonna = mossa_computer(p.griglia, giocatore, caso_giocatore);
        ASSERT_TRUE(p.griglia.colonna_aperta(colonna));
        const int gettoni_prima = test::gettoni(p.griglia);
        mondo.messaggi.clear();

        p.Image1MouseDown(pixel(colonna));
        EXPECT_FALSE(p.occupato);

        if (mondo.messaggi.empty()) {
            // No win: the player's token and the computer's reply, and the turn is back.
            EXPECT_EQ(test::gettoni(p.griglia), gettoni_prima + 2);
            EXPECT_EQ(p.turno, giocatore);
            continue;
        }
        ASSERT_EQ(mondo.messaggi.size(), 1u);
        const std::string& box = mondo.messaggi[0];
        ASSERT_TRUE(box == "Ha vinto il rosso" || box == "Ha vinto il giallo") << box;
        const Byte vincitore = box == "Ha vinto il rosso" ? rosso : giallo;

        if (vincitore == giocatore) {
            SCOPED_TRACE("vittoria del giocatore");
            ++vinte_giocatore;
            // The computer opens the new game at once, with yellow, on the cleared board.
            EXPECT_EQ(test::gettoni(p.griglia), 1);
            const int x = colonna_del_gettone(p.griglia, giallo);
            ASSERT_GE(x, 0);
            EXPECT_EQ(p.griglia(x, righe - 1), giallo);
            EXPECT_EQ(p.turno, rosso);
            EXPECT_EQ(mondo.etichetta, turno_rosso);
        } else {
            SCOPED_TRACE("vittoria del computer");
            ++vinte_computer;
            EXPECT_EQ(test::gettoni(p.griglia), 0);
            EXPECT_EQ(p.turno, giallo);
            EXPECT_EQ(mondo.etichetta, turno_giallo);

            // The player opens with yellow; the computer answers with red.
            const int apertura = mossa_computer(p.griglia, p.turno, caso_giocatore);
            mondo.messaggi.clear();
            p.Image1MouseDown(pixel(apertura));
            ++click;
            EXPECT_TRUE(mondo.messaggi.empty());
            EXPECT_EQ(p.griglia(apertura, righe - 1), giallo);
            EXPECT_EQ(test::gettoni(p.griglia), 2);
            EXPECT_GE(colonna_del_gettone(p.griglia, rosso), 0);
            EXPECT_EQ(p.turno, giallo);
            EXPECT_EQ(mondo.etichetta, turno_giallo);
        }
    }
    EXPECT_GT(vinte_giocatore, 0);
    EXPECT_GT(vinte_computer, 0);
}

}  // namespace
}  // namespace tq4
