// Escape, the menu and the close box while a token is falling or a line is flashing: the
// window keeps answering, and a new game never receives the old move.

#include <QAction>
#include <QTimer>

#include "finestra.h"

namespace tq4::test {
namespace {

using MossaInterrottaTest = FinestraTest;

// A new game started from the menu in the middle of a fall gets neither the falling token
// nor the old move's turn switch or computer reply.
TEST_F(MossaInterrottaTest, NewGameDuringAFallAbandonsTheOldMove) {
    for (QPushButton* nuova : {form.Button1, form.Button2}) {
        SCOPED_TRACE(nuova->text().toStdString());
        if (!menu()) esc();
        premi(form.Button1);
        int attese = 0;
        mondo.on_wait = [&](int) {
            if (++attese != 3) return;
            esc();
            EXPECT_TRUE(menu()) << "Escape answered during the fall";
            premi(nuova);
        };
        clicca_colonne("5");
        mondo.on_wait = nullptr;

        EXPECT_EQ(attese, 3) << "the old move waits no more";
        EXPECT_EQ(form.partita.griglia, Griglia{});
        EXPECT_EQ(form.tela.immagine(), vuota());
        EXPECT_EQ(form.partita.turno, rosso);
        EXPECT_FALSE(form.partita.occupato);
        EXPECT_FALSE(form.partita.mossa_in_corso());
        EXPECT_TRUE(form.Action1->isEnabled());
        EXPECT_FALSE(menu());

        clicca_colonne("5");
        EXPECT_EQ(cella(5, 9), rosso) << "the new game takes clicks";
    }
}

// The same with the real waits: the window's event loop runs the Escape and the menu
// click inside the first pause of the fall, and the pause ends there.
TEST(MossaInterrottaQtTest, NewGameDuringARealFall) {
    RecordingWorld mondo;
    RandomSource caso{3};
    TForm1 form(mondo, caso, TForm1::Sostituti{nullptr, &mondo});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    bool eseguito = false;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.partita.mossa_in_corso());
        EXPECT_EQ(form.attese.attese_in_corso(), 1);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.GroupBox2->isHidden());
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        eseguito = true;
    });
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(30, 30));

    EXPECT_TRUE(eseguito);
    EXPECT_EQ(form.attese.attese_in_corso(), 0);
    EXPECT_FALSE(form.partita.mossa_in_corso());
    EXPECT_EQ(form.partita.griglia, Griglia{});
    EXPECT_TRUE(form.partita.controcomputer);
    EXPECT_FALSE(form.partita.occupato);
}

// Escape during a fall brings the menu back while the token goes on falling; the move
// ends stored and the board stays locked under the menu.
TEST_F(MossaInterrottaTest, EscapeDuringAFallLetsTheMoveFinishUnderTheMenu) {
    premi(form.Button2);
    int attese = 0;
    mondo.on_wait = [&](int) {
        if (++attese == 2) esc();
    };
    clicca_colonne("8");
    mondo.on_wait = nullptr;
    EXPECT_EQ(attese, 9);
    EXPECT_EQ(cella(8, 9), rosso);
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.partita.occupato) << "clicks beside the menu must stay refused";
    clicca(10, Qt::LeftButton, 10);
    clicca(640, Qt::RightButton, 620);
    EXPECT_EQ(cella(0, 9), vuoto);
    EXPECT_EQ(cella(9, 9), vuoto);
    premi(form.Button5);
    clicca_colonne("8");
    EXPECT_EQ(cella(8, 8), giallo);
}

// The same for Escape during the flash of a winning line: the win is announced and the
// board reset, but the menu keeps the board locked.
TEST_F(MossaInterrottaTest, EscapeDuringAWinningFlashKeepsTheBoardLocked) {
    premi(form.Button2);
    clicca_colonne("010101");
    mondo.on_wait = [&](int ms) {
        if (ms == 150 && menu() == false) esc();
    };
    clicca_colonne("0");
    mondo.on_wait = nullptr;
    EXPECT_EQ(mondo.messaggi, std::vector<std::string>{"Ha vinto il rosso"});
    EXPECT_EQ(form.partita.griglia, Griglia{});
    EXPECT_TRUE(menu());
    EXPECT_TRUE(form.partita.occupato);
}

// A click during a fall is refused, from any mouse button.
TEST_F(MossaInterrottaTest, ClickDuringAFallIsRefused) {
    premi(form.Button2);
    mondo.on_wait = [&](int) {
        clicca(65 * 3 + 5, Qt::LeftButton);
        clicca(65 * 4 + 5, Qt::MiddleButton);
    };
    clicca_colonne("2");
    mondo.on_wait = nullptr;
    EXPECT_EQ(cella(2, 9), rosso);
    EXPECT_EQ(cella(3, 9), vuoto);
    EXPECT_EQ(cella(4, 9), vuoto);
    EXPECT_EQ(etichetta(), "Turno : Giallo");
}

// The close box during a real fall closes the window at once and the move stops there.
TEST(MossaInterrottaQtTest, CloseDuringARealFall) {
    RecordingWorld mondo;
    RandomSource caso{3};
    TForm1 form(mondo, caso, TForm1::Sostituti{nullptr, &mondo});
    int disconnessioni = 0;
    form.disconnetti_irc = [&] { ++disconnessioni; };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(disconnessioni, 1);
    EXPECT_EQ(form.attese.attese_in_corso(), 0);
    EXPECT_FALSE(form.partita.mossa_in_corso());
    EXPECT_EQ(form.partita.griglia, Griglia{}) << "nothing stored after the close";
}

}  // namespace
}  // namespace tq4::test
