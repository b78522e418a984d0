// The capability negotiation and the SASL login: the decisions on their own, then the client
// against a scripted server for what a real one will not do on demand (a storm of 904s, a
// capability that goes and comes back, an sts duration over TLS to 127.0.0.1).

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QTest>

#include "CapNegotiation.h"
#include "CaseName.h"
#include "EventLog.h"
#include "IrcClient.h"
#include "ScriptedServer.h"

using tq4::irc::CapNegotiation;
using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::SaslLogin;
using tq4::irc::StsPolicy;
using tq4::irc::test::caseName;
using tq4::irc::test::EventLog;
using tq4::irc::test::ScriptedServer;
using tq4::irc::test::startingWith;
using tq4::irc::test::TestCertificate;

namespace {

// One CAP reply (its parameters after the target, blank-separated, the last after " :") and
// what the negotiation does then.
struct Reply {
    const char* line;
    // Compared as one string, so the order of the capabilities counts: the case with a list on
    // several lines expects away-notify last although the server named it first. Empty means no
    // request may go out.
    const char* request;
    // True where the login must begin instead of the negotiation ending; no row of the table
    // expects both from one reply.
    bool authenticate;
    bool end;
};

// Cuts the text the way an IRC line is cut: "LS * :multi-prefix away-notify" gives "LS", "*" and
// "multi-prefix away-notify", the last one keeping its blanks.
QStringList paramsOf(const char* line) {
    const QString text = QString::fromLatin1(line);
    const qsizetype colon = text.indexOf(QStringLiteral(" :"));
    // Without a " :" the index is -1, and left(-1) returns the whole text, so every word becomes a
    // parameter of its own.
    QStringList params = text.left(colon).split(u' ', Qt::SkipEmptyParts);
    if (colon >= 0) params << text.sliced(colon + 2);
    return params;
}

struct NegotiationCase {
    const char* name;
    bool login;
    // Fed in order to one negotiation, so what a reply must bring depends on those before it: an
    // ACK ends the negotiation the first time but not after a later NEW.
    std::vector<Reply> replies;
};
TQ4_PRINT_CASE_NAME(NegotiationCase)

const NegotiationCase negotiationCases[] = {
    {"nothing the client uses: ends at once",
     false,
     {{"LS :multi-prefix chghost", "", false, true}}},
    {"a list on several lines is answered after its last",
     false,
     {{"LS * :multi-prefix away-notify", "", false, false},
      {"LS :account-notify extended-join", "account-notify extended-join away-notify", false,
       false},
      {"ACK :account-notify extended-join away-notify", "", false, true}}},
    {"sasl only with a login, and the login before the end",
     true,
     {{"LS :sasl=PLAIN,EXTERNAL account-tag", "sasl account-tag", false, false},
      {"ACK :sasl account-tag", "", true, false}}},
    {"sasl is not asked for without a login",
     false,
     {{"LS :sasl=PLAIN cap-notify", "cap-notify", false, false},
      {"ACK :cap-notify", "", false, true}}},
    {"a refused request ends the negotiation without a login",
     true,
     {{"LS :sasl away-notify", "sasl away-notify", false, false},
      {"NAK :sasl away-notify", "", false, true}}},
    {"a capability that comes later is asked for, one that goes is off",
     false,
     {{"LS :cap-notify", "cap-notify", false, false},
      {"ACK :cap-notify", "", false, true},
      {"NEW :away-notify sasl", "away-notify", false, false},
      {"ACK :away-notify", "", false, false},
      {"DEL :away-notify", "", false, false},
      {"NEW :away-notify", "away-notify", false, false}}},
};

class Negotiation : public ::testing::TestWithParam<NegotiationCase> {};

TEST_P(Negotiation, AsksForWhatTheClientUsesAndEndsWhenAnswered) {
    CapNegotiation caps;
    caps.start(GetParam().login);
    for (const Reply& reply : GetParam().replies) {
        // Names the reply in a failure message, since the checks below run once for each reply of
        // a case.
        SCOPED_TRACE(reply.line);
        const CapNegotiation::Step step = caps.handle(paramsOf(reply.line));
        EXPECT_EQ(step.request, QString::fromLatin1(reply.request));
        EXPECT_EQ(step.authenticate, reply.authenticate);
        EXPECT_EQ(step.end, reply.end);
        // The negotiation does not close itself here: the test reports the end, as its user has
        // to. In the last case the NEW, ACK and DEL replies come after this call and must no
        // longer yield an end.
        if (step.end || step.authenticate) caps.finish();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Negotiation, ::testing::ValuesIn(negotiationCases),
                         caseName<NegotiationCase>);

// The value of sts: the port on a plain connection, the duration on TLS; what is no number
// is passed over.
TEST(StsValue, GivesThePortAndTheDuration) {
    // "preload" has no value and must not disturb the two keys beside it.
    const StsPolicy both = StsPolicy::parse(u"port=6697,duration=300,preload");
    EXPECT_EQ(both.port, 6697);
    EXPECT_EQ(both.duration, 300);
    // 70000 is above 65535, the highest port there is, so it counts as no port at all rather than
    // being cut to 16 bits.
    const StsPolicy none = StsPolicy::parse(u"port=70000,duration=soon");
    EXPECT_FALSE(none.port);
    EXPECT_FALSE(none.duration);
    // In the IRCv3 sts rules a duration of 0 ends a stored policy, so it has to be read as a
    // number and not rejected.
    EXPECT_EQ(StsPolicy::parse(u"duration=0").duration, 0);
}

// Plain text and no login by default; a test that needs TLS or SASL adds it to the returned
// settings.
ConnectionSettings settingsFor(quint16 port) {
    ConnectionSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.nick = QStringLiteral("Anna");
    s.connectTimeoutMs = 5000;
    return s;
}

class NegotiationServer : public ::testing::Test {
protected:
    NegotiationServer() : log(client) {
        server.handlesCap = true;
        QObject::connect(&client, &IrcClient::lineSent,
                         [this](const QByteArray& line) { told << line; });
    }
    // Runs the event loop until some logged event starts with the text, which allows for details
    // after it such as a failure's message. Events logged before the call count too, so a quick
    // answer is not missed, but an old event of the same kind also satisfies it.
    bool waitForPrefix(const QString& start, int timeoutMs = 5000) {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(log.events.cbegin(), log.events.cend(),
                                   [&](const QString& e) { return e.startsWith(start); });
            },
            timeoutMs);
    }
    ScriptedServer server;
    IrcClient client;
    // Built from client, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    EventLog log;
    QList<QByteArray> told;  // what lineSent said
};

// A server that repeats its refusal: the player is told once, nothing is sent again, and the
// password shows neither on the wire's log nor in lineSent.
TEST_F(NegotiationServer, AStormOfRefusalsIsToldOnceAndNotRetried) {
    // The server holds its welcome back, so the login is decided while the client is still
    // registering.
    server.autoWelcome = false;
    // The script keeps no state and answers by the line alone: a client that tried again would get
    // another "+" and leave a second AUTHENTICATE PLAIN in server.received, which is counted
    // below.
    server.onLine = [&](const QByteArray& line) {
        if (line == "CAP LS 302") server.send(":irc.scripted CAP * LS :sasl=PLAIN");
        if (line == "CAP REQ :sasl") server.send(":irc.scripted CAP * ACK :sasl");
        if (line == "AUTHENTICATE PLAIN") server.send("AUTHENTICATE +");
        // Whatever follows the choice of PLAIN is taken as the credentials and answered with
        // twenty refusals in a row.
        if (line.startsWith("AUTHENTICATE ") && line != "AUTHENTICATE PLAIN")
            for (int i = 0; i < 20; ++i)
                server.send(":irc.scripted 904 * :SASL authentication failed");
    };
    ConnectionSettings s = settingsFor(server.port());
    s.login.method = SaslLogin::Method::Plain;
    s.login.account = QStringLiteral("Anna");
    s.login.password = QStringLiteral("segreta-di-Anna");
    client.connectToServer(s);
    ASSERT_TRUE(waitForPrefix(QStringLiteral("connectFailed LoginRefused")))
        << qPrintable(log.events.join(u'\n'));
    // The wait above returns at the first failure. This pause lets the remaining 904s come in, so
    // that a second event or a retry would show in the counts.
    QTest::qWait(300);
    EXPECT_EQ(log.only({QStringLiteral("connectFailed")}).size(), 1);
    EXPECT_EQ(client.loginRefusal(), 904);
    EXPECT_EQ(startingWith(server.received, "AUTHENTICATE PLAIN").size(), 1);
    // On the wire, the credentials; in what the client tells, a mask.
    const QByteArray payload = QByteArray("Anna\0Anna\0segreta-di-Anna", 25).toBase64();
    // The payload is the name to act as, the account and the password with a NUL between them: 4 +
    // 1 + 4 + 1 + 15 = 25 bytes. The length is given because a C string would end at the first
    // NUL.
    EXPECT_TRUE(server.received.contains("AUTHENTICATE " + payload));
    EXPECT_TRUE(told.contains("AUTHENTICATE ****"));
    // Looks through every line told, not just the AUTHENTICATE ones, so the credentials cannot
    // slip out in another line.
    for (const QByteArray& line : told) EXPECT_FALSE(line.contains(payload)) << line.constData();
}

// A login asked of a server without SASL fails before the welcome, with nothing sent for it.
TEST_F(NegotiationServer, ALoginOnAServerWithoutSaslFailsTheConnect) {
    server.onLine = [&](const QByteArray& line) {
        if (line == "CAP LS 302") server.send(":irc.scripted CAP * LS :away-notify");
        // Answers a client that asks for the other capability before it gives up; the test does
        // not demand that it asks.
        if (line == "CAP REQ :away-notify") server.send(":irc.scripted CAP * ACK :away-notify");
    };
    ConnectionSettings s = settingsFor(server.port());
    s.login.method = SaslLogin::Method::Plain;
    s.login.account = QStringLiteral("Anna");
    s.login.password = QStringLiteral("x");
    client.connectToServer(s);
    ASSERT_TRUE(waitForPrefix(QStringLiteral("connectFailed LoginUnavailable")))
        << qPrintable(log.events.join(u'\n'));
    EXPECT_TRUE(startingWith(server.received, "AUTHENTICATE").isEmpty());
    EXPECT_FALSE(log.events.contains(QStringLiteral("ready")));
}

// A capability that the server takes away is off, and asked for again when it comes back.
TEST_F(NegotiationServer, ACapabilityThatVanishesIsOffUntilItComesBack) {
    server.onLine = [&](const QByteArray& line) {
        if (line == "CAP LS 302") server.send(":irc.scripted CAP * LS :cap-notify away-notify");
        // "CAP REQ :" is 9 characters, so mid(9) is the bare list, and whatever is asked for gets
        // granted. This serves the first request and the one after NEW alike.
        if (line.startsWith("CAP REQ :")) server.send(":irc.scripted CAP Anna ACK :" + line.mid(9));
    };
    client.connectToServer(settingsFor(server.port()));
    ASSERT_TRUE(waitForPrefix(QStringLiteral("ready")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.capabilities().isEnabled(QStringLiteral("away-notify")); }, 2000));
    server.send(":irc.scripted CAP Anna DEL :away-notify");
    // Seeing it off first matters: otherwise the last wait could be met by the state from before
    // the DEL, and prove nothing.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !client.capabilities().isEnabled(QStringLiteral("away-notify")); }, 2000));
    server.send(":irc.scripted CAP Anna NEW :away-notify");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return client.capabilities().isEnabled(QStringLiteral("away-notify")); }, 2000));
    // The first request names cap-notify as well, so this exact line can only come from the NEW,
    // and it must be sent just once.
    EXPECT_EQ(server.received.count("CAP REQ :away-notify"), 1);
}

// Over TLS the sts duration is told for the host and port; over plain text it is not.
TEST(NegotiationOverTls, TheStsDurationIsToldOnlyOverTls) {
    const TestCertificate cert = TestCertificate::make();
    if (cert.certificate.isNull()) GTEST_SKIP() << "openssl tool missing";
    ScriptedServer tlsServer(cert.certificate, cert.key);
    tlsServer.handlesCap = true;
    tlsServer.onLine = [&](const QByteArray& line) {
        // Only a duration and no port: the same value is offered on both connections, so the
        // transport alone makes the difference.
        if (line == "CAP LS 302") tlsServer.send(":irc.scripted CAP * LS :sts=duration=300");
    };
    IrcClient client;
    QList<qint64> durations;
    // Stays connected for both connections, so a policy told for the second one would also be
    // checked against the TLS server's port and added to the list.
    QObject::connect(&client, &IrcClient::stsPolicy,
                     [&](const QString& host, quint16 port, qint64 duration) {
                         EXPECT_EQ(host, QStringLiteral("127.0.0.1"));
                         EXPECT_EQ(port, tlsServer.port());
                         durations << duration;
                     });
    ConnectionSettings s = settingsFor(tlsServer.port());
    s.tls = true;
    // The test's own certificate is handed over as an authority, so that the client can verify the
    // server that presents it.
    s.extraCaCertificates = {cert.certificate};
    client.connectToServer(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.status() == IrcClient::Status::Ready; }, 5000));
    // One entry exactly: the policy is told once per connection, and by the time the client is
    // ready.
    EXPECT_EQ(durations, QList<qint64>{300});

    ScriptedServer plain;
    plain.handlesCap = true;
    plain.onLine = [&](const QByteArray& line) {
        if (line == "CAP LS 302") plain.send(":irc.scripted CAP * LS :sts=duration=300");
    };
    client.connectToServer(settingsFor(plain.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.status() == IrcClient::Status::Ready; }, 5000));
    // Still the single entry of the TLS connection, although the plain server offered the same
    // duration.
    EXPECT_EQ(durations.size(), 1);
}

}  // namespace
