#include "IrcServers.h"

#include <QFile>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using tq4::test::IrcServerProcess;
using tq4::test::LinkedServers;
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

// The lines of history from index from on whose command is command.
QList<QByteArray> linesOf(const QList<QByteArray>& history, qsizetype from,
                          const QByteArray& command) {
    QList<QByteArray> out;
    for (qsizetype i = from; i < history.size(); ++i)
        if (RawIrcClient::commandOf(history[i]) == command) out << history[i];
    return out;
}

// Reads what has arrived so far without waiting for anything in particular.
void settle(RawIrcClient& c, int ms) {
    c.waitFor([](const QByteArray&) { return false; }, ms);
}

// Waits until a line that match accepts has arrived, whether or not a wait consumed it.
bool arrived(RawIrcClient& c, const std::function<bool(const QByteArray&)>& match) {
    for (int i = 0; i < 100; ++i) {
        if (std::any_of(c.history().begin(), c.history().end(), match)) return true;
        settle(c, 100);
    }
    return false;
}

// Asks NAMES until channel's list holds nick; false after about 10 s.
bool namesHold(RawIrcClient& c, const QByteArray& channel, const QByteArray& nick) {
    for (int i = 0; i < 20; ++i) {
        c.send("NAMES " + channel);
        bool seen = false;
        c.waitFor(
            [&](const QByteArray& l) {
                const QByteArray cmd = RawIrcClient::commandOf(l);
                if (cmd == "353" && l.contains(nick)) seen = true;
                return cmd == "366";
            },
            1000);
        if (seen) return true;
        settle(c, 500);
    }
    return false;
}

class Linked : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam()))
            GTEST_SKIP() << qPrintable(IrcServerProcess::binary(GetParam())) << " missing";
    }
};

// Two linked servers form one network: a join and a private message cross the link.
TEST_P(Linked, PairRelaysJoinAndPrivateMessage) {
    auto pair = LinkedServers::start(GetParam());
    ASSERT_TRUE(pair);
    ASSERT_NE(pair->port(0), pair->port(1));

    RawIrcClient onA(pair->host(), pair->port(0));
    RawIrcClient onB(pair->host(), pair->port(1));
    ASSERT_TRUE(onA.connectToServer());
    ASSERT_TRUE(onB.connectToServer());
    onA.sendRegistration("sulA");
    onB.sendRegistration("sulB");
    ASSERT_TRUE(onA.waitUntilReady());
    ASSERT_TRUE(onB.waitUntilReady());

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

// What a client sees when the link breaks and heals, which the match's handling of a split
// is written against (LinkedServers' comment states it): on the cut, one QUIT per user of the
// other side with the two server names as its reason, the own server's first, and nothing
// else; a private message to one of them is refused with 401 meanwhile; on the heal, a JOIN
// per shared channel for each of them, the membership as before, and private messages cross
// again.
TEST_P(Linked, ASplitIsAQuitWithTheServerNamesAndTheHealIsAJoinPerChannel) {
    auto pair = LinkedServers::start(GetParam());
    ASSERT_TRUE(pair);
    RawIrcClient anna(pair->host(), pair->port(0));
    RawIrcClient bruno(pair->host(), pair->port(1));
    RawIrcClient sara(pair->host(), pair->port(1));
    for (RawIrcClient* c : {&anna, &bruno, &sara}) ASSERT_TRUE(c->connectToServer());
    anna.sendRegistration("Anna");
    bruno.sendRegistration("Bruno");
    sara.sendRegistration("Sara");
    for (RawIrcClient* c : {&anna, &bruno, &sara}) ASSERT_TRUE(c->waitUntilReady());

    auto joinedBy = [](const QByteArray& nick, const QByteArray& channel) {
        return [=](const QByteArray& l) {
            return l.startsWith(":" + nick + "!") && RawIrcClient::commandOf(l) == "JOIN" &&
                   l.contains(channel);
        };
    };
    anna.send("JOIN #TarvoBrelo4 zd7");
    anna.send("JOIN #TB4S4711");
    ASSERT_TRUE(anna.waitFor(joinedBy("Anna", "#TB4S4711")));
    ASSERT_TRUE(anna.waitForCommand("366"));
    // Each joins once the channel has crossed the link, so both servers agree who made it.
    ASSERT_TRUE(namesHold(bruno, "#TB4S4711", "Anna"));
    bruno.send("JOIN #TarvoBrelo4 zd7");
    bruno.send("JOIN #TB4S4711");
    sara.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(arrived(anna, joinedBy("Bruno", "#TB4S4711")));
    ASSERT_TRUE(arrived(anna, joinedBy("Sara", "#TarvoBrelo4")));
    settle(bruno, 300);
    settle(sara, 300);

    const qsizetype fromA = anna.history().size(), fromB = bruno.history().size();
    pair->cut();
    ASSERT_TRUE(pair->waitForSplitQuit(anna, "Bruno"));
    ASSERT_TRUE(pair->waitForSplitQuit(bruno, "Anna"));
    ASSERT_TRUE(pair->waitUntilSplit());
    anna.send("PRIVMSG Bruno :5");
    ASSERT_TRUE(anna.waitForCommand("401"));
    settle(anna, 300);
    settle(bruno, 300);

    const QList<QByteArray> annaSaw = anna.history().mid(fromA);
    const QList<QByteArray> quits = linesOf(annaSaw, 0, "QUIT");
    ASSERT_EQ(quits.size(), 2) << annaSaw.join('\n').constData();
    for (const QByteArray& quit : quits) {
        EXPECT_TRUE(quit.endsWith(" QUIT :a.tq4.test b.tq4.test")) << quit.constData();
        EXPECT_TRUE(pair->isSplitQuit(quit, quit.mid(1, quit.indexOf('!') - 1)));
    }
    EXPECT_EQ(pair->splitReason(0), "a.tq4.test b.tq4.test");
    EXPECT_TRUE(
        linesOf(bruno.history(), fromB, "QUIT").value(0).endsWith(" QUIT :b.tq4.test a.tq4.test"));
    // Nothing but the quits and the refusal: no PART, no KICK, no notice to the client.
    for (const QByteArray& l : annaSaw) {
        const QByteArray cmd = RawIrcClient::commandOf(l);
        EXPECT_TRUE(cmd == "QUIT" || cmd == "401") << l.constData();
    }
    EXPECT_TRUE(linesOf(annaSaw, 0, "401").value(0).contains(" 401 Anna Bruno :No such nick"));

    const qsizetype healedFromA = anna.history().size();
    ASSERT_TRUE(pair->heal());
    ASSERT_TRUE(pair->waitUntilLinked());
    ASSERT_TRUE(LinkedServers::waitForNetJoin(anna, "Bruno", "#TB4S4711"));
    ASSERT_TRUE(LinkedServers::waitForNetJoin(bruno, "Anna", "#TB4S4711"));
    settle(anna, 1000);
    const QList<QByteArray> joins = linesOf(anna.history(), healedFromA, "JOIN");
    QList<QByteArray> who;
    for (const QByteArray& j : joins)
        who << j.left(j.indexOf('!')) + ' ' + j.mid(j.lastIndexOf(' ') + 1);
    std::sort(who.begin(), who.end());
    EXPECT_EQ(who.join(',').toStdString(),
              ":Bruno :#TB4S4711,:Bruno :#TarvoBrelo4,:Sara :#TarvoBrelo4")
        << anna.history().mid(healedFromA).join('\n').constData();
    for (const QByteArray& l : anna.history().mid(healedFromA)) {
        const QByteArray cmd = RawIrcClient::commandOf(l);
        EXPECT_TRUE(cmd == "JOIN" || cmd == "MODE") << l.constData();
    }

    anna.send("NAMES #TB4S4711");
    auto names = anna.waitForCommand("353");
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->contains("Bruno")) << names->constData();
    anna.send("PRIVMSG Bruno :6");
    auto move = bruno.waitFor([](const QByteArray& l) { return l.endsWith(" PRIVMSG Bruno :6"); });
    EXPECT_TRUE(move);
}

INSTANTIATE_TEST_SUITE_P(, Linked, ::testing::Values(Kind::Ngircd, Kind::Inspircd), kindName);

// ircd-hybrid will not run as root; the helper starts it as an unprivileged user, and
// stopping it ends the process and frees its port as for the others.
TEST(Hybrid, RunsAsAnUnprivilegedUserAndStops) {
    if (!IrcServerProcess::available(Kind::Hybrid)) GTEST_SKIP() << "ircd-hybrid missing";
    auto server = IrcServerProcess::start(Kind::Hybrid);
    ASSERT_TRUE(server);
    const auto pid = static_cast<pid_t>(server->processId());
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const qsizetype uid = text.indexOf("\nUid:");
    ASSERT_GE(uid, 0);
    EXPECT_FALSE(text.mid(uid + 5).trimmed().startsWith("0\t")) << text.constData();
    EXPECT_TRUE(text.startsWith("Name:\tircd-hybrid")) << text.constData();

    RawIrcClient c(server->host(), server->port());
    ASSERT_TRUE(c.connectToServer());
    ASSERT_TRUE(c.registerAs("anna"));
    EXPECT_TRUE(hasCommand(c.history(), "376"));

    const quint16 port = server->port();
    server.reset();
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_FALSE(accepts(port));
}

// What ircd-hybrid, as Debian configures it, does when two strangers send a player private
// messages at 12 a second: beyond 10 in its one-second window, the server drops every private
// message to the player, the opponent's move among them, and tells only the sender, with a
// NOTICE from the server and no numeric; the player is told nothing. The move's copy on a
// channel is counted apart and arrives, and once the flood stops private messages pass again.
TEST(Hybrid, AFloodOfPrivateMessagesDropsTheOpponentsAndTellsOnlyTheSender) {
    if (!IrcServerProcess::available(Kind::Hybrid)) GTEST_SKIP() << "ircd-hybrid missing";
    auto server = IrcServerProcess::start(Kind::Hybrid);
    ASSERT_TRUE(server);
    RawIrcClient anna(server->host(), server->port()), bruno(server->host(), server->port());
    RawIrcClient stranger1(server->host(), server->port()),
        stranger2(server->host(), server->port());
    RawIrcClient* strangers[2] = {&stranger1, &stranger2};
    for (RawIrcClient* c : {&anna, &bruno, &stranger1, &stranger2})
        ASSERT_TRUE(c->connectToServer());
    anna.sendRegistration("Anna");
    bruno.sendRegistration("Bruno");
    stranger1.sendRegistration("Estr1");
    stranger2.sendRegistration("Estr2");
    for (RawIrcClient* c : {&anna, &bruno, &stranger1, &stranger2})
        ASSERT_TRUE(c->waitUntilReady());
    anna.send("JOIN #TB4S4711");
    ASSERT_TRUE(anna.waitForCommand("366"));
    bruno.send("JOIN #TB4S4711");
    ASSERT_TRUE(bruno.waitForCommand("366"));
    ASSERT_TRUE(anna.waitForCommand("JOIN"));
    const qsizetype fromAnna = anna.history().size(), fromBruno = bruno.history().size();

    int sent = 0, received = 0;
    QTimer flood;
    flood.setInterval(1000 / 12);
    QObject::connect(&flood, &QTimer::timeout, [&] {
        strangers[sent % 2]->send("PRIVMSG Anna :Sfida " + QByteArray::number(sent));
        ++sent;
    });
    flood.start();
    // Ten have arrived well within a second: the next private message to Anna is one too many.
    ASSERT_TRUE(anna.waitFor(
        [&](const QByteArray& l) { return l.contains(" PRIVMSG Anna :Sfida") && ++received == 10; },
        5000));
    bruno.send("PRIVMSG Anna :5");
    bruno.send("PRIVMSG #TB4S4711 :5");
    auto notice = bruno.waitForCommand("NOTICE");
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, ":" + server->serverName().toLatin1() +
                           " NOTICE Bruno :*** Message to Anna throttled due to flooding");
    ASSERT_TRUE(anna.waitFor([](const QByteArray& l) { return l.endsWith(" #TB4S4711 :5"); }));
    settle(anna, 1500);
    flood.stop();
    for (const QByteArray& l : anna.history().mid(fromAnna)) {
        EXPECT_FALSE(l.endsWith(" PRIVMSG Anna :5")) << "the move arrived after all";
        EXPECT_NE(RawIrcClient::commandOf(l), "NOTICE") << l.constData();
    }
    for (const QByteArray& l : bruno.history().mid(fromBruno)) {
        const QByteArray cmd = RawIrcClient::commandOf(l);
        EXPECT_FALSE(cmd.size() == 3 && cmd.toInt() > 0) << "a numeric: " << l.constData();
    }

    // The window passes: the move sent again arrives.
    settle(anna, 2500);
    bruno.send("PRIVMSG Anna :5");
    EXPECT_TRUE(anna.waitFor([](const QByteArray& l) { return l.endsWith(" PRIVMSG Anna :5"); }));
}
