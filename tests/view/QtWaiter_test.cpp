#include "QtWaiter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "Image1.h"

namespace tq4 {
namespace {

constexpr int un_ora = 3600 * 1000;

// The window must keep working during a fall: timers and posted work run inside the wait.
TEST(QtWaiterTest, EventsAreHandledDuringAWaitAndItLastsItsTime) {
    QtWaiter attese;
    bool eseguito = false;
    QTimer::singleShot(0, [&] { eseguito = true; });
    QElapsedTimer orologio;
    orologio.start();
    attese.attendi(20);
    EXPECT_TRUE(eseguito);
    EXPECT_GE(orologio.elapsed(), 19);
    EXPECT_EQ(attese.attese_in_corso(), 0);
}

// A new game abandons the move under way: every wait in progress, nested ones included,
// must return at once. Were it not so, this test would wait an hour.
TEST(QtWaiterTest, InterrompiEndsEveryWaitInProgress) {
    QtWaiter attese;
    std::vector<std::string> ordine;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(attese.attese_in_corso(), 2);
            attese.interrompi();
            ordine.push_back("interrotte");
        });
        attese.attendi(un_ora);
        ordine.push_back("interna");
    });
    QElapsedTimer orologio;
    orologio.start();
    attese.attendi(un_ora);
    ordine.push_back("esterna");
    EXPECT_LT(orologio.elapsed(), un_ora);
    EXPECT_EQ(ordine, (std::vector<std::string>{"interrotte", "interna", "esterna"}));
    EXPECT_EQ(attese.attese_in_corso(), 0);

    // Only the waits then in progress: a later one runs its time.
    bool dopo = false;
    QTimer::singleShot(0, [&] { dopo = true; });
    attese.attendi(1);
    EXPECT_TRUE(dopo);
}

// The board shows each frame: a change painted before a wait reaches the screen in it.
TEST(QtWaiterTest, TheBoardRepaintsDuringAWait) {
    BoardCanvas tela;
    tela.dipingi_griglia_vuota();
    Image1 immagine(tela);
    immagine.resize(651, 651);
    immagine.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&immagine));
    QTest::qWait(0);

    struct Conta : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } dipinti;
    immagine.installEventFilter(&dipinti);
    tela.disegna_gettoni(4, 4, rosso);
    QtWaiter attese;
    attese.attendi(30);
    EXPECT_GE(dipinti.n, 1);
    immagine.removeEventFilter(&dipinti);
}

}  // namespace
}  // namespace tq4
