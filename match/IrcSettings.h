#pragma once

#include <QString>
#include <optional>

#include "SaslLogin.h"

class QCommandLineParser;
class QSettings;

namespace tq4 {

// Where to find the IRC network and how to log in to it: the command line, over the
// settings file in the user's configuration folder (only read; keys server, port, lobbyKey,
// tls, caFile, account, sasl, clientCert, clientKey), over the defaults.
//
// TLS, with the server's certificate verified, unless the player asks for plain text:
// tls=false in the file, --no-tls, or the plain-text port 6667 given without --tls (on the
// command line, or in the file without a tls key). The port follows: 6697 with TLS, 6667
// without, unless one is given.
struct IrcSettings {
    static constexpr quint16 kPlainPort = 6667;
    static constexpr quint16 kTlsPort = 6697;

    QString host = QStringLiteral("irc.libera.chat");
    quint16 port = kTlsPort;
    QString lobbyKey = QStringLiteral("zd7");
    bool tls = true;
    // A PEM file of certificate authorities to trust besides the system's (the file's
    // caFile; a relative path is taken from the settings file's folder, "~/" from the home
    // folder); empty: none. Read at each connect, which fails when it gives no certificate.
    QString caFile;
    // The account to log in to, without its password, which is never a setting (the
    // keyring keeps it). Method None unless an account or a certificate is given; relative
    // certificate and key paths are taken as caFile's.
    irc::SaslLogin login;

    // Which of the values above the command line gave: they are for this run only.
    struct Given {
        bool server = false;
        bool port = false;
        bool tls = false;    // --tls or --no-tls
        bool login = false;  // any of --account, --sasl, --client-cert, --client-key
        bool operator==(const Given&) const = default;
    };
    Given given;

    // The names of the login methods on the command line and in the settings file.
    static QString methodName(irc::SaslLogin::Method method);
    static std::optional<irc::SaslLogin::Method> methodFromName(const QString& name);

    // Adds --server, --port, --lobby-key, --tls, --no-tls, --account, --sasl, --client-cert
    // and --client-key to parser (shown by --help), with
    // their descriptions in the language of the translators installed.
    static void addOptions(QCommandLineParser& parser);

    // The settings from a parser that has processed the command line, over file, over the
    // defaults. A value that cannot be used (a port that is not 1..65535, an empty host or a
    // key with a blank) is replaced by the next source's and described in *error, in the
    // language of the translators installed.
    static IrcSettings resolve(const QCommandLineParser& parser, const QSettings& file,
                               QString* error = nullptr);
    // The command line's values that cannot be used, described in the language of the
    // translators installed, one a line; empty when every value given can be used (--tls
    // with --no-tls cannot). The program refuses to start on any of them.
    static QString checkCommandLine(const QCommandLineParser& parser);
    // resolve() with the file of organisation "TarvoQuinzo4", application "tarvoquinzo4".
    static IrcSettings load(const QCommandLineParser& parser, QString* error = nullptr);
};

}  // namespace tq4
