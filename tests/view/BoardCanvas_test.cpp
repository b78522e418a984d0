#include "BoardCanvas.h"

#include <gtest/gtest.h>

#include <QRgb>

namespace tq4 {
namespace {

const QRgb blu = qRgb(0, 0, 255);
const QRgb grigio = qRgb(128, 128, 128);
const QRgb giallo_ = qRgb(255, 255, 0);
const QRgb rosso_ = qRgb(255, 0, 0);
const QRgb nero = qRgb(0, 0, 0);

QRgb px(const BoardCanvas& t, int x, int y) {
    return t.immagine().pixel(x, y);
}

bool su_griglia(int x, int y) {
    return x % 65 == 0 || y % 65 == 0;
}

class BoardCanvasTest : public ::testing::Test {
protected:
    BoardCanvasTest() { tela.dipingi_griglia_vuota(); }

    QImage vuota() const {
        BoardCanvas t;
        t.dipingi_griglia_vuota();
        return t.immagine();
    }

    BoardCanvas tela;
};

// The empty board is the base of every picture: only the 11 + 11 lines are grey.
TEST_F(BoardCanvasTest, EmptyBoardIsBlueWithAGreyLineOnEverySixtyFifthPixel) {
    ASSERT_EQ(tela.immagine().size(), QSize(651, 651));
    int sbagliati = 0;
    for (int y = 0; y < 651; ++y)
        for (int x = 0; x < 651; ++x)
            if (px(tela, x, y) != (su_griglia(x, y) ? grigio : blu)) ++sbagliati;
    EXPECT_EQ(sbagliati, 0);
    EXPECT_EQ(px(tela, 1, 1), blu);
    EXPECT_EQ(px(tela, 64, 64), blu);
    EXPECT_EQ(px(tela, 649, 649), blu);
    EXPECT_EQ(px(tela, 650, 650), grigio);
}

// A new game's board wipes every token of the previous one.
TEST_F(BoardCanvasTest, EmptyBoardPaintsOverEverything) {
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) tela.disegna_gettoni(x, y, (x + y) % 2);
    tela.dipingi_griglia_vuota();
    EXPECT_EQ(tela.immagine(), vuota());
}

// Where a token's disc, rim and surroundings fall, at the corners of the board.
TEST_F(BoardCanvasTest, TokenDiscSitsInsideItsCellBox) {
    struct Caso {
        const char* nome;
        int x, y;
        Byte c;
        QRgb colore;
    };
    const Caso casi[] = {
        {"rosso in basso a sinistra", 0, 9, rosso, rosso_},
        {"giallo in alto a destra", 9, 0, giallo, giallo_},
        {"rosso al centro", 4, 5, rosso, rosso_},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        tela.dipingi_griglia_vuota();
        tela.disegna_gettoni(caso.x, caso.y, caso.c);
        const int l = 65 * caso.x + 1, t = 65 * caso.y + 1;  // box (l, t) .. (l + 62, t + 62)
        EXPECT_EQ(px(tela, l + 31, t + 31), caso.colore) << "centre";
        // The rim: the four extreme points of the circle and just inside them.
        EXPECT_EQ(px(tela, l, t + 31), nero);
        EXPECT_EQ(px(tela, l + 62, t + 31), nero);
        EXPECT_EQ(px(tela, l + 31, t), nero);
        EXPECT_EQ(px(tela, l + 31, t + 62), nero);
        EXPECT_EQ(px(tela, l + 1, t + 31), caso.colore);
        EXPECT_EQ(px(tela, l + 61, t + 31), caso.colore);
        // The box's corners stay blue: it is a circle, not a square.
        EXPECT_EQ(px(tela, l, t), blu);
        EXPECT_EQ(px(tela, l + 62, t + 62), blu);
        // The disc is 63 pixels across, the right and bottom edge of the box (65x + 64)
        // excluded, and the cell's grid lines are untouched.
        for (int i = 0; i <= 65; ++i) {
            EXPECT_EQ(px(tela, l - 1, t - 1 + i), grigio);
            EXPECT_EQ(px(tela, l + 64, t - 1 + i), grigio);
            EXPECT_EQ(px(tela, l - 1 + i, t - 1), grigio);
            EXPECT_EQ(px(tela, l - 1 + i, t + 64), grigio);
        }
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(px(tela, l + 63, t + i), blu);
            EXPECT_EQ(px(tela, l + i, t + 63), blu);
        }
        int larghezza = 0, altezza = 0;
        for (int i = 0; i < 63; ++i) {
            larghezza += px(tela, l + i, t + 31) != blu;
            altezza += px(tela, l + 31, t + i) != blu;
        }
        EXPECT_EQ(larghezza, 63);
        EXPECT_EQ(altezza, 63);
    }
}

// The outline is one pixel wide all round: along every row and column through the disc
// there is exactly one black pixel on each side, and the colour in between.
TEST_F(BoardCanvasTest, OutlineIsOnePixelWide) {
    tela.disegna_gettoni(3, 3, giallo);
    const int l = 65 * 3 + 1, t = 65 * 3 + 1;
    for (int r = 0; r < 63; ++r) {
        int neri = 0, gialli = 0;
        for (int c = 0; c < 63; ++c) {
            neri += px(tela, l + c, t + r) == nero;
            gialli += px(tela, l + c, t + r) == giallo_;
        }
        // Near the top and bottom the rim runs flat for a stretch.
        if (r > 8 && r < 54) {
            EXPECT_EQ(neri, 2) << "row " << r;
        }
        EXPECT_GT(neri, 0) << "row " << r;
        if (r == 31) {
            EXPECT_EQ(gialli, 61);
        }
    }
    // No colour other than the four of a token cell.
    for (int y = t - 1; y <= t + 64; ++y)
        for (int x = l - 1; x <= l + 64; ++x) {
            const QRgb p = px(tela, x, y);
            EXPECT_TRUE(p == blu || p == grigio || p == nero || p == giallo_) << x << "," << y;
        }
}

// The disc is symmetric: the same in every quarter, so no side of a token looks cut.
TEST_F(BoardCanvasTest, DiscIsSymmetric) {
    tela.disegna_gettoni(6, 2, rosso);
    const int l = 65 * 6 + 1, t = 65 * 2 + 1;
    for (int r = 0; r < 63; ++r)
        for (int c = 0; c < 63; ++c) {
            ASSERT_EQ(px(tela, l + c, t + r), px(tela, l + 62 - c, t + r)) << c << "," << r;
            ASSERT_EQ(px(tela, l + c, t + r), px(tela, l + c, t + 62 - r)) << c << "," << r;
            ASSERT_EQ(px(tela, l + c, t + r), px(tela, l + r, t + c)) << c << "," << r;
        }
}

// Erasing a token, and painting one twice, leave the picture as if by a single paint.
TEST_F(BoardCanvasTest, EraseAndRepaintGiveTheSamePicture) {
    struct Caso {
        const char* nome;
        std::function<void(BoardCanvas&)> paints;
        std::function<void(BoardCanvas&)> atteso;
    };
    const Caso casi[] = {
        {"cancellato torna vuoto",
         [](BoardCanvas& t) {
             t.disegna_gettoni(0, 9, rosso);
             t.cancella_gettone(0, 9);
         },
         [](BoardCanvas&) {}},
        {"cancellare una cella vuota non cambia nulla",
         [](BoardCanvas& t) { t.cancella_gettone(5, 5); }, [](BoardCanvas&) {}},
        {"due volte come una",
         [](BoardCanvas& t) {
             t.disegna_gettoni(2, 3, giallo);
             t.disegna_gettoni(2, 3, giallo);
         },
         [](BoardCanvas& t) { t.disegna_gettoni(2, 3, giallo); }},
        {"un colore sopra l'altro",
         [](BoardCanvas& t) {
             t.disegna_gettoni(7, 1, rosso);
             t.disegna_gettoni(7, 1, giallo);
         },
         [](BoardCanvas& t) { t.disegna_gettoni(7, 1, giallo); }},
        {"cancellare lascia intatti i vicini",
         [](BoardCanvas& t) {
             t.disegna_gettoni(4, 4, rosso);
             t.disegna_gettoni(5, 4, giallo);
             t.disegna_gettoni(4, 5, giallo);
             t.cancella_gettone(4, 4);
         },
         [](BoardCanvas& t) {
             t.disegna_gettoni(5, 4, giallo);
             t.disegna_gettoni(4, 5, giallo);
         }},
    };
    for (const auto& caso : casi) {
        BoardCanvas a, b;
        a.dipingi_griglia_vuota();
        b.dipingi_griglia_vuota();
        caso.paints(a);
        caso.atteso(b);
        EXPECT_EQ(a.immagine(), b.immagine()) << caso.nome;
    }
}

// Cells off the picture are clipped away: the fall starts by erasing row -1.
TEST_F(BoardCanvasTest, PaintsOffThePictureChangeNothing) {
    const std::pair<int, int> fuori[] = {{0, -1},  {9, -1},  {-1, 0},  {10, 9},      {3, 10},
                                         {-1, -1}, {10, 10}, {-5, 15}, {1000, -1000}};
    for (auto [x, y] : fuori) {
        tela.disegna_gettoni(x, y, rosso);
        tela.cancella_gettone(x, y);
    }
    EXPECT_EQ(tela.immagine(), vuota());
}

// The widget repaints the area of each change, and only that area.
TEST_F(BoardCanvasTest, EveryChangeReportsItsArea) {
    std::vector<QRect> aree;
    int aggiornamenti = 0;
    tela.al_cambio = [&](const QRect& r) { aree.push_back(r); };
    tela.al_aggiorna = [&] { ++aggiornamenti; };
    tela.disegna_gettoni(1, 2, rosso);
    tela.cancella_gettone(0, -1);
    tela.cancella_gettone(9, 9);
    tela.dipingi_griglia_vuota();
    EXPECT_EQ(aggiornamenti, 0) << "painting never refreshes by itself";
    tela.aggiorna();
    EXPECT_EQ(aggiornamenti, 1);
    const std::vector<QRect> attese{QRect(66, 131, 63, 63), QRect(586, 586, 63, 63),
                                    QRect(0, 0, 651, 651)};
    EXPECT_EQ(aree, attese);
}

TEST(ElaboraColore, GialloIsYellowAndRossoIsRed) {
    EXPECT_EQ(BoardCanvas::elaboracolore(giallo), QColor(255, 255, 0));
    EXPECT_EQ(BoardCanvas::elaboracolore(rosso), QColor(255, 0, 0));
}

}  // namespace
}  // namespace tq4
