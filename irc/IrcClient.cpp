#include "IrcClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <exception>
#include <utility>

namespace tq4::irc {

Q_LOGGING_CATEGORY(lcIrc, "tarvoquinzo4.irc")

namespace {

constexpr char16_t kCtcpDelimiter = 0x01;

// The token of the client's WHOX queries, which tells their 354 replies from others'.
constexpr char kWhoxToken[] = "153";

// The longest run of handlers between two reads of the socket.
constexpr qint64 kDispatchSliceMs = 25;

bool isValidCommand(QByteArrayView command) {
    if (command.isEmpty()) return false;
    const bool numeric =
        command.size() == 3 &&
        std::all_of(command.begin(), command.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (numeric) return true;
    return std::all_of(command.begin(), command.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool holdsLineBreakOrNul(QStringView s) {
    return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(u'\0'));
}

// Bytes of the UTF-8 form of one character starting at text[i]; sets units to its UTF-16
// length. An unpaired surrogate is written as U+FFFD (3 bytes).
qsizetype utf8Length(QStringView text, qsizetype i, qsizetype& units) {
    const char16_t c = text[i].unicode();
    units = 1;
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode())) {
        units = 2;
        return 4;
    }
    return 3;
}

QString numericGroup(int code) {
    if (code >= 1 && code <= 4) return QStringLiteral("WELCOME");
    if (code == 5) return QStringLiteral("ISUPPORT");
    if ((code >= 250 && code <= 255) || code == 265 || code == 266) return QStringLiteral("LUSERS");
    if (code == 353 || code == 366) return QStringLiteral("NAMES");
    if (code >= 331 && code <= 333) return QStringLiteral("TOPIC");
    if (code == 372 || code == 375 || code == 376) return QStringLiteral("MOTD");
    if (code >= 311 && code <= 319) return QStringLiteral("WHOIS");
    if (code == 324 || code == 329) return QStringLiteral("MODE");
    return QStringLiteral("REPLY");
}

}  // namespace

IrcClient::IrcClient(QObject* parent) : QObject(parent) {
    for (QTimer* t :
         {&floodTimer_, &connectTimer_, &tlsHandshakeTimer_, &idleTimer_, &pingTimer_}) {
        t->setSingleShot(true);
    }
    connect(&floodTimer_, &QTimer::timeout, this, &IrcClient::flush);
    connect(&connectTimer_, &QTimer::timeout, this, &IrcClient::onConnectTimeout);
    connect(&tlsHandshakeTimer_, &QTimer::timeout, this, &IrcClient::onTlsHandshakeTimeout);
    connect(&idleTimer_, &QTimer::timeout, this, &IrcClient::onIdle);
    connect(&pingTimer_, &QTimer::timeout, this, &IrcClient::onPingTimeout);
    capTimer_.setSingleShot(true);
    connect(&capTimer_, &QTimer::timeout, this, &IrcClient::onCapTimeout);
}

IrcClient::~IrcClient() {
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

void IrcClient::setSettings(const ConnectionSettings& settings) {
    settings_ = settings;
    if (!isConnected()) currentNick_ = settings_.nick;
}

void IrcClient::setStatus(Status status) {
    if (status_ == status) return;
    status_ = status;
    Q_EMIT statusChanged(status);
}

// --- connecting ---------------------------------------------------------------------------

void IrcClient::connectToServer(const ConnectionSettings& settings) {
    if (status_ != Status::Disconnected) disconnectFromServer();

    settings_ = settings;
    // A user name cannot hold blanks: the first word of USER is the whole field.
    settings_.userName = settings_.userName.simplified().section(u' ', 0, 0);
    if (settings_.userName.isEmpty() || settings_.userName.startsWith(u':')) {
        settings_.userName = ConnectionSettings().userName;
    }
    currentNick_ = settings_.nick;
    welcomed_ = false;
    readySent_ = false;
    triedNicks_.clear();
    takenLength_ = 0;
    fitLength_ = 0;
    nicknameRefusals_.clear();
    lastError_.clear();
    closeCause_ = CloseCause::User;
    closeDetail_.clear();
    pongTokens_.clear();
    closePending_ = false;
    rejected_.reset();
    caFailure_.reset();
    sasl_ = Sasl::Idle;
    loginRefusal_ = 0;
    account_.clear();
    whox_ = false;
    accounts_.clear();
    away_.clear();
    lookups_.clear();
    lookedUp_.clear();
    // The nicknames watched stay: they are asked for again once this server has said that
    // it takes MONITOR.
    monitorLimit_.reset();
    caseMapping_ = CaseMapping::Rfc1459;
    answers_.setCaseMapping(caseMapping_);
    memberPrefixes_ = QStringLiteral("@+");
    channels_.clear();
    addresses_.clear();
    pruneAddressesAt_ = kMaxAddresses;
    lines_.clear();
    injected_.clear();
    flood_.clear();
    flood_.setBurst(settings_.floodBurst);
    flood_.setInterval(settings_.floodIntervalMs);
    ++connectionId_;

    setStatus(Status::Connecting);
    openSocket();
}

bool IrcClient::openSocket() {
    if (settings_.login.method == SaslLogin::Method::External && !settings_.tls) {
        // The certificate that EXTERNAL stands on travels only in a TLS handshake.
        failConnect(ConnectError::LoginUnavailable, QString());
        return false;
    }
    if (settings_.tls) {
        if (!QSslSocket::supportsSsl()) {
            failConnect(ConnectError::TlsUnavailable, QString());
            return false;
        }
        auto* ssl = new QSslSocket(this);
        socket_ = ssl;
        if (!addAuthorities(*ssl)) return false;
        if (settings_.login.method == SaslLogin::Method::External && !addClientCertificate(*ssl))
            return false;
        connect(ssl, &QSslSocket::encrypted, this, &IrcClient::onEncrypted);
        connect(ssl, &QSslSocket::sslErrors, this, &IrcClient::onSslErrors);
        // A plain-text server waits for a line that never comes: without a limit of its own
        // the handshake would wait for the whole connect time limit and say nothing useful.
        connect(ssl, &QSslSocket::connected, this,
                [this] { tlsHandshakeTimer_.start(std::max(settings_.tlsHandshakeTimeoutMs, 0)); });
    } else {
        socket_ = new QTcpSocket(this);
        connect(socket_, &QTcpSocket::connected, this, &IrcClient::onSocketConnected);
    }
    connect(socket_, &QTcpSocket::readyRead, this, &IrcClient::onReadyRead);
    connect(socket_, &QTcpSocket::errorOccurred, this, &IrcClient::onSocketError);
    connect(socket_, &QTcpSocket::disconnected, this, &IrcClient::onSocketDisconnected);

    connectTimer_.start(std::max(settings_.connectTimeoutMs, 0));
    if (settings_.tls) {
        static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(settings_.host, settings_.port);
    } else {
        socket_->connectToHost(settings_.host, settings_.port);
    }
    return true;
}

bool IrcClient::addClientCertificate(QSslSocket& socket) {
    const SaslLogin& login = settings_.login;
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(login.certificateFile, QSsl::Pem);
    if (certificates.isEmpty()) {
        failConnect(ConnectError::LoginUnavailable, login.certificateFile);
        return false;
    }
    const QString keyPath = login.keyFile.isEmpty() ? login.certificateFile : login.keyFile;
    QFile keyFile(keyPath);
    QSslKey key;
    if (keyFile.open(QIODevice::ReadOnly)) {
        const QByteArray pem = keyFile.readAll();
        for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
            key = QSslKey(pem, algorithm, QSsl::Pem);
            if (!key.isNull()) break;
        }
    }
    if (key.isNull()) {
        failConnect(ConnectError::LoginUnavailable, keyPath);
        return false;
    }
    socket.setLocalCertificate(certificates.first());
    socket.setPrivateKey(key);
    return true;
}

void IrcClient::onSocketConnected() {
    // Short lines sent in pairs: without this, Nagle's algorithm holds the second behind the
    // first's acknowledgement, up to the peer's 40 ms delayed ACK.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startRegistration();
}

void IrcClient::onEncrypted() {
    tlsHandshakeTimer_.stop();
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startRegistration();
}

// Reading a folder such as /etc/ssl/certs takes a noticeable fraction of a second on the
// GUI thread: a source is read again only when it changed on the disc.
const CaSource::Loaded& IrcClient::loadCached(const CaSource& source) {
    const QFileInfo info(source.path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const QString key = QString::number(int(source.kind)) + u':' + source.path;
    auto it = caCache_.find(key);
    if (it == caCache_.end() || it->modified != modified || !modified.isValid())
        it = caCache_.insert(key, CachedCaSource{modified, source.load()});
    return it->loaded;
}

bool IrcClient::addAuthorities(QSslSocket& socket) {
    QList<QSslCertificate> extra = settings_.extraCaCertificates;
    // What the environment names is passed over when it gives nothing, as OpenSSL and every
    // other program on the system do: a stale SSL_CERT_DIR entry must not keep the game off
    // every server. The sources of the settings are the player's own, and fail the connect.
    if (settings_.environmentCaSources) {
        for (const CaSource& source : CaSource::fromEnvironment()) {
            const CaSource::Loaded& loaded = loadCached(source);
            if (loaded.problem != CaSource::Problem::None)
                qCWarning(lcIrc) << "passed over" << source.origin << source.path
                                 << "which gives no certificate";
            extra += loaded.certificates;
        }
    }
    for (const CaSource& source : settings_.caSources) {
        const CaSource::Loaded& loaded = loadCached(source);
        if (loaded.problem != CaSource::Problem::None) {
            caFailure_ = CaSourceFailure{source, loaded.problem};
            failConnect(ConnectError::CaSource, source.path);
            return false;
        }
        extra += loaded.certificates;
    }
    if (extra.isEmpty()) return true;
    // Qt looks the system's authorities up on demand only while no authority has been added:
    // the extra ones go with the system's, listed in full.
    QSslConfiguration config = socket.sslConfiguration();
    QList<QSslCertificate> authorities = config.caCertificates();
    authorities += QSslConfiguration::systemCaCertificates();
    QSet<QSslCertificate> seen(authorities.cbegin(), authorities.cend());
    for (const QSslCertificate& c : extra) {
        if (seen.contains(c)) continue;
        seen.insert(c);
        authorities.append(c);
    }
    config.setCaCertificates(authorities);
    socket.setSslConfiguration(config);
    return true;
}

void IrcClient::onSslErrors(const QList<QSslError>& errors) {
    auto* ssl = qobject_cast<QSslSocket*>(socket_);
    if (ssl == nullptr) return;
    const QSslCertificate peer = ssl->peerCertificate();
    const QByteArray digest = peer.digest(QCryptographicHash::Sha256);
    if (!peer.isNull() && settings_.acceptedCertificates.contains(digest)) {
        // The user trusts this very certificate: what its chain lacks is forgiven, nothing
        // else (an error about a certificate the server did not show still fails).
        const QList<QSslCertificate> chain = ssl->peerCertificateChain();
        const bool ofItsChain =
            std::all_of(errors.cbegin(), errors.cend(), [&](const QSslError& e) {
                return chain.contains(e.certificate()) || e.certificate() == peer;
            });
        if (ofItsChain) {
            qCInfo(lcIrc) << "accepted the server's certificate the user trusts despite" << errors;
            ssl->ignoreSslErrors(errors);
            return;
        }
    }
    // Not ignored: the handshake fails and the reasons go into the connect failure.
    rejected_ = RejectedCertificate{peer, digest, errors};
}

void IrcClient::onConnectTimeout() {
    // The limit covers the whole way to the end of the welcome: a server that accepts the
    // connection and then says nothing fails like one that never answers.
    if (status_ != Status::Connecting && status_ != Status::Registering) return;
    failConnect(ConnectError::TimedOut, QString());
}

void IrcClient::onTlsHandshakeTimeout() {
    if (status_ != Status::Connecting) return;
    failConnect(ConnectError::TlsNotSpoken, QString());
}

void IrcClient::startRegistration() {
    setStatus(Status::Registering);
    restartKeepalive();
    // Sent first, so that a server with CAP holds the registration until CAP END; one without
    // answers 421, or nothing, and registers as before.
    caps_.start(settings_.login.wanted());
    sendNegotiation("CAP", {QStringLiteral("LS"), QStringLiteral("302")});
    capTimer_.start(std::max(settings_.capTimeoutMs, 0));
    sendLine("NICK", {currentNick_}, std::nullopt, Priority::Immediate);
    sendLine("USER", {settings_.userName, QStringLiteral("0"), QStringLiteral("*")},
             settings_.realName, Priority::Immediate);
}

namespace {

ConnectError kindOf(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::HostNotFoundError:
            return ConnectError::HostNotFound;
        case QAbstractSocket::ConnectionRefusedError:
            return ConnectError::Refused;
        case QAbstractSocket::SocketTimeoutError:
            return ConnectError::TimedOut;
        case QAbstractSocket::NetworkError:
            return ConnectError::NetworkUnreachable;
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInternalError:
        case QAbstractSocket::SslInvalidUserDataError:
            return ConnectError::Tls;
        default:
            return ConnectError::Network;
    }
}

}  // namespace

void IrcClient::failConnectFromSocket() {
    QString detail = socket_->errorString();
    ConnectError kind = kindOf(socket_->error());
    if (rejected_) {
        // The socket's own text is the first of these errors again: each is said once.
        QStringList reasons;
        for (const QSslError& e : rejected_->errors)
            if (!reasons.contains(e.errorString())) reasons.append(e.errorString());
        kind = ConnectError::Tls;
        detail = reasons.join(QStringLiteral("; "));
    } else if (kind == ConnectError::Tls &&
               socket_->error() == QAbstractSocket::SslHandshakeFailedError) {
        // No certificate was found wrong: what came back was no TLS.
        kind = ConnectError::TlsNotSpoken;
    }
    failConnect(kind, detail);
}

void IrcClient::failConnect(ConnectError kind, const QString& detail) {
    qCInfo(lcIrc) << "connecting failed:" << int(kind) << detail;
    resetSocket();
    connectTimer_.stop();
    tlsHandshakeTimer_.stop();
    idleTimer_.stop();
    pingTimer_.stop();
    floodTimer_.stop();
    capTimer_.stop();
    flood_.clear();
    setStatus(Status::Disconnected);
    Q_EMIT connectFailed(kind, detail);
}

// --- closing ------------------------------------------------------------------------------

void IrcClient::disconnectFromServer() {
    if (status_ == Status::Disconnected) return;
    // What was just sent (a last word as the program closes) must reach the server before
    // the socket is dropped: abort() discards the write buffer.
    if (socket_ != nullptr && isConnected()) {
        flush();
        if (socket_ != nullptr) socket_->flush();
    }
    resetSocket();
    closeCause_ = CloseCause::User;
    closeDetail_.clear();
    finishClose();
}

void IrcClient::resetSocket() {
    if (socket_ == nullptr) return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void IrcClient::closeConnection(CloseCause cause, const QString& detail) {
    closeCause_ = cause;
    closeDetail_ = detail;
    resetSocket();
    lines_.clear();
    injected_.clear();
    if (dispatching_) {
        closePending_ = true;
    } else {
        finishClose();
    }
}

void IrcClient::finishClose() {
    closePending_ = false;
    connectTimer_.stop();
    capTimer_.stop();
    tlsHandshakeTimer_.stop();
    idleTimer_.stop();
    pingTimer_.stop();
    floodTimer_.stop();
    flood_.clear();
    lines_.clear();
    injected_.clear();
    if (status_ == Status::Disconnected) return;
    const CloseCause cause = std::exchange(closeCause_, CloseCause::User);
    QString detail = std::exchange(closeDetail_, QString());
    // An ERROR line, dispatched by now, says why the server closed.
    if (cause == CloseCause::Server && detail.isEmpty()) detail = lastError_;
    setStatus(Status::Disconnected);
    if (cause == CloseCause::User) {
        Q_EMIT disconnected();
    } else if (!readySent_) {
        // Closed before the end of the welcome: from the user's side, connecting failed.
        ConnectError kind = ConnectError::ServerClosed;
        switch (cause) {
            case CloseCause::NicknameRefused:
                kind = ConnectError::NicknameRefused;
                break;
            case CloseCause::NoPong:
                kind = ConnectError::TimedOut;
                break;
            case CloseCause::Broken:
                kind = ConnectError::Network;
                break;
            case CloseCause::LoginRefused:
                kind = ConnectError::LoginRefused;
                break;
            case CloseCause::LoginUnavailable:
                kind = ConnectError::LoginUnavailable;
                break;
            case CloseCause::User:
            case CloseCause::Server:
                break;
        }
        Q_EMIT connectFailed(kind, detail);
    } else {
        Q_EMIT connectionLost(cause == CloseCause::Broken   ? LossReason::Broken
                              : cause == CloseCause::NoPong ? LossReason::NoPong
                                                            : LossReason::ServerClosed,
                              detail);
        Q_EMIT disconnected();
    }
}

void IrcClient::onSocketError() {
    if (socket_ == nullptr) return;
    if (status_ == Status::Connecting) {
        failConnectFromSocket();
        return;
    }
    qCInfo(lcIrc) << "connection broken:" << socket_->errorString();
    // A close by the server also arrives here first, as RemoteHostClosedError.
    if (socket_->error() != QAbstractSocket::RemoteHostClosedError) {
        closeCause_ = CloseCause::Broken;
        closeDetail_ = socket_->errorString();
    }
    onSocketDisconnected();
}

void IrcClient::onSocketDisconnected() {
    if (socket_ == nullptr) return;
    if (status_ == Status::Connecting) {
        failConnectFromSocket();
        return;
    }
    // Lines that came with the close are still dispatched, then the close.
    if (closeCause_ == CloseCause::User) closeCause_ = CloseCause::Server;  // nobody asked for it
    onReadyRead();
    resetSocket();
    closePending_ = true;
    drain();
}

// --- keepalive ----------------------------------------------------------------------------

void IrcClient::restartKeepalive() {
    pingTimer_.stop();
    idleTimer_.start(std::max(settings_.idlePingMs, 0));
}

void IrcClient::onIdle() {
    if (!isConnected()) return;
    sendLine("PING", {}, settings_.host.isEmpty() ? QStringLiteral("keepalive") : settings_.host,
             Priority::Immediate);
    pingTimer_.start(std::max(settings_.pingTimeoutMs, 0));
}

void IrcClient::onPingTimeout() {
    if (!isConnected()) return;
    qCInfo(lcIrc) << "no answer to PING: the connection is taken as broken";
    closeConnection(CloseCause::NoPong, QString());
}

// --- sending ------------------------------------------------------------------------------

std::optional<QByteArray> IrcClient::formatLine(QByteArrayView command, const QStringList& middle,
                                                const std::optional<QString>& trailing) {
    if (!isValidCommand(command)) return std::nullopt;
    QByteArray line = command.toByteArray();
    for (const QString& p : middle) {
        if (p.isEmpty() || p.startsWith(u':') || p.contains(u' ') || holdsLineBreakOrNul(p)) {
            return std::nullopt;
        }
        line += ' ';
        line += p.toUtf8();
    }
    if (trailing) {
        if (holdsLineBreakOrNul(*trailing)) return std::nullopt;
        line += " :";
        line += trailing->toUtf8();
    }
    if (line.size() + 2 > kMaxLineBytes) return std::nullopt;
    return line;
}

bool IrcClient::sendLine(QByteArrayView command, const QStringList& middle,
                         const std::optional<QString>& trailing, Priority priority) {
    std::optional<QByteArray> line = formatLine(command, middle, trailing);
    if (!line) {
        qCWarning(lcIrc) << "refused to send a malformed or over-long" << command << "line";
        return false;
    }
    if (socket_ == nullptr || !isConnected()) {
        qCDebug(lcIrc) << "not connected; dropped" << command;
        return false;
    }
    if (!flood_.push(std::move(*line), priority)) {
        qCInfo(lcIrc) << "too many lines waiting; dropped an automatic" << command;
        return false;
    }
    flush();
    return true;
}

void IrcClient::flush() {
    if (socket_ == nullptr) return;
    for (QByteArray& line : flood_.takeReady()) {
        socket_->write(line + "\r\n");
        Q_EMIT lineSent(loggableLine(line));
        if (socket_ == nullptr) return;  // a handler of lineSent closed the connection
    }
    const qint64 next = flood_.msUntilNext();
    if (next >= 0) {
        floodTimer_.start(int(std::max<qint64>(next, 0)));
    } else {
        floodTimer_.stop();
    }
}

void IrcClient::sendNegotiation(QByteArrayView command, const QStringList& middle,
                                const std::optional<QString>& trailing) {
    // Written at once and left out of the flood pace: servers take the negotiation before
    // they count a client's lines, and counting it would hold the first answers of the
    // session back by as many intervals.
    const std::optional<QByteArray> line = formatLine(command, middle, trailing);
    if (!line || socket_ == nullptr || !isConnected()) return;
    socket_->write(*line + "\r\n");
    Q_EMIT lineSent(loggableLine(*line));
}

QByteArray IrcClient::loggableLine(const QByteArray& line) {
    // "AUTHENTICATE PLAIN" and the bare "+" say nothing; any other payload is a credential.
    static const QByteArray command = QByteArrayLiteral("AUTHENTICATE ");
    if (!line.startsWith(command)) return line;
    const QByteArray payload = line.sliced(command.size());
    if (payload == "+" || payload == "*" || payload == "PLAIN" || payload == "EXTERNAL")
        return line;
    return command + "****";
}

QStringList IrcClient::splitMessage(QStringView target, QStringView text) {
    // What the server relays: ":prefix PRIVMSG target :text" CR LF, within 512 bytes.
    const qsizetype budget = kMaxLineBytes - 2 - kRelayPrefixBytes -
                             qsizetype(sizeof("PRIVMSG ") - 1) - target.toUtf8().size() - 2;
    QStringList pieces;
    if (text.isEmpty() || budget < 4) return pieces;
    qsizetype start = 0;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const qsizetype n = utf8Length(text, i, units);
        if (bytes + n > budget) {
            pieces.append(text.sliced(start, i - start).toString());
            start = i;
            bytes = 0;
        }
        bytes += n;
        i += units;
    }
    pieces.append(text.sliced(start).toString());
    return pieces;
}

bool IrcClient::sendMessage(const QString& target, const QString& text, Priority priority) {
    if (text.isEmpty() || holdsLineBreakOrNul(text)) {
        qCWarning(lcIrc) << "refused to send an empty message or one with a line break";
        return false;
    }
    const QStringList pieces = splitMessage(target, text);
    // Check every piece before sending any, so a message goes out whole or not at all.
    for (const QString& piece : pieces) {
        if (!formatLine("PRIVMSG", {target}, piece)) {
            qCWarning(lcIrc) << "refused to send a message to" << target;
            return false;
        }
    }
    if (pieces.isEmpty()) return false;
    bool ok = true;
    for (const QString& piece : pieces) ok = sendLine("PRIVMSG", {target}, piece, priority) && ok;
    return ok;
}

bool IrcClient::join(const QString& channel, const QString& key) {
    if (key.isEmpty()) return sendLine("JOIN", {channel});
    return sendLine("JOIN", {channel, key});
}

bool IrcClient::part(const QString& channel) {
    return sendLine("PART", {channel});
}

// --- state read by the program ------------------------------------------------------------

QString IrcClient::currentNick() const {
    return isConnected() ? currentNick_ : settings_.nick;
}

bool IrcClient::sameName(QStringView a, QStringView b) const {
    return a.size() == b.size() && foldCase(a, caseMapping_) == foldCase(b, caseMapping_);
}

const IrcChannel* IrcClient::channel(QStringView name) const {
    const QString key = foldCase(name, caseMapping_);
    for (const auto& c : channels_) {
        if (foldCase(c->name(), caseMapping_) == key) return c.get();
    }
    return nullptr;
}

IrcChannel* IrcClient::findChannel(QStringView name) {
    return const_cast<IrcChannel*>(std::as_const(*this).channel(name));
}

const IrcChannel* IrcClient::firstChannel() const {
    return channels_.empty() ? nullptr : channels_.front().get();
}

std::optional<QStringList> IrcClient::firstChannelMembers() const {
    if (channels_.empty()) return std::nullopt;
    return channels_.front()->members();
}

void IrcClient::removeChannel(QStringView name) {
    const QString key = foldCase(name, caseMapping_);
    std::erase_if(channels_,
                  [&](const auto& c) { return foldCase(c->name(), caseMapping_) == key; });
}

// --- receiving ----------------------------------------------------------------------------

void IrcClient::onReadyRead() {
    if (socket_ == nullptr) return;
    const QByteArray data = socket_->readAll();
    if (data.isEmpty()) return;
#ifdef TCP_QUICKACK
    // Acknowledge at once, every time (the kernel drops back to delayed ACKs after a while):
    // servers that leave Nagle's algorithm on would otherwise hold the second of two short
    // lines up to 40 ms behind our acknowledgement of the first.
    const int on = 1;
    ::setsockopt(static_cast<int>(socket_->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on,
                 sizeof on);
#endif
    restartKeepalive();
    lines_.append(data);
    // The lines stay in the buffer, as they came, until they are dispatched: a burst of
    // thousands costs its bytes, not thousands of parsed messages. What must not wait for
    // the dispatch is looked at now: PINGs, and the lines for lineReceived().
    static const QMetaMethod lineReceivedSignal = QMetaMethod::fromSignal(&IrcClient::lineReceived);
    const bool told = isSignalConnected(lineReceivedSignal);
    QList<QByteArray> arrived;
    lines_.visitNewLines([&](QByteArrayView line) {
        if (told) arrived.append(line.toByteArray());
        notePing(line);
    });
    for (const QByteArray& line : std::as_const(arrived)) {
        Q_EMIT lineReceived(line);
        if (socket_ == nullptr) return;  // closed by a handler
    }
    answerPings();
    if (socket_ == nullptr) return;
    // Nothing the handlers do waits, so they run here; a long burst goes on in slices
    // from the event loop (drain()).
    drain();
}

bool IrcClient::hasWaitingLines() const {
    return !injected_.empty() || lines_.hasLine();
}

void IrcClient::scheduleDrain() {
    if (!hasWaitingLines() || drainScheduled_) return;
    drainScheduled_ = true;
    QMetaObject::invokeMethod(this, &IrcClient::drainScheduled, Qt::QueuedConnection);
}

void IrcClient::drainScheduled() {
    drainScheduled_ = false;
    drain();
}

void IrcClient::handleLine(QByteArrayView line) {
    static const QMetaMethod lineReceivedSignal = QMetaMethod::fromSignal(&IrcClient::lineReceived);
    if (isSignalConnected(lineReceivedSignal)) Q_EMIT lineReceived(line.toByteArray());
    if (!notePing(line)) injected_.push_back(line.toByteArray());
    answerPings();
    drain();
}

void IrcClient::answerPings() {
    // Answered before any waiting line is dispatched, even while a handler holds the
    // dispatch, so a handler that takes long does not get the connection timed out. A burst of
    // PINGs in one read is answered once per distinct token: twenty PONGs would use up the flood
    // allowance and hold the user's own lines back for as many seconds.
    const QStringList tokens = std::exchange(pongTokens_, {});
    for (const QString& token : tokens) {
        sendLine("PONG", {}, token, Priority::Immediate);
        if (socket_ == nullptr) return;
    }
}

bool IrcClient::notePing(QByteArrayView line) {
    // Only a PING is parsed here; every other line is parsed when it is dispatched.
    QByteArrayView rest = line.trimmed();
    if (rest.startsWith('@') || rest.startsWith(':')) {
        const qsizetype blank = rest.indexOf(' ');
        rest = blank < 0 ? QByteArrayView() : rest.sliced(blank + 1).trimmed();
    }
    if (rest.startsWith(':')) {  // tags, then a prefix
        const qsizetype blank = rest.indexOf(' ');
        rest = blank < 0 ? QByteArrayView() : rest.sliced(blank + 1).trimmed();
    }
    if (rest.size() < 4 || qstrnicmp(rest.data(), "PING", 4) != 0 ||
        (rest.size() > 4 && rest[4] != ' '))
        return false;
    const std::optional<IrcMessage> msg = parseLine(line);
    if (!msg || msg->command != u"PING") return false;
    constexpr qsizetype kMaxPongsPerRead = 3;
    const QString token = msg->param(0);
    if (!pongTokens_.contains(token) && pongTokens_.size() < kMaxPongsPerRead)
        pongTokens_.append(token);
    return true;
}

std::optional<QByteArray> IrcClient::takeWaitingLine() {
    if (!injected_.empty()) {
        QByteArray line = std::move(injected_.front());
        injected_.pop_front();
        return line;
    }
    const qsizetype droppedBefore = lines_.droppedLines();
    std::optional<QByteArray> line = lines_.takeLine();
    if (lines_.droppedLines() != droppedBefore)
        qCWarning(lcIrc) << "dropped" << lines_.droppedLines() - droppedBefore
                         << "over-long line(s)";
    return line;
}

void IrcClient::drain() {
    // A line given to handleLine() by a handler waits for this loop, in order.
    if (dispatching_) return;
    dispatching_ = true;
    // A long burst is handled in slices, with the socket read (and PINGs answered) between
    // them.
    QElapsedTimer slice;
    slice.start();
    while (hasWaitingLines()) {
        if (slice.elapsed() >= kDispatchSliceMs) {
            scheduleDrain();
            break;
        }
        const std::optional<QByteArray> line = takeWaitingLine();
        if (!line) break;
        const std::optional<IrcMessage> parsed = parseLine(*line);
        if (!parsed) {
            if (!line->trimmed().isEmpty())
                qCWarning(lcIrc) << "ignored a line that is not IRC:"
                                 << line->first(std::min<qsizetype>(line->size(), 80));
            continue;
        }
        // Answered when it arrived.
        if (parsed->command == u"PING") continue;
        const IrcMessage& msg = *parsed;
        try {
            dispatch(msg);
        } catch (const std::exception& e) {
            qCWarning(lcIrc) << "a handler of" << msg.command << "failed:" << e.what();
        } catch (...) {
            qCWarning(lcIrc) << "a handler of" << msg.command << "failed";
        }
    }
    dispatching_ = false;
    if (closePending_ && !hasWaitingLines()) finishClose();
}

bool IrcClient::inAnyChannel(QStringView nick) const {
    return std::any_of(channels_.cbegin(), channels_.cend(),
                       [&](const auto& c) { return c->contains(nick); });
}

void IrcClient::noteAddress(const IrcMessage& msg) {
    if (msg.nick.isEmpty() || msg.user.isEmpty() || msg.host.isEmpty()) return;
    rememberAddress(msg.nick, msg.user + u'@' + msg.host);
}

void IrcClient::rememberAddress(const QString& nick, const QString& userAtHost) {
    if (addresses_.size() >= pruneAddressesAt_) {
        addresses_.removeIf([this](const auto& entry) { return !inAnyChannel(entry.key()); });
        accounts_.removeIf([this](const auto& entry) { return !inAnyChannel(entry.key()); });
        lookedUp_.removeIf([this](const QString& key) { return !inAnyChannel(key); });
        // In a lobby of many thousands the members' addresses alone may pass the limit: the
        // next pruning waits until the book has doubled, so it costs little per line.
        pruneAddressesAt_ = std::max(kMaxAddresses, 2 * addresses_.size());
    }
    addresses_.insert(foldCase(nick, caseMapping_), userAtHost);
}

void IrcClient::forgetAddressUnlessListed(QStringView nick) {
    if (inAnyChannel(nick)) return;
    const QString key = foldCase(nick, caseMapping_);
    addresses_.remove(key);
    accounts_.remove(key);
    away_.remove(key);
    lookedUp_.remove(key);
}

QString IrcClient::addressOf(QStringView nick) const {
    return addresses_.value(foldCase(nick, caseMapping_));
}

void IrcClient::dispatch(const IrcMessage& msg) {
    noteAddress(msg);
    if (!msg.nick.isEmpty()) {
        if (!msg.account.isEmpty()) {
            noteAccount(msg.nick, msg.account);
        } else if (msg.command == u"PRIVMSG" && caps_.isEnabled(QStringLiteral("account-tag"))) {
            // With account-tag, a message without the tag comes from nobody logged in.
            noteAccount(msg.nick, QString());
        }
    }
    const int code = msg.numeric();
    if (code >= 0) {
        handleNumeric(code, msg);
        return;
    }
    using Handler = void (IrcClient::*)(const IrcMessage&);
    // A null handler: known, and handled by nobody (users' notices never reach the program).
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("PRIVMSG"), &IrcClient::handlePrivmsg},
        {QStringLiteral("JOIN"), &IrcClient::handleJoin},
        {QStringLiteral("PART"), &IrcClient::handlePart},
        {QStringLiteral("QUIT"), &IrcClient::handleQuit},
        {QStringLiteral("KICK"), &IrcClient::handleKick},
        {QStringLiteral("NICK"), &IrcClient::handleNick},
        {QStringLiteral("ERROR"), &IrcClient::handleError},
        {QStringLiteral("NOTICE"), &IrcClient::handleNotice},
        {QStringLiteral("PONG"), nullptr},
        {QStringLiteral("MODE"), nullptr},
        {QStringLiteral("CAP"), &IrcClient::handleCap},
        {QStringLiteral("AUTHENTICATE"), &IrcClient::handleAuthenticate},
        {QStringLiteral("ACCOUNT"), &IrcClient::handleAccount},
        {QStringLiteral("AWAY"), &IrcClient::handleAway},
        {QStringLiteral("TOPIC"), nullptr},
        {QStringLiteral("INVITE"), nullptr},
    };
    const auto it = handlers.constFind(msg.command);
    if (it == handlers.cend()) {
        qCDebug(lcIrc) << "ignored command" << msg.command;
        return;
    }
    if (*it != nullptr) (this->**it)(msg);
}

void IrcClient::handleNotice(const IrcMessage& msg) {
    if (msg.params.size() < 2) return;
    const QString& target = msg.params[0];
    if (target != QLatin1String("*") && !sameName(target, currentNick())) return;
    // A user's notice (services among them) is not the server's word; CTCP replies are
    // nobody's business here.
    if (!msg.nick.isEmpty()) {
        if (!msg.params[1].startsWith(kCtcpDelimiter)) Q_EMIT userNotice(msg.nick, msg.params[1]);
        return;
    }
    Q_EMIT serverNotice(msg.prefix, msg.params[1]);
}

// --- capabilities and login ---------------------------------------------------------------

void IrcClient::handleCap(const IrcMessage& msg) {
    // CAP <target> <subcommand> [*] :<capabilities>
    if (msg.params.size() < 3) return;
    const QString sub = msg.params[1].toUpper();
    const bool wasListed = caps_.listed();
    const CapNegotiation::Step step = caps_.handle(msg.params.mid(1));
    const bool stsTold = (sub == u"LS" && !wasListed && caps_.listed()) ||
                         (sub == u"NEW" && caps_.isOffered(QStringLiteral("sts")) &&
                          msg.params.last().contains(QStringLiteral("sts")));
    if (stsTold && caps_.isOffered(QStringLiteral("sts"))) {
        const StsPolicy policy = StsPolicy::parse(caps_.valueOf(QStringLiteral("sts")));
        if (!settings_.tls && policy.port && !welcomed_) {
            upgradeToTls(*policy.port);
            return;
        }
        // A duration told over plain text could be anybody's: only TLS's counts.
        if (settings_.tls && policy.duration)
            Q_EMIT stsPolicy(settings_.host, settings_.port, *policy.duration);
    }
    takeCapStep(step);
}

void IrcClient::takeCapStep(const CapNegotiation::Step& step) {
    if (!step.request.isEmpty()) sendNegotiation("CAP", {QStringLiteral("REQ")}, step.request);
    if (step.authenticate) startLogin();
    if (step.end) endCapNegotiation();
}

void IrcClient::endCapNegotiation() {
    if (!caps_.isOpen() || !isConnected()) return;
    caps_.finish();
    capTimer_.stop();
    if (settings_.login.wanted() && sasl_ != Sasl::Done) {
        failLogin(ConnectError::LoginUnavailable, 0, caps_.valueOf(QStringLiteral("sasl")));
        return;
    }
    sendNegotiation("CAP", {QStringLiteral("END")}, std::nullopt);
}

void IrcClient::onCapTimeout() {
    if (!caps_.isOpen() || !isConnected()) return;
    qCInfo(lcIrc) << "the capability negotiation took too long; ending it";
    if (settings_.login.wanted() && sasl_ != Sasl::Done) {
        failLogin(ConnectError::LoginUnavailable, 0, QString());
        return;
    }
    endCapNegotiation();
}

void IrcClient::startLogin() {
    const bool plain = settings_.login.method == SaslLogin::Method::Plain;
    const QString mechanism = plain ? QStringLiteral("PLAIN") : QStringLiteral("EXTERNAL");
    // CAP LS 302 lists the mechanisms; an older server says nothing, and is tried.
    const QString offered = caps_.valueOf(QStringLiteral("sasl"));
    if (!offered.isEmpty() && !offered.split(u',').contains(mechanism, Qt::CaseInsensitive)) {
        failLogin(ConnectError::LoginUnavailable, 0, offered);
        return;
    }
    sasl_ = Sasl::Asked;
    sendNegotiation("AUTHENTICATE", {mechanism}, std::nullopt);
}

void IrcClient::handleAuthenticate(const IrcMessage& msg) {
    if (sasl_ != Sasl::Asked || msg.param(0) != u"+") return;
    sasl_ = Sasl::Sent;
    const SaslLogin& login = settings_.login;
    if (login.method != SaslLogin::Method::Plain) {
        sendNegotiation("AUTHENTICATE", {QStringLiteral("+")}, std::nullopt);
        return;
    }
    const QByteArray account = login.account.toUtf8();
    const QByteArray payload =
        (account + '\0' + account + '\0' + login.password.toUtf8()).toBase64();
    // In pieces of 400 bytes; a last piece of exactly 400 is followed by an empty one.
    constexpr qsizetype kPiece = 400;
    for (qsizetype at = 0; at < payload.size(); at += kPiece)
        sendNegotiation("AUTHENTICATE", {QString::fromLatin1(payload.mid(at, kPiece))});
    if (payload.size() % kPiece == 0) sendLine("AUTHENTICATE", {QStringLiteral("+")}, std::nullopt);
}

void IrcClient::handleLoginReply(int code, const IrcMessage& msg) {
    const QString text = msg.params.isEmpty() ? QString() : msg.params.last();
    switch (code) {
        case 900:  // RPL_LOGGEDIN me nick!user@host account :text
            account_ = msg.param(2);
            break;
        case 901:  // RPL_LOGGEDOUT
            account_.clear();
            break;
        case 903:  // RPL_SASLSUCCESS
            if (sasl_ != Sasl::Asked && sasl_ != Sasl::Sent) return;
            sasl_ = Sasl::Done;
            qCInfo(lcIrc) << "logged in to" << account_;
            Q_EMIT loggedIn(account_);
            endCapNegotiation();
            break;
        case 902:  // ERR_NICKLOCKED
        case 904:  // ERR_SASLFAIL
        case 905:  // ERR_SASLTOOLONG
        case 906:  // ERR_SASLABORTED
        case 907:  // ERR_SASLALREADY
            // Told once: what follows a refusal (a server that repeats it) finds it over.
            if (sasl_ != Sasl::Asked && sasl_ != Sasl::Sent) return;
            failLogin(ConnectError::LoginRefused, code, text);
            break;
        default:  // 908 RPL_SASLMECHS comes before its 904
            break;
    }
}

void IrcClient::failLogin(ConnectError kind, int code, const QString& detail) {
    qCInfo(lcIrc) << "the login failed:" << code << detail;
    sasl_ = Sasl::Done;
    loginRefusal_ = code;
    closeConnection(kind == ConnectError::LoginRefused ? CloseCause::LoginRefused
                                                       : CloseCause::LoginUnavailable,
                    detail);
}

void IrcClient::upgradeToTls(quint16 port) {
    qCInfo(lcIrc) << "the server asks for TLS on port" << port << "(sts); connecting there";
    resetSocket();
    lines_.clear();
    injected_.clear();
    flood_.clear();
    for (QTimer* t : {&floodTimer_, &tlsHandshakeTimer_, &idleTimer_, &pingTimer_, &capTimer_})
        t->stop();
    settings_.tls = true;
    settings_.port = port;
    currentNick_ = settings_.nick;
    triedNicks_.clear();
    takenLength_ = 0;
    fitLength_ = 0;
    nicknameRefusals_.clear();
    pongTokens_.clear();
    caps_.finish();
    sasl_ = Sasl::Idle;
    rejected_.reset();
    ++connectionId_;
    Q_EMIT stsUpgrade(port);
    setStatus(Status::Connecting);
    connectTimer_.start(std::max(settings_.connectTimeoutMs, 0));
    openSocket();
}

// --- who is who ---------------------------------------------------------------------------

void IrcClient::noteAccount(const QString& nick, const QString& account) {
    const QString key = foldCase(nick, caseMapping_);
    const QString known = accounts_.value(key);
    if (known == account) return;
    if (account.isEmpty()) {
        accounts_.remove(key);
    } else {
        accounts_.insert(key, account);
    }
    Q_EMIT accountChanged(nick, account);
}

void IrcClient::noteAway(const QString& nick, bool away) {
    const QString key = foldCase(nick, caseMapping_);
    if (away_.contains(key) == away) return;
    if (away) {
        away_.insert(key);
    } else {
        away_.remove(key);
    }
    Q_EMIT awayChanged(nick, away);
}

QString IrcClient::accountOf(QStringView nick) const {
    return accounts_.value(foldCase(nick, caseMapping_));
}

bool IrcClient::isAway(QStringView nick) const {
    return away_.contains(foldCase(nick, caseMapping_));
}

void IrcClient::handleAccount(const IrcMessage& msg) {
    // :nick!user@host ACCOUNT <account>, "*" when he logged out
    if (msg.nick.isEmpty() || msg.params.isEmpty()) return;
    noteAccount(msg.nick, msg.params[0] == u"*" ? QString() : msg.params[0]);
}

void IrcClient::handleAway(const IrcMessage& msg) {
    // :nick!user@host AWAY [:text]; without a text he is back
    if (msg.nick.isEmpty()) return;
    noteAway(msg.nick, !msg.param(0).isEmpty());
}

void IrcClient::handleWhox(const IrcMessage& msg) {
    // 354 me <token> <user> <host> <nick> <flags> <account>, from "WHO #chan %tnuhaf,<token>"
    if (msg.params.size() < 7 || msg.params[1] != QLatin1String(kWhoxToken)) return;
    const QString& nick = msg.params[4];
    const QString& account = msg.params[6];
    noteAccount(nick, account == u"0" ? QString() : account);
    noteAway(nick, msg.params[5].startsWith(u'G'));
}

bool IrcClient::accountKnown(QStringView nick) const {
    const QString key = foldCase(nick, caseMapping_);
    if (lookedUp_.contains(key)) return true;
    return caps_.isEnabled(QStringLiteral("account-notify")) &&
           caps_.isEnabled(QStringLiteral("extended-join")) && inAnyChannel(nick);
}

bool IrcClient::lookUpMember(const QString& nick) {
    if (status_ != Status::Ready) return false;
    const QString key = foldCase(nick, caseMapping_);
    if (lookups_.contains(key)) return true;
    // A server that never ends its answers must not make the book grow.
    if (lookups_.size() >= kMaxLookups) lookups_.clear();
    if (!sendLine("WHOIS", {nick})) return false;
    lookups_.insert(key, false);
    return true;
}

void IrcClient::handleWhoisUser(const IrcMessage& msg) {
    // 311 me <nick> <user> <host> * :<real name>; only a lookup's own says where he is now.
    if (msg.params.size() < 4 || !lookups_.contains(foldCase(msg.params[1], caseMapping_))) return;
    rememberAddress(msg.params[1], msg.params[2] + u'@' + msg.params[3]);
}

void IrcClient::handleWhoisAccount(const IrcMessage& msg) {
    // 330 me <nick> <account> :is logged in as
    if (msg.params.size() < 3) return;
    const QString& nick = msg.params[1];
    const auto it = lookups_.find(foldCase(nick, caseMapping_));
    if (it != lookups_.end()) *it = true;
    noteAccount(nick, msg.params[2]);
}

void IrcClient::handleEndOfWhois(const IrcMessage& msg) {
    // 318 me <nick> :End of /WHOIS list.   or   401 me <nick> :No such nick
    if (msg.params.size() < 2) return;
    const QString& nick = msg.params[1];
    const QString key = foldCase(nick, caseMapping_);
    const auto it = lookups_.find(key);
    if (it == lookups_.end()) return;  // somebody else's question
    const bool named = *it;
    lookups_.erase(it);
    // No 330 in the answer: he is logged in to no account.
    if (!named) noteAccount(nick, QString());
    lookedUp_.insert(key);
    Q_EMIT memberLookedUp(nick, accountOf(nick));
}

void IrcClient::handleMonitorReply(int code, const IrcMessage& msg) {
    if (code == 734) {
        // 734 me <limit> <targets> :Monitor list is full.
        const QStringList refused = msg.param(2).split(u',', Qt::SkipEmptyParts);
        for (const QString& nick : refused)
            watched_.removeIf([&](const QString& w) { return sameName(w, nick); });
        Q_EMIT watchListFull(msg.param(1).toInt(), refused);
        return;
    }
    // 730 me :nick!user@host[,nick!user@host]...   731 me :nick[,nick]...
    const QString targets = msg.params.size() >= 2 ? msg.params.last() : QString();
    for (QStringView target : QStringView(targets).split(u',', Qt::SkipEmptyParts)) {
        const qsizetype bang = target.indexOf(u'!');
        const QString nick = (bang < 0 ? target : target.first(bang)).toString();
        if (nick.isEmpty()) continue;
        // He came or went: what a lookup told of him is old.
        lookedUp_.remove(foldCase(nick, caseMapping_));
        if (code == 731) {
            Q_EMIT watchedOffline(nick);
            continue;
        }
        const QString address = bang < 0 ? QString() : target.sliced(bang + 1).toString();
        if (address.contains(u'@')) rememberAddress(nick, address);
        Q_EMIT watchedOnline(nick, address);
    }
}

bool IrcClient::watch(const QString& nick) {
    if (nick.isEmpty() || nick.contains(u',') || nick.contains(u' ')) return false;
    const bool known = std::any_of(watched_.cbegin(), watched_.cend(),
                                   [&](const QString& w) { return sameName(w, nick); });
    const bool welcomed = status_ == Status::Ready;
    if (welcomed && !offersMonitor()) return false;
    if (known) return true;
    if (welcomed && monitorLimit() > 0 && watched_.size() >= monitorLimit()) return false;
    watched_.append(nick);
    if (welcomed) sendWatch({nick});
    return true;
}

void IrcClient::unwatch(const QString& nick) {
    const qsizetype before = watched_.size();
    watched_.removeIf([&](const QString& w) { return sameName(w, nick); });
    if (watched_.size() != before && status_ == Status::Ready && offersMonitor())
        sendLine("MONITOR", {QStringLiteral("-"), nick});
}

void IrcClient::clearWatched() {
    watched_.clear();
    if (status_ == Status::Ready && offersMonitor()) sendLine("MONITOR", {QStringLiteral("C")});
}

void IrcClient::sendWatch(const QStringList& nicks) {
    // "MONITOR + " and the list, within a line.
    constexpr qsizetype kRoom = kMaxLineBytes - 2 - qsizetype(sizeof("MONITOR + ") - 1);
    QString list;
    for (const QString& nick : nicks) {
        if (!list.isEmpty() && list.toUtf8().size() + 1 + nick.toUtf8().size() > kRoom) {
            sendLine("MONITOR", {QStringLiteral("+"), list});
            list.clear();
        }
        if (!list.isEmpty()) list += u',';
        list += nick;
    }
    if (!list.isEmpty()) sendLine("MONITOR", {QStringLiteral("+"), list});
}

void IrcClient::handlePrivmsg(const IrcMessage& msg) {
    if (msg.params.size() < 2 || msg.nick.isEmpty()) {
        qCDebug(lcIrc) << "ignored a PRIVMSG without sender or text";
        return;
    }
    const QString& target = msg.params[0];
    const QString& text = msg.params[1];
    if (text.startsWith(kCtcpDelimiter)) {
        handleCtcp(msg.nick, text);
        return;
    }
    if (const IrcChannel* c = channel(target)) {
        Q_EMIT channelMessage(msg.nick, c->name(), text);
    } else if (sameName(target, currentNick())) {
        Q_EMIT privateMessage(msg.nick, text);
    } else {
        qCDebug(lcIrc) << "ignored a PRIVMSG to" << target;
    }
}

void IrcClient::handleJoin(const IrcMessage& msg) {
    if (msg.params.isEmpty() || msg.nick.isEmpty()) return;
    const QString& name = msg.params[0];
    if (sameName(msg.nick, currentNick())) {
        // A channel joined again goes to the end, with a fresh record.
        removeChannel(name);
        channels_.push_back(std::make_unique<IrcChannel>(name, caseMapping_));
        Q_EMIT joined(name);
        // The accounts and absences of those already in the channel; later changes come
        // with account-notify and away-notify.
        if (whox_ && (caps_.isEnabled(QStringLiteral("account-notify")) ||
                      caps_.isEnabled(QStringLiteral("away-notify"))))
            sendLine("WHO", {name, QStringLiteral("%tnuhaf,") + QLatin1String(kWhoxToken)});
    } else if (IrcChannel* c = findChannel(name)) {
        c->addMember(msg.nick);
        // extended-join: JOIN #channel <account or *> :<real name>
        if (msg.params.size() >= 3 && caps_.isEnabled(QStringLiteral("extended-join")))
            noteAccount(msg.nick, msg.params[1] == u"*" ? QString() : msg.params[1]);
        Q_EMIT joinedBy(msg.nick, c->name());
    }
}

void IrcClient::handlePart(const IrcMessage& msg) {
    if (msg.params.isEmpty() || msg.nick.isEmpty()) return;
    IrcChannel* c = findChannel(msg.params[0]);
    if (c == nullptr) return;
    const QString name = c->name();
    if (sameName(msg.nick, currentNick())) {
        removeChannel(name);
        Q_EMIT left(name);
    } else {
        c->removeMember(msg.nick);
        Q_EMIT parted(msg.nick, name);
        forgetAddressUnlessListed(msg.nick);
    }
}

void IrcClient::handleQuit(const IrcMessage& msg) {
    if (msg.nick.isEmpty()) return;
    // The nickname leaves the lists after the handlers, even when one of them throws.
    struct RemoveAfter {
        IrcClient* self;
        const QString& nick;
        ~RemoveAfter() {
            for (const auto& c : self->channels_) c->removeMember(nick);
            const QString key = foldCase(nick, self->caseMapping_);
            self->addresses_.remove(key);
            self->accounts_.remove(key);
            self->away_.remove(key);
            self->lookedUp_.remove(key);
        }
    } removeAfter{this, msg.nick};
    Q_EMIT quit(msg.nick, msg.param(0));
}

void IrcClient::handleKick(const IrcMessage& msg) {
    if (msg.params.size() < 2) return;
    IrcChannel* c = findChannel(msg.params[0]);
    if (c == nullptr) return;
    const QString name = c->name();
    const QString& victim = msg.params[1];
    if (sameName(victim, currentNick())) {
        removeChannel(name);
    } else {
        c->removeMember(victim);
    }
    Q_EMIT kicked(victim, name, msg.nick, msg.param(2));
    forgetAddressUnlessListed(victim);
}

void IrcClient::handleNick(const IrcMessage& msg) {
    if (msg.params.isEmpty() || msg.nick.isEmpty()) return;
    const QString& newNick = msg.params[0];
    if (sameName(msg.nick, currentNick()) && isConnected()) currentNick_ = newNick;
    for (const auto& c : channels_) c->renameMember(msg.nick, newNick);
    if (const QString address = addresses_.take(foldCase(msg.nick, caseMapping_));
        !address.isEmpty())
        addresses_.insert(foldCase(newNick, caseMapping_), address);
    // The account goes with the person, whatever he is called.
    const QString oldKey = foldCase(msg.nick, caseMapping_);
    const QString newKey = foldCase(newNick, caseMapping_);
    if (oldKey != newKey) {
        if (const QString account = accounts_.take(oldKey); !account.isEmpty())
            accounts_.insert(newKey, account);
        if (away_.remove(oldKey)) away_.insert(newKey);
        lookedUp_.remove(newKey);
        if (lookedUp_.remove(oldKey)) lookedUp_.insert(newKey);
    }
    Q_EMIT nickChanged(msg.nick, newNick);
}

void IrcClient::handleError(const IrcMessage& msg) {
    qCInfo(lcIrc) << "server error:" << msg.param(0);
    lastError_ = msg.param(0);
    Q_EMIT refused(0, msg.params, lastError_);
}

void IrcClient::handleNumeric(int code, const IrcMessage& msg) {
    if (code >= 1 && code <= 4) {
        // The server states the nickname it registered, which is the one it will use. A
        // second welcome later on changes nothing.
        if (code == 1 && !welcomed_ && !msg.param(0).isEmpty() && isConnected())
            currentNick_ = msg.param(0);
        welcomed_ = true;
    } else if (code == 375) {
        welcomed_ = true;
    } else if (code == 5) {
        handleIsupport(msg);
    } else if (code == 353) {
        handleNames(msg);
    } else if (code == 354) {
        handleWhox(msg);
    } else if (code == 311) {
        handleWhoisUser(msg);
    } else if (code == 330) {
        handleWhoisAccount(msg);
    } else if (code == 318 || code == 401) {
        // A lookup of a nickname nobody has ends with 401 (and, on most servers, 318).
        handleEndOfWhois(msg);
    } else if (code == 730 || code == 731 || code == 734) {
        handleMonitorReply(code, msg);
    } else if (code >= 900 && code <= 908) {
        handleLoginReply(code, msg);
        if (socket_ == nullptr) return;  // the login failed, and the connection is closing
    } else if (code == 421 && msg.param(1).compare(u"CAP", Qt::CaseInsensitive) == 0 &&
               caps_.isOpen()) {
        // A server without CAP: it registers as ever, and there is nothing to end.
        caps_.finish();
        capTimer_.stop();
        if (settings_.login.wanted()) failLogin(ConnectError::LoginUnavailable, 0, QString());
        return;
    }
    if (code == 1 && caps_.isOpen()) {
        // Welcomed without a word about CAP: the server has none.
        caps_.finish();
        capTimer_.stop();
        if (settings_.login.wanted() && sasl_ != Sasl::Done) {
            failLogin(ConnectError::LoginUnavailable, 0, QString());
            return;
        }
    }

    if ((code == 431 || code == 432 || code == 433) && !welcomed_ && isConnected()) {
        if (retryNickname(code, msg)) return;
        qCInfo(lcIrc) << "every nickname refused; closing";
        Q_EMIT refused(code, msg.params.mid(1),
                       msg.params.isEmpty() ? QString() : msg.params.last());
        closeConnection(CloseCause::NicknameRefused,
                        msg.params.size() > 1 ? msg.params.last() : QString());
        return;
    }

    if (code >= 400 && code <= 599) {
        Q_EMIT refused(code, msg.params.mid(1),
                       msg.params.isEmpty() ? QString() : msg.params.last());
    } else {
        Q_EMIT system(code, numericGroup(code),
                      msg.params.isEmpty() ? QString() : msg.params.last());
    }
    if (code == 376 || code == 422) becomeReady();
}

bool IrcClient::retryNickname(int code, const IrcMessage& msg) {
    // 43x <target> <nick> :text. A server that cuts long nicknames silently names the cut
    // form here: its length is the server's limit, and the next choice must fit it, or it
    // would be cut to the same refused name. A nickname refused as taken (433) had a length
    // the server accepts: a longer second choice refused as erroneous (432) is tried again
    // cut to that length. Other servers refuse a long nickname as erroneous before they say
    // their limit (in 005, after the welcome): the next choice is cut to RFC 1459's nine
    // characters, which every server takes, unless the limit is known from before.
    const QString refused = msg.params.size() > 2 ? msg.params[1] : QString();
    nicknameRefusals_.append({code, currentNick_, refused.isEmpty() ? currentNick_ : refused});
    const bool cut = !refused.isEmpty() && refused.size() < currentNick_.size() &&
                     currentNick_.startsWith(refused, Qt::CaseInsensitive);
    int limit = nickLength() > 0 ? nickLength() : fitLength_;
    if (cut) {
        limit = int(refused.size());
    } else if (code == 433) {
        takenLength_ = std::max(takenLength_, int(currentNick_.size()));
    } else if (code == 432 && takenLength_ > 0 && currentNick_.size() > takenLength_) {
        limit = takenLength_;
    } else if (code == 432 && limit <= 0 && currentNick_.size() > kRfc1459NickLength) {
        limit = kRfc1459NickLength;
    }
    fitLength_ = limit;
    triedNicks_.append(currentNick_);
    constexpr qsizetype kMaxTries = 3;
    const QString next = fittedAltNick(limit);
    const bool tried = std::any_of(triedNicks_.cbegin(), triedNicks_.cend(), [&](const QString& t) {
        return sameName(t, next) || (limit > 0 && sameName(t.left(limit), next.left(limit)));
    });
    if (next.isEmpty() || tried || triedNicks_.size() >= kMaxTries) return false;
    currentNick_ = next;
    sendLine("NICK", {next}, std::nullopt, Priority::Immediate);
    return true;
}

QString IrcClient::fittedAltNick(int limit) const {
    QString alt = settings_.effectiveAltNick();
    if (limit <= 0 || alt.size() <= limit) return alt;
    if (!settings_.altNick.isEmpty()) return alt.left(limit);
    // The default second choice keeps its "_2" and loses letters of the first.
    const QString suffix = QStringLiteral("_2");
    if (limit <= suffix.size()) return alt.left(limit);
    return settings_.nick.left(limit - suffix.size()) + suffix;
}

QString IrcClient::serverKey() const {
    return settings_.host.toLower() + u':' + QString::number(settings_.port);
}

int IrcClient::nickLength() const {
    return nickLengths_.value(serverKey(), 0);
}

void IrcClient::becomeReady() {
    if (readySent_ || !isConnected()) return;
    readySent_ = true;
    welcomed_ = true;
    connectTimer_.stop();
    setStatus(Status::Ready);
    // The welcome's ISUPPORT has said whether this server takes MONITOR: the nicknames
    // watched on the last connection are asked for again, as many as it takes.
    if (offersMonitor() && !watched_.isEmpty()) {
        if (monitorLimit() > 0 && watched_.size() > monitorLimit()) watched_.resize(monitorLimit());
        sendWatch(watched_);
    }
    if (status_ != Status::Ready) return;  // a handler of a line sent closed the connection
    Q_EMIT ready();
}

void IrcClient::handleIsupport(const IrcMessage& msg) {
    // 005 me TOKEN[=VALUE]... :are supported by this server. Some servers leave out the
    // closing text: a last parameter without a blank is a token too.
    qsizetype end = msg.params.size();
    if (end > 1 && msg.params.last().contains(u' ')) --end;
    for (qsizetype i = 1; i < end; ++i) {
        const QString& token = msg.params[i];
        const QString key = token.section(u'=', 0, 0);
        const QString value = token.section(u'=', 1);
        if (key == u"CASEMAPPING") {
            const std::optional<CaseMapping> m = caseMappingFromName(value);
            if (!m) {
                qCInfo(lcIrc) << "unknown CASEMAPPING" << value << "- using rfc1459";
            }
            caseMapping_ = m.value_or(CaseMapping::Rfc1459);
            answers_.setCaseMapping(caseMapping_);
            for (const auto& c : channels_) c->setCaseMapping(caseMapping_);
        } else if (key == u"PREFIX") {
            // PREFIX=(ov)@+ : the marks are what follows the parenthesis, and only those are
            // marks on this server; an empty PREFIX= means there are none.
            const qsizetype close = value.indexOf(u')');
            memberPrefixes_ = close >= 0 ? value.mid(close + 1) : value;
        } else if (key == u"WHOX") {
            whox_ = true;
        } else if (key == u"MONITOR") {
            // MONITOR=<limit>; without a value, or 0, the server told no limit.
            bool ok = false;
            const int limit = value.toInt(&ok);
            monitorLimit_ = ok && limit > 0 ? limit : 0;
        } else if (key == u"NICKLEN") {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (ok && n > 0) nickLengths_.insert(serverKey(), n);
        }
    }
}

void IrcClient::handleNames(const IrcMessage& msg) {
    // 353 me <=|*|@> #channel :names (the kind field is missing on some old servers)
    if (msg.params.size() < 3) return;
    IrcChannel* c = findChannel(msg.params[msg.params.size() - 2]);
    if (c == nullptr) return;
    const QString& names = msg.params.last();
    for (QStringView entry : QStringView(names).split(u' ', Qt::SkipEmptyParts)) {
        qsizetype skip = 0;
        while (skip < entry.size() && memberPrefixes_.contains(entry[skip])) ++skip;
        QStringView bare = entry.sliced(skip);
        const qsizetype bang = bare.indexOf(u'!');  // userhost-in-names
        if (bang >= 0) bare = bare.first(bang);
        if (!bare.isEmpty()) c->addMember(bare.toString());
    }
}

void IrcClient::handleCtcp(const QString& from, const QString& text) {
    QStringView body = QStringView(text).sliced(1);
    if (body.endsWith(kCtcpDelimiter)) body.chop(1);
    const qsizetype blank = body.indexOf(u' ');
    const QStringView word = blank < 0 ? body : body.first(blank);
    const QStringView args = blank < 0 ? QStringView() : body.sliced(blank + 1);

    QString answer;
    if (word == u"VERSION") {
        answer = settings_.versionReply;
    } else if (word == u"CLIENTINFO") {
        answer = settings_.clientInfoReply;
    } else if (word == u"PING") {
        answer = args.toString();
    } else {
        return;  // ACTION, DCC and the rest get no answer
    }
    // An automatic answer: a user who floods the client with queries gets one answer a
    // window and cannot make it flood the server in turn, nor hold the user's own lines back.
    if (!answers_.take(from)) {
        qCDebug(lcIrc) << "no answer to" << from << "'s" << word << ": answered lately";
        return;
    }
    QString reply = QChar(kCtcpDelimiter) + word.toString();
    if (!answer.isEmpty()) reply += u' ' + answer;
    reply += QChar(kCtcpDelimiter);
    sendLine("NOTICE", {from}, reply, Priority::Automatic);
}

}  // namespace tq4::irc
