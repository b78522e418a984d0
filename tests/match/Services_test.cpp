// Whole copies of the game on a network with accounts (two linked InspIRCd servers and
// Anope's services): the player's login, its refusal, a lobby for logged-in users only and a
// nickname registered to somebody else, as the player meets them.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QSslCertificate>

#include "LogRecorder.h"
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
        irc::ConnectionSettings s = player->p().client.settings();
        s.extraCaCertificates = QSslCertificate::fromPath(network_->caCertificate());
        player->p().client.setSettings(s);
        if (!password.isEmpty()) {
            irc::SaslLogin login;
            login.method = irc::SaslLogin::Method::Plain;
            login.account = nick;
            login.password = password;
            player->p().network.setLogin(login);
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
    EXPECT_EQ(anna->p().client.account(), QStringLiteral("Anna"));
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

// A wrong password stops the connect with one box that says so; nothing is tried again.
TEST_F(OnServices, WrongPasswordIsToldOnceInABox) {
    auto anna = game(QStringLiteral("Anna"), 0, QStringLiteral("not-her-password"));
    anna->p().mainWindow.nickEdit->setText(anna->nick());
    QTest::mouseClick(anna->p().mainWindow.connectButton, Qt::LeftButton);
    const std::string told =
        "Connessione non riuscita: accesso all'account Anna non riuscito: nome o password "
        "sbagliati, o account bloccato";
    ASSERT_TRUE(anna->waitForMessageStartingWith(told));
    QTest::qWait(1000);
    EXPECT_EQ(std::count_if(anna->world.messages.cbegin(), anna->world.messages.cend(),
                            [](const std::string& m) { return m.rfind("Connessione", 0) == 0; }),
              1);
    EXPECT_EQ(anna->p().client.status(), irc::IrcClient::Status::Disconnected);
}

// A guest on a nickname registered to somebody else reads it in the log.
TEST_F(OnServices, RegisteredNicknameIsToldInTheLog) {
    auto guest = game(QStringLiteral("Bruno"), 1);
    ASSERT_TRUE(guest->goOnline());
    const QString told = QStringLiteral("Il nick Bruno è registrato");
    EXPECT_TRUE(waitUntil([&] { return chatLog(*guest).contains(told); }))
        << chatLog(*guest).toStdString();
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

// The lobby's list marks who is logged in to an account (bold) and who is away (italics), and
// its tooltip says so.
TEST_F(OnServices, TheMemberListMarksLoggedInAndAwayMembers) {
    auto anna = game(QStringLiteral("Anna"), 0, kAnnaPassword);
    auto bruno = game(QStringLiteral("Bruno"), 1, QStringLiteral("bruno-secret-2"));
    auto guest = game(QStringLiteral("Dario"), 1);
    ASSERT_TRUE(connectAll({anna.get(), bruno.get(), guest.get()}));
    guest->p().client.sendLine("AWAY", {}, QStringLiteral("a cena"));
    const auto itemOf = [&](const QString& nick) -> QListWidgetItem* {
        anna->p().irc.refreshMembers();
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
    guest->p().client.sendLine("AWAY", {});
    EXPECT_TRUE(waitUntil([&] {
        QListWidgetItem* back = itemOf(QStringLiteral("Dario"));
        return back != nullptr && !back->font().italic() && back->toolTip().isEmpty();
    }));
}

}  // namespace
}  // namespace tq4::test
