#include "IrcClientNetwork.h"

#include "IrcClient.h"

namespace tq4 {

QString connect_failure_text(irc::ConnectError kind, const QString& detail,
                             const irc::ConnectionSettings& settings) {
    using E = irc::ConnectError;
    QString reason;
    switch (kind) {
        case E::HostNotFound:
            reason = QStringLiteral("server sconosciuto");
            break;
        case E::Refused:
            reason = QStringLiteral("connessione rifiutata");
            break;
        case E::TimedOut:
            // Without the system's words it was the client's own time limit that ran out.
            if (detail.isEmpty())
                return QStringLiteral("nessuna risposta da %1:%2 entro %3 s")
                    .arg(settings.host)
                    .arg(settings.port)
                    .arg(settings.connectTimeoutMs / 1000.0);
            reason = QStringLiteral("nessuna risposta");
            break;
        case E::NetworkUnreachable:
            reason = QStringLiteral("rete non raggiungibile");
            break;
        case E::TlsUnavailable:
            return QStringLiteral("connessione cifrata (TLS) non disponibile su questo sistema");
        case E::Tls:
            reason = QStringLiteral("connessione cifrata non riuscita");
            break;
        case E::Network:
            reason = QStringLiteral("errore di rete");
            break;
        case E::ServerClosed:
            reason = QStringLiteral("il server ha chiuso la connessione");
            break;
        case E::NicknameRefused:
            reason = QStringLiteral("il server non accetta il nick");
            break;
    }
    return detail.isEmpty() ? reason : reason + QStringLiteral(" (") + detail + QStringLiteral(")");
}

IrcClientNetwork::IrcClientNetwork(irc::IrcClient& client) : client_(client) {
    using C = irc::IrcClient;
    // A listener may be set after construction, or changed: each event looks it up.
    auto to = [this](auto call) {
        return [this, call](const auto&... args) {
            if (listener_ != nullptr) call(*listener_, args...);
        };
    };
    connect(&client_, &C::ready, this, to([](Listener& l) { l.networkReady(); }));
    connect(&client_, &C::joined, this,
            to([](Listener& l, const QString& ch) { l.joinedChannel(ch); }));
    connect(&client_, &C::joinedBy, this,
            to([](Listener& l, const QString& n, const QString& ch) { l.memberJoined(n, ch); }));
    connect(&client_, &C::parted, this,
            to([](Listener& l, const QString& n, const QString& ch) { l.memberParted(n, ch); }));
    connect(&client_, &C::quit, this,
            to([](Listener& l, const QString& n, const QString&) { l.memberQuit(n); }));
    connect(&client_, &C::nickChanged, this,
            to([](Listener& l, const QString& o, const QString& n) { l.nickChanged(o, n); }));
    connect(&client_, &C::channelMessage, this,
            to([](Listener& l, const QString& n, const QString& ch, const QString& t) {
                l.channelMessage(n, ch, t);
            }));
    connect(&client_, &C::privateMessage, this,
            to([](Listener& l, const QString& n, const QString& t) { l.privateMessage(n, t); }));
    connect(&client_, &C::disconnected, this, to([](Listener& l) { l.disconnected(); }));
    connect(&client_, &C::connectFailed, this,
            to([this](Listener& l, irc::ConnectError kind, const QString& detail) {
                l.connectFailed(connect_failure_text(kind, detail, client_.settings()));
            }));
}

void IrcClientNetwork::connectTo(const QString& host, quint16 port, bool tls, const QString& nick) {
    irc::ConnectionSettings cfg = client_.settings();
    cfg.host = host;
    cfg.port = port;
    cfg.tls = tls;
    cfg.nick = nick;
    cfg.altNick = nick + QStringLiteral("_2");
    cfg.userName = QStringLiteral("tq4");
    cfg.realName = QStringLiteral("Tarvo Quinzo 4 player");
    cfg.versionReply = QStringLiteral("1");
    cfg.clientInfoReply = QStringLiteral("Tarvo Quinzo 4 player - four in a row over IRC");
    client_.connectToServer(cfg);
}

MatchNetwork::Status IrcClientNetwork::status() const {
    switch (client_.status()) {
        case irc::IrcClient::Status::Disconnected:
            return Status::Disconnected;
        case irc::IrcClient::Status::Connecting:
        case irc::IrcClient::Status::Registering:
            return Status::Connecting;
        case irc::IrcClient::Status::Ready:
            return Status::Ready;
    }
    return Status::Disconnected;
}

void IrcClientNetwork::send(const QString& target, const QString& text, Traffic traffic) {
    if (target.isEmpty()) return;
    client_.sendMessage(
        target, text, traffic == Traffic::Chat ? irc::Priority::Normal : irc::Priority::Immediate);
}

QStringList IrcClientNetwork::pieces(const QString& target, const QString& text) const {
    return irc::IrcClient::splitMessage(target, text);
}

void IrcClientNetwork::join(const QString& channel, const QString& key) {
    client_.join(channel, key);
}

void IrcClientNetwork::part(const QString& channel) {
    client_.part(channel);
}

QString IrcClientNetwork::currentNick() const {
    return client_.currentNick();
}

bool IrcClientNetwork::sameName(const QString& a, const QString& b) const {
    return client_.sameName(a, b);
}

std::optional<QStringList> IrcClientNetwork::members(const QString& channel) const {
    const irc::IrcChannel* record = client_.channel(channel);
    if (record == nullptr) return std::nullopt;
    return record->members();
}

std::optional<QStringList> IrcClientNetwork::firstChannelMembers() const {
    return client_.firstChannelMembers();
}

}  // namespace tq4
