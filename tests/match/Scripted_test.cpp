// What the connect button and the status label do when the server misbehaves in ways a real
// server does not on demand: a scripted loopback server.

#include <gtest/gtest.h>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "Player.h"
#include "ScriptedServer.h"

namespace tq4::test {
namespace {

using irc::test::ScriptedServer;
using irc::test::startingWith;

std::unique_ptr<Player> connectPlayer(quint16 port, int timeoutMs = 30000) {
    auto g = std::make_unique<Player>(port, QStringLiteral("Anna"), 1);
    irc::ConnectionSettings c = g->p().ircSide().client.settings();
    c.connectTimeoutMs = timeoutMs;
    g->p().ircSide().client.setSettings(c);
    g->p().mainWindow.nickEdit->setText(g->nick());
    QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    return g;
}

bool state(Player& g, const char* text) {
    return waitUntil([&] { return g.p().mainWindow.statusLabel->text() == QLatin1String(text); });
}

// Both nicknames taken: the second is tried, then the panel is given back.
TEST(ScriptedPanel, BothNicknamesRefusedRestoresThePanel) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& row) {
        if (row.startsWith("NICK "))
            server.send(":irc.test 433 * " + row.mid(5) + " :Nickname is already in use");
    };
    auto g = connectPlayer(server.port());
    ASSERT_TRUE(state(*g, kStatusNotConnected));
    EXPECT_EQ(startingWith(server.received, "NICK "),
              (QList<QByteArray>{"NICK Anna", "NICK Anna_2"}));
    EXPECT_TRUE(g->p().mainWindow.connectButton->isEnabled());
    // The player is told why, with the server's own words.
    ASSERT_EQ(g->world.messages.size(), 1u);
    EXPECT_EQ(g->world.messages[0],
              "Connessione non riuscita: il nick è già in uso, e anche il secondo (Nickname is "
              "already in use)");
}

// No message of the day: 422 ends the welcome like 376, and the lobby is joined.
TEST(ScriptedPanel, NoMessageOfTheDayStillGetsReady) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& row) {
        if (row.startsWith("USER ")) server.welcome("Anna", false);
    };
    auto g = connectPlayer(server.port());
    ASSERT_TRUE(state(*g, kStatusConnected));
    EXPECT_FALSE(server.waitForLine("JOIN #TarvoBrelo4 zd7").isEmpty());
}

// A server that goes away, with a close or a reset, gives the panel back and is connected
// to again after a pause, which the status tells.
TEST(ScriptedPanel, AServerThatGoesAwayIsConnectedToAgain) {
    for (bool reset : {false, true}) {
        ScriptedServer server;
        auto g = connectPlayer(server.port());
        g->p().ircSide().irc.reconnectDelaysMs = {300};
        ASSERT_TRUE(state(*g, kStatusConnected)) << reset;
        server.received.clear();
        reset ? server.resetClient() : server.closeClient();
        ASSERT_TRUE(state(*g, "Stato: nuovo tentativo fra 1 s")) << reset;
        EXPECT_TRUE(g->p().mainWindow.connectButton->isEnabled()) << reset;
        EXPECT_TRUE(g->p().mainWindow.nickEdit->isEnabled()) << reset;
        EXPECT_TRUE(g->world.messages.empty()) << reset;
        ASSERT_TRUE(state(*g, kStatusConnected)) << reset;
        EXPECT_FALSE(server.waitForLine("JOIN #TarvoBrelo4 zd7").isEmpty()) << reset;
        EXPECT_EQ(startingWith(server.received, "NICK "), QList<QByteArray>{"NICK Anna"});
    }
}

// A login that worked, and fails when the lost connection is made again (the password was
// changed meanwhile): the automatic return stops there, and the player is asked once, with
// the password to type again offered; nothing else is tried.
TEST(ScriptedPanel, ALoginThatFailsOnTheWayBackStopsTheReturnAndAsksOnce) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.handlesCap = true;
    int logins = 0;
    server.onLine = [&](const QByteArray& row) {
        if (row == "CAP LS 302") server.send(":irc.test CAP * LS :sasl");
        if (row == "CAP REQ :sasl") server.send(":irc.test CAP * ACK :sasl");
        if (row == "AUTHENTICATE PLAIN") server.send("AUTHENTICATE +");
        if (row.startsWith("AUTHENTICATE ") && row != "AUTHENTICATE PLAIN") {
            if (++logins == 1) {
                server.send(":irc.test 900 Anna Anna!tq4@127.0.0.1 Anna :You are now logged in");
                server.send(":irc.test 903 Anna :SASL authentication successful");
            } else {
                server.send(":irc.test 904 Anna :SASL authentication failed");
            }
        }
        if (row == "CAP END") server.welcome("Anna");
    };
    auto g = std::make_unique<Player>(server.port(), QStringLiteral("Anna"), 1);
    irc::SaslLogin login;
    login.method = irc::SaslLogin::Method::Plain;
    login.account = QStringLiteral("Anna");
    login.password = QStringLiteral("segreta-di-Anna");
    g->p().ircSide().connectFlow.setLogin(login);
    g->p().ircSide().irc.reconnectDelaysMs = {100};
    g->p().mainWindow.nickEdit->setText(g->nick());
    QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(state(*g, kStatusConnected));
    ASSERT_EQ(g->p().ircSide().client.account(), QStringLiteral("Anna"));
    server.closeClient();
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        box = g->p().mainWindow.findChild<QMessageBox*>(QStringLiteral("loginQuestion"));
        return box != nullptr && box->isVisible();
    }));
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("Scrivi la password…"));
    QTest::qWait(500);
    EXPECT_EQ(logins, 2);
    EXPECT_FALSE(g->p().ircSide().irc.reconnecting());
    EXPECT_EQ(g->p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(g->p().mainWindow.connectButton->isEnabled());
    EXPECT_EQ(g->p().mainWindow.findChildren<QMessageBox*>(QStringLiteral("loginQuestion")).size(),
              1);
}

// A host that never answers: the attempt ends at its time limit with a box.
TEST(ScriptedPanel, AServerThatNeverAnswersTimesOut) {
    ScriptedServer server;
    server.silent = true;
    auto g = connectPlayer(server.port(), 300);
    ASSERT_TRUE(g->waitForMessageStartingWith("Connessione non riuscita: "));
    EXPECT_EQ(g->p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(g->p().mainWindow.connectButton->isEnabled());
}

// Answers to strangers are paced and, while a flood of them waits, dropped; a move skips
// the queue; the player's own words wait their turn but are never dropped.
TEST(ScriptedPanel, AnswersArePacedAndDroppedMovesGoAtOnce) {
    ScriptedServer server;
    auto g = std::make_unique<Player>(server.port(), QStringLiteral("Anna"), 1);
    irc::ConnectionSettings c = g->p().ircSide().client.settings();
    c.floodBurst = irc::ConnectionSettings().floodBurst;  // the client's own burst
    c.floodIntervalMs = 1;  // the queue looks at the stepped clock at once
    g->p().ircSide().client.setSettings(c);
    qint64 now = 1000000;
    g->p().ircSide().client.setFloodClock([&] { return now; });
    g->p().mainWindow.nickEdit->setText(g->nick());
    QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(state(*g, kStatusConnected));
    ASSERT_FALSE(server.waitForLine("JOIN #TarvoBrelo4").isEmpty());
    now += 60000;  // the registration's burst is paid off
    using T = MatchNetwork::Traffic;
    MatchNetwork& network = g->p().ircSide().network;
    for (int i = 0; i < 5; ++i) network.send(QStringLiteral("Pieno"), QStringLiteral("x"), T::Own);
    for (int i = 0; i < 12; ++i)
        network.send(QStringLiteral("S%1").arg(i), QStringLiteral("No"), T::Answer);
    network.send(QStringLiteral("Bruno"), QStringLiteral("Sfida"), T::Own);
    network.send(QStringLiteral("Bruno"), QStringLiteral("3"), T::Game);
    ASSERT_FALSE(server.waitForLine("PRIVMSG Bruno :3").isEmpty());
    EXPECT_TRUE(startingWith(server.received, "PRIVMSG S").isEmpty()) << "the burst was spent";
    // The clock steps on at each look: the waiting lines go out, paced.
    ASSERT_TRUE(waitUntil([&] {
        now += 100;
        return !startingWith(server.received, "PRIVMSG Bruno :Sfida").isEmpty();
    }));
    EXPECT_EQ(startingWith(server.received, "PRIVMSG S").size(),
              irc::FloodQueue::kMaxWaitingAutomatic)
        << "the rest of the flood's answers were dropped";
}

}  // namespace
}  // namespace tq4::test
