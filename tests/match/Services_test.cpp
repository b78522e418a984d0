// Whole copies of the game on a network with accounts (two linked InspIRCd servers and
// Anope's services): the player's login, its refusal, a lobby for logged-in users only and a
// nickname registered to somebody else, as the player meets them.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QTimer>

#include "LogRecorder.h"
#include "NetworkDialog.h"
#include "Player.h"
#include "ServicesNetwork.h"

namespace tq4::test {
namespace {

const QString kLobby = QString::fromLatin1(kLobbyChannel);
const QString kAnnaPassword = QStringLiteral("anna-secret-1");

class OnServices : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!ServicesNetwork::available()) return;
        network_ = ServicesNetwork::start({{"Anna", kAnnaPassword.toLatin1(), false},
                                           {"Bruno", "bruno-secret-2", false}})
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
    // A copy of the game on server i, trusting the network's authority (the servers' sts
    // moves it to TLS), logged in with password when one is given.
    std::unique_ptr<Player> game(const QString& nick, int i, const QString& password = {}) {
        auto player = std::make_unique<Player>(network_->port(i), nick, 1);
        irc::ConnectionSettings s = player->p().ircSide().client.settings();
        s.extraCaCertificates = QSslCertificate::fromPath(network_->caCertificate());
        player->p().ircSide().client.setSettings(s);
        if (!password.isEmpty()) {
            irc::SaslLogin login;
            login.method = irc::SaslLogin::Method::Plain;
            login.account = nick;
            login.password = password;
            player->p().ircSide().connectFlow.setLogin(login);
        }
        return player;
    }
    static QString chatLog(Player& g) { return g.p().mainWindow.chatLogView->toPlainText(); }

    static ServicesNetwork* network_;
};

ServicesNetwork* OnServices::network_ = nullptr;

// The lobby admits only logged-in users: the game logged in to its account gets in, the guest
// is told why not, in the log and in a box. The password shows in no file the game wrote and
// in no line it logged.
TEST_F(OnServices, AccountOnlyLobbyAdmitsTheLoggedInGameAndTellsTheGuest) {
    RawIrcClient keeper(network_->host(), network_->port(0));
    ASSERT_TRUE(keeper.connectToServer());
    ASSERT_TRUE(keeper.registerAs("Custode"));
    keeper.send("JOIN " + kLobby.toLatin1());
    ASSERT_TRUE(keeper.waitForCommand("366"));
    keeper.send("MODE " + kLobby.toLatin1() + " +R");
    ASSERT_TRUE(keeper.waitFor([](const QByteArray& l) {
        return RawIrcClient::commandOf(l) == "MODE" && l.contains("+R");
    }));

    QLoggingCategory::setFilterRules(QStringLiteral("tarvoquinzo4.*.debug=true"));
    LogRecorder logged("tarvoquinzo4.irc", QtDebugMsg);
    auto anna = game(QStringLiteral("Anna"), 1, kAnnaPassword);
    ASSERT_TRUE(anna->goOnline()) << anna->world.messages.size();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(anna->p().ircSide().client.account(), QStringLiteral("Anna"));
    for (const QString& line : logged.messages())
        EXPECT_FALSE(line.contains(kAnnaPassword)) << line.toStdString();
    EXPECT_FALSE(chatLog(*anna).contains(kAnnaPassword));
    QDirIterator files(anna->settingsDir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(kAnnaPassword.toUtf8())) << f.fileName().toStdString();
    }

    auto guest = game(QStringLiteral("Dario"), 0);
    guest->p().mainWindow.nickEdit->setText(guest->nick());
    QTest::mouseClick(guest->p().mainWindow.connectButton, Qt::LeftButton);
    const QString told = QStringLiteral(
                             "Non sei entrato nella lobby %1: è solo per chi ha fatto "
                             "l'accesso a un account registrato")
                             .arg(kLobby);
    EXPECT_TRUE(waitUntil([&] { return chatLog(*guest).contains(told); }))
        << chatLog(*guest).toStdString();
    EXPECT_TRUE(guest->waitForMessageStartingWith(told.toStdString()));
    keeper.send("QUIT");
}

// The question that a failed login opens, once it is open; nullptr when none opened.
QMessageBox* openQuestion(Player& g, const QString& name) {
    QMessageBox* box = nullptr;
    (void)waitUntil([&] {
        box = g.p().mainWindow.findChild<QMessageBox*>(name);
        return box != nullptr && box->isVisible();
    });
    return box;
}

// The texts of a box's buttons, in order.
QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    return texts;
}

void press(QMessageBox* box, const QString& button) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == button) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << button.toStdString();
}

// Connected, in the lobby, logged in to account (empty: to none).
bool inTheLobbyAs(Player& g, const QString& account) {
    return waitUntil([&] {
        return g.p().ircSide().client.status() == irc::IrcClient::Status::Ready &&
               g.p().ircSide().client.channel(kLobby) != nullptr &&
               g.p().ircSide().client.account() == account;
    });
}

// A wrong password stops the connect with one box that says so and asks what next: nothing
// is tried again unless the player says so, and then only what he chose. Typed again, the
// password is this run's from then on.
TEST_F(OnServices, AWrongPasswordIsToldOnceAndThePlayerChoosesWhatNext) {
    struct Case {
        const char* pressed;
        const char* typed;    // typed in the password question the button opens
        const char* account;  // logged in to afterwards; nullptr: not connected
    };
    const Case cases[] = {
        {"Non connettere", nullptr, nullptr},
        {"Connetti come ospite", nullptr, ""},
        {"Scrivi la password…", "anna-secret-1", "Anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        auto anna = game(QStringLiteral("Anna"), 0, QStringLiteral("not-her-password"));
        anna->p().mainWindow.nickEdit->setText(anna->nick());
        QTest::mouseClick(anna->p().mainWindow.connectButton, Qt::LeftButton);
        QMessageBox* box = openQuestion(*anna, QStringLiteral("loginQuestion"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(QStringLiteral(
            "Connessione non riuscita: accesso all'account Anna non riuscito: nome o password "
            "sbagliati, o account bloccato")))
            << box->text().toStdString();
        EXPECT_EQ(buttonTexts(box),
                  (QStringList{"Scrivi la password…", "Connetti come ospite", "Non connettere"}));
        EXPECT_TRUE(anna->world.messages.empty()) << "told in the box only";
        EXPECT_EQ(anna->p().ircSide().client.status(), irc::IrcClient::Status::Disconnected);
        press(box, QString::fromUtf8(c.pressed));
        if (c.typed != nullptr) {
            QInputDialog* question = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                question = anna->p().mainWindow.findChild<QInputDialog*>(
                    QStringLiteral("passwordQuestion"));
                return question != nullptr && question->isVisible();
            }));
            EXPECT_TRUE(question->labelText().contains(
                QStringLiteral("Il server non ha accettato la password dell'account Anna")))
                << question->labelText().toStdString();
            question->setTextValue(QString::fromUtf8(c.typed));
            question->accept();
        }
        if (c.account == nullptr) {
            QTest::qWait(1000);
            EXPECT_EQ(anna->p().ircSide().client.status(), irc::IrcClient::Status::Disconnected);
            EXPECT_EQ(anna->p().mainWindow.findChild<QMessageBox*>(QStringLiteral("loginQuestion")),
                      nullptr);
            EXPECT_TRUE(anna->p().mainWindow.connectButton->isEnabled());
            continue;
        }
        ASSERT_TRUE(inTheLobbyAs(*anna, QString::fromUtf8(c.account)));
        EXPECT_EQ(anna->p().ircSide().connectFlow.login().account, QStringLiteral("Anna"))
            << "a guest for this connect only";
        EXPECT_TRUE(anna->world.messages.empty());
        {
            const QSettings file(anna->settingsDir.filePath(QStringLiteral("tarvoquinzo4.conf")),
                                 QSettings::IniFormat);
            EXPECT_EQ(file.value(QStringLiteral("account")).toString(), QStringLiteral("Anna"))
                << "the next start logs in again";
        }
        if (c.typed == nullptr) continue;
        // The next connect of the run logs in with the password typed again.
        anna->p().ircSide().client.disconnectFromServer();
        ASSERT_TRUE(waitUntil([&] { return anna->p().mainWindow.connectButton->isEnabled(); }));
        QTest::mouseClick(anna->p().mainWindow.connectButton, Qt::LeftButton);
        EXPECT_TRUE(inTheLobbyAs(*anna, QStringLiteral("Anna")));
    }
}

// A guest on a nickname registered to somebody else reads it in the log, and a box offers to
// log in to the account (the network box opens on its password) or to take another nickname
// (the network box opens on the nickname); either connects again with what the box holds.
TEST_F(OnServices, ARegisteredNicknameIsToldWithTheChoiceToLogInOrToTakeAnother) {
    struct Case {
        const char* pressed;
        QString account;  // logged in to afterwards
        QString nick;     // the nickname afterwards
    };
    const Case cases[] = {
        {"Accedi all'account…", QStringLiteral("Bruno"), QStringLiteral("Bruno")},
        {"Cambia nick…", QString(), QStringLiteral("Brunetto")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        auto guest = game(QStringLiteral("Bruno"), 1);
        ASSERT_TRUE(guest->goOnline());
        const QString told = QStringLiteral("Il nick Bruno è registrato");
        EXPECT_TRUE(waitUntil([&] { return chatLog(*guest).contains(told); }))
            << chatLog(*guest).toStdString();
        QMessageBox* question = openQuestion(*guest, QStringLiteral("registeredNickQuestion"));
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().contains(QStringLiteral("Il nick Bruno è registrato")));
        EXPECT_EQ(buttonTexts(question),
                  (QStringList{"Accedi all'account…", "Cambia nick…", "Chiudi"}));
        press(question, QString::fromUtf8(c.pressed));
        NetworkDialog* box = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            box = guest->p().mainWindow.findChild<NetworkDialog*>();
            return box != nullptr && box->isVisible();
        }));
        if (!c.account.isEmpty()) {
            EXPECT_EQ(box->choice().login.method, irc::SaslLogin::Method::Plain);
            EXPECT_EQ(box->accountEdit->text(), QStringLiteral("Bruno"));
            EXPECT_EQ(box->focusWidget(), box->passwordEdit);
            box->passwordEdit->setText(QStringLiteral("bruno-secret-2"));
            box->keepPasswordCheck->setChecked(false);
        } else {
            EXPECT_EQ(box->focusWidget(), box->nickEdit);
            EXPECT_EQ(box->nickEdit->selectedText(), QStringLiteral("Bruno"));
            box->nickEdit->setText(c.nick);
        }
        box->accept();
        EXPECT_TRUE(waitUntil([&] {
            return guest->p().ircSide().client.account() == c.account &&
                   guest->p().ircSide().client.currentNick() == c.nick &&
                   guest->p().ircSide().client.channel(kLobby) != nullptr &&
                   guest->p().mainWindow.statusLabel->text() == QLatin1String(kStatusConnected);
        })) << guest->p().mainWindow.statusLabel->text().toStdString();
    }
}

// A server without SASL: the box says so and offers no password to type again; the player
// may connect as a guest.
TEST(LoginOnAServerWithoutSasl, IsToldOnceAndTheGuestConnects) {
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd))
        GTEST_SKIP() << "ngircd not installed";
    const auto server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
    ASSERT_NE(server, nullptr);
    Player anna(server->port(), QStringLiteral("Anna"), 1);
    irc::SaslLogin login;
    login.method = irc::SaslLogin::Method::Plain;
    login.account = QStringLiteral("Anna");
    login.password = kAnnaPassword;
    anna.p().ircSide().connectFlow.setLogin(login);
    anna.p().mainWindow.nickEdit->setText(anna.nick());
    QTest::mouseClick(anna.p().mainWindow.connectButton, Qt::LeftButton);
    QMessageBox* box = openQuestion(anna, QStringLiteral("loginQuestion"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(
        box->text().contains(QStringLiteral("il server non permette di accedere a un account")))
        << box->text().toStdString();
    EXPECT_EQ(buttonTexts(box), (QStringList{"Connetti come ospite", "Non connettere"}));
    press(box, QStringLiteral("Connetti come ospite"));
    EXPECT_TRUE(inTheLobbyAs(anna, QString()));
    EXPECT_EQ(anna.p().ircSide().connectFlow.login().method, irc::SaslLogin::Method::Plain);
}

// Both players are logged in. While the link is cut, somebody on Anna's side takes Bruno's
// nickname with the very user@host a copy of the game has (tq4@127.0.0.1), but without Bruno's
// account, and plays a column: he is told that the seat is not his and nothing of his lands;
// once the servers join, Bruno's return resumes the match.
TEST_F(OnServices, AStrangerOnTheOpponentsNicknameWithoutHisAccountTakesNoSeat) {
    auto anna = game(QStringLiteral("Anna"), 0, kAnnaPassword);
    auto bruno = game(QStringLiteral("Bruno"), 1, QStringLiteral("bruno-secret-2"));
    ASSERT_TRUE(connectAll({anna.get(), bruno.get()}));
    ASSERT_TRUE(startMatch(*anna, *bruno));
    ASSERT_TRUE(play(*anna, *bruno, 0));
    ASSERT_TRUE(play(*bruno, *anna, 1));
    network_->servers().cut();
    ASSERT_TRUE(waitUntil([&] { return anna->game().suspended(); }));
    const Grid before = anna->game().grid;

    RawIrcClient stranger(network_->host(), network_->port(0));
    ASSERT_TRUE(stranger.connectToServer());
    stranger.send("NICK Bruno");
    stranger.send("USER tq4 0 * :Tarvo Quinzo 4 player");
    ASSERT_TRUE(stranger.waitUntilReady());
    stranger.send("JOIN " + kLobby.toLatin1());
    stranger.send("PRIVMSG Anna :7");
    const auto told = stranger.waitFor(
        [](const QByteArray& l) {
            return RawIrcClient::commandOf(l) == "NOTICE" && l.startsWith(":Anna!") &&
                   l.contains("Il posto di Bruno");
        },
        kMaxWaitMs);
    ASSERT_TRUE(told);
    EXPECT_TRUE(anna->game().suspended());
    EXPECT_EQ(anna->game().grid, before);
    EXPECT_FALSE(chatLog(*anna).contains(QStringLiteral("Bruno è tornato")));

    stranger.send("QUIT :via");
    ASSERT_TRUE(stranger.waitFor([](const QByteArray& l) { return l.startsWith("ERROR"); }));
    ASSERT_TRUE(network_->servers().heal());
    EXPECT_TRUE(waitUntil(
        [&] {
            return chatLog(*anna).contains(QStringLiteral("Bruno è tornato: la partita continua"));
        },
        30000))
        << chatLog(*anna).toStdString();
    ASSERT_TRUE(play(*anna, *bruno, 2));
}

// A client on the network under nick, logged in to its account with SASL before the welcome
// ends when password is given, with the user name a copy of the game has; joins nothing.
std::unique_ptr<RawIrcClient> comeOnline(const ServicesNetwork& network, int i,
                                         const QByteArray& nick, const QByteArray& password) {
    auto c = std::make_unique<RawIrcClient>(network.host(), network.port(i));
    if (!c->connectToServer()) return nullptr;
    if (!password.isEmpty()) c->send("CAP LS 302");
    c->send("NICK " + nick);
    c->send("USER tq4 0 * :Tarvo Quinzo 4 player");
    if (!password.isEmpty()) {
        const auto command = [](const QByteArray& word) {
            return [word](const QByteArray& l) { return RawIrcClient::commandOf(l) == word; };
        };
        if (!c->waitFor(command("CAP"))) return nullptr;
        c->send("CAP REQ :sasl");
        if (!c->waitFor(command("CAP"))) return nullptr;
        c->send("AUTHENTICATE PLAIN");
        if (!c->waitFor(command("AUTHENTICATE"))) return nullptr;
        c->send("AUTHENTICATE " + (nick + '\0' + nick + '\0' + password).toBase64());
        if (!c->waitForCommand("903")) return nullptr;
        c->send("CAP END");
    }
    if (!c->waitUntilReady()) return nullptr;
    return c;
}

// Bruno's program dies in the middle of a match; his player comes back on a new connection,
// logged in to his account, and joins nothing. With the lobby's listing stopped, only MONITOR
// can tell Anna: the watch begins with the hold; its 730 names him alone (InspIRCd gives no
// user@host there), so WHOIS tells where he is and his account, and the match resumes at
// once; the watch ends with it. Before him a stranger on his nickname
// without his account is told off, and the match stays held.
TEST_F(OnServices, MonitorTellsThatTheHeldOpponentIsBack) {
    auto anna = game(QStringLiteral("Anna"), 0, kAnnaPassword);
    auto bruno = game(QStringLiteral("Bruno"), 1, QStringLiteral("bruno-secret-2"));
    ASSERT_TRUE(connectAll({anna.get(), bruno.get()}));
    ASSERT_TRUE(anna->p().ircSide().client.offersMonitor());
    ASSERT_TRUE(startMatch(*anna, *bruno));
    ASSERT_TRUE(play(*anna, *bruno, 0));
    QList<QByteArray> sent;
    QObject::connect(&anna->p().ircSide().client, &irc::IrcClient::lineSent,
                     [&](const QByteArray& line) { sent << line; });
    const auto hasSent = [&](const QByteArray& line) {
        return waitUntil([&] { return sent.contains(line); });
    };

    // Gone without a word: its connection drops, and the program with it.
    auto* socket = bruno->p().ircSide().client.findChild<QTcpSocket*>();
    ASSERT_NE(socket, nullptr);
    socket->abort();
    bruno.reset();
    ASSERT_TRUE(waitUntil([&] { return anna->game().suspended(); }, 30000))
        << chatLog(*anna).toStdString();
    QTimer* listing = anna->p().mainWindow.memberRefreshTimer;
    listing->stop();
    EXPECT_TRUE(hasSent("MONITOR + Bruno"));

    auto stranger = comeOnline(*network_, 1, "Bruno", {});
    ASSERT_NE(stranger, nullptr);
    EXPECT_TRUE(stranger->waitFor(
        [](const QByteArray& l) {
            return RawIrcClient::commandOf(l) == "NOTICE" && l.startsWith(":Anna!") &&
                   l.contains("Il posto di Bruno");
        },
        kMaxWaitMs));
    EXPECT_TRUE(anna->game().suspended());
    stranger->send("QUIT :via");
    ASSERT_TRUE(stranger->waitFor([](const QByteArray& l) { return l.startsWith("ERROR"); }));

    auto back = comeOnline(*network_, 1, "Bruno", "bruno-secret-2");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        return chatLog(*anna).contains(QStringLiteral("Bruno è tornato: la partita continua"));
    })) << chatLog(*anna).toStdString();
    EXPECT_FALSE(anna->game().suspended());
    EXPECT_TRUE(back->waitFor(
        [](const QByteArray& l) {
            return RawIrcClient::commandOf(l) == "PRIVMSG" && l.startsWith(":Anna!");
        },
        kMaxWaitMs))
        << "Anna tells him where her side stands";
    EXPECT_TRUE(hasSent("MONITOR - Bruno"));
    EXPECT_EQ(sent.count("WHOIS Bruno"), 2) << "the stranger's account, then Bruno's";
    EXPECT_FALSE(listing->isActive());
    EXPECT_TRUE(anna->p().ircSide().client.watched().isEmpty());
}

// The lobby's list marks who is logged in to an account (bold) and who is away (italics), and
// its tooltip says so.
TEST_F(OnServices, TheMemberListMarksLoggedInAndAwayMembers) {
    auto anna = game(QStringLiteral("Anna"), 0, kAnnaPassword);
    auto bruno = game(QStringLiteral("Bruno"), 1, QStringLiteral("bruno-secret-2"));
    auto guest = game(QStringLiteral("Dario"), 1);
    ASSERT_TRUE(connectAll({anna.get(), bruno.get(), guest.get()}));
    guest->p().ircSide().client.sendLine("AWAY", {}, QStringLiteral("a cena"));
    const auto itemOf = [&](const QString& nick) -> QListWidgetItem* {
        anna->p().ircSide().irc.refreshMembers();
        const auto found = anna->p().mainWindow.memberList->findItems(nick, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    };
    ASSERT_TRUE(waitUntil([&] {
        QListWidgetItem* b = itemOf(QStringLiteral("Bruno"));
        QListWidgetItem* d = itemOf(QStringLiteral("Dario"));
        return b != nullptr && d != nullptr && b->font().bold() && d->font().italic();
    }));
    QListWidgetItem* b = itemOf(QStringLiteral("Bruno"));
    QListWidgetItem* d = itemOf(QStringLiteral("Dario"));
    EXPECT_FALSE(b->font().italic());
    EXPECT_FALSE(d->font().bold());
    EXPECT_EQ(b->toolTip(), QStringLiteral("ha fatto l'accesso a un account"));
    EXPECT_EQ(d->toolTip(), QStringLiteral("è assente"));
    guest->p().ircSide().client.sendLine("AWAY", {});
    EXPECT_TRUE(waitUntil([&] {
        QListWidgetItem* back = itemOf(QStringLiteral("Dario"));
        return back != nullptr && !back->font().italic() && back->toolTip().isEmpty();
    }));
}

}  // namespace
}  // namespace tq4::test
