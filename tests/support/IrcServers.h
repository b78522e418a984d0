#pragma once

// Real IRC servers for the tests: Debian's ngircd, InspIRCd and ircd-hybrid, started in the
// foreground on 127.0.0.1 with a free port and a generated configuration, and stopped by
// process id; pairs of linked servers with a relay on their link that a test cuts and heals.
// A small raw client drives them from the tests without going through the game's own client.
// Start servers from a thread that outlives them (the main thread): a server started as root
// gets SIGTERM when the thread that started it ends.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace tq4::test {

class IrcServerProcess {
public:
    // Hybrid: ircd-hybrid, whose flood control on private messages is the case where it is
    // used. It refuses to run as root; a root test process starts it as "nobody" (setpriv).
    // Debian's ircd-hybrid package conflicts with ngircd's, so where ngircd is installed the
    // tests use the package's files unpacked by scripts/install-deps (see hybridRoot()).
    enum class Kind { Ngircd, Inspircd, Hybrid };

    struct Options {
        int pingTimeoutSeconds = 0;  // 0: the server's default; ngircd takes at least 5
        QString serverName;          // empty: "irc.tq4.test"
        bool motd = true;            // false: no message of the day, registration ends with 422
        QString extraConfig;         // appended verbatim to the generated configuration
        // InspIRCd only: more attributes of its <options> tag (casemapping="ascii", ...).
        QString inspircdOptions;
        // The limits as Debian ships the servers (ngircd: nicknames of at most 9 characters,
        // its penalties for fast clients; InspIRCd: its flood threshold and fake lag), for
        // tests where a limit matters. Connections per address stay unlimited. ircd-hybrid
        // always runs with Debian's limits: nicknames of 15, at most 10 messages a second to
        // one client, and its pace on each client's own lines.
        bool debianLimits = false;
        // ngircd only: with both set, the server also speaks TLS, with this certificate
        // (its chain, PEM) and key, on tlsPort() (its [SSL] section); the server is known
        // to be up by a client on the plain port, as always.
        QString tlsCertificateFile;
        QString tlsKeyFile;
        quint16 tlsPort = 0;  // the TLS port to take; 0: a free one
        // InspIRCd only: how many clients the server takes, from one address on it and
        // across the network (its connect class's limit, localmax and globalmax).
        int inspircdClientLimit = 1000;
    };

    static bool available(Kind kind);
    static QString binary(Kind kind);
    static QString name(Kind kind);  // "ngircd", "inspircd", "ircd-hybrid"
    // Where the files of the ircd-hybrid package are unpacked when the package itself is not
    // installed: $TQ4_IRCD_HYBRID_ROOT, else /usr/local/lib/tarvoquinzo4-tests/ircd-hybrid.
    static QString hybridRoot();

    // Starts a server and returns once a client has registered on it (001 and the end of the
    // message of the day). Returns nullptr, with the server's output in a qWarning, when the
    // binary is missing or the server does not come up within about 10 s.
    static std::unique_ptr<IrcServerProcess> start(Kind kind, const Options& options);
    static std::unique_ptr<IrcServerProcess> start(Kind kind) { return start(kind, Options()); }

    ~IrcServerProcess();
    IrcServerProcess(const IrcServerProcess&) = delete;
    IrcServerProcess& operator=(const IrcServerProcess&) = delete;

    quint16 port() const { return port_; }
    quint16 tlsPort() const { return tlsPort_; }  // 0 without TLS
    QString host() const { return QStringLiteral("127.0.0.1"); }
    Kind kind() const { return kind_; }
    QString serverName() const { return serverName_; }
    qint64 processId() const;
    bool isRunning() const;
    QByteArray log() const;  // everything the server wrote so far

    // SIGTERM by process id, a bounded wait, then SIGKILL. Safe to call twice.
    void stop();

private:
    friend class LinkedServers;
    friend class ServicesNetwork;
    friend class LinkedNetwork;
    IrcServerProcess(Kind kind, Options options, quint16 port);
    bool launch(int timeoutMs);
    QString configText() const;

    Kind kind_;
    Options options_;
    quint16 port_;
    quint16 tlsPort_ = 0;
    QString serverName_;
    QString token_;     // in the ADMIN reply, to tell this server from another on the port
    QString serverId_;  // InspIRCd's SID, set by LinkedServers (empty: its own choice)
    QString linkText_;  // the link blocks, set by LinkedServers
    QTemporaryDir dir_;
    QProcess process_;
};

// GoogleTest prints a test's parameter with this: "ngircd" rather than its bytes.
inline void PrintTo(IrcServerProcess::Kind kind, std::ostream* os) {
    *os << IrcServerProcess::name(kind).toStdString();
}

// A TCP relay on 127.0.0.1 in front of a port, on a thread of its own so that it carries
// what passes while the test's thread is busy. cut() closes every connection it carries and
// its listening port, so that new attempts are refused; heal() listens on the same port again.
class TcpRelay {
public:
    // Listens on a free port; port() is 0 when that failed.
    explicit TcpRelay(quint16 targetPort);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    quint16 port() const { return port_; }
    void cut();
    // Returns false when the port could not be taken again.
    bool heal();
    int connectionsAccepted() const;

private:
    class Worker;
    quint16 port_ = 0;
    std::unique_ptr<QThread> thread_;
    Worker* worker_ = nullptr;  // lives in thread_
};

class RawIrcClient;

// Two servers of one kind (ngircd or InspIRCd) linked to each other through a TcpRelay:
// clients on either see one network, and a test breaks the link (a netsplit) and heals it.
// Server 0 is "a.tq4.test" and makes the link; server 1 is "b.tq4.test" and waits for it.
//
// What a client receives, measured on Debian 12's ngircd 26.1 and InspIRCd 3.15 (the test
// Linked.ASplitIsAQuitWithTheServerNamesAndTheHealIsAJoinPerChannel checks it):
//
// On a cut, at once: for each user of the other side that shares a channel with the client,
// one QUIT whose reason is the two server names, the client's own server first:
//     on a:  :Bruno!~Bruno@127.0.0.1 QUIT :a.tq4.test b.tq4.test
//     on b:  :Anna!~Anna@127.0.0.1 QUIT :b.tq4.test a.tq4.test
// and nothing else: no PART, no KICK, no notice. (InspIRCd writes the user without "~".) The
// users of the other side are gone from every channel; a PRIVMSG to one of them is refused
// with ":a.tq4.test 401 Anna Bruno :No such nick or channel name" (ngircd) or
// ":a.tq4.test 401 Anna Bruno :No such nick" (InspIRCd) while the link is down.
//
// On the heal (the link is made again within 1 to 10 s of heal(): ngircd retries every 5 s,
// InspIRCd every second here): for each user of the other side and each channel the client
// shares with him, a plain JOIN, in the order of the other server's burst, followed for a
// channel operator by a MODE from his server:
//     ngircd:    :Anna!~Anna@127.0.0.1 JOIN :#TB4S4711
//                :a.tq4.test MODE #TB4S4711 +o Anna
//     InspIRCd:  :Anna!Anna@127.0.0.1 JOIN :#TB4S4711
//                :a.tq4.test MODE #TB4S4711 +o :Anna
// No NICK, no 353, no topic: the membership is back as before the split, and private
// messages cross again.
class LinkedServers {
public:
    using Kind = IrcServerProcess::Kind;

    // Returns once the link is up and each server sees a client of the other (bounded
    // wait), or nullptr with a qWarning. kind is Ngircd or Inspircd.
    static std::unique_ptr<LinkedServers> start(Kind kind);
    // The same, with the options of server i (0 or 1) set by configure before it starts.
    static std::unique_ptr<LinkedServers> start(
        Kind kind, const std::function<void(int i, IrcServerProcess::Options&)>& configure);
    ~LinkedServers();

    Kind kind() const { return kind_; }
    quint16 port(int i) const { return servers_[i]->port(); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    IrcServerProcess& server(int i) { return *servers_[i]; }
    QString serverName(int i) const { return servers_[i]->serverName(); }

    // Breaks the link; both servers notice at once.
    void cut();
    // Lets the link be made again; the servers reconnect on their own within a few seconds.
    bool heal();

    // True once each server sees a client of the other (a probe client on each asks ISON).
    bool waitUntilLinked(int timeoutMs = 30000);
    // True once neither server sees the other's probe.
    bool waitUntilSplit(int timeoutMs = 30000);

    // The QUIT reason that clients on server i see for the users of the other side.
    QByteArray splitReason(int i) const;
    // Whether line is the QUIT of nick at a split of this pair, seen on either side.
    bool isSplitQuit(const QByteArray& line, const QByteArray& nick) const;
    // Consumes client's lines up to the split QUIT of nick; false when time runs out first.
    bool waitForSplitQuit(RawIrcClient& client, const QByteArray& nick, int timeoutMs = 15000);
    // Consumes client's lines up to the JOIN of nick to channel after a heal.
    static bool waitForNetJoin(RawIrcClient& client, const QByteArray& nick,
                               const QByteArray& channel, int timeoutMs = 30000);

private:
    explicit LinkedServers(Kind kind) : kind_(kind) {}
    bool probesSeeEachOther(bool* answered);

    Kind kind_;
    std::unique_ptr<IrcServerProcess> servers_[2];
    std::unique_ptr<TcpRelay> relay_;
    std::unique_ptr<RawIrcClient> probes_[2];
};

// Two ngircd servers linked to each other.
struct LinkedNgircdPair {
    static std::unique_ptr<LinkedServers> start() {
        return LinkedServers::start(IrcServerProcess::Kind::Ngircd);
    }
};

// The nicknames of an ISON reply (303 me :nick nick ...), as the server wrote them.
QList<QByteArray> isonNames(const QByteArray& line);
// Waits ms without a busy loop: the relays, servers and clients of this thread go on
// meanwhile.
void pauseMs(int ms);

// A TCP port on 127.0.0.1 that was free a moment ago: the caller binds it soon or retries.
quint16 freeLocalPort();

// A bare IRC connection for tests: writes lines as given, answers PING, and keeps what arrives
// as whole lines. Waits run a local event loop, so other sockets of the thread keep working.
class RawIrcClient {
public:
    RawIrcClient(QString host, quint16 port);

    bool connectToServer(int timeoutMs = 5000);
    void send(const QByteArray& line);  // CR LF is appended

    // Sends NICK and USER; waitUntilReady() then waits for 376 or 422. InspIRCd holds every
    // registration for a second, so start several clients first and wait for them after.
    void sendRegistration(const QByteArray& nick);
    bool waitUntilReady(int timeoutMs = 10000);
    bool registerAs(const QByteArray& nick, int timeoutMs = 10000);

    // Consumes received lines in order up to the first one for which match is true and
    // returns it; nullopt when the time runs out or the connection ends first.
    std::optional<QByteArray> waitFor(const std::function<bool(const QByteArray&)>& match,
                                      int timeoutMs = 5000);
    std::optional<QByteArray> waitForCommand(const QByteArray& command, int timeoutMs = 5000);

    const QList<QByteArray>& history() const { return history_; }  // every line received
    QByteArray nick() const { return nick_; }
    QTcpSocket& socket() { return socket_; }

    // The command of a raw line: the word after the optional tags and prefix.
    static QByteArray commandOf(const QByteArray& line);

private:
    void readLines();

    QString host_;
    quint16 port_;
    QByteArray nick_;
    QTcpSocket socket_;
    QByteArray buffer_;
    QList<QByteArray> pending_;
    QList<QByteArray> history_;
};

}  // namespace tq4::test
