/*
 * Turns the settings file into a connection for the next start, and writes a successful connection
 * back to it. Reading checks values one by one, so a bad one costs only itself and not the rest.
 * Writing stores a value only where it differs from its default and removes the key otherwise,
 * which lets a later reading fall back to the default. The list of recent networks is separate: it
 * is rebuilt whole, with the newest network first, and reading it checks its entries again, since
 * the file may hold unusable ones.
 */
#include "RememberedConnection.h"

#include "IrcSettings.h"
#include "MatchMessage.h"
#include "SettingsFile.h"

#include <algorithm>

namespace tq4 {

// The server, port and tls keys serve twice, at the top level and inside the entries of the recent
// networks array, so renaming one changes both places.
const QString RememberedConnection::kNick = QStringLiteral("nick");
const QString RememberedConnection::kAltNick = QStringLiteral("altNick");
const QString RememberedConnection::kServer = QStringLiteral("server");
const QString RememberedConnection::kPort = QStringLiteral("port");
const QString RememberedConnection::kTls = QStringLiteral("tls");
const QString RememberedConnection::kAccount = QStringLiteral("account");
const QString RememberedConnection::kSasl = QStringLiteral("sasl");
const QString RememberedConnection::kClientCert = QStringLiteral("clientCert");
const QString RememberedConnection::kClientKey = QStringLiteral("clientKey");
const QString RememberedConnection::kRecentNetworks = QStringLiteral("recentNetworks");

namespace {

// As the IRC settings take a server: a name or an address, without blanks.
bool usableServer(const QString& s) {
    // A plain space refuses the name even at its ends, so a caller that wants to forgive those
    // trims first, as recentNetworks() does.
    return !s.trimmed().isEmpty() && !s.contains(u' ');
}

bool usableAccount(const QString& s) {
    return !s.isEmpty() && !s.contains(u' ');
}
bool usablePath(const QString& s) {
    return !s.trimmed().isEmpty();
}
bool usableMethod(const QString& s) {
    return IrcSettings::methodFromName(s).has_value();
}

// TLS is left out of the comparison: "Host" and "host" on port 6697 are one network even if only
// one of them uses TLS, and the entry met first is the one kept.
bool sameNetwork(const RememberedConnection::Network& a, const RememberedConnection::Network& b) {
    return a.server.compare(b.server, Qt::CaseInsensitive) == 0 && a.port == b.port;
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
    c.login.account = r.text(kAccount, usableAccount).value_or(QString());
    c.login.certificateFile = r.text(kClientCert, usablePath).value_or(QString());
    c.login.keyFile = r.text(kClientKey, usablePath).value_or(QString());
    // Only a name that methodFromName() knows passes usableMethod, so the optional can be
    // dereferenced; otherwise the method stays None.
    if (const std::optional<QString> method = r.text(kSasl, usableMethod))
        c.login.method = *IrcSettings::methodFromName(*method);
    return c;
}

std::vector<RememberedConnection::Network> RememberedConnection::recentNetworks() {
    SettingsReader r(file_, QStringLiteral("the recent networks"));
    QSettings& s = r.settings();
    std::vector<Network> networks;
    // The limit counts stored positions, not usable entries: one passed over among the first five
    // is not replaced by a sixth.
    const int size = std::min(s.beginReadArray(kRecentNetworks), kMaxRecentNetworks);
    for (int i = 0; i < size; ++i) {
        s.setArrayIndex(i);
        Network n;
        n.server = s.value(kServer).toString().trimmed();
        bool ok = false;
        // Read as a wide number so that the range check sees the real value; narrowed first, 65537
        // would pass as port 1.
        const uint port = s.value(kPort).toUInt(&ok);
        n.tls = s.value(kTls, true).toBool();
        if (!usableServer(n.server) || !ok || port == 0 || port > 65535) {
            // QSettings numbers array entries from 1 in the file, so index 0 is reported as entry
            // 1.
            r.passOver(kRecentNetworks + u'/' + QString::number(i + 1), n.server);
            continue;
        }
        n.port = quint16(port);
        if (std::none_of(networks.cbegin(), networks.cend(),
                         [&](const Network& kept) { return sameNetwork(kept, n); }))
            networks.push_back(n);
    }
    s.endArray();
    return networks;
}

bool RememberedConnection::remember(const Connection& used, FromCommandLine given) {
    Q_ASSERT(isValidNick(used.nick));
    const IrcSettings defaults;
    const bool tls = used.tls.value_or(defaults.tls);
    // The default port depends on the TLS actually used, so it is worked out after an unset TLS
    // has taken its default.
    const quint16 defaultPort = tls ? IrcSettings::kTlsPort : IrcSettings::kPlainPort;
    return file_.write([&](QSettings& s) {
        // Removing the key, rather than skipping the write, also clears what an earlier connection
        // stored there.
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
        if (!given.login) {
            const Connection::Login& login = used.login;
            const bool none = login.method == irc::SaslLogin::Method::None;
            // Without a login method the other three keys are removed too, even if used.login has
            // them filled in.
            keep(kSasl, none, IrcSettings::methodName(login.method));
            keep(kAccount, none || login.account.isEmpty(), login.account);
            keep(kClientCert, none || login.certificateFile.isEmpty(), login.certificateFile);
            keep(kClientKey, none || login.keyFile.isEmpty(), login.keyFile);
        }
        if (given.server || given.port || given.tls) return;
        // A list entry has to stand alone, so the default server and port are written out here,
        // unlike at the top level.
        std::vector<Network> networks{{used.server.isEmpty() ? defaults.host : used.server,
                                       used.port.value_or(defaultPort), tls}};
        const int size = s.beginReadArray(kRecentNetworks);
        // With A B C D E stored, connecting to C gives C A B D E, and connecting to F gives F A B
        // C D.
        for (int i = 0; i < size && int(networks.size()) < kMaxRecentNetworks; ++i) {
            s.setArrayIndex(i);
            const Network n{s.value(kServer).toString(), quint16(s.value(kPort).toUInt()),
                            s.value(kTls, true).toBool()};
            if (usableServer(n.server) && n.port != 0 &&
                std::none_of(networks.cbegin(), networks.cend(),
                             [&](const Network& kept) { return sameNetwork(kept, n); }))
                networks.push_back(n);
        }
        s.endArray();
        // The old entries are already copied into networks; without the removal, a shorter new
        // list would leave the surplus old entries in the file.
        s.remove(kRecentNetworks);
        s.beginWriteArray(kRecentNetworks, int(networks.size()));
        for (int i = 0; i < int(networks.size()); ++i) {
            s.setArrayIndex(i);
            s.setValue(kServer, networks[std::size_t(i)].server);
            s.setValue(kPort, networks[std::size_t(i)].port);
            s.setValue(kTls, networks[std::size_t(i)].tls);
        }
        s.endArray();
    });
}

}  // namespace tq4
