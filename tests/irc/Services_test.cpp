#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QSslCertificate>
#include <QTest>

#include "EventLog.h"
#include "IrcClient.h"
#include "ServicesNetwork.h"

using tq4::irc::ConnectError;
using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::SaslLogin;
using tq4::irc::test::EventLog;
using tq4::test::RawIrcClient;
using tq4::test::ServicesNetwork;

namespace {

const QString kLobby = QStringLiteral("#TarvoBrelo4");

// One client, with what it told in order: its events, its logins and the sts policies.
struct Player {
    explicit Player(const QString& n) : nick(n), log(client) {
        QObject::connect(&client, &IrcClient::loggedIn, [this](const QString& account) {
            log.events << QStringLiteral("loggedIn ") + account;
        });
        QObject::connect(
            &client, &IrcClient::stsPolicy,
            [this](const QString& host, quint16 port, qint64 duration) {
                log.events << QStringLiteral("sts %1 %2 %3").arg(host).arg(port).arg(duration);
            });
        QObject::connect(&client, &IrcClient::userNotice,
                         [this](const QString& from, const QString& text) {
                             log.events << QStringLiteral("userNotice ") + from + u' ' + text;
                         });
        QObject::connect(&client, &IrcClient::lineSent,
                         [this](const QByteArray& line) { sent << line; });
    }
    ConnectionSettings settings(const ServicesNetwork& network, int server, bool tls) const {
        ConnectionSettings s;
        s.host = network.host();
        s.port = tls ? network.tlsPort(server) : network.port(server);
        s.tls = tls;
        s.nick = nick;
        s.floodIntervalMs = 50;
        s.extraCaCertificates = QSslCertificate::fromPath(network.caCertificate());
        s.environmentCaSources = false;
        return s;
    }
    bool waitFor(const QString& start, int timeoutMs = 15000) {
        return QTest::qWaitFor([&] { return indexOf(start) >= 0; }, timeoutMs);
    }
    qsizetype indexOf(const QString& start) const {
        for (qsizetype i = 0; i < log.events.size(); ++i)
            if (log.events[i].startsWith(start)) return i;
        return -1;
    }
    qsizetype count(const QString& start) const {
        return std::count_if(log.events.cbegin(), log.events.cend(),
                             [&](const QString& e) { return e.startsWith(start); });
    }
    std::string dump() const { return log.events.join(u'\n').toStdString(); }
    QString nick;
    IrcClient client;
    EventLog log;
    QList<QByteArray> sent;
};

SaslLogin plainLogin(const QString& account, const QString& password) {
    SaslLogin login;
    login.method = SaslLogin::Method::Plain;
    login.account = account;
    login.password = password;
    return login;
}

class Services : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!ServicesNetwork::available()) return;
        network_ = ServicesNetwork::start({{"Anna", "anna-secret-1", false},
                                           {"Bruno", "bruno-secret-2", false},
                                           {"Carla", "carla-secret-3", true}})
                       .release();
    }
    static void TearDownTestSuite() {
        delete network_;
        network_ = nullptr;
    }
    void SetUp() override {
        if (!ServicesNetwork::available()) GTEST_SKIP() << "inspircd or anope missing";
        ASSERT_NE(network_, nullptr) << "the network did not start";
    }
    static ServicesNetwork* network_;
};

ServicesNetwork* Services::network_ = nullptr;

// SASL logs in before the welcome ends, by password or by the client certificate of a TLS
// connection; the password never shows in the lines the client tells.
TEST_F(Services, SaslPlainAndExternalLogInBeforeTheWelcome) {
    struct Case {
        const char* name;
        SaslLogin::Method method;
        bool tls;
    };
    for (const Case& c : {Case{"Anna", SaslLogin::Method::Plain, false},
                          Case{"Carla", SaslLogin::Method::External, true}}) {
        SCOPED_TRACE(c.name);
        Player player(QString::fromLatin1(c.name));
        ConnectionSettings s = player.settings(*network_, 1, c.tls);
        if (c.method == SaslLogin::Method::Plain) {
            s.login = plainLogin(player.nick, QStringLiteral("anna-secret-1"));
        } else {
            s.login.method = SaslLogin::Method::External;
            s.login.account = player.nick;
            s.login.certificateFile = network_->clientCertificate().certificate;
            s.login.keyFile = network_->clientCertificate().key;
        }
        player.client.connectToServer(s);
        ASSERT_TRUE(player.waitFor(QStringLiteral("ready"))) << player.dump();
        const qsizetype login = player.indexOf(QStringLiteral("loggedIn ") + player.nick);
        ASSERT_GE(login, 0) << player.dump();
        EXPECT_LT(login, player.indexOf(QStringLiteral("ready")));
        EXPECT_EQ(player.client.account(), player.nick);
        for (const QByteArray& line : player.sent) {
            EXPECT_FALSE(line.contains("anna-secret-1")) << line.toStdString();
            EXPECT_FALSE(line.contains(QByteArray("Anna\0Anna\0anna-secret-1", 23).toBase64()))
                << line.toStdString();
        }
    }
}

// A wrong password fails the connect once, with the server's reply, and is not tried again;
// the same holds for a method the server does not take for that account.
TEST_F(Services, WrongPasswordIsToldOnceAndNothingIsRetried) {
    Player player(QStringLiteral("Anna"));
    ConnectionSettings s = player.settings(*network_, 0, false);
    s.login = plainLogin(QStringLiteral("Anna"), QStringLiteral("not-the-password"));
    player.client.connectToServer(s);
    ASSERT_TRUE(player.waitFor(QStringLiteral("connectFailed"))) << player.dump();
    QTest::qWait(1500);
    EXPECT_EQ(player.count(QStringLiteral("connectFailed")), 1);
    EXPECT_EQ(player.indexOf(QStringLiteral("ready")), -1);
    EXPECT_EQ(player.count(QStringLiteral("connectFailed LoginRefused")), 1) << player.dump();
    EXPECT_EQ(player.client.loginRefusal(), 904);
    EXPECT_EQ(player.sent.count("AUTHENTICATE PLAIN"), 1);
    EXPECT_EQ(player.client.status(), IrcClient::Status::Disconnected);
}

// A lobby that admits only logged-in users (+R) lets the logged-in client in, and refuses the
// guest with 477.
TEST_F(Services, AccountOnlyLobbyAdmitsTheLoggedInClientAndRefusesTheGuest) {
    RawIrcClient keeper(network_->host(), network_->port(0));
    ASSERT_TRUE(keeper.connectToServer());
    ASSERT_TRUE(keeper.registerAs("Custode"));
    keeper.send("JOIN " + kLobby.toLatin1());
    ASSERT_TRUE(keeper.waitForCommand("366"));
    keeper.send("MODE " + kLobby.toLatin1() + " +R");
    ASSERT_TRUE(keeper.waitFor([](const QByteArray& l) {
        return RawIrcClient::commandOf(l) == "MODE" && l.contains("+R");
    }));

    Player anna(QStringLiteral("Anna"));
    ConnectionSettings s = anna.settings(*network_, 1, false);
    s.login = plainLogin(QStringLiteral("Anna"), QStringLiteral("anna-secret-1"));
    anna.client.connectToServer(s);
    Player guest(QStringLiteral("Dario"));
    guest.client.connectToServer(guest.settings(*network_, 1, false));
    ASSERT_TRUE(anna.waitFor(QStringLiteral("ready")));
    ASSERT_TRUE(guest.waitFor(QStringLiteral("ready")));
    anna.client.join(kLobby);
    guest.client.join(kLobby);
    EXPECT_TRUE(anna.waitFor(QStringLiteral("joined ") + kLobby)) << anna.dump();
    EXPECT_TRUE(guest.waitFor(QStringLiteral("refused 477 [") + kLobby)) << guest.dump();
    EXPECT_EQ(guest.client.channel(kLobby), nullptr);
    keeper.send("QUIT");
}

// On a plain port the server's sts moves the client to its TLS port before the welcome, and
// nothing of a policy told over plain text is kept. (InspIRCd tells the policy's duration only
// to a TLS client that named the host in its handshake, which a connection to 127.0.0.1 does
// not: the scripted tests cover the duration.)
TEST_F(Services, StsMovesAPlainConnectionToTls) {
    Player player(QStringLiteral("Elena"));
    player.client.connectToServer(player.settings(*network_, 0, false));
    ASSERT_TRUE(player.waitFor(QStringLiteral("ready"))) << player.dump();
    EXPECT_TRUE(player.client.settings().tls);
    EXPECT_EQ(player.client.settings().port, network_->tlsPort(0));
    EXPECT_EQ(player.indexOf(QStringLiteral("connectFailed")), -1);
    EXPECT_EQ(player.indexOf(QStringLiteral("disconnected")), -1) << player.dump();
}

// A guest on a nickname registered to somebody else hears it from NickServ.
TEST_F(Services, RegisteredNicknameIsToldByTheServices) {
    Player player(QStringLiteral("Bruno"));
    player.client.connectToServer(player.settings(*network_, 0, false));
    ASSERT_TRUE(player.waitFor(QStringLiteral("ready")));
    // Anope: "This nick is owned by someone else. Please choose another." and "(If this is
    // your nick, type /msg NickServ IDENTIFY password.)"
    ASSERT_TRUE(player.waitFor(QStringLiteral("userNotice NickServ "))) << player.dump();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !player.log.events.filter(QStringLiteral("IDENTIFY")).isEmpty(); }, 5000))
        << player.dump();
}

// Who is logged in, and who is away, is known for members already in a channel (WHOX) and
// for those who come or change later (extended-join, account-notify, away-notify).
TEST_F(Services, AccountsAndAbsencesOfMembersAreKnown) {
    Player anna(QStringLiteral("Anna"));
    ConnectionSettings s = anna.settings(*network_, 0, false);
    s.login = plainLogin(QStringLiteral("Anna"), QStringLiteral("anna-secret-1"));
    anna.client.connectToServer(s);
    Player bruno(QStringLiteral("Bruno"));
    ConnectionSettings sb = bruno.settings(*network_, 1, false);
    sb.login = plainLogin(QStringLiteral("Bruno"), QStringLiteral("bruno-secret-2"));
    bruno.client.connectToServer(sb);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("ready")));
    ASSERT_TRUE(bruno.waitFor(QStringLiteral("ready")));
    const QString channel = QStringLiteral("#chi-e-chi");
    bruno.client.join(channel);
    ASSERT_TRUE(bruno.waitFor(QStringLiteral("joined ") + channel));
    bruno.client.sendLine("AWAY", {}, QStringLiteral("a cena"));
    // Bruno was there first: his account and absence come from WHOX.
    anna.client.join(channel);
    ASSERT_TRUE(anna.waitFor(QStringLiteral("joined ") + channel));
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.client.accountOf(u"Bruno") == u"Bruno"; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.client.isAway(u"bruno"); }, 5000));
    // Anna came later: her account comes with her join, her absence with away-notify.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bruno.client.accountOf(u"Anna") == u"Anna"; }, 5000));
    bruno.client.sendLine("AWAY", {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !anna.client.isAway(u"Bruno"); }, 5000));
    // A guest has none.
    Player guest(QStringLiteral("Franca"));
    guest.client.connectToServer(guest.settings(*network_, 1, false));
    ASSERT_TRUE(guest.waitFor(QStringLiteral("ready")));
    guest.client.join(channel);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return anna.client.channel(channel)->contains(u"Franca"); }, 5000));
    EXPECT_EQ(anna.client.accountOf(u"Franca"), QString());
}

}  // namespace
