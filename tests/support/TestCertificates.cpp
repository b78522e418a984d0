/*
 * Makes short-lived keys and certificates by running the openssl command line tool and leaving its
 * results as files in the object's temporary folder. The constructor creates an authority, whose
 * paths signedByAuthority() then needs for signing, while selfSigned() needs just the folder. The
 * two static methods read a finished certificate back through the same helper. Failures come back
 * as an empty optional or string, with openssl's own message in the log.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace tq4::test {

namespace {

// openssl with args; its standard output, or nothing when it failed.
std::optional<QByteArray> openssl(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    // A missing program and a run longer than 30 seconds both end here as well; QProcess kills a
    // process still running when p is destroyed.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("openssl %s failed: %s", qPrintable(args.join(u' ')),
                 p.readAllStandardError().constData());
        return std::nullopt;
    }
    // Success may print nothing, as when the result goes to a file, so callers test the optional
    // and not the bytes.
    return p.readAllStandardOutput();
}

// -nodes leaves the key unencrypted, so openssl doesn't stop to ask for a passphrase.
const QStringList kEcKey{QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes")};

}  // namespace

TestCertificates::TestCertificates() {
    if (!dir_.isValid()) return;
    const QString cert = dir_.filePath(QStringLiteral("ca.pem"));
    const QString key = dir_.filePath(QStringLiteral("ca-key.pem"));
    if (!openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey +
                 QStringList{
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=Tarvo Quinzo 4 test authority"), QStringLiteral("-addext"),
                     QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                     QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
                     QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert}))
        return;
    // Set only once openssl has succeeded, since valid() judges by this path alone.
    caCertificate_ = cert;
    caKey_ = key;
}

// The name "server" gives server.pem, server-key.pem, server.csr and server.ext. A name used
// again, here or in selfSigned(), overwrites the earlier files, and "ca" would replace the
// authority's own.
std::optional<TestCertificates::Files> TestCertificates::signedByAuthority(const QString& name) {
    if (!valid()) return std::nullopt;
    Files f{dir_.filePath(name + QStringLiteral(".pem")),
            dir_.filePath(name + QStringLiteral("-key.pem"))};
    const QString request = dir_.filePath(name + QStringLiteral(".csr"));
    const QString extensions = dir_.filePath(name + QStringLiteral(".ext"));
    {
        // The block closes the file, and so flushes it, before openssl reads it.
        QFile ext(extensions);
        if (!ext.open(QIODevice::WriteOnly) ||
            ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                      "extendedKeyUsage=serverAuth\n") < 0)
            return std::nullopt;
    }
    // The request has to come first: it writes the key and the .csr that the second command signs.
    // The extensions are given at signing, from the .ext file.
    if (!openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + kEcKey +
                 QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                             QStringLiteral("-keyout"), f.key, QStringLiteral("-out"), request}) ||
        !openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                  QStringLiteral("-CA"), caCertificate_, QStringLiteral("-CAkey"), caKey_,
                  QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                  QStringLiteral("-extfile"), extensions, QStringLiteral("-out"), f.certificate}))
        return std::nullopt;
    return f;
}

std::optional<TestCertificates::Files> TestCertificates::selfSigned(const QString& name) {
    if (!dir_.isValid()) return std::nullopt;
    Files f{dir_.filePath(name + QStringLiteral(".pem")),
            dir_.filePath(name + QStringLiteral("-key.pem"))};
    if (!openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey +
                 QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                             QStringLiteral("subjectAltName=IP:127.0.0.1"),
                             QStringLiteral("-keyout"), f.key, QStringLiteral("-out"),
                             f.certificate}))
        return std::nullopt;
    return f;
}

QString TestCertificates::fingerprint(const QString& certificateFile) {
    // "sha256 Fingerprint=AB:CD:..."
    const std::optional<QByteArray> out =
        openssl({QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                 QStringLiteral("-sha256"), QStringLiteral("-in"), certificateFile});
    if (!out) return {};
    // Everything after the first "=" is kept, without the line's end.
    return QString::fromLatin1(out->trimmed()).section(u'=', 1);
}

// OpenSSL expects a file named by this hash plus a number, such as "1a2b3c4d.0", so a caller
// filling such a folder adds the suffix. Empty when openssl failed.
QString TestCertificates::subjectHash(const QString& certificateFile) {
    const std::optional<QByteArray> out =
        openssl({QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-subject_hash"),
                 QStringLiteral("-in"), certificateFile});
    return out ? QString::fromLatin1(out->trimmed()) : QString();
}

}  // namespace tq4::test
