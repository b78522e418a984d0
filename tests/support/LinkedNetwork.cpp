#include "LinkedNetwork.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <optional>

namespace tq4::test {

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kLinkTimeoutMs = 30000;

QByteArray probeNick(int i) {
    return "tq4net" + QByteArray::number(i);
}

}  // namespace

LinkedNetwork::~LinkedNetwork() {
    stop();
}

// The server objects stay in servers_ after this, so size() and port() still answer and a second
// call, as from the destructor, finds them again. The relays are gone, so cut() and heal() need a
// network that has not been stopped.
void LinkedNetwork::stop() {
    probes_.clear();
    relays_.clear();
    for (auto& server : servers_)
        if (server) server->stop();
}

std::unique_ptr<LinkedNetwork> LinkedNetwork::start(const Options& options) {
    using Kind = IrcServerProcess::Kind;
    if (options.servers < 2) {
        qWarning("LinkedNetwork: at least two servers");
        return nullptr;
    }
    if (!IrcServerProcess::available(Kind::Inspircd)) {
        qWarning("%s is not installed", qPrintable(IrcServerProcess::binary(Kind::Inspircd)));
        return nullptr;
    }
    const auto n = std::size_t(options.servers);
    auto name = [](std::size_t i) {
        return QStringLiteral("%1.tq4.test").arg(QChar(char16_t(u'a' + i)));
    };
    auto password = [](std::size_t from, std::size_t to) {
        return QStringLiteral("link-%1-to-%2").arg(from).arg(to);
    };
    // A port found free can be taken by another process before a server binds it, hence the new
    // attempts. Each one begins with a new network; leaving the iteration destroys the old one and
    // stops whatever it had launched.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::unique_ptr<LinkedNetwork> network(new LinkedNetwork());
        // Each server but the first takes the link from the one before on a port of its own.
        std::vector<quint16> clientPorts, linkPorts;
        bool portsFree = true;
        for (std::size_t i = 0; i < n; ++i) {
            clientPorts.push_back(freeLocalPort());
            // Server 0 accepts no link, so its entry is a 0 that only keeps the indexes aligned;
            // the check below skips it. With three servers, five ports are compared.
            linkPorts.push_back(i == 0 ? 0 : freeLocalPort());
        }
        std::vector<quint16> all = clientPorts;
        all.insert(all.end(), linkPorts.begin() + 1, linkPorts.end());
        std::sort(all.begin(), all.end());
        // After sorting, equal ports are neighbours and a 0, taken as no port found, is at the
        // front.
        if (std::adjacent_find(all.begin(), all.end()) != all.end() || all.front() == 0)
            portsFree = false;
        if (!portsFree) continue;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            network->relays_.push_back(std::make_unique<TcpRelay>(linkPorts[i + 1]));
            if (network->relays_.back()->port() == 0) portsFree = false;
        }
        if (!portsFree) continue;

        for (std::size_t i = 0; i < n; ++i) {
            IrcServerProcess::Options serverOptions;
            serverOptions.serverName = name(i);
            serverOptions.pingTimeoutSeconds = options.pingTimeoutSeconds;
            serverOptions.inspircdClientLimit = options.clientLimit;
            // Runs after the defaults above, so a test can override them, and before the process
            // object is built from the options.
            if (options.configure) options.configure(int(i), serverOptions);
            auto server = std::unique_ptr<IrcServerProcess>(
                new IrcServerProcess(Kind::Inspircd, serverOptions, clientPorts[i]));
            // Gives 0AA, 1AA and so on: each server in a network needs an id of its own.
            server->serverId_ = QStringLiteral("%1AA").arg(i);
            QString links = QStringLiteral("<module name=\"spanningtree\">\n");
            if (i > 0) {
                // The link from the server before, which it makes through the relay.
                links +=
                    QStringLiteral(
                        "<link name=\"%1\" ipaddr=\"127.0.0.1\" port=\"%2\" "
                        "allowmask=\"127.0.0.0/8\" timeout=\"5s\" sendpass=\"%3\" "
                        "recvpass=\"%4\">\n"
                        "<bind address=\"127.0.0.1\" port=\"%5\" type=\"servers\">\n")
                        .arg(name(i - 1), QString::number(clientPorts[i - 1]), password(i, i - 1),
                             password(i - 1, i), QString::number(linkPorts[i]));
            }
            if (i + 1 < n) {
                // The port is the relay's, not the one the next server listens on; a direct
                // connection would not feel a cut. The autoconnect tries again every second, which
                // is what remakes the link after heal().
                links += QStringLiteral(
                             "<link name=\"%1\" ipaddr=\"127.0.0.1\" port=\"%2\" "
                             "allowmask=\"127.0.0.0/8\" timeout=\"5s\" sendpass=\"%3\" "
                             "recvpass=\"%4\">\n"
                             "<autoconnect period=\"1s\" server=\"%1\">\n")
                             .arg(name(i + 1), QString::number(network->relays_[i]->port()),
                                  password(i, i + 1), password(i + 1, i));
            }
            server->linkText_ = links;
            network->servers_.push_back(std::move(server));
        }
        // The last first, so that each server's first attempt to link finds the next one
        // listening.
        bool launched = true;
        // Counts from n - 1 down to 0; the test comes before the decrement takes effect in the
        // body, so the unsigned index never wraps there.
        for (std::size_t i = n; i-- > 0;)
            if (!network->servers_[i]->launch(kStartTimeoutMs)) {
                launched = false;
                break;
            }
        if (!launched) continue;
        // Servers that start but do not link end the call with their logs instead of another
        // attempt.
        if (network->waitUntilLinked(kLinkTimeoutMs)) return network;
        QByteArray logs;
        for (const auto& server : network->servers_) logs += server->log() + "\n---\n";
        qWarning("%d InspIRCd servers did not link; their output:\n%s", options.servers,
                 logs.constData());
        return nullptr;
    }
    qWarning("could not start %d linked InspIRCd servers", options.servers);
    return nullptr;
}

// Valid links run from 0 to size() - 2; the index is not checked.
void LinkedNetwork::cut(int link) {
    relays_[std::size_t(link)]->cut();
}

bool LinkedNetwork::heal(int link) {
    return relays_[std::size_t(link)]->heal();
}

// Sets seen[i][j] when the probe on server i finds the nick of probe j online. On false the matrix
// may be partly filled, and the callers ignore it.
bool LinkedNetwork::probesSeen(std::vector<std::vector<bool>>* seen) {
    const auto n = servers_.size();
    probes_.resize(n);
    seen->assign(n, std::vector<bool>(n, false));
    QByteArray ison = "ISON";
    for (std::size_t i = 0; i < n; ++i) ison += ' ' + probeNick(int(i));
    for (std::size_t i = 0; i < n; ++i) {
        auto& probe = probes_[i];
        // Probes are kept between calls and replaced only when missing or disconnected. In a first
        // pass, probe 0 asks before probes 1 and 2 exist, so a complete matrix takes at least one
        // more pass.
        if (!probe || probe->socket().state() != QAbstractSocket::ConnectedState) {
            probe = std::make_unique<RawIrcClient>(host(), port(int(i)));
            if (!probe->connectToServer() || !probe->registerAs(probeNick(int(i)))) {
                // Dropped so that the next call begins with a new client instead of a
                // half-registered one.
                probe.reset();
                return false;
            }
        }
        probe->send(ison);
        const std::optional<QByteArray> reply = probe->waitForCommand("303", 5000);
        if (!reply) return false;
        const QList<QByteArray> names = isonNames(*reply);
        for (std::size_t j = 0; j < n; ++j) (*seen)[i][j] = names.contains(probeNick(int(j)));
    }
    return true;
}

// A round in which a probe fails counts as not linked yet. The deadline is checked between rounds,
// so a slow round can end after it.
bool LinkedNetwork::waitUntilLinked(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        std::vector<std::vector<bool>> seen;
        if (probesSeen(&seen)) {
            bool all = true;
            for (const auto& row : seen)
                for (bool s : row) all = all && s;
            if (all) return true;
        }
        pauseMs(100);
    }
    return false;
}

bool LinkedNetwork::waitUntilSplit(int link, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const auto cutAfter = std::size_t(link);
    while (!deadline.hasExpired()) {
        std::vector<std::vector<bool>> seen;
        if (probesSeen(&seen)) {
            bool split = true;
            // Looks only at pairs on opposite sides of the cut, in both directions. For link 0 of
            // three servers these are 0-1 and 0-2; whether 1 and 2 see each other is not checked.
            for (std::size_t i = 0; i < seen.size(); ++i)
                for (std::size_t j = 0; j < seen.size(); ++j)
                    if ((i <= cutAfter) != (j <= cutAfter)) split = split && !seen[i][j];
            if (split) return true;
        }
        pauseMs(100);
    }
    return false;
}

}  // namespace tq4::test
