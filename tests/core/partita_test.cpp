/*
 * Drives a game through its mouse handler and checks the board, the turn and what it asks of the
 * outside world. A recording double stands in for that world: it logs the calls in order, and its
 * hooks run in the middle of a wait, a refresh or a message box, which is how the tests look
 * inside a move or start a new game during one. Moves run to their end inside the click, so
 * results can be read as soon as it returns. Derived fixtures set up the computer and the IRC
 * opponent.
 */
#include "partita.h"

#include <gtest/gtest.h>

#include "recorders.h"

namespace tq4 {
namespace {

// The offset of 30 keeps the click inside a cell 65 pixels wide: column 2 gives 160, and its cell
// runs from 130 to 194.
constexpr int pixel(int colonna) { return colonna * lato_cella + 30; }

// Starts each test on a freshly reset board, with red to move.
class PartitaTest : public ::testing::Test {
protected:
    PartitaTest() { p.inizializza(); }

    // Row 0 is the top, so the first token met going down is the highest; an empty column gives
    // righe, one past the last row.
    int riga_in_cima(int x) const {
        for (int y = 0; y < righe; ++y)
            if (p.griglia(x, y) != vuoto) return y;
        return righe;
    }
    // Takes one digit per click, so it can reach columns 0 to 9 only; clicks outside the board
    // must pass a pixel themselves.
    void clicca(const std::string& colonne_) {
        for (char c : colonne_) p.Image1MouseDown(pixel(c - '0'));
    }

    // Must be declared before the game, which is built on it: members are constructed in this
    // order and destroyed in reverse.
    test::RecordingWorld mondo;
    Partita p{mondo, mondo, mondo, mondo, mondo};
};

TEST_F(PartitaTest, ResetClearsTheBoardAndPaintsItWhateverItHeld) {
    test::gioca(p.griglia, "0011223");
    p.turno = giallo;
    p.occupato = true;
    // Drops the calls logged since the fixture was built, so that the single "vuota" below can
    // come only from this reset.
    mondo.dimentica();
    p.inizializza();
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(mondo.log, std::vector<test::Chiamata>{test::Chiamata("vuota")});
}

TEST_F(PartitaTest, StartUpLocksTheBoardForTheMenu) {
    p.FormCreate();
    EXPECT_TRUE(p.occupato);
    clicca("0");
    EXPECT_EQ(p.griglia(0, 9), vuoto);
}

// Where a token comes to rest, and that the cell is written only when it gets there.
TEST_F(PartitaTest, TokenRestsOnTheStackAndIsStoredOnlyAtTheEnd) {
    // The landing row is 9 minus the tokens already there, and the fall waits once for each row
    // above it: with 3 tokens it stops at row 6 after waits at rows 0 to 5.
    struct Caso {
        int gia;  // tokens already in column 4
        int riga, attese;
    };
    const Caso casi[] = {{0, 9, 9}, {3, 6, 6}, {9, 0, 0}};
    for (const auto& caso : casi) {
        p.inizializza();
        for (int i = 0; i < caso.gia; ++i) p.griglia.imposta(4, 9 - i, giallo);
        int attese = 0;
        // Set again in each round because it refers to that round's counter and case.
        mondo.on_wait = [&](int) {
            ++attese;
            EXPECT_EQ(p.griglia(4, caso.riga), vuoto) << "landing cell written during the fall";
        };
        EXPECT_TRUE(p.cadi(4, 0, rosso));
        EXPECT_EQ(p.griglia(4, caso.riga), rosso) << caso.gia;
        EXPECT_EQ(attese, caso.attese) << caso.gia;
    }
    EXPECT_FALSE(p.griglia.colonna_aperta(4));
}

TEST_F(PartitaTest, TenDropsFillAColumnBottomUp) {
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(p.cadi(7, 0, i % 2 == 0 ? rosso : giallo));
        EXPECT_EQ(riga_in_cima(7), 9 - i);
    }
    EXPECT_FALSE(p.griglia.colonna_aperta(7));
}

// A drop given a full column or a column off the board changes nothing and paints nothing.
TEST_F(PartitaTest, DropRefusesFullAndOutsideColumns) {
    test::gioca(p.griglia, "3333333333");
    const Griglia prima = p.griglia;
    mondo.dimentica();
    // Column 3 is full, -1 and 10 touch the board's edges, and 100 lies beyond even the wall
    // border.
    for (int x : {3, -1, 10, 15, -5, 100}) EXPECT_FALSE(p.cadi(x, 0, rosso)) << x;
    EXPECT_EQ(p.griglia, prima);
    EXPECT_TRUE(mondo.log.empty());
}

// Each refreshed frame of a fall shows the token in exactly one cell of its column.
TEST_F(PartitaTest, FallShowsTheTokenInOneCellPerFrame) {
    std::vector<int> righe_viste;
    // Looks at the picture, not the grid, because the grid gets the token only when the fall ends.
    // A step that drew the new cell without erasing the old one would count 2 here.
    mondo.on_refresh = [&] {
        int viste = 0;
        for (int y = 0; y < righe; ++y)
            if (mondo.mostrato[2][y] == rosso) {
                ++viste;
                righe_viste.push_back(y);
            }
        EXPECT_EQ(viste, 1);
    };
    mondo.dimentica();
    p.cadi(2, 0, rosso);
    EXPECT_EQ(righe_viste, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(mondo.mostrato[2][9], rosso);
    // The last frame is painted but neither refreshed nor waited on.
    ASSERT_GE(mondo.log.size(), 2u);
    EXPECT_EQ(mondo.log.back(), test::Chiamata("disegna", 2, 9, rosso));
    EXPECT_EQ(mondo.log[mondo.log.size() - 2], test::Chiamata("cancella", 2, 8));
    // Each step erases the cell above before drawing, so the first erase names row -1, off the
    // board.
    EXPECT_EQ(mondo.log.front(), test::Chiamata("cancella", 2, -1));
    for (const auto& w : mondo.solo("attendi")) EXPECT_EQ(w.valore, 100);
}

TEST_F(PartitaTest, DropIntoAnAlmostFullColumnStoresAtTheTopWithoutWaiting) {
    test::gioca(p.griglia, "555555555");
    mondo.dimentica();
    p.cadi(5, 0, giallo);
    // With nine tokens in place the landing row is 0, so the first step is also the last: one
    // erase and one draw, with no refresh or wait.
    EXPECT_EQ(mondo.log, (std::vector<test::Chiamata>{{"cancella", 5, -1}, {"disegna", 5, 0, giallo}}));
}

TEST_F(PartitaTest, ClicksAreRefusedByFlagsFullColumnsAndTheWallColumn) {
    struct Caso {
        const char* nome;
        bool modospettatore, attesa, occupato;
        int x;
    };
    // The flag cases click column 0, which is open, so only the flag can refuse them. Pixel 650 is
    // column 10, the wall. Pixel -1 needs its own refusal, since -1 / 65 is 0 in C++ and would
    // name an open column.
    const Caso casi[] = {
        {"watching", true, false, false, pixel(0)},
        {"waiting for the opponent", false, true, false, pixel(0)},
        {"menu or move", false, false, true, pixel(0)},
        {"full column", false, false, false, pixel(1)},
        {"right edge pixel 650", false, false, false, 650},
        {"left of the board", false, false, false, -1},
    };
    for (const auto& caso : casi) {
        p.inizializza();
        test::gioca(p.griglia, "1111111111");
        const Griglia prima = p.griglia;
        // Set after the reset, which clears occupato and would undo that case.
        p.modospettatore = caso.modospettatore;
        p.attesa = caso.attesa;
        p.occupato = caso.occupato;
        mondo.dimentica();
        p.Image1MouseDown(caso.x);
        EXPECT_EQ(p.griglia, prima) << caso.nome;
        EXPECT_TRUE(mondo.log.empty()) << caso.nome;
    }
}

TEST_F(PartitaTest, PixelsMapToColumnsByWholeCells) {
    struct Caso {
        int x, colonna;
    };
    // The pairs sit on cell edges: 64 / 65 is 0, 65 / 65 is 1, and 649 is the last pixel of column
    // 9.
    for (auto [x, colonna] : {Caso{0, 0}, Caso{64, 0}, Caso{65, 1}, Caso{649, 9}}) {
        p.inizializza();
        p.Image1MouseDown(x);
        EXPECT_EQ(p.griglia(colonna, 9), rosso) << x;
    }
}

TEST_F(PartitaTest, TwoPlayersAtThisPcAlternateWithTheLabel) {
    clicca("0");
    EXPECT_EQ(p.griglia(0, 9), rosso);
    EXPECT_EQ(mondo.etichetta, turno_giallo);
    clicca("0");
    EXPECT_EQ(p.griglia(0, 8), giallo);
    EXPECT_EQ(mondo.etichetta, turno_rosso);
    EXPECT_FALSE(p.occupato);
}

TEST_F(PartitaTest, AWinIsAnnouncedTheBoardResetAndYellowOpensTheNextGame) {
    // Red has the odd clicks, so the seventh is its fourth token in column 0, against three yellow
    // ones in column 1.
    clicca("0101010");  // red completes column 0
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_EQ(p.turno, giallo);
    EXPECT_EQ(mondo.etichetta, turno_giallo);
    clicca("5");
    EXPECT_EQ(p.griglia(5, 9), giallo);
}

TEST_F(PartitaTest, WhenTheBoardIsFullNoColumnTakesAClick) {
    // Fills the board with 0 and 1 so that no four equal cells line up: along a row they come in
    // pairs, 0 0 1 1, and down a column they alternate.
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y) p.griglia.imposta(x, y, static_cast<Byte>((x / 2 + y) % 2));
    const Griglia prima = p.griglia;
    for (int x = 0; x < colonne; ++x) p.Image1MouseDown(pixel(x));
    EXPECT_EQ(p.griglia, prima);
}

// The computer side of the table of who opens each game.
class ControComputer : public PartitaTest {
protected:
    // Scripts the computer: each request takes the next column from risposte, or gets -2 once the
    // list is empty. It also notes the colour asked for and checks that the game passes its own
    // grid and not a copy.
    ControComputer() {
        p.controcomputer = true;
        p.mossa_computer = [this](const Griglia& g, Byte c) {
            colori_computer.push_back(c);
            EXPECT_EQ(&g, &p.griglia);
            if (risposte.empty()) return -2;
            const int r = risposte.front();
            risposte.erase(risposte.begin());
            return r;
        };
    }
    std::vector<int> risposte;
    std::vector<Byte> colori_computer;
};

TEST_F(ControComputer, EachClickIsAnsweredAtOnceAndTheLabelEndsAtRed) {
    risposte = {5, 5};
    clicca("0");
    EXPECT_EQ(p.griglia(0, 9), rosso);
    EXPECT_EQ(p.griglia(5, 9), giallo);
    EXPECT_EQ(mondo.etichetta, turno_rosso);
    clicca("1");
    EXPECT_EQ(p.griglia(5, 8), giallo);
    EXPECT_EQ(colori_computer, (std::vector<Byte>{giallo, giallo}));
    EXPECT_FALSE(p.occupato);
}

TEST_F(ControComputer, AfterThePlayersWinTheComputerOpensWithYellow) {
    // Three replies go between the player's four clicks; the fourth click wins, so the 4 is left
    // for the opening move of the next game.
    risposte = {9, 9, 9, 4};
    clicca("0000");
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    // The reply ran on the empty board right after the box.
    Griglia atteso;
    atteso.imposta(4, 9, giallo);
    EXPECT_EQ(p.griglia, atteso);
    EXPECT_EQ(mondo.etichetta, turno_rosso);
    clicca("0");
    EXPECT_EQ(p.griglia(0, 9), rosso);
}

TEST_F(ControComputer, AfterTheComputersWinThePlayerOpensWithYellow) {
    // Red's tokens in columns 0, 2, 4 and 6 never touch, so the fourth 9 ends the game. Yellow
    // then opens although yellow moved last, which swaps the colours of player and computer.
    risposte = {9, 9, 9, 9};  // yellow stacks column 9 while red spreads out
    clicca("024");
    clicca("6");
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il giallo"});
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_EQ(mondo.etichetta, turno_giallo);
    clicca("3");
    EXPECT_EQ(p.griglia(3, 9), giallo);
    EXPECT_EQ(colori_computer.back(), rosso);
}

// The computer never writes over a token: a full column, no column or no reply means no
// move and no turn switch.
TEST_F(ControComputer, AReplyThatNamesNoOpenColumnIsNoMove) {
    // The values stand for no reply, a full column and the wall column. Column 3 was filled with
    // red first, so its tenth token, at row 0, is yellow and must stay so.
    for (int risposta : {-2, 3, 10}) {
        p.inizializza();
        test::gioca(p.griglia, "3333333333");
        const std::string etichetta = mondo.etichetta;
        risposte = {risposta};
        clicca("0");
        EXPECT_EQ(p.griglia(0, 9), rosso) << risposta;
        EXPECT_EQ(p.griglia(3, 0), giallo) << risposta << ": top of the full column kept";
        EXPECT_EQ(p.turno, giallo) << risposta << ": only the player's switch";
        EXPECT_FALSE(p.occupato);
    }
}

// Naming an opponent and a channel makes this a match. The log is emptied last, so its first entry
// belongs to the first click.
class ControIrc : public PartitaTest {
protected:
    ControIrc() {
        p.nomeavversario = "Anna";
        p.canalepartita = "#TB4S471180";
        mondo.dimentica();
    }
};

TEST_F(ControIrc, OwnMoveIsSentToTheOpponentThenTheChannelBeforeTheFall) {
    clicca("7");
    const std::vector<std::pair<std::string, std::string>> attesi{{"Anna", "7"},
                                                                  {"#TB4S471180", "7"}};
    EXPECT_EQ(mondo.inviati, attesi);
    ASSERT_GE(mondo.log.size(), 3u);
    EXPECT_EQ(mondo.log[0].cosa, "invia");
    EXPECT_EQ(mondo.log[1].cosa, "invia");
    EXPECT_EQ(mondo.log[2], test::Chiamata("turno", 0, 0, 0, turno_avversario));
    EXPECT_EQ(p.griglia(7, 9), rosso);
    EXPECT_TRUE(p.attesa);
    EXPECT_TRUE(p.partitainiziata);
    // The move itself is over, so it is attesa, not occupato, that refuses the next click.
    EXPECT_FALSE(p.occupato);
    mondo.dimentica();
    clicca("6");
    EXPECT_TRUE(mondo.inviati.empty()) << "no click until the opponent's move arrives";
}

TEST_F(ControIrc, OwnWinningMoveCallsTheSpectatorsSaysHaiVintoResetsAndKeepsWaiting) {
    test::metti(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    p.nspettatori = 2;
    std::vector<std::string> ordine;
    // The hook leaves nspettatori alone, so the 0 expected below is the game's own doing after the
    // call.
    p.chiama_spettatori = [&] { ordine.push_back("chiamati"); };
    mondo.on_message = [&](const std::string& t) { ordine.push_back(t); };
    clicca("3");
    EXPECT_EQ(ordine, (std::vector<std::string>{"chiamati", "Hai vinto"}));
    EXPECT_EQ(p.nspettatori, 0);
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_TRUE(p.attesa);
}

// A new game started while the game-end box is open is left alone when the box closes: its
// waiting list is not emptied, its board not reset.
TEST_F(ControIrc, ANewGameStartedDuringTheGameEndBoxIsKept) {
    test::metti(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    // Runs while the box is open. The token and the count of 1 are marks of the new game: if the
    // old move carried on with its clean-up, both would be lost.
    mondo.on_message = [&](const std::string&) {
        p.interrompi_mossa();
        p.inizializza();
        p.griglia.imposta(5, 9, giallo);
        p.nspettatori = 1;
    };
    clicca("3");
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Hai vinto"});
    EXPECT_EQ(p.nspettatori, 1);
    EXPECT_EQ(p.griglia(5, 9), giallo);
}

// A new game started while a move animates never receives that move's token, and the old
// move does not switch the turn or reset the new game.
TEST_F(PartitaTest, ANewGameDuringAFallAbandonsTheOldMove) {
    int attese = 0;
    // A fall to row 9 waits nine times, so the third wait is well before landing. The old move has
    // to be interrupted before the reset, as a new game does.
    mondo.on_wait = [&](int) {
        if (++attese == 3) {
            p.interrompi_mossa();
            p.inizializza();
            p.controcomputer = false;
        }
    };
    p.controcomputer = true;
    // A reply from the abandoned move would leave a token in column 0, so the empty board below
    // rules that out too.
    p.mossa_computer = [](const Griglia&, Byte) { return 0; };
    clicca("4");
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_EQ(p.turno, rosso);
    EXPECT_FALSE(p.occupato);
    EXPECT_EQ(mondo.etichetta, "Turno : Rosso");
    EXPECT_FALSE(p.mossa_in_corso());
    mondo.on_wait = nullptr;
    clicca("4");
    EXPECT_EQ(p.griglia(4, 9), rosso);
}

TEST_F(PartitaTest, ANewGameDuringAFlashAbandonsTheWinAnnouncement) {
    test::metti(p.griglia, rosso, {{0, 9}, {1, 9}, {2, 9}});
    p.turno = rosso;
    mondo.on_wait = [&](int ms) {
        // The fall waits 100 ms a step; this duration marks the flash, when the win is already
        // found but not yet announced.
        if (ms == ms_mezzo_lampo) {
            p.interrompi_mossa();
            p.inizializza();
        }
    };
    clicca("3");
    EXPECT_TRUE(mondo.messaggi.empty());
    EXPECT_EQ(p.griglia, Griglia{});
    EXPECT_EQ(p.turno, rosso);
}

// IRC events posted during a move run after it, in order; clicks during a received move
// are refused.
TEST_F(PartitaTest, EventsPostedDuringAMoveWaitUntilItEnds) {
    std::vector<std::string> ordine;
    mondo.on_wait = [&](int) {
        // Posts on the first wait only. "durante" is added after both posts, so it comes first
        // only if posting queues the events without running them.
        if (ordine.empty()) {
            p.eventi.post([&] { ordine.push_back("primo"); });
            p.eventi.post([&] { ordine.push_back("secondo"); });
            ordine.push_back("durante");
        }
    };
    clicca("4");
    EXPECT_EQ(ordine, (std::vector<std::string>{"durante", "primo", "secondo"}));
}

TEST_F(PartitaTest, AClickDuringAReceivedMoveIsRefused) {
    {
        // Holds the game in a move for this scope alone, with no token falling; once it is
        // destroyed the same click is accepted.
        Partita::MoveGuard ricevuta(p);
        p.Image1MouseDown(pixel(2));
    }
    EXPECT_EQ(p.griglia(2, 9), vuoto);
    p.Image1MouseDown(pixel(2));
    EXPECT_EQ(p.griglia(2, 9), rosso);
}

}  // namespace
}  // namespace tq4
