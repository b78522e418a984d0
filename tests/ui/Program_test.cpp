// One copy of the program as main() makes it: its games counted in the statistics of its
// settings file, each the moment it ends.

#include "Program.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "RememberedConnection.h"
#include "StatisticsBox.h"
#include "recorders.h"

namespace tq4::test {
namespace {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        Program::Options o;
        o.substitutes.frames = &world;
        o.substitutes.dialogs = &world;
        o.settingsPath = path();
        program = std::make_unique<Program>(o);
        program->mainWindow.soundButton->setChecked(false);  // silent, through the toggle
        program->mainWindow.show();
    }
    QString path() const { return dir.filePath(QStringLiteral("tarvoquinzo4.conf")); }
    void clickColumns(const std::string& columns) {
        for (char c : columns)
            QTest::mouseClick(program->mainWindow.board, Qt::LeftButton, {},
                              QPoint(kCellSide * (c - '0') + 30, 300));
    }
    // The statistics as a new run would find them in the file.
    Statistics kept() {
        SettingsFile file(path());
        return loadStatistics(file);
    }

    QTemporaryDir dir;
    RecordingWorld world;
    std::unique_ptr<Program> program;
};

TEST_F(ProgramTest, EveryGameOfThePlayerIsCountedAtOnce) {
    QTest::mouseClick(program->mainWindow.twoPlayersButton, Qt::LeftButton);
    clickColumns("0101010");  // red wins
    clickColumns("1010101");  // yellow opens and wins
    EXPECT_EQ(kept().onePc(), (Statistics::OnePc{1, 1, 0}));

    program->mainWindow.showMenuOverBoard();
    program->mainWindow.levelBox->setLevel(ComputerLevel::Easy);
    program->game().computerMove = [](const Grid&, Byte) { return 9; };
    QTest::mouseClick(program->mainWindow.playComputerButton, Qt::LeftButton);
    clickColumns("0000");  // the player stacks column 0 while the computer stacks 9
    EXPECT_EQ(kept().computer(ComputerLevel::Easy), (Statistics::Games{1, 0, 0}));
    EXPECT_EQ(kept().computer(ComputerLevel::Medium), (Statistics::Games{}));
}

// "Statistiche" opens the box of what is kept; "Suoni" is a toggle kept in the settings file.
TEST_F(ProgramTest, TheMenuOpensTheStatisticsAndTogglesTheSounds) {
    QTest::mouseClick(program->mainWindow.statisticsButton, Qt::LeftButton);
    auto* box = program->mainWindow.findChild<StatisticsBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    box->close();

    EXPECT_FALSE(program->mainWindow.soundButton->isChecked()) << "off, as the test set it";
    QCheckBox* sounds = program->mainWindow.soundButton;
    QTest::mouseClick(sounds, Qt::LeftButton, {}, QPoint(8, sounds->height() / 2));
    EXPECT_TRUE(program->sounds.isEnabled());
    SettingsFile file(path());
    EXPECT_TRUE(file.read().value(SoundPlayer::kEnabledKey).toBool());
}

// The IRC side costs nothing until the player opens the IRC panel; then it is made once, with
// the remembered nickname in its box, and the panel's controls reach it.
TEST_F(ProgramTest, TheIrcSideIsMadeWhenTheIrcPanelFirstOpens) {
    {
        SettingsFile file(path());
        RememberedConnection::Connection kept;
        kept.nick = QStringLiteral("Anna");
        kept.server = QStringLiteral("127.0.0.1");
        kept.port = 6667;
        ASSERT_TRUE(RememberedConnection(file).remember(kept, {}));
    }
    program = nullptr;
    Program::Options o;
    o.substitutes.frames = &world;
    o.substitutes.dialogs = &world;
    o.settingsPath = path();
    program = std::make_unique<Program>(o);
    program->mainWindow.show();
    QTest::mouseClick(program->mainWindow.twoPlayersButton, Qt::LeftButton);
    clickColumns("3");
    program->mainWindow.showMenuOverBoard();
    EXPECT_FALSE(program->hasIrcSide()) << "a game at this PC needs no IRC side";
    EXPECT_EQ(program->mainWindow.chatWindow, nullptr);

    QTest::mouseClick(program->mainWindow.ircButton, Qt::LeftButton);
    ASSERT_TRUE(program->hasIrcSide());
    IrcSide* made = &program->ircSide();
    EXPECT_EQ(program->mainWindow.nickEdit->text(), QStringLiteral("Anna"));
    EXPECT_EQ(program->mainWindow.chatWindow, &made->chatWindow);
    QTest::mouseClick(program->mainWindow.chatWindowButton, Qt::LeftButton);
    EXPECT_TRUE(made->chatWindow.isVisible());

    QTest::mouseClick(program->mainWindow.backFromIrcButton, Qt::LeftButton);
    QTest::mouseClick(program->mainWindow.ircButton, Qt::LeftButton);
    EXPECT_EQ(&program->ircSide(), made) << "made once";
}

}  // namespace
}  // namespace tq4::test
