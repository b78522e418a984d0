// The level box in the menu: where it sits, that the IRC panel covers it, and that the
// choice is kept in the settings file between runs.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "OpenerBox.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

using LevelBoxTest = WindowTest;

// Beside "Sfida il computer", clear of every other control of the menu, showing the three
// levels with "Facile" chosen.
TEST_F(LevelBoxTest, SitsBesideSfidaIlComputerClearOfTheOtherControls) {
    QComboBox* box = form.levelBox;
    EXPECT_EQ(box->parentWidget(), form.menu);
    EXPECT_EQ(box->geometry(), QRect(385, 80, 110, 25));
    EXPECT_TRUE(box->isVisible());
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Facile"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Medio"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Difficile"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Facile"));
    EXPECT_EQ(form.levelBox->level(), ComputerLevel::Easy);
    EXPECT_TRUE(form.menu->rect().contains(box->geometry()));
    EXPECT_LE(box->sizeHint().width(), box->width()) << "the longest name fits";
    for (QWidget* w : form.menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == box || w->isHidden()) continue;
        EXPECT_FALSE(w->geometry().intersects(box->geometry())) << w->objectName().toStdString();
    }
}

// Tab goes from "Sfida il computer" to the level; with the IRC panel over the menu the box
// is hidden and Tab never lands on it; back from the panel, it shows again.
TEST_F(LevelBoxTest, TheIrcPanelCoversItForTheMouseAndForTab) {
    form.playComputerButton->setFocus();
    QTest::keyClick(form.playComputerButton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.levelBox);

    press(form.ircButton);
    EXPECT_FALSE(form.levelBox->isVisible());
    form.nickEdit->setFocus();
    std::set<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        reached.insert(w);
        EXPECT_NE(w, form.levelBox);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_GT(reached.size(), 3u) << "Tab went round the panel";

    press(form.backFromIrcButton);
    EXPECT_TRUE(form.levelBox->isVisible());
    // The menu hidden and shown again with the panel still open keeps the box covered.
    press(form.ircButton);
    const PlainSeat opponent(Seat::Kind::Network);
    form.game.beginMatch(opponent, false);
    form.startMatchBoard();
    esc();
    EXPECT_TRUE(menu());
    EXPECT_FALSE(form.levelBox->isVisible());
}

struct Window {
    RecordingWorld world;
    RandomSource random{1};
    MainWindow form{random, MainWindow::Substitutes{&world, &world}};
};

// The choice is written to the settings file as it is made and read back by the next run;
// a value the program does not know leaves "Facile".
TEST(LevelBoxSettingsTest, TheChoiceIsKeptBetweenRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    {
        SettingsFile file(path);
        file.write([](QSettings& s) {
            s.setValue(QStringLiteral("server"), QStringLiteral("irc.example.org"));
        });
        Window run;
        run.form.levelBox->remember(file);
        EXPECT_EQ(run.form.levelBox->level(), ComputerLevel::Easy);
        EXPECT_FALSE(file.read().contains(QStringLiteral("computer/level")));
        run.form.levelBox->setCurrentIndex(2);
        EXPECT_EQ(file.read().value(QStringLiteral("computer/level")).toString(),
                  QStringLiteral("Difficile"));
    }
    {
        SettingsFile file(path);
        EXPECT_EQ(file.read().value(QStringLiteral("server")).toString(),
                  QStringLiteral("irc.example.org"))
            << "the IRC settings stay";
        Window run;
        run.form.levelBox->remember(file);
        EXPECT_EQ(run.form.levelBox->level(), ComputerLevel::Hard);
        run.form.levelBox->setCurrentIndex(1);
    }
    {
        SettingsFile file(path);
        Window run;
        run.form.levelBox->remember(file);
        EXPECT_EQ(run.form.levelBox->currentText(), QStringLiteral("Medio"));
    }
    // Names are read without regard to case ("difficile" is Difficile); anything else is Facile.
    for (const char* bad : {"Impossibile", "", "Difficilissimo", "2"}) {
        SCOPED_TRACE(bad);
        SettingsFile file(path);
        file.write([&](QSettings& s) {
            s.setValue(QStringLiteral("computer/level"), QString::fromUtf8(bad));
        });
        Window run;
        run.form.levelBox->remember(file);
        EXPECT_EQ(run.form.levelBox->level(), ComputerLevel::Easy);
    }
}

// A board lists the levels it offers: "Perfetto" on 7 x 6 only. A level the new board does
// not offer gives way to the strongest it does, and the settings file keeps the player's.
TEST_F(LevelBoxTest, ListsTheLevelsOfTheBoardPerfettoOnSevenBySixOnly) {
    LevelBox* box = form.levelBox;
    box->setLevel(ComputerLevel::Medium);
    box->offerLevelsFor(7, 6);
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(3), QStringLiteral("Perfetto"));
    EXPECT_EQ(box->level(), ComputerLevel::Medium);
    box->setLevel(ComputerLevel::Perfect);
    EXPECT_EQ(box->level(), ComputerLevel::Perfect);
    for (const auto& [w, h] : {std::pair{10, 10}, {8, 7}, {9, 7}}) {
        box->offerLevelsFor(7, 6);
        box->setLevel(ComputerLevel::Perfect);
        box->offerLevelsFor(w, h);
        EXPECT_EQ(box->count(), 3) << w << 'x' << h;
        EXPECT_EQ(box->level(), ComputerLevel::Hard) << w << 'x' << h;
    }
}

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// Who opens against the computer: "A turno" by default, kept in the settings file as it is
// chosen and read back by the next run, under the panel like the level.
TEST(OpenerBoxTest, TheChoiceIsKeptBetweenRunsAndTheGameFollowsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    {
        SettingsFile file(path);
        Window run;
        run.form.openerBox->remember(file);
        EXPECT_EQ(run.form.openerBox->opener(), Opener::ByTurns);
        EXPECT_EQ(run.form.openerBox->currentText(), QStringLiteral("A turno"));
        run.form.openerBox->setOpener(Opener::Computer);
        EXPECT_EQ(file.read().value(OpenerBox::kSettingsKey).toString(),
                  QStringLiteral("Computer"));
    }
    SettingsFile file(path);
    Window run;
    run.form.openerBox->remember(file);
    EXPECT_EQ(run.form.openerBox->opener(), Opener::Computer);
    run.form.game.computerMove = [](const Grid&, Byte) { return 4; };
    run.form.playComputerClicked();
    EXPECT_EQ(run.form.game.humanColour, kYellow);
    EXPECT_EQ(run.form.game.grid(4, 9), kRed) << "the computer made the first move";
    run.form.ircClicked();
    EXPECT_FALSE(run.form.openerBox->isVisibleTo(&run.form)) << "covered by the panel";
}

}  // namespace
}  // namespace tq4::test
