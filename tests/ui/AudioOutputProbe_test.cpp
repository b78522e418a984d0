// What the sounds look for before loading their library, on a small tree of files standing
// for /dev, /run, /etc and a user's folders: each output a machine may have, and the
// leftovers that are no output.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AudioOutputProbe.h"
#include "CaseName.h"

namespace tq4::test {
namespace {

struct ProbeCase {
    const char* name;
    std::vector<const char*> files;                        // made empty under the tree
    std::vector<std::pair<const char*, const char*>> env;  // "@" stands for the tree
    const char* found;  // the start of what firstOutput() says; empty: nothing
};
TQ4_PRINT_CASE_NAME(ProbeCase)

const ProbeCase probeCases[] = {
    {"nothing at all", {}, {{"HOME", "@/home"}, {"XDG_RUNTIME_DIR", "@/run/user/1000"}}, ""},
    {"a card without sound devices, a runtime folder without sockets",
     {"dev/snd/controlC0", "dev/snd/timer", "run/user/1000/bus", "run/user/1000/pulse/pid"},
     {{"HOME", "@/home"}, {"XDG_RUNTIME_DIR", "@/run/user/1000"}},
     ""},
    {"the desktop's PulseAudio",
     {"run/user/1000/pulse/native"},
     {{"XDG_RUNTIME_DIR", "@/run/user/1000"}},
     "the sound server at "},
    {"PipeWire",
     {"run/user/1000/pipewire-0"},
     {{"XDG_RUNTIME_DIR", "@/run/user/1000"}},
     "the sound server"},
    {"a server's own runtime path",
     {"pulse-own/native"},
     {{"PULSE_RUNTIME_PATH", "@/pulse-own"}},
     "the sound server"},
    {"a server for the whole system", {"run/pulse/native"}, {}, "the sound server"},
    {"a named socket that is there",
     {"s/native"},
     {{"PULSE_SERVER", "unix:@/s/native"}},
     "the sound server"},
    // The named server is the only one the library tries: the desktop's is not used.
    {"a named socket that is not there",
     {"run/user/1000/pulse/native"},
     {{"PULSE_SERVER", "unix:@/s/native"}, {"XDG_RUNTIME_DIR", "@/run/user/1000"}},
     ""},
    {"a server over the network",
     {},
     {{"PULSE_SERVER", "tcp:sound.example:4713"}},
     "the sound server"},
    {"one of several named servers",
     {"s/native"},
     {{"PULSE_SERVER", "unix:@/gone {host}unix:@/s/native"}},
     "the sound server at {host}unix:"},
    {"a sound card", {"dev/snd/controlC0", "dev/snd/pcmC0D0p"}, {}, "the ALSA devices"},
    {"an OSS device", {"dev/dsp"}, {}, "the OSS device"},
    {"the user's ALSA configuration",
     {"home/.asoundrc"},
     {{"HOME", "@/home"}},
     "the ALSA configuration"},
    {"the system's ALSA configuration", {"etc/asound.conf"}, {}, "the ALSA configuration"},
    {"an ALSA configuration named",
     {"a.conf"},
     {{"ALSA_CONFIG_PATH", "@/gone.conf:@/a.conf"}},
     "the ALSA configuration"},
    {"an ALSA configuration named that is not there",
     {},
     {{"ALSA_CONFIG_PATH", "@/gone.conf"}},
     ""},
};

class AudioOutputProbeTable : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(AudioOutputProbeTable, FindsWhatTheLibraryCouldPlayTo) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    for (const char* name : GetParam().files) {
        const QString path = tree.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    QProcessEnvironment env;
    for (const auto& [key, value] : GetParam().env)
        env.insert(QString::fromUtf8(key), QString::fromUtf8(value).replace(u'@', tree.path()));
    const QString found = AudioOutputProbe(env, tree.path()).firstOutput();
    if (*GetParam().found == 0) {
        EXPECT_TRUE(found.isEmpty()) << qPrintable(found);
    } else {
        EXPECT_TRUE(found.startsWith(QString::fromUtf8(GetParam().found))) << qPrintable(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AudioOutputProbeTable, ::testing::ValuesIn(probeCases),
                         irc::test::caseName<ProbeCase>);

}  // namespace
}  // namespace tq4::test
