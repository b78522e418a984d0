#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tq4 {

class SettingsFile;

// The server certificates the player chose to trust though they fail verification (self-
// signed, or from an authority this system does not know): one per server, its host and
// port, so that a certificate trusted for one server is not for another, and a server that
// shows another certificate is asked about again. Kept in the settings file's group
// trustedCertificates, one key a server ("irc.example.org:6697", written with the colon
// escaped as %3A), whose value is the SHA-256 digest of the certificate as
// "openssl x509 -noout -fingerprint -sha256" prints it ("AB:CD:...").
class TrustedCertificates {
public:
    // file must outlive this object.
    explicit TrustedCertificates(SettingsFile& file) : file_(file) {}

    // The digest of the certificate trusted for host and port, or nothing. A value that is
    // no SHA-256 fingerprint is passed over with a warning.
    std::optional<QByteArray> trustedFor(const QString& host, quint16 port);
    // Trusts the certificate of digest sha256 for host and port, in place of any other;
    // written at once. Returns false when the file could not be written (logged).
    bool trust(const QString& host, quint16 port, const QByteArray& sha256);

    // "AB:CD:..." for a digest.
    static QString fingerprint(const QByteArray& sha256);
    // The digest of a fingerprint written as fingerprint() does, in either case, with or
    // without the colons; nothing when it is not 32 bytes of hexadecimal.
    static std::optional<QByteArray> digestOf(const QString& fingerprint);
    // The key of a server: its host in lower case, a colon, its port.
    static QString serverKey(const QString& host, quint16 port);

    static const QString kGroup;

private:
    SettingsFile& file_;
};

}  // namespace tq4
