#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace tq4::irc {

// A file or a folder of PEM certificates of authorities to trust besides the system's, and
// where it was named, so that a failure can say which one it was.
struct CaSource {
    enum class Kind {
        File,    // one PEM file: a bundle of one or more certificates
        Folder,  // every file in it, with OpenSSL's hashed names or not; a file that holds
                 // no certificate is passed over
    };
    // Why a source gave no certificate.
    enum class Problem {
        None,
        Unreadable,     // missing, not of its kind (a folder given as a file), or not readable
        NoCertificate,  // read, and no PEM certificate in it
    };
    struct Loaded {
        QList<QSslCertificate> certificates;  // each one once
        Problem problem = Problem::None;
    };

    Kind kind = Kind::File;
    QString path;
    QString origin;  // where path was given ("SSL_CERT_FILE", "SSL_CERT_DIR", a setting's key)

    // Reads the certificates now, from the disc as it is.
    Loaded load() const;

    // What the environment names now, as OpenSSL reads it: SSL_CERT_FILE (a file), then each
    // folder of SSL_CERT_DIR (separated by ':'). Unset or empty variables name nothing.
    static QList<CaSource> fromEnvironment();

    bool operator==(const CaSource&) const = default;
};

// A source that gave no certificate, and why.
struct CaSourceFailure {
    CaSource source;
    CaSource::Problem problem = CaSource::Problem::None;
};

}  // namespace tq4::irc
