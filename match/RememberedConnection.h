#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "IrcSettings.h"

namespace tq4 {

class SettingsFile;

// The IRC connection that last succeeded, kept in the settings file for the next start:
// the nickname, the second nickname, the server, the port, TLS and the account it logged
// in to. The server, the port, TLS and the account are kept under the keys the IRC
// settings are read from (server, port, tls, account, sasl, clientCert, clientKey), so the
// next start's IrcSettings::resolve finds them under the command line; the nicknames under
// nick and altNick. No password is ever kept here: the keyring has it (PasswordStore).
// The networks that succeeded last are kept too, most recent first, for the network box.
class RememberedConnection {
public:
    struct Connection {
        QString nick;                 // empty: none kept
        QString altNick;              // empty: the nickname followed by "_2"
        QString server;               // empty: none kept (the default)
        std::optional<quint16> port;  // nothing: the default for TLS or not
        std::optional<bool> tls;      // nothing: the default, with TLS
        // How it logged in, without the password.
        struct Login {
            irc::SaslLogin::Method method = irc::SaslLogin::Method::None;
            QString account;
            QString certificateFile;
            QString keyFile;
            bool operator==(const Login&) const = default;
        };
        Login login;
        bool operator==(const Connection&) const = default;
    };
    // A network that a connection succeeded on.
    struct Network {
        QString server;
        quint16 port = 0;
        bool tls = true;
        bool operator==(const Network&) const = default;
    };
    static constexpr int kMaxRecentNetworks = 5;
    // The values of a connection that the command line gave: they are used for that one run
    // and not kept, so the next start goes back to the kept ones.
    using FromCommandLine = IrcSettings::Given;

    // file must outlive this object.
    explicit RememberedConnection(SettingsFile& file) : file_(file) {}

    // What is kept. A value that cannot be used (a nickname that no server takes, a server
    // with a blank, a port that is not 1..65535, a TLS flag that is neither true nor false)
    // is passed over with one warning, and stays at its default.
    Connection load();
    // The networks of the last connections that succeeded, most recent first, each once.
    std::vector<Network> recentNetworks();

    // Keeps what a connection that succeeded used, except the values given on the command
    // line; written and synced at once. The network goes first in the recent networks
    // unless the command line gave any of it. A value equal to its default is kept as no key
    // (the second nickname that is the first plus "_2", the default server, the port that
    // is the default for the connection's TLS, TLS on), so the defaults still apply to it;
    // with TLS from the command line the port is not kept either, since its default
    // followed the option. used.nick must be a nickname (it connected). Returns false when
    // the file could not be written (logged).
    bool remember(const Connection& used, FromCommandLine given);

    // The keys.
    static const QString kNick, kAltNick, kServer, kPort, kTls, kAccount, kSasl, kClientCert,
        kClientKey, kRecentNetworks;

private:
    SettingsFile& file_;
};

}  // namespace tq4
