// Which servers the game trusts over TLS, against ngircd speaking TLS with certificates made
// by openssl for each test: a private authority named by SSL_CERT_FILE, SSL_CERT_DIR or the
// settings file's caFile, and self-signed certificates the player chooses to trust for one
// server.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "IrcServers.h"
#include "Player.h"
#include "Program.h"
#include "TestCertificates.h"
#include "recorders.h"

namespace tq4::test {
namespace {

// Sets an environment variable (unsets it for a null value) for the life of the object,
// then puts back what was there. The client reads the variables at each connect.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable() {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// A copy of the game set for TLS to 127.0.0.1:port, with the settings file at settingsPath
// (a later copy on the same file is the next start). Boxes answer at once; a question with
// world.answer.
struct TlsGame {
    TlsGame(quint16 port, const QString& settingsPath, const QString& caFile = {}) {
        Program::Options o;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = port;
        o.irc.tls = true;
        o.irc.caFile = caFile;
        o.substitutes.frames = &world;
        o.substitutes.dialogs = &world;
        o.seed = 1;
        o.settingsPath = settingsPath;
        program = std::make_unique<Program>(o);
        program->mainWindow.soundButton->setChecked(false);
        program->mainWindow.show();
    }

    // Opens the IRC panel and presses "Connetti" as Anna: true once connected, false once a box
    // says why not.
    bool connect() {
        Program& p = *program;
        p.mainWindow.ircClicked();
        p.mainWindow.nickEdit->setText(QStringLiteral("Anna"));
        QTest::mouseClick(p.mainWindow.connectButton, Qt::LeftButton);
        waitUntil([&] { return connected() || !world.messages.empty(); });
        return connected();
    }
    bool connected() const {
        return program->mainWindow.statusLabel->text() == QLatin1String(kStatusConnected);
    }
    QString message() const {
        return world.messages.empty() ? QString() : QString::fromStdString(world.messages.back());
    }
    QString question() const {
        return world.questions.empty() ? QString() : QString::fromStdString(world.questions.back());
    }

    RecordingWorld world;
    std::unique_ptr<Program> program;
};

class TlsTrust : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd))
            GTEST_SKIP() << "ngircd not installed";
        if (!certificates.valid()) GTEST_SKIP() << "openssl tool missing";
        ASSERT_TRUE(settingsDir.isValid());
        settingsPath = settingsDir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    }

    std::unique_ptr<IrcServerProcess> startServer(const TestCertificates::Files& files,
                                                  quint16 tlsPort = 0) {
        IrcServerProcess::Options o;
        o.tlsCertificateFile = files.certificate;
        o.tlsKeyFile = files.key;
        o.tlsPort = tlsPort;
        return IrcServerProcess::start(IrcServerProcess::Kind::Ngircd, o);
    }

    QString serverOf(const IrcServerProcess& server) const {
        return QStringLiteral("127.0.0.1:%1").arg(server.tlsPort());
    }

    // The environment's own authorities (this machine may name the system's) are not the
    // test's: each case names its own.
    ScopedVariable noCertFile{"SSL_CERT_FILE", QString()};
    ScopedVariable noCertDir{"SSL_CERT_DIR", QString()};
    TestCertificates certificates;
    QTemporaryDir settingsDir;
    QString settingsPath;
};

// --- A private authority ----------------------------------------------------------------

struct AuthorityCase {
    const char* name;
    enum Where { CertFile, HashedCertDir, PlainCertDir, SettingsCaFile } where;
};

void PrintTo(const AuthorityCase& c, std::ostream* os) {
    *os << c.name;
}

class TrustedAuthority : public TlsTrust, public ::testing::WithParamInterface<AuthorityCase> {};

// A server whose certificate a private authority signed is refused while nothing names the
// authority, and accepted, without a question, once one of the three places names it: the
// bundle of SSL_CERT_FILE, a folder of SSL_CERT_DIR with OpenSSL's hashed names or with any
// names (beside a file that holds no certificate), or the settings file's caFile.
TEST_P(TrustedAuthority, NamedAuthorityIsTrustedAndRefusedWithout) {
    const std::optional<TestCertificates::Files> files = certificates.signedByAuthority("server");
    ASSERT_TRUE(files);
    auto server = startServer(*files);
    ASSERT_NE(server, nullptr);

    {
        TlsGame refused(server->tlsPort(), settingsPath);
        refused.world.answer = false;
        EXPECT_FALSE(refused.connect()) << "nothing names the authority yet";
        EXPECT_EQ(refused.world.questions.size(), 1u);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString bundle = folder.filePath(QStringLiteral("bundle.pem"));
    QFile::copy(certificates.caCertificate(), bundle);
    std::optional<ScopedVariable> variable;
    QString caFile;
    switch (GetParam().where) {
        case AuthorityCase::CertFile:
            variable.emplace("SSL_CERT_FILE", bundle);
            break;
        case AuthorityCase::HashedCertDir:
            QFile::remove(bundle);
            ASSERT_TRUE(QFile::copy(
                certificates.caCertificate(),
                folder.filePath(TestCertificates::subjectHash(certificates.caCertificate()) +
                                QStringLiteral(".0"))));
            variable.emplace("SSL_CERT_DIR", folder.path());
            break;
        case AuthorityCase::PlainCertDir: {
            QFile readme(folder.filePath(QStringLiteral("README")));
            ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
            readme.write("not a certificate\n");
            variable.emplace("SSL_CERT_DIR", folder.path());
            break;
        }
        case AuthorityCase::SettingsCaFile:
            caFile = bundle;
            break;
    }
    TlsGame trusted(server->tlsPort(), settingsPath, caFile);
    EXPECT_TRUE(trusted.connect()) << qPrintable(trusted.message());
    EXPECT_TRUE(trusted.world.questions.empty()) << qPrintable(trusted.question());
}

const AuthorityCase kAuthorityCases[] = {
    {"SSL_CERT_FILE", AuthorityCase::CertFile},
    {"SSL_CERT_DIR_hashed", AuthorityCase::HashedCertDir},
    {"SSL_CERT_DIR_unhashed", AuthorityCase::PlainCertDir},
    {"caFile", AuthorityCase::SettingsCaFile},
};
INSTANTIATE_TEST_SUITE_P(EachPlace, TrustedAuthority, ::testing::ValuesIn(kAuthorityCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The caFile of the settings that gives no certificate fails the connect with its path,
// where it was named and why, before anything goes to the server. What the environment
// names is passed over when it gives none, as OpenSSL does: the connect goes ahead (here to
// a port where nothing listens).
TEST_F(TlsTrust, AnUnusableSourceOfAuthoritiesIsToldOrPassedOver) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.pem"));
    const QString noCertificate = folder.filePath(QStringLiteral("empty.pem"));
    {
        QFile f(noCertificate);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("-----BEGIN NOTHING-----\n");
    }
    const QString emptyFolder = folder.filePath(QStringLiteral("certs"));
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    struct Case {
        const char* variable;  // nullptr: caFile in the settings
        QString path;
        QString told;
    };
    const Case cases[] = {
        {"SSL_CERT_FILE", missing,
         QStringLiteral("il file dei certificati %1 (SSL_CERT_FILE) non si può leggere")
             .arg(missing)},
        {nullptr, noCertificate,
         QStringLiteral("il file dei certificati %1 (caFile) non contiene nessun certificato")
             .arg(noCertificate)},
        {"SSL_CERT_DIR", emptyFolder,
         QStringLiteral("la cartella dei certificati %1 (SSL_CERT_DIR) non contiene nessun "
                        "certificato")
             .arg(emptyFolder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        std::optional<ScopedVariable> variable;
        if (c.variable != nullptr) variable.emplace(c.variable, c.path);
        // Nothing listens there: a connect that went ahead would be refused instead.
        TlsGame game(freeLocalPort(), settingsPath, c.variable == nullptr ? c.path : QString());
        EXPECT_FALSE(game.connect());
        if (c.variable == nullptr) {
            EXPECT_EQ(game.message(), QStringLiteral("Connessione non riuscita: ") + c.told);
        } else {
            EXPECT_TRUE(game.message().startsWith(QStringLiteral("Connessione non riuscita: ")));
            EXPECT_FALSE(game.message().contains(QStringLiteral("certificati")))
                << qPrintable(game.message());
        }
    }
}

// --- Self-signed certificates the player trusts -----------------------------------------

// A self-signed certificate: the question gives the server and its port, the reason once
// and the certificate's SHA-256 fingerprint as openssl prints it, and says no to go on
// without it; "No" fails the connect and keeps nothing.
TEST_F(TlsTrust, ASelfSignedCertificateIsAskedAboutOnceWithItsServerAndFingerprint) {
    const auto files = certificates.selfSigned("self");
    ASSERT_TRUE(files);
    auto server = startServer(*files);
    ASSERT_NE(server, nullptr);
    const QString fingerprint = TestCertificates::fingerprint(files->certificate);
    ASSERT_FALSE(fingerprint.isEmpty());

    TlsGame game(server->tlsPort(), settingsPath);
    game.world.answer = false;
    EXPECT_FALSE(game.connect());
    ASSERT_EQ(game.world.questions.size(), 1u);
    const QString question = game.question();
    EXPECT_TRUE(question.contains(serverOf(*server))) << qPrintable(question);
    EXPECT_TRUE(question.contains(fingerprint)) << qPrintable(question);
    const QString reason = QStringLiteral("self-signed");
    EXPECT_EQ(question.count(reason, Qt::CaseInsensitive), 1) << qPrintable(question);
    EXPECT_FALSE(question.contains(QStringLiteral("cambiato")));
    EXPECT_EQ(game.message(),
              QStringLiteral("Connessione non riuscita: certificato del server %1 non accettato")
                  .arg(serverOf(*server)));
    EXPECT_FALSE(QSettings(settingsPath, QSettings::IniFormat)
                     .childGroups()
                     .contains(TrustedCertificates::kGroup));
}

// "Sì" connects at once, by the same attempt made again, and keeps the fingerprint for that
// server in the settings file; the next start connects to it without a question.
TEST_F(TlsTrust, ATrustedCertificateConnectsAndIsKeptForTheNextStart) {
    const auto files = certificates.selfSigned("self");
    ASSERT_TRUE(files);
    auto server = startServer(*files);
    ASSERT_NE(server, nullptr);
    {
        TlsGame first(server->tlsPort(), settingsPath);
        EXPECT_TRUE(first.connect()) << qPrintable(first.message());
        EXPECT_EQ(first.world.questions.size(), 1u);
    }
    QSettings file(settingsPath, QSettings::IniFormat);
    file.beginGroup(TrustedCertificates::kGroup);
    EXPECT_EQ(file.value(serverOf(*server)).toString(),
              TestCertificates::fingerprint(files->certificate));
    file.endGroup();

    TlsGame next(server->tlsPort(), settingsPath);
    EXPECT_TRUE(next.connect()) << qPrintable(next.message());
    EXPECT_TRUE(next.world.questions.empty()) << qPrintable(next.question());
}

// The server comes back on the same port with another certificate: the trusted one does not
// let it in; the question says the certificate changed and gives both fingerprints, and
// "Sì" trusts the new one in place of the old.
TEST_F(TlsTrust, AnotherCertificateOnTheSameServerIsAskedAboutAsAChange) {
    const auto before = certificates.selfSigned("before");
    const auto after = certificates.selfSigned("after");
    ASSERT_TRUE(before && after);
    auto server = startServer(*before);
    ASSERT_NE(server, nullptr);
    const quint16 port = server->tlsPort();
    {
        TlsGame game(port, settingsPath);
        ASSERT_TRUE(game.connect()) << qPrintable(game.message());
    }
    server.reset();
    server = startServer(*after, port);
    ASSERT_NE(server, nullptr);

    TlsGame refused(port, settingsPath);
    refused.world.answer = false;
    EXPECT_FALSE(refused.connect());
    ASSERT_EQ(refused.world.questions.size(), 1u);
    const QString question = refused.question();
    EXPECT_TRUE(question.contains(QStringLiteral("è cambiato"))) << qPrintable(question);
    EXPECT_TRUE(question.contains(TestCertificates::fingerprint(after->certificate)));
    EXPECT_TRUE(question.contains(TestCertificates::fingerprint(before->certificate)));

    TlsGame trusted(port, settingsPath);
    EXPECT_TRUE(trusted.connect()) << qPrintable(trusted.message());
    QSettings file(settingsPath, QSettings::IniFormat);
    file.beginGroup(TrustedCertificates::kGroup);
    EXPECT_EQ(file.value(QStringLiteral("127.0.0.1:%1").arg(port)).toString(),
              TestCertificates::fingerprint(after->certificate));
}

// A certificate trusted for server A is not trusted for server B, even when B shows that
// very certificate: B is asked about as a new server.
TEST_F(TlsTrust, ACertificateTrustedForOneServerIsNotForAnother) {
    const auto files = certificates.selfSigned("shared");
    ASSERT_TRUE(files);
    auto a = startServer(*files);
    auto b = startServer(*files);
    ASSERT_TRUE(a && b);
    {
        TlsGame game(a->tlsPort(), settingsPath);
        ASSERT_TRUE(game.connect()) << qPrintable(game.message());
    }
    TlsGame other(b->tlsPort(), settingsPath);
    other.world.answer = false;
    EXPECT_FALSE(other.connect());
    ASSERT_EQ(other.world.questions.size(), 1u);
    EXPECT_TRUE(other.question().contains(serverOf(*b))) << qPrintable(other.question());
    EXPECT_FALSE(other.question().contains(QStringLiteral("cambiato")));
}

}  // namespace
}  // namespace tq4::test
