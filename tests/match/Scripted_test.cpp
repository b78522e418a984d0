// What the connect button and the status label do when the server misbehaves in ways a real
// server does not on demand: a scripted loopback server.

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Player.h"
#include "ScriptedServer.h"

namespace tq4::test {
namespace {

using irc::test::ScriptedServer;
using irc::test::startingWith;

std::unique_ptr<Player> connectPlayer(quint16 port, int timeoutMs = 30000) {
    auto g = std::make_unique<Player>(port, QStringLiteral("Anna"), 1);
    irc::ConnectionSettings c = g->p().client.settings();
    c.connectTimeoutMs = timeoutMs;
    g->p().client.setSettings(c);
    g->p().Form1.Edit1->setText(g->nick());
    QTest::mouseClick(g->p().Form1.Button7, Qt::LeftButton);
    return g;
}

bool state(Player& g, const char* text) {
    return waitUntil([&] { return g.p().Form1.Label9->text() == QLatin1String(text); });
}

// Both nicknames taken: the second is tried, then the panel is given back.
TEST(ScriptedPanel, BothNicknamesRefusedRestoresThePanel) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& row) {
        if (row.startsWith("NICK ")) server.send(":irc.test 433 * " + row.mid(5) + " :Nickname is already in use");
    };
    auto g = connectPlayer(server.port());
    ASSERT_TRUE(state(*g, kStatusNotConnected));
    EXPECT_EQ(startingWith(server.received, "NICK "), (QList<QByteArray>{"NICK Anna", "NICK Anna_2"}));
    EXPECT_TRUE(g->p().Form1.Button7->isEnabled());
    // The player is told why, with the server's own words.
    ASSERT_EQ(g->world.messages.size(), 1u);
    EXPECT_EQ(g->world.messages[0],
              "Connessione non riuscita: il server non accetta il nick (Nickname is already in use)");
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

// A server that goes away, with a close or a reset, gives the panel back.
TEST(ScriptedPanel, AServerThatGoesAwayGivesThePanelBack) {
    for (bool reset : {false, true}) {
        ScriptedServer server;
        auto g = connectPlayer(server.port());
        ASSERT_TRUE(state(*g, kStatusConnected)) << reset;
        reset ? server.resetClient() : server.closeClient();
        ASSERT_TRUE(state(*g, kStatusNotConnected)) << reset;
        EXPECT_TRUE(g->p().Form1.Button7->isEnabled()) << reset;
        EXPECT_TRUE(g->p().Form1.Edit1->isEnabled()) << reset;
    }
}

// A host that never answers: the attempt ends at its time limit with a box.
TEST(ScriptedPanel, AServerThatNeverAnswersTimesOut) {
    ScriptedServer server;
    server.silent = true;
    auto g = connectPlayer(server.port(), 300);
    ASSERT_TRUE(g->waitForMessageStartingWith("Connessione non riuscita: "));
    EXPECT_EQ(g->p().Form1.Label9->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(g->p().Form1.Button7->isEnabled());
}

}  // namespace
}  // namespace tq4::test
