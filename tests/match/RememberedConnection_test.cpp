// The remembered connection on a real settings file in a scratch folder, and what the next
// start's IRC settings make of it under its command line.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QTemporaryDir>

#include "CaseName.h"
#include "IrcSettings.h"
#include "LogRecorder.h"
#include "RememberedConnection.h"
#include "SettingsFile.h"

namespace tq4::test {
namespace {

using irc::test::caseName;
using Connection = RememberedConnection::Connection;
using FromCommandLine = RememberedConnection::FromCommandLine;
using Keys = QList<std::pair<QString, QString>>;
using Method = irc::SaslLogin::Method;
using Network = RememberedConnection::Network;

// One row of the table. The test writes before to the file, calls remember(used, given) and
// compares the file with after. A key in before that the connection should drop is simply missing
// from after, as altNick is in the Bruno_2 row.
struct RememberCase {
    const char* name;
    Keys before;  // the file before the connection
    Connection used;
    FromCommandLine given;
    Keys after;  // the connection's keys in the file afterwards, all others absent
};
TQ4_PRINT_CASE_NAME(RememberCase)

// TLS on 6697 is the default connection; a plain one is kept as such.
const RememberCase rememberCases[] = {
    {"the nickname of an older version's file",
     {{"computer/level", "Medio"}},
     {"Anna", "", "irc.libera.chat", 6697, true, {}},
     {},
     {{"nick", "Anna"}}},
    {"a second nickname of its own",
     {},
     {"Anna", "Anna_x", "irc.libera.chat", 6697, true, {}},
     {},
     {{"nick", "Anna"}, {"altNick", "Anna_x"}}},
    {"the second nickname that is the first plus _2 is no key",
     {{"altNick", "Anna_x"}},
     {"Bruno", "Bruno_2", "irc.libera.chat", 6697, true, {}},
     {},
     {{"nick", "Bruno"}}},
    {"server port and plain text",
     {},
     {"Anna", "", "irc.example.org", 7000, false, {}},
     {},
     {{"nick", "Anna"}, {"server", "irc.example.org"}, {"port", "7000"}, {"tls", "false"}}},
    {"the default port for plain text is no key",
     {{"port", "6667"}, {"tls", "false"}},
     {"Anna", "", "irc.libera.chat", 6667, false, {}},
     {},
     {{"nick", "Anna"}, {"tls", "false"}}},
    {"the command line's server is for one run",
     {{"server", "irc.example.org"}},
     {"Anna", "", "127.0.0.1", 6697, true, {}},
     {true, false, false},
     {{"nick", "Anna"}, {"server", "irc.example.org"}}},
    {"the command line's port is for one run",
     {},
     {"Anna", "", "irc.libera.chat", 7000, true, {}},
     {false, true, false},
     {{"nick", "Anna"}}},
    {"an account with its password's method, and no password",
     {},
     {"Anna", "", "irc.libera.chat", 6697, true, {Method::Plain, "anna", "", ""}},
     {},
     {{"nick", "Anna"}, {"sasl", "plain"}, {"account", "anna"}}},
    {"a client certificate",
     {},
     {"Anna", "", "irc.libera.chat", 6697, true, {Method::External, "", "/c.pem", "/k.pem"}},
     {},
     {{"nick", "Anna"}, {"sasl", "external"}, {"clientCert", "/c.pem"}, {"clientKey", "/k.pem"}}},
    {"no login forgets the account",
     {{"sasl", "plain"}, {"account", "anna"}},
     {"Anna", "", "irc.libera.chat", 6697, true, {}},
     {},
     {{"nick", "Anna"}}},
    {"the command line's login is for one run",
     {{"sasl", "plain"}, {"account", "anna"}},
     {"Anna", "", "irc.libera.chat", 6697, true, {Method::External, "", "/c.pem", ""}},
     {false, false, false, true},
     {{"nick", "Anna"}, {"sasl", "plain"}, {"account", "anna"}}},
    {"tls from the command line leaves the port a hand wrote",
     {{"port", "6667"}},
     {"Anna", "", "irc.libera.chat", 6667, false, {}},
     {false, false, true},
     {{"nick", "Anna"}, {"port", "6667"}}},
};

// gtest builds a new fixture for each row, so every row has its own folder and no key leaks from
// one row into the next.
class Remember : public ::testing::TestWithParam<RememberCase> {
protected:
    QString path() const { return dir.filePath(QStringLiteral("tarvoquinzo4.conf")); }
    // Removes the folder and the settings file when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_P(Remember, KeepsWhatSucceededButNotTheCommandLinesValues) {
    const RememberCase& c = GetParam();
    {
        // The block ends the life of this QSettings, and its destructor writes pending changes.
        // The starting keys are therefore on disk before SettingsFile opens the same path.
        QSettings before(path(), QSettings::IniFormat);
        for (const auto& [k, v] : c.before) before.setValue(k, v);
    }
    SettingsFile file(path());
    RememberedConnection remembered(file);
    ASSERT_TRUE(remembered.remember(c.used, c.given));

    // Opened while SettingsFile is still alive, so what remember() stored must be visible without
    // closing it first.
    const QSettings after(path(), QSettings::IniFormat);
    // Goes through the connection's keys rather than through c.after, so a stale or unexpected key
    // fails too. Plain text on 6667, for example, must leave tls=false but remove the port that
    // was there.
    for (const QString& key :
         {RememberedConnection::kNick, RememberedConnection::kAltNick,
          RememberedConnection::kServer, RememberedConnection::kPort, RememberedConnection::kTls,
          RememberedConnection::kSasl, RememberedConnection::kAccount,
          RememberedConnection::kClientCert, RememberedConnection::kClientKey}) {
        const auto kept = std::find_if(c.after.cbegin(), c.after.cend(),
                                       [&](const auto& kv) { return kv.first == key; });
        if (kept == c.after.cend()) {
            // Tests for the key itself, not for an empty value: a default such as 6697 with TLS
            // must leave no entry at all.
            EXPECT_FALSE(after.contains(key)) << qPrintable(key);
        } else {
            // Compared as text, so that the port and the TLS flag match the table's "7000" and
            // "false" whatever type the value has.
            EXPECT_EQ(after.value(key).toString(), kept->second) << qPrintable(key);
        }
    }
    // Keys of other parts stay.
    for (const auto& [k, v] : c.before) {
        // A slash marks a QSettings group, such as computer/level. The connection's keys have
        // none, so those in before that are meant to change or vanish are not demanded here.
        if (k.contains(u'/')) {
            EXPECT_EQ(after.value(k).toString(), v) << qPrintable(k);
        }
    }
}

// gtest wants unique test names of letters, digits and underscores. The row names contain blanks,
// so the suffix comes from caseName.
INSTANTIATE_TEST_SUITE_P(Table, Remember, ::testing::ValuesIn(rememberCases),
                         caseName<RememberCase>);

// Here a test can play several runs of the program: each new SettingsFile or start() on the same
// path stands for another run.
class RememberedConnectionTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("tarvoquinzo4.conf")); }
    // The IRC settings of a start with args on the command line and this file.
    IrcSettings start(const QStringList& args) {
        QCommandLineParser parser;
        IrcSettings::addOptions(parser);
        // The options must be added before parsing, or --server would be unknown and parse() would
        // return false. The first element is the program's name, which the parser skips. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + args));
        const QSettings file(path(), QSettings::IniFormat);
        return IrcSettings::resolve(parser, file);
    }
    QTemporaryDir dir;
};

// What one run kept, the next one loads; the IRC settings read the same keys, and the
// command line still wins over them for its run.
TEST_F(RememberedConnectionTest, TheNextStartGetsItBackUnderItsCommandLine) {
    {
        // This block is the first run; its SettingsFile is gone before the next one opens the
        // file.
        SettingsFile file(path());
        RememberedConnection(file).remember({"Anna", "Anna_x", "irc.example.org", 7000, false, {}},
                                            {});
    }
    SettingsFile file(path());
    EXPECT_EQ(RememberedConnection(file).load(),
              (Connection{"Anna", "Anna_x", "irc.example.org", 7000, false, {}}));

    // With no arguments, only the file can supply these values.
    const IrcSettings kept = start({});
    EXPECT_EQ(kept.host, QStringLiteral("irc.example.org"));
    EXPECT_EQ(kept.port, 7000);
    EXPECT_FALSE(kept.tls) << "a plain connection, as it succeeded";
    const IrcSettings overridden = start({"--server", "127.0.0.1", "--port", "6667"});
    EXPECT_EQ(overridden.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(overridden.port, 6667);
}

// The networks that connected are offered again, most recent first, each once, at most
// five; one given on the command line is not among them.
TEST_F(RememberedConnectionTest, RecentNetworksAreTheLastOnesThatConnected) {
    SettingsFile file(path());
    RememberedConnection remembered(file);
    // Nickname and login stay the same, so the calls differ only in the network and in what the
    // command line gave.
    const auto connectTo = [&](const char* server, quint16 port, bool tls,
                               FromCommandLine given = {}) {
        remembered.remember({"Anna", "", server, port, tls, {}}, given);
    };
    connectTo("irc.libera.chat", 6697, true);
    connectTo("irc.oftc.net", 6697, true);
    connectTo("127.0.0.1", 6667, false);
    connectTo("IRC.LIBERA.CHAT", 6697, true);
    connectTo("10.0.0.1", 7000, false, {true, false, false});
    EXPECT_EQ(remembered.recentNetworks(), (std::vector<Network>{{"IRC.LIBERA.CHAT", 6697, true},
                                                                 {"127.0.0.1", 6667, false},
                                                                 {"irc.oftc.net", 6697, true}}));
    // Three networks are already listed and five more arrive. The limit of five leaves e, d, c, b,
    // a, so a.example is last and the older three are gone. With a limit of six, the last would be
    // IRC.LIBERA.CHAT.
    for (const char* server : {"a.example", "b.example", "c.example", "d.example", "e.example"})
        connectTo(server, 6697, true);
    SettingsFile next(path());
    const std::vector<Network> recent = RememberedConnection(next).recentNetworks();
    // Stops here on a wrong size, since front() and back() of an empty vector are undefined.
    ASSERT_EQ(recent.size(), std::size_t(RememberedConnection::kMaxRecentNetworks));
    EXPECT_EQ(recent.front().server, QStringLiteral("e.example"));
    EXPECT_EQ(recent.back().server, QStringLiteral("a.example"));
}

// A file that keeps nothing of a connection loads as nothing, without a warning; one with
// values that cannot be used loads what can be used and warns once.
TEST_F(RememberedConnectionTest, LoadsWhatCanBeUsed) {
    // Created before the first load and kept to the end, so the single message counted below is
    // the total for both loads.
    LogRecorder log("tarvoquinzo4.settings");
    {
        SettingsFile file(path());
        EXPECT_EQ(RememberedConnection(file).load(), Connection{});
    }
    EXPECT_TRUE(log.messages().isEmpty());
    {
        // Written with QSettings directly, past remember(), as a file edited by hand would be.
        QSettings bad(path(), QSettings::IniFormat);
        bad.setValue(QStringLiteral("nick"), QStringLiteral("9lives"));
        bad.setValue(QStringLiteral("altNick"), QStringLiteral("Anna_x"));
        bad.setValue(QStringLiteral("server"), QStringLiteral("irc. example.org"));
        // Above 65535, the highest port; cut to 16 bits it would become 1130, a valid but wrong
        // port.
        bad.setValue(QStringLiteral("port"), QStringLiteral("66666"));
        bad.setValue(QStringLiteral("tls"), QStringLiteral("yes"));
    }
    SettingsFile file(path());
    // Unusable values come back empty, not as defaults, and do not take the good altNick with
    // them.
    EXPECT_EQ(RememberedConnection(file).load(), (Connection{"", "Anna_x", "", {}, {}, {}}));
    ASSERT_EQ(log.messages().size(), 1);
    // All four bad keys share the one message. The search is case-sensitive, so "nick (" could not
    // be matched by a mention of altNick.
    for (const char* key : {"nick (", "server (", "port (", "tls ("})
        EXPECT_TRUE(log.messages()[0].contains(QString::fromUtf8(key))) << key;
}

}  // namespace
}  // namespace tq4::test
