/*
 * Keeps one policy per host as a line of text in the settings file and answers which TLS port
 * still applies. Lookups parse the text and compare its end with the clock; an ended entry is
 * removed during the lookup itself, so reading can also write. Writes and removals go through
 * file_.write, under the same normalised key.
 */
#include "StsPolicies.h"

#include <QDateTime>

#include "SettingsFile.h"

namespace tq4 {

const QString StsPolicies::kGroup = QStringLiteral("stsPolicies");

namespace {

QString hostKey(const QString& host) {
    return host.trimmed().toLower();
}

struct Kept {
    quint16 port = 0;
    qint64 endsAt = 0;
};

// Takes exactly two numbers, port then end; "6697", "0 1060" and "70000 1060" all give nothing.
std::optional<Kept> parseKept(const QString& text) {
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2) return std::nullopt;
    bool portOk = false;
    bool endOk = false;
    const uint port = parts[0].toUInt(&portOk);
    const qint64 endsAt = parts[1].toLongLong(&endOk);
    if (!portOk || !endOk || port == 0 || port > 65535 || endsAt < 0) return std::nullopt;
    return Kept{quint16(port), endsAt};
}

}  // namespace

StsPolicies::StsPolicies(SettingsFile& file, Clock clock) : file_(file), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return QDateTime::currentSecsSinceEpoch(); };
}

std::optional<quint16> StsPolicies::tlsPortFor(const QString& host) {
    std::optional<Kept> kept;
    {
        // The block destroys the reader before forget() writes through the same file_.
        SettingsReader r(file_, QStringLiteral("the sts policies"));
        r.settings().beginGroup(kGroup);
        const std::optional<QString> text =
            r.text(hostKey(host), [](const QString& t) { return parseKept(t).has_value(); });
        r.settings().endGroup();
        if (text) kept = parseKept(*text);
    }
    if (!kept) return std::nullopt;
    // The end second itself no longer counts: an entry ending at 1060 holds through 1059.
    if (kept->endsAt <= clock_()) {
        forget(host);
        return std::nullopt;
    }
    return kept->port;
}

bool StsPolicies::remember(const QString& host, quint16 port, qint64 durationSeconds) {
    // Port 0 drops the entry too, since parseKept() would refuse it on reading.
    if (durationSeconds <= 0 || port == 0) return forget(host);
    // With the clock at 1000, port 6697 and 60 seconds give "6697 1060".
    const QString value =
        QString::number(port) + u' ' + QString::number(clock_() + durationSeconds);
    return file_.write([&](QSettings& s) {
        s.beginGroup(kGroup);
        s.setValue(hostKey(host), value);
        s.endGroup();
    });
}

bool StsPolicies::forget(const QString& host) {
    return file_.write([&](QSettings& s) {
        s.beginGroup(kGroup);
        s.remove(hostKey(host));
        s.endGroup();
    });
}

}  // namespace tq4
