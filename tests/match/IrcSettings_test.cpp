/*
 * Checks how the IRC connection settings come together from the command line, an INI settings file
 * and built-in defaults. Most tests register the options with addOptions, parse a made-up argument
 * list, and pass the parser with a QSettings in a temporary directory to resolve, then compare the
 * fields, the marks in given and whether a message was left. Others look only at the help text or
 * at what checkCommandLine returns. The options must be registered before parsing, as
 * QCommandLineParser fails on options it does not know.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "IrcSettings.h"

using tq4::IrcSettings;

using tq4::irc::test::caseName;

namespace {

// One row of the table: the two inputs, then the result expected from them. Rows are initialised
// by position, so a field added or moved here shifts the meaning of each row below.
struct SettingsCase {
    const char* name;
    QStringList args;
    // QVariant lets a row store a number, a bool or text. Both forms of tls=false are tried
    // because an INI file read back from disk yields strings.
    QList<std::pair<QString, QVariant>> file;
    QString host;
    quint16 port;
    QString key;
    bool tls;
    // True when resolve must leave a message. The other fields still count then: "--port 70000"
    // over a file with port 6668 expects 6668 and an error, so a bad value falls through to the
    // next source.
    bool error;
};
TQ4_PRINT_CASE_NAME(SettingsCase)

// The command line wins over the file, the file over the defaults. TLS unless the player
// asks for plain text (tls=false, --no-tls, or the port 6667 without --tls); the default port
// follows TLS, never one that was given.
const SettingsCase settingsCases[] = {
    {"defaults: tls on its port", {}, {}, "irc.libera.chat", 6697, "zd7", true, false},
    {"tls asked for", {"--tls"}, {}, "irc.libera.chat", 6697, "zd7", true, false},
    {"no-tls moves the default port",
     {"--no-tls"},
     {},
     "irc.libera.chat",
     6667,
     "zd7",
     false,
     false},
    {"command line",
     {"--server", "127.0.0.1", "--port", "7000", "--lobby-key", "ab1"},
     {},
     "127.0.0.1",
     7000,
     "ab1",
     true,
     false},
    {"the plain port is plain",
     {"--port", "6667"},
     {},
     "irc.libera.chat",
     6667,
     "zd7",
     false,
     false},
    {"the plain port with tls",
     {"--tls", "--port", "6667"},
     {},
     "irc.libera.chat",
     6667,
     "zd7",
     true,
     false},
    {"no-tls on another port",
     {"--no-tls", "--port", "7001"},
     {},
     "irc.libera.chat",
     7001,
     "zd7",
     false,
     false},
    {"file",
     {},
     {{"server", "irc.example.org"}, {"port", 6668}, {"lobbyKey", "xy9"}},
     "irc.example.org",
     6668,
     "xy9",
     true,
     false},
    {"file without tls", {}, {{"tls", false}}, "irc.libera.chat", 6667, "zd7", false, false},
    {"file with tls false as text",
     {},
     {{"tls", "false"}},
     "irc.libera.chat",
     6667,
     "zd7",
     false,
     false},
    {"file with the plain port",
     {},
     {{"port", 6667}},
     "irc.libera.chat",
     6667,
     "zd7",
     false,
     false},
    {"file with the plain port and tls",
     {},
     {{"port", 6667}, {"tls", true}},
     "irc.libera.chat",
     6667,
     "zd7",
     true,
     false},
    {"tls on the command line over the file",
     {"--tls"},
     {{"tls", false}},
     "irc.libera.chat",
     6697,
     "zd7",
     true,
     false},
    {"command line over file",
     {"--server", "localhost", "--port", "6669"},
     {{"server", "irc.example.org"}, {"port", 6668}},
     "localhost",
     6669,
     "zd7",
     true,
     false},
    {"bad port on the command line",
     {"--port", "70000"},
     {{"port", 6668}},
     "irc.libera.chat",
     6668,
     "zd7",
     true,
     true},
    {"bad port in the file", {}, {{"port", "abc"}}, "irc.libera.chat", 6697, "zd7", true, true},
    {"key with a blank", {"--lobby-key", "a b"}, {}, "irc.libera.chat", 6697, "zd7", true, true},
    {"empty server", {"--server", ""}, {}, "irc.libera.chat", 6697, "zd7", true, true},
    {"tls and no-tls", {"--tls", "--no-tls"}, {}, "irc.libera.chat", 6697, "zd7", true, true},
};

// The instantiation below runs under the suite name Table/Settings, which keeps it apart from the
// plain TEST cases named Settings; googletest does not allow one suite to mix fixture classes.
class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, CommandLineOverFileOverDefaults) {
    const SettingsCase& c = GetParam();
    QCommandLineParser parser;
    IrcSettings::addOptions(parser);
    // The first entry stands for the program name, which the parser skips. parse reports failure
    // by its result, where process would end the test program.
    ASSERT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + c.args))
        << qPrintable(parser.errorText());
    // Declared before the QSettings so that it is destroyed after it: QSettings writes pending
    // changes in its destructor and needs the directory to be there still.
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")), QSettings::IniFormat);
    // No sync is needed, since resolve reads from this same object.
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
    // helpText wraps long descriptions, so the phrase searched for at the end is found only while
    // it stays within one line of the output.
    const QString help = parser.helpText();
    for (const char* o : {"--server <host>", "--port <porta>", "--lobby-key <chiave>", "--tls",
                          "--no-tls", "--account <account>", "--sasl <metodo>",
                          "--client-cert <file>", "--client-key <file>"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(o))) << o;
    }
    // The help says which port is in the clear.
    EXPECT_TRUE(help.contains(QStringLiteral("6667 senza --tls è in chiaro"))) << qPrintable(help);
}

// What the command line gave is marked, so that it is not kept as the remembered
// connection: the plain port asks for plain text, which is the command line's too, while a
// value that cannot be used gives nothing.
TEST(Settings, WhatTheCommandLineGaveIsMarked) {
    struct Case {
        QStringList args;
        bool server, port, tls;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{"--server", "127.0.0.1"}, true, false, false},
        {{"--port", "7000"}, false, true, false},
        {{"--port", "6667"}, false, true, true},
        {{"--no-tls"}, false, false, true},
        {{"--tls", "--port", "6667"}, false, true, true},
        {{"--server", "a b", "--port", "0"}, false, false, false},
    };
    QTemporaryDir dir;
    // Left empty, so that a mark can come only from the arguments.
    const QSettings file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")), QSettings::IniFormat);
    for (const Case& c : cases) {
        QCommandLineParser parser;
        IrcSettings::addOptions(parser);
        ASSERT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + c.args));
        // Called without an error pointer, even for the last row, whose values cannot be used:
        // resolve has to work when nobody wants the message.
        const IrcSettings::Given given = IrcSettings::resolve(parser, file).given;
        const std::string args = c.args.join(u' ').toStdString();
        EXPECT_EQ(given.server, c.server) << args;
        EXPECT_EQ(given.port, c.port) << args;
        EXPECT_EQ(given.tls, c.tls) << args;
    }
}

// The file's caFile names a file of authorities: as given when absolute, from the file's
// folder when relative, from the home folder after "~/"; an empty one is noted and names none.
TEST(Settings, CaFileIsTakenFromTheSettingsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    // The test creates none of these certificate files, so the expected path does not depend on
    // the file existing. The row of two blanks counts as empty.
    const struct {
        QString given, path;
        bool error;
    } cases[] = {
        {QStringLiteral("/etc/private/ca.pem"), QStringLiteral("/etc/private/ca.pem"), false},
        {QStringLiteral("certs/ca.pem"), dir.filePath(QStringLiteral("certs/ca.pem")), false},
        {QStringLiteral("~/ca.pem"), QDir::home().filePath(QStringLiteral("ca.pem")), false},
        {QStringLiteral("  "), QString(), true},
    };
    for (const auto& c : cases) {
        // The same file serves each round without being removed, because every row overwrites the
        // single key caFile.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("caFile"), c.given);
        QCommandLineParser parser;
        IrcSettings::addOptions(parser);
        ASSERT_TRUE(parser.parse({"tarvoquinzo4"}));
        QString error;
        EXPECT_EQ(IrcSettings::resolve(parser, file, &error).caFile, c.path) << qPrintable(c.given);
        EXPECT_EQ(!error.isEmpty(), c.error) << qPrintable(error);
    }
}

// The login: the command line's values over the file's, field by field; the method follows
// what is given when none is named (a certificate logs in with it, an account with its
// password); a method that lacks what it needs is dropped with a warning.
TEST(Settings, LoginFromTheCommandLineOverTheFile) {
    using Method = tq4::irc::SaslLogin::Method;
    struct Case {
        QStringList args;
        QList<std::pair<QString, QString>> file;
        Method method;
        QString account, certificate;
        // given is set even when the login option proves unusable: "--sasl external" without a
        // certificate ends with Method::None, yet is both marked and reported.
        bool given, error;
    };
    // A relative certificate on the command line is taken from the working directory, so "c.pem"
    // becomes cwd + "/c.pem".
    const QString cwd = QDir::currentPath();
    const Case cases[] = {
        {{}, {}, Method::None, "", "", false, false},
        {{}, {{"account", "anna"}}, Method::Plain, "anna", "", false, false},
        {{}, {{"account", "anna"}, {"sasl", "none"}}, Method::None, "anna", "", false, false},
        {{},
         {{"sasl", "EXTERNAL"}, {"clientCert", "/c.pem"}},
         Method::External,
         "",
         "/c.pem",
         false,
         false},
        {{}, {{"sasl", "kerberos"}, {"account", "anna"}}, Method::Plain, "anna", "", false, true},
        {{}, {{"sasl", "plain"}}, Method::None, "", "", false, true},
        {{"--account", "bruno"}, {{"account", "anna"}}, Method::Plain, "bruno", "", true, false},
        {{"--client-cert", "c.pem"},
         {{"account", "anna"}},
         Method::External,
         "anna",
         cwd + "/c.pem",
         true,
         false},
        {{"--sasl", "none"}, {{"account", "anna"}}, Method::None, "anna", "", true, false},
        {{"--sasl", "external"}, {}, Method::None, "", "", true, true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Rows use different keys, and the previous round's QSettings saved its own on
        // destruction. Without the removal, account=anna from one row would still be there in the
        // next.
        QFile::remove(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
        QSettings file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")), QSettings::IniFormat);
        for (const auto& [k, v] : c.file) file.setValue(k, v);
        QCommandLineParser parser;
        IrcSettings::addOptions(parser);
        ASSERT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + c.args));
        QString error;
        const IrcSettings s = IrcSettings::resolve(parser, file, &error);
        QStringList keys;
        for (const auto& [k, v] : c.file) keys << k + u'=' + v;
        const std::string trace =
            (c.args.join(u' ') + QStringLiteral(" | ") + keys.join(u' ')).toStdString();
        EXPECT_EQ(s.login.method, c.method) << trace;
        EXPECT_EQ(s.login.account, c.account) << trace;
        EXPECT_EQ(s.login.certificateFile, c.certificate) << trace;
        // No row supplies a password, so it stays empty even where an account alone selects
        // Method::Plain.
        EXPECT_TRUE(s.login.password.isEmpty()) << trace;
        EXPECT_EQ(s.given.login, c.given) << trace;
        EXPECT_EQ(!error.isEmpty(), c.error) << trace << qPrintable(error);
    }
    QCommandLineParser parser;
    IrcSettings::addOptions(parser);
    ASSERT_TRUE(parser.parse({"tarvoquinzo4", "--sasl", "scram", "--account", "a b"}));
    // The unknown method and the account with a blank are reported together: one newline parts the
    // two messages and none follows the last.
    EXPECT_EQ(IrcSettings::checkCommandLine(parser).count(u'\n'), 1) << "two lines";
}

// Both ways at once is no choice: the program does not start.
TEST(Settings, TlsWithNoTlsIsRefused) {
    // For this same pair resolve keeps TLS and leaves a message, as the table's last row expects;
    // here checkCommandLine has to return the exact text.
    QCommandLineParser parser;
    IrcSettings::addOptions(parser);
    ASSERT_TRUE(parser.parse({"tarvoquinzo4", "--tls", "--no-tls"}));
    EXPECT_EQ(IrcSettings::checkCommandLine(parser),
              QStringLiteral("--tls e --no-tls non vanno insieme: scegline una"));
    // Parsing again discards the earlier options, so --tls no longer counts. Plain text on 6697 is
    // accepted, as the port was given explicitly.
    ASSERT_TRUE(parser.parse({"tarvoquinzo4", "--no-tls", "--port", "6697"}));
    EXPECT_TRUE(IrcSettings::checkCommandLine(parser).isEmpty());
}

}  // namespace
