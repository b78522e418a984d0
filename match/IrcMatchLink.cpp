#include "IrcMatchLink.h"

#include <utility>
#include <variant>

namespace tq4 {

namespace {

using Traffic = MatchNetwork::Traffic;

}  // namespace

void IrcMatchLink::bindOpponent(const QString& nick, std::optional<QString> place) {
    // Without the place of his line, his address as the lobby saw it, if it did; else his
    // first line will tell it.
    opponentAddress_ = place ? *place : services_.network.addressOf(nick);
    seatClaims_.clear();
    lookupAsked_ = false;
    // What the server has not told of him (his account, on a server that tells none by
    // itself) is asked now: his lines then come with it, and bind him by it
    // (isOpponentsLine()).
    services_.network.lookUpMember(nick);
}

void IrcMatchLink::awaitOpponent(bool awaiting) {
    // A lookup asked before (on a connection since lost, perhaps) decides nothing any more.
    lookupAsked_ = false;
    const QString opponent = match_->opponent();
    // The client asks for a watch again after its own return to the network.
    if (awaiting && watchedNick_ && services_.same(*watchedNick_, opponent)) return;
    if (watchedNick_) services_.network.unwatchPresence(*std::exchange(watchedNick_, std::nullopt));
    if (awaiting && !opponent.isEmpty() && services_.network.watchPresence(opponent))
        watchedNick_ = opponent;
}

void IrcMatchLink::toOpponent(const match::Message& word, Pace pace) {
    services_.send(match_->opponent(), word, pace == Pace::AtOnce ? Traffic::Game : Traffic::Own);
}

void IrcMatchLink::toTable(const QString& table, const match::Message& word) {
    services_.send(table, word, Traffic::Game);
}

void IrcMatchLink::joinTable(const QString& table) {
    services_.network.join(table);
}

void IrcMatchLink::leaveTable(const QString& table) {
    services_.leaveChannel(table);
}

bool IrcMatchLink::fromOpponent(const QString& nick) const {
    const QString opponent = match_->opponent();
    return !opponent.isEmpty() && services_.same(nick, opponent);
}

bool IrcMatchLink::isOpponentsLine(const QString& nick, const QString& address) {
    if (!fromOpponent(nick)) return false;
    // A match whose opponent's address was not told by the line that made it (a server
    // that writes bare nicknames) takes the first one his lines bring, but never while the
    // match is held: then the first to come under his name may be anybody.
    if (opponentAddress_.isEmpty() && !match_->held()) opponentAddress_ = address;
    // His account, told after the match bound him (a lookup's answer, a login), binds him
    // from then on; the same rule: never while the match is held.
    if (!match_->held() && addsAccount(opponentAddress_, address)) opponentAddress_ = address;
    return sameAddress(opponentAddress_, address);
}

bool IrcMatchLink::admitPrivate(const QString& nick, const QString& address, bool isWord) {
    if (!fromOpponent(nick)) return true;
    if (!isOpponentsLine(nick, address)) {
        // His place and name without the account told: the server's answer decides, and
        // what he said meanwhile is dropped (the states told on a resumption carry it).
        if (askWhoHeIs(nick, address)) return false;
        if (isWord) seatTaken(nick, address);
        return false;
    }
    // A word from the opponent himself shows that he, and the way to him, are back.
    if (isWord) match_->opponentSpoke();
    return true;
}

// Another member goes by the opponent's nickname (the opponent is away, or the name was
// taken from him): nothing of his counts. He is told so, once in the answers' window, in a
// notice (which no program answers), and the player reads it once in the log.
void IrcMatchLink::seatTaken(const QString& nick, const QString& address) {
    qCInfo(lcMatch) << "not the opponent:" << nick << address;
    if (!seatClaims_.contains(address) && seatClaims_.size() < kMaxSeatClaims) {
        seatClaims_.append(address);
        //: %1 a nickname, %2 the user@host his lines come from
        services_.appendToLog(tr("%1 (%2) non è l'avversario di questa partita: i suoi "
                                 "messaggi sono ignorati")
                                  .arg(nick, address));
    }
    if (services_.mayAnswer(nick))
        services_.network.notice(nick, tr("Il posto di %1 in questa partita è di un altro "
                                          "giocatore: i tuoi messaggi non valgono")
                                           .arg(nick));
}

void IrcMatchLink::privateWord(const QString& nick, const match::Message& word) {
    if (!fromOpponent(nick)) {
        if (std::holds_alternative<match::Accept>(word))
            qCInfo(lcMatch) << "acceptance ignored from" << nick;
        return;
    }
    if (std::holds_alternative<match::Accept>(word))
        match_->accepted(nick);
    else if (std::holds_alternative<match::Refuse>(word))
        match_->refused();
    else if (std::holds_alternative<match::Leave>(word))
        match_->left();
    else if (const auto* move = std::get_if<match::Move>(&word))
        match_->moved(move->column);
    else if (const auto* state = std::get_if<match::State>(&word))
        match_->stateTold(*state);
}

// A text of the opponent on the table's channel: the copy of a move that came in private,
// or a move whose private delivery did not come. Any other text of his there changes
// nothing.
void IrcMatchLink::tableText(const QString& nick, const QString& address, const QString& text) {
    if (!isOpponentsLine(nick, address)) return;
    const std::optional<match::Message> message = match::decode(text, nick);
    if (const auto* move = message ? std::get_if<match::Move>(&*message) : nullptr)
        match_->movedAtTable(move->column);
}

// The net-join after a split, or the opponent back under his name; somebody else who took
// the name meanwhile is told that the seat is not his.
void IrcMatchLink::memberJoined(const QString& nick, const QString& address) {
    if (!match_->awaitsOpponent() || !fromOpponent(nick)) return;
    judgeReturn(nick, address);
}

void IrcMatchLink::memberOnline(const QString& nick, const QString& address) {
    // Only the watch this link asked for counts.
    if (!watchedNick_ || !services_.same(*watchedNick_, nick)) return;
    if (!match_->awaitsOpponent() || !fromOpponent(nick)) return;
    judgeReturn(nick, address);
}

void IrcMatchLink::judgeReturn(const QString& nick, const QString& address) {
    if (sameAddress(opponentAddress_, address)) {
        match_->opponentBack();
        return;
    }
    if (!askWhoHeIs(nick, address)) seatTaken(nick, address);
}

bool IrcMatchLink::askWhoHeIs(const QString& nick, const QString& address) {
    if (!address.isEmpty() && !lacksOnlyAccount(opponentAddress_, address)) return false;
    if (!lookupAsked_) lookupAsked_ = services_.network.lookUpMember(nick);
    return lookupAsked_;
}

void IrcMatchLink::memberLookedUp(const QString& nick, const QString& address) {
    if (!lookupAsked_ || !fromOpponent(nick)) return;
    lookupAsked_ = false;
    // Nobody has his nickname by now: there is nobody to tell off.
    if (address.isEmpty()) return;
    if (!sameAddress(opponentAddress_, address)) {
        seatTaken(nick, address);
        return;
    }
    if (match_->awaitsOpponent()) match_->opponentBack();
}

// The match runs in private and on its table: the opponent who leaves the lobby still
// plays, and one who leaves the table has left the match.
void IrcMatchLink::memberParted(const QString& nick, const QString& channel,
                                const QString& address) {
    const QString table = match_->table();
    const bool atTable = !table.isEmpty() && services_.same(channel, table);
    if (atTable && fromOpponent(nick) && sameAddress(opponentAddress_, address))
        match_->opponentGone();
}

// A member whose link broke may come back: the match waits for him. "Esco", a plain QUIT
// or a PART end it at once.
void IrcMatchLink::memberQuit(const QString& nick, const QString& reason, const QString& address) {
    if (!fromOpponent(nick) || !sameAddress(opponentAddress_, address)) return;
    if (isLinkLoss(reason))
        match_->opponentAway(reason);
    else
        match_->opponentGone();
}

// Somebody else who had taken the opponent's name while he was away changes nothing.
void IrcMatchLink::nickChanged(const QString& oldNick, const QString& newNick,
                               const QString& address) {
    if (!fromOpponent(oldNick) || !sameAddress(opponentAddress_, address)) return;
    match_->opponentRenamed(oldNick, newNick);
}

void IrcMatchLink::lobbyMembersSeen(const QStringList& members) {
    if (!match_->awaitsOpponent()) return;
    const QString opponent = match_->opponent();
    if (!services_.listed(members, opponent)) return;
    if (const QString address = services_.network.addressOf(opponent);
        !sameAddress(opponentAddress_, address)) {
        askWhoHeIs(opponent, address);
        return;
    }
    services_.game.post([this] {
        if (match_->awaitsOpponent()) match_->opponentBack();
    });
}

void IrcMatchLink::noSuchNick(const QString& nick, const QString& why) {
    if (fromOpponent(nick)) match_->opponentUnreachable(why);
}

void IrcMatchLink::throttled(const QString& target, const QString& why) {
    if (fromOpponent(target)) match_->wordDropped(why);
}

void IrcMatchLink::connectionLost(const QString& why) {
    match_->linkLost(why);
}

void IrcMatchLink::reconnected() {
    match_->linkBack();
}

}  // namespace tq4
