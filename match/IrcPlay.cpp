#include "IrcPlay.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QTime>
#include <algorithm>
#include <utility>
#include <variant>

Q_LOGGING_CATEGORY(lcMatch, "tarvoquinzo4.match")

namespace tq4 {

namespace {

constexpr int kFirstRoundMs = 2000;
constexpr int kRoundMs = 15000;
constexpr int kMaxChannelNumber = 99999;

using Traffic = MatchNetwork::Traffic;

QString longFormatWithoutZone() {
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

// What a QUIT's reason tells: the member's link to the network broke, and he may come back
// (a netsplit, whose reason is the two servers' names; a connection that died, whose
// reason is the server's word for it); or he left.
bool isLinkLoss(const QString& reason) {
    const QStringList words = reason.split(u' ', Qt::SkipEmptyParts);
    auto isServerName = [](const QString& w) {
        return w.contains(u'.') && !w.startsWith(u'.') && !w.endsWith(u'.') &&
               std::all_of(w.cbegin(), w.cend(), [](QChar c) {
                   return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'*';
               });
    };
    if (words.size() == 2 && isServerName(words[0]) && isServerName(words[1])) return true;
    // A program that closes its connection without a QUIT is gone without a word: this
    // game says "Esco" first, so it crashed, or its connection died on the way (ngircd
    // words a reset the same way). A QUIT with the member's own words is a member who left.
    static const char* const kLost[] = {
        "Ping timeout",         "Read error",
        "Write error",          "Connection reset",
        "Connection timed out", "Broken pipe",
        "Socket error",         "SendQ exceeded",
        "Max SendQ exceeded",   "Excess Flood",
        "Server going down",    "Server shutting down",
        "Server restarting",    "Client closed connection",
        "Connection closed",    "Remote host closed",
        "EOF from client",
    };
    return std::any_of(std::begin(kLost), std::end(kLost), [&](const char* lost) {
        return reason.startsWith(QLatin1String(lost), Qt::CaseInsensitive);
    });
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

IrcPlay::IrcPlay(Game& game, MatchNetwork& network, LobbyView& view, QTimer& timer,
                 RandomSource& random, IrcSettings settings, QObject* parent)
    : QObject(parent),
      timeFormat(longFormatWithoutZone()),
      stopwatch([] {
          static const QElapsedTimer start = [] {
              QElapsedTimer t;
              t.start();
              return t;
          }();
          return start.elapsed();
      }),
      game_(game),
      network_(network),
      view_(view),
      timer_(timer),
      random_(random),
      settings_(std::move(settings)) {
    network_.setListener(this);
    game_.attachMatch(this);
    timer_.setInterval(kFirstRoundMs);
    connect(&timer_, &QTimer::timeout, this, &IrcPlay::Timer1Timer);
    suspendTimer_.setSingleShot(true);
    connect(&suspendTimer_, &QTimer::timeout, this,
            [this] { game_.post([this] { suspensionExpired(); }); });
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &IrcPlay::reconnectNow);
    deliveryRetry_.setSingleShot(true);
    connect(&deliveryRetry_, &QTimer::timeout, this, [this] {
        game_.post([this] {
            if (phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel) sendState();
        });
    });
}

IrcPlay::~IrcPlay() {
    network_.setListener(nullptr);
    game_.attachMatch(nullptr);
}

// --- Network events, each once the game is free -------------------------------------------

void IrcPlay::networkReady() {
    game_.post([this] { IdIRC1System(); });
}
void IrcPlay::joinedChannel(const QString& channel) {
    game_.post([this, channel] { IdIRC1Joined(channel); });
}
// The sender's address is read as each event arrives: by the time the game is free his
// nickname may have gone to somebody else.
void IrcPlay::memberJoined(const QString& nick, const QString& channel) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, channel, address] { IdIRC1Join(nick, channel, address); });
}
void IrcPlay::memberParted(const QString& nick, const QString& channel) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, channel, address] { IdIRC1Part(nick, channel, address); });
}
void IrcPlay::memberQuit(const QString& nick, const QString& reason) {
    const QString address = network_.addressOf(nick);
    // A challenger who quits while his question is open takes it with him, at once: the
    // box is open, and the QUIT would wait for it like every other event.
    if (question_ && same(nick, question_->from) && sameAddress(question_->address, address))
        withdrawQuestion(tr("%1 è uscito da IRC: la sfida non vale più").arg(nick));
    game_.post([this, nick, reason, address] { IdIRC1Quit(nick, reason, address); });
}
void IrcPlay::nickChanged(const QString& oldNick, const QString& newNick) {
    const QString address = network_.addressOf(newNick);
    if (question_ && same(oldNick, question_->from)) question_->from = newNick;
    game_.post([this, oldNick, newNick, address] { IdIRC1Nick(oldNick, newNick, address); });
}
void IrcPlay::channelMessage(const QString& nick, const QString& channel, const QString& text) {
    const QString address = network_.addressOf(nick);
    game_.post(
        [this, nick, channel, text, address] { IdIRC1Message(nick, channel, text, address); });
}
void IrcPlay::privateMessage(const QString& nick, const QString& text) {
    const QString address = network_.addressOf(nick);
    // A challenger who says "No" while his question is open has withdrawn it: the box closes
    // now instead of waiting for an answer nobody can use.
    if (question_ && same(nick, question_->from) && sameAddress(question_->address, address)) {
        const std::optional<match::Message> message = match::decode(text, nick);
        if (message && std::holds_alternative<match::Refuse>(*message)) {
            withdrawQuestion(tr("%1 ha ritirato la sfida").arg(nick));
            return;
        }
    }
    // Whether it came while a member's box was open is decided now, not when it is handled.
    const bool behindBox = memberBoxOpen_;
    game_.post([this, nick, text, behindBox, address] {
        privateMessageReceived(nick, text, behindBox, address);
    });
}
void IrcPlay::disconnected() {
    game_.post([this] { IdIRC1Disconnected(); });
}
void IrcPlay::connectFailed(const QString& reason) {
    game_.post([this, reason] { IdIRC1ConnectFailed(reason); });
}
void IrcPlay::connectionLost(const QString& reason) {
    game_.post([this, reason] { IdIRC1ConnectionLost(reason); });
}
void IrcPlay::refused(int code, const QStringList& params, const QString& text) {
    game_.post([this, code, params, text] { IdIRC1Refused(code, params, text); });
}
void IrcPlay::throttled(const QString& target, const QString& text) {
    game_.post([this, target, text] {
        if (fromOpponent(target)) undeliveredToOpponent(text);
    });
}

// --- What the game tells ------------------------------------------------------------------

void IrcPlay::ownMove(int column) {
    match_.partitainiziata = true;
    ++match_.movesApplied;
    match_.lastColumn = column;
    match_.lastMoveOwn = true;
    const match::Move move{column};
    send(opponent(), move, Traffic::Game);
    send(match_.canalepartita, move, Traffic::Game);
}

void IrcPlay::gameEnded() {
    chiama_spettatori();
    match_.nspettatori = 0;
}

void IrcPlay::matchDropped() {
    phase_ = Phase::Lobby;
    watched_.reset();
    pending_ = {};
}

void IrcPlay::leaving() {
    send(opponent(), match::Leave{}, Traffic::Game);
}

QString IrcPlay::ora() const {
    return QStringLiteral("--::") + QTime::currentTime().toString(timeFormat) +
           QStringLiteral("::--");
}

void IrcPlay::appendToLog(const QString& text) {
    view_.appendMainLog(ora() + text);
    view_.appendChatWindowLog(ora() + text);
}

void IrcPlay::send(const QString& recipient, const match::Message& message, Traffic traffic) {
    network_.send(recipient, match::encode(message), traffic);
}

void IrcPlay::leaveChannel(const QString& channel) {
    if (!channel.isEmpty()) network_.part(channel);
}

bool IrcPlay::listed(const QStringList& list, const QString& nick) const {
    return std::any_of(list.cbegin(), list.cend(), [&](const QString& n) { return same(n, nick); });
}

void IrcPlay::removeFrom(QStringList& list, const QString& nick) const {
    list.removeIf([&](const QString& n) { return same(n, nick); });
}

bool IrcPlay::mayAnswer(const QString& senderNick) {
    // The client's budget, shared with its CTCP answers: one answer per sender and window,
    // whatever he asked.
    if (network_.mayAnswer(senderNick)) return true;
    qCInfo(lcMatch) << "answer to" << senderNick << "dropped: answered within the window";
    return false;
}

void IrcPlay::newGameChannel() {
    announced_.clear();
}

void IrcPlay::sendPlayers(const QString& spectator, Traffic traffic) {
    send(spectator, match::Players{network_.currentNick(), opponent()}, traffic);
}

void IrcPlay::memberBox(const std::string& text, std::function<void()> then) {
    memberBoxOpen_ = true;
    game_.showMessage(text, [this, then = std::move(then)] {
        memberBoxOpen_ = false;
        if (then) then();
    });
}

void IrcPlay::leaveMatchPhase() {
    suspension_.reset();
    suspendTimer_.stop();
    if (phase_ != Phase::Watching) phase_ = Phase::Lobby;
}

// --- Connection and lobby ----------------------------------------------------------------

void IrcPlay::Button7Click() {
    const QString nick = view_.nickname();
    if (!isValidNick(nick)) {
        game_.showMessage(
            s(tr("Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, "
                 "e non iniziare con $ : # & o con una cifra")));
        return;
    }
    // The player's own connect replaces an automatic one that is waiting.
    reconnect_ = {};
    reconnectTimer_.stop();
    view_.setConnectEnabled(false);
    view_.setStatus(tr(kStatusConnecting));
    requestedNick_ = nick;
    network_.connectTo(settings_.host, settings_.port, settings_.tls, nick);
    game_.endMatch();
    leaveMatchPhase();
}

void IrcPlay::IdIRC1ConnectFailed(const QString& reason) {
    view_.setConnectEnabled(true);
    view_.setStatus(tr(kStatusNotConnected));
    if (reconnect_.active) {
        appendToLog(tr("Connessione non riuscita: %1").arg(reason));
        scheduleReconnect();
        return;
    }
    game_.showMessage(s(tr("Connessione non riuscita: %1").arg(reason)));
}

// The status label names the nickname in use when it is not the one typed (taken, or cut
// to the server's length).
void IrcPlay::showNickInUse() {
    if (network_.status() != MatchNetwork::Status::Ready) return;
    const QString inUse = network_.currentNick();
    view_.setStatus(requestedNick_.isEmpty() || inUse == requestedNick_
                        ? tr(kStatusConnected)
                        : tr("Status : Connesso come %1").arg(inUse));
}

void IrcPlay::IdIRC1System() {
    const bool reconnected = std::exchange(reconnect_, {}).active;
    // A new connection starts a clean log; one made again after a loss goes on with it.
    if (!reconnected) view_.clearMainLog();
    showNickInUse();
    appendToLog(tr("connesso a IRC"));
    if (!requestedNick_.isEmpty() && network_.currentNick() != requestedNick_)
        //: %1 the nickname typed, %2 the one the server took instead
        appendToLog(tr("Il nick %1 non era disponibile: sei connesso come %2")
                        .arg(requestedNick_, network_.currentNick()));
    network_.join(QString::fromLatin1(kLobbyChannel), settings_.lobbyKey);
    if (!timer_.isActive()) timer_.start();
    if (!reconnected) return;
    const bool held = phase_ == Phase::Suspended;
    const bool watching = phase_ == Phase::Watching && watched_.has_value();
    if ((held || watching) && !match_.canalepartita.isEmpty()) network_.join(match_.canalepartita);
    if (!held) return;
    // Back on the network: the match waits for the opponent now, who is asked where his side
    // stands (an answer from him resumes it).
    suspension_->ownConnection = false;
    const QString text = tr("In attesa di %1… (%2)").arg(opponent(), suspension_->reason);
    game_.suspend(s(text));
    appendToLog(text);
    sendState();
}

QStringList IrcPlay::membersOf(const QString& channel) const {
    return network_.members(channel).value_or(QStringList());
}

void IrcPlay::IdIRC1Joined(const QString& channel) {
    // The record is still empty: the list is emptied now, and a join asked before is void.
    membersToShow_.reset();
    view_.setMembers(membersOf(channel));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Join(const QString& nick, const QString& channel, const QString& address) {
    refreshMembersSoon(channel);
    appendToLog(tr("%1 è entrato").arg(nick));
    if (!timer_.isActive()) timer_.start();
    // The net-join after a split, or the opponent back under his name; somebody else who
    // took the name meanwhile is told that the seat is not his.
    if (phase_ == Phase::Suspended && !suspension_->ownConnection && fromOpponent(nick)) {
        if (!sameAddress(opponentAddress_, address)) {
            seatTaken(nick, address);
            return;
        }
        resumeMatch();
    }
    if (phase_ == Phase::Watching && watched_ && watched_->awayPlayer &&
        same(*watched_->awayPlayer, nick) && isWatchedPlayer(nick, address)) {
        watched_->awayPlayer.reset();
        suspendTimer_.stop();
        game_.resume();
        appendToLog(tr("%1 è tornato").arg(nick));
    }
}

void IrcPlay::opponentGone() {
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(tr("L'avversario ha abbandonato la partita")),
                      [this] { view_.Action1Execute(); });
}

// The match runs in private and on its game channel: the opponent who leaves the lobby
// still plays, and one who leaves the game channel has left the match.
void IrcPlay::IdIRC1Part(const QString& nick, const QString& channel, const QString& address) {
    const bool gameChannel = !match_.canalepartita.isEmpty() && same(channel, match_.canalepartita);
    if (gameChannel && fromOpponent(nick) && sameAddress(opponentAddress_, address)) opponentGone();
    if (gameChannel) watchedPlayerGone(nick, QString(), true, address);
    appendToLog(tr("%1 ha lasciato il canale").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Quit(const QString& nick, const QString& reason, const QString& address) {
    if (fromOpponent(nick) && sameAddress(opponentAddress_, address)) {
        // A member whose link broke may come back: the match waits for him. "Esco", a plain
        // QUIT or a PART end it at once.
        const bool linkLoss = isLinkLoss(reason);
        if (linkLoss && (phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel ||
                         phase_ == Phase::Suspended))
            suspend(reason, false);
        else
            opponentGone();
    }
    watchedPlayerGone(nick, reason, !isLinkLoss(reason), address);
    appendToLog(tr("%1 si è disconnesso").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

// A member now goes by another name: every role he had follows him, and his old name
// becomes a stranger's.
void IrcPlay::IdIRC1Nick(const QString& oldNick, const QString& newPlayer, const QString& address) {
    auto follow = [&](QString& name) {
        if (!name.isEmpty() && same(name, oldNick)) name = newPlayer;
    };
    auto followList = [&](QStringList& list) {
        for (QString& name : list) follow(name);
    };
    if (same(oldNick, network_.currentNick()) || same(newPlayer, network_.currentNick()))
        showNickInUse();
    // Somebody else who had taken the opponent's name while he was away changes nothing.
    if (fromOpponent(oldNick) && sameAddress(opponentAddress_, address)) {
        game_.renameOpponent(s(newPlayer));
        appendToLog(tr("%1 ora si chiama %2").arg(oldNick, newPlayer));
    }
    followList(pending_.watchAskedOf);
    followList(pending_.startedNoticeFrom);
    followList(announced_);
    QHash<QString, QString>& players = pending_.announcedPlayers;
    if (const auto it = players.find(oldNick.toLower()); it != players.end()) {
        const QString other = it.value();
        players.erase(it);
        players.insert(newPlayer.toLower(), other);
    }
    for (QString& other : players) follow(other);
    for (int i = 0; i < match_.nspettatori; ++i) follow(match_.spettatori[i]);
    // The players of a watched match.
    if (phase_ == Phase::Watching && watched_ && isWatchedPlayer(oldNick, address)) {
        WatchedMatch& w = *watched_;
        const bool first = !w.admittedBy.isEmpty() && same(w.admittedBy, oldNick);
        const bool second = !w.otherPlayer.isEmpty() && same(w.otherPlayer, oldNick);
        if (first || second) {
            game_.renameWatched(s(first ? w.admittedBy : w.otherPlayer), s(newPlayer));
            appendToLog(tr("%1 ora si chiama %2").arg(oldNick, newPlayer));
        }
        follow(w.admittedBy);
        follow(w.otherPlayer);
        follow(w.lastSender);
    }
    view_.setMembers(membersOf(QString::fromLatin1(kLobbyChannel)));
}

void IrcPlay::IdIRC1Disconnected() {
    view_.setConnectEnabled(true);
    // After a lost connection the status says when the next attempt comes.
    if (!reconnect_.active) view_.setStatus(tr(kStatusNotConnected));
}

// A burst of joins in a big lobby would copy the member list once for each of them: the
// copy is made once, after the burst, from the channel the last join named.
void IrcPlay::refreshMembersSoon(const QString& channel) {
    const bool scheduled = membersToShow_.has_value();
    membersToShow_ = channel;
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!membersToShow_) return;
            const QString toShow = *std::exchange(membersToShow_, std::nullopt);
            view_.setMembers(membersOf(toShow));
        },
        Qt::QueuedConnection);
}

// This side's connection is gone without the player asking: a match or a watch is held,
// and the client connects again by itself, after growing pauses, under the same nickname.
void IrcPlay::IdIRC1ConnectionLost(const QString& reason) {
    pending_ = {};
    match_.nspettatori = 0;
    view_.setStatus(tr(kStatusNotConnected));
    appendToLog(tr("Connessione persa: %1").arg(reason));
    if (phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel || phase_ == Phase::Suspended)
        suspend(reason, true);
    reconnect_.active = true;
    reconnect_.attempt = 0;
    reconnect_.nick = network_.currentNick();
    scheduleReconnect();
}

void IrcPlay::scheduleReconnect() {
    const int delay = reconnectDelaysMs.empty()
                          ? 0
                          : reconnectDelaysMs[std::min<std::size_t>(std::size_t(reconnect_.attempt),
                                                                    reconnectDelaysMs.size() - 1)];
    ++reconnect_.attempt;
    const int seconds = (delay + 999) / 1000;
    view_.setStatus(tr("Status : Nuovo tentativo fra %1 s").arg(seconds));
    appendToLog(tr("Nuovo tentativo di connessione fra %1 s").arg(seconds));
    // Meanwhile "Connetti" connects at once, as the player says.
    view_.setConnectEnabled(true);
    reconnectTimer_.start(delay);
}

void IrcPlay::reconnectNow() {
    if (!reconnect_.active) return;
    view_.setConnectEnabled(false);
    view_.setStatus(tr(kStatusConnecting));
    // A held match needs its player under the same name: no second choice.
    network_.connectTo(settings_.host, settings_.port, settings_.tls, reconnect_.nick,
                       phase_ == Phase::Suspended);
}

// --- A held match -------------------------------------------------------------------------

void IrcPlay::suspend(const QString& reason, bool ownConnection) {
    const QString text = ownConnection ? tr("In attesa della connessione… (%1)").arg(reason)
                                       : tr("In attesa di %1… (%2)").arg(opponent(), reason);
    if (phase_ == Phase::Suspended) {
        suspension_->reason = reason;
        suspension_->ownConnection = suspension_->ownConnection || ownConnection;
    } else {
        suspension_ = Suspension{phase_, reason, ownConnection};
        phase_ = Phase::Suspended;
        stateSentFor_ = -1;
        deliveryRetry_.stop();
        suspendTimer_.start(suspendLimitMs);
    }
    game_.suspend(s(text));
    appendToLog(text);
}

void IrcPlay::resumeMatch() {
    if (phase_ != Phase::Suspended) return;
    phase_ = suspension_->resumeTo;
    suspension_.reset();
    suspendTimer_.stop();
    game_.resume();
    appendToLog(tr("%1 è tornato: la partita continua").arg(opponent()));
    // When the last move was this side's, the spectators beside the opponent may have
    // missed it while he was away: the state on the game channel carries it. It goes first,
    // so that they read it before the opponent can move again.
    if (match_.lastMoveOwn && !match_.canalepartita.isEmpty())
        send(match_.canalepartita, match::State{match_.movesApplied, match_.lastColumn},
             Traffic::Game);
    if (stateSentFor_ != match_.movesApplied) sendState();
}

void IrcPlay::startCounting() {
    match_.movesApplied = 0;
    match_.lastColumn = -1;
    match_.lastMoveOwn = false;
    deliveries_.clear();
    seatClaims_.clear();
}

void IrcPlay::sendState() {
    stateSentFor_ = match_.movesApplied;
    send(opponent(), match::State{match_.movesApplied, match_.lastColumn}, Traffic::Game);
}

// A message to the opponent went nowhere mid-match, perhaps this side's last move: once the
// server lets messages through again, the state (which carries that move) goes to him.
// One that no longer knows his nickname holds the match until he is back.
void IrcPlay::undeliveredToOpponent(const QString& why) {
    if (phase_ != Phase::Playing && phase_ != Phase::AwaitingChannel) return;
    if (!deliveryRetry_.isActive())
        appendToLog(tr("Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco")
                        .arg(opponent(), why));
    deliveryRetry_.start(deliveryRetryMs);
}

void IrcPlay::suspensionExpired() {
    if (phase_ == Phase::Watching && watched_ && watched_->awayPlayer) {
        const QString away = *watched_->awayPlayer;
        const QString address = same(away, watched_->admittedBy) ? watched_->admittedByAddress
                                                                 : watched_->otherPlayerAddress;
        watchedPlayerGone(away, QString(), true, address);
        return;
    }
    if (phase_ != Phase::Suspended) return;
    const bool ownConnection = suspension_->ownConnection;
    appendToLog(ownConnection ? tr("La connessione non è tornata in tempo")
                              : tr("%1 non è tornato in tempo").arg(opponent()));
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(ownConnection ? tr("Connessione persa: la partita è finita")
                                      : tr("L'avversario ha abbandonato la partita")),
                      [this] { view_.Action1Execute(); });
}

void IrcPlay::matchCannotGoOn() {
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(tr("La partita non può continuare: le due griglie non coincidono")),
                      [this] {
                          leaveChannel(match_.canalepartita);
                          view_.Action1Execute();
                      });
}

// While watching, a player of the match who is away for a while is waited for (his moves
// were only held up); one who left for good ends the watch.
void IrcPlay::watchedPlayerGone(const QString& nick, const QString& reason, bool forGood,
                                const QString& address) {
    if (phase_ != Phase::Watching || !watched_ || !isWatchedPlayer(nick, address)) return;
    WatchedMatch& w = *watched_;
    if (!forGood) {
        w.awayPlayer = nick;
        // When he was not the last to move here, his next move may be lost with him: the
        // state he sends on his return carries it. When he was, nothing of his is missing.
        w.stateDueFrom = !w.lastSender.isEmpty() && same(w.lastSender, nick) ? QString() : nick;
        const QString text = tr("In attesa di %1… (%2)").arg(nick, reason);
        game_.suspend(s(text));
        appendToLog(text);
        suspendTimer_.start(suspendLimitMs);
        return;
    }
    suspendTimer_.stop();
    watched_.reset();
    phase_ = Phase::Lobby;
    game_.dropIrc();
    leaveChannel(match_.canalepartita);
    game_.showMessage(s(tr("%1 ha lasciato la partita").arg(nick)),
                      [this] { view_.Action1Execute(); });
}

namespace {

// What a numeric refusal of a channel join means, for the player; empty for the others.
QString joinRefusal(int code) {
    switch (code) {
        case 471:
            return IrcPlay::tr("è piena");
        case 473:
            return IrcPlay::tr("è solo su invito");
        case 474:
            return IrcPlay::tr("ti ha bandito");
        case 475:
            return IrcPlay::tr("chiede un'altra chiave");
        default:
            return {};
    }
}

}  // namespace

// A refusal after the welcome (those before it word the failed connect). A refused join of
// the lobby opens a box and leaves a line in the log, since the panel still reads
// "connected"; a chat line the lobby did not take is marked in the log; the rest is logged.
void IrcPlay::IdIRC1Refused(int code, const QStringList& params, const QString& text) {
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    const QString channel = params.value(0);
    const bool ofLobby = !channel.isEmpty() && same(channel, lobby);
    if (const QString reasonText = joinRefusal(code); !reasonText.isEmpty() && ofLobby) {
        //: %1 the lobby's name, %2 why (è piena, ...), %3 the server's own words
        const QString row =
            tr("Non sei entrato nella lobby %1: %2 (%3)").arg(lobby, reasonText, text);
        appendToLog(row);
        game_.showMessage(s(row));
        return;
    }
    const bool ofGameChannel = !channel.isEmpty() && !match_.canalepartita.isEmpty() &&
                               same(channel, match_.canalepartita);
    if (const QString reasonText = joinRefusal(code); !reasonText.isEmpty() && ofGameChannel) {
        //: %1 the game channel, %2 why (è piena, ...), %3 the server's own words
        const QString row = tr("Non sei entrato nel canale della partita %1: %2 (%3)")
                                .arg(match_.canalepartita, reasonText, text);
        appendToLog(row);
        if (phase_ == Phase::Watching) {
            // There is nothing to watch from outside the channel.
            watched_.reset();
            phase_ = Phase::Lobby;
            game_.dropIrc();
            game_.showMessage(s(row), [this] { view_.Action1Execute(); });
            return;
        }
        // The moves travel in private as well: the match goes on without spectators.
        game_.showMessage(
            s(row + u' ' + tr("La partita continua con i messaggi privati, senza spettatori.")));
        return;
    }
    if ((code == 404 || code == 442) && ofLobby) {
        appendToLog(tr("(non consegnato: %1)").arg(text));
        return;
    }
    // The opponent's nickname is unknown to the server: he is gone without a QUIT that
    // reached this side (a split seen late). The match waits for him as after a split.
    if (code == 401 && fromOpponent(params.value(0)) &&
        (phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel)) {
        suspend(text, false);
        return;
    }
    if (code == 404 && ofGameChannel) {
        appendToLog(tr("(non consegnato sul canale della partita: %1)").arg(text));
        return;
    }
    if (code == 465) {
        appendToLog(tr("Il server ti ha bandito (%1)").arg(text));
        return;
    }
    // ERROR comes back worded as the lost connection that follows it.
    qCInfo(lcMatch) << "server refusal" << code << params << text;
}

void IrcPlay::Timer1Timer() {
    const auto members = network_.firstChannelMembers();
    if (!members) return;
    // The lobby's list, now, replaces what a join asked for before.
    membersToShow_.reset();
    view_.setMembers(*members);
    timer_.setInterval(kRoundMs);
    // A copy that does not tell its state still shows it is back: it is in the lobby again.
    if (phase_ == Phase::Suspended && !suspension_->ownConnection && listed(*members, opponent()) &&
        sameAddress(opponentAddress_, network_.addressOf(opponent())))
        game_.post([this] {
            if (phase_ == Phase::Suspended && !suspension_->ownConnection) resumeMatch();
        });
}

// --- Lobby chat --------------------------------------------------------------------------

bool IrcPlay::Edit2KeyPress(const QString& text) {
    if (network_.status() != MatchNetwork::Status::Ready) return false;
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    // A long text goes out in pieces that a server relays whole; the echo shows the same.
    const QStringList pieces = network_.pieces(lobby, text);
    for (const QString& piece : pieces) {
        network_.send(lobby, piece, Traffic::Chat);
        appendToLog(QStringLiteral(" <") + network_.currentNick() + QStringLiteral(">") + piece);
    }
    return true;
}

// --- Match protocol ----------------------------------------------------------------------

void IrcPlay::Button8Click() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) {
        game_.showMessage(s(tr("Prima seleziona una persona da sfidare")));
        return;
    }
    if (!peerNickValid(chosen)) {
        qCInfo(lcMatch) << "no challenge to a listed name that is no nickname:" << chosen;
        return;
    }
    // A match (running, or held for its opponent) ends only when the player says so, and
    // its opponent is told, as when it is abandoned.
    if (phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel ||
        phase_ == Phase::Suspended) {
        //: %1 the current opponent, %2 the member the player would challenge
        game_.ask(s(tr("Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?")
                        .arg(opponent(), chosen)),
                  [this, chosen](bool yes) {
                      if (!yes) return;
                      Button9Click();
                      challenge(chosen);
                  });
        return;
    }
    challenge(chosen);
}

void IrcPlay::challenge(const QString& chosen) {
    // A challenge still unanswered is withdrawn ("No"), and its channel left.
    if (phase_ == Phase::ChallengeSent) {
        send(opponent(), match::Refuse{}, Traffic::Own);
        leaveChannel(match_.canalepartita);
    }
    send(chosen, match::Challenge{}, Traffic::Own);
    game_.challengeSent(s(chosen));
    // His address as the lobby saw it, if it did; else his "Si" will tell it.
    opponentAddress_ = network_.addressOf(chosen);
    phase_ = Phase::ChallengeSent;
    watched_.reset();
    const int first = random_.below(kMaxChannelNumber);
    const int second = random_.below(kMaxChannelNumber);
    match_.canalepartita =
        QString::fromLatin1(kGameChannelPrefix) + QString::number(first) + QString::number(second);
    newGameChannel();
    network_.join(match_.canalepartita);
    match_.nspettatori = 0;
    match_.partitainiziata = true;
}

void IrcPlay::Button9Click() {
    send(opponent(), match::Refuse{}, Traffic::Own);
    leaveChannel(match_.canalepartita);
    game_.endMatch();
    leaveMatchPhase();
}

void IrcPlay::Button13Click() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) return;
    if (!peerNickValid(chosen)) {
        qCInfo(lcMatch) << "no watch request to a listed name that is no nickname:" << chosen;
        return;
    }
    send(chosen, match::WatchRequest{}, Traffic::Own);
    if (!listed(pending_.watchAskedOf, chosen)) pending_.watchAskedOf.append(chosen);
    if (!listed(pending_.startedNoticeFrom, chosen)) pending_.startedNoticeFrom.append(chosen);
    game_.watchRequested();
    phase_ = Phase::Watching;
}

bool IrcPlay::spettatore_presente(const QString& nick) const {
    for (int i = 0; i < match_.nspettatori; ++i)
        if (same(match_.spettatori[i], nick)) return true;
    return false;
}

// The waiting list is called at the start of a game: each one is told the two players,
// then the channel. The call was promised: it is paced, never dropped.
void IrcPlay::chiama_spettatori() {
    const match::GameChannel channel{match_.canalepartita};
    for (int i = 0; i < match_.nspettatori; ++i) {
        const QString& spectator = match_.spettatori[i];
        sendPlayers(spectator, Traffic::Own);
        send(spectator, channel, Traffic::Own);
    }
}

void IrcPlay::IdIRC1Message(const QString& nick, const QString& channel, const QString& text,
                            const QString& address) {
    if (channel == QLatin1String(kLobbyChannel)) {
        appendToLog(QStringLiteral(" <") + nick + QStringLiteral(">") + text);
    } else if (!channel.isEmpty()) {
        if (channel != match_.canalepartita) return;
        if (game_.modospettatore)
            moveSeen(nick, channel, text, address);
        else if (isOpponentsLine(nick, address))
            opponentCopy(nick, text);
    } else {
        privateMessageReceived(nick, text, false, address);
    }
}

bool IrcPlay::fromOpponent(const QString& senderNick) const {
    return !game_.nomeavversario.empty() && same(senderNick, opponent());
}

bool IrcPlay::isOpponentsLine(const QString& nick, const QString& address) {
    if (!fromOpponent(nick)) return false;
    // A match whose opponent's address was not told by the line that made it (a server
    // that writes bare nicknames) takes the first one his lines bring, but never while he is
    // away: then the first to come under his name may be anybody.
    if (opponentAddress_.isEmpty() && phase_ != Phase::Suspended) opponentAddress_ = address;
    return sameAddress(opponentAddress_, address);
}

bool IrcPlay::sameAddress(const QString& known, const QString& address) {
    return known.isEmpty() || known.compare(address, Qt::CaseInsensitive) == 0;
}

bool IrcPlay::isWatchedPlayer(const QString& nick, const QString& address) const {
    if (!watched_) return false;
    const WatchedMatch& w = *watched_;
    if (!w.admittedBy.isEmpty() && same(nick, w.admittedBy))
        return sameAddress(w.admittedByAddress, address);
    if (!w.otherPlayer.isEmpty() && same(nick, w.otherPlayer))
        return sameAddress(w.otherPlayerAddress, address);
    return false;
}

// Another member goes by the opponent's nickname (the opponent is away, or the name was
// taken from him): nothing of his counts. He is told so, once in the answers' window, in a
// notice (which no program answers), and the player reads it once in the log.
void IrcPlay::seatTaken(const QString& nick, const QString& address) {
    qCInfo(lcMatch) << "not the opponent:" << nick << address;
    if (!seatClaims_.contains(address) && seatClaims_.size() < kMaxSeatClaims) {
        seatClaims_.append(address);
        //: %1 a nickname, %2 the user@host his lines come from
        appendToLog(tr("%1 (%2) non è l'avversario di questa partita: i suoi messaggi sono "
                       "ignorati")
                        .arg(nick, address));
    }
    if (mayAnswer(nick))
        network_.notice(nick, tr("Il posto di %1 in questa partita è di un altro giocatore: i "
                                 "tuoi messaggi non valgono")
                                  .arg(nick));
}

bool IrcPlay::maySendChannel(const QString& senderNick) const {
    return (phase_ == Phase::AwaitingChannel && fromOpponent(senderNick)) ||
           listed(pending_.watchAskedOf, senderNick);
}

void IrcPlay::privateMessageReceived(const QString& senderNick, const QString& text, bool behindBox,
                                     const QString& address) {
    // The member list holds this program's own nickname: what it sends itself comes back.
    if (same(senderNick, network_.currentNick())) return;
    const std::optional<match::Message> message = match::decode(text, senderNick);
    if (fromOpponent(senderNick) && !isOpponentsLine(senderNick, address)) {
        if (message) seatTaken(senderNick, address);
        return;
    }
    if (!message) {
        if (fromOpponent(senderNick))
            qCInfo(lcMatch) << "move ignored from the opponent:" << text.left(40);
        return;
    }
    // Whatever the opponent says shows that he, and the way to him, are back.
    if (phase_ == Phase::Suspended && fromOpponent(senderNick)) resumeMatch();
    std::visit(Overloaded{
                   [&](const match::Challenge&) { onChallenge(senderNick, behindBox, address); },
                   [&](const match::Accept&) { onAccept(senderNick, address); },
                   [&](const match::Refuse&) { onRefuse(senderNick); },
                   [&](const match::Leave&) { onLeave(senderNick); },
                   [&](const match::WatchRequest&) { onWatchRequest(senderNick, behindBox); },
                   [&](const match::AlreadyStarted&) { onAlreadyStarted(senderNick); },
                   [&](const match::GameChannel& g) { onGameChannel(senderNick, g.name, address); },
                   [&](const match::Move& m) { moveReceived(senderNick, m.column); },
                   [&](const match::Players& p) { onPlayers(senderNick, p); },
                   [&](const match::State& st) { onState(senderNick, st); },
               },
               *message);
}

// "Sfida", from anyone: answered "No" without asking while this program has an opponent,
// when it came behind another member's box, or from a member the player refused a moment
// ago; else the player is asked.
void IrcPlay::onChallenge(const QString& senderNick, bool behindBox, const QString& address) {
    const auto refusal = refused_.constFind(senderNick.toLower());
    const bool refusedJustNow =
        refusal != refused_.cend() && stopwatch() - refusal.value() < kAnswerWindowMs;
    if (!game_.nomeavversario.empty() || behindBox || refusedJustNow) {
        if (mayAnswer(senderNick)) send(senderNick, match::Refuse{}, Traffic::Answer);
        return;
    }
    memberBoxOpen_ = true;
    question_ = OpenQuestion{senderNick, address, 0};
    const int box =
        game_.ask(s(tr("%1 vuole sfidarti a quattro in fila: accetti la sfida?").arg(senderNick)),
                  [this](bool accept) {
                      memberBoxOpen_ = false;
                      const OpenQuestion asked = *std::exchange(question_, std::nullopt);
                      const QString& challenger = asked.from;
                      if (!accept) {
                          // The same member is not asked about again within the answers' window.
                          if (refused_.size() > 256) refused_.clear();
                          refused_.insert(challenger.toLower(), stopwatch());
                          send(challenger, match::Refuse{}, Traffic::Own);
                          return;
                      }
                      game_.beginMatch(s(challenger), true);
                      opponentAddress_ = asked.address;
                      phase_ = Phase::AwaitingChannel;
                      startCounting();
                      watched_.reset();
                      send(challenger, match::Accept{}, Traffic::Own);
                      match_.partitainiziata = false;
                      match_.nspettatori = 0;
                      view_.IniziaGioco();
                      game_.showTurn();
                  });
    // A box answered at once (as a test's may be) has already cleared the question.
    if (question_) question_->box = box;
}

// The challenger took his challenge back (his "No", or he left IRC) while the player was
// being asked: the question closes, unanswered, and the player is told why.
void IrcPlay::withdrawQuestion(const QString& why) {
    const OpenQuestion asked = *std::exchange(question_, std::nullopt);
    memberBoxOpen_ = false;
    appendToLog(why);
    // The notice opens first, so the events that waited for the question go on waiting.
    game_.showMessage(s(why));
    game_.withdraw(asked.box);
}

// "Si", from the challenged member only, while the challenge is out: the match begins with
// this side's move.
void IrcPlay::onAccept(const QString& senderNick, const QString& address) {
    if (!fromOpponent(senderNick) || phase_ != Phase::ChallengeSent) {
        qCInfo(lcMatch) << "acceptance ignored from" << senderNick;
        return;
    }
    opponentAddress_ = address;
    phase_ = Phase::Playing;
    startCounting();
    game_.showMessage(s(tr("L'avversario ha accettato la sfida")), [this, senderNick] {
        send(senderNick, match::GameChannel{match_.canalepartita}, Traffic::Own);
        match_.partitainiziata = false;
        game_.beginMatch(s(senderNick), false);
        view_.IniziaGioco();
        chiama_spettatori();
        game_.showTurn();
    });
}

// "No", from the opponent only: a refused challenge, or an abandoned match. It ends the
// match, so its box opens once.
void IrcPlay::onRefuse(const QString& senderNick) {
    if (!fromOpponent(senderNick)) return;
    leaveChannel(match_.canalepartita);
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(tr("L'avversario ha rifiutato la sfida")));
}

// "Esco", from the opponent only: he closed his program.
void IrcPlay::onLeave(const QString& senderNick) {
    if (!fromOpponent(senderNick)) return;
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(tr("L'avversario ha abbandonato la partita")), [this] {
        leaveChannel(match_.canalepartita);
        view_.Action1Execute();
    });
}

// "Spettatore", from anyone but the opponent: admitted now before the first move (told the
// two players, then the channel), else told "Iniziata" and put on the waiting list (once,
// while there is room). One answer per sender in the answers' window; the admission's box
// opens once per sender and game channel, and never behind another member's box.
void IrcPlay::onWatchRequest(const QString& senderNick, bool behindBox) {
    if (fromOpponent(senderNick)) return;
    if (match_.partitainiziata) {
        if (mayAnswer(senderNick)) send(senderNick, match::AlreadyStarted{}, Traffic::Answer);
        if (!spettatore_presente(senderNick) && match_.nspettatori < kMaxSpectators)
            match_.spettatori[match_.nspettatori++] = senderNick;
        return;
    }
    if (!mayAnswer(senderNick)) return;
    // The last game channel played or watched; nothing goes out while there is none.
    auto admit = [this, senderNick] {
        if (match_.canalepartita.isEmpty()) return;
        if (!game_.nomeavversario.empty()) sendPlayers(senderNick, Traffic::Answer);
        send(senderNick, match::GameChannel{match_.canalepartita}, Traffic::Answer);
    };
    if (listed(announced_, senderNick)) {
        admit();
        return;
    }
    announced_.append(senderNick);
    const QString notice = tr("%1 partecipa alla partita come spettatore").arg(senderNick);
    if (behindBox) {
        appendToLog(notice);
        admit();
        return;
    }
    memberBox(s(notice), admit);
}

// "Iniziata", only from a member this program asked to watch, once per request.
void IrcPlay::onAlreadyStarted(const QString& senderNick) {
    if (!listed(pending_.startedNoticeFrom, senderNick)) {
        qCInfo(lcMatch) << "\"Iniziata\" ignored from" << senderNick;
        return;
    }
    removeFrom(pending_.startedNoticeFrom, senderNick);
    game_.showMessage(
        s(tr("La partita è già iniziata, verrai chiamato all'inizio della prossima")));
}

// The two players of the match a member asked to watch is about to name: kept for his
// game channel. Only from a member asked, and only naming himself among the two.
void IrcPlay::onPlayers(const QString& senderNick, const match::Players& players) {
    const bool first = same(players.first, senderNick);
    const bool second = same(players.second, senderNick);
    if (!listed(pending_.watchAskedOf, senderNick) || first == second) {
        qCInfo(lcMatch) << "players ignored from" << senderNick;
        return;
    }
    pending_.announcedPlayers.insert(senderNick.toLower(), first ? players.second : players.first);
}

// Where the opponent's side of the match stands: how many moves he has applied and the
// last one's column, told when the match resumes or after a message to him was dropped. A
// state may be old by the time it arrives (moves cross it on the way), so only what no
// crossing move explains counts. The same count: the same last column, or the boards
// differ. One move more: the move is his (no side moves twice in a row) and the state
// carries it; it is applied from there, once, since the count says which move it is. Fewer
// moves: he may lack this side's last move, which this side's state carries to him. Two
// moves more than this side has cannot be: the boards differ, and both sides end the match.
void IrcPlay::onState(const QString& senderNick, const match::State& state) {
    if (!fromOpponent(senderNick) || (phase_ != Phase::Playing && phase_ != Phase::AwaitingChannel))
        return;
    const int ours = match_.movesApplied;
    if (state.moves < ours) {
        if (stateSentFor_ != ours) sendState();
        return;
    }
    if (state.moves == ours && state.lastColumn == match_.lastColumn) return;
    if (state.moves == ours + 1 && state.lastColumn >= 0 &&
        applyOpponentMove(state.lastColumn, MoveDeliveries::Path::Private)) {
        qCInfo(lcMatch) << "the opponent's move" << state.lastColumn << "came with his state";
        return;
    }
    qCInfo(lcMatch) << "the boards differ:" << ours << match_.lastColumn << "against" << state.moves
                    << state.lastColumn;
    if (stateSentFor_ != ours) sendState();
    matchCannotGoOn();
}

// A text of the opponent on the game channel: the copy of a move that came in private, which
// is passed over, or a move whose private delivery did not come (a server that dropped it),
// which counts. Any other text of his there changes nothing.
void IrcPlay::opponentCopy(const QString& senderNick, const QString& text) {
    if (phase_ != Phase::Playing && phase_ != Phase::AwaitingChannel) return;
    const std::optional<match::Message> message = match::decode(text, senderNick);
    const auto* move = message ? std::get_if<match::Move>(&*message) : nullptr;
    if (move == nullptr) return;
    if (deliveries_.isRepeat(MoveDeliveries::Path::Channel, move->column)) return;
    qCInfo(lcMatch) << "the opponent's move" << move->column << "came on the game channel only";
    applyOpponentMove(move->column, MoveDeliveries::Path::Channel);
}

// A game channel's name, only from a member entitled to send one: anything else could make
// this program leave its match or join what a stranger chose.
void IrcPlay::onGameChannel(const QString& senderNick, const QString& channel,
                            const QString& address) {
    if (!maySendChannel(senderNick)) {
        qCInfo(lcMatch) << "game channel name ignored from" << senderNick << channel;
        return;
    }
    joinGameChannel(senderNick, channel, address);
}

void IrcPlay::joinGameChannel(const QString& senderNick, const QString& channel,
                              const QString& address) {
    const bool fromChallenger = phase_ == Phase::AwaitingChannel && fromOpponent(senderNick);
    const QString other = pending_.announcedPlayers.take(senderNick.toLower());
    removeFrom(pending_.watchAskedOf, senderNick);
    removeFrom(pending_.startedNoticeFrom, senderNick);
    leaveChannel(match_.canalepartita);
    match_.canalepartita = channel;
    newGameChannel();
    network_.join(channel);
    if (fromChallenger) {
        phase_ = Phase::Playing;
    } else {
        watched_ = WatchedMatch{};
        watched_->admittedBy = senderNick;
        watched_->otherPlayer = other;
        watched_->otherPlayerKnown = !other.isEmpty();
        watched_->admittedByAddress = address;
        game_.watchMatch(s(senderNick), s(other));
    }
    view_.IniziaGioco();
}

// A column, from the opponent only, and only while this side waits for one in its match:
// the opponent never moves twice.
void IrcPlay::moveReceived(const QString& senderNick, int column) {
    if (!fromOpponent(senderNick)) return;
    if (deliveries_.isRepeat(MoveDeliveries::Path::Private, column)) {
        qCInfo(lcMatch) << "the opponent's move" << column << "came again in private";
        return;
    }
    applyOpponentMove(column, MoveDeliveries::Path::Private);
}

bool IrcPlay::applyOpponentMove(int column, MoveDeliveries::Path path) {
    const bool inMatch = phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel;
    if (!inMatch || !game_.griglia.isColumnOpen(column) || !game_.attesa) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << column;
        return false;
    }
    match_.partitainiziata = true;
    ++match_.movesApplied;
    match_.lastColumn = column;
    match_.lastMoveOwn = false;
    deliveries_.applied(match_.movesApplied, column, path);
    // He moved: whatever was dropped on the way to him, he has this side's moves.
    deliveryRetry_.stop();
    game_.opponentMoved(column);
    return true;
}

// While watching, only the two players move, and they alternate. The admitting player
// names the other one before the channel; from a copy that does not, the other player is
// the first member of the game channel other than the admitting one who moves in turn, and
// never someone outside the channel.
void IrcPlay::moveSeen(const QString& senderNick, const QString& channel, const QString& text,
                       const QString& address) {
    if (phase_ != Phase::Watching || !watched_) return;
    WatchedMatch& w = *watched_;
    const bool fromAdmitter =
        same(senderNick, w.admittedBy) && sameAddress(w.admittedByAddress, address);
    const bool other = !w.otherPlayer.isEmpty() && same(senderNick, w.otherPlayer) &&
                       sameAddress(w.otherPlayerAddress, address);
    const bool candidate = w.otherPlayer.isEmpty() && !w.otherPlayerKnown &&
                           !same(senderNick, w.admittedBy) &&
                           listed(membersOf(channel), senderNick);
    const std::optional<match::Message> message = match::decode(text, senderNick);
    std::optional<int> column;
    if (const auto* move = message ? std::get_if<match::Move>(&*message) : nullptr)
        column = move->column;
    // A player back after being away tells his state first: its last column is his last
    // move, which this board may lack (it does when he was not the last to move here).
    const bool stateDue = !w.stateDueFrom.isEmpty() && same(senderNick, w.stateDueFrom);
    if (stateDue) w.stateDueFrom.clear();
    if (const auto* state = message ? std::get_if<match::State>(&*message) : nullptr;
        state != nullptr && stateDue && state->lastColumn >= 0)
        column = state->lastColumn;
    if (!(fromAdmitter || other || candidate) ||
        (!w.lastSender.isEmpty() && same(senderNick, w.lastSender)) || !column ||
        !game_.griglia.isColumnOpen(*column)) {
        qCInfo(lcMatch) << "game channel text ignored from" << senderNick << text.left(40);
        return;
    }
    if (candidate) w.otherPlayer = senderNick;
    // The second player is known by his first move.
    if (!fromAdmitter && w.otherPlayerAddress.isEmpty()) w.otherPlayerAddress = address;
    w.lastSender = senderNick;
    const QString mover = fromAdmitter ? w.admittedBy : w.otherPlayer;
    const QString next = fromAdmitter ? w.otherPlayer : w.admittedBy;
    // After a draw the player who made the last move also makes the next one.
    if (game_.watchedMove(*column, s(mover)) == Game::Outcome::Draw && watched_)
        watched_->lastSender = next;
}

}  // namespace tq4
