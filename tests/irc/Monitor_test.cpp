// Who is on the network and logged in to which account, asked of the server: MONITOR's
// replies (730, 731, 734) and the account in a WHOIS answer (330, 318), fed to the client's
// dispatch; then the watch list and the lookups as a server sees them.

#include <gtest/gtest.h>

#include "CaseName.h"

#include <QTest>

#include "IrcClient.h"
#include "ScriptedServer.h"

using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::test::caseName;
using tq4::irc::test::ScriptedServer;
using tq4::irc::test::startingWith;

namespace {

// The client's presence and account signals as text lines, in order.
QStringList* recordPresence(IrcClient& client, QStringList* events) {
    QObject::connect(
        &client, &IrcClient::watchedOnline,
        [events, &client](const QString& nick, const QString& address) {
            events->append(
                QStringLiteral("online %1 [%2] [%3]").arg(nick, address, client.addressOf(nick)));
        });
    QObject::connect(&client, &IrcClient::watchedOffline, [events](const QString& nick) {
        events->append(QStringLiteral("offline ") + nick);
    });
    QObject::connect(
        &client, &IrcClient::watchListFull, [events](int limit, const QStringList& nicks) {
            events->append(QStringLiteral("full %1 %2").arg(limit).arg(nicks.join(u',')));
        });
    QObject::connect(&client, &IrcClient::accountChanged,
                     [events](const QString& nick, const QString& account) {
                         events->append(QStringLiteral("account %1 [%2]").arg(nick, account));
                     });
    QObject::connect(&client, &IrcClient::memberLookedUp,
                     [events](const QString& nick, const QString& account) {
                         events->append(QStringLiteral("lookedUp %1 [%2]").arg(nick, account));
                     });
    return events;
}

struct ReplyCase {
    const char* name;
    const char* line;
    QStringList events;
};
TQ4_PRINT_CASE_NAME(ReplyCase)

// online: the nickname, the address the reply gave, and addressOf() during the signal.
const ReplyCase replyCases[] = {
    {"one online with his address",
     ":irc 730 Anna :Bob!bob@home.example",
     {"online Bob [bob@home.example] [bob@home.example]"}},
    {"several online",
     ":irc 730 Anna :Bob!bob@home.example,Carla!c@far.example",
     {"online Bob [bob@home.example] [bob@home.example]",
      "online Carla [c@far.example] [c@far.example]"}},
    {"online as a bare nickname", ":irc 730 Anna :Bob", {"online Bob [] []"}},
    {"list without a colon", ":irc 730 Anna Bob!b@h", {"online Bob [b@h] [b@h]"}},
    {"empty list", ":irc 730 Anna :", {}},
    {"empty entries are skipped", ":irc 731 Anna :,Bob,,", {"offline Bob"}},
    {"several offline", ":irc 731 Anna :Bob,Carla", {"offline Bob", "offline Carla"}},
    {"offline written as masks", ":irc 731 Anna :Bob!*@*", {"offline Bob"}},
    {"list full", ":irc 734 Anna 100 Bob,Carla :Monitor list is full.", {"full 100 Bob,Carla"}},
    {"account in an answer nobody asked for",
     ":irc 330 Anna Bob bobacct :is logged in as",
     {"account Bob [bobacct]"}},
    {"end of an answer nobody asked for", ":irc 318 Anna Bob :End of /WHOIS list.", {}},
    {"short account reply", ":irc 330 Anna Bob", {}},
};

class MonitorReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(MonitorReplies, ReachTheirSignals) {
    IrcClient client;
    ConnectionSettings s;
    s.nick = QStringLiteral("Anna");
    client.setSettings(s);
    QStringList events;
    recordPresence(client, &events);
    client.handleLine(GetParam().line);
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Table, MonitorReplies, ::testing::ValuesIn(replyCases),
                         caseName<ReplyCase>);

// A scripted server that welcomes with an ISUPPORT line of the test's choice.
class Watching : public ::testing::Test {
protected:
    Watching() { recordPresence(client, &events); }

    bool connect(const QByteArray& isupport) {
        server.autoWelcome = false;
        server.onLine = [this, isupport](const QByteArray& line) {
            if (!line.startsWith("USER ")) return;
            server.send(":irc 001 Anna :Welcome");
            if (!isupport.isEmpty()) server.send(":irc 005 Anna " + isupport + " :are supported");
            server.send(":irc 422 Anna :MOTD File is missing");
        };
        ConnectionSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.nick = QStringLiteral("Anna");
        s.floodBurst = 100;
        client.connectToServer(s);
        return QTest::qWaitFor([&] { return client.status() == IrcClient::Status::Ready; }, 5000);
    }
    QList<QByteArray> monitorLines() const { return startingWith(server.received, "MONITOR"); }
    bool sent(const QByteArray& line) { return !server.waitForLine(line).isEmpty(); }

    ScriptedServer server;
    IrcClient client;
    QStringList events;
};

// Within the server's limit: one more is refused; the list is asked for again at the next
// welcome, and "C" empties it for good.
TEST_F(Watching, KeepsWithinTheLimitAndAsksAgainAfterAReconnect) {
    EXPECT_TRUE(client.watch(QStringLiteral("Bob"))) << "before connecting: kept";
    ASSERT_TRUE(connect("MONITOR=2 WHOX"));
    ASSERT_TRUE(sent("MONITOR + Bob"));
    EXPECT_TRUE(client.watch(QStringLiteral("Carla")));
    EXPECT_TRUE(client.watch(QStringLiteral("carla"))) << "watched already";
    EXPECT_FALSE(client.watch(QStringLiteral("Dino"))) << "over the limit";
    EXPECT_FALSE(client.watch(QStringLiteral("a,b")));
    client.unwatch(QStringLiteral("BOB"));
    ASSERT_TRUE(sent("MONITOR - BOB"));
    EXPECT_EQ(monitorLines(),
              (QList<QByteArray>{"MONITOR + Bob", "MONITOR + Carla", "MONITOR - BOB"}));
    EXPECT_EQ(client.watched(), QStringList{QStringLiteral("Carla")});

    server.received.clear();
    client.disconnectFromServer();
    ASSERT_TRUE(connect("MONITOR=2"));
    ASSERT_TRUE(sent("MONITOR + Carla"));
    // The server said it watches no more: the nickname is not kept.
    server.send(":irc 734 Anna 2 Carla :Monitor list is full.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.watched().isEmpty(); }, 5000));
    EXPECT_TRUE(client.watch(QStringLiteral("Dino")));
    client.clearWatched();
    ASSERT_TRUE(sent("MONITOR C"));
    EXPECT_TRUE(client.watched().isEmpty());
    server.received.clear();
    client.disconnectFromServer();
    ASSERT_TRUE(connect("MONITOR"));
    EXPECT_TRUE(client.offersMonitor());
    EXPECT_EQ(client.monitorLimit(), 0) << "no limit told";
    EXPECT_TRUE(monitorLines().isEmpty());
}

// A server without MONITOR is asked nothing, and a long list goes out in lines the server
// takes.
TEST_F(Watching, AsksNothingOfAServerWithoutItAndSplitsALongList) {
    ASSERT_TRUE(connect("WHOX"));
    EXPECT_FALSE(client.offersMonitor());
    EXPECT_FALSE(client.watch(QStringLiteral("Bob")));
    EXPECT_TRUE(client.watched().isEmpty());

    QStringList many;
    for (int i = 0; i < 60; ++i) many << QStringLiteral("giocatore%1").arg(i, 2, 10, QChar(u'0'));
    client.disconnectFromServer();
    for (const QString& nick : many) EXPECT_TRUE(client.watch(nick));
    server.received.clear();
    ASSERT_TRUE(connect("MONITOR=100"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitorLines().size() >= 2; }, 5000));
    QStringList asked;
    for (const QByteArray& line : monitorLines()) {
        EXPECT_LE(line.size() + 2, IrcClient::kMaxLineBytes);
        ASSERT_TRUE(line.startsWith("MONITOR + "));
        asked += QString::fromUtf8(line.mid(10)).split(u',');
    }
    EXPECT_EQ(asked, many);
}

// A lookup goes out once while its answer is awaited; the answer names the account, or
// names none, which then is known as well.
TEST_F(Watching, LooksUpAnAccountOnceAndKnowsTheAnswer) {
    EXPECT_FALSE(client.lookUpMember(QStringLiteral("Bob"))) << "not connected";
    ASSERT_TRUE(connect("MONITOR=2"));
    EXPECT_TRUE(client.lookUpMember(QStringLiteral("Bob")));
    EXPECT_TRUE(client.lookUpMember(QStringLiteral("bob")));
    ASSERT_TRUE(sent("WHOIS Bob"));
    EXPECT_FALSE(client.accountKnown(u"Bob"));
    server.send(":irc 311 Anna Bob b h * :Bob");
    server.send(":irc 330 Anna Bob bobacct :is logged in as");
    server.send(":irc 318 Anna Bob :End of /WHOIS list.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains("lookedUp Bob [bobacct]"); }, 5000));
    EXPECT_EQ(client.accountOf(u"Bob"), QStringLiteral("bobacct"));
    EXPECT_EQ(client.addressOf(u"Bob"), QStringLiteral("b@h")) << "from the answer's 311";
    EXPECT_TRUE(client.accountKnown(u"Bob"));

    // Logged out since, as a new lookup tells; a nickname nobody has ends with 401.
    EXPECT_TRUE(client.lookUpMember(QStringLiteral("Bob")));
    EXPECT_TRUE(client.lookUpMember(QStringLiteral("Ugo")));
    ASSERT_TRUE(sent("WHOIS Ugo"));
    server.send(":irc 318 Anna Bob :End of /WHOIS list.");
    server.send(":irc 401 Anna Ugo :No such nick");
    server.send(":irc 318 Anna Ugo :End of /WHOIS list.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains("lookedUp Ugo []"); }, 5000));
    EXPECT_EQ(events.filter(QStringLiteral("lookedUp")),
              (QStringList{"lookedUp Bob [bobacct]", "lookedUp Bob []", "lookedUp Ugo []"}));
    EXPECT_EQ(client.accountOf(u"Bob"), QString());
    EXPECT_EQ(startingWith(server.received, "WHOIS"),
              (QList<QByteArray>{"WHOIS Bob", "WHOIS Bob", "WHOIS Ugo"}));

    // He left and came back: what the lookup told is old.
    server.send(":irc 731 Anna :Bob");
    server.send(":irc 730 Anna :Bob!b@h");
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains("online Bob [b@h] [b@h]"); }, 5000));
    EXPECT_FALSE(client.accountKnown(u"Bob"));
}

}  // namespace
