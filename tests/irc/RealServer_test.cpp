#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QTest>

#include "EventLog.h"
#include "IrcClient.h"
#include "IrcServers.h"
#include "ScriptedServer.h"

using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::test::EventLog;
using tq4::irc::test::startingWith;
using tq4::test::IrcServerProcess;
using tq4::test::LinkedNgircdPair;
using tq4::test::RawIrcClient;
using Kind = IrcServerProcess::Kind;

namespace {

const QString kLobby = QStringLiteral("#TarvoBrelo4");
const QString kKey = QStringLiteral("zd7");

// One game client with its event log.
struct Player {
    explicit Player(const QString& n) : nick(n), log(client) {}
    ConnectionSettings settings(const QString& host, quint16 port) const {
        ConnectionSettings s;
        s.host = host;
        s.port = port;
        s.nick = nick;
        s.versionReply = QStringLiteral("1");
        s.clientInfoReply = QStringLiteral("Tarvo Quinzo 4 player - four in a row over IRC");
        s.floodIntervalMs = 50;  // keep tests quick; pacing has its own tests
        return s;
    }
    bool waitFor(const QString& event, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return log.events.contains(event); }, timeoutMs);
    }
    bool waitForPrefix(const QString& start, int timeoutMs = 10000) {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(log.events.begin(), log.events.end(),
                                   [&](const QString& e) { return e.startsWith(start); });
            },
            timeoutMs);
    }
    QStringList lobby() const {
        const auto* c = client.channel(kLobby);
        return c ? c->members() : QStringList{QStringLiteral("no record")};
    }
    QString nick;
    IrcClient client;
    EventLog log;
};

// The members named by the last 353 a player saw, marks removed, in the server's order.
QStringList namesFromReply(const Player& p) {
    QStringList out;
    for (const QString& e : p.log.events) {
        if (!e.startsWith(QStringLiteral("system 353 "))) continue;
        for (QString n : e.section(u' ', 3).split(u' ', Qt::SkipEmptyParts)) {
            while (!n.isEmpty() && QStringLiteral("@+%&~").contains(n.front())) n.remove(0, 1);
            out << n;
        }
    }
    return out;
}

class RealServer : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam()))
            GTEST_SKIP() << qPrintable(IrcServerProcess::binary(GetParam())) << " missing";
    }
    // Connects all players at once (InspIRCd holds each registration a second) and waits.
    static bool connectAll(const IrcServerProcess& server, std::initializer_list<Player*> players) {
        for (Player* p : players)
            p->client.connectToServer(p->settings(server.host(), server.port()));
        for (Player* p : players) {
            if (!p->waitFor(QStringLiteral("ready"))) return false;
        }
        return true;
    }
};

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return IrcServerProcess::name(info.param).replace(u'-', u'_').toStdString();
}

// The whole lobby path the game takes: register, the keyed lobby, member lists from the
// name reply and every presence change, in the server's order and whatever the case.
TEST_P(RealServer, LobbyMembersFollowNamesJoinPartQuitAndNick) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna")), bob(QStringLiteral("Bob")), carla(QStringLiteral("Carla"));
    ASSERT_TRUE(connectAll(*server, {&anna, &bob, &carla}));
    EXPECT_EQ(anna.client.status(), IrcClient::Status::Ready);

    // Anna opens the lobby and locks it with the key.
    anna.client.join(kLobby, kKey);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joined #TarvoBrelo4 []")));
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("system 366")));
    EXPECT_EQ(anna.lobby(), QStringList{"Anna"});
    anna.client.sendLine("MODE", {kLobby, QStringLiteral("+k"), kKey});
    anna.client.sendMessage(QStringLiteral("Anna"), QStringLiteral("chiave messa"));
    ASSERT_TRUE(anna.waitFor(QStringLiteral("privateMessage Anna chiave messa")));
    // Without the key the server refuses: no record, no event. A message to himself tells
    // Bob the server has handled the JOIN before it.
    bob.client.join(kLobby);
    bob.client.sendMessage(QStringLiteral("Bob"), QStringLiteral("dopo il join"));
    ASSERT_TRUE(bob.waitFor(QStringLiteral("privateMessage Bob dopo il join")));
    EXPECT_TRUE(bob.log.only({"joined"}).isEmpty());
    EXPECT_EQ(bob.client.channel(kLobby), nullptr);
    bob.client.join(kLobby, kKey);
    ASSERT_TRUE(bob.waitForPrefix(QStringLiteral("system 366")));
    EXPECT_EQ(bob.log.only({"joined"}), QStringList{"joined #TarvoBrelo4 []"});
    EXPECT_EQ(bob.lobby(), namesFromReply(bob));
    EXPECT_EQ(bob.lobby().size(), 2);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joinedBy Bob #TarvoBrelo4 [Anna,Bob]")));

    // Carla types the name in another case: everyone's records still match.
    carla.client.join(QStringLiteral("#tarvobrelo4"), kKey);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joinedBy Carla #TarvoBrelo4 [Anna,Bob,Carla]")));
    ASSERT_TRUE(carla.waitForPrefix(QStringLiteral("system 366")));
    EXPECT_EQ(carla.client.channels().size(), 1u);
    EXPECT_EQ(carla.lobby(), namesFromReply(carla));

    bob.client.sendLine("NICK", {QStringLiteral("Bobby")});
    ASSERT_TRUE(anna.waitFor(QStringLiteral("nick Bob Bobby")));
    EXPECT_EQ(anna.lobby(), (QStringList{"Anna", "Bobby", "Carla"}));
    ASSERT_TRUE(bob.waitFor(QStringLiteral("nick Bob Bobby")));
    EXPECT_EQ(bob.client.currentNick(), QStringLiteral("Bobby"));

    bob.client.part(kLobby);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("parted Bobby #TarvoBrelo4 [Anna,Carla]")));
    ASSERT_TRUE(bob.waitFor(QStringLiteral("left #TarvoBrelo4")));
    EXPECT_EQ(bob.client.channel(kLobby), nullptr);

    carla.client.sendLine("QUIT", {}, QStringLiteral("a dopo"));
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("quit Carla")));
    EXPECT_TRUE(anna.log.only({"quit"}).first().endsWith(QStringLiteral("[Anna,Carla]")));
    EXPECT_EQ(anna.lobby(), QStringList{"Anna"});
    ASSERT_TRUE(carla.waitFor(QStringLiteral("disconnected")));
}

TEST_P(RealServer, MessagesBothWaysKeepTheirAccents) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna")), bob(QStringLiteral("Bob"));
    ASSERT_TRUE(connectAll(*server, {&anna, &bob}));
    anna.client.join(kLobby, kKey);
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("system 366")));
    bob.client.join(kLobby, kKey);
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("joinedBy Bob")));

    anna.client.sendMessage(kLobby, QStringLiteral("perché è così, città"));
    ASSERT_TRUE(
        bob.waitFor(QStringLiteral("channelMessage Anna #TarvoBrelo4 perché è così, città")));
    bob.client.sendMessage(QStringLiteral("anna"), QStringLiteral("sì, più tardi"));
    ASSERT_TRUE(anna.waitFor(QStringLiteral("privateMessage Bob sì, più tardi")));

    // A long text arrives whole, each piece relayed by the server without a cut.
    // (ngircd strips blanks at the end of a line, so the text does not end with one.)
    const QString longText = QStringLiteral("àèìòù ").repeated(150) + QStringLiteral("fine");
    const QStringList pieces = IrcClient::splitMessage(kLobby, longText);
    ASSERT_GT(pieces.size(), 1);
    anna.client.sendMessage(kLobby, longText);
    QStringList expected;
    for (const QString& p : pieces)
        expected << QStringLiteral("channelMessage Anna #TarvoBrelo4 ") + p;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob.log.only({"channelMessage"}).size() == 1 + pieces.size(); }, 10000));
    EXPECT_EQ(bob.log.only({"channelMessage"}).mid(1), expected);
    EXPECT_TRUE(bob.client.status() == IrcClient::Status::Ready);
}

TEST_P(RealServer, CtcpVersionIsAnsweredAndNeverReachesTheProgram) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna"));
    RawIrcClient raw(server->host(), server->port());
    ASSERT_TRUE(raw.connectToServer());
    raw.sendRegistration("curioso");
    anna.client.connectToServer(anna.settings(server->host(), server->port()));
    ASSERT_TRUE(raw.waitUntilReady());
    ASSERT_TRUE(anna.waitFor(QStringLiteral("ready")));
    // One answer per sender a window: the second query comes in the next.
    qint64 now = 0;
    anna.client.setAnswerClock([&] { return now; });

    raw.send("PRIVMSG Anna :\x01VERSION\x01");
    const auto version = raw.waitFor([](const QByteArray& l) {
        return RawIrcClient::commandOf(l) == "NOTICE" && l.contains("VERSION");
    });
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->endsWith(" curioso :\x01VERSION 1\x01")) << version->constData();
    now += tq4::irc::AnswerBudget::kWindowMs;
    raw.send(
        "PRIVMSG Anna :\x01"
        "CLIENTINFO\x01");
    const auto info = raw.waitFor([](const QByteArray& l) {
        return RawIrcClient::commandOf(l) == "NOTICE" && l.contains("CLIENTINFO");
    });
    ASSERT_TRUE(info);
    EXPECT_TRUE(
        info->contains(":\x01"
                       "CLIENTINFO Tarvo Quinzo 4 player"))
        << info->constData();
    raw.send("PRIVMSG Anna :fatto");
    ASSERT_TRUE(anna.waitFor(QStringLiteral("privateMessage curioso fatto")));
    EXPECT_EQ(anna.log.only({"privateMessage", "channelMessage"}),
              QStringList{"privateMessage curioso fatto"});
}

// The server's own keepalive: an idle client must answer its PING or be dropped.
TEST_P(RealServer, ServerPingIsAnsweredAndTheConnectionStays) {
    IrcServerProcess::Options options;
    options.pingTimeoutSeconds = 5;
    auto server = IrcServerProcess::start(GetParam(), options);
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna"));
    QList<QByteArray> sent;
    QObject::connect(&anna.client, &IrcClient::lineSent, [&](const QByteArray& l) { sent << l; });
    ASSERT_TRUE(connectAll(*server, {&anna}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !startingWith(sent, "PONG").isEmpty(); }, 20000));
    // A message after the server's ping interval still goes both ways.
    RawIrcClient raw(server->host(), server->port());
    ASSERT_TRUE(raw.connectToServer());
    ASSERT_TRUE(raw.registerAs("vigile"));
    raw.send("PRIVMSG Anna :sei ancora qui?");
    ASSERT_TRUE(anna.waitFor(QStringLiteral("privateMessage vigile sei ancora qui?")));
    EXPECT_FALSE(anna.log.events.contains(QStringLiteral("disconnected")));
}

TEST_P(RealServer, TakenNicknameFallsBackToTheSecond) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    RawIrcClient raw(server->host(), server->port());
    ASSERT_TRUE(raw.connectToServer());
    ASSERT_TRUE(raw.registerAs("Anna"));
    Player anna(QStringLiteral("Anna"));
    ASSERT_TRUE(connectAll(*server, {&anna}));
    EXPECT_EQ(anna.client.currentNick(), QStringLiteral("Anna_2"));
    anna.client.join(kLobby, kKey);
    // The own JOIN is recognised under the second nickname.
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joined #TarvoBrelo4 []")));
}

INSTANTIATE_TEST_SUITE_P(, RealServer, ::testing::Values(Kind::Ngircd, Kind::Inspircd), kindName);

// ngircd as Debian ships it takes nicknames of at most 9 characters and refuses a longer one
// outright (432) before it says its limit: the second choice is cut to nine, and a second
// player whose 9-character name is taken gets a second choice that fits too; the client
// follows the name the server confirmed.
TEST(DebianLimits, NgircdNicknamesOfNineCharacters) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd missing";
    IrcServerProcess::Options options;
    options.debianLimits = true;
    auto server = IrcServerProcess::start(Kind::Ngircd, options);
    ASSERT_TRUE(server);

    Player tooLong(QStringLiteral("Bartolomeo"));
    tooLong.client.connectToServer(tooLong.settings(server->host(), server->port()));
    ASSERT_TRUE(tooLong.waitFor(QStringLiteral("ready")));
    EXPECT_EQ(tooLong.client.currentNick(), QStringLiteral("Bartolo_2"));
    ASSERT_EQ(tooLong.client.nicknameRefusals().size(), 1);
    EXPECT_EQ(tooLong.client.nicknameRefusals()[0].code, 432);
    EXPECT_TRUE(tooLong.log.only({"refused"}).isEmpty()) << "a refusal that was mended";
    tooLong.client.disconnectFromServer();

    Player first(QStringLiteral("Bartolome")), second(QStringLiteral("Bartolome"));
    first.client.connectToServer(first.settings(server->host(), server->port()));
    ASSERT_TRUE(first.waitFor(QStringLiteral("ready")));
    second.client.connectToServer(second.settings(server->host(), server->port()));
    ASSERT_TRUE(second.waitFor(QStringLiteral("ready")));
    EXPECT_EQ(second.client.currentNick(), QStringLiteral("Bartolo_2"));
    EXPECT_EQ(second.client.nickLength(), 9);
    second.client.join(kLobby, kKey);
    ASSERT_TRUE(second.waitFor(QStringLiteral("joined #TarvoBrelo4 []")));
}

// ircd-hybrid cuts a long nickname to its limit (15 as Debian ships it) without a word: the
// client goes by the name of the welcome; when the cut name is taken, the second choice is
// cut to fit, not to the same taken name.
TEST(HybridNicknames, ACutNicknameIsFollowedAndTheSecondChoiceFits) {
    if (!IrcServerProcess::available(Kind::Hybrid)) GTEST_SKIP() << "ircd-hybrid missing";
    auto server = IrcServerProcess::start(Kind::Hybrid);
    ASSERT_TRUE(server);
    Player first(QStringLiteral("Giocatore_lungo_nome")),
        second(QStringLiteral("Giocatore_lungo_nome"));
    first.client.connectToServer(first.settings(server->host(), server->port()));
    ASSERT_TRUE(first.waitFor(QStringLiteral("ready")));
    EXPECT_EQ(first.client.currentNick(), QStringLiteral("Giocatore_lungo"));
    EXPECT_EQ(first.client.nickLength(), 15);
    first.client.join(kLobby, kKey);
    ASSERT_TRUE(first.waitFor(QStringLiteral("joined #TarvoBrelo4 []")));

    second.client.connectToServer(second.settings(server->host(), server->port()));
    ASSERT_TRUE(second.waitFor(QStringLiteral("ready")));
    EXPECT_EQ(second.client.currentNick(), QStringLiteral("Giocatore_lun_2"));
    second.client.join(kLobby, kKey);
    ASSERT_TRUE(second.waitFor(QStringLiteral("joined #TarvoBrelo4 []")));
    ASSERT_TRUE(
        first.waitFor(QStringLiteral("joinedBy Giocatore_lun_2 #TarvoBrelo4 "
                                     "[Giocatore_lungo,Giocatore_lun_2]")));
}

// Players on two linked servers meet in one lobby.
TEST(LinkedServers, LobbyAndMessagesCrossTheLink) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd missing";
    auto pair = LinkedNgircdPair::start();
    ASSERT_TRUE(pair);
    Player anna(QStringLiteral("Anna")), bob(QStringLiteral("Bob"));
    anna.client.connectToServer(anna.settings(pair->host(), pair->port(0)));
    bob.client.connectToServer(bob.settings(pair->host(), pair->port(1)));
    ASSERT_TRUE(anna.waitFor(QStringLiteral("ready")));
    ASSERT_TRUE(bob.waitFor(QStringLiteral("ready")));
    anna.client.join(kLobby, kKey);
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("system 366")));
    bob.client.join(kLobby, kKey);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joinedBy Bob #TarvoBrelo4 [Anna,Bob]")));
    ASSERT_TRUE(bob.waitForPrefix(QStringLiteral("system 366")));
    // Anna's join may cross the link after Bob's server answered his: then it comes to Bob
    // as a JOIN of its own rather than in the name reply.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bob.lobby().size() == 2; }, 5000));
    bob.client.sendMessage(QStringLiteral("Anna"), QStringLiteral("5"));
    ASSERT_TRUE(anna.waitFor(QStringLiteral("privateMessage Bob 5")));
}

}  // namespace

namespace {

class ThrottlingServer : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam()))
            GTEST_SKIP() << qPrintable(IrcServerProcess::binary(GetParam())) << " missing";
    }
};

// Strangers flood the player with CTCP PINGs on servers that pace their clients (ngircd and
// ircd-hybrid as Debian ships them), and the client keeps its own pacing: no stranger gets
// more than one answer, and the player's move, sent while answers still wait to go,
// overtakes them.
TEST_P(ThrottlingServer, TheOwnMoveIsNotHeldBehindACtcpFlood) {
    IrcServerProcess::Options options;
    options.debianLimits = true;
    auto server = IrcServerProcess::start(GetParam(), options);
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna"));
    ConnectionSettings s = anna.settings(server->host(), server->port());
    s.floodIntervalMs = ConnectionSettings().floodIntervalMs;
    anna.client.connectToServer(s);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("ready")));
    RawIrcClient bruno(server->host(), server->port());
    ASSERT_TRUE(bruno.connectToServer());
    ASSERT_TRUE(bruno.registerAs("Bruno"));
    std::vector<std::unique_ptr<RawIrcClient>> strangers;
    for (int i = 0; i < 10; ++i) {
        strangers.push_back(std::make_unique<RawIrcClient>(server->host(), server->port()));
        ASSERT_TRUE(strangers.back()->connectToServer());
        strangers.back()->sendRegistration("Estr" + QByteArray::number(i));
    }
    for (auto& c : strangers) ASSERT_TRUE(c->waitUntilReady());

    int answers = 0;
    QObject::connect(&anna.client, &IrcClient::lineSent, [&](const QByteArray& line) {
        if (line.startsWith("NOTICE Estr")) ++answers;
    });
    for (int round = 0; round < 3; ++round)
        for (auto& c : strangers)
            c->send("PRIVMSG Anna :\x01PING " + QByteArray::number(round) + "\x01");
    // The first burst of answers is out; the rest wait in the client.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers >= 5; }, 10000));
    const int answeredBeforeTheMove = answers;
    anna.client.sendMessage(QStringLiteral("Bruno"), QStringLiteral("5"),
                            tq4::irc::Priority::Immediate);
    ASSERT_TRUE(
        bruno.waitFor([](const QByteArray& l) { return l.endsWith(" PRIVMSG Bruno :5"); }, 10000));
    // Answers waited when the move went, and went after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > answeredBeforeTheMove; }, 10000));
    for (auto& c : strangers) {
        c->waitFor([](const QByteArray&) { return false; }, 100);
        int got = 0;
        for (const QByteArray& l : c->history())
            if (l.contains(" NOTICE " + c->nick() + " :\x01PING")) ++got;
        EXPECT_LE(got, 1) << c->nick().constData();
    }
}

INSTANTIATE_TEST_SUITE_P(, ThrottlingServer, ::testing::Values(Kind::Ngircd, Kind::Hybrid),
                         kindName);

}  // namespace

namespace {

class EveryServer : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam()))
            GTEST_SKIP() << qPrintable(IrcServerProcess::binary(GetParam())) << " missing";
    }
};

// TLS asked for on a plain-text port: the servers that wait for a line (ngircd, InspIRCd)
// and the one that writes first (ircd-hybrid) all end in the failure that says the server
// does not speak TLS there, and within the handshake's own limit, not the connect's.
TEST_P(EveryServer, TlsToAPlainPortIsToldAsSuch) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    Player anna(QStringLiteral("Anna"));
    ConnectionSettings s = anna.settings(server->host(), server->port());
    s.tls = true;
    s.tlsHandshakeTimeoutMs = 1000;
    s.connectTimeoutMs = 60000;
    anna.client.connectToServer(s);
    ASSERT_TRUE(anna.waitForPrefix(QStringLiteral("connectFailed "), 20000));
    EXPECT_TRUE(anna.log.only({"connectFailed"})
                    .first()
                    .startsWith(QStringLiteral("connectFailed TlsNotSpoken")))
        << qPrintable(anna.log.only({"connectFailed"}).first());
    EXPECT_EQ(anna.client.status(), IrcClient::Status::Disconnected);
}

INSTANTIATE_TEST_SUITE_P(, EveryServer,
                         ::testing::Values(Kind::Ngircd, Kind::Inspircd, Kind::Hybrid), kindName);

}  // namespace
