// The settings file on a real file in a scratch folder: typed reading that passes over bad
// values with one warning, writes that keep what others wrote, and writes that a kill in the
// middle cannot damage.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "CaseName.h"
#include "LogRecorder.h"
#include "SettingsFile.h"

namespace tq4::test {
namespace {

using irc::test::caseName;

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putContent(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class SettingsFileTest : public ::testing::Test {
protected:
    QString filePath() const { return dir.filePath(QStringLiteral("tarvoquinzo4.conf")); }

    QTemporaryDir dir;
};

enum class Kind { Flag, Count, Port, Nick };

struct ReadCase {
    const char* name;
    Kind kind;
    const char* line;      // what the file holds under [General] for the key "k"; null: nothing
    const char* expected;  // the value read as text; null: nothing (the default stays)
    bool passedOver;
};
TQ4_PRINT_CASE_NAME(ReadCase)

// What a file from this version, an older one or a hand edit may hold. A missing key is
// no fault; a value that cannot be used is passed over and named.
const ReadCase readCases[] = {
    {"flag true", Kind::Flag, "k=true", "true", false},
    {"flag written by hand as 0", Kind::Flag, "k=0", "false", false},
    {"flag that is neither", Kind::Flag, "k=maybe", nullptr, true},
    {"flag missing", Kind::Flag, nullptr, nullptr, false},
    {"count", Kind::Count, "k=12", "12", false},
    {"count zero", Kind::Count, "k=0", "0", false},
    {"negative count", Kind::Count, "k=-1", nullptr, true},
    {"count with letters", Kind::Count, "k=12abc", nullptr, true},
    {"count past the limit", Kind::Count, "k=1000000001", nullptr, true},
    {"count that reads as a list", Kind::Count, "k=1, 2", nullptr, true},
    {"empty count", Kind::Count, "k=", nullptr, true},
    {"port", Kind::Port, "k=6697", "6697", false},
    {"port zero", Kind::Port, "k=0", nullptr, true},
    {"port past 65535", Kind::Port, "k=65536", nullptr, true},
    {"nick", Kind::Nick, "k=Anna", "Anna", false},
    {"nick with a blank", Kind::Nick, "k=An na", nullptr, true},
    {"nick stored as a variant", Kind::Nick, "k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)", nullptr,
     true},
};

class SettingsRead : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsRead, GivesUsableValuesAndNamesTheOthersInOneWarning) {
    const ReadCase& c = GetParam();
    QByteArray content = "[General]\nother=1\n";
    if (c.line != nullptr) content += QByteArray(c.line) + '\n';
    putContent(filePath(), content);

    LogRecorder log("tarvoquinzo4.settings");
    std::optional<QString> got;
    {
        SettingsFile file(filePath());
        SettingsReader r(file, QStringLiteral("the test's part"));
        const QString k = QStringLiteral("k");
        switch (c.kind) {
            case Kind::Flag:
                if (const auto v = r.flag(k)) got = *v ? QStringLiteral("true") : "false";
                break;
            case Kind::Count:
                if (const auto v = r.count(k)) got = QString::number(*v);
                break;
            case Kind::Port:
                if (const auto v = r.port(k)) got = QString::number(*v);
                break;
            case Kind::Nick:
                got = r.text(k, [](const QString& t) { return !t.contains(u' '); });
                break;
        }
        EXPECT_EQ(r.passedOver().size(), c.passedOver ? 1 : 0);
        EXPECT_EQ(log.messages().size(), 0) << "the warning comes when the reader goes";
    }
    if (c.expected == nullptr) {
        EXPECT_FALSE(got.has_value()) << qPrintable(got.value_or(QString()));
    } else {
        EXPECT_EQ(got, QString::fromUtf8(c.expected));
    }
    ASSERT_EQ(log.messages().size(), c.passedOver ? 1 : 0) << qPrintable(log.messages().join('\n'));
    if (c.passedOver) {
        EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("the test's part")));
        EXPECT_TRUE(log.messages()[0].contains(filePath()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsRead, ::testing::ValuesIn(readCases), caseName<ReadCase>);

// However many values one reading passes over, the user gets one line about it.
TEST_F(SettingsFileTest, OneReadingWarnsOnceForAllItsBadValues) {
    putContent(filePath(), "[statistics]\na=1\nb=x\nc=-3\n");
    LogRecorder log("tarvoquinzo4.settings");
    {
        SettingsFile file(filePath());
        SettingsReader r(file, QStringLiteral("the statistics"));
        r.settings().beginGroup(QStringLiteral("statistics"));
        EXPECT_EQ(r.count(QStringLiteral("a")), 1);
        EXPECT_EQ(r.count(QStringLiteral("b")), std::nullopt);
        EXPECT_EQ(r.count(QStringLiteral("c")), std::nullopt);
        r.settings().endGroup();
    }
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("statistics/b (\"x\")")))
        << qPrintable(log.messages()[0]);
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("statistics/c (\"-3\")")));
}

// The keys of other parts, of an older version and of a newer one, survive a write, and so
// does what another copy of the game wrote since this one last read the file.
TEST_F(SettingsFileTest, AWriteChangesOnlyItsKeys) {
    putContent(filePath(),
               "[General]\nserver=irc.example.org\nlobbyKey=ab1\n"
               "[computer]\nlevel=Medio\n[future]\nthing=42\n");
    SettingsFile file(filePath());
    ASSERT_TRUE(
        file.write([](QSettings& s) { s.setValue(QStringLiteral("sound/enabled"), false); }));

    // Another copy writes meanwhile (its own file handle, its own moment).
    QByteArray other = contentOf(filePath());
    other.replace("level=Medio", "level=Difficile");
    putContent(filePath(), other);

    ASSERT_TRUE(file.write([](QSettings& s) { s.setValue(QStringLiteral("nick"), "Anna"); }));
    QSettings check(filePath(), QSettings::IniFormat);
    EXPECT_EQ(check.value(QStringLiteral("server")).toString(), QStringLiteral("irc.example.org"));
    EXPECT_EQ(check.value(QStringLiteral("lobbyKey")).toString(), QStringLiteral("ab1"));
    EXPECT_EQ(check.value(QStringLiteral("computer/level")).toString(),
              QStringLiteral("Difficile"));
    EXPECT_EQ(check.value(QStringLiteral("future/thing")).toString(), QStringLiteral("42"));
    EXPECT_EQ(check.value(QStringLiteral("sound/enabled")).toString(), QStringLiteral("false"));
    EXPECT_EQ(check.value(QStringLiteral("nick")).toString(), QStringLiteral("Anna"));
}

struct KillCase {
    const char* name;
    const char* mode;  // of settings_writer
    bool oldFileWhole;
};
TQ4_PRINT_CASE_NAME(KillCase)

// The writer is killed by the kernel when the file it writes passes 4 KiB (SIGXFSZ), in the
// middle of a 64 KiB write. Through SettingsFile the old file is whole; a writer in place,
// killed the same way, leaves a damaged file, which shows that the kill lands mid-write.
const KillCase killCases[] = {
    {"settings file", "settings", true},
    {"in place", "in-place", false},
};

class SettingsKill : public SettingsFileTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(SettingsKill, AWriteKilledInTheMiddleLeavesTheOldFileWhole) {
    const KillCase& c = GetParam();
    {
        SettingsFile file(filePath());
        ASSERT_TRUE(file.write([](QSettings& s) {
            s.setValue(QStringLiteral("computer/level"), "Medio");
            s.setValue(QStringLiteral("nick"), "Anna");
        }));
    }
    const QByteArray before = contentOf(filePath());
    ASSERT_FALSE(before.isEmpty());

    QProcess writer;
    writer.setChildProcessModifier([] {
        const rlimit size{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &size);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    writer.start(QStringLiteral(TQ4_SETTINGS_WRITER),
                 {QString::fromUtf8(c.mode), filePath(), QStringLiteral("65536")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the write was not cut off";

    if (c.oldFileWhole) {
        EXPECT_EQ(contentOf(filePath()), before);
        // Left behind by the killed writer: neither a temporary file nor its lock stops the
        // next write.
        SettingsFile file(filePath());
        EXPECT_EQ(file.read().value(QStringLiteral("nick")).toString(), QStringLiteral("Anna"));
        EXPECT_TRUE(file.write([](QSettings& s) { s.setValue(QStringLiteral("nick"), "Bruno"); }));
        EXPECT_EQ(QSettings(filePath(), QSettings::IniFormat).value(QStringLiteral("nick")),
                  QStringLiteral("Bruno"));
        const QStringList left =
            QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("tarvoquinzo4.conf")});
    } else {
        EXPECT_NE(contentOf(filePath()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsKill, ::testing::ValuesIn(killCases), caseName<KillCase>);

// A file QSettings cannot read to the end (here a group heading without its closing
// bracket, as a hand edit may leave it) is kept byte for byte in a copy before anything is
// written, is written again from what was read, and a second object on it makes no second
// copy.
TEST_F(SettingsFileTest, AnUnreadableFileIsKeptBeforeItIsWritten) {
    const QByteArray broken = "[General]\nserver=irc.example.org\n[computer\nlevel=Medio\n";
    putContent(filePath(), broken);
    LogRecorder log("tarvoquinzo4.settings");
    {
        SettingsFile file(filePath());
        EXPECT_EQ(file.read().value(QStringLiteral("computer/level")).toString(),
                  QStringLiteral("Medio"));
        EXPECT_TRUE(file.write([](QSettings& s) { s.setValue(QStringLiteral("nick"), "Anna"); }));
    }
    SettingsFile again(filePath());
    EXPECT_EQ(contentOf(filePath() + QStringLiteral(".unreadable")), broken);
    EXPECT_FALSE(QFileInfo::exists(filePath() + QStringLiteral(".unreadable.2")));
    EXPECT_EQ(again.read().status(), QSettings::NoError);
    EXPECT_EQ(again.read().value(QStringLiteral("server")).toString(),
              QStringLiteral("irc.example.org"));
    EXPECT_EQ(again.read().value(QStringLiteral("nick")).toString(), QStringLiteral("Anna"));
    ASSERT_EQ(log.messages().size(), 1) << qPrintable(log.messages().join('\n'));
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral(".unreadable")));
}

// The program reads its IRC settings from the file before the settings file is opened; Qt
// tells a format error only to the first object that parses a file, and the copy is still
// made.
TEST_F(SettingsFileTest, AnUnreadableFileReadBeforeIsKeptToo) {
    const QByteArray broken = "[General]\nserver=irc.example.org\n[computer\nlevel=Medio\n";
    putContent(filePath(), broken);
    const QSettings first(filePath(), QSettings::IniFormat);
    ASSERT_EQ(first.status(), QSettings::FormatError);
    LogRecorder log("tarvoquinzo4.settings");
    SettingsFile file(filePath());
    EXPECT_EQ(contentOf(filePath() + QStringLiteral(".unreadable")), broken);
    EXPECT_EQ(log.messages().size(), 1);
}

// A file that cannot be made (its folder would have to be under a plain file) fails the
// write with a warning instead of pretending.
TEST_F(SettingsFileTest, AWriteThatCannotBeDoneSaysSo) {
    putContent(dir.filePath(QStringLiteral("plain")), "x");
    LogRecorder log("tarvoquinzo4.settings");
    SettingsFile file(dir.filePath(QStringLiteral("plain/tarvoquinzo4.conf")));
    EXPECT_FALSE(file.write([](QSettings& s) { s.setValue(QStringLiteral("nick"), "Anna"); }));
    EXPECT_EQ(log.messages().size(), 1);
}

// The user's file is the one the level and the IRC settings are kept in.
TEST_F(SettingsFileTest, TheUsersFileIsTheGamesConfigurationFile) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        SettingsFile file;
        EXPECT_EQ(file.path(), dir.filePath(QStringLiteral("TarvoQuinzo4/tarvoquinzo4.conf")));
        EXPECT_TRUE(file.write([](QSettings& s) { s.setValue(QStringLiteral("nick"), "Anna"); }));
    }
    const QSettings level(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("TarvoQuinzo4"), QStringLiteral("tarvoquinzo4"));
    EXPECT_EQ(level.value(QStringLiteral("nick")).toString(), QStringLiteral("Anna"));
}

}  // namespace
}  // namespace tq4::test
