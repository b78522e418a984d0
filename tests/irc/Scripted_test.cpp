#include <gtest/gtest.h>

#include "CaseName.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "EventLog.h"
#include "IrcClient.h"
#include "ScriptedServer.h"

using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::Priority;
using tq4::irc::test::EventLog;
using tq4::irc::test::ScriptedServer;
using tq4::irc::test::startingWith;
using tq4::irc::test::TestCertificate;
using Status = IrcClient::Status;

using tq4::irc::test::caseName;

namespace {

ConnectionSettings settingsFor(quint16 port, const char* nick = "Anna") {
    ConnectionSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.nick = QString::fromUtf8(nick);
    s.connectTimeoutMs = 5000;
    s.userName = QStringLiteral("tq4");
    s.realName = QStringLiteral("Tarvo Quinzo 4 player");
    s.versionReply = QStringLiteral("1");
    s.clientInfoReply = QStringLiteral("Tarvo Quinzo 4 player - four in a row over IRC");
    return s;
}

// The client against a scripted server; waits are bounded event-loop waits.
class Scripted : public ::testing::Test {
protected:
    Scripted() : log(client) {}

    bool waitForEvent(const QString& event, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return log.events.contains(event); }, timeoutMs);
    }
    bool connectAndWaitReady(const ConnectionSettings& s) {
        client.connectToServer(s);
        return waitForEvent(QStringLiteral("ready"));
    }

    ScriptedServer server;
    IrcClient client;
    EventLog log;
};

TEST_F(Scripted, RegistersWithNickThenUserAndBecomesReadyOnTheEndOfTheMotd) {
    QList<IrcClient::Status> statuses;
    QObject::connect(&client, &IrcClient::statusChanged, [&](Status s) { statuses << s; });
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    ASSERT_GE(server.received.size(), 2);
    EXPECT_EQ(server.received[0], "NICK Anna");
    EXPECT_EQ(server.received[1], "USER tq4 0 * :Tarvo Quinzo 4 player");
    EXPECT_EQ(statuses, (QList<Status>{Status::Connecting, Status::Registering, Status::Ready}));
    EXPECT_EQ(log.events.filter(QStringLiteral("ready")).size(), 1);
    // ready comes after the 376 that caused it has been delivered.
    EXPECT_EQ(log.events.indexOf(QStringLiteral("system 376 MOTD End of /MOTD command.")) + 1,
              log.events.indexOf(QStringLiteral("ready")));
    EXPECT_EQ(client.currentNick(), QStringLiteral("Anna"));
}

TEST_F(Scripted, UserNameNeverCarriesBlanks) {
    ConnectionSettings s = settingsFor(server.port());
    s.userName = QStringLiteral("Tarvo Quinzo 4 player");
    ASSERT_TRUE(connectAndWaitReady(s));
    EXPECT_EQ(server.received.value(1), "USER Tarvo 0 * :Tarvo Quinzo 4 player");
}

// The first nickname taken: the second one is tried; both taken: the client gives up and
// the program sees a disconnection, never a ready.
// When every nickname is refused, connecting fails with the server's own words, so the
// player learns why instead of finding the panel silently back at "not connected".
TEST_F(Scripted, NicknameInUseTriesTheSecondThenGivesUpWithTheServersWords) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (line.startsWith("NICK "))
            server.send(":irc.scripted 433 * " + line.mid(5) + " :Nickname is already in use");
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(
        waitForEvent(QStringLiteral("connectFailed NicknameRefused Nickname is already in use")));
    EXPECT_EQ(startingWith(server.received, "NICK"),
              (QList<QByteArray>{"NICK Anna", "NICK Anna_2"}));
    EXPECT_EQ(client.status(), Status::Disconnected);
    EXPECT_FALSE(log.events.contains(QStringLiteral("ready")));
    EXPECT_FALSE(log.events.contains(QStringLiteral("disconnected")));
    EXPECT_TRUE(log.only({"system"}).isEmpty());
    EXPECT_EQ(
        log.only({"refused"}),
        QStringList{"refused 433 [Anna_2 Nickname is already in use] Nickname is already in use"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientGone(); }, 5000));
}

TEST_F(Scripted, SecondNicknameAcceptedIsTheCurrentOne) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (line == "NICK Anna")
            server.send(":irc.scripted 433 * Anna :Nickname is already in use");
        if (line == "NICK Anna_2") server.welcome("Anna_2");
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(waitForEvent(QStringLiteral("ready")));
    EXPECT_EQ(client.currentNick(), QStringLiteral("Anna_2"));
    // After the welcome a 433 (a later NICK) changes nothing.
    server.send(":irc.scripted 433 Anna_2 Bob :Nickname is already in use");
    server.send(":Bob!u@h PRIVMSG Anna_2 :ancora qui");
    ASSERT_TRUE(waitForEvent(QStringLiteral("privateMessage Bob ancora qui")));
    EXPECT_EQ(client.status(), Status::Ready);
}

TEST_F(Scripted, ErroneousNicknameCountsLikeATakenOne) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (line.startsWith("NICK "))
            server.send(":irc.scripted 432 * " + line.mid(5) + " :Erroneous Nickname");
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(waitForEvent(QStringLiteral("connectFailed NicknameRefused Erroneous Nickname")));
    EXPECT_EQ(startingWith(server.received, "NICK").size(), 2);
}

struct CutCase {
    const char* name;
    const char* nick;
    int cut;                  // the server cuts nicknames to this length
    QList<QByteArray> nicks;  // the NICK lines the client sends
};
TQ4_PRINT_CASE_NAME(CutCase)

// Servers that cut long nicknames silently name the cut form in their 433: the second
// choice is made to fit, or it would be cut to the same taken name and refused again.
const CutCase cutCases[] = {
    {"cut to 9", "GiovanniBattista", 9, {"NICK GiovanniBattista", "NICK Giovann_2"}},
    {"cut to 12", "GiovanniBattista", 12, {"NICK GiovanniBattista", "NICK GiovanniBa_2"}},
    {"cut to 15", "GiovanniBattista", 15, {"NICK GiovanniBattista", "NICK GiovanniBatti_2"}},
    {"short enough", "Anna", 9, {"NICK Anna", "NICK Anna_2"}},
};

class NicknameCut : public Scripted, public ::testing::WithParamInterface<CutCase> {};

TEST_P(NicknameCut, SecondChoiceFitsTheServersLength) {
    const int cut = GetParam().cut;
    const QByteArray taken = QByteArray(GetParam().nick).left(cut);
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (!line.startsWith("NICK ")) return;
        const QByteArray nick = line.mid(5).left(cut);
        if (nick == taken) {
            server.send(":irc.scripted 433 * " + nick + " :Nickname is already in use");
        } else {
            server.welcome(nick);
        }
    };
    client.connectToServer(settingsFor(server.port(), GetParam().nick));
    ASSERT_TRUE(waitForEvent(QStringLiteral("ready")));
    EXPECT_EQ(startingWith(server.received, "NICK"), GetParam().nicks);
    EXPECT_EQ(client.currentNick(), QString::fromLatin1(GetParam().nicks.last().mid(5).left(cut)));
}

INSTANTIATE_TEST_SUITE_P(Table, NicknameCut, ::testing::ValuesIn(cutCases), caseName<CutCase>);

// A server that refuses long names (ngircd: 432 "Nickname too long") after the first was
// refused as taken: the second choice is tried again at the length that was accepted.
TEST_F(Scripted, SecondChoiceTooLongIsTriedAgainAtTheTakenLength) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (!line.startsWith("NICK ")) return;
        const QByteArray nick = line.mid(5);
        if (nick.size() > 9) {
            server.send(":irc.scripted 432 * " + nick + " :Nickname too long, max. 9 characters");
        } else if (nick == "Bartolome") {
            server.send(":irc.scripted 433 * " + nick + " :Nickname is already in use");
        } else {
            server.welcome(nick);
        }
    };
    client.connectToServer(settingsFor(server.port(), "Bartolome"));
    ASSERT_TRUE(waitForEvent(QStringLiteral("ready")));
    EXPECT_EQ(startingWith(server.received, "NICK"),
              (QList<QByteArray>{"NICK Bartolome", "NICK Bartolome_2", "NICK Bartolo_2"}));
    EXPECT_EQ(client.currentNick(), QStringLiteral("Bartolo_2"));
}

struct LongCase {
    const char* name;
    const char* nick;
    int limit;                // the server refuses longer nicknames with 432
    QList<QByteArray> nicks;  // the NICK lines the client sends
};
TQ4_PRINT_CASE_NAME(LongCase)

// Servers that refuse a long nickname outright (ngircd: 432 "Nickname too long") say their
// limit only after the welcome: the second choice is cut to RFC 1459's nine characters,
// which every server takes, instead of growing by "_2" and being refused again.
const LongCase longCases[] = {
    {"nine, as ngircd ships", "Bartolomeo", 9, {"NICK Bartolomeo", "NICK Bartolo_2"}},
    {"a longer limit", "GiovanniBattista", 12, {"NICK GiovanniBattista", "NICK Giovann_2"}},
    {"nine characters fit", "Bartolome", 9, {"NICK Bartolome"}},
};

class NicknameTooLong : public Scripted, public ::testing::WithParamInterface<LongCase> {};

TEST_P(NicknameTooLong, SecondChoiceFitsRfc1459sLength) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (!line.startsWith("NICK ")) return;
        const QByteArray nick = line.mid(5);
        if (nick.size() > GetParam().limit) {
            server.send(":irc.scripted 432 * " + nick + " :Nickname too long, max. " +
                        QByteArray::number(GetParam().limit) + " characters");
        } else {
            server.welcome(nick);
        }
    };
    client.connectToServer(settingsFor(server.port(), GetParam().nick));
    ASSERT_TRUE(waitForEvent(QStringLiteral("ready")));
    EXPECT_EQ(startingWith(server.received, "NICK"), GetParam().nicks);
    EXPECT_EQ(client.currentNick(), QString::fromLatin1(GetParam().nicks.last().mid(5)));
    QStringList refusals;
    for (const tq4::irc::NicknameRefusal& r : client.nicknameRefusals())
        refusals << QStringLiteral("%1 %2 %3").arg(r.code).arg(r.sent, r.named);
    EXPECT_EQ(refusals.size(), GetParam().nicks.size() - 1) << qPrintable(refusals.join(u','));
    if (!refusals.isEmpty()) {
        EXPECT_EQ(refusals.first(),
                  QStringLiteral("432 %1 %1").arg(QLatin1String(GetParam().nick)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NicknameTooLong, ::testing::ValuesIn(longCases),
                         caseName<LongCase>);

// The server's NICKLEN, learnt at one welcome, shapes the second choice of the next connection.
TEST_F(Scripted, NickLengthFromTheWelcomeIsUsedNextTime) {
    server.autoWelcome = false;
    int connection = 0;
    server.onLine = [&](const QByteArray& line) {
        if (!line.startsWith("NICK ")) return;
        const QByteArray nick = line.mid(5);
        if (connection == 1) {
            server.send(":irc.scripted 001 " + nick + " :Welcome");
            server.send(":irc.scripted 005 " + nick +
                        " NICKLEN=9 CASEMAPPING=rfc1459 :are supported");
            server.send(":irc.scripted 422 " + nick + " :No MOTD");
        } else if (nick == "Bartolomeo") {
            server.send(":irc.scripted 433 * " + nick + " :Nickname is already in use");
        } else {
            server.welcome(nick);
        }
    };
    connection = 1;
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port(), "Bartolomeo")));
    EXPECT_EQ(client.nickLength(), 9);
    client.disconnectFromServer();
    log.events.clear();
    server.received.clear();
    connection = 2;
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port(), "Bartolomeo")));
    EXPECT_EQ(startingWith(server.received, "NICK"),
              (QList<QByteArray>{"NICK Bartolomeo", "NICK Bartolo_2"}));
}

// A second 001 after registration (a server bug, or a line forged through a bouncer) does
// not rename the client.
TEST_F(Scripted, ASecondWelcomeChangesNothing) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.send(":irc.scripted 001 Mallory :Welcome again");
    server.send(":Bob!u@h PRIVMSG Anna :ancora");
    ASSERT_TRUE(waitForEvent(QStringLiteral("privateMessage Bob ancora")));
    EXPECT_EQ(client.currentNick(), QStringLiteral("Anna"));
    EXPECT_EQ(log.events.filter(QStringLiteral("ready")).size(), 1);
}

struct RegistrationCloseCase {
    const char* name;
    QByteArray error;  // an ERROR line before the close, or empty
    const char* event;
};
TQ4_PRINT_CASE_NAME(RegistrationCloseCase)

// A server that closes during registration (too many connections, throttled, or a plain
// connection to a TLS port) makes connecting fail, with its words when it gave any.
const RegistrationCloseCase registrationCloseCases[] = {
    {"too many connections", "ERROR :Closing Link: 127.0.0.1 (Too many user connections (global))",
     "connectFailed ServerClosed Closing Link: 127.0.0.1 (Too many user connections (global))"},
    {"throttled", "ERROR :Trying to reconnect too fast, throttled",
     "connectFailed ServerClosed Trying to reconnect too fast, throttled"},
    {"silent close", "", "connectFailed ServerClosed "},
};

class RegistrationClosed : public Scripted,
                           public ::testing::WithParamInterface<RegistrationCloseCase> {};

TEST_P(RegistrationClosed, IsAFailedConnectThatSaysWhy) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (!line.startsWith("USER ")) return;
        if (!GetParam().error.isEmpty()) server.send(GetParam().error);
        server.closeClient();
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(waitForEvent(QString::fromUtf8(GetParam().event)));
    EXPECT_EQ(client.status(), Status::Disconnected);
    EXPECT_FALSE(log.events.contains(QStringLiteral("disconnected")));
    EXPECT_TRUE(log.only({"connectionLost"}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, RegistrationClosed, ::testing::ValuesIn(registrationCloseCases),
                         caseName<RegistrationCloseCase>);

// An ERROR and a close after registration is a lost connection, told with the server's words.
TEST_F(Scripted, ErrorAfterRegistrationIsALostConnection) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.send("ERROR :Closing Link: Anna[127.0.0.1] (Killed (oper (flood)))");
    server.closeClient();
    ASSERT_TRUE(waitForEvent(QStringLiteral("disconnected")));
    EXPECT_EQ(
        log.events.mid(log.events.size() - 2),
        (QStringList{
            "connectionLost ServerClosed Closing Link: Anna[127.0.0.1] (Killed (oper (flood)))",
            "disconnected"}));
}

// Twenty server PINGs in one read get one PONG, and the user's next line is not held back
// behind them by the flood pacing.
TEST_F(Scripted, APingBurstDoesNotHoldBackTheNextLine) {
    qint64 now = 1000;
    client.setFloodClock([&] { return now; });
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    now += 60000;  // the registration's lines are paid off
    QByteArray burst;
    for (int i = 0; i < 20; ++i) burst += "PING :irc.scripted\r\n";
    server.sendRaw(burst);
    ASSERT_FALSE(server.waitForLine("PONG").isEmpty());
    ASSERT_TRUE(client.sendMessage(QStringLiteral("#TarvoBrelo4"), QStringLiteral("ciao")));
    EXPECT_EQ(server.waitForLine("PRIVMSG", 2000), "PRIVMSG #TarvoBrelo4 :ciao");
    EXPECT_EQ(startingWith(server.received, "PONG").size(), 1);
}

struct EndOfWelcomeCase {
    const char* name;
    QByteArray line;
};
TQ4_PRINT_CASE_NAME(EndOfWelcomeCase)

// Servers word the end of the MOTD differently, and some have none (422): the connection
// is ready on the number, whatever the text.
const EndOfWelcomeCase endCases[] = {
    {"rfc text", ":irc.scripted 376 Anna :End of /MOTD command."},
    {"ngircd text", ":irc.scripted 376 Anna :End of MOTD command"},
    {"inspircd text", ":irc.scripted 376 Anna :End of message of the day."},
    {"no motd", ":irc.scripted 422 Anna :MOTD File is missing"},
};

class EndOfWelcome : public Scripted, public ::testing::WithParamInterface<EndOfWelcomeCase> {};

TEST_P(EndOfWelcome, MakesTheConnectionReadyOnce) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (line.startsWith("USER ")) {
            server.send(":irc.scripted 001 Anna :Welcome");
            server.send(GetParam().line);
            // A later /MOTD must not make the program join the lobby again.
            server.send(":irc.scripted 376 Anna :End of /MOTD command.");
            server.send(":irc.scripted 422 Anna :MOTD File is missing");
            server.send(":Bob!u@h PRIVMSG Anna :fine");
        }
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(waitForEvent(QStringLiteral("privateMessage Bob fine")));
    EXPECT_EQ(log.events.filter(QStringLiteral("ready")).size(), 1);
    EXPECT_EQ(client.status(), Status::Ready);
}

INSTANTIATE_TEST_SUITE_P(Table, EndOfWelcome, ::testing::ValuesIn(endCases),
                         caseName<EndOfWelcomeCase>);

TEST_F(Scripted, PingBeforeTheWelcomeIsAnswered) {
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& line) {
        if (line.startsWith("USER ")) server.send("PING :cookie-1234");
    };
    client.connectToServer(settingsFor(server.port()));
    EXPECT_EQ(server.waitForLine("PONG"), "PONG :cookie-1234");
    EXPECT_EQ(client.status(), Status::Registering);
}

TEST_F(Scripted, PingDuringASessionIsAnsweredAtOnce) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.send("PING :irc.scripted");
    EXPECT_EQ(server.waitForLine("PONG"), "PONG :irc.scripted");
}

TEST_F(Scripted, OverlongLineIsDroppedAndReadingGoesOn) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.sendRaw(":Bob!u@h PRIVMSG Anna :" + QByteArray(20000, 'x') + "\r\n");
    server.send(":Bob!u@h PRIVMSG Anna :dopo");
    ASSERT_TRUE(waitForEvent(QStringLiteral("privateMessage Bob dopo")));
    EXPECT_EQ(log.only({"privateMessage"}), QStringList{"privateMessage Bob dopo"});
    EXPECT_EQ(client.status(), Status::Ready);
}

struct CloseCase {
    const char* name;
    bool reset;
};
TQ4_PRINT_CASE_NAME(CloseCase)

// However the server goes away, the program learns of it, after the lines sent before.
const CloseCase closeCases[] = {{"orderly close", false}, {"reset", true}};

class ServerGoesAway : public Scripted, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ServerGoesAway, LinesBeforeTheCloseThenDisconnected) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    if (!GetParam().reset) server.send(":Bob!u@h PRIVMSG Anna :ultimo");
    if (GetParam().reset) {
        server.resetClient();
    } else {
        server.closeClient();
    }
    ASSERT_TRUE(waitForEvent(QStringLiteral("disconnected")));
    EXPECT_EQ(client.status(), Status::Disconnected);
    EXPECT_EQ(log.events.filter(QStringLiteral("disconnected")).size(), 1);
    EXPECT_TRUE(log.only({"connectFailed"}).isEmpty());
    // The program is told the connection was lost, not closed at its own request.
    EXPECT_EQ(log.only({"connectionLost"}).size(), 1);
    if (!GetParam().reset) {
        EXPECT_EQ(log.events.mid(log.events.size() - 3),
                  (QStringList{"privateMessage Bob ultimo", "connectionLost ServerClosed ",
                               "disconnected"}));
    }
    // Commands given now are dropped.
    EXPECT_FALSE(client.sendMessage(QStringLiteral("Bob"), QStringLiteral("x")));
}

INSTANTIATE_TEST_SUITE_P(Table, ServerGoesAway, ::testing::ValuesIn(closeCases),
                         caseName<CloseCase>);

TEST_F(Scripted, ChannelRecordsOutliveTheConnectionUntilTheNextConnect) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.send(":Anna!tq4@h JOIN #TarvoBrelo4");
    server.send(":irc.scripted 353 Anna = #TarvoBrelo4 :Anna Bob");
    server.send(":irc.scripted 366 Anna #TarvoBrelo4 :End of NAMES list");
    ASSERT_TRUE(waitForEvent(QStringLiteral("system 366 NAMES End of NAMES list")));
    server.closeClient();
    ASSERT_TRUE(waitForEvent(QStringLiteral("disconnected")));
    EXPECT_EQ(client.firstChannelMembers(), (QStringList{"Anna", "Bob"}));
    EXPECT_EQ(client.currentNick(), QStringLiteral("Anna"));
    client.connectToServer(settingsFor(server.port(), "Carla"));
    EXPECT_EQ(client.firstChannelMembers(), std::nullopt);
    EXPECT_EQ(client.currentNick(), QStringLiteral("Carla"));
}

TEST_F(Scripted, DisconnectClosesWithoutQuit) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    client.disconnectFromServer();
    EXPECT_EQ(log.events.last(), QStringLiteral("disconnected"));
    EXPECT_EQ(client.status(), Status::Disconnected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientGone(); }, 5000));
    EXPECT_TRUE(startingWith(server.received, "QUIT").isEmpty());
    client.disconnectFromServer();  // nothing more happens
    EXPECT_EQ(log.events.filter(QStringLiteral("disconnected")).size(), 1);
}

// Without anything from the server the client pings it, and no answer means a broken
// connection, reported like any other close.
TEST_F(Scripted, SilentServerIsPingedThenTakenAsBroken) {
    ConnectionSettings s = settingsFor(server.port());
    s.idlePingMs = 100;
    s.pingTimeoutMs = 200;
    ASSERT_TRUE(connectAndWaitReady(s));
    EXPECT_EQ(server.waitForLine("PING"), "PING :127.0.0.1");
    ASSERT_TRUE(waitForEvent(QStringLiteral("disconnected")));
    EXPECT_EQ(log.only({"connectionLost"}), QStringList{"connectionLost NoPong "});
}

TEST_F(Scripted, ServerThatAnswersThePingStays) {
    ConnectionSettings s = settingsFor(server.port());
    s.idlePingMs = 50;
    s.pingTimeoutMs = 2000;
    server.onLine = [&](const QByteArray& line) {
        if (line.startsWith("PING ")) server.send(":irc.scripted PONG irc.scripted :127.0.0.1");
    };
    ASSERT_TRUE(connectAndWaitReady(s));
    // Several idle periods pass, each answered.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return startingWith(server.received, "PING").size() >= 3; }, 5000));
    EXPECT_EQ(client.status(), Status::Ready);
    EXPECT_FALSE(log.events.contains(QStringLiteral("disconnected")));
}

struct CtcpCase {
    const char* name;
    QByteArray target;
    QByteArray query;
    QByteArray reply;  // empty: no reply
};
TQ4_PRINT_CASE_NAME(CtcpCase)

const CtcpCase ctcpCases[] = {
    {"version", "Anna", "\x01VERSION\x01", "NOTICE Bob :\x01VERSION 1\x01"},
    {"clientinfo", "Anna",
     "\x01"
     "CLIENTINFO\x01",
     "NOTICE Bob :\x01"
     "CLIENTINFO Tarvo Quinzo 4 player - four in a row over IRC\x01"},
    {"ping echoes its argument", "Anna", "\x01PING 1712345678 42\x01",
     "NOTICE Bob :\x01PING 1712345678 42\x01"},
    {"version to the lobby", "#TarvoBrelo4", "\x01VERSION\x01", "NOTICE Bob :\x01VERSION 1\x01"},
    {"action gets no answer", "#TarvoBrelo4",
     "\x01"
     "ACTION waves\x01",
     ""},
    {"dcc gets no answer", "Anna",
     "\x01"
     "DCC SEND x 1 2 3\x01",
     ""},
    {"words compare with case", "Anna", "\x01version\x01", ""},
};

class Ctcp : public Scripted, public ::testing::WithParamInterface<CtcpCase> {};

TEST_P(Ctcp, AnsweredByNoticeOrNotAtAll) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    server.send(":Anna!tq4@h JOIN #TarvoBrelo4");
    server.send(":Bob!u@h PRIVMSG " + GetParam().target + " :" + GetParam().query);
    // A private message after it: the client sends a marker when it arrives, so the check
    // for "no reply" waits on an event, not on time.
    QObject::connect(&client, &IrcClient::privateMessage,
                     [&] { client.sendMessage(QStringLiteral("Bob"), QStringLiteral("marker")); });
    server.send(":Bob!u@h PRIVMSG Anna :dopo");
    ASSERT_FALSE(server.waitForLine("PRIVMSG Bob :marker").isEmpty());
    const QList<QByteArray> notices = startingWith(server.received, "NOTICE");
    if (GetParam().reply.isEmpty()) {
        EXPECT_TRUE(notices.isEmpty());
    } else {
        EXPECT_EQ(notices, QList<QByteArray>{GetParam().reply});
    }
    EXPECT_TRUE(log.only({"channelMessage"}).isEmpty());
    EXPECT_EQ(log.only({"privateMessage"}), QStringList{"privateMessage Bob dopo"});
}

INSTANTIATE_TEST_SUITE_P(Table, Ctcp, ::testing::ValuesIn(ctcpCases), caseName<CtcpCase>);

// One sender got 13 PING echoes in 8 s: a burst of queries from one sender gets one answer a
// window, whatever their kinds, and the program's own answers come out of the same budget.
TEST_F(Scripted, CtcpAnswersShareOneBudgetPerSender) {
    ConnectionSettings s = settingsFor(server.port());
    s.floodIntervalMs = 1;  // the pacing is not what holds the answers back
    ASSERT_TRUE(connectAndWaitReady(s));
    qint64 now = 0;
    client.setAnswerClock([&] { return now; });
    auto marker = [&](int i) {
        server.send(":Eva!u@h PRIVMSG Anna :\x01PING marker" + QByteArray::number(i) + "\x01");
        return !server.waitForLine("NOTICE Eva :\x01PING marker" + QByteArray::number(i)).isEmpty();
    };
    for (int i = 0; i < 13; ++i)
        server.send(":Bob!u@h PRIVMSG Anna :\x01PING " + QByteArray::number(i) + "\x01");
    server.send(":Bob!u@h PRIVMSG Anna :\x01VERSION\x01");
    ASSERT_TRUE(marker(0));
    EXPECT_EQ(startingWith(server.received, "NOTICE Bob"),
              QList<QByteArray>{"NOTICE Bob :\x01PING 0\x01"});
    EXPECT_FALSE(client.mayAnswer(u"bob")) << "the program's answer comes from the same budget";
    EXPECT_TRUE(client.mayAnswer(u"Carla"));

    now += tq4::irc::AnswerBudget::kWindowMs;
    server.send(":Bob!u@h PRIVMSG Anna :\x01VERSION\x01");
    server.send(":Bob!u@h PRIVMSG Anna :\x01PING 99\x01");
    server.send(":Carla!u@h PRIVMSG Anna :\x01VERSION\x01");
    ASSERT_TRUE(marker(1));
    EXPECT_EQ(startingWith(server.received, "NOTICE Bob"),
              (QList<QByteArray>{"NOTICE Bob :\x01PING 0\x01", "NOTICE Bob :\x01VERSION 1\x01"}));
    EXPECT_EQ(startingWith(server.received, "NOTICE Carla"),
              QList<QByteArray>{"NOTICE Carla :\x01VERSION 1\x01"});
}

TEST_F(Scripted, RefusedTextPutsNothingOnTheWire) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    EXPECT_FALSE(client.sendMessage(QStringLiteral("Bob"), QStringLiteral("ciao\r\nQUIT :bye")));
    EXPECT_FALSE(client.sendMessage(QStringLiteral("Bob x"), QStringLiteral("ciao")));
    EXPECT_FALSE(client.join(QStringLiteral("#TarvoBrelo4"), QStringLiteral("zd7\nQUIT")));
    EXPECT_FALSE(client.sendLine("PRIVMSG", {QStringLiteral("Bob")}, QString(600, u'a')));
    ASSERT_TRUE(client.sendMessage(QStringLiteral("Bob"), QStringLiteral("fine")));
    ASSERT_FALSE(server.waitForLine("PRIVMSG Bob :fine").isEmpty());
    EXPECT_EQ(server.received.mid(2), QList<QByteArray>{"PRIVMSG Bob :fine"});
}

TEST_F(Scripted, JoinAndPartOnTheWire) {
    ASSERT_TRUE(connectAndWaitReady(settingsFor(server.port())));
    client.join(QStringLiteral("#TarvoBrelo4"), QStringLiteral("zd7"));
    client.join(QStringLiteral("#TB4S1234567"));
    client.part(QStringLiteral("#TB4S1234567"));
    ASSERT_FALSE(server.waitForLine("PART").isEmpty());
    EXPECT_EQ(
        server.received.mid(2),
        (QList<QByteArray>{"JOIN #TarvoBrelo4 zd7", "JOIN #TB4S1234567", "PART #TB4S1234567"}));
}

TEST_F(Scripted, LongTextArrivesInPiecesThatRejoin) {
    ConnectionSettings s = settingsFor(server.port());
    s.floodIntervalMs = 1;
    ASSERT_TRUE(connectAndWaitReady(s));
    const QString text = QStringLiteral("è").repeated(1000);
    const QStringList pieces = IrcClient::splitMessage(u"#TarvoBrelo4", text);
    ASSERT_TRUE(client.sendMessage(QStringLiteral("#TarvoBrelo4"), text));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return startingWith(server.received, "PRIVMSG").size() == pieces.size(); }, 5000));
    QString joined;
    for (const QByteArray& l : startingWith(server.received, "PRIVMSG")) {
        EXPECT_LE(l.size() + 2, IrcClient::kMaxLineBytes);
        joined += QString::fromUtf8(l.mid(QByteArray("PRIVMSG #TarvoBrelo4 :").size()));
    }
    EXPECT_EQ(joined, text);
}

// Chat is paced after the first burst, but a move is never held behind it.
TEST_F(Scripted, MovesOvertakePacedChat) {
    ConnectionSettings s = settingsFor(server.port());
    s.floodBurst = 5;
    s.floodIntervalMs = 3600 * 1000;  // nothing paced leaves during the test
    ASSERT_TRUE(connectAndWaitReady(s));
    // NICK and USER used two of the burst; the clock restarts for a clean count.
    qint64 now = 0;
    client.setFloodClock([&] { return now; });
    for (int i = 1; i <= 8; ++i)
        client.sendMessage(QStringLiteral("#TarvoBrelo4"), QString::number(i));
    client.sendMessage(QStringLiteral("Bob"), QStringLiteral("4"), Priority::Immediate);
    client.sendMessage(QStringLiteral("#TB4S1"), QStringLiteral("4"), Priority::Immediate);
    ASSERT_FALSE(server.waitForLine("PRIVMSG #TB4S1").isEmpty());
    EXPECT_EQ(
        server.received.mid(2),
        (QList<QByteArray>{"PRIVMSG #TarvoBrelo4 :1", "PRIVMSG #TarvoBrelo4 :2",
                           "PRIVMSG #TarvoBrelo4 :3", "PRIVMSG #TarvoBrelo4 :4",
                           "PRIVMSG #TarvoBrelo4 :5", "PRIVMSG Bob :4", "PRIVMSG #TB4S1 :4"}));
    // Time moves on: the rest of the chat follows in order.
    now += qint64(10) * 3600 * 1000;
    client.sendLine("PONG", {}, QStringLiteral("x"), Priority::Immediate);
    ASSERT_FALSE(server.waitForLine("PRIVMSG #TarvoBrelo4 :8").isEmpty());
}

struct FailCase {
    const char* name;
    enum Kind { Refused, UnknownHost, SilentTls, TlsToPlainWaiting, TlsToPlainTalking } kind;
    const char* expected;  // the kind of connectFailed
    bool detail;           // whether the system's text comes with it
};
TQ4_PRINT_CASE_NAME(FailCase)

// A connect that cannot succeed ends in connectFailed with the kind of failure and the
// system's text, the status back at Disconnected, within the time limit, and never as a
// disconnection. The time limits are the client's own: no system text comes with them. TLS
// to a plain-text port is told as such, whether the server waits for a line (ngircd,
// InspIRCd) or writes one first (ircd-hybrid), not as a server that does not answer.
const FailCase failCases[] = {
    {"refused", FailCase::Refused, "Refused", true},
    {"unknown host", FailCase::UnknownHost, "HostNotFound", true},
    {"host that never answers", FailCase::SilentTls, "TimedOut", false},
    {"tls to a plain server that waits", FailCase::TlsToPlainWaiting, "TlsNotSpoken", false},
    {"tls to a plain server that talks", FailCase::TlsToPlainTalking, "TlsNotSpoken", true},
};

class ConnectFails : public Scripted, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ConnectFails, WithAReason) {
    ConnectionSettings s = settingsFor(server.port());
    s.connectTimeoutMs = 500;
    switch (GetParam().kind) {
        case FailCase::Refused: {
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            s.port = probe.serverPort();
            probe.close();
            break;
        }
        case FailCase::UnknownHost:
            s.host = QStringLiteral("no-such-host.invalid");
            break;
        case FailCase::SilentTls:
            server.silent = true;
            s.tls = true;
            break;
        case FailCase::TlsToPlainWaiting:
        case FailCase::TlsToPlainTalking:
            s.tls = true;
            s.connectTimeoutMs = 5000;
            s.tlsHandshakeTimeoutMs = 300;
            break;
    }
    client.connectToServer(s);
    if (GetParam().kind == FailCase::TlsToPlainTalking) {
        ASSERT_TRUE(server.waitForClient());
        server.send(":irc.scripted NOTICE * :*** Looking up your hostname...");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.only({"connectFailed"}).isEmpty(); }, 10000));
    const QString event = log.only({"connectFailed"}).first();
    EXPECT_EQ(event.section(u' ', 1, 1), QLatin1String(GetParam().expected)) << qPrintable(event);
    EXPECT_EQ(!event.section(u' ', 2).isEmpty(), GetParam().detail) << qPrintable(event);
    EXPECT_EQ(client.status(), Status::Disconnected);
    EXPECT_FALSE(log.events.contains(QStringLiteral("disconnected")));
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectFails, ::testing::ValuesIn(failCases), caseName<FailCase>);

// A listening socket whose accept queue is full drops new handshakes: the connect never
// completes, so only the time limit ends it.
TEST_F(Scripted, TcpConnectThatHangsEndsAtTheTimeLimit) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ASSERT_EQ(::listen(fd, 0), 0);
    // Fill the queue.
    QList<std::shared_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_shared<QTcpSocket>();
        f->connectToHost(QHostAddress::LocalHost, ntohs(addr.sin_port));
        fillers << f;
    }
    // The queue is full once the kernel has completed the one handshake it takes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(fillers.begin(), fillers.end(), [](const auto& f) {
                return f->state() == QAbstractSocket::ConnectedState;
            });
        },
        10000));
    ConnectionSettings s = settingsFor(ntohs(addr.sin_port));
    s.connectTimeoutMs = 300;
    client.connectToServer(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.only({"connectFailed"}).isEmpty(); }, 10000));
    EXPECT_EQ(client.status(), Status::Disconnected);
    ::close(fd);
}

TEST_F(Scripted, TlsCertificateThatFailsVerificationIsAnError) {
    const TestCertificate cert = TestCertificate::make();
    if (cert.certificate.isNull()) GTEST_SKIP() << "openssl tool missing";
    ScriptedServer tlsServer(cert.certificate, cert.key);
    ConnectionSettings s = settingsFor(tlsServer.port());
    s.tls = true;
    client.connectToServer(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.only({"connectFailed"}).isEmpty(); }, 10000));
    EXPECT_TRUE(log.only({"connectFailed"})
                    .first()
                    .contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
        << qPrintable(log.only({"connectFailed"}).first());
    EXPECT_TRUE(
        log.only({"connectFailed"}).first().startsWith(QStringLiteral("connectFailed Tls ")))
        << qPrintable(log.only({"connectFailed"}).first());
    EXPECT_TRUE(tlsServer.received.isEmpty());
    // Each reason once: the socket's own text repeats the first of them.
    ASSERT_TRUE(client.rejectedCertificate());
    const QList<QSslError>& errors = client.rejectedCertificate()->errors;
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(log.only({"connectFailed"}).first().count(errors.first().errorString()), 1)
        << qPrintable(log.only({"connectFailed"}).first());
    EXPECT_EQ(client.rejectedCertificate()->sha256,
              cert.certificate.digest(QCryptographicHash::Sha256));
}

// A certificate the user trusts (its digest in acceptedCertificates) is let in despite its
// errors; another certificate's digest lets nothing in.
TEST_F(Scripted, TlsAcceptsOnlyTheCertificateWhoseDigestItIsGiven) {
    const TestCertificate cert = TestCertificate::make();
    const TestCertificate other = TestCertificate::make();
    if (cert.certificate.isNull() || other.certificate.isNull())
        GTEST_SKIP() << "openssl tool missing";
    ScriptedServer tlsServer(cert.certificate, cert.key);
    ConnectionSettings s = settingsFor(tlsServer.port());
    s.tls = true;
    s.acceptedCertificates = {other.certificate.digest(QCryptographicHash::Sha256)};
    client.connectToServer(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.only({"connectFailed"}).isEmpty(); }, 10000));
    EXPECT_TRUE(tlsServer.received.isEmpty());

    s.acceptedCertificates = {cert.certificate.digest(QCryptographicHash::Sha256)};
    ASSERT_TRUE(connectAndWaitReady(s)) << qPrintable(log.events.join(u'\n'));
    EXPECT_FALSE(client.rejectedCertificate());
}

TEST_F(Scripted, TlsWithATrustedCertificateRegisters) {
    const TestCertificate cert = TestCertificate::make();
    if (cert.certificate.isNull()) GTEST_SKIP() << "openssl tool missing";
    ScriptedServer tlsServer(cert.certificate, cert.key);
    ConnectionSettings s = settingsFor(tlsServer.port());
    s.tls = true;
    s.extraCaCertificates = {cert.certificate};
    ASSERT_TRUE(connectAndWaitReady(s)) << qPrintable(log.events.join(u'\n'));
    EXPECT_EQ(tlsServer.received.value(0), "NICK Anna");
}

}  // namespace
