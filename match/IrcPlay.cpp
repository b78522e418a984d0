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
void IrcPlay::memberJoined(const QString& nick, const QString& channel) {
    game_.post([this, nick, channel] { IdIRC1Join(nick, channel); });
}
void IrcPlay::memberParted(const QString& nick, const QString& channel) {
    game_.post([this, nick, channel] { IdIRC1Part(nick, channel); });
}
void IrcPlay::memberQuit(const QString& nick) {
    game_.post([this, nick] { IdIRC1Quit(nick); });
}
void IrcPlay::nickChanged(const QString& oldNick, const QString& newNick) {
    game_.post([this, oldNick, newNick] { IdIRC1Nick(oldNick, newNick); });
}
void IrcPlay::channelMessage(const QString& nick, const QString& channel, const QString& text) {
    game_.post([this, nick, channel, text] { IdIRC1Message(nick, channel, text); });
}
void IrcPlay::privateMessage(const QString& nick, const QString& text) {
    // Whether it came while a member's box was open is decided now, not when it is handled.
    const bool behindBox = memberBoxOpen_;
    game_.post([this, nick, text, behindBox] { privateMessageReceived(nick, text, behindBox); });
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

// --- What the game tells ------------------------------------------------------------------

void IrcPlay::ownMove(int column) {
    match_.partitainiziata = true;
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
    const qint64 now = stopwatch();
    // Forget the senders whose window has passed, so a stream of new names keeps no memory.
    if (answered_.size() > 256)
        answered_.removeIf(
            [&](const auto& entry) { return now - entry.value() >= kAnswerWindowMs; });
    const QString key = senderNick.toLower();
    const auto it = answered_.constFind(key);
    if (it != answered_.cend() && now - it.value() < kAnswerWindowMs) {
        qCInfo(lcMatch) << "answer to" << senderNick << "dropped: answered" << now - it.value()
                        << "ms ago";
        return false;
    }
    answered_.insert(key, now);
    return true;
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
    view_.setConnectEnabled(false);
    view_.setStatus(tr(kStatusConnecting));
    network_.connectTo(settings_.host, settings_.port, settings_.tls, nick);
    game_.endMatch();
    leaveMatchPhase();
}

void IrcPlay::IdIRC1ConnectFailed(const QString& reason) {
    view_.setConnectEnabled(true);
    view_.setStatus(tr(kStatusNotConnected));
    game_.showMessage(s(tr("Connessione non riuscita: %1").arg(reason)));
}

void IrcPlay::IdIRC1System() {
    view_.clearMainLog();
    view_.setStatus(tr(kStatusConnected));
    appendToLog(tr("connesso a IRC"));
    network_.join(QString::fromLatin1(kLobbyChannel), settings_.lobbyKey);
    if (!timer_.isActive()) timer_.start();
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

void IrcPlay::IdIRC1Join(const QString& nick, const QString& channel) {
    refreshMembersSoon(channel);
    appendToLog(tr("%1 è entrato").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::opponentGone() {
    game_.endMatch();
    leaveMatchPhase();
    game_.showMessage(s(tr("L'avversario ha abbandonato la partita")),
                      [this] { view_.Action1Execute(); });
}

void IrcPlay::IdIRC1Part(const QString& nick, const QString&) {
    if (fromOpponent(nick)) opponentGone();
    appendToLog(tr("%1 ha lasciato il canale").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Quit(const QString& nick) {
    if (fromOpponent(nick)) opponentGone();
    appendToLog(tr("%1 si è disconnesso").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

// A member now goes by another name: every role he had follows him, and his old name
// becomes a stranger's.
void IrcPlay::IdIRC1Nick(const QString& oldNick, const QString& newPlayer) {
    auto follow = [&](QString& name) {
        if (!name.isEmpty() && same(name, oldNick)) name = newPlayer;
    };
    auto followList = [&](QStringList& list) {
        for (QString& name : list) follow(name);
    };
    if (fromOpponent(oldNick)) {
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
    if (phase_ == Phase::Watching && watched_) {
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
    view_.setStatus(tr(kStatusNotConnected));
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

// Ends this side of a match or a watch whose connection is gone, as when the opponent
// leaves.
void IrcPlay::endLostMatch(const QString& reason) {
    game_.dropIrc();
    game_.showMessage(s(tr("Connessione persa: %1").arg(reason)),
                      [this] { view_.Action1Execute(); });
}

void IrcPlay::IdIRC1ConnectionLost(const QString& reason) {
    const bool inMatch = !game_.nomeavversario.empty() ||
                         (phase_ == Phase::Watching && watched_ && !watched_->admittedBy.isEmpty());
    phase_ = Phase::Lobby;
    watched_.reset();
    pending_ = {};
    match_.nspettatori = 0;
    view_.setConnectEnabled(true);
    view_.setStatus(tr(kStatusNotConnected));
    appendToLog(tr("Connessione persa: %1").arg(reason));
    if (inMatch) endLostMatch(reason);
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
    if ((code == 404 || code == 442) && ofLobby) {
        appendToLog(tr("(non consegnato: %1)").arg(text));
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
    send(chosen, match::Challenge{}, Traffic::Own);
    game_.challengeSent(s(chosen));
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

void IrcPlay::IdIRC1Message(const QString& nick, const QString& channel, const QString& text) {
    if (channel == QLatin1String(kLobbyChannel)) {
        appendToLog(QStringLiteral(" <") + nick + QStringLiteral(">") + text);
    } else if (!channel.isEmpty()) {
        if (channel == match_.canalepartita && game_.modospettatore) moveSeen(nick, channel, text);
    } else {
        privateMessageReceived(nick, text, false);
    }
}

bool IrcPlay::fromOpponent(const QString& senderNick) const {
    return !game_.nomeavversario.empty() && same(senderNick, opponent());
}

bool IrcPlay::maySendChannel(const QString& senderNick) const {
    return (phase_ == Phase::AwaitingChannel && fromOpponent(senderNick)) ||
           listed(pending_.watchAskedOf, senderNick);
}

void IrcPlay::privateMessageReceived(const QString& senderNick, const QString& text,
                                     bool behindBox) {
    // The member list holds this program's own nickname: what it sends itself comes back.
    if (same(senderNick, network_.currentNick())) return;
    const std::optional<match::Message> message = match::decode(text, senderNick);
    if (!message) {
        if (fromOpponent(senderNick))
            qCInfo(lcMatch) << "move ignored from the opponent:" << text.left(40);
        return;
    }
    std::visit(Overloaded{
                   [&](const match::Challenge&) { onChallenge(senderNick, behindBox); },
                   [&](const match::Accept&) { onAccept(senderNick); },
                   [&](const match::Refuse&) { onRefuse(senderNick); },
                   [&](const match::Leave&) { onLeave(senderNick); },
                   [&](const match::WatchRequest&) { onWatchRequest(senderNick, behindBox); },
                   [&](const match::AlreadyStarted&) { onAlreadyStarted(senderNick); },
                   [&](const match::GameChannel& g) { onGameChannel(senderNick, g.name); },
                   [&](const match::Move& m) { moveReceived(senderNick, m.column); },
                   [&](const match::Players& p) { onPlayers(senderNick, p); },
                   [&](const match::State& st) { onState(senderNick, st); },
               },
               *message);
}

// "Sfida", from anyone: answered "No" without asking while this program has an opponent,
// when it came behind another member's box, or from a member the player refused a moment
// ago; else the player is asked.
void IrcPlay::onChallenge(const QString& senderNick, bool behindBox) {
    const auto refusal = refused_.constFind(senderNick.toLower());
    const bool refusedJustNow =
        refusal != refused_.cend() && stopwatch() - refusal.value() < kAnswerWindowMs;
    if (!game_.nomeavversario.empty() || behindBox || refusedJustNow) {
        if (mayAnswer(senderNick)) send(senderNick, match::Refuse{}, Traffic::Answer);
        return;
    }
    memberBoxOpen_ = true;
    game_.ask(s(tr("%1 vuole sfidarti a quattro in fila: accetti la sfida?").arg(senderNick)),
              [this, senderNick](bool accept) {
                  memberBoxOpen_ = false;
                  if (!accept) {
                      // The same member is not asked about again within the answers' window.
                      if (refused_.size() > 256) refused_.clear();
                      refused_.insert(senderNick.toLower(), stopwatch());
                      send(senderNick, match::Refuse{}, Traffic::Own);
                      return;
                  }
                  game_.beginMatch(s(senderNick), true);
                  phase_ = Phase::AwaitingChannel;
                  watched_.reset();
                  send(senderNick, match::Accept{}, Traffic::Own);
                  match_.partitainiziata = false;
                  match_.nspettatori = 0;
                  view_.IniziaGioco();
                  game_.showTurn();
              });
}

// "Si", from the challenged member only, while the challenge is out: the match begins with
// this side's move.
void IrcPlay::onAccept(const QString& senderNick) {
    if (!fromOpponent(senderNick) || phase_ != Phase::ChallengeSent) {
        qCInfo(lcMatch) << "acceptance ignored from" << senderNick;
        return;
    }
    phase_ = Phase::Playing;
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

// Where the opponent's side of the match stands, sent when the match resumes.
void IrcPlay::onState(const QString& senderNick, const match::State& state) {
    if (!fromOpponent(senderNick)) return;
    qCInfo(lcMatch) << "state from the opponent:" << state.moves << state.lastColumn;
}

// A game channel's name, only from a member entitled to send one: anything else could make
// this program leave its match or join what a stranger chose.
void IrcPlay::onGameChannel(const QString& senderNick, const QString& channel) {
    if (!maySendChannel(senderNick)) {
        qCInfo(lcMatch) << "game channel name ignored from" << senderNick << channel;
        return;
    }
    joinGameChannel(senderNick, channel);
}

void IrcPlay::joinGameChannel(const QString& senderNick, const QString& channel) {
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
        watched_ = WatchedMatch{senderNick, other, !other.isEmpty(), {}};
        game_.watchMatch(s(senderNick), s(other));
    }
    view_.IniziaGioco();
}

// A column, from the opponent only, and only while this side waits for one in its match:
// the opponent never moves twice.
void IrcPlay::moveReceived(const QString& senderNick, int column) {
    if (!fromOpponent(senderNick)) return;
    const bool inMatch = phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel;
    if (!inMatch || !game_.griglia.isColumnOpen(column) || !game_.attesa) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << column;
        return;
    }
    match_.partitainiziata = true;
    game_.opponentMoved(column);
}

// While watching, only the two players move, and they alternate. The admitting player
// names the other one before the channel; from a copy that does not, the other player is
// the first member of the game channel other than the admitting one who moves in turn, and
// never someone outside the channel.
void IrcPlay::moveSeen(const QString& senderNick, const QString& channel, const QString& text) {
    if (phase_ != Phase::Watching || !watched_) return;
    WatchedMatch& w = *watched_;
    const bool fromAdmitter = same(senderNick, w.admittedBy);
    const bool other = !w.otherPlayer.isEmpty() && same(senderNick, w.otherPlayer);
    const bool candidate = w.otherPlayer.isEmpty() && !w.otherPlayerKnown && !fromAdmitter &&
                           listed(membersOf(channel), senderNick);
    const std::optional<match::Message> message = match::decode(text, senderNick);
    const auto* readMove = message ? std::get_if<match::Move>(&*message) : nullptr;
    if (!(fromAdmitter || other || candidate) ||
        (!w.lastSender.isEmpty() && same(senderNick, w.lastSender)) || readMove == nullptr ||
        !game_.griglia.isColumnOpen(readMove->column)) {
        qCInfo(lcMatch) << "game channel text ignored from" << senderNick << text.left(40);
        return;
    }
    if (candidate) w.otherPlayer = senderNick;
    w.lastSender = senderNick;
    const QString mover = fromAdmitter ? w.admittedBy : w.otherPlayer;
    const QString next = fromAdmitter ? w.otherPlayer : w.admittedBy;
    // After a draw the player who made the last move also makes the next one.
    if (game_.watchedMove(readMove->column, s(mover)) == Game::Outcome::Draw && watched_)
        watched_->lastSender = next;
}

}  // namespace tq4
