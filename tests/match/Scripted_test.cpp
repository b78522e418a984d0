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

// A network with accounts that tells none by itself (no account-notify, no extended-join,
// no WHOX): the game, logged in, asks the server (WHOIS) for the challenger's account, and
// for that of whoever comes back under his nickname while the match is held, and only
// theirs. The opponent bound by the account the answer named resumes the match; another
// member with the same nickname and user@host but another account, or none, does not.
TEST(ScriptedAccounts, TheOpponentBoundByTheAccountAWhoisNamedIsTheOnlyOneWhoResumes) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.handlesCap = true;
    QString account;  // the account the server names for Bruno's nickname; empty: none
    server.onLine = [&](const QByteArray& row) {
        if (row == "CAP LS 302") server.send(":irc.test CAP * LS :sasl");
        if (row == "CAP REQ :sasl") server.send(":irc.test CAP * ACK :sasl");
        if (row == "AUTHENTICATE PLAIN") server.send("AUTHENTICATE +");
        if (row.startsWith("AUTHENTICATE ") && row != "AUTHENTICATE PLAIN") {
            server.send(":irc.test 900 Anna Anna!tq4@127.0.0.1 Anna :You are now logged in");
            server.send(":irc.test 903 Anna :SASL authentication successful");
        }
        if (row == "CAP END") server.welcome("Anna");
        if (row.startsWith("JOIN #")) {
            const QByteArray channel = row.mid(5).split(' ').front();
            server.send(":Anna!tq4@127.0.0.1 JOIN " + channel);
            if (channel == "#TarvoBrelo4") {
                server.send(":irc.test 353 Anna = #TarvoBrelo4 :Anna Bruno Carla");
                server.send(":irc.test 366 Anna #TarvoBrelo4 :End of /NAMES list.");
            }
        }
        if (row == "WHOIS Bruno") {
            server.send(":irc.test 311 Anna Bruno tq4 peer.test * :Tarvo Quinzo 4 player");
            if (!account.isEmpty())
                server.send(":irc.test 330 Anna Bruno " + account.toUtf8() + " :is logged in as");
            server.send(":irc.test 318 Anna Bruno :End of /WHOIS list.");
        }
    };
    Player anna(server.port(), QStringLiteral("Anna"), 1);
    irc::SaslLogin login;
    login.method = irc::SaslLogin::Method::Plain;
    login.account = QStringLiteral("Anna");
    login.password = QStringLiteral("segreta-di-Anna");
    anna.p().ircSide().connectFlow.setLogin(login);
    ASSERT_TRUE(anna.goOnline());
    const auto log = [&] { return anna.p().mainWindow.chatLogView->toPlainText(); };
    const auto logHas = [&](const QString& text) {
        return waitUntil([&] { return log().contains(text); });
    };

    account = QStringLiteral("bruno");
    anna.world.answer = true;
    server.send(":Bruno!tq4@peer.test PRIVMSG Anna :Sfida");
    ASSERT_FALSE(server.waitForLine("PRIVMSG Bruno :Si").isEmpty());
    ASSERT_TRUE(
        waitUntil([&] { return anna.p().ircSide().client.accountOf(u"Bruno") == account; }));
    server.send(":Bruno!tq4@peer.test PRIVMSG Anna :#TB4S4711");
    server.send(":Bruno!tq4@peer.test PRIVMSG Anna :3");
    ASSERT_TRUE(waitUntil([&] {
        return anna.game().grid(3, 9) == kYellow && !anna.game().awaitingOpponent() &&
               !anna.game().busy();
    }));

    server.send(":Bruno!tq4@peer.test QUIT :a.test b.test");
    ASSERT_TRUE(waitUntil([&] { return anna.game().suspended(); }));
    const Grid before = anna.game().grid;
    struct Stranger {
        const char* account;
        const char* told;
    };
    const Stranger strangers[] = {
        {"ugo", "Bruno (tq4@peer.test ugo) non è l'avversario di questa partita"},
        {"", "Bruno (tq4@peer.test) non è l'avversario di questa partita"},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.account);
        account = QString::fromUtf8(stranger.account);
        server.send(":Bruno!tq4@peer.test JOIN #TarvoBrelo4");
        server.send(":Bruno!tq4@peer.test PRIVMSG Anna :7");
        EXPECT_TRUE(logHas(QString::fromUtf8(stranger.told))) << log().toStdString();
        server.send(":Bruno!tq4@peer.test QUIT :Quit: via");
        ASSERT_TRUE(logHas(QStringLiteral("Bruno si è disconnesso")));
        EXPECT_TRUE(anna.game().suspended());
        EXPECT_EQ(anna.game().grid, before);
        EXPECT_FALSE(log().contains(QStringLiteral("Bruno è tornato")));
    }
    EXPECT_FALSE(server.waitForLine("NOTICE Bruno :Il posto di Bruno").isEmpty());

    account = QStringLiteral("bruno");
    server.send(":Bruno!tq4@peer.test JOIN #TarvoBrelo4");
    ASSERT_TRUE(logHas(QStringLiteral("Bruno è tornato: la partita continua")))
        << log().toStdString();
    anna.click(4);
    ASSERT_FALSE(server.waitForLine("PRIVMSG Bruno :4").isEmpty());
    server.send(":Bruno!tq4@peer.test PRIVMSG Anna :5");
    EXPECT_TRUE(waitUntil([&] { return anna.game().grid(5, 9) == kYellow; }));
    EXPECT_EQ(startingWith(server.received, "WHOIS"), QList<QByteArray>(4, "WHOIS Bruno"))
        << "the challenger, then each who came back under his nickname; nobody else";
}

// The same network, from a spectator's seat: the player asked to let this one watch is
// looked up first, and is known by the account the answer named. After a split another
// member with his nickname and user@host but another account takes no move of the watched
// match; the player himself, once the server names his account again, does.
TEST(ScriptedAccounts, TheWatchedPlayerIsKnownByTheAccountAWhoisNamed) {
    ScriptedServer server;
    server.autoWelcome = false;
    server.handlesCap = true;
    QString account = QStringLiteral("carla");  // the account named for Carla's nickname
    server.onLine = [&](const QByteArray& row) {
        if (row == "CAP LS 302") server.send(":irc.test CAP * LS :sasl");
        if (row == "CAP REQ :sasl") server.send(":irc.test CAP * ACK :sasl");
        if (row == "AUTHENTICATE PLAIN") server.send("AUTHENTICATE +");
        if (row.startsWith("AUTHENTICATE ") && row != "AUTHENTICATE PLAIN") {
            server.send(":irc.test 900 Anna Anna!tq4@127.0.0.1 Anna :You are now logged in");
            server.send(":irc.test 903 Anna :SASL authentication successful");
        }
        if (row == "CAP END") server.welcome("Anna");
        if (row.startsWith("JOIN #")) {
            const QByteArray channel = row.mid(5).split(' ').front();
            server.send(":Anna!tq4@127.0.0.1 JOIN " + channel);
            if (channel == "#TarvoBrelo4") {
                server.send(":irc.test 353 Anna = #TarvoBrelo4 :Anna Carla Dino");
                server.send(":irc.test 366 Anna #TarvoBrelo4 :End of /NAMES list.");
            }
        }
        if (row == "WHOIS Carla") {
            server.send(":irc.test 311 Anna Carla tq4 c.test * :Tarvo Quinzo 4 player");
            server.send(":irc.test 330 Anna Carla " + account.toUtf8() + " :is logged in as");
            server.send(":irc.test 318 Anna Carla :End of /WHOIS list.");
        }
        if (row == "PRIVMSG Carla :Spettatore") {
            server.send(":Carla!tq4@c.test PRIVMSG Anna :Giocatori Carla Dino");
            server.send(":Carla!tq4@c.test PRIVMSG Anna :#TB4S4712");
        }
    };
    Player anna(server.port(), QStringLiteral("Anna"), 1);
    irc::SaslLogin login;
    login.method = irc::SaslLogin::Method::Plain;
    login.account = QStringLiteral("Anna");
    login.password = QStringLiteral("segreta-di-Anna");
    anna.p().ircSide().connectFlow.setLogin(login);
    ASSERT_TRUE(anna.goOnline());
    const auto log = [&] { return anna.p().mainWindow.chatLogView->toPlainText(); };
    const auto tokens = [&] {
        int n = 0;
        const Grid& g = anna.game().grid;
        for (int x = 0; x < g.width(); ++x)
            for (int y = 0; y < g.height(); ++y) n += g(x, y) != kEmpty ? 1 : 0;
        return n;
    };

    anna.watch(QStringLiteral("Carla"));
    ASSERT_TRUE(isOnChannel(anna, "#TB4S4712"));
    const QList<QByteArray> asked = server.received;
    EXPECT_LT(asked.indexOf("WHOIS Carla"), asked.indexOf("PRIVMSG Carla :Spettatore"));
    server.send(":Carla!tq4@c.test PRIVMSG #TB4S4712 :3");
    server.send(":Dino!tq4@d.test PRIVMSG #TB4S4712 :4");
    ASSERT_TRUE(waitUntil([&] { return tokens() == 2 && !anna.game().busy(); }));

    server.send(":Carla!tq4@c.test QUIT :a.test b.test");
    ASSERT_TRUE(waitUntil([&] { return log().contains(QStringLiteral("In attesa di Carla")); }));
    account = QStringLiteral("ugo");
    server.send(":Carla!tq4@c.test JOIN #TB4S4712");
    server.send(":Carla!tq4@c.test PRIVMSG #TB4S4712 :5");
    // The answer about him, before he goes.
    ASSERT_TRUE(
        waitUntil([&] { return anna.p().ircSide().client.accountOf(u"Carla") == account; }));
    server.send(":Carla!tq4@c.test QUIT :Quit: via");
    ASSERT_TRUE(
        waitUntil([&] { return log().contains(QStringLiteral("Carla si è disconnesso")); }));
    EXPECT_FALSE(log().contains(QStringLiteral("Carla è tornato")));
    EXPECT_EQ(tokens(), 2);

    account = QStringLiteral("carla");
    server.send(":Carla!tq4@c.test JOIN #TB4S4712");
    ASSERT_TRUE(waitUntil([&] { return log().contains(QStringLiteral("Carla è tornato")); }))
        << log().toStdString();
    server.send(":Carla!tq4@c.test PRIVMSG #TB4S4712 :5");
    EXPECT_TRUE(waitUntil([&] { return tokens() == 3; }));
    EXPECT_EQ(startingWith(server.received, "WHOIS"), QList<QByteArray>(3, "WHOIS Carla"))
        << "asked to watch, then each who came back under her nickname; nobody else";
}

}  // namespace
}  // namespace tq4::test
