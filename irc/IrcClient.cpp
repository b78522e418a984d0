#include "IrcClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <exception>
#include <utility>

namespace tq4::irc {

Q_LOGGING_CATEGORY(lcIrc, "tarvoquinzo4.irc")

namespace {

constexpr char16_t kCtcpDelimiter = 0x01;

// Replies to client queries are sent only while the queue is short, so a user who floods
// the client with queries cannot make it flood the server in turn.
constexpr qsizetype kMaxQueuedForCtcpReply = 10;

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
    for (QTimer* t : {&floodTimer_, &connectTimer_, &idleTimer_, &pingTimer_}) {
        t->setSingleShot(true);
    }
    connect(&floodTimer_, &QTimer::timeout, this, &IrcClient::flush);
    connect(&connectTimer_, &QTimer::timeout, this, &IrcClient::onConnectTimeout);
    connect(&idleTimer_, &QTimer::timeout, this, &IrcClient::onIdle);
    connect(&pingTimer_, &QTimer::timeout, this, &IrcClient::onPingTimeout);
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
        settings_.userName = QStringLiteral("tq4");
    }
    currentNick_ = settings_.nick;
    welcomed_ = false;
    readySent_ = false;
    closePending_ = false;
    sslErrors_.clear();
    caseMapping_ = CaseMapping::Rfc1459;
    memberPrefixes_ = QStringLiteral("@+");
    channels_.clear();
    lines_.clear();
    pending_.clear();
    flood_.clear();
    flood_.setBurst(settings_.floodBurst);
    flood_.setInterval(settings_.floodIntervalMs);
    ++connectionId_;

    setStatus(Status::Connecting);

    if (settings_.tls) {
        if (!QSslSocket::supportsSsl()) {
            failConnect(
                QStringLiteral("connessione cifrata (TLS) non disponibile su questo sistema"));
            return;
        }
        auto* ssl = new QSslSocket(this);
        if (!settings_.extraCaCertificates.isEmpty()) {
            QSslConfiguration config = ssl->sslConfiguration();
            config.addCaCertificates(settings_.extraCaCertificates);
            ssl->setSslConfiguration(config);
        }
        connect(ssl, &QSslSocket::encrypted, this, &IrcClient::onEncrypted);
        connect(ssl, &QSslSocket::sslErrors, this, &IrcClient::onSslErrors);
        socket_ = ssl;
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
}

void IrcClient::onSocketConnected() {
    // Moves are a few bytes each, two lines at a time: without this, Nagle's algorithm holds
    // the second behind the first's acknowledgement, up to the peer's 40 ms delayed ACK.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startRegistration();
}

void IrcClient::onEncrypted() {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startRegistration();
}

void IrcClient::onSslErrors(const QList<QSslError>& errors) {
    // Not ignored: the handshake fails and the reasons go into the connect failure.
    for (const QSslError& e : errors) sslErrors_.append(e.errorString());
}

void IrcClient::onConnectTimeout() {
    // The limit covers the whole way to the end of the welcome: a server that accepts the
    // connection and then says nothing fails like one that never answers.
    if (status_ != Status::Connecting && status_ != Status::Registering) return;
    failConnect(QStringLiteral("nessuna risposta da %1:%2 entro %3 s")
                    .arg(settings_.host)
                    .arg(settings_.port)
                    .arg(settings_.connectTimeoutMs / 1000.0));
}

void IrcClient::startRegistration() {
    setStatus(Status::Registering);
    restartKeepalive();
    sendLine("NICK", {currentNick_}, std::nullopt, Priority::Immediate);
    sendLine("USER", {settings_.userName, QStringLiteral("0"), QStringLiteral("*")},
             settings_.realName, Priority::Immediate);
}

namespace {

// What the player reads in the box when connecting fails, with the system's own words after.
QString perche(const QAbstractSocket& socket) {
    QString motivo;
    switch (socket.error()) {
        case QAbstractSocket::HostNotFoundError:
            motivo = QStringLiteral("server sconosciuto");
            break;
        case QAbstractSocket::ConnectionRefusedError:
            motivo = QStringLiteral("connessione rifiutata");
            break;
        case QAbstractSocket::SocketTimeoutError:
            motivo = QStringLiteral("nessuna risposta");
            break;
        case QAbstractSocket::NetworkError:
            motivo = QStringLiteral("rete non raggiungibile");
            break;
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInternalError:
        case QAbstractSocket::SslInvalidUserDataError:
            motivo = QStringLiteral("connessione cifrata non riuscita");
            break;
        default:
            motivo = QStringLiteral("errore di rete");
            break;
    }
    return motivo + QStringLiteral(" (") + socket.errorString() + QStringLiteral(")");
}

}  // namespace

void IrcClient::failConnect(const QString& reason) {
    qCInfo(lcIrc) << "connecting failed:" << reason;
    resetSocket();
    connectTimer_.stop();
    idleTimer_.stop();
    pingTimer_.stop();
    floodTimer_.stop();
    flood_.clear();
    setStatus(Status::Disconnected);
    Q_EMIT connectFailed(reason);
}

// --- closing ------------------------------------------------------------------------------

void IrcClient::disconnectFromServer() {
    if (status_ == Status::Disconnected) return;
    // What was just sent (a player's "Esco" as the window closes) must reach the server
    // before the socket is dropped: abort() discards the write buffer.
    if (socket_ != nullptr && isConnected()) {
        flush();
        if (socket_ != nullptr) socket_->flush();
    }
    resetSocket();
    finishClose();
}

void IrcClient::resetSocket() {
    if (socket_ == nullptr) return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void IrcClient::closeConnection() {
    resetSocket();
    pending_.clear();
    if (dispatching_) {
        closePending_ = true;
    } else {
        finishClose();
    }
}

void IrcClient::finishClose() {
    closePending_ = false;
    connectTimer_.stop();
    idleTimer_.stop();
    pingTimer_.stop();
    floodTimer_.stop();
    flood_.clear();
    lines_.clear();
    pending_.clear();
    if (status_ == Status::Disconnected) return;
    setStatus(Status::Disconnected);
    Q_EMIT disconnected();
}

void IrcClient::onSocketError() {
    if (socket_ == nullptr) return;
    if (status_ == Status::Connecting) {
        QString reason = perche(*socket_);
        if (!sslErrors_.isEmpty())
            reason += QStringLiteral(": ") + sslErrors_.join(QStringLiteral("; "));
        failConnect(reason);
        return;
    }
    qCInfo(lcIrc) << "connection broken:" << socket_->errorString();
    onSocketDisconnected();
}

void IrcClient::onSocketDisconnected() {
    if (socket_ == nullptr) return;
    if (status_ == Status::Connecting) {
        failConnect(perche(*socket_));
        return;
    }
    // Lines that came with the close are still dispatched, then the close.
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
    sendLine("PING", {}, settings_.host.isEmpty() ? QStringLiteral("tq4") : settings_.host,
             Priority::Immediate);
    pingTimer_.start(std::max(settings_.pingTimeoutMs, 0));
}

void IrcClient::onPingTimeout() {
    if (!isConnected()) return;
    qCInfo(lcIrc) << "no answer to PING: the connection is taken as broken";
    closeConnection();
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
    flood_.push(std::move(*line), priority);
    flush();
    return true;
}

void IrcClient::flush() {
    if (socket_ == nullptr) return;
    for (QByteArray& line : flood_.takeReady()) {
        socket_->write(line + "\r\n");
        Q_EMIT lineSent(line);
        if (socket_ == nullptr) return;  // a handler of lineSent closed the connection
    }
    const qint64 next = flood_.msUntilNext();
    if (next >= 0) {
        floodTimer_.start(int(std::max<qint64>(next, 0)));
    } else {
        floodTimer_.stop();
    }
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
    // servers that leave Nagle's algorithm on would otherwise hold the second line of a move
    // up to 40 ms behind our acknowledgement of the first.
    const int uno = 1;
    ::setsockopt(static_cast<int>(socket_->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &uno,
                 sizeof uno);
#endif
    restartKeepalive();
    const qsizetype droppedBefore = lines_.droppedLines();
    lines_.append(data);
    while (std::optional<QByteArray> line = lines_.takeLine()) {
        receive(*line);
        if (socket_ == nullptr) return;  // closed while answering
    }
    if (lines_.droppedLines() != droppedBefore) {
        qCWarning(lcIrc) << "dropped" << lines_.droppedLines() - droppedBefore
                         << "over-long line(s)";
    }
    // The handlers run after this slot has returned, never inside it: a socket does not
    // emit readyRead again while a slot of it is still running, so a handler's modal box or
    // wait would leave whatever arrives meanwhile unread (PINGs included) until the server
    // happened to send another line after the box was closed.
    scheduleDrain();
}

void IrcClient::scheduleDrain() {
    if (pending_.empty() || drainScheduled_) return;
    drainScheduled_ = true;
    QMetaObject::invokeMethod(this, &IrcClient::drainScheduled, Qt::QueuedConnection);
}

void IrcClient::drainScheduled() {
    drainScheduled_ = false;
    drain();
}

void IrcClient::handleLine(QByteArrayView line) {
    receive(line);
    drain();
}

void IrcClient::receive(QByteArrayView line) {
    static const QMetaMethod segnale = QMetaMethod::fromSignal(&IrcClient::lineReceived);
    if (isSignalConnected(segnale)) Q_EMIT lineReceived(line.toByteArray());
    std::optional<IrcMessage> msg = parseLine(line);
    if (!msg) {
        if (!line.trimmed().isEmpty())
            qCWarning(lcIrc) << "ignored a line that is not IRC:"
                             << line.first(std::min<qsizetype>(line.size(), 80));
        return;
    }
    if (msg->command == u"PING") {
        // Answered at once, even while a handler holds the dispatch, so a long modal box
        // does not get the connection timed out.
        sendLine("PONG", {}, msg->param(0), Priority::Immediate);
        return;
    }
    pending_.push_back(std::move(*msg));
}

void IrcClient::drain() {
    // A line that arrives while a handler is still running waits here for the outer loop.
    if (dispatching_) return;
    dispatching_ = true;
    // A long burst is handled in slices, with the socket read (and PINGs answered) between
    // them.
    QElapsedTimer slice;
    slice.start();
    while (!pending_.empty()) {
        if (slice.elapsed() >= kDispatchSliceMs) {
            scheduleDrain();
            break;
        }
        const IrcMessage msg = std::move(pending_.front());
        pending_.pop_front();
        try {
            dispatch(msg);
        } catch (const std::exception& e) {
            qCWarning(lcIrc) << "a handler of" << msg.command << "failed:" << e.what();
        } catch (...) {
            qCWarning(lcIrc) << "a handler of" << msg.command << "failed";
        }
    }
    dispatching_ = false;
    if (closePending_ && pending_.empty()) finishClose();
}

void IrcClient::dispatch(const IrcMessage& msg) {
    const int code = msg.numeric();
    if (code >= 0) {
        handleNumeric(code, msg);
        return;
    }
    const QString& cmd = msg.command;
    const QString& nick = msg.nick;

    if (cmd == u"PRIVMSG") {
        if (msg.params.size() < 2 || nick.isEmpty()) {
            qCDebug(lcIrc) << "ignored a PRIVMSG without sender or text";
            return;
        }
        const QString& target = msg.params[0];
        const QString& text = msg.params[1];
        if (text.startsWith(kCtcpDelimiter)) {
            handleCtcp(nick, text);
            return;
        }
        if (const IrcChannel* c = channel(target)) {
            Q_EMIT channelMessage(nick, c->name(), text);
        } else if (sameName(target, currentNick())) {
            Q_EMIT privateMessage(nick, text);
        } else {
            qCDebug(lcIrc) << "ignored a PRIVMSG to" << target;
        }
    } else if (cmd == u"JOIN") {
        if (msg.params.isEmpty() || nick.isEmpty()) return;
        const QString& name = msg.params[0];
        if (sameName(nick, currentNick())) {
            // A channel joined again goes to the end, with a fresh record.
            removeChannel(name);
            channels_.push_back(std::make_unique<IrcChannel>(name, caseMapping_));
            Q_EMIT joined(name);
        } else if (IrcChannel* c = findChannel(name)) {
            c->addMember(nick);
            Q_EMIT joinedBy(nick, c->name());
        }
    } else if (cmd == u"PART") {
        if (msg.params.isEmpty() || nick.isEmpty()) return;
        IrcChannel* c = findChannel(msg.params[0]);
        if (c == nullptr) return;
        const QString name = c->name();
        if (sameName(nick, currentNick())) {
            removeChannel(name);
            Q_EMIT left(name);
        } else {
            c->removeMember(nick);
            Q_EMIT parted(nick, name);
        }
    } else if (cmd == u"QUIT") {
        if (nick.isEmpty()) return;
        // The nickname leaves the lists after the handlers, even when one of them throws.
        struct RemoveAfter {
            IrcClient* self;
            const QString& nick;
            ~RemoveAfter() {
                for (const auto& c : self->channels_) c->removeMember(nick);
            }
        } removeAfter{this, nick};
        Q_EMIT quit(nick, msg.param(0));
    } else if (cmd == u"KICK") {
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
        Q_EMIT kicked(victim, name, nick, msg.param(2));
    } else if (cmd == u"NICK") {
        if (msg.params.isEmpty() || nick.isEmpty()) return;
        const QString& newNick = msg.params[0];
        if (sameName(nick, currentNick()) && isConnected()) currentNick_ = newNick;
        for (const auto& c : channels_) c->renameMember(nick, newNick);
        Q_EMIT nickChanged(nick, newNick);
    } else if (cmd == u"ERROR") {
        qCInfo(lcIrc) << "server error:" << msg.param(0);
    } else if (cmd == u"NOTICE" || cmd == u"PONG" || cmd == u"MODE" || cmd == u"CAP" ||
               cmd == u"TOPIC" || cmd == u"INVITE") {
        // Handled by nobody: notices never reach the program.
    } else {
        qCDebug(lcIrc) << "ignored command" << cmd;
    }
}

void IrcClient::handleNumeric(int code, const IrcMessage& msg) {
    if (code >= 1 && code <= 4) {
        welcomed_ = true;
        // The server states the nickname it registered, which is the one it will use.
        if (code == 1 && !msg.param(0).isEmpty() && isConnected()) currentNick_ = msg.param(0);
    } else if (code == 375) {
        welcomed_ = true;
    } else if (code == 5) {
        handleIsupport(msg);
    } else if (code == 353) {
        handleNames(msg);
    }

    if ((code == 431 || code == 432 || code == 433) && !welcomed_ && isConnected()) {
        const QString alt = settings_.effectiveAltNick();
        if (sameName(currentNick_, settings_.nick) && !sameName(alt, settings_.nick)) {
            currentNick_ = alt;
            sendLine("NICK", {alt}, std::nullopt, Priority::Immediate);
        } else {
            qCInfo(lcIrc) << "both nicknames refused; closing";
            closeConnection();
        }
        return;
    }

    if (code < 400 || code > 599) {
        Q_EMIT system(code, numericGroup(code),
                      msg.params.isEmpty() ? QString() : msg.params.last());
    }
    if (code == 376 || code == 422) becomeReady();
}

void IrcClient::becomeReady() {
    if (readySent_ || !isConnected()) return;
    readySent_ = true;
    welcomed_ = true;
    connectTimer_.stop();
    setStatus(Status::Ready);
    Q_EMIT ready();
}

void IrcClient::handleIsupport(const IrcMessage& msg) {
    // 005 me TOKEN[=VALUE]... :are supported by this server
    for (qsizetype i = 1; i + 1 < msg.params.size(); ++i) {
        const QString& token = msg.params[i];
        const QString key = token.section(u'=', 0, 0);
        const QString value = token.section(u'=', 1);
        if (key == u"CASEMAPPING") {
            const std::optional<CaseMapping> m = caseMappingFromName(value);
            if (!m) {
                qCInfo(lcIrc) << "unknown CASEMAPPING" << value << "- using rfc1459";
            }
            caseMapping_ = m.value_or(CaseMapping::Rfc1459);
            for (const auto& c : channels_) c->setCaseMapping(caseMapping_);
        } else if (key == u"PREFIX") {
            // PREFIX=(ov)@+ : the marks are what follows the parenthesis.
            const qsizetype close = value.indexOf(u')');
            const QString marks = close >= 0 ? value.mid(close + 1) : value;
            if (!marks.isEmpty()) memberPrefixes_ = marks + QStringLiteral("@+");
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
    if (flood_.waiting() >= kMaxQueuedForCtcpReply) {
        qCInfo(lcIrc) << "too busy to answer a CTCP" << word << "from" << from;
        return;
    }
    QString reply = QChar(kCtcpDelimiter) + word.toString();
    if (!answer.isEmpty()) reply += u' ' + answer;
    reply += QChar(kCtcpDelimiter);
    sendLine("NOTICE", {from}, reply);
}

}  // namespace tq4::irc
