#include "IrcLobby.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace tq4 {

namespace {

constexpr int kFirstRoundMs = 2000;
constexpr int kRoundMs = 15000;

using Traffic = MatchNetwork::Traffic;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

IrcLobby::IrcLobby(Game& game, MatchNetwork& network, LobbyView& view, QTimer& timer,
                   RandomSource& random, IrcSettings settings, QObject* parent)
    : QObject(parent),
      services_(game, network, view),
      game_(game),
      network_(network),
      view_(view),
      timer_(timer),
      settings_(std::move(settings)),
      desk_(services_),
      link_(services_),
      match_(services_, link_, desk_, random) {
    desk_.setMatch(match_, link_);
    network_.setListener(this);
    timer_.setInterval(kFirstRoundMs);
    connect(&timer_, &QTimer::timeout, this, &IrcLobby::refreshMembers);
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &IrcLobby::reconnectNow);
}

IrcLobby::~IrcLobby() {
    network_.setListener(nullptr);
}

IrcLobby::Phase IrcLobby::phase() const {
    if (desk_.watching()) return Phase::Watching;
    switch (match_.phase()) {
        case NetworkMatch::Phase::None:
            break;
        case NetworkMatch::Phase::ChallengeSent:
            return Phase::ChallengeSent;
        case NetworkMatch::Phase::AwaitingChannel:
            return Phase::AwaitingChannel;
        case NetworkMatch::Phase::Playing:
            return Phase::Playing;
        case NetworkMatch::Phase::Suspended:
            return Phase::Suspended;
    }
    return Phase::Lobby;
}

IrcLobby::MatchRecord IrcLobby::match() const {
    const NetworkMatch::Record& r = match_.record();
    const SpectatorDesk::WaitingList& w = desk_.waitingList();
    return MatchRecord{r.gameChannel,  r.gameUnderWay, w.spectators, w.spectatorCount,
                       r.movesApplied, r.lastColumn,   r.lastMoveOwn};
}

// --- Network events, each once the game is free -------------------------------------------

// The sender's address is read as each event arrives: by the time the game is free his
// nickname may have gone to somebody else.
void IrcLobby::networkReady() {
    game_.post([this] { onReady(); });
}
void IrcLobby::joinedChannel(const QString& channel) {
    game_.post([this, channel] { onJoined(channel); });
}
void IrcLobby::memberJoined(const QString& nick, const QString& channel) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, channel, address] { onMemberJoined(nick, channel, address); });
}
void IrcLobby::memberParted(const QString& nick, const QString& channel) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, channel, address] { onMemberParted(nick, channel, address); });
}
void IrcLobby::memberQuit(const QString& nick, const QString& reason) {
    const QString address = network_.addressOf(nick);
    // A challenger who quits while his question is open takes it with him, at once: the
    // box is open, and the QUIT would wait for it like every other event.
    if (question_ && services_.same(nick, question_->from) &&
        sameAddress(question_->address, address))
        withdrawQuestion(tr("%1 è uscito da IRC: la sfida non vale più").arg(nick));
    game_.post([this, nick, reason, address] { onMemberQuit(nick, reason, address); });
}
void IrcLobby::nickChanged(const QString& oldNick, const QString& newNick) {
    const QString address = network_.addressOf(newNick);
    if (question_ && services_.same(oldNick, question_->from)) question_->from = newNick;
    game_.post([this, oldNick, newNick, address] { onNickChanged(oldNick, newNick, address); });
}
void IrcLobby::memberOnline(const QString& nick) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, address] { link_.memberOnline(nick, address); });
}
void IrcLobby::memberLookedUp(const QString& nick) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, address] {
        link_.memberLookedUp(nick, address);
        desk_.memberLookedUp(nick, address);
    });
}
void IrcLobby::channelMessage(const QString& nick, const QString& channel, const QString& text) {
    const QString address = network_.addressOf(nick);
    game_.post([this, nick, channel, text, address] { onMessage(nick, channel, text, address); });
}
void IrcLobby::privateMessage(const QString& nick, const QString& text) {
    const QString address = network_.addressOf(nick);
    // A challenger who says "No" while his question is open has withdrawn it: the box closes
    // now instead of waiting for an answer nobody can use.
    if (question_ && services_.same(nick, question_->from) &&
        sameAddress(question_->address, address)) {
        const std::optional<match::Message> message = match::decode(text, nick);
        if (message && std::holds_alternative<match::Refuse>(*message)) {
            withdrawQuestion(tr("%1 ha ritirato la sfida").arg(nick));
            return;
        }
    }
    // Whether it came while a member's box was open is decided now, not when it is handled.
    const bool behindBox = services_.memberBoxOpen();
    game_.post([this, nick, text, behindBox, address] {
        privateMessageReceived(nick, text, behindBox, address);
    });
}
void IrcLobby::disconnected() {
    game_.post([this] { onDisconnected(); });
}
void IrcLobby::connectFailed(const QString& reason) {
    game_.post([this, reason] { onConnectFailed(reason); });
}
void IrcLobby::connectionLost(const QString& reason) {
    game_.post([this, reason] { onConnectionLost(reason); });
}
void IrcLobby::refused(int code, const QStringList& params, const QString& text) {
    game_.post([this, code, params, text] { onRefused(code, params, text); });
}
void IrcLobby::throttled(const QString& target, const QString& text) {
    game_.post([this, target, text] { link_.throttled(target, text); });
}
void IrcLobby::loginFailed(const QString& reason, MatchNetwork::LoginFailure failure) {
    game_.post([this, reason, failure] { onLoginFailed(reason, failure); });
}
void IrcLobby::nickRegistered(const QString& nick, bool loggedIn, const QString& told) {
    game_.post([this, nick, loggedIn, told] {
        services_.appendToLog(told);
        Q_EMIT registeredNickInUse(nick, loggedIn);
    });
}

// --- Connection and lobby ----------------------------------------------------------------

void IrcLobby::connectClicked() {
    const QString nick = view_.nickname();
    if (!isValidNick(nick)) {
        game_.showMessage(
            SessionServices::s(tr("Nick non valido: usa da 1 a 30 caratteri, senza spazi né , "
                                  "* ? ! @, e non iniziare con $ : # & o con una cifra")));
        return;
    }
    // The player's own connect replaces an automatic one that is waiting.
    reconnect_ = {};
    reconnectTimer_.stop();
    view_.setConnectEnabled(false);
    view_.setStatus(tr(kStatusConnecting));
    requestedNick_ = nick;
    network_.connectTo(settings_.host, settings_.port, settings_.tls, nick);
    match_.endHere();
}

void IrcLobby::chooseNetwork(const QString& host, quint16 port, bool tls) {
    settings_.host = host;
    settings_.port = port;
    settings_.tls = tls;
}

void IrcLobby::onConnectFailed(const QString& reason) {
    view_.setConnectEnabled(true);
    view_.setStatus(tr(kStatusNotConnected));
    if (reconnect_.active) {
        services_.appendToLog(tr("Connessione non riuscita: %1").arg(reason));
        scheduleReconnect();
        return;
    }
    game_.showMessage(SessionServices::s(tr("Connessione non riuscita: %1").arg(reason)));
}

// Also when the lost connection was being made again: the same login would fail the same way.
void IrcLobby::onLoginFailed(const QString& reason, MatchNetwork::LoginFailure failure) {
    reconnect_ = {};
    reconnectTimer_.stop();
    view_.setConnectEnabled(true);
    view_.setStatus(tr(kStatusNotConnected));
    Q_EMIT accountLoginFailed(reason, failure);
}

// The status label names the nickname in use when it is not the one typed (taken, or cut
// to the server's length).
void IrcLobby::showNickInUse() {
    if (network_.status() != MatchNetwork::Status::Ready) return;
    const QString inUse = network_.currentNick();
    view_.setStatus(requestedNick_.isEmpty() || inUse == requestedNick_
                        ? tr(kStatusConnected)
                        : tr("Stato: connesso come %1").arg(inUse));
}

void IrcLobby::onReady() {
    const bool reconnected = std::exchange(reconnect_, {}).active;
    // A new connection starts a clean log; one made again after a loss goes on with it.
    if (!reconnected) view_.clearMainLog();
    showNickInUse();
    services_.appendToLog(tr("connesso a IRC"));
    if (!requestedNick_.isEmpty() && network_.currentNick() != requestedNick_)
        //: %1 the nickname typed, %2 the one the server took instead
        services_.appendToLog(tr("Il nick %1 non era disponibile: sei connesso come %2")
                                  .arg(requestedNick_, network_.currentNick()));
    network_.join(QString::fromLatin1(kLobbyChannel), settings_.lobbyKey);
    if (!timer_.isActive()) timer_.start();
    if (!reconnected) return;
    desk_.reconnected();
    link_.reconnected();
}

void IrcLobby::onJoined(const QString& channel) {
    // The record is still empty: the list is emptied now, and a join asked before is void.
    membersToShow_.reset();
    view_.setMembers(services_.membersOf(channel));
    if (!timer_.isActive()) timer_.start();
}

void IrcLobby::onMemberJoined(const QString& nick, const QString& channel, const QString& address) {
    refreshMembersSoon(channel);
    services_.appendToLog(tr("%1 è entrato").arg(nick));
    if (!timer_.isActive()) timer_.start();
    link_.memberJoined(nick, address);
    desk_.memberJoined(nick, address);
}

void IrcLobby::onMemberParted(const QString& nick, const QString& channel, const QString& address) {
    link_.memberParted(nick, channel, address);
    desk_.memberParted(nick, channel, address);
    services_.appendToLog(tr("%1 ha lasciato il canale").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

void IrcLobby::onMemberQuit(const QString& nick, const QString& reason, const QString& address) {
    link_.memberQuit(nick, reason, address);
    desk_.memberQuit(nick, reason, address);
    services_.appendToLog(tr("%1 si è disconnesso").arg(nick));
    if (!timer_.isActive()) timer_.start();
}

// A member now goes by another name: every role he had follows him, and his old name
// becomes a stranger's.
void IrcLobby::onNickChanged(const QString& oldNick, const QString& newPlayer,
                             const QString& address) {
    if (services_.same(oldNick, network_.currentNick()) ||
        services_.same(newPlayer, network_.currentNick()))
        showNickInUse();
    link_.nickChanged(oldNick, newPlayer, address);
    desk_.nickChanged(oldNick, newPlayer, address);
    view_.setMembers(services_.membersOf(QString::fromLatin1(kLobbyChannel)));
}

void IrcLobby::onDisconnected() {
    // The end of a connection that a new connect replaced: the new one is under way.
    if (network_.status() == MatchNetwork::Status::Connecting) return;
    view_.setConnectEnabled(true);
    // After a lost connection the status says when the next attempt comes.
    if (!reconnect_.active) view_.setStatus(tr(kStatusNotConnected));
}

// A burst of joins in a big lobby would copy the member list once for each of them: the
// copy is made once, after the burst, from the channel the last join named.
void IrcLobby::refreshMembersSoon(const QString& channel) {
    const bool scheduled = membersToShow_.has_value();
    membersToShow_ = channel;
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!membersToShow_) return;
            const QString toShow = *std::exchange(membersToShow_, std::nullopt);
            const QStringList members = services_.membersOf(toShow);
            view_.setMembers(members);
            markMembers(members);
        },
        Qt::QueuedConnection);
}

// This side's connection is gone without the player asking: a match or a watch is held,
// and the client connects again by itself, after growing pauses, under the same nickname.
void IrcLobby::onConnectionLost(const QString& reason) {
    desk_.connectionLost();
    view_.setStatus(tr(kStatusNotConnected));
    services_.appendToLog(tr("Connessione persa: %1").arg(reason));
    link_.connectionLost(reason);
    reconnect_.active = true;
    reconnect_.attempt = 0;
    reconnect_.nick = network_.currentNick();
    scheduleReconnect();
}

void IrcLobby::scheduleReconnect() {
    const std::vector<int>& delays = services_.reconnectDelaysMs;
    const int delay =
        delays.empty()
            ? 0
            : delays[std::min<std::size_t>(std::size_t(reconnect_.attempt), delays.size() - 1)];
    ++reconnect_.attempt;
    const int seconds = (delay + 999) / 1000;
    view_.setStatus(tr("Stato: nuovo tentativo fra %1 s").arg(seconds));
    services_.appendToLog(tr("Nuovo tentativo di connessione fra %1 s").arg(seconds));
    // Meanwhile "Connetti" connects at once, as the player says.
    view_.setConnectEnabled(true);
    reconnectTimer_.start(delay);
}

void IrcLobby::reconnectNow() {
    if (!reconnect_.active) return;
    view_.setConnectEnabled(false);
    view_.setStatus(tr(kStatusConnecting));
    // A held match needs its player under the same name: no second choice.
    network_.connectTo(settings_.host, settings_.port, settings_.tls, reconnect_.nick,
                       match_.phase() == NetworkMatch::Phase::Suspended);
}

namespace {

// What a numeric refusal of a channel join means, for the player; empty for the others.
QString joinRefusal(int code) {
    switch (code) {
        case 471:
            return IrcLobby::tr("è piena");
        case 473:
            return IrcLobby::tr("è solo su invito");
        case 474:
            return IrcLobby::tr("ti ha bandito");
        case 475:
            return IrcLobby::tr("chiede un'altra chiave");
        case 477:
            return IrcLobby::tr("è solo per chi ha fatto l'accesso a un account registrato");
        default:
            return {};
    }
}

}  // namespace

// A refusal after the welcome (those before it word the failed connect). A refused join of
// the lobby opens a box and leaves a line in the log, since the panel still reads
// "connected"; a chat line the lobby did not take is marked in the log; the rest is logged.
void IrcLobby::onRefused(int code, const QStringList& params, const QString& text) {
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    const QString channel = params.value(0);
    const bool ofLobby = !channel.isEmpty() && services_.same(channel, lobby);
    if (const QString reasonText = joinRefusal(code); !reasonText.isEmpty() && ofLobby) {
        //: %1 the lobby's name, %2 why (è piena, ...), %3 the server's own words
        const QString row =
            tr("Non sei entrato nella lobby %1: %2 (%3)").arg(lobby, reasonText, text);
        services_.appendToLog(row);
        game_.showMessage(SessionServices::s(row));
        return;
    }
    const QString gameChannel = match_.record().gameChannel;
    const bool ofGameChannel =
        !channel.isEmpty() && !gameChannel.isEmpty() && services_.same(channel, gameChannel);
    if (const QString reasonText = joinRefusal(code); !reasonText.isEmpty() && ofGameChannel) {
        //: %1 the game channel, %2 why (è piena, ...), %3 the server's own words
        const QString row = tr("Non sei entrato nel canale della partita %1: %2 (%3)")
                                .arg(gameChannel, reasonText, text);
        services_.appendToLog(row);
        // There is nothing to watch from outside the channel.
        if (desk_.watching()) {
            desk_.channelRefused(row);
            return;
        }
        // The moves travel in private as well: the match goes on without spectators.
        game_.showMessage(SessionServices::s(
            row + u' ' + tr("La partita continua con i messaggi privati, senza spettatori.")));
        return;
    }
    if ((code == 404 || code == 442) && ofLobby) {
        services_.appendToLog(tr("(non consegnato: %1)").arg(text));
        return;
    }
    // The opponent's nickname is unknown to the server: he is gone without a QUIT that
    // reached this side (a split seen late). The match waits for him as after a split.
    if (code == 401) {
        link_.noSuchNick(params.value(0), text);
        if (link_.fromOpponent(params.value(0))) return;
    }
    if (code == 404 && ofGameChannel) {
        services_.appendToLog(tr("(non consegnato sul canale della partita: %1)").arg(text));
        return;
    }
    if (code == 465) {
        services_.appendToLog(tr("Il server ti ha bandito (%1)").arg(text));
        return;
    }
    // ERROR comes back worded as the lost connection that follows it.
    qCInfo(lcMatch) << "server refusal" << code << params << text;
}

void IrcLobby::markMembers(const QStringList& members) {
    QSet<QString> loggedIn;
    QSet<QString> away;
    for (const QString& nick : members) {
        if (!network_.accountOf(nick).isEmpty()) loggedIn.insert(nick);
        if (network_.isAway(nick)) away.insert(nick);
    }
    view_.markMembers(loggedIn, away);
}

void IrcLobby::refreshMembers() {
    const auto members = network_.firstChannelMembers();
    if (!members) return;
    // The lobby's list, now, replaces what a join asked for before.
    membersToShow_.reset();
    view_.setMembers(*members);
    markMembers(*members);
    timer_.setInterval(kRoundMs);
    link_.lobbyMembersSeen(*members);
}

// --- Lobby chat --------------------------------------------------------------------------

bool IrcLobby::chatEntered(const QString& text) {
    if (network_.status() != MatchNetwork::Status::Ready) return false;
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    // A long text goes out in pieces that a server relays whole; the echo shows the same.
    const QStringList pieces = network_.pieces(lobby, text);
    for (const QString& piece : pieces) {
        network_.send(lobby, piece, Traffic::Chat);
        services_.appendToLog(QStringLiteral(" <") + network_.currentNick() + QStringLiteral(">") +
                              piece);
    }
    return true;
}

// --- Challenges and requests --------------------------------------------------------------

void IrcLobby::challengeClicked() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) {
        game_.showMessage(SessionServices::s(tr("Prima seleziona una persona da sfidare")));
        return;
    }
    if (!peerNickValid(chosen)) {
        qCInfo(lcMatch) << "no challenge to a listed name that is no nickname:" << chosen;
        return;
    }
    // A match (running, or held for its opponent) ends only when the player says so, and
    // its opponent is told, as when it is abandoned.
    if (match_.underWay()) {
        //: %1 the current opponent, %2 the member the player would challenge
        game_.ask(SessionServices::s(
                      tr("Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?")
                          .arg(match_.opponent(), chosen)),
                  [this, chosen](bool yes) {
                      if (!yes) return;
                      match_.abandon();
                      match_.challenge(chosen, view_.chosenBoard());
                  });
        return;
    }
    match_.challenge(chosen, view_.chosenBoard());
}

void IrcLobby::watchClicked() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) return;
    if (!peerNickValid(chosen)) {
        qCInfo(lcMatch) << "no watch request to a listed name that is no nickname:" << chosen;
        return;
    }
    desk_.requestWatch(chosen);
}

void IrcLobby::onMessage(const QString& nick, const QString& channel, const QString& text,
                         const QString& address) {
    if (channel == QLatin1String(kLobbyChannel)) {
        services_.appendToLog(QStringLiteral(" <") + nick + QStringLiteral(">") + text);
    } else if (!channel.isEmpty()) {
        if (channel != match_.record().gameChannel) return;
        if (game_.spectatorMode())
            desk_.moveSeen(nick, channel, text, address);
        else
            link_.tableText(nick, address, text);
    } else {
        privateMessageReceived(nick, text, false, address);
    }
}

void IrcLobby::privateMessageReceived(const QString& senderNick, const QString& text,
                                      bool behindBox, const QString& address) {
    // The member list holds this program's own nickname: what it sends itself comes back.
    if (services_.same(senderNick, network_.currentNick())) return;
    const std::optional<match::Message> message = match::decode(text, senderNick);
    if (!link_.admitPrivate(senderNick, address, message.has_value())) return;
    if (!message) {
        if (link_.fromOpponent(senderNick))
            qCInfo(lcMatch) << "move ignored from the opponent:" << text.left(40);
        return;
    }
    std::visit(Overloaded{
                   [&](const match::Challenge& c) {
                       // A board the window does not offer is refused rather than played.
                       const BoardSize b{c.columns, c.rows};
                       if (!isOffered(b))
                           refuseBoard(senderNick, b);
                       else
                           onChallenge(senderNick, behindBox, address, b);
                   },
                   [&](const match::Accept&) { link_.privateWord(senderNick, *message); },
                   [&](const match::Refuse&) { link_.privateWord(senderNick, *message); },
                   [&](const match::Leave&) { link_.privateWord(senderNick, *message); },
                   [&](const match::WatchRequest&) { desk_.onWatchRequest(senderNick, behindBox); },
                   [&](const match::AlreadyStarted&) { desk_.onAlreadyStarted(senderNick); },
                   [&](const match::GameChannel& g) { onGameChannel(senderNick, g.name, address); },
                   [&](const match::Move&) { link_.privateWord(senderNick, *message); },
                   [&](const match::Players& p) { desk_.onPlayers(senderNick, p); },
                   [&](const match::State&) { link_.privateWord(senderNick, *message); },
               },
               *message);
}

void IrcLobby::refuseBoard(const QString& senderNick, BoardSize board) {
    if (services_.mayAnswer(senderNick))
        services_.send(senderNick, match::Refuse{}, Traffic::Answer);
    services_.appendToLog(tr("%1 ti sfida sulla griglia %2 × %3, che questo programma non "
                             "offre: la sfida è rifiutata.")
                              .arg(senderNick)
                              .arg(board.width)
                              .arg(board.height));
}

void IrcLobby::onChallenge(const QString& senderNick, bool behindBox, const QString& address,
                           BoardSize board) {
    const auto refusal = refused_.constFind(senderNick.toLower());
    const bool refusedJustNow =
        refusal != refused_.cend() && services_.stopwatch() - refusal.value() < kAnswerWindowMs;
    if (!game_.opponentName().empty() || behindBox || refusedJustNow) {
        if (services_.mayAnswer(senderNick))
            services_.send(senderNick, match::Refuse{}, Traffic::Answer);
        return;
    }
    services_.setMemberBoxOpen(true);
    question_ = OpenQuestion{senderNick, address, board, 0};
    // The challenger's account, where the server tells none by itself, is known by the time
    // the player answers.
    network_.lookUpMember(senderNick);
    const QString question =
        board == kWindowBoard
            ? tr("%1 vuole sfidarti a quattro in fila: accetti la sfida?").arg(senderNick)
            //: %1 the challenger, %2 x %3 the board he names
            : tr("%1 vuole sfidarti a quattro in fila sulla griglia %2 × %3: accetti la sfida?")
                  .arg(senderNick)
                  .arg(board.width)
                  .arg(board.height);
    const int box = game_.ask(SessionServices::s(question), [this](bool accept) {
        services_.setMemberBoxOpen(false);
        const OpenQuestion asked = *std::exchange(question_, std::nullopt);
        if (!accept) {
            // The same member is not asked about again within the answers' window.
            if (refused_.size() > 256) refused_.clear();
            refused_.insert(asked.from.toLower(), services_.stopwatch());
            services_.send(asked.from, match::Refuse{}, Traffic::Own);
            return;
        }
        match_.accept(asked.from, asked.address, asked.board);
    });
    // A box answered at once (as a test's may be) has already cleared the question.
    if (question_) question_->box = box;
}

// The challenger took his challenge back (his "No", or he left IRC) while the player was
// being asked: the question closes, unanswered, and the player is told why.
void IrcLobby::withdrawQuestion(const QString& why) {
    const OpenQuestion asked = *std::exchange(question_, std::nullopt);
    services_.setMemberBoxOpen(false);
    services_.appendToLog(why);
    // The notice opens first, so the events that waited for the question go on waiting.
    game_.showMessage(SessionServices::s(why));
    game_.withdraw(asked.box);
}

// Only from a member entitled to send one: anything else could make this program leave its
// match or join what a stranger chose. The challenger whose challenge this side accepted
// names the match's channel; a member this side asked to watch names his.
void IrcLobby::onGameChannel(const QString& senderNick, const QString& channel,
                             const QString& address) {
    if (match_.awaitsChannel() && link_.fromOpponent(senderNick)) {
        desk_.forgetRequestsOf(senderNick);
        match_.channelFromChallenger(channel);
        return;
    }
    if (desk_.asked(senderNick)) {
        // A match on a board the window does not offer cannot be shown.
        const match::Board named = match::boardOfGameChannel(channel);
        if (!isOffered(BoardSize{named.columns, named.rows})) {
            qCInfo(lcMatch) << "game channel on a board not offered ignored from" << senderNick
                            << channel;
            return;
        }
        desk_.watchChannel(senderNick, channel, address);
        return;
    }
    qCInfo(lcMatch) << "game channel name ignored from" << senderNick << channel;
}

}  // namespace tq4
