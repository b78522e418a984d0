#include "RememberedConnection.h"

#include "IrcSettings.h"
#include "MatchMessage.h"
#include "SettingsFile.h"

namespace tq4 {

const QString RememberedConnection::kNick = QStringLiteral("nick");
const QString RememberedConnection::kAltNick = QStringLiteral("altNick");
const QString RememberedConnection::kServer = QStringLiteral("server");
const QString RememberedConnection::kPort = QStringLiteral("port");
const QString RememberedConnection::kTls = QStringLiteral("tls");

namespace {

// As the IRC settings take a server: a name or an address, without blanks.
bool usableServer(const QString& s) {
    return !s.trimmed().isEmpty() && !s.contains(u' ');
}

QString defaultAltNick(const QString& nick) {
    return nick + QStringLiteral("_2");
}

}  // namespace

RememberedConnection::Connection RememberedConnection::load() {
    SettingsReader r(file_, QStringLiteral("the remembered connection"));
    Connection c;
    c.nick = r.text(kNick, isValidNick).value_or(QString());
    c.altNick = r.text(kAltNick, isValidNick).value_or(QString());
    c.server = r.text(kServer, usableServer).value_or(QString()).trimmed();
    c.port = r.port(kPort);
    c.tls = r.flag(kTls);
    return c;
}

bool RememberedConnection::remember(const Connection& used, FromCommandLine given) {
    Q_ASSERT(isValidNick(used.nick));
    const IrcSettings defaults;
    const bool tls = used.tls.value_or(defaults.tls);
    const quint16 defaultPort = tls ? IrcSettings::kTlsPort : IrcSettings::kPlainPort;
    return file_.write([&](QSettings& s) {
        const auto keep = [&s](const QString& key, bool isDefault, const QVariant& value) {
            if (isDefault) {
                s.remove(key);
            } else {
                s.setValue(key, value);
            }
        };
        keep(kNick, false, used.nick);
        keep(kAltNick, used.altNick.isEmpty() || used.altNick == defaultAltNick(used.nick),
             used.altNick);
        if (!given.server)
            keep(kServer, used.server.isEmpty() || used.server == defaults.host, used.server);
        // The default port follows TLS: with TLS from the command line the port is left as
        // it is, or a port written by hand could be taken for that default and dropped.
        if (!given.port && !given.tls)
            keep(kPort, !used.port || *used.port == defaultPort, used.port.value_or(0));
        if (!given.tls) keep(kTls, tls == defaults.tls, tls);
    });
}

}  // namespace tq4
