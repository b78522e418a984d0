#pragma once

// Certificates for TLS tests, made with the openssl tool in a scratch folder: a private
// authority and server certificates it signs, and self-signed ones, all for 127.0.0.1.

#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace tq4::test {

class TestCertificates {
public:
    struct Files {
        QString certificate;  // PEM
        QString key;          // PEM, unencrypted
    };

    // Makes the authority; valid() is false when openssl is missing or failed.
    TestCertificates();

    bool valid() const { return !caCertificate_.isEmpty(); }
    QString folder() const { return dir_.path(); }
    // The authority's certificate, a PEM file.
    QString caCertificate() const { return caCertificate_; }

    // A server certificate for 127.0.0.1 that the authority signs, or one signed by itself;
    // name makes its file names. Nothing when openssl failed.
    std::optional<Files> signedByAuthority(const QString& name);
    std::optional<Files> selfSigned(const QString& name);

    // The SHA-256 fingerprint of a certificate file as openssl prints it ("AB:CD:...").
    static QString fingerprint(const QString& certificateFile);
    // The subject hash under which OpenSSL looks a certificate up in a folder ("1a2b3c4d").
    static QString subjectHash(const QString& certificateFile);

private:
    QTemporaryDir dir_;
    QString caCertificate_;
    QString caKey_;
};

}  // namespace tq4::test
