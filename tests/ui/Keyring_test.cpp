// The network and the account chosen in the window, kept for the next start, with the
// account's password in a real desktop keyring (gnome-keyring-daemon on a private session
// bus) and nowhere else: not in the game's files, not in its log. Each test is a run of the
// game against a real network with accounts (two linked InspIRCd servers and Anope's services
// on 127.0.0.1, where the password logs in with SASL PLAIN over TLS), and a "next start" is a
// new Program made from the same settings file, as main() makes it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSslCertificate>
#include <QTest>
#include <QTextStream>

#include "IrcLobby.h"
#include "IrcServers.h"
#include "NetworkDialog.h"
#include "PasswordStore.h"
#include "Program.h"
#include "RememberedConnection.h"
#include "SecretService.h"
#include "ServicesNetwork.h"
#include "recorders.h"

namespace tq4::test {
namespace {

using Method = irc::SaslLogin::Method;

const QString kPassword = QStringLiteral("Pw-of-anna-7731");

// Every message the process logs while it lives, the game's own at every level.
class WholeLog {
public:
    WholeLog() {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("tarvoquinzo4.*.debug=true"));
        previous_ = qInstallMessageHandler(&WholeLog::handle);
    }
    ~WholeLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        current() = nullptr;
    }
    WholeLog(const WholeLog&) = delete;
    WholeLog& operator=(const WholeLog&) = delete;
    QString text() const {
        QMutexLocker lock(&mutex_);
        return lines_.join(u'\n');
    }

private:
    static WholeLog*& current() {
        static WholeLog* log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (WholeLog* log = current()) {
            QMutexLocker lock(&log->mutex_);
            log->lines_.append(text);
        }
        if (type != QtDebugMsg && current() != nullptr && current()->previous_ != nullptr)
            current()->previous_(type, context, text);
    }
    mutable QMutex mutex_;
    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

class KeyringTest : public ::testing::Test {
protected:
    void start(bool withKeyring) {
        if (!SecretService::available())
            GTEST_SKIP() << "dbus-daemon, gnome-keyring-daemon or secret-tool not installed";
        if (!ServicesNetwork::available()) GTEST_SKIP() << "inspircd or anope missing";
        session = SecretService::start(withKeyring);
        ASSERT_NE(session, nullptr) << "the private session bus or its keyring did not start";
        // The fingerprint of the network's client certificate logs in to Anna's account too.
        network = ServicesNetwork::start({{"Anna", kPassword.toUtf8(), true}});
        ASSERT_NE(network, nullptr);
    }
    // The game's settings file in the private configuration folder.
    QString settingsPath() const {
        return session->configFolder() + QStringLiteral("/TarvoQuinzo4/tarvoquinzo4.conf");
    }
    // A start as main() makes it, with args on the command line, and the IRC panel opened.
    Program& startGame(const QStringList& args = {}) {
        program.reset();
        QCommandLineParser parser;
        IrcSettings::addOptions(parser);
        EXPECT_TRUE(parser.parse(QStringList{"tarvoquinzo4"} + args));
        Program::Options o;
        {
            const QSettings file(settingsPath(), QSettings::IniFormat);
            o.irc = IrcSettings::resolve(parser, file);
        }
        o.substitutes.frames = &world;
        o.substitutes.dialogs = &world;
        o.settingsPath = settingsPath();
        // The network's servers have certificates of the tests' own authority (and their sts
        // policy moves a plain connect to TLS).
        irc::ConnectionSettings c;
        c.extraCaCertificates = QSslCertificate::fromPath(network->caCertificate());
        o.connection = c;
        program = std::make_unique<Program>(o);
        program->mainWindow.soundButton->setChecked(false);
        program->mainWindow.show();
        program->mainWindow.ircClicked();  // the panel with "Connetti" and "Rete…"
        return *program;
    }
    bool connected() const {
        return program->mainWindow.statusLabel->text() == QLatin1String(kStatusConnected);
    }
    void waitForConnection() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return connected(); }, 20000))
            << program->mainWindow.statusLabel->text().toStdString();
    }
    // The network box, opened with "Rete…", filled in and confirmed.
    void chooseInTheBox(quint16 port, Method method, const QString& password = {},
                        bool keep = true) {
        chooseInTheBox(network->host(), port, method, password, keep);
    }
    void chooseInTheBox(const QString& host, quint16 port, Method method,
                        const QString& password = {}, bool keep = true) {
        QTest::mouseClick(program->mainWindow.networkButton, Qt::LeftButton);
        auto* box = program->mainWindow.findChild<NetworkDialog*>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        box->serverEdit->setText(host);
        box->portEdit->setValue(port);
        box->tlsCheck->setChecked(false);
        box->nickEdit->setText(QStringLiteral("Anna"));
        box->methodChoice->setCurrentIndex(method == Method::Plain ? 1 : 0);
        box->accountEdit->setText(QStringLiteral("anna"));
        box->passwordEdit->setText(password);
        box->keepPasswordCheck->setChecked(keep);
        box->accept();
    }
    // The password question that "Connetti" opened, once it is there.
    QInputDialog* passwordQuestion() {
        QInputDialog* q = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                q = program->mainWindow.findChild<QInputDialog*>(
                    QStringLiteral("passwordQuestion"));
                return q != nullptr && q->isVisible();
            },
            10000);
        return q;
    }
    // Every file under folder that holds one of secrets, by path.
    static QStringList filesHolding(const QString& folder, const QList<QByteArray>& secrets) {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray content = f.readAll();
            for (const QByteArray& s : secrets)
                if (content.contains(s)) found << f.fileName();
        }
        return found;
    }
    // The password as it could be written: as it is, and as SASL PLAIN sends it.
    static QList<QByteArray> formsOf(const QString& password) {
        const QByteArray p = password.toUtf8();
        return {p, (QByteArray(1, '\0') + "anna" + '\0' + p).toBase64(),
                (QByteArray("anna") + '\0' + "anna" + '\0' + p).toBase64()};
    }
    void expectNowhere(const QString& password, const WholeLog& log) {
        for (const QByteArray& form : formsOf(password))
            EXPECT_FALSE(log.text().contains(QString::fromUtf8(form))) << "logged";
        EXPECT_EQ(filesHolding(session->configFolder(), formsOf(password)), QStringList());
        EXPECT_EQ(filesHolding(session->dataFolder(), formsOf(password)), QStringList())
            << "the keyring's own file is encrypted with its password";
    }

    RecordingWorld world;
    std::unique_ptr<SecretService> session;
    std::unique_ptr<ServicesNetwork> network;
    std::unique_ptr<Program> program;
};

// The password typed in the box goes to the keyring (another process finds it there), the
// network and the account to the settings file; the next start connects with no option and
// no question, the password fetched from the keyring; neither a file nor the log holds it.
TEST_F(KeyringTest, ThePasswordTypedGoesToTheKeyringAndComesBackAtTheNextStart) {
    start(true);
    WholeLog log;
    startGame();
    chooseInTheBox(network->port(0), Method::Plain, kPassword);
    waitForConnection();
    EXPECT_EQ(program->ircSide().client.settings().login.method, Method::Plain);
    EXPECT_EQ(program->ircSide().client.settings().login.password, kPassword);
    const QString key = PasswordStore::keyFor(QStringLiteral("anna"), network->host());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return session->lookUp(PasswordStore::kService, key) == kPassword.toUtf8(); }, 10000))
        << "in the desktop's keyring";
    EXPECT_TRUE(world.messages.empty());

    Program& next = startGame();
    EXPECT_EQ(next.ircSide().irc.settings().host, network->host());
    // Where the connection ended: the servers' sts policy moved it to TLS.
    EXPECT_EQ(next.ircSide().irc.settings().port, network->tlsPort(0));
    EXPECT_TRUE(next.ircSide().irc.settings().tls);
    EXPECT_EQ(next.mainWindow.nickEdit->text(), QStringLiteral("Anna"));
    ASSERT_EQ(next.ircSide().connectFlow.login().method, Method::Plain);
    QTest::mouseClick(next.mainWindow.connectButton, Qt::LeftButton);
    waitForConnection();
    EXPECT_EQ(next.ircSide().client.settings().login.account, QStringLiteral("anna"));
    EXPECT_EQ(next.ircSide().client.settings().login.password, kPassword);
    EXPECT_EQ(next.mainWindow.findChild<QInputDialog*>(QStringLiteral("passwordQuestion")), nullptr)
        << "nothing asked";
    program.reset();
    expectNowhere(kPassword, log);
}

// A password typed with its keeping unticked is used for that connect, and the one the
// keyring kept is forgotten.
TEST_F(KeyringTest, APasswordNotToBeKeptIsForgottenByTheKeyring) {
    start(true);
    startGame();
    chooseInTheBox(network->port(0), Method::Plain, kPassword);
    waitForConnection();
    const QString key = PasswordStore::keyFor(QStringLiteral("anna"), network->host());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session->lookUp(PasswordStore::kService, key) == kPassword.toUtf8(); },
        10000));
    program->ircSide().client.disconnectFromServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->mainWindow.networkButton->isEnabled(); }));

    chooseInTheBox(network->port(0), Method::Plain, kPassword, false);
    waitForConnection();
    EXPECT_EQ(program->ircSide().client.settings().login.password, kPassword);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return session->lookUp(PasswordStore::kService, key).isEmpty(); }, 10000))
        << "forgotten";
}

// Without a keyring the box's password is used and not kept, and the player is told so;
// at the next start "Connetti" asks for it, saying why, and connects with what is typed.
TEST_F(KeyringTest, WithoutAKeyringTheGameAsksForThePasswordAndSaysWhy) {
    start(false);
    WholeLog log;
    startGame();
    chooseInTheBox(network->port(0), Method::Plain, kPassword);
    waitForConnection();
    EXPECT_EQ(program->ircSide().client.settings().login.password, kPassword);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !world.messages.empty(); }, 10000));
    const QString told = QString::fromStdString(world.messages.back());
    EXPECT_TRUE(told.contains(QStringLiteral("non è stata conservata"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("chiederà a ogni connessione")));
    // The box says so too, when it opens again (once disconnected: connected, it is shut).
    EXPECT_FALSE(program->mainWindow.networkButton->isEnabled());
    program->ircSide().client.disconnectFromServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->mainWindow.networkButton->isEnabled(); }));
    QTest::mouseClick(program->mainWindow.networkButton, Qt::LeftButton);
    auto* box = program->mainWindow.findChild<NetworkDialog*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->keyringNote->isVisibleTo(box));
    EXPECT_TRUE(box->keyringNote->text().contains(QStringLiteral("non può essere conservata")))
        << box->keyringNote->text().toStdString();
    box->reject();

    Program& next = startGame();
    QTest::mouseClick(next.mainWindow.connectButton, Qt::LeftButton);
    QInputDialog* question = passwordQuestion();
    ASSERT_NE(question, nullptr) << "the password is asked";
    EXPECT_TRUE(
        question->labelText().contains(QStringLiteral("portachiavi del desktop non risponde")))
        << question->labelText().toStdString();
    EXPECT_TRUE(question->labelText().contains(QStringLiteral("anna")));
    EXPECT_EQ(question->textEchoMode(), QLineEdit::Password);
    EXPECT_FALSE(connected()) << "nothing before the answer";
    question->setTextValue(kPassword);
    question->accept();
    waitForConnection();
    EXPECT_EQ(next.ircSide().client.settings().login.password, kPassword);
    program.reset();
    expectNowhere(kPassword, log);
}

// A keyring that keeps no password for the account: asked, with that reason.
TEST_F(KeyringTest, AnAccountWithoutAKeptPasswordIsAskedFor) {
    start(true);
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("server"), network->host());
        file.setValue(QStringLiteral("port"), network->port(0));
        file.setValue(QStringLiteral("tls"), false);
        file.setValue(QStringLiteral("account"), QStringLiteral("anna"));
    }
    Program& p = startGame();
    EXPECT_EQ(p.ircSide().connectFlow.login().method, Method::Plain)
        << "an account logs in with a password";
    QTest::mouseClick(p.mainWindow.connectButton, Qt::LeftButton);
    QInputDialog* question = passwordQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(
        question->labelText().contains(QStringLiteral("non ha una password per l'account anna")))
        << question->labelText().toStdString();
    question->reject();
    EXPECT_FALSE(connected());
    EXPECT_TRUE(p.mainWindow.connectButton->isEnabled()) << "the player can try again";
}

// The network chosen in the box is the next start's without options; the command line's
// network and login are for its run only: the file keeps the box's. The box's network is a
// plain ngircd; the command line's the services network over TLS, logged in with the
// client certificate (SASL EXTERNAL).
TEST_F(KeyringTest, TheBoxsNetworkIsKeptAndTheCommandLineIsForOneRun) {
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd))
        GTEST_SKIP() << "ngircd not installed";
    start(false);
    const std::unique_ptr<IrcServerProcess> server =
        IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
    ASSERT_NE(server, nullptr);
    startGame();
    chooseInTheBox(server->host(), server->port(), Method::None);
    waitForConnection();

    Program& plain = startGame();
    EXPECT_EQ(plain.ircSide().irc.settings().port, server->port());
    EXPECT_FALSE(plain.ircSide().irc.settings().tls);
    QTest::mouseClick(plain.mainWindow.connectButton, Qt::LeftButton);
    waitForConnection();
    EXPECT_EQ(plain.ircSide().client.settings().port, server->port());

    const TestCertificates::Files& certificate = network->clientCertificate();
    Program& overridden =
        startGame({"--port", QString::number(network->tlsPort(0)), "--tls", "--sasl", "external",
                   "--client-cert", certificate.certificate, "--client-key", certificate.key});
    EXPECT_EQ(overridden.ircSide().connectFlow.login().method, Method::External);
    QTest::mouseClick(overridden.mainWindow.connectButton, Qt::LeftButton);
    waitForConnection();
    EXPECT_EQ(overridden.ircSide().client.settings().port, network->tlsPort(0));
    EXPECT_EQ(overridden.ircSide().client.account(), QStringLiteral("Anna"));
    program.reset();
    {
        const QSettings file(settingsPath(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("port")).toInt(), server->port());
        EXPECT_FALSE(file.contains(QStringLiteral("sasl")));
        EXPECT_FALSE(file.contains(QStringLiteral("clientCert")));
    }
    SettingsFile file(settingsPath());
    const std::vector<RememberedConnection::Network> recent =
        RememberedConnection(file).recentNetworks();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front().port, server->port()) << "the command line's network is not offered";

    Program& again = startGame();
    EXPECT_EQ(again.ircSide().irc.settings().port, server->port());
    EXPECT_EQ(again.ircSide().connectFlow.login().method, Method::None);
}

// A password the keyring keeps and the server refuses: the player is asked what next and types
// it again; a typed one the server refuses too leaves the kept one alone, and the one the
// server takes replaces it in the keyring.
TEST_F(KeyringTest, AKeptPasswordTheServerRefusesIsTypedAgainAndReplacedOnceTaken) {
    start(true);
    WholeLog log;
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("server"), network->host());
        file.setValue(QStringLiteral("port"), network->port(0));
        file.setValue(QStringLiteral("tls"), false);
        file.setValue(QStringLiteral("account"), QStringLiteral("anna"));
        file.setValue(QStringLiteral("nick"), QStringLiteral("Anna"));
    }
    const QString stale = QStringLiteral("Pw-of-anna-old");
    const QString key = PasswordStore::keyFor(QStringLiteral("anna"), network->host());
    Program& p = startGame();
    bool written = false;
    p.ircSide().connectFlow.passwords.write(key, stale,
                                            [&](const PasswordStore::Answer&) { written = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written; }, 10000));
    ASSERT_EQ(session->lookUp(PasswordStore::kService, key), stale.toUtf8());

    QTest::mouseClick(p.mainWindow.connectButton, Qt::LeftButton);
    for (const QString& typed : {QStringLiteral("Pw-still-wrong"), kPassword}) {
        SCOPED_TRACE(typed.toStdString());
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                box = p.mainWindow.findChild<QMessageBox*>(QStringLiteral("loginQuestion"));
                return box != nullptr && box->isVisible();
            },
            20000));
        EXPECT_TRUE(box->text().contains(QStringLiteral("nome o password sbagliati")))
            << box->text().toStdString();
        QAbstractButton* again = box->buttons().front();
        ASSERT_EQ(again->text(), QStringLiteral("Scrivi la password…"));
        again->click();
        QInputDialog* question = passwordQuestion();
        ASSERT_NE(question, nullptr);
        question->setTextValue(typed);
        question->accept();
        EXPECT_EQ(session->lookUp(PasswordStore::kService, key), stale.toUtf8())
            << "kept only once the server took it";
    }
    waitForConnection();
    EXPECT_EQ(p.ircSide().client.account(), QStringLiteral("Anna"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return session->lookUp(PasswordStore::kService, key) == kPassword.toUtf8(); },
        10000));
    EXPECT_TRUE(world.messages.empty());
    program.reset();
    expectNowhere(kPassword, log);
    expectNowhere(QStringLiteral("Pw-still-wrong"), log);
}

}  // namespace
}  // namespace tq4::test
