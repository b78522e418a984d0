/*
 * Builds the IRC connection settings by laying the settings file over the struct's defaults, and
 * the command line over both. addOptions must run before the parser parses, since resolve and
 * checkCommandLine ask for the options by the names registered there. resolve skips what it cannot
 * use and still returns a complete result, while checkCommandLine judges the command line alone.
 * Both share the small checks for host, port, key, account and method. load opens the user's
 * settings file and hands it to resolve.
 */
#include "IrcSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <optional>
#include <utility>

namespace tq4 {

namespace {

// The help's descriptions and the errors, under the translations' context "tq4::IrcSettings".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcSettings)
};

// Option names as the parser wants them, without the leading dashes. They are not the settings
// file's keys, which resolve spells out itself (lobby-key here, lobbyKey there).
const QString kServer = QStringLiteral("server");
const QString kPort = QStringLiteral("port");
const QString kLobbyKey = QStringLiteral("lobby-key");
const QString kTls = QStringLiteral("tls");
const QString kNoTls = QStringLiteral("no-tls");
const QString kAccount = QStringLiteral("account");
const QString kSasl = QStringLiteral("sasl");
const QString kClientCert = QStringLiteral("client-cert");
const QString kClientKey = QStringLiteral("client-key");

// Accepts 1 to 65535, blanks around it allowed: " 6667 " gives 6667, while "0", "65536", "-1" and
// "abc" give nothing. The range is checked on the wider uint because the cast to quint16 would
// wrap 65537 to 1.
std::optional<quint16> toPort(const QString& text) {
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok);
    if (!ok || v == 0 || v > 65535) return std::nullopt;
    return quint16(v);
}

// The space is looked for in the untrimmed text, so one at either end is refused too; trimming
// still removes other whitespace, such as a tab at the end.
bool usableHost(const QString& h) {
    return !h.trimmed().isEmpty() && !h.contains(u' ');
}
// An account name as services take it: a word.
bool usableAccount(const QString& a) {
    return !a.isEmpty() && !a.contains(u' ');
}
// In IRC's JOIN command a space ends a parameter and a comma separates keys, so a key holding
// either would be read as something else. The key is not trimmed: a stray space makes it unusable.
bool usableKey(const QString& k) {
    return !k.isEmpty() && !k.contains(u' ') && !k.contains(u',');
}

// A path given in the settings file: from the home folder for "~/", from the file's folder
// when relative.
QString caFilePath(const QString& given, const QString& settingsFile) {
    if (given.startsWith(QStringLiteral("~/"))) return QDir::home().filePath(given.mid(2));
    // filePath leaves an absolute path as it is, and cleanPath folds the dots: "../ca.pem" with
    // the settings in /a/b gives /a/ca.pem.
    return QDir::cleanPath(QFileInfo(settingsFile).dir().filePath(given));
}

void note(QString* error, const QString& text) {
    if (error == nullptr) return;
    if (!error->isEmpty()) *error += u'\n';
    *error += text;
}

using Method = irc::SaslLogin::Method;

// The login method when none is named: a certificate logs in with it, an account with its
// password.
Method impliedMethod(const irc::SaslLogin& login) {
    // The certificate is tested first, so an account given along with one still logs in by
    // certificate.
    if (!login.certificateFile.isEmpty()) return Method::External;
    if (!login.account.isEmpty()) return Method::Plain;
    return Method::None;
}

}  // namespace

QString IrcSettings::methodName(Method method) {
    switch (method) {
        case Method::None:
            return QStringLiteral("none");
        case Method::Plain:
            return QStringLiteral("plain");
        case Method::External:
            return QStringLiteral("external");
    }
    return {};
}

// Goes through methodName so that both directions share one spelling: " PLAIN " gives Plain, an
// empty text gives nothing. A new method must join this list to be recognised.
std::optional<Method> IrcSettings::methodFromName(const QString& name) {
    for (Method m : {Method::None, Method::Plain, Method::External})
        if (name.trimmed().compare(methodName(m), Qt::CaseInsensitive) == 0) return m;
    return std::nullopt;
}

// An option with a value name takes an argument; --tls and --no-tls have none and are plain
// switches. No defaults are registered with the parser, so the settings file can come between them
// and the command line.
void IrcSettings::addOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        kServer, Texts::tr("Server IRC a cui connettersi (predefinito: irc.libera.chat)."),
        //: the value's name in the help: --server <host>
        Texts::tr("host")));
    parser.addOption(QCommandLineOption(
        kPort,
        Texts::tr("Porta del server IRC (predefinita: 6697, cifrata; 6667 con --no-tls). "
                  "La porta 6667 senza --tls è in chiaro."),
        //: the value's name in the help: --port <porta>
        Texts::tr("porta")));
    parser.addOption(QCommandLineOption(
        kLobbyKey, Texts::tr("Chiave del canale della lobby (predefinita: zd7)."),
        //: the value's name in the help: --lobby-key <chiave>
        Texts::tr("chiave")));
    parser.addOption(QCommandLineOption(
        kTls, Texts::tr("Connessione cifrata (TLS), con verifica del certificato del server "
                        "(predefinita), anche sulla porta 6667.")));
    parser.addOption(QCommandLineOption(
        kNoTls, Texts::tr("Connessione in chiaro, senza TLS: nick e chat viaggiano "
                          "leggibili in rete.")));
    parser.addOption(QCommandLineOption(
        kAccount,
        Texts::tr("Account del network con cui entrare (SASL); la password è quella del "
                  "portachiavi, o viene chiesta."),
        //: the value's name in the help: --account <account>
        Texts::tr("account")));
    parser.addOption(QCommandLineOption(
        kSasl,
        Texts::tr("Accesso all'account: plain (account e password), external (certificato "
                  "del client) o none (nessun accesso)."),
        //: the value's name in the help: --sasl <metodo>
        Texts::tr("metodo")));
    parser.addOption(QCommandLineOption(
        kClientCert,
        Texts::tr("File PEM del certificato del client, per l'accesso con --sasl external."),
        //: the value's name in the help: --client-cert <file>
        Texts::tr("file")));
    parser.addOption(QCommandLineOption(
        kClientKey,
        Texts::tr("File PEM della chiave del certificato (predefinito: lo stesso file del "
                  "certificato)."),
        //: the value's name in the help: --client-key <file>
        Texts::tr("file")));
}

// Both sources write into the same s, so a rejected command-line value leaves what the file or the
// default had put there. The flags in given are raised only by command-line options that took
// effect.
IrcSettings IrcSettings::resolve(const QCommandLineParser& parser, const QSettings& file,
                                 QString* error) {
    IrcSettings s;
    // Cleared up front, so that an empty *error after the call means there was nothing to report.
    if (error != nullptr) error->clear();

    if (file.contains(QStringLiteral("server"))) {
        const QString h = file.value(QStringLiteral("server")).toString();
        if (usableHost(h)) {
            s.host = h.trimmed();
        } else {
            note(error, Texts::tr("Server non valido nel file delle impostazioni: \"%1\"").arg(h));
        }
    }
    if (file.contains(QStringLiteral("lobbyKey"))) {
        const QString k = file.value(QStringLiteral("lobbyKey")).toString();
        if (usableKey(k)) {
            s.lobbyKey = k;
        } else {
            note(error,
                 Texts::tr("Chiave della lobby non valida nel file delle impostazioni: \"%1\"")
                     .arg(k));
        }
    }
    if (file.contains(QStringLiteral("caFile"))) {
        const QString f = file.value(QStringLiteral("caFile")).toString().trimmed();
        if (f.isEmpty()) {
            note(error, Texts::tr("File dei certificati vuoto nel file delle impostazioni "
                                  "(caFile)"));
        } else {
            s.caFile = caFilePath(f, file.fileName());
        }
    }
    if (file.contains(QStringLiteral("account"))) {
        const QString a = file.value(QStringLiteral("account")).toString().trimmed();
        if (usableAccount(a)) {
            s.login.account = a;
        } else {
            note(error, Texts::tr("Account non valido nel file delle impostazioni: \"%1\"").arg(a));
        }
    }
    // The pairs hold pointers into s.login, so each path is written straight into its field. A
    // missing or empty key is passed over without a message, unlike an empty caFile.
    for (const auto& [key, path] :
         {std::pair{QStringLiteral("clientCert"), &s.login.certificateFile},
          std::pair{QStringLiteral("clientKey"), &s.login.keyFile}}) {
        const QString f = file.value(key).toString().trimmed();
        if (!f.isEmpty()) *path = caFilePath(f, file.fileName());
    }
    // Needs the account and the certificate already read. A usable sasl key then overrides it; an
    // unusable one leaves the implied method standing.
    s.login.method = impliedMethod(s.login);
    if (file.contains(QStringLiteral("sasl"))) {
        const QString m = file.value(QStringLiteral("sasl")).toString();
        if (const std::optional<Method> method = methodFromName(m)) {
            s.login.method = *method;
        } else {
            note(error, Texts::tr("Metodo di accesso non valido nel file delle impostazioni: "
                                  "\"%1\"")
                            .arg(m));
        }
    }
    const bool fileTls = file.contains(QStringLiteral("tls"));
    if (fileTls) s.tls = file.value(QStringLiteral("tls")).toBool();
    // Kept apart from s.port until TLS is settled, because the default port depends on it. Empty
    // means that neither source gave a usable port.
    std::optional<quint16> port;
    if (file.contains(QStringLiteral("port"))) {
        const QString p = file.value(QStringLiteral("port")).toString();
        port = toPort(p);
        if (!port)
            note(error, Texts::tr("Porta non valida nel file delle impostazioni: \"%1\"").arg(p));
        // The plain-text port with nothing said about TLS, as files written for the plain
        // default of old have it.
        if (port == kPlainPort && !fileTls) s.tls = false;
    }

    if (parser.isSet(kServer)) {
        const QString h = parser.value(kServer);
        if (usableHost(h)) {
            s.host = h.trimmed();
            s.given.server = true;
        } else {
            note(error, Texts::tr("Server non valido: \"%1\"").arg(h));
        }
    }
    if (parser.isSet(kLobbyKey)) {
        const QString k = parser.value(kLobbyKey);
        if (usableKey(k)) {
            s.lobbyKey = k;
        } else {
            note(error, Texts::tr("Chiave della lobby non valida: \"%1\"").arg(k));
        }
    }
    const bool tlsAsked = parser.isSet(kTls);
    const bool plainAsked = parser.isSet(kNoTls);
    s.given.tls = tlsAsked || plainAsked;
    if (tlsAsked && plainAsked) {
        note(error, Texts::tr("--tls e --no-tls insieme: vale --tls"));
        s.tls = true;
    } else if (tlsAsked) {
        s.tls = true;
    } else if (plainAsked) {
        s.tls = false;
    }
    if (parser.isSet(kPort)) {
        const QString p = parser.value(kPort);
        if (const std::optional<quint16> v = toPort(p)) {
            port = v;
            s.given.port = true;
            // The plain port asks for plain text: that too is for this run only.
            if (*v == kPlainPort && !tlsAsked) {
                s.tls = false;
                s.given.tls = true;
            }
        } else {
            note(error, Texts::tr("Porta non valida: \"%1\"").arg(p));
        }
    }
    // Runs after the last change to s.tls: --no-tls with no port gives 6667, no option at all and
    // no file gives 6697. A port from either source stays whatever TLS says, so port=6667 in the
    // file with --tls means TLS on 6667.
    s.port = port.value_or(s.tls ? kTlsPort : kPlainPort);

    // The login: what the command line names replaces the file's, field by field.
    if (parser.isSet(kAccount)) {
        const QString a = parser.value(kAccount).trimmed();
        if (usableAccount(a)) {
            s.login.account = a;
            s.given.login = true;
        } else {
            note(error, Texts::tr("Account non valido: \"%1\"").arg(a));
        }
    }
    // absoluteFilePath starts from the current working folder, not from the settings file's folder
    // as caFilePath does, and gives "~/" no special treatment.
    for (const auto& [option, path] : {std::pair{kClientCert, &s.login.certificateFile},
                                       std::pair{kClientKey, &s.login.keyFile}}) {
        if (!parser.isSet(option)) continue;
        *path = QFileInfo(parser.value(option)).absoluteFilePath();
        s.given.login = true;
    }
    // A usable --sasl has the last word, and an unusable one leaves the file's method as it was.
    // Without --sasl, a login option revives a method that was None: sasl=none in the file with
    // --account gives Plain, or External if the file names a certificate.
    if (parser.isSet(kSasl)) {
        if (const std::optional<Method> method = methodFromName(parser.value(kSasl))) {
            s.login.method = *method;
            s.given.login = true;
        } else {
            note(error, Texts::tr("Metodo di accesso non valido: \"%1\"").arg(parser.value(kSasl)));
        }
    } else if (s.given.login && s.login.method == Method::None) {
        s.login.method = impliedMethod(s.login);
    } else if (parser.isSet(kClientCert)) {
        // Here the method came from the file and is not None, so a certificate on the command line
        // replaces, for example, the Plain implied by the file's account.
        s.login.method = Method::External;
    }
    // Checked last, once both sources are merged: sasl=external in the file may get its
    // certificate from --client-cert. Falling back to None means the caller gets no Plain without
    // an account and no External without a certificate.
    if (s.login.method == Method::Plain && s.login.account.isEmpty()) {
        note(error, Texts::tr("Per l'accesso con la password serve un account (--account): "
                              "il gioco entra senza accesso"));
        s.login.method = Method::None;
    } else if (s.login.method == Method::External && s.login.certificateFile.isEmpty()) {
        note(error, Texts::tr("Per l'accesso con il certificato serve il suo file "
                              "(--client-cert): il gioco entra senza accesso"));
        s.login.method = Method::None;
    }
    return s;
}

// Collects a line for each unusable value instead of stopping at the first. The settings file is
// not consulted, so nothing is said of a login method that lacks its account or certificate.
QString IrcSettings::checkCommandLine(const QCommandLineParser& parser) {
    QString error;
    if (parser.isSet(kServer) && !usableHost(parser.value(kServer)))
        note(&error, Texts::tr("Server non valido: \"%1\" (serve un nome o un indirizzo, "
                               "senza spazi)")
                         .arg(parser.value(kServer)));
    if (parser.isSet(kPort) && !toPort(parser.value(kPort)))
        note(&error, Texts::tr("Porta non valida: \"%1\" (serve un numero da 1 a 65535)")
                         .arg(parser.value(kPort)));
    if (parser.isSet(kLobbyKey) && !usableKey(parser.value(kLobbyKey)))
        note(&error, Texts::tr("Chiave della lobby non valida: \"%1\" (non vuota, senza "
                               "spazi né virgole)")
                         .arg(parser.value(kLobbyKey)));
    if (parser.isSet(kTls) && parser.isSet(kNoTls))
        note(&error, Texts::tr("--tls e --no-tls non vanno insieme: scegline una"));
    if (parser.isSet(kAccount) && !usableAccount(parser.value(kAccount).trimmed()))
        note(&error, Texts::tr("Account non valido: \"%1\" (non vuoto, senza spazi)")
                         .arg(parser.value(kAccount)));
    if (parser.isSet(kSasl) && !methodFromName(parser.value(kSasl)))
        note(&error, Texts::tr("Metodo di accesso non valido: \"%1\" (serve plain, external o "
                               "none)")
                         .arg(parser.value(kSasl)));
    // Only an empty name is refused; whether the file exists or holds a certificate is not looked
    // at.
    for (const QString& option : {kClientCert, kClientKey})
        if (parser.isSet(option) && parser.value(option).trimmed().isEmpty())
            note(&error, Texts::tr("--%1 vuoto: serve il nome di un file").arg(option));
    return error;
}

IrcSettings IrcSettings::load(const QCommandLineParser& parser, QString* error) {
    const QSettings file(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("TarvoQuinzo4"), QStringLiteral("tarvoquinzo4"));
    return resolve(parser, file, error);
}

}  // namespace tq4
