// The game's network and the sts policies it keeps, against a scripted TLS server: a server
// over TLS to 127.0.0.1 cannot be made to tell its policy's duration (InspIRCd tells it only
// to a client that named the host in the handshake).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "ScriptedServer.h"
#include "SettingsFile.h"
#include "StsPolicies.h"

namespace tq4::test {
namespace {

using irc::test::ScriptedServer;
using irc::test::TestCertificate;

// Counts what the network tells; the rest is dropped.
struct CountingListener : MatchNetwork::Listener {
    void networkReady() override { ++ready; }
    void joinedChannel(const QString&) override {}
    void memberJoined(const QString&, const QString&) override {}
    void memberParted(const QString&, const QString&) override {}
    void memberQuit(const QString&, const QString&) override {}
    void nickChanged(const QString&, const QString&) override {}
    void channelMessage(const QString&, const QString&, const QString&) override {}
    void privateMessage(const QString&, const QString&) override {}
    void disconnected() override {}
    void connectFailed(const QString& reason) override { failures << reason; }
    void connectionLost(const QString&) override {}
    void refused(int, const QStringList&, const QString&) override {}
    void throttled(const QString&, const QString&) override {}
    int ready = 0;
    QStringList failures;
};

// A policy told over TLS is kept: the next start that asks for a plain connection to that
// host goes to TLS on the policy's port; duration 0 drops it, and plain text is plain again.
TEST(StsUpgrade, APolicyToldOverTlsIsHonouredAtTheNextStartUntilDropped) {
    const TestCertificate cert = TestCertificate::make();
    if (cert.certificate.isNull()) GTEST_SKIP() << "openssl tool missing";
    ScriptedServer tlsServer(cert.certificate, cert.key);
    tlsServer.handlesCap = true;
    QByteArray sts = "sts=duration=300";
    tlsServer.onLine = [&](const QByteArray& line) {
        if (line == "CAP LS 302") tlsServer.send(":irc.scripted CAP * LS :" + sts);
    };
    ScriptedServer plainServer;  // the plain port, which a policy makes the game pass over

    QTemporaryDir dir;
    qint64 now = 1'800'000'000;
    SettingsFile file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
    StsPolicies policies(file, [&] { return now; });
    irc::IrcClient client;
    irc::ConnectionSettings s;
    s.extraCaCertificates = {cert.certificate};
    client.setSettings(s);
    IrcClientNetwork network(client);
    network.setStsPolicies(&policies);
    CountingListener listener;
    network.setListener(&listener);
    const QString host = QStringLiteral("127.0.0.1");

    network.connectTo(host, tlsServer.port(), true, QStringLiteral("Anna"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.ready == 1; }, 5000))
        << listener.failures.join(u'\n').toStdString();
    EXPECT_EQ(policies.tlsPortFor(host), tlsServer.port());
    client.disconnectFromServer();

    // The next start, as the settings ask: plain text to the plain port.
    network.connectTo(host, plainServer.port(), false, QStringLiteral("Anna"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.ready == 2; }, 5000));
    EXPECT_TRUE(client.settings().tls);
    EXPECT_EQ(client.settings().port, tlsServer.port());
    EXPECT_FALSE(plainServer.hasClient());

    // The server drops its policy.
    sts = "sts=duration=0";
    client.disconnectFromServer();
    network.connectTo(host, plainServer.port(), false, QStringLiteral("Anna"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.ready == 3; }, 5000));
    EXPECT_EQ(policies.tlsPortFor(host), std::nullopt);
    client.disconnectFromServer();
    network.connectTo(host, plainServer.port(), false, QStringLiteral("Anna"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.ready == 4; }, 5000));
    EXPECT_FALSE(client.settings().tls);
    EXPECT_TRUE(plainServer.hasClient());
    EXPECT_TRUE(listener.failures.isEmpty());
}

}  // namespace
}  // namespace tq4::test
