#include "IrcServers.h"

#include <QSet>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using tq4::test::IrcServerProcess;
using tq4::test::LinkedNgircdPair;
using tq4::test::RawIrcClient;
using Kind = IrcServerProcess::Kind;

namespace {

bool accepts(quint16 port) {
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    return s.waitForConnected(2000);
}

bool hasCommand(const QList<QByteArray>& lines, const QByteArray& command) {
    for (const QByteArray& l : lines)
        if (RawIrcClient::commandOf(l) == command) return true;
    return false;
}

class EachServer : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam()))
            GTEST_SKIP() << qPrintable(IrcServerProcess::binary(GetParam())) << " missing";
    }
};

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return IrcServerProcess::name(info.param).toStdString();
}

}  // namespace

// The game's whole lobby path on a real server: registration up to the end of the message of
// the day, the keyed lobby, a game channel, nicknames of 30 characters, and UTF-8 text and CTCP
// passed through unchanged between two clients.
TEST_P(EachServer, RegistersJoinsTheKeyedLobbyAndRelaysTextByteExact) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    const QByteArray longNick = "Giocatore_con_nome_lungo_30ch";  // 29
    const QByteArray nick30 = longNick + "X";
    ASSERT_EQ(nick30.size(), 30);

    RawIrcClient a(server->host(), server->port());
    RawIrcClient b(server->host(), server->port());
    ASSERT_TRUE(a.connectToServer());
    ASSERT_TRUE(b.connectToServer());
    a.sendRegistration("anna");
    b.sendRegistration(nick30);
    ASSERT_TRUE(a.waitUntilReady());
    ASSERT_TRUE(b.waitUntilReady());
    for (RawIrcClient* c : {&a, &b}) {
        EXPECT_TRUE(hasCommand(c->history(), "001"));
        EXPECT_TRUE(hasCommand(c->history(), "376")) << "a message of the day was configured";
    }
    auto welcome = std::find_if(b.history().begin(), b.history().end(), [](const QByteArray& l) {
        return RawIrcClient::commandOf(l) == "001";
    });
    ASSERT_NE(welcome, b.history().end());
    EXPECT_TRUE(welcome->contains(" 001 " + nick30 + " ")) << welcome->constData();

    a.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(a.waitFor([](const QByteArray& l) {
        return l.startsWith(":anna!") && RawIrcClient::commandOf(l) == "JOIN";
    }));
    ASSERT_TRUE(a.waitForCommand("366"));
    b.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(a.waitFor([&](const QByteArray& l) {
        return l.startsWith(":" + nick30 + "!") && RawIrcClient::commandOf(l) == "JOIN" &&
               l.contains("#TarvoBrelo4");
    }));
    ASSERT_TRUE(b.waitForCommand("366"));

    const QByteArray accented = "perch\xc3\xa9 cos\xc3\xac, citt\xc3\xa0";  // "perché così, città"
    b.send("PRIVMSG #TarvoBrelo4 :" + accented);
    auto said =
        a.waitFor([](const QByteArray& l) { return RawIrcClient::commandOf(l) == "PRIVMSG"; });
    ASSERT_TRUE(said);
    EXPECT_TRUE(said->endsWith(" #TarvoBrelo4 :" + accented)) << said->constData();

    b.send("PRIVMSG anna :\x01VERSION\x01");
    auto ctcp =
        a.waitFor([](const QByteArray& l) { return RawIrcClient::commandOf(l) == "PRIVMSG"; });
    ASSERT_TRUE(ctcp);
    EXPECT_TRUE(ctcp->endsWith(" anna :\x01VERSION\x01")) << ctcp->constData();

    a.send("JOIN #TB4S471180");
    b.send("JOIN #TB4S471180");
    ASSERT_TRUE(a.waitFor([&](const QByteArray& l) {
        return l.startsWith(":" + nick30 + "!") && l.contains("#TB4S471180");
    }));
}

// A server without a message of the day ends the registration with 422 instead of 376.
TEST_P(EachServer, WithoutMotdRegistrationEndsWith422) {
    IrcServerProcess::Options options;
    options.motd = false;
    auto server = IrcServerProcess::start(GetParam(), options);
    ASSERT_TRUE(server);
    RawIrcClient c(server->host(), server->port());
    ASSERT_TRUE(c.connectToServer());
    ASSERT_TRUE(c.registerAs("senzamotd"));
    EXPECT_TRUE(hasCommand(c.history(), "422"));
    EXPECT_FALSE(hasCommand(c.history(), "376"));
}

// Stopping must leave nothing behind: the process is gone and its port refuses connections,
// or later tests would talk to a stale server.
TEST_P(EachServer, StopEndsTheProcessAndFreesThePort) {
    auto server = IrcServerProcess::start(GetParam());
    ASSERT_TRUE(server);
    const quint16 port = server->port();
    const auto pid = static_cast<pid_t>(server->processId());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(accepts(port));
    server.reset();
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(accepts(port));
}

INSTANTIATE_TEST_SUITE_P(, EachServer, ::testing::Values(Kind::Ngircd, Kind::Inspircd), kindName);

// Tests run in parallel, so servers started together must each get a port of their own.
TEST(IrcServers, ServersStartedTogetherListenOnDifferentPorts) {
    std::vector<std::unique_ptr<IrcServerProcess>> servers;
    for (Kind k : {Kind::Ngircd, Kind::Ngircd, Kind::Inspircd}) {
        if (!IrcServerProcess::available(k)) continue;
        servers.push_back(IrcServerProcess::start(k));
        ASSERT_TRUE(servers.back());
    }
    if (servers.size() < 2) GTEST_SKIP() << "needs two servers";
    QSet<quint16> ports;
    for (const auto& s : servers) {
        ports.insert(s->port());
        EXPECT_TRUE(s->isRunning());
    }
    EXPECT_EQ(ports.size(), qsizetype(servers.size()));
}

// Two linked servers form one network: a join and a private message cross the link.
TEST(IrcServers, LinkedPairRelaysJoinAndPrivateMessage) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd missing";
    auto pair = LinkedNgircdPair::start();
    ASSERT_TRUE(pair);
    ASSERT_NE(pair->port(0), pair->port(1));

    RawIrcClient onA(pair->host(), pair->port(0));
    RawIrcClient onB(pair->host(), pair->port(1));
    ASSERT_TRUE(onA.connectToServer());
    ASSERT_TRUE(onB.connectToServer());
    ASSERT_TRUE(onA.registerAs("sulA"));
    ASSERT_TRUE(onB.registerAs("sulB"));

    onA.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(onA.waitForCommand("366"));
    onB.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(onA.waitFor([](const QByteArray& l) {
        return l.startsWith(":sulB!") && RawIrcClient::commandOf(l) == "JOIN";
    }));

    onA.send("PRIVMSG sulB :ciao da A, perch\xc3\xa9 no");
    auto got =
        onB.waitFor([](const QByteArray& l) { return RawIrcClient::commandOf(l) == "PRIVMSG"; });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->startsWith(":sulA!")) << got->constData();
    EXPECT_TRUE(got->endsWith(" sulB :ciao da A, perch\xc3\xa9 no")) << got->constData();
}
