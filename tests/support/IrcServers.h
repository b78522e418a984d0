#pragma once

// Real IRC servers for the tests: Debian's ngircd and InspIRCd, started in the foreground on
// 127.0.0.1 with a free port and a generated configuration, and stopped by process id.
// A small raw client drives them from the tests without going through the game's own client.
// Start servers from a thread that outlives them (the main thread): a server started as root
// gets SIGTERM when the thread that started it ends.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace tq4::test {

class IrcServerProcess {
public:
    enum class Kind { Ngircd, Inspircd };

    struct Options {
        int pingTimeoutSeconds = 0;  // 0: the server's default; ngircd takes at least 5
        QString serverName;          // empty: "irc.tq4.test"
        bool motd = true;            // false: no message of the day, registration ends with 422
        QString extraConfig;         // appended verbatim to the generated configuration
        // The limits as Debian ships the servers (ngircd: nicknames of at most 9 characters,
        // its penalties for fast clients; InspIRCd: its flood threshold and fake lag), for
        // tests where a limit matters. Connections per address stay unlimited.
        bool debianLimits = false;
    };

    static bool available(Kind kind);
    static QString binary(Kind kind);
    static QString name(Kind kind);  // "ngircd", "inspircd"

    // Starts a server and returns once a client has registered on it (001 and the end of the
    // message of the day). Returns nullptr, with the server's output in a qWarning, when the
    // binary is missing or the server does not come up within about 10 s.
    static std::unique_ptr<IrcServerProcess> start(Kind kind, const Options& options);
    static std::unique_ptr<IrcServerProcess> start(Kind kind) { return start(kind, Options()); }

    ~IrcServerProcess();
    IrcServerProcess(const IrcServerProcess&) = delete;
    IrcServerProcess& operator=(const IrcServerProcess&) = delete;

    quint16 port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    Kind kind() const { return kind_; }
    QString serverName() const { return serverName_; }
    qint64 processId() const;
    bool isRunning() const;
    QByteArray log() const;  // everything the server wrote so far

    // SIGTERM by process id, a bounded wait, then SIGKILL. Safe to call twice.
    void stop();

private:
    friend class LinkedNgircdPair;
    IrcServerProcess(Kind kind, Options options, quint16 port);
    bool launch(int timeoutMs);
    QString configText() const;

    Kind kind_;
    Options options_;
    quint16 port_;
    QString serverName_;
    QString token_;     // in the ADMIN reply, to tell this server from another on the port
    QString linkText_;  // ngircd [Server] blocks, set by LinkedNgircdPair
    QTemporaryDir dir_;
    QProcess process_;
};

// GoogleTest prints a test's parameter with this: "ngircd" rather than its bytes.
inline void PrintTo(IrcServerProcess::Kind kind, std::ostream* os) {
    *os << IrcServerProcess::name(kind).toStdString();
}

// Two ngircd servers linked to each other: clients on either see the same network.
class LinkedNgircdPair {
public:
    // Returns once each server lists the other (bounded wait), or nullptr with a qWarning.
    static std::unique_ptr<LinkedNgircdPair> start();

    quint16 port(int i) const { return servers_[i]->port(); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    IrcServerProcess& server(int i) { return *servers_[i]; }

private:
    std::unique_ptr<IrcServerProcess> servers_[2];
};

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
