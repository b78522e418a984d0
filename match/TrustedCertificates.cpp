/*
 * Stores one certificate digest per host and port as readable text and turns it back into raw
 * bytes on lookup. trust() writes what fingerprint() formats, and trustedFor() reads it through
 * digestOf(), so the two conversions must stay inverse.
 */
#include "TrustedCertificates.h"

#include "SettingsFile.h"

namespace tq4 {

const QString TrustedCertificates::kGroup = QStringLiteral("trustedCertificates");

namespace {

constexpr qsizetype kSha256Bytes = 32;

}  // namespace

QString TrustedCertificates::fingerprint(const QByteArray& sha256) {
    return QString::fromLatin1(sha256.toHex(':').toUpper());
}

std::optional<QByteArray> TrustedCertificates::digestOf(const QString& fingerprint) {
    QString hex = fingerprint.trimmed();
    hex.remove(u':');
    // Without colons, 32 bytes are 64 digits.
    if (hex.size() != 2 * kSha256Bytes) return std::nullopt;
    // QByteArray::fromHex skips invalid characters instead of failing, so a letter such as "g" has
    // to be refused here.
    for (const QChar c : hex)
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return std::nullopt;
    return QByteArray::fromHex(hex.toLatin1());
}

QString TrustedCertificates::serverKey(const QString& host, quint16 port) {
    return host.trimmed().toLower() + u':' + QString::number(port);
}

std::optional<QByteArray> TrustedCertificates::trustedFor(const QString& host, quint16 port) {
    SettingsReader r(file_, QStringLiteral("the trusted certificates"));
    r.settings().beginGroup(kGroup);
    // digestOf() serves first as the check on the stored text, then below as the conversion.
    const std::optional<QString> text =
        r.text(serverKey(host, port), [](const QString& t) { return digestOf(t).has_value(); });
    r.settings().endGroup();
    if (!text) return std::nullopt;
    return digestOf(*text);
}

bool TrustedCertificates::trust(const QString& host, quint16 port, const QByteArray& sha256) {
    // A digest of another length could not be read back, as digestOf() refuses it.
    Q_ASSERT(sha256.size() == kSha256Bytes);
    return file_.write([&](QSettings& s) {
        s.beginGroup(kGroup);
        s.setValue(serverKey(host, port), fingerprint(sha256));
        s.endGroup();
    });
}

}  // namespace tq4
