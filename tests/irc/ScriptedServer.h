#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace tq4::irc::test {

// A loopback IRC "server" that says exactly what a test tells it to, for the replies a real
// server will not give on demand (433 twice, 422, over-long lines, a reset, silence).
// Listens on 127.0.0.1 only; serves one client at a time (the latest).
class ScriptedServer : public QObject {
public:
    // With a certificate and key the server speaks TLS.
    ScriptedServer();
    ScriptedServer(const QSslCertificate& certificate, const QSslKey& key);
    ~ScriptedServer() override;

    quint16 port() const { return server_->serverPort(); }

    // Called for every whole line the client sends (without CR LF).
    std::function<void(const QByteArray& line)> onLine;
    // When true (the default) NICK and USER are answered with a welcome and a MOTD.
    bool autoWelcome = true;
    // When false the server never writes anything, TLS handshake included.
    bool silent = false;
    // When false (the default) the server has no CAP: it answers each CAP line with 421 and
    // neither keeps it in received nor hands it to onLine. When true CAP lines are the
    // test's, like any other.
    bool handlesCap = false;

    void send(const QByteArray& line);  // CR LF appended
    void sendRaw(const QByteArray& bytes);
    // 001..004 and either the MOTD (375, 372, 376) or 422.
    void welcome(const QByteArray& nick, bool motd = true);
    void closeClient();  // an orderly close (FIN)
    void resetClient();  // an abortive close (RST)

    bool hasClient() const { return !client_.isNull(); }
    // The last client closed its end (or was closed by this server).
    bool clientGone() const { return clientGone_; }
    bool waitForClient(int timeoutMs = 5000);
    // Waits for a received line that starts with start; returns it or an empty array.
    QByteArray waitForLine(const QByteArray& start, int timeoutMs = 5000);
    // Every line received so far, in order.
    QList<QByteArray> received;

private:
    void onNewConnection();
    void onReadyRead();

    std::unique_ptr<QTcpServer> server_;
    QPointer<QTcpSocket> client_;
    QByteArray buffer_;
    QByteArray nick_;
    bool gotUser_ = false;
    bool clientGone_ = false;
};

// The lines of list that start with start, in order.
QList<QByteArray> startingWith(const QList<QByteArray>& list, const QByteArray& start);

// A self-signed certificate for 127.0.0.1 made with the openssl tool; null when it is missing.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    static TestCertificate make();
};

}  // namespace tq4::irc::test
