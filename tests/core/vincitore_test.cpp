#include <gtest/gtest.h>

#include "partita.h"
#include "recorders.h"

namespace tq4 {
namespace {

struct Linea {
    int x, y, d, c;
    bool operator==(const Linea&) const = default;
};

class Vincitore : public ::testing::Test {
protected:
    test::RecordingWorld mondo;
    Partita p{mondo, mondo, mondo, mondo, mondo};

    // The lines flashed by the scan, read back from the flash frames: each flash starts by
    // clearing its four cells, anchor first, so the first cleared cell of every run of 24
    // clears (6 cycles x 4 cells) is the anchor; the second gives the direction.
    std::vector<Linea> lampi() const {
        std::vector<Linea> r;
        const auto c = mondo.solo("cancella");
        const auto d = mondo.solo("disegna");
        for (std::size_t i = 0; i + 23 < c.size(); i += 24) {
            const int dx = c[i + 1].x - c[i].x, dy = c[i + 1].y - c[i].y;
            const int codice = dy == 0 ? 0 : dx == 0 ? 1 : dx < 0 ? 2 : 3;
            r.push_back({c[i].x, c[i].y, codice, d[i].valore});
        }
        return r;
    }
};

// Every line found is flashed, in scan order; the colour of the last one is returned.
TEST_F(Vincitore, FindsAndFlashesEveryLineInScanOrder) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<int, int>> rossi, gialli;
        int atteso;
        std::vector<Linea> linee;
    };
    const Caso casi[] = {
        {"board without a line", {{0, 9}, {1, 9}, {2, 9}}, {{3, 9}}, 2, {}},
        {"red bottom row 0..3", {{0, 9}, {1, 9}, {2, 9}, {3, 9}}, {}, rosso, {{0, 9, 0, rosso}}},
        {"yellow column 9 rows 6..9", {}, {{9, 9}, {9, 8}, {9, 7}, {9, 6}}, giallo,
         {{9, 9, 1, giallo}}},
        {"diagonal rising to the right", {{0, 9}, {1, 8}, {2, 7}, {3, 6}}, {}, rosso,
         {{0, 9, 3, rosso}}},
        {"diagonal rising to the left", {{3, 9}, {2, 8}, {1, 7}, {0, 6}}, {}, rosso,
         {{3, 9, 2, rosso}}},
        {"three against the edge", {{7, 9}, {8, 9}, {9, 9}}, {}, 2, {}},
        {"five in a row flash twice, right anchor first",
         {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}, {}, rosso, {{3, 9, 0, rosso}, {2, 9, 0, rosso}}},
        {"six in a row flash three times", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}, {},
         rosso, {{2, 5, 0, rosso}, {1, 5, 0, rosso}, {0, 5, 0, rosso}}},
        {"lines of both colours: the last found wins",
         {{0, 9}, {0, 8}, {0, 7}, {0, 6}}, {{5, 9}, {6, 9}, {7, 9}, {8, 9}}, rosso,
         {{5, 9, 0, giallo}, {0, 9, 1, rosso}}},
        {"horizontal and diagonal through one token, same anchor: horizontal first",
         {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {1, 8}, {2, 7}, {3, 6}}, {}, rosso,
         {{0, 9, 0, rosso}, {0, 9, 3, rosso}}},
        {"vertical in the top rows", {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, {}, rosso,
         {{4, 3, 1, rosso}}},
    };
    for (const auto& caso : casi) {
        p.griglia.azzera();
        test::metti(p.griglia, rosso, caso.rossi);
        test::metti(p.griglia, giallo, caso.gialli);
        mondo.dimentica();
        const Griglia prima = p.griglia;
        EXPECT_EQ(p.vincitore(), caso.atteso) << caso.nome;
        EXPECT_EQ(lampi(), caso.linee) << caso.nome;
        EXPECT_EQ(p.griglia, prima) << caso.nome << ": the scan writes nothing";
    }
}

TEST_F(Vincitore, FullBoardWithoutALineReturnsTwo) {
    // Rows read RRYYRRYYRR, each row the inverse of the one above: no four anywhere.
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y)
            p.griglia.imposta(x, y, static_cast<Byte>((x / 2 + y) % 2));
    ASSERT_TRUE(p.griglia.piena());
    EXPECT_EQ(p.vincitore(), nessun_vincitore);
    EXPECT_TRUE(mondo.log.empty());
}

// The flash sequence: clear four, refresh, wait 150, draw four, refresh, wait 150; six times.
TEST_F(Vincitore, FlashClearsAndRedrawsTheFourCellsSixTimes) {
    struct Caso {
        int x, y, d;
        std::vector<std::pair<int, int>> celle;
    };
    const Caso casi[] = {
        {2, 9, 0, {{2, 9}, {3, 9}, {4, 9}, {5, 9}}},
        {5, 9, 1, {{5, 9}, {5, 8}, {5, 7}, {5, 6}}},
        {3, 9, 2, {{3, 9}, {2, 8}, {1, 7}, {0, 6}}},
        {0, 9, 3, {{0, 9}, {1, 8}, {2, 7}, {3, 6}}},
    };
    for (const auto& caso : casi) {
        mondo.dimentica();
        p.lampeggia(caso.x, caso.y, static_cast<Byte>(caso.d), giallo);
        std::vector<test::Chiamata> atteso;
        for (int ciclo = 0; ciclo < 6; ++ciclo) {
            for (auto [x, y] : caso.celle) atteso.emplace_back("cancella", x, y);
            atteso.emplace_back("aggiorna");
            atteso.emplace_back("attendi", 0, 0, 150);
            for (auto [x, y] : caso.celle) atteso.emplace_back("disegna", x, y, giallo);
            atteso.emplace_back("aggiorna");
            atteso.emplace_back("attendi", 0, 0, 150);
        }
        EXPECT_EQ(mondo.log, atteso) << "direction " << caso.d;
        for (auto [x, y] : caso.celle) EXPECT_EQ(mondo.mostrato[x][y], giallo);
    }
}

TEST_F(Vincitore, FlashWithAnUnknownDirectionPaintsNothing) {
    for (int d : {4, 7, 255}) {
        mondo.dimentica();
        p.lampeggia(2, 9, static_cast<Byte>(d), rosso);
        EXPECT_TRUE(mondo.log.empty()) << d;
    }
}

}  // namespace
}  // namespace tq4
