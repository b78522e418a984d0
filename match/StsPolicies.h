#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tq4 {

class SettingsFile;

// The strict transport security policies servers told over TLS (their sts capability): for
// each host, the TLS port to use and until when, so that a later start that asks for a plain
// connection to that host uses TLS on that port. Kept in the settings file's group
// stsPolicies, one key a host in lower case, whose value is the port and the moment the
// policy ends, in seconds since 1970 ("6697 1767225600").
class StsPolicies {
public:
    // Seconds since 1970.
    using Clock = std::function<qint64()>;

    // file must outlive this object; clock unset: the system's.
    explicit StsPolicies(SettingsFile& file, Clock clock = {});

    // The TLS port to use for host, or nothing when no policy holds (none kept, ended, or a
    // value that is none, which is passed over with a warning). An ended policy is dropped.
    std::optional<quint16> tlsPortFor(const QString& host);
    // Keeps the policy a server told over TLS on host and port: TLS there for
    // durationSeconds from now; 0 drops it. Written at once; false when the file could not
    // be written (logged).
    bool remember(const QString& host, quint16 port, qint64 durationSeconds);

    static const QString kGroup;

private:
    bool forget(const QString& host);

    SettingsFile& file_;
    Clock clock_;
};

}  // namespace tq4
