// The sounds against real audio outputs: a PulseAudio server of the test's own with a null
// sink on a private socket, and no output at all (no server, an ALSA without devices).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdlib>

#include "AudioOutputProbe.h"
#include "CaseName.h"
#include "LogRecorder.h"
#include "SettingsFile.h"
#include "SoundPlayer.h"

namespace tq4::test {
namespace {

bool soundLibraryLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
}

// A PulseAudio daemon with one null sink, listening on dir/native only, stopped by process id.
class PulseServer {
public:
    explicit PulseServer(const QString& dir) : socket_(dir + QStringLiteral("/native")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(var), dir);
        env.remove(QStringLiteral("DISPLAY"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--load=module-null-sink"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 "
                                       "socket=") +
                            socket_});
        for (int i = 0;
             i < 200 && !QFileInfo::exists(socket_) && process_.state() != QProcess::NotRunning;
             ++i)
            QTest::qWait(25);
    }
    ~PulseServer() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    bool ready() const { return QFileInfo::exists(socket_); }
    QString server() const { return QStringLiteral("unix:") + socket_; }
    QByteArray log() { return process_.readAll(); }
    // The names of the samples in the server's cache.
    QStringList samples() const {
        QProcess pactl;
        pactl.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                    {QStringLiteral("-s"), server(), QStringLiteral("list"),
                     QStringLiteral("samples"), QStringLiteral("short")});
        pactl.waitForFinished(10000);
        QStringList names;
        for (const QByteArray& line : pactl.readAllStandardOutput().split('\n'))
            if (const QList<QByteArray> f = line.split('\t'); f.size() > 1)
                names << QString::fromUtf8(f[1]);
        return names;
    }

private:
    QString socket_;
    QProcess process_;
};

class SoundPlayerTest : public ::testing::Test {
protected:
    SoundPlayerTest() : file(dir.filePath(QStringLiteral("tarvoquinzo4.conf"))) {}

    // No sound server to reach and an ALSA whose only device is on a card that no machine
    // has: no output, on any machine.
    void withoutOutput() {
        QFile alsa(dir.filePath(QStringLiteral("alsa.conf")));
        ASSERT_TRUE(alsa.open(QIODevice::WriteOnly));
        alsa.write("pcm.!default { type hw card NoSuchCardTq4 }\n");
        alsa.close();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsa.fileName()));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("none"))));
    }
    // Waits for count sounds and returns them as played.
    std::vector<std::pair<Sound, bool>> waitPlayed(QSignalSpy& spy, int count) {
        while (spy.count() < count && spy.wait(10000)) {
        }
        std::vector<std::pair<Sound, bool>> got;
        for (const QList<QVariant>& s : spy) got.emplace_back(s[0].value<Sound>(), s[1].toBool());
        return got;
    }

    QTemporaryDir dir;
    SettingsFile file;
    const QString folder = QStringLiteral(TQ4_SOUNDS_DIR);
};

// Start-up does not pay for sounds: making the player and toggling it loads nothing; the
// first sound played loads the library. In a process of its own, where nothing else has
// played a sound.
TEST_F(SoundPlayerTest, TheSoundLibraryIsLoadedOnlyByTheFirstSound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            withoutOutput();
            if (soundLibraryLoaded()) std::_Exit(3);
            SoundPlayer player(file, folder);
            QSignalSpy spy(&player, &SoundPlayer::played);
            player.setEnabled(false);
            player.play(Sound::Drop);
            player.setEnabled(true);
            if (soundLibraryLoaded()) std::_Exit(4);
            player.play(Sound::Win);
            if (!spy.wait(10000)) std::_Exit(5);
            std::_Exit(soundLibraryLoaded() ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
}

// Every sound reaches a real sound server, through the player's own thread, and stays in
// its cache for the next time; the window's thread is told when each one was handed over.
TEST_F(SoundPlayerTest, PlaysEachSoundThroughASoundServer) {
    PulseServer server(dir.path());
    ASSERT_TRUE(server.ready()) << server.log().constData();
    qputenv("PULSE_SERVER", server.server().toUtf8());

    SoundPlayer player(file, folder);
    QSignalSpy spy(&player, &SoundPlayer::played);
    QThread* playedOn = nullptr;
    QObject::connect(
        &player, &SoundPlayer::played, &player, [&] { playedOn = QThread::currentThread(); },
        Qt::DirectConnection);
    player.play(Sound::Drop);
    player.play(Sound::Win);
    player.play(Sound::Draw);
    EXPECT_EQ(waitPlayed(spy, 3),
              (std::vector<std::pair<Sound, bool>>{
                  {Sound::Drop, true}, {Sound::Win, true}, {Sound::Draw, true}}));
    EXPECT_EQ(playedOn, QThread::currentThread()) << "told on the player's thread";
    const QThread* worker = player.findChild<QThread*>();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->isRunning()) << "the output's own thread";
    const QStringList cached = server.samples();
    for (const char* name : {"tarvoquinzo4-drop", "tarvoquinzo4-win", "tarvoquinzo4-draw"})
        EXPECT_TRUE(cached.contains(QString::fromLatin1(name)))
            << name << qPrintable(cached.join(' '));
}

// A machine with no sound device and no sound server: the first sound loads no library and
// starts no thread, it is not heard, and one line says why. In a process of its own, where
// nothing else has loaded the library.
TEST_F(SoundPlayerTest, WithNothingToPlayToNeitherTheLibraryNorAThreadIsStarted) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + dir.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.remove(QStringLiteral("ALSA_CONFIG_PATH"));
    if (const QString output = AudioOutputProbe(env).firstOutput(); !output.isEmpty())
        GTEST_SKIP() << "this machine has " << qPrintable(output);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const QString& key : {QStringLiteral("PULSE_SERVER"), QStringLiteral("HOME"),
                                       QStringLiteral("XDG_RUNTIME_DIR")})
                qputenv(key.toLatin1().constData(), env.value(key).toLocal8Bit());
            qunsetenv("ALSA_CONFIG_PATH");
            LogRecorder log("tarvoquinzo4.sound");
            SoundPlayer player(file, folder);
            QSignalSpy spy(&player, &SoundPlayer::played);
            player.play(Sound::Drop);
            player.play(Sound::Win);
            if (waitPlayed(spy, 2) !=
                std::vector<std::pair<Sound, bool>>{{Sound::Drop, false}, {Sound::Win, false}})
                std::_Exit(3);
            if (soundLibraryLoaded()) std::_Exit(4);
            if (player.findChild<QThread*>() != nullptr) std::_Exit(5);
            const QStringList lines = log.messages();
            if (lines.size() != 1 || !lines[0].contains(QStringLiteral("no sound device")))
                std::_Exit(6);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

struct SilentCase {
    const char* name;
    const char* driver;  // CANBERRA_DRIVER; empty: the library's own order
};
TQ4_PRINT_CASE_NAME(SilentCase)

// The library's order tries the sound server first; ALSA alone is what a machine without
// the library's PulseAudio driver has, and ALSA's complaints about the missing card would
// go to stderr.
const SilentCase silentCases[] = {
    {"the librarys own order", ""},
    {"ALSA alone", "alsa"},
};

class SoundPlayerSilent : public SoundPlayerTest, public ::testing::WithParamInterface<SilentCase> {
protected:
    ~SoundPlayerSilent() override { qunsetenv("CANBERRA_DRIVER"); }
};

// Without audio output the game is silent: no box, one log line for the whole run, and
// nothing of ALSA's own complaints on stderr.
TEST_P(SoundPlayerSilent, WithoutAudioOutputItIsSilentWithOneLogLine) {
    withoutOutput();
    qputenv("CANBERRA_DRIVER", GetParam().driver);
    if (*GetParam().driver == 0) qunsetenv("CANBERRA_DRIVER");
    QFile captured(dir.filePath(QStringLiteral("stderr")));
    ASSERT_TRUE(captured.open(QIODevice::ReadWrite));
    const int savedStderr = dup(2);
    dup2(captured.handle(), 2);
    std::vector<std::pair<Sound, bool>> got;
    QStringList lines;
    {
        LogRecorder log("tarvoquinzo4.sound");
        SoundPlayer player(file, folder);
        QSignalSpy spy(&player, &SoundPlayer::played);
        player.play(Sound::Drop);
        player.play(Sound::Win);
        player.play(Sound::Draw);
        got = waitPlayed(spy, 3);
        player.play(Sound::Drop);
        got = waitPlayed(spy, 4);
        lines = log.messages();
    }
    dup2(savedStderr, 2);
    close(savedStderr);
    EXPECT_EQ(got, (std::vector<std::pair<Sound, bool>>{{Sound::Drop, false},
                                                        {Sound::Win, false},
                                                        {Sound::Draw, false},
                                                        {Sound::Drop, false}}));
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("the game stays silent")));
    QFile written(captured.fileName());  // captured's offset is where stderr got to
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray err = written.readAll();
    EXPECT_FALSE(err.contains("ALSA")) << err.constData();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundPlayerSilent, ::testing::ValuesIn(silentCases),
                         irc::test::caseName<SilentCase>);

// "Suoni" is kept between runs; a sound played while it is off is not passed on at all.
TEST_F(SoundPlayerTest, TheToggleIsKeptAndSilences) {
    withoutOutput();
    {
        SoundPlayer player(file, folder);
        EXPECT_TRUE(player.isEnabled()) << "on by default";
        player.setEnabled(false);
    }
    SoundPlayer player(file, folder);
    EXPECT_FALSE(player.isEnabled());
    QSignalSpy spy(&player, &SoundPlayer::played);
    player.play(Sound::Drop);
    player.setEnabled(true);
    player.play(Sound::Win);
    const auto got = waitPlayed(spy, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, Sound::Win);
    EXPECT_EQ(QSettings(file.path(), QSettings::IniFormat).value(SoundPlayer::kEnabledKey),
              QStringLiteral("true"));
}

// A toggle from a hand edit that is neither on nor off leaves the sounds on, with a warning.
TEST_F(SoundPlayerTest, ABadToggleLeavesTheSoundsOn) {
    ASSERT_TRUE(file.write([](QSettings& s) { s.setValue(SoundPlayer::kEnabledKey, "maybe"); }));
    LogRecorder log("tarvoquinzo4.settings");
    EXPECT_TRUE(SoundPlayer(file, folder).isEnabled());
    EXPECT_EQ(log.messages().size(), 1);
}

}  // namespace
}  // namespace tq4::test
