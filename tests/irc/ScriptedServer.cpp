/*
 * Runs a loopback TCP or TLS server that plays the server side of an IRC conversation inside a
 * test's own event loop. Bytes from the current socket gather in buffer_, are cut into lines,
 * recorded in received and then passed to onLine, whose replies go back through send and sendRaw.
 * A newer connection takes over from the older one and resets the per-connection state, while
 * received keeps growing across connections. The rest are helpers that filter recorded lines and
 * make a throwaway certificate.
 */
#include "ScriptedServer.h"

#include <sys/socket.h>
#include <QFile>
#include <QProcess>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

namespace tq4::irc::test {

// Null certificate and key select the plain-text branch of the other constructor.
ScriptedServer::ScriptedServer() : ScriptedServer(QSslCertificate(), QSslKey()) {}

ScriptedServer::ScriptedServer(const QSslCertificate& certificate, const QSslKey& key) {
    if (!certificate.isNull()) {
        auto* ssl = new QSslServer;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(certificate);
        config.setPrivateKey(key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->setSslConfiguration(config);
        server_.reset(ssl);
        // Reading starts once the handshake is done.
        connect(ssl, &QSslServer::pendingConnectionAvailable, this,
                &ScriptedServer::onNewConnection);
    } else {
        server_ = std::make_unique<QTcpServer>();
        connect(server_.get(), &QTcpServer::newConnection, this, &ScriptedServer::onNewConnection);
    }
    // Port 0 lets the system pick a free port, which port() then reports.
    server_->listen(QHostAddress::LocalHost, 0);
}

ScriptedServer::~ScriptedServer() {
    // Aborting here lets the disconnected handler run while client_ and clientGone_ still exist;
    // server_ is declared before them, so it and the sockets it owns are destroyed after them.
    if (client_) client_->abort();
}

void ScriptedServer::onNewConnection() {
    while (server_->hasPendingConnections()) {
        QTcpSocket* s = server_->nextPendingConnection();
        // The abort emits disconnected while client_ is still the old socket, which sets
        // clientGone_; that is why the flag is cleared further down, after the switch.
        if (client_) client_->abort();
        client_ = s;
        buffer_.clear();
        gotUser_ = false;
        clientGone_ = false;
        connect(s, &QTcpSocket::readyRead, this, &ScriptedServer::onReadyRead);
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // The comparison keeps a late signal from a replaced socket from marking the new
            // client as gone.
            if (s == client_) clientGone_ = true;
        });
    }
}

void ScriptedServer::onReadyRead() {
    if (!client_) return;
    buffer_ += client_->readAll();
    qsizetype lf;
    // One read may hold several lines or part of one. With "NICK Anna\r\nUSE", lf is 10, the line
    // becomes "NICK Anna" once its CR is cut, and "USE" waits for the next read.
    while ((lf = buffer_.indexOf('\n')) >= 0) {
        QByteArray line = buffer_.left(lf);
        buffer_.remove(0, lf + 1);
        if (line.endsWith('\r')) line.chop(1);
        if (!handlesCap && line.startsWith("CAP ")) {
            // As a server without CAP answers it; nothing a test looks at.
            if (!silent) send(":irc.scripted 421 * CAP :Unknown command");
            continue;
        }
        received.append(line);
        if (autoWelcome && !silent) {
            if (line.startsWith("NICK ")) nick_ = line.mid(5);
            if (line.startsWith("USER ")) gotUser_ = true;
            // Needs USER first: a NICK before it is just remembered, while a NICK after it brings
            // another welcome.
            if (gotUser_ && (line.startsWith("USER ") || line.startsWith("NICK "))) welcome(nick_);
        }
        // Runs after the line is recorded and any automatic welcome is sent, so the callback
        // already finds the line in received.
        if (onLine) onLine(line);
    }
}

void ScriptedServer::send(const QByteArray& line) {
    sendRaw(line + "\r\n");
}

void ScriptedServer::sendRaw(const QByteArray& bytes) {
    if (client_ && !silent) {
        client_->write(bytes);
        client_->flush();
    }
}

void ScriptedServer::welcome(const QByteArray& nick, bool motd) {
    send(":irc.scripted 001 " + nick + " :Welcome " + nick);
    send(":irc.scripted 002 " + nick + " :Your host is irc.scripted");
    send(":irc.scripted 003 " + nick + " :This server was created today");
    send(":irc.scripted 004 " + nick + " irc.scripted scripted-1 io ntk");
    if (motd) {
        send(":irc.scripted 375 " + nick + " :- irc.scripted message of the day");
        send(":irc.scripted 372 " + nick + " :- benvenuti");
        send(":irc.scripted 376 " + nick + " :End of /MOTD command.");
    } else {
        send(":irc.scripted 422 " + nick + " :MOTD File is missing");
    }
}

void ScriptedServer::closeClient() {
    if (!client_) return;
    // Unlike abort, this lets bytes still waiting be written first, so a line sent just before the
    // close goes out.
    client_->disconnectFromHost();
}

void ScriptedServer::resetClient() {
    if (!client_) return;
    // SO_LINGER with a zero time makes close() send RST instead of FIN.
    struct linger l = {1, 0};
    ::setsockopt(int(client_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    // Closes the descriptor at once, so the linger option has to be set before it.
    client_->abort();
}

bool ScriptedServer::waitForClient(int timeoutMs) {
    return QTest::qWaitFor([this] { return hasClient(); }, timeoutMs);
}

QByteArray ScriptedServer::waitForLine(const QByteArray& start, int timeoutMs) {
    // Kept across polls so that each line is checked once; starting at 0 means a line received
    // before the call also matches.
    qsizetype seen = 0;
    QByteArray found;
    (void)QTest::qWaitFor(
        [&] {
            for (; seen < received.size(); ++seen) {
                if (received[seen].startsWith(start)) {
                    found = received[seen];
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QList<QByteArray> startingWith(const QList<QByteArray>& list, const QByteArray& start) {
    QList<QByteArray> out;
    for (const QByteArray& l : list) {
        if (l.startsWith(start)) out.append(l);
    }
    return out;
}

TestCertificate TestCertificate::make() {
    TestCertificate out;
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
             QStringLiteral("-out"), cert});
    // Also covers a tool that cannot be started: both members stay null, which callers test for.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return out;
    QFile k(key), c(cert);
    if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly)) return out;
    // The key can be read without a passphrase because of -nodes. Both files must be read before
    // returning, since dir deletes them when it goes out of scope.
    out.key = QSslKey(k.readAll(), QSsl::Ec);
    out.certificate = QSslCertificate(c.readAll());
    return out;
}

}  // namespace tq4::irc::test
