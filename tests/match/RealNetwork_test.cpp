// What real servers and their other members do to a match: strangers moving on the game
// channel, nickname changes, a server that goes away, and the server's refusals.

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "CaseName.h"
#include "NewsBanner.h"
#include "Player.h"
#include "ScriptedServer.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

class RealNetwork : public OnEachServer {};

// A spectator admitted before the first move applies the two players' moves only: a member
// of the game channel and an outsider who send columns before, between and after them
// change nothing, and the score names both players from the start.
TEST_P(RealNetwork, StrangersMovingOnTheGameChannelChangeNoSpectatorsBoard) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2), s(server->port(), QStringLiteral("Sara"), 3);
    ASSERT_TRUE(connectAll({&a, &b, &s}));
    auto mallory = member(*server, "Mallory");
    auto guest = member(*server, "Ospite");
    ASSERT_TRUE(mallory && guest);
    ASSERT_TRUE(startMatch(a, b));
    const QByteArray channel = QByteArray::fromStdString(a.gameChannel());
    s.watch(b.nick());
    ASSERT_TRUE(isOnChannel(s, channel.toStdString()));
    EXPECT_EQ(s.game().score.second(), "Anna") << "both players are named at once";
    mallory->send("JOIN " + channel);
    ASSERT_TRUE(mallory->waitForCommand("366"));

    int mark = 0;
    auto strangers = [&](const QByteArray& column) {
        mallory->send("PRIVMSG " + channel + " :" + column);
        guest->send("PRIVMSG " + channel + " :" + column);
        const QByteArray text = "segno" + QByteArray::number(++mark);
        mallory->send("PRIVMSG #TarvoBrelo4 :" + text);
        guest->send("PRIVMSG #TarvoBrelo4 :" + text);
        return hasRead(s, QStringLiteral("Mallory"), QString::fromLatin1(text)) &&
               hasRead(s, QStringLiteral("Ospite"), QString::fromLatin1(text));
    };
    ASSERT_TRUE(strangers("5"));
    EXPECT_EQ(s.game().grid, Grid{});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(play(a, b, 0, {{&s, &a}}));
        ASSERT_TRUE(strangers("6"));
        ASSERT_TRUE(play(b, a, 1, {{&s, &a}}));
        ASSERT_TRUE(strangers("7"));
    }
    EXPECT_EQ(s.game().grid, a.game().grid);
    EXPECT_EQ(s.game().grid(6, 9), kEmpty);
    EXPECT_EQ(s.game().grid(7, 9), kEmpty);
}

// The opponent changes his nickname mid-match: his moves count under the new one, the
// member who takes the old one is a stranger, and the log and the score follow.
TEST_P(RealNetwork, ARenamedOpponentKeepsTheMatchAndHisOldNameIsAStrangers) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&a, &b}));
    auto mallory = member(*server, "Mallory");
    ASSERT_TRUE(mallory);
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));

    b.p().ircSide().client.sendLine("NICK", {QStringLiteral("Brunetto")});
    ASSERT_TRUE(waitUntil([&] { return a.game().opponentName() == "Brunetto"; }));
    EXPECT_TRUE(a.p().mainWindow.chatLogView->toPlainText().contains(
        QStringLiteral("Bruno ora si chiama Brunetto")));
    EXPECT_EQ(a.game().score.second(), "Brunetto");
    ASSERT_TRUE(waitUntil([&] {
        return !a.p()
                    .mainWindow.memberList->findItems(QStringLiteral("Brunetto"), Qt::MatchExactly)
                    .isEmpty();
    })) << "the lobby list follows";

    mallory->send("NICK Bruno");
    ASSERT_TRUE(mallory->waitForCommand("NICK"));
    const Grid before = a.game().grid;
    mallory->send("PRIVMSG Anna :5");
    mallory->send("PRIVMSG Anna :Esco");
    mallory->send("PRIVMSG #TarvoBrelo4 :fine");
    ASSERT_TRUE(hasRead(a, QStringLiteral("Bruno"), QStringLiteral("fine")));
    EXPECT_EQ(a.game().grid, before);
    EXPECT_EQ(a.game().opponentName(), "Brunetto");

    ASSERT_TRUE(play(b, a, 1));
    ASSERT_TRUE(play(a, b, 0));
}

// The server stops mid-match: both sides hold the match and try to connect again; with no
// server coming back, each is told once the limit has passed.
TEST_P(RealNetwork, AServerThatStopsMidMatchHoldsItThenEndsIt) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));
    for (Player* g : {&a, &b}) {
        g->world.forget();
        g->p().ircSide().irc.suspendLimitMs = 1500;
        g->p().ircSide().irc.reconnectDelaysMs = {200};
    }
    server->stop();
    for (Player* g : {&a, &b}) {
        ASSERT_TRUE(waitUntil([&] {
            return g->p().mainWindow.chatLogView->toPlainText().contains(
                QStringLiteral("::--Connessione persa: "));
        })) << g->nick().toStdString();
        EXPECT_FALSE(g->game().opponentName().empty()) << "held, not ended";
        EXPECT_TRUE(g->p().mainWindow.connectButton->isEnabled());
    }
    for (Player* g : {&a, &b}) {
        ASSERT_TRUE(g->waitForMessage("Connessione persa: la partita è finita"))
            << g->nick().toStdString();
        EXPECT_TRUE(g->game().opponentName().empty());
        EXPECT_TRUE(g->p().mainWindow.chatLogView->toPlainText().contains(
            QStringLiteral("Nuovo tentativo di connessione fra 1 s")));
    }
}

struct LobbyRefusalCase {
    const char* name;
    const char* mode;
    const char* reason;
};
TQ4_PRINT_CASE_NAME(LobbyRefusalCase)

const LobbyRefusalCase lobbyRefusalCases[] = {
    {"wrong key", "+k altra", "chiede un'altra chiave"},
    {"full", "+l 1", "è piena"},
    {"invite only", "+i", "è solo su invito"},
    {"banned", "+b Anna!*@*", "ti ha bandito"},
};

class LobbyRefusal : public ::testing::TestWithParam<std::tuple<Kind, LobbyRefusalCase>> {};

// The lobby refuses the join: a box says why with the server's text, the panel stays
// connected and the log says the player is not in the lobby.
TEST_P(LobbyRefusal, IsToldWithTheServersText) {
    const auto [kind, c] = GetParam();
    if (!IrcServerProcess::available(kind)) GTEST_SKIP() << "server not installed";
    auto server = IrcServerProcess::start(kind);
    ASSERT_NE(server, nullptr);
    auto op = member(*server, "Operatore");
    ASSERT_TRUE(op);
    op->send("MODE #TarvoBrelo4 " + QByteArray(c.mode));
    op->send("MODE #TarvoBrelo4");
    ASSERT_TRUE(op->waitForCommand("324"));

    Player a(server->port(), QStringLiteral("Anna"), 1);
    a.p().mainWindow.nickEdit->setText(a.nick());
    QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
    const std::string prefix =
        std::string("Non sei entrato nella lobby #TarvoBrelo4: ") + c.reason + " (";
    ASSERT_TRUE(a.waitForMessageStartingWith(prefix));
    EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusConnected));
    EXPECT_TRUE(
        a.p().mainWindow.chatLogView->toPlainText().contains(QString::fromStdString(prefix)));
    EXPECT_EQ(a.p().ircSide().client.channel(QString::fromLatin1(kLobbyChannel)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Server, LobbyRefusal,
                         ::testing::Combine(::testing::Values(Kind::Ngircd, Kind::Inspircd),
                                            ::testing::ValuesIn(lobbyRefusalCases)),
                         [](const auto& random) {
                             std::string n =
                                 IrcServerProcess::name(std::get<0>(random.param)).toStdString() +
                                 "_" + std::get<1>(random.param).name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A chat line the moderated lobby refuses is marked as not delivered.
TEST_P(RealNetwork, AChatLineTheLobbyRefusesIsMarkedUndelivered) {
    auto op = member(*server, "Operatore");
    ASSERT_TRUE(op);
    Player a(server->port(), QStringLiteral("Anna"), 1);
    ASSERT_TRUE(a.goOnline());
    op->send("MODE #TarvoBrelo4 +m");
    ASSERT_TRUE(waitUntil([&] {
        return op
            ->waitFor(
                [](const QByteArray& l) {
                    return l.contains("MODE #TarvoBrelo4") && l.contains("+m");
                },
                20)
            .has_value();
    }));
    ASSERT_TRUE(a.p().ircSide().irc.chatEntered(QStringLiteral("ciao")));
    ASSERT_TRUE(waitUntil([&] {
        return a.p().mainWindow.chatLogView->toPlainText().contains(
            QStringLiteral("(non consegnato: "));
    }));
    const QStringList kRows = a.p().mainWindow.chatLogView->toPlainText().split(u'\n');
    const qsizetype echo = kRows.indexOf(QRegularExpression(QStringLiteral(".*<Anna>ciao$")));
    ASSERT_GE(echo, 0);
    EXPECT_TRUE(kRows.value(echo + 1).contains(QStringLiteral("::--(non consegnato: ")));
}

// Both nicknames taken on a real server: the failed connect says so, with its text.
TEST_P(RealNetwork, BothNicknamesTakenIsTold) {
    auto first = member(*server, "Anna");
    auto number = member(*server, "Anna_2");
    ASSERT_TRUE(first && number);
    Player a(server->port(), QStringLiteral("Anna"), 1);
    a.p().mainWindow.nickEdit->setText(a.nick());
    QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(a.waitForMessageStartingWith(
        "Connessione non riuscita: il nick è già in uso, e anche il secondo ("));
    EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(a.p().mainWindow.connectButton->isEnabled());
}

// A nickname longer than ngircd takes with Debian's limits (9) is refused before the server
// has said its limit: the program connects under a second choice cut to nine characters.
// When that one is taken too, the failed connect tells what became of each, and does not
// say that both were in use.
TEST(DebianLimits, ANicknameTooLongGetsASecondChoiceThatFits) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd not installed";
    IrcServerProcess::Options options;
    options.debianLimits = true;
    auto server = IrcServerProcess::start(Kind::Ngircd, options);
    ASSERT_NE(server, nullptr);
    {
        Player a(server->port(), QStringLiteral("Annamaria12"), 1);
        ASSERT_TRUE(a.goOnline());
        EXPECT_EQ(a.p().ircSide().client.currentNick(), QStringLiteral("Annamar_2"));
        // The player reads the nickname in use, in the panel and in the log.
        EXPECT_EQ(a.p().mainWindow.statusLabel->text(),
                  QStringLiteral("Stato: connesso come Annamar_2"));
        EXPECT_TRUE(a.p().mainWindow.chatLogView->toPlainText().contains(QStringLiteral(
            "Il nick Annamaria12 non era disponibile: sei connesso come Annamar_2")));
    }
    auto taken = member(*server, "Annamar_2");
    ASSERT_TRUE(taken);
    Player b(server->port(), QStringLiteral("Annamaria12"), 2);
    b.p().mainWindow.nickEdit->setText(b.nick());
    QTest::mouseClick(b.p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(b.waitForMessageStartingWith(
        "Connessione non riuscita: il server non accetta i nick provati: Annamaria12 non è "
        "accettato, forse perché troppo lungo; Annamar_2 è già in uso ("))
        << (b.world.messages.empty() ? std::string() : b.world.messages.back());
    EXPECT_EQ(b.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
}

// ircd-hybrid's flood control: once Anna has received 10 private messages in its window
// (strangers sending her a burst), it drops every further one to her, Bruno's move among
// them, and tells only Bruno. His move still counts, once, from its copy on the game
// channel; his side says the server dropped a message and, when Anna has not moved in the
// meantime, tells her its state after a pause, which changes nothing on her board. The
// boards stay alike throughout, and when the window has passed moves go in private again.
TEST(FloodControl, AMoveTheServerDropsInPrivateCountsOnceFromTheGameChannel) {
    if (!IrcServerProcess::available(Kind::Hybrid)) GTEST_SKIP() << "ircd-hybrid missing";
    auto server = IrcServerProcess::start(Kind::Hybrid);
    ASSERT_TRUE(server);
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(connectAll({&a, &b}));
    ASSERT_TRUE(startMatch(a, b));
    ASSERT_TRUE(play(a, b, 0));

    // Four strangers, each under the server's pacing of its own lines (six at once).
    std::vector<std::unique_ptr<RawIrcClient>> strangers;
    for (int i = 0; i < 4; ++i) {
        strangers.push_back(std::make_unique<RawIrcClient>(server->host(), server->port()));
        ASSERT_TRUE(strangers.back()->connectToServer());
        strangers.back()->sendRegistration("Estr" + QByteArray::number(i));
    }
    for (auto& stranger : strangers) ASSERT_TRUE(stranger->waitUntilReady());
    int received = 0, dropped = 0, statesToAnna = 0;
    QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineReceived,
                     [&](const QByteArray& l) {
                         if (l.contains(" PRIVMSG Anna :ciao")) ++received;
                         if (l.startsWith(":Bruno!") && l.contains(" PRIVMSG Anna :Stato "))
                             ++statesToAnna;
                     });
    QObject::connect(&b.p().ircSide().client, &irc::IrcClient::serverNotice,
                     [&](const QString&, const QString& text) {
                         if (text.contains(QLatin1String("Message to Anna throttled"))) ++dropped;
                     });
    // After a quiet spell (a new window), twelve at once: ten reach Anna, the rest do not.
    auto flood = [&] {
        waitUntil([] { return false; }, 2500);
        received = 0;
        for (int i = 0; i < 12; ++i)
            strangers[std::size_t(i) % strangers.size()]->send("PRIVMSG Anna :ciao");
        return waitUntil([&] { return received >= 10; });
    };

    ASSERT_TRUE(flood());
    ASSERT_TRUE(play(b, a, 1));
    EXPECT_EQ(dropped, 1) << "the server dropped his move in private";
    EXPECT_EQ(statesToAnna, 0) << "his move counted from the game channel, before any state";
    EXPECT_TRUE(b.p().mainWindow.chatLogView->toPlainText().contains(
        QStringLiteral("Il server non ha consegnato un messaggio a Anna (")));
    ASSERT_TRUE(play(a, b, 2));

    ASSERT_TRUE(flood());
    ASSERT_TRUE(play(b, a, 3));
    EXPECT_EQ(statesToAnna, 0) << "his move counted from the game channel, before any state";
    // Anna waits: Bruno's side tells her its state, again while the server still drops.
    ASSERT_TRUE(waitUntil([&] { return statesToAnna >= 1; }, 8000));
    EXPECT_EQ(a.game().grid, swapColours(b.game().grid));

    waitUntil([] { return false; }, 2500);
    const int droppedBefore = dropped;
    ASSERT_TRUE(play(a, b, 4));
    ASSERT_TRUE(play(b, a, 5));
    EXPECT_EQ(dropped, droppedBefore);
    EXPECT_EQ(a.p().ircSide().irc.match().movesApplied, 6);
    EXPECT_EQ(b.p().ircSide().irc.match().movesApplied, 6);
    for (Player* g : {&a, &b})
        EXPECT_FALSE(g->hasMessage("La partita non può continuare: le due griglie non coincidono"));
}

// A stranger holds the game channel before the match begins (a key, invitation only, a
// limit of one, a ban): each player is told in a box with the server's words, and the
// match goes on by private messages. The channel's name follows the challenger's random
// seed, so a first copy with the same seed shows the stranger which one to take.
TEST_P(RealNetwork, AGameChannelHeldByAStrangerIsToldAndTheMatchGoesOnInPrivate) {
    struct Hold {
        QByteArray mode;
        const char* reason;
    };
    const Hold holds[] = {{"+k segreta", "chiede un'altra chiave"},
                          {"+i", "è solo su invito"},
                          {"+l 1", "è piena"},
                          {"+b *!*@127.0.0.1", "ti ha bandito"}};
    constexpr std::uint32_t kSeed = 7;
    QString channel;
    {
        Player first(server->port(), QStringLiteral("Anna"), kSeed),
            b(server->port(), QStringLiteral("Bruno"), 2);
        ASSERT_TRUE(connectAll({&first, &b}));
        first.challenge(b.nick());
        channel = QString::fromStdString(first.gameChannel());
    }
    ASSERT_FALSE(channel.isEmpty());
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.mode.constData());
        auto mallory = member(*server, "Mallory");
        ASSERT_TRUE(mallory);
        mallory->send("JOIN " + channel.toLatin1());
        ASSERT_TRUE(mallory->waitForCommand("366"));
        mallory->send("MODE " + channel.toLatin1() + " " + hold.mode);
        ASSERT_TRUE(mallory->waitForCommand("MODE"));

        Player a(server->port(), QStringLiteral("Anna"), kSeed),
            b(server->port(), QStringLiteral("Bruno"), 2);
        ASSERT_TRUE(connectAll({&a, &b}));
        b.world.answer = true;
        a.challenge(b.nick());
        ASSERT_EQ(QString::fromStdString(a.gameChannel()), channel);
        const std::string told = QStringLiteral("Non sei entrato nel canale della partita %1: %2 (")
                                     .arg(channel, QString::fromUtf8(hold.reason))
                                     .toStdString();
        for (Player* g : {&a, &b}) {
            ASSERT_TRUE(g->waitForMessageStartingWith(told)) << g->nick().toStdString();
            EXPECT_TRUE(std::any_of(g->world.messages.begin(), g->world.messages.end(),
                                    [](const std::string& m) {
                                        return m.ends_with(
                                            ") La partita continua con i messaggi privati, "
                                            "senza spettatori.");
                                    }));
        }
        ASSERT_TRUE(
            waitUntil([&] { return !a.game().awaitingOpponent() && b.game().awaitingOpponent(); }));
        ASSERT_TRUE(play(a, b, 0));
        ASSERT_TRUE(play(b, a, 1));
        mallory->send("QUIT");
    }
}

// A challenger who takes his challenge back while the program's own question box is open
// (his "No", or he quits IRC) closes it: the player is told in the news banner, and Return
// on it then sends nothing to him. A "No" from another member closes nothing.
TEST_P(RealNetwork, AChallengeWithdrawnWhileAskedClosesTheBox) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "QUIT" : "No");
        Player a(server->port(), QStringLiteral("Anna"), 1, true);
        ASSERT_TRUE(connectAll({&a}));
        auto carla = member(*server, "Carla");
        auto sara = member(*server, "Sara");
        ASSERT_TRUE(carla && sara);
        QList<QByteArray> sent;
        QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineSent,
                         [&](const QByteArray& l) { sent << l; });
        auto openBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
        carla->send("PRIVMSG Anna :Sfida");
        ASSERT_TRUE(waitUntil([&] {
            return openBox() != nullptr && openBox()->text().contains(QStringLiteral("Carla"));
        }));
        QPointer<QMessageBox> question = openBox();
        // Sara's lines arrive (the lobby's wait for the box, as every event does).
        bool saraSeen = false;
        QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineReceived,
                         [&](const QByteArray& l) { saraSeen |= l.endsWith(":dopo"); });
        sara->send("PRIVMSG Anna :No");
        sara->send("PRIVMSG #TarvoBrelo4 :dopo");
        ASSERT_TRUE(waitUntil([&] { return saraSeen; }));
        QApplication::processEvents();
        EXPECT_TRUE(question) << "a stranger's No closes nothing";
        carla->send(quits ? "QUIT :a dopo" : "PRIVMSG Anna :No");
        const QString told = quits ? QStringLiteral("Carla è uscito da IRC: la sfida non vale più")
                                   : QStringLiteral("Carla ha ritirato la sfida");
        const NewsBanner& news = *a.p().mainWindow.newsBanner;
        ASSERT_TRUE(waitUntil([&] { return !question && news.telling(); }));
        EXPECT_EQ(openBox(), nullptr) << "the player is told, not asked";
        EXPECT_EQ(news.text(), told);
        QTest::keyClick(news.actionButtons.front(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !news.telling(); }));
        QApplication::processEvents();
        for (const QByteArray& l : sent)
            EXPECT_FALSE(l.startsWith("PRIVMSG Carla")) << l.constData();
        EXPECT_TRUE(a.game().opponentName().empty());
    }
}

// A connection that succeeded is kept in the settings file, but for what the command line
// gave (here the server); the next start shows the nickname again in the IRC panel.
TEST(RememberedConnection, ASucceededConnectionIsKeptForTheNextStart) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd not installed";
    auto server = IrcServerProcess::start(Kind::Ngircd);
    ASSERT_TRUE(server);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    Program::Options o;
    o.irc.host = QStringLiteral("127.0.0.1");
    o.irc.port = server->port();
    o.irc.tls = false;
    o.irc.given.server = true;
    o.settingsPath = path;
    {
        Program first(o);
        first.mainWindow.ircClicked();
        EXPECT_EQ(first.mainWindow.nickEdit->text(), QStringLiteral("My_Nick"))
            << "nothing kept yet";
        first.mainWindow.nickEdit->setText(QStringLiteral("Anna"));
        QTest::mouseClick(first.mainWindow.connectButton, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] {
            return first.mainWindow.statusLabel->text() == QLatin1String(kStatusConnected);
        }));
    }
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("nick")).toString(), QStringLiteral("Anna"));
    EXPECT_EQ(file.value(QStringLiteral("port")).toInt(), server->port());
    EXPECT_EQ(file.value(QStringLiteral("tls")).toString(), QStringLiteral("false"));
    EXPECT_FALSE(file.contains(QStringLiteral("server"))) << "given on the command line";
    EXPECT_FALSE(file.contains(QStringLiteral("altNick")));

    Program next(o);
    next.mainWindow.ircClicked();
    EXPECT_EQ(next.mainWindow.nickEdit->text(), QStringLiteral("Anna"));
}

INSTANTIATE_TEST_SUITE_P(Server, RealNetwork, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

// A connection cut mid-match holds the match: the client connects again by itself under
// the same nickname only, asks the opponent where he stands, and his answer resumes it.
TEST(ScriptedPanel, AConnectionCutMidMatchIsHeldAndResumed) {
    irc::test::ScriptedServer server;
    Player g(server.port(), QStringLiteral("Anna"), 1);
    g.p().ircSide().irc.reconnectDelaysMs = {200};
    g.world.answer = true;
    g.p().mainWindow.nickEdit->setText(g.nick());
    QTest::mouseClick(g.p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return g.p().mainWindow.statusLabel->text() == QLatin1String(kStatusConnected); }));
    server.send(":Bruno!b@h PRIVMSG Anna :Sfida");
    ASSERT_TRUE(waitUntil([&] { return g.game().opponentName() == "Bruno"; }));
    server.received.clear();
    server.resetClient();
    ASSERT_TRUE(waitUntil([&] { return g.game().suspended(); }));
    EXPECT_TRUE(g.turnLabel().rfind("In attesa della connessione… (", 0) == 0) << g.turnLabel();
    EXPECT_TRUE(g.world.messages.empty()) << "no box";
    EXPECT_FALSE(server.waitForLine("PRIVMSG Bruno :Stato 0 -").isEmpty());
    EXPECT_EQ(irc::test::startingWith(server.received, "NICK "), QList<QByteArray>{"NICK Anna"});
    EXPECT_TRUE(g.turnLabel().rfind("In attesa di Bruno… (", 0) == 0) << g.turnLabel();
    server.send(":Bruno!b@h PRIVMSG Anna :Stato 0 -");
    ASSERT_TRUE(waitUntil([&] { return !g.game().suspended(); }));
    EXPECT_EQ(g.game().opponentName(), "Bruno");
    EXPECT_EQ(g.turnLabel(), kTurnOpponent) << "he opens the first game";
}

// Banned from the server during the welcome: the failed connect says so.
TEST(ScriptedPanel, ABanIsTold) {
    irc::test::ScriptedServer server;
    server.autoWelcome = false;
    server.onLine = [&](const QByteArray& row) {
        if (!row.startsWith("USER ")) return;
        server.send(":irc.test 465 Anna :You are banned from this server");
        server.send("ERROR :Closing Link: Anna (Banned)");
        server.closeClient();
    };
    Player g(server.port(), QStringLiteral("Anna"), 1);
    g.p().mainWindow.nickEdit->setText(g.nick());
    QTest::mouseClick(g.p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(g.waitForMessageStartingWith("Connessione non riuscita: "));
    EXPECT_EQ(
        g.world.messages.back(),
        "Connessione non riuscita: sei bandito da questo server (Closing Link: Anna (Banned))");
}

}  // namespace
}  // namespace tq4::test
