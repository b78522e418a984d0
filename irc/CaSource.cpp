/*
 * Reads PEM certificates from a file or a folder's files into one list without duplicates, and
 * turns two environment variables into such sources. Loading works on the disc as it is at each
 * call and reports an unusable path apart from one that was read but held no certificate.
 */
#include "CaSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tq4::irc {

namespace {

// The PEM certificates of one readable file; nothing for a file that holds none.
QList<QSslCertificate> certificatesIn(const QString& file) {
    QFile f(file);
    // A file that fails to open counts as one without certificates, so a single bad folder entry
    // does not stop the rest.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QSslCertificate::fromData(f.readAll(), QSsl::Pem);
}

}  // namespace

CaSource::Loaded CaSource::load() const {
    Loaded out;
    const QFileInfo info(path);
    QStringList files;
    if (kind == Kind::File) {
        if (!info.isFile() || !info.isReadable()) {
            out.problem = Problem::Unreadable;
            return out;
        }
        files << info.absoluteFilePath();
    } else {
        if (!info.isDir() || !info.isReadable()) {
            out.problem = Problem::Unreadable;
            return out;
        }
        // Hashed names are links to the certificates of the same folder: each is kept once.
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& e : entries) files << e.absoluteFilePath();
    }
    // Shared by all files, so a certificate found in two bundles is kept where it came first.
    QSet<QSslCertificate> seen;
    for (const QString& file : files) {
        for (const QSslCertificate& c : certificatesIn(file)) {
            if (c.isNull() || seen.contains(c)) continue;
            seen.insert(c);
            out.certificates.append(c);
        }
    }
    // In a folder this means that no file gave one; a single good file is enough.
    if (out.certificates.isEmpty()) out.problem = Problem::NoCertificate;
    return out;
}

QList<CaSource> CaSource::fromEnvironment() {
    QList<CaSource> sources;
    const QString file = qEnvironmentVariable("SSL_CERT_FILE");
    if (!file.isEmpty()) sources.append({Kind::File, file, QStringLiteral("SSL_CERT_FILE")});
    // Empty parts are skipped: "/a::/b" names two folders.
    const QStringList folders =
        qEnvironmentVariable("SSL_CERT_DIR").split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        sources.append({Kind::Folder, folder, QStringLiteral("SSL_CERT_DIR")});
    return sources;
}

}  // namespace tq4::irc
