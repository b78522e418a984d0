// The fall and the flash, played by the game on the real board picture: what each
// refreshed frame shows, and which waits come between the frames.

#include <gtest/gtest.h>

#include "BoardCanvas.h"
#include "partita.h"
#include "recorders.h"

namespace tq4 {
namespace {

// The real canvas, with a copy of the picture kept at every refresh.
class Pellicola : public BoardView {
public:
    explicit Pellicola(test::RecordingWorld& mondo) : mondo_(mondo) {}

    void dipingi_griglia_vuota() override { tela.dipingi_griglia_vuota(); }
    void disegna_gettoni(int x, int y, Byte c) override { tela.disegna_gettoni(x, y, c); }
    void cancella_gettone(int x, int y) override { tela.cancella_gettone(x, y); }
    void aggiorna() override {
        fotogrammi.push_back(tela.immagine());
        mondo_.aggiorna();
    }

    BoardCanvas tela;
    std::vector<QImage> fotogrammi;

private:
    test::RecordingWorld& mondo_;
};

// What a cell of a picture shows, from its centre pixel: -1 blue, else the colour code.
int cella(const QImage& i, int x, int y) {
    const QRgb p = i.pixel(65 * x + 32, 65 * y + 32);
    if (p == qRgb(255, 0, 0)) return rosso;
    if (p == qRgb(255, 255, 0)) return giallo;
    EXPECT_EQ(p, qRgb(0, 0, 255)) << "cell " << x << "," << y;
    return -1;
}

class AnimazioniTest : public ::testing::Test {
protected:
    AnimazioniTest() {
        p.inizializza();
        pellicola.fotogrammi.clear();
    }

    std::vector<int> attese() const {
        std::vector<int> ms;
        for (const auto& c : mondo.solo("attendi")) ms.push_back(c.valore);
        return ms;
    }

    test::RecordingWorld mondo;
    Pellicola pellicola{mondo};
    Partita p{pellicola, mondo, mondo, mondo, mondo};
};

// Each frame of a fall shows the token in exactly one cell of its column, one row lower
// each time, with 100 ms between frames; the token at rest is painted but not refreshed.
TEST_F(AnimazioniTest, FallShowsTheTokenOneRowLowerInEachFrame) {
    struct Caso {
        int gia;  // tokens already in column 6
        int riga;
    };
    const Caso casi[] = {{0, 9}, {4, 5}, {9, 0}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.gia);
        p.inizializza();
        for (int i = 0; i < caso.gia; ++i) {
            p.griglia.imposta(6, 9 - i, giallo);
            pellicola.tela.disegna_gettoni(6, 9 - i, giallo);
        }
        pellicola.fotogrammi.clear();
        mondo.dimentica();

        ASSERT_TRUE(p.cadi(6, 0, rosso));

        ASSERT_EQ(static_cast<int>(pellicola.fotogrammi.size()), caso.riga);
        for (int f = 0; f < caso.riga; ++f) {
            for (int y = 0; y < 10; ++y) {
                const int atteso = y == f ? rosso : y >= 10 - caso.gia ? giallo : -1;
                EXPECT_EQ(cella(pellicola.fotogrammi[f], 6, y), atteso)
                    << "frame " << f << " row " << y;
            }
        }
        EXPECT_EQ(attese(), std::vector<int>(caso.riga, 100));
        EXPECT_EQ(cella(pellicola.tela.immagine(), 6, caso.riga), rosso);
        for (int y = 0; y < caso.riga; ++y) EXPECT_EQ(cella(pellicola.tela.immagine(), 6, y), -1);
    }
}

// A flash shows its four cells empty, then drawn, six times, 150 ms each, and ends with
// the picture as it was before.
TEST_F(AnimazioniTest, FlashBlinksTheFourCellsOfEachDirection) {
    struct Caso {
        int x, y;
        Byte d;
        std::array<std::pair<int, int>, 4> celle;
    };
    const Caso casi[] = {
        {2, 9, 0, {{{2, 9}, {3, 9}, {4, 9}, {5, 9}}}},
        {5, 9, 1, {{{5, 9}, {5, 8}, {5, 7}, {5, 6}}}},
        {3, 9, 2, {{{3, 9}, {2, 8}, {1, 7}, {0, 6}}}},
        {0, 9, 3, {{{0, 9}, {1, 8}, {2, 7}, {3, 6}}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(static_cast<int>(caso.d));
        p.inizializza();
        for (auto [x, y] : caso.celle) pellicola.tela.disegna_gettoni(x, y, giallo);
        pellicola.tela.disegna_gettoni(9, 9, rosso);  // a token outside the line
        const QImage prima = pellicola.tela.immagine();
        pellicola.fotogrammi.clear();
        mondo.dimentica();

        p.lampeggia(caso.x, caso.y, caso.d, giallo);

        ASSERT_EQ(pellicola.fotogrammi.size(), 12u);
        for (int f = 0; f < 12; ++f) {
            const int atteso = f % 2 == 0 ? -1 : giallo;
            for (auto [x, y] : caso.celle)
                EXPECT_EQ(cella(pellicola.fotogrammi[f], x, y), atteso) << "frame " << f;
            EXPECT_EQ(cella(pellicola.fotogrammi[f], 9, 9), rosso);
        }
        EXPECT_EQ(attese(), std::vector<int>(12, 150));
        EXPECT_EQ(pellicola.tela.immagine(), prima);
    }
}

TEST_F(AnimazioniTest, FlashWithAnUnknownDirectionPaintsNothing) {
    pellicola.tela.disegna_gettoni(4, 9, rosso);
    const QImage prima = pellicola.tela.immagine();
    for (Byte d : {Byte{4}, Byte{7}, Byte{255}}) {
        mondo.dimentica();
        p.lampeggia(4, 9, d, rosso);
        EXPECT_TRUE(mondo.log.empty()) << static_cast<int>(d);
    }
    EXPECT_TRUE(pellicola.fotogrammi.empty());
    EXPECT_EQ(pellicola.tela.immagine(), prima);
}

// A won game through board clicks: the line flashes on the picture, the box names the
// winner, and the picture is the empty board again.
TEST_F(AnimazioniTest, WinFlashesTheLineThenClearsThePicture) {
    // Red takes column 0 four times, yellow plays column 1 in between.
    for (int col : {0, 1, 0, 1, 0, 1}) p.Image1MouseDown(65 * col + 10);
    pellicola.fotogrammi.clear();
    std::vector<QImage> al_messaggio;
    mondo.on_message = [&](const std::string&) {
        al_messaggio.push_back(pellicola.tela.immagine());
    };

    p.Image1MouseDown(10);

    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    ASSERT_EQ(al_messaggio.size(), 1u);
    for (int y = 6; y < 10; ++y) EXPECT_EQ(cella(al_messaggio[0], 0, y), rosso);
    for (int y = 7; y < 10; ++y) EXPECT_EQ(cella(al_messaggio[0], 1, y), giallo);
    // 6 frames of the fall to row 6, then the 12 of the flash.
    ASSERT_EQ(pellicola.fotogrammi.size(), 18u);
    for (int f = 6; f < 18; ++f)
        EXPECT_EQ(cella(pellicola.fotogrammi[f], 0, 8), f % 2 == 0 ? -1 : rosso) << f;
    BoardCanvas vuota;
    vuota.dipingi_griglia_vuota();
    EXPECT_EQ(pellicola.tela.immagine(), vuota.immagine());
}

}  // namespace
}  // namespace tq4
