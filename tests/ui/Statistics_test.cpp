// The statistics: the counting itself, and the store on a real settings file in a scratch
// folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "LogRecorder.h"
#include "SettingsFile.h"
#include "StatisticsStore.h"

namespace tq4::test {
namespace {

using Result = Statistics::Result;
using Opponent = Statistics::Opponent;

// Each result lands in its own count, and only there.
TEST(Statistics, CountsEachResultWhereItBelongs) {
    Statistics s;
    s.addComputerGame(ComputerLevel::Easy, Result::Won);
    s.addComputerGame(ComputerLevel::Easy, Result::Won);
    s.addComputerGame(ComputerLevel::Medium, Result::Lost);
    s.addComputerGame(ComputerLevel::Hard, Result::Drawn);
    s.addOnePcGame(kRed);
    s.addOnePcGame(kYellow);
    s.addOnePcGame(kYellow);
    s.addOnePcGame(kEmpty);
    s.addMatchGame(QStringLiteral("Anna"), Result::Won);
    s.addMatchGame(QStringLiteral("Anna"), Result::Drawn);
    s.addAbandonedGame(QStringLiteral("Anna"));
    s.addMatchGame(QStringLiteral("Bruno"), Result::Lost);

    EXPECT_EQ(s.computer(ComputerLevel::Easy), (Statistics::Games{2, 0, 0}));
    EXPECT_EQ(s.computer(ComputerLevel::Medium), (Statistics::Games{0, 1, 0}));
    EXPECT_EQ(s.computer(ComputerLevel::Hard), (Statistics::Games{0, 0, 1}));
    EXPECT_EQ(s.onePc(), (Statistics::OnePc{1, 2, 1}));
    EXPECT_EQ(s.opponents(), (std::vector<Opponent>{{"Bruno", 0, 1, 0, 0}, {"Anna", 1, 0, 1, 1}}));
    EXPECT_FALSE(s.isEmpty());
    EXPECT_TRUE(Statistics{}.isEmpty());
}

// IRC takes "Anna" and "ANNA", "[x]" and "{x}" for one nickname: one opponent, under the
// spelling seen last, who becomes the most recent.
TEST(Statistics, OpponentsAreOneWhateverTheirCase) {
    Statistics s;
    s.addMatchGame(QStringLiteral("Anna"), Result::Won);
    s.addMatchGame(QStringLiteral("[x]"), Result::Won);
    s.addMatchGame(QStringLiteral("ANNA"), Result::Lost);
    s.addAbandonedGame(QStringLiteral("{X}"));
    EXPECT_EQ(s.opponents(), (std::vector<Opponent>{{"{X}", 1, 0, 0, 1}, {"ANNA", 1, 1, 0, 0}}));
}

// Past the limit the opponent played least recently is let go; playing an old one again
// keeps him.
TEST(Statistics, KeepsTheMostRecentOpponents) {
    Statistics s;
    for (int i = 0; i < Statistics::kMaxOpponents; ++i)
        s.addMatchGame(QStringLiteral("p%1").arg(i), Result::Won);
    s.addMatchGame(QStringLiteral("p0"), Result::Lost);  // p1 is now the least recent
    s.addMatchGame(QStringLiteral("new"), Result::Won);
    ASSERT_EQ(s.opponents().size(), std::size_t(Statistics::kMaxOpponents));
    EXPECT_EQ(s.opponents()[0].nick, QStringLiteral("new"));
    EXPECT_EQ(s.opponents()[1], (Opponent{"p0", 1, 1, 0, 0}));
    EXPECT_EQ(s.opponents().back().nick, QStringLiteral("p2"));

    EXPECT_FALSE(s.appendOpponent({QStringLiteral("late"), 1, 0, 0, 0}));
    Statistics loading;
    EXPECT_TRUE(loading.appendOpponent({QStringLiteral("Anna"), 1, 0, 0, 0}));
    EXPECT_FALSE(loading.appendOpponent({QStringLiteral("anna"), 5, 0, 0, 0}));
    EXPECT_EQ(loading.opponents().size(), 1u);
}

class StatisticsStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("tarvoquinzo4.conf")); }
    void putFile(const QByteArray& content) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QTemporaryDir dir;
};

// Each game is in the file the moment it is added, and a later run reads back the same.
TEST_F(StatisticsStoreTest, EachGameIsWrittenAtOnceAndReadBack) {
    Statistics expected;
    {
        SettingsFile file(path());
        StatisticsStore store(file);
        QSignalSpy changed(&store, &StatisticsStore::changed);
        store.addComputerGame(ComputerLevel::Medium, Result::Won);
        expected.addComputerGame(ComputerLevel::Medium, Result::Won);
        EXPECT_EQ(QSettings(path(), QSettings::IniFormat)
                      .value(QStringLiteral("statistics/computer/Medio/won"))
                      .toInt(),
                  1);
        store.addMatchGame(QStringLiteral("Anna"), Result::Lost);
        store.addAbandonedGame(QStringLiteral("Bruno"));
        store.addOnePcGame(kYellow);
        expected.addMatchGame(QStringLiteral("Anna"), Result::Lost);
        expected.addAbandonedGame(QStringLiteral("Bruno"));
        expected.addOnePcGame(kYellow);
        EXPECT_EQ(store.statistics(), expected);
        EXPECT_EQ(changed.count(), 4);
    }
    SettingsFile file(path());
    EXPECT_EQ(StatisticsStore(file).statistics(), expected);
}

// The games at this PC count per board: the window's own under the keys it always had, the
// others under their board's, written only once played on; a board the window does not
// offer is not counted.
TEST_F(StatisticsStoreTest, GamesAtThisPcAreCountedPerBoard) {
    const BoardSize classic{7, 6}, wide{9, 7};
    Statistics expected;
    {
        SettingsFile file(path());
        StatisticsStore store(file);
        store.addComputerGame(ComputerLevel::Hard, Result::Lost, classic);
        store.addOnePcGame(kRed, classic);
        store.addOnePcGame(kYellow, wide);
        store.addOnePcGame(kRed);
        store.addOnePcGame(kRed, {6, 5});
        expected.addComputerGame(ComputerLevel::Hard, Result::Lost, classic);
        expected.addOnePcGame(kRed, classic);
        expected.addOnePcGame(kYellow, wide);
        expected.addOnePcGame(kRed);
        EXPECT_EQ(store.statistics(), expected);
    }
    const QSettings raw(path(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("statistics/onePc/red")).toInt(), 1);
    EXPECT_EQ(raw.value(QStringLiteral("statistics/board7x6/computer/Difficile/lost")).toInt(), 1);
    EXPECT_EQ(raw.value(QStringLiteral("statistics/board7x6/onePc/red")).toInt(), 1);
    EXPECT_EQ(raw.value(QStringLiteral("statistics/board9x7/onePc/yellow")).toInt(), 1);
    EXPECT_FALSE(raw.contains(QStringLiteral("statistics/board8x7/onePc/red")));
    EXPECT_FALSE(raw.contains(QStringLiteral("statistics/board6x5/onePc/red")));

    SettingsFile file(path());
    const Statistics read = StatisticsStore(file).statistics();
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.computer(ComputerLevel::Hard, classic), (Statistics::Games{0, 1, 0}));
    EXPECT_EQ(read.computer(ComputerLevel::Hard), (Statistics::Games{}));
    EXPECT_TRUE(read.played(wide));
    EXPECT_FALSE(read.played({8, 7}));
}

// Another copy of the game that wrote a game since this one read the file keeps it.
TEST_F(StatisticsStoreTest, GamesOfAnotherCopyAreKept) {
    SettingsFile file(path());
    StatisticsStore store(file);
    store.addComputerGame(ComputerLevel::Easy, Result::Won);

    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray other = f.readAll();
    f.close();
    ASSERT_TRUE(other.contains("Facile\\won=1"));
    other.replace("Facile\\won=1", "Facile\\won=5");
    // The same size as before: only its time tells that the file changed.
    QFile changed(path());
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write(other);
    changed.flush();
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                    QFileDevice::FileModificationTime));
    changed.close();

    store.addComputerGame(ComputerLevel::Easy, Result::Won);
    EXPECT_EQ(store.statistics().computer(ComputerLevel::Easy).won, 6);
}

// A file of an older version has no statistics: all zero, no warning. Values that cannot be
// used count as zero, opponents without a usable nickname or met twice are left out, and
// one warning names them all.
TEST_F(StatisticsStoreTest, LoadsWhatCanBeUsed) {
    LogRecorder log("tarvoquinzo4.settings");
    putFile("[computer]\nlevel=Medio\n");
    {
        SettingsFile file(path());
        EXPECT_TRUE(StatisticsStore(file).statistics().isEmpty());
    }
    EXPECT_TRUE(log.messages().isEmpty());

    putFile(
        "[statistics]\n"
        "computer\\Facile\\won=4\ncomputer\\Facile\\lost=many\ncomputer\\Difficile\\drawn=-2\n"
        "onePc\\red=3\n"
        "irc\\size=4\n"
        "irc\\1\\nick=Anna\nirc\\1\\won=2\nirc\\1\\abandoned=x\n"
        "irc\\2\\nick=9lives\nirc\\2\\won=7\n"
        "irc\\3\\nick=ANNA\nirc\\3\\won=9\n"
        "irc\\4\\nick=Bruno\nirc\\4\\lost=1\n");
    SettingsFile file(path());
    const Statistics s = StatisticsStore(file).statistics();
    EXPECT_EQ(s.computer(ComputerLevel::Easy), (Statistics::Games{4, 0, 0}));
    EXPECT_EQ(s.computer(ComputerLevel::Hard), (Statistics::Games{}));
    EXPECT_EQ(s.onePc(), (Statistics::OnePc{3, 0, 0}));
    EXPECT_EQ(s.opponents(), (std::vector<Opponent>{{"Anna", 2, 0, 0, 0}, {"Bruno", 0, 1, 0, 0}}));
    ASSERT_EQ(log.messages().size(), 1) << qPrintable(log.messages().join('\n'));
    for (const char* bad : {"Facile/lost", "Difficile/drawn", "abandoned", "9lives", "ANNA"})
        EXPECT_TRUE(log.messages()[0].contains(QString::fromUtf8(bad))) << bad;
}

// A reset leaves zeros and no opponent in the file, and the keys of the other parts alone.
TEST_F(StatisticsStoreTest, ResetClearsTheFilesStatistics) {
    putFile("[computer]\nlevel=Medio\n");
    SettingsFile file(path());
    StatisticsStore store(file);
    store.addMatchGame(QStringLiteral("Anna"), Result::Won);
    store.addComputerGame(ComputerLevel::Hard, Result::Lost);
    store.reset();
    EXPECT_TRUE(store.statistics().isEmpty());
    SettingsFile again(path());
    EXPECT_TRUE(loadStatistics(again).isEmpty());
    const QSettings check(path(), QSettings::IniFormat);
    EXPECT_EQ(check.value(QStringLiteral("statistics/irc/size")).toInt(), 0);
    EXPECT_FALSE(check.contains(QStringLiteral("statistics/irc/1/nick")));
    EXPECT_EQ(check.value(QStringLiteral("computer/level")).toString(), QStringLiteral("Medio"));
}

}  // namespace
}  // namespace tq4::test
