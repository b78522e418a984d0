#pragma once

// A network of three or more InspIRCd servers in a chain, each link through a TcpRelay that a
// test or a benchmark cuts and heals: server 0 links to 1, 1 to 2, and so on. Cutting link i
// (between servers i and i + 1) splits the network in two: servers 0..i on one side, the
// rest on the other. The linked pair (LinkedServers) stays the model for two servers; this
// one is for crowds spread over several servers, so it also takes how many clients each
// server admits from 127.0.0.1.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "IrcServers.h"

namespace tq4::test {

class LinkedNetwork {
public:
    struct Options {
        int servers = 3;             // at least 2
        int clientLimit = 1000;      // clients each server and the network take from 127.0.0.1
        int pingTimeoutSeconds = 0;  // 0: the servers' default
        // Sets more of server i's options (its extraConfig, ...) before it starts.
        std::function<void(int i, IrcServerProcess::Options&)> configure;
    };

    // Returns once every link is up and each server sees a client on every other (bounded
    // wait), or nullptr with a qWarning.
    static std::unique_ptr<LinkedNetwork> start(const Options& options);
    ~LinkedNetwork();
    LinkedNetwork(const LinkedNetwork&) = delete;
    LinkedNetwork& operator=(const LinkedNetwork&) = delete;

    int size() const { return int(servers_.size()); }
    quint16 port(int i) const { return servers_[std::size_t(i)]->port(); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    IrcServerProcess& server(int i) { return *servers_[std::size_t(i)]; }
    QString serverName(int i) const { return servers_[std::size_t(i)]->serverName(); }

    // Breaks link i, between servers i and i + 1; both notice at once.
    void cut(int link);
    // Lets link i be made again; server i makes it again within a few seconds.
    bool heal(int link);

    // True once each server sees a client of every other (probe clients ask ISON).
    bool waitUntilLinked(int timeoutMs = 30000);
    // True once the servers on the two sides of link i no longer see each other's probes.
    bool waitUntilSplit(int link, int timeoutMs = 30000);

    // Stops every server (also done by the destructor).
    void stop();

private:
    LinkedNetwork() = default;
    // Which probes each server's probe sees, or false when one of them did not answer.
    bool probesSeen(std::vector<std::vector<bool>>* seen);

    std::vector<std::unique_ptr<IrcServerProcess>> servers_;
    std::vector<std::unique_ptr<TcpRelay>> relays_;  // relay i carries link i
    std::vector<std::unique_ptr<RawIrcClient>> probes_;
};

}  // namespace tq4::test
