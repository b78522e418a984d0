// What the connect button and the status label do when the server misbehaves in ways a real
// server does not on demand: a scripted loopback server.

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Giocatore.h"
#include "ScriptedServer.h"

namespace tq4::test {
namespace {

using irc::test::ScriptedServer;
using irc::test::startingWith;

std::unique_ptr<Giocatore> collega(quint16 porta, int timeout_ms = 30000) {
    auto g = std::make_unique<Giocatore>(porta, QStringLiteral("Anna"), 1);
    irc::ConnectionSettings c = g->p().client.settings();
    c.connectTimeoutMs = timeout_ms;
    g->p().client.setSettings(c);
    g->p().Form1.Edit1->setText(g->nick());
    QTest::mouseClick(g->p().Form1.Button7, Qt::LeftButton);
    return g;
}

bool stato(Giocatore& g, const char* testo) {
    return aspetta([&] { return g.p().Form1.Label9->text() == QLatin1String(testo); });
}

// Both nicknames taken: the second is tried, then the panel is given back.
TEST(ServerScriptato, BothNicknamesRefusedRestoresThePanel) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& riga) {
        if (riga.startsWith("NICK ")) server.send(":irc.test 433 * " + riga.mid(5) + " :Nickname is already in use");
    };
    auto g = collega(server.port());
    ASSERT_TRUE(stato(*g, stato_non_connesso));
    EXPECT_EQ(startingWith(server.received, "NICK "), (QList<QByteArray>{"NICK Anna", "NICK Anna_2"}));
    EXPECT_TRUE(g->p().Form1.Button7->isEnabled());
    // The player is told why, with the server's own words.
    ASSERT_EQ(g->mondo.messaggi.size(), 1u);
    EXPECT_EQ(g->mondo.messaggi[0],
              "Connessione non riuscita: il server non accetta il nick (Nickname is already in use)");
}

// No message of the day: 422 ends the welcome like 376, and the lobby is joined.
TEST(ServerScriptato, NoMessageOfTheDayStillGetsReady) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& riga) {
        if (riga.startsWith("USER ")) server.welcome("Anna", false);
    };
    auto g = collega(server.port());
    ASSERT_TRUE(stato(*g, stato_connesso));
    EXPECT_FALSE(server.waitForLine("JOIN #TarvoBrelo4 zd7").isEmpty());
}

// A server that goes away, with a close or a reset, gives the panel back.
TEST(ServerScriptato, AServerThatGoesAwayGivesThePanelBack) {
    for (bool reset : {false, true}) {
        ScriptedServer server;
        auto g = collega(server.port());
        ASSERT_TRUE(stato(*g, stato_connesso)) << reset;
        reset ? server.resetClient() : server.closeClient();
        ASSERT_TRUE(stato(*g, stato_non_connesso)) << reset;
        EXPECT_TRUE(g->p().Form1.Button7->isEnabled()) << reset;
        EXPECT_TRUE(g->p().Form1.Edit1->isEnabled()) << reset;
    }
}

// A host that never answers: the attempt ends at its time limit with a box.
TEST(ServerScriptato, AServerThatNeverAnswersTimesOut) {
    ScriptedServer server;
    server.silent = true;
    auto g = collega(server.port(), 300);
    ASSERT_TRUE(g->aspetta_messaggio_che_inizia("Connessione non riuscita: "));
    EXPECT_EQ(g->p().Form1.Label9->text(), QLatin1String(stato_non_connesso));
    EXPECT_TRUE(g->p().Form1.Button7->isEnabled());
}

}  // namespace
}  // namespace tq4::test
