#include "SpectatorDesk.h"

#include <variant>

#include "IrcMatchLink.h"
#include "NetworkMatch.h"

namespace tq4 {

using Traffic = MatchNetwork::Traffic;

SpectatorDesk::SpectatorDesk(SessionServices& services)
    : services_(services), game_(services.game) {
    awayTimer_.setSingleShot(true);
    connect(&awayTimer_, &QTimer::timeout, this, [this] { game_.post([this] { awayTooLong(); }); });
}

SpectatorDesk::~SpectatorDesk() {
    game_.leaveSeat(first_);
    game_.leaveSeat(second_);
}

SpectatorDesk::WatchedSeat* SpectatorDesk::seatOf(const QString& nick) {
    if (!first_.playerName.empty() &&
        services_.same(QString::fromStdString(first_.playerName), nick))
        return &first_;
    if (!second_.playerName.empty() &&
        services_.same(QString::fromStdString(second_.playerName), nick))
        return &second_;
    return nullptr;
}

QString SpectatorDesk::gameChannel() const {
    return match_->record().gameChannel;
}

// --- This side's spectators -----------------------------------------------------------------

bool SpectatorDesk::isWaiting(const QString& nick) const {
    for (int i = 0; i < waiting_.spectatorCount; ++i)
        if (services_.same(waiting_.spectators[i], nick)) return true;
    return false;
}

void SpectatorDesk::callWaitingList() {
    const match::GameChannel channel{gameChannel()};
    for (int i = 0; i < waiting_.spectatorCount; ++i) {
        const QString& spectator = waiting_.spectators[i];
        sendPlayers(spectator, Traffic::Own);
        services_.send(spectator, channel, Traffic::Own);
    }
}

void SpectatorDesk::sendPlayers(const QString& spectator, Traffic traffic) {
    services_.send(spectator, match::Players{services_.network.currentNick(), match_->opponent()},
                   traffic);
}

// "Spettatore", from anyone but the opponent: admitted now before the first move (told the
// two players, then the channel), else told "Iniziata" and put on the waiting list (once,
// while there is room). One answer per sender in the answers' window; the admission's box
// opens once per sender and game channel, and never behind another member's box.
void SpectatorDesk::onWatchRequest(const QString& nick, bool behindBox) {
    if (link_->fromOpponent(nick)) return;
    if (match_->record().gameUnderWay) {
        if (services_.mayAnswer(nick))
            services_.send(nick, match::AlreadyStarted{}, Traffic::Answer);
        if (!isWaiting(nick) && waiting_.spectatorCount < kMaxSpectators)
            waiting_.spectators[waiting_.spectatorCount++] = nick;
        return;
    }
    if (!services_.mayAnswer(nick)) return;
    // The last game channel played or watched; nothing goes out while there is none.
    auto admit = [this, nick] {
        const QString channel = gameChannel();
        if (channel.isEmpty()) return;
        if (!game_.opponentName().empty()) sendPlayers(nick, Traffic::Answer);
        services_.send(nick, match::GameChannel{channel}, Traffic::Answer);
    };
    if (services_.listed(announced_, nick)) {
        admit();
        return;
    }
    announced_.append(nick);
    const QString notice = tr("%1 partecipa alla partita come spettatore").arg(nick);
    if (behindBox) {
        services_.appendToLog(notice);
        admit();
        return;
    }
    services_.memberBox(SessionServices::s(notice), admit);
}

// --- The match this program watches -----------------------------------------------------------

void SpectatorDesk::requestWatch(const QString& chosen) {
    // His account, where the server tells none by itself: asked first, so that the answer
    // comes before his game channel's name, which binds him.
    services_.network.lookUpMember(chosen);
    services_.send(chosen, match::WatchRequest{}, Traffic::Own);
    if (!services_.listed(pending_.watchAskedOf, chosen)) pending_.watchAskedOf.append(chosen);
    if (!services_.listed(pending_.startedNoticeFrom, chosen))
        pending_.startedNoticeFrom.append(chosen);
    first_.away.clear();
    second_.away.clear();
    game_.watchRequested(first_, second_);
    match_->leavePhase();
    watching_ = true;
}

// "Iniziata", only from a member this program asked to watch, once per request.
void SpectatorDesk::onAlreadyStarted(const QString& nick) {
    if (!services_.listed(pending_.startedNoticeFrom, nick)) {
        qCInfo(lcMatch) << "\"Iniziata\" ignored from" << nick;
        return;
    }
    services_.removeFrom(pending_.startedNoticeFrom, nick);
    game_.showMessage(SessionServices::s(
        tr("La partita è già iniziata, verrai chiamato all'inizio della prossima")));
}

// The two players of the match a member asked to watch is about to name: kept for his
// game channel. Only from a member asked, and only naming himself among the two.
void SpectatorDesk::onPlayers(const QString& nick, const match::Players& players) {
    const bool first = services_.same(players.first, nick);
    const bool second = services_.same(players.second, nick);
    if (!asked(nick) || first == second) {
        qCInfo(lcMatch) << "players ignored from" << nick;
        return;
    }
    pending_.announcedPlayers.insert(nick.toLower(), first ? players.second : players.first);
}

void SpectatorDesk::forgetRequestsOf(const QString& nick) {
    services_.removeFrom(pending_.watchAskedOf, nick);
    services_.removeFrom(pending_.startedNoticeFrom, nick);
}

void SpectatorDesk::watchChannel(const QString& nick, const QString& channel,
                                 const QString& address) {
    const QString other = pending_.announcedPlayers.take(nick.toLower());
    forgetRequestsOf(nick);
    match_->moveToGameChannel(channel);
    watching_ = true;
    watched_ = WatchedMatch{};
    watched_->admittedBy = nick;
    watched_->otherPlayer = other;
    watched_->otherPlayerKnown = !other.isEmpty();
    watched_->admittedByAddress = address;
    first_.playerName = SessionServices::s(nick);
    second_.playerName = SessionServices::s(other);
    const match::Board board = match::boardOfGameChannel(channel);
    game_.startIrcBoard(BoardSize{board.columns, board.rows});
}

bool SpectatorDesk::isWatchedPlayer(const QString& nick, const QString& address) const {
    if (!watched_) return false;
    const WatchedMatch& w = *watched_;
    if (!w.admittedBy.isEmpty() && services_.same(nick, w.admittedBy))
        return sameAddress(w.admittedByAddress, address);
    if (!w.otherPlayer.isEmpty() && services_.same(nick, w.otherPlayer))
        return sameAddress(w.otherPlayerAddress, address);
    return false;
}

// While watching, only the two players move, and they alternate. The admitting player
// names the other one before the channel; from a copy that does not, the other player is
// the first member of the game channel other than the admitting one who moves in turn, and
// never someone outside the channel.
void SpectatorDesk::moveSeen(const QString& nick, const QString& channel, const QString& text,
                             const QString& address) {
    if (!watching_ || !watched_) return;
    WatchedMatch& w = *watched_;
    // A player's account told after his first line binds him from then on, never while a
    // player is away.
    if (!w.awayPlayer) {
        if (services_.same(nick, w.admittedBy) && addsAccount(w.admittedByAddress, address))
            w.admittedByAddress = address;
        if (!w.otherPlayer.isEmpty() && services_.same(nick, w.otherPlayer) &&
            addsAccount(w.otherPlayerAddress, address))
            w.otherPlayerAddress = address;
    }
    const bool fromAdmitter = isWatchedPlayer(nick, address) && services_.same(nick, w.admittedBy);
    const bool other = !w.otherPlayer.isEmpty() && services_.same(nick, w.otherPlayer) &&
                       isWatchedPlayer(nick, address);
    const bool candidate = w.otherPlayer.isEmpty() && !w.otherPlayerKnown &&
                           !services_.same(nick, w.admittedBy) &&
                           services_.listed(services_.membersOf(channel), nick);
    const std::optional<match::Message> message = match::decode(text, nick);
    std::optional<int> column;
    if (const auto* move = message ? std::get_if<match::Move>(&*message) : nullptr)
        column = move->column;
    // A player back after being away tells his state first: its last column is his last
    // move, which this board may lack (it does when he was not the last to move here).
    const bool stateDue = !w.stateDueFrom.isEmpty() && services_.same(nick, w.stateDueFrom);
    if (stateDue) w.stateDueFrom.clear();
    if (const auto* state = message ? std::get_if<match::State>(&*message) : nullptr;
        state != nullptr && stateDue && state->lastColumn >= 0)
        column = state->lastColumn;
    if (!(fromAdmitter || other || candidate) ||
        (!w.lastSender.isEmpty() && services_.same(nick, w.lastSender)) || !column ||
        !game_.grid.isColumnOpen(*column)) {
        qCInfo(lcMatch) << "game channel text ignored from" << nick << text.left(40);
        return;
    }
    if (candidate) w.otherPlayer = nick;
    // The second player is known by his first move.
    if (!fromAdmitter && w.otherPlayerAddress.isEmpty()) w.otherPlayerAddress = address;
    w.lastSender = nick;
    const QString mover = fromAdmitter ? w.admittedBy : w.otherPlayer;
    const QString next = fromAdmitter ? w.otherPlayer : w.admittedBy;
    // After a draw the player who made the last move also makes the next one.
    if (game_.watchedMove(*column, SessionServices::s(mover)) == Game::Outcome::Draw && watched_)
        watched_->lastSender = next;
}

void SpectatorDesk::stopWatching() {
    watching_ = false;
    watched_.reset();
}

void SpectatorDesk::forgetAll() {
    stopWatching();
    pending_ = {};
}

void SpectatorDesk::channelRefused(const QString& why) {
    stopWatching();
    awayTimer_.stop();
    game_.dropIrc();
    game_.showMessage(SessionServices::s(why), [this] { services_.view.showMenuOverBoard(); });
}

// While watching, a player of the match who is away for a while is waited for (his moves
// were only held up); one who left for good ends the watch.
void SpectatorDesk::watchedPlayerGone(const QString& nick, const QString& reason, bool forGood,
                                      const QString& address) {
    if (!watching_ || !watched_ || !isWatchedPlayer(nick, address)) return;
    WatchedMatch& w = *watched_;
    if (!forGood) {
        if (w.awayPlayer && !services_.same(*w.awayPlayer, nick)) w.sightLost = true;
        w.awayPlayer = nick;
        // When he was not the last to move here, his next move may be lost with him: the
        // state he sends on his return carries it. When he was, nothing of his is missing.
        w.stateDueFrom =
            !w.lastSender.isEmpty() && services_.same(w.lastSender, nick) ? QString() : nick;
        const QString text = tr("In attesa di %1… (%2)").arg(nick, reason);
        // An unnamed second player has no name on his seat: the first seat tells it then.
        WatchedSeat* seat = seatOf(nick);
        (seat != nullptr ? *seat : first_).away = SessionServices::s(text);
        game_.seatsChanged();
        services_.appendToLog(text);
        awayTimer_.start(services_.suspendLimitMs);
        return;
    }
    awayTimer_.stop();
    stopWatching();
    game_.dropIrc();
    services_.leaveChannel(gameChannel());
    game_.showNews(News::OpponentLeft,
                   SessionServices::s(tr("%1 ha lasciato la partita").arg(nick)),
                   [this] { services_.view.showMenuOverBoard(); });
}

void SpectatorDesk::awayTooLong() {
    if (!watching_ || !watched_ || !watched_->awayPlayer) return;
    const QString away = *watched_->awayPlayer;
    const QString address = services_.same(away, watched_->admittedBy)
                                ? watched_->admittedByAddress
                                : watched_->otherPlayerAddress;
    watchedPlayerGone(away, QString(), true, address);
}

// --- The network --------------------------------------------------------------------------

void SpectatorDesk::memberJoined(const QString& nick, const QString& address) {
    // A player awaited back under his name and from his place, but without the account he is
    // known by (a server that tells none by itself): the server's answer decides.
    if (watching_ && watched_ && !isWatchedPlayer(nick, address)) {
        const WatchedMatch& w = *watched_;
        const bool admitter = services_.same(nick, w.admittedBy);
        const bool awaited =
            (w.sightLost && admitter) || (w.awayPlayer && services_.same(*w.awayPlayer, nick));
        if (awaited &&
            lacksOnlyAccount(admitter ? w.admittedByAddress : w.otherPlayerAddress, address) &&
            services_.network.lookUpMember(nick))
            lookupAwaited_ = nick;
        return;
    }
    if (watching_ && watched_ && watched_->sightLost &&
        services_.same(nick, watched_->admittedBy) && isWatchedPlayer(nick, address)) {
        watchAgain();
        return;
    }
    if (!watching_ || !watched_ || !watched_->awayPlayer ||
        !services_.same(*watched_->awayPlayer, nick) || !isWatchedPlayer(nick, address))
        return;
    watched_->awayPlayer.reset();
    awayTimer_.stop();
    first_.away.clear();
    second_.away.clear();
    game_.seatsChanged();
    services_.appendToLog(tr("%1 è tornato").arg(nick));
}

void SpectatorDesk::memberLookedUp(const QString& nick, const QString& address) {
    if (!lookupAwaited_ || !services_.same(*lookupAwaited_, nick)) return;
    lookupAwaited_.reset();
    memberJoined(nick, address);
}

// Cut off from both players for a while, this side may have missed moves, and a board that
// lacks them is not the match: it is left, and the admitting player asked again, who calls
// this side at the next game (or at once, between games).
void SpectatorDesk::watchAgain() {
    const QString admitter = watched_->admittedBy;
    awayTimer_.stop();
    stopWatching();
    services_.leaveChannel(gameChannel());
    services_.appendToLog(tr("La partita osservata è andata avanti mentre eri separato dai "
                             "giocatori: la chiedi di nuovo a %1")
                              .arg(admitter));
    requestWatch(admitter);
}

void SpectatorDesk::memberParted(const QString& nick, const QString& channel,
                                 const QString& address) {
    const QString ours = gameChannel();
    if (!ours.isEmpty() && services_.same(channel, ours))
        watchedPlayerGone(nick, QString(), true, address);
}

void SpectatorDesk::memberQuit(const QString& nick, const QString& reason, const QString& address) {
    watchedPlayerGone(nick, reason, !isLinkLoss(reason), address);
}

void SpectatorDesk::nickChanged(const QString& oldNick, const QString& newNick,
                                const QString& address) {
    auto follow = [&](QString& name) {
        if (!name.isEmpty() && services_.same(name, oldNick)) name = newNick;
    };
    auto followList = [&](QStringList& list) {
        for (QString& name : list) follow(name);
    };
    followList(pending_.watchAskedOf);
    followList(pending_.startedNoticeFrom);
    followList(announced_);
    QHash<QString, QString>& players = pending_.announcedPlayers;
    if (const auto it = players.find(oldNick.toLower()); it != players.end()) {
        const QString other = it.value();
        players.erase(it);
        players.insert(newNick.toLower(), other);
    }
    for (QString& other : players) follow(other);
    for (int i = 0; i < waiting_.spectatorCount; ++i) follow(waiting_.spectators[i]);
    // The players of a watched match.
    if (watching_ && watched_ && isWatchedPlayer(oldNick, address)) {
        WatchedMatch& w = *watched_;
        const bool first = !w.admittedBy.isEmpty() && services_.same(w.admittedBy, oldNick);
        const bool second = !w.otherPlayer.isEmpty() && services_.same(w.otherPlayer, oldNick);
        if (first || second) {
            const std::string before = SessionServices::s(first ? w.admittedBy : w.otherPlayer);
            for (WatchedSeat* seat : {&first_, &second_})
                if (seat->playerName == before) seat->playerName = SessionServices::s(newNick);
            game_.renameWatched(before, SessionServices::s(newNick));
            services_.appendToLog(tr("%1 ora si chiama %2").arg(oldNick, newNick));
        }
        follow(w.admittedBy);
        follow(w.otherPlayer);
        follow(w.lastSender);
    }
}

void SpectatorDesk::connectionLost() {
    pending_ = {};
    clearWaitingList();
}

void SpectatorDesk::reconnected() {
    const QString channel = gameChannel();
    if (watching_ && watched_ && !channel.isEmpty()) services_.network.join(channel);
}

}  // namespace tq4
