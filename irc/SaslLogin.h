#pragma once

#include <QString>

namespace tq4::irc {

// How the client logs in to an account on the network during registration, through SASL.
// The password is a secret: it lives here only for the connect, and is never logged.
struct SaslLogin {
    enum class Method {
        None,      // no account: registration as a guest, as on a network without SASL
        Plain,     // SASL PLAIN: account and password
        External,  // SASL EXTERNAL: the TLS client certificate in certificateFile/keyFile
    };
    Method method = Method::None;
    QString account;
    QString password;         // Plain only
    QString certificateFile;  // External only: PEM files of the client's certificate
    QString keyFile;          // and its key (the same file may hold both)

    bool wanted() const { return method != Method::None; }
};

}  // namespace tq4::irc
