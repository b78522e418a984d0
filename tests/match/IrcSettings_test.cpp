#include <gtest/gtest.h>

#include "CaseName.h"

#include <QCommandLineParser>
#include <QSettings>
#include <QTemporaryDir>

#include "IrcSettings.h"

using tq4::IrcSettings;

using tq4::irc::test::caseName;

namespace {

struct SettingsCase {
    const char* name;
    QStringList args;
    QList<std::pair<QString, QVariant>> file;
    QString host;
    quint16 port;
    QString key;
    bool tls;
    bool error;
};
TQ4_PRINT_CASE_NAME(SettingsCase)

// The command line wins over the file, the file over the defaults; --tls moves the default
// port, never one that was given.
const SettingsCase settingsCases[] = {
    {"defaults", {}, {}, "irc.libera.chat", 6667, "zd7", false, false},
    {"tls moves the default port", {"--tls"}, {}, "irc.libera.chat", 6697, "zd7", true, false},
    {"command line",
     {"--server", "127.0.0.1", "--port", "7000", "--lobby-key", "ab1"},
     {},
     "127.0.0.1",
     7000,
     "ab1",
     false,
     false},
    {"tls with a port",
     {"--tls", "--port", "7001"},
     {},
     "irc.libera.chat",
     7001,
     "zd7",
     true,
     false},
    {"file",
     {},
     {{"server", "irc.example.org"}, {"port", 6668}, {"lobbyKey", "xy9"}},
     "irc.example.org",
     6668,
     "xy9",
     false,
     false},
    {"file with tls", {}, {{"tls", true}}, "irc.libera.chat", 6697, "zd7", true, false},
    {"command line over file",
     {"--server", "localhost", "--port", "6669"},
     {{"server", "irc.example.org"}, {"port", 6668}},
     "localhost",
     6669,
     "zd7",
     false,
     false},
    {"bad port on the command line",
     {"--port", "70000"},
     {{"port", 6668}},
     "irc.libera.chat",
     6668,
     "zd7",
     false,
     true},
    {"bad port in the file", {}, {{"port", "abc"}}, "irc.libera.chat", 6667, "zd7", false, true},
    {"key with a blank", {"--lobby-key", "a b"}, {}, "irc.libera.chat", 6667, "zd7", false, true},
    {"empty server", {"--server", ""}, {}, "irc.libera.chat", 6667, "zd7", false, true},
};

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, CommandLineOverFileOverDefaults) {
    const SettingsCase& c = GetParam();
    QCommandLineParser parser;
    IrcSettings::addOptions(parser);
    ASSERT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + c.args))
        << qPrintable(parser.errorText());
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")), QSettings::IniFormat);
    for (const auto& [k, v] : c.file) file.setValue(k, v);
    QString error;
    const IrcSettings s = IrcSettings::resolve(parser, file, &error);
    EXPECT_EQ(s.host, c.host);
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.lobbyKey, c.key);
    EXPECT_EQ(s.tls, c.tls);
    EXPECT_EQ(!error.isEmpty(), c.error) << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(Table, Settings, ::testing::ValuesIn(settingsCases),
                         caseName<SettingsCase>);

TEST(Settings, OptionsAreShownByHelp) {
    QCommandLineParser parser;
    parser.addHelpOption();
    IrcSettings::addOptions(parser);
    const QString help = parser.helpText();
    for (const char* o : {"--server <host>", "--port <porta>", "--lobby-key <chiave>", "--tls"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(o))) << o;
    }
}

}  // namespace
