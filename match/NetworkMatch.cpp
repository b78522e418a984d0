#include "NetworkMatch.h"

#include <utility>
#include <variant>

#include "SpectatorDesk.h"

namespace tq4 {

namespace {

constexpr int kMaxChannelNumber = 99999;

using Traffic = MatchNetwork::Traffic;

}  // namespace

NetworkMatch::NetworkMatch(SessionServices& services, SpectatorDesk& desk, RandomSource& random)
    : services_(services), game_(services.game), desk_(desk), random_(random) {
    game_.attachMatch(this);
    suspendTimer_.setSingleShot(true);
    connect(&suspendTimer_, &QTimer::timeout, this,
            [this] { game_.post([this] { suspensionExpired(); }); });
    deliveryRetry_.setSingleShot(true);
    connect(&deliveryRetry_, &QTimer::timeout, this, [this] {
        game_.post([this] {
            if (running()) sendState();
        });
    });
}

NetworkMatch::~NetworkMatch() {
    game_.leaveSeat(*this);
    game_.attachMatch(nullptr);
}

std::string NetworkMatch::absence() const {
    return phase_ == Phase::Suspended ? absenceText_.toStdString() : std::string();
}

QString NetworkMatch::opponent() const {
    return QString::fromStdString(game_.opponentName());
}

bool NetworkMatch::fromOpponent(const QString& nick) const {
    return !game_.opponentName().empty() && services_.same(nick, opponent());
}

bool NetworkMatch::isOpponentsLine(const QString& nick, const QString& address) {
    if (!fromOpponent(nick)) return false;
    // A match whose opponent's address was not told by the line that made it (a server
    // that writes bare nicknames) takes the first one his lines bring, but never while he is
    // away: then the first to come under his name may be anybody.
    if (opponentAddress_.isEmpty() && phase_ != Phase::Suspended) opponentAddress_ = address;
    return sameAddress(opponentAddress_, address);
}

// --- What the game tells ------------------------------------------------------------------

void NetworkMatch::ownMove(int column) {
    record_.gameUnderWay = true;
    ++record_.movesApplied;
    record_.lastColumn = column;
    record_.lastMoveOwn = true;
    const match::Move move{column};
    services_.send(opponent(), move, Traffic::Game);
    services_.send(record_.gameChannel, move, Traffic::Game);
}

void NetworkMatch::gameEnded() {
    desk_.callWaitingList();
    desk_.clearWaitingList();
}

void NetworkMatch::matchDropped() {
    phase_ = Phase::None;
    desk_.forgetAll();
}

void NetworkMatch::leaving() {
    services_.send(opponent(), match::Leave{}, Traffic::Game);
}

// --- What the player does -----------------------------------------------------------------

void NetworkMatch::challenge(const QString& chosen) {
    if (phase_ == Phase::ChallengeSent) {
        services_.send(opponent(), match::Refuse{}, Traffic::Own);
        services_.leaveChannel(record_.gameChannel);
    }
    services_.send(chosen, match::Challenge{}, Traffic::Own);
    opponentNick_ = chosen;
    game_.challengeSent(*this);
    // His address as the lobby saw it, if it did; else his "Si" will tell it.
    opponentAddress_ = services_.network.addressOf(chosen);
    phase_ = Phase::ChallengeSent;
    desk_.stopWatching();
    const int first = random_.below(kMaxChannelNumber);
    const int second = random_.below(kMaxChannelNumber);
    record_.gameChannel =
        QString::fromLatin1(kGameChannelPrefix) + QString::number(first) + QString::number(second);
    desk_.newGameChannel();
    services_.network.join(record_.gameChannel);
    desk_.clearWaitingList();
    record_.gameUnderWay = true;
}

void NetworkMatch::abandon() {
    services_.send(opponent(), match::Refuse{}, Traffic::Own);
    services_.leaveChannel(record_.gameChannel);
    endHere();
}

void NetworkMatch::accept(const QString& challenger, const QString& address) {
    opponentNick_ = challenger;
    game_.beginMatch(*this, true);
    opponentAddress_ = address;
    phase_ = Phase::AwaitingChannel;
    startCounting();
    desk_.stopWatching();
    services_.send(challenger, match::Accept{}, Traffic::Own);
    record_.gameUnderWay = false;
    desk_.clearWaitingList();
    game_.startIrcBoard();
    game_.showTurn();
}

void NetworkMatch::leavePhase() {
    suspension_.reset();
    suspendTimer_.stop();
    phase_ = Phase::None;
}

void NetworkMatch::endHere() {
    game_.endMatch();
    leavePhase();
}

void NetworkMatch::moveToGameChannel(const QString& channel) {
    services_.leaveChannel(record_.gameChannel);
    record_.gameChannel = channel;
    desk_.newGameChannel();
    services_.network.join(channel);
}

// --- The opponent's words ---------------------------------------------------------------

bool NetworkMatch::admitPrivate(const QString& nick, const QString& address, bool isWord) {
    if (!fromOpponent(nick)) return true;
    if (!isOpponentsLine(nick, address)) {
        if (isWord) seatTaken(nick, address);
        return false;
    }
    if (isWord && phase_ == Phase::Suspended) resume();
    return true;
}

// Another member goes by the opponent's nickname (the opponent is away, or the name was
// taken from him): nothing of his counts. He is told so, once in the answers' window, in a
// notice (which no program answers), and the player reads it once in the log.
void NetworkMatch::seatTaken(const QString& nick, const QString& address) {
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

// "Si", from the challenged member only, while the challenge is out: the match begins with
// this side's move.
void NetworkMatch::onAccept(const QString& nick, const QString& address) {
    if (!fromOpponent(nick) || phase_ != Phase::ChallengeSent) {
        qCInfo(lcMatch) << "acceptance ignored from" << nick;
        return;
    }
    opponentAddress_ = address;
    phase_ = Phase::Playing;
    startCounting();
    game_.showNews(News::ChallengeAccepted,
                   SessionServices::s(tr("L'avversario ha accettato la sfida")), [this, nick] {
                       services_.send(nick, match::GameChannel{record_.gameChannel}, Traffic::Own);
                       record_.gameUnderWay = false;
                       opponentNick_ = nick;
                       game_.beginMatch(*this, false);
                       game_.startIrcBoard();
                       desk_.callWaitingList();
                       game_.showTurn();
                   });
}

// "No", from the opponent only: a refused challenge, or an abandoned match. It ends the
// match, so its box opens once.
void NetworkMatch::onRefuse(const QString& nick) {
    if (!fromOpponent(nick)) return;
    services_.leaveChannel(record_.gameChannel);
    endHere();
    game_.showNews(News::ChallengeRefused,
                   SessionServices::s(tr("L'avversario ha rifiutato la sfida")));
}

// "Esco", from the opponent only: he closed his program.
void NetworkMatch::onLeave(const QString& nick) {
    if (!fromOpponent(nick)) return;
    endHere();
    game_.showNews(News::OpponentLeft,
                   SessionServices::s(tr("L'avversario ha abbandonato la partita")), [this] {
                       services_.leaveChannel(record_.gameChannel);
                       services_.view.showMenuOverBoard();
                   });
}

// A column, from the opponent only, and only while this side waits for one in its match:
// the opponent never moves twice.
void NetworkMatch::moveReceived(const QString& nick, int column) {
    if (!fromOpponent(nick)) return;
    if (deliveries_.isRepeat(MoveDeliveries::Path::Private, column)) {
        qCInfo(lcMatch) << "the opponent's move" << column << "came again in private";
        return;
    }
    applyOpponentMove(column, MoveDeliveries::Path::Private);
}

// Where the opponent's side of the match stands: how many moves he has applied and the
// last one's column, told when the match resumes or after a message to him was dropped. A
// state may be old by the time it arrives (moves cross it on the way), so only what no
// crossing move explains counts. The same count: the same last column, or the boards
// differ. One move more: the move is his (no side moves twice in a row) and the state
// carries it; it is applied from there, once, since the count says which move it is. Fewer
// moves: he may lack this side's last move, which this side's state carries to him. Two
// moves more than this side has cannot be: the boards differ, and both sides end the match.
void NetworkMatch::onState(const QString& nick, const match::State& state) {
    if (!fromOpponent(nick) || !running()) return;
    const int ours = record_.movesApplied;
    if (state.moves < ours) {
        if (stateSentFor_ != ours) sendState();
        return;
    }
    if (state.moves == ours && state.lastColumn == record_.lastColumn) return;
    if (state.moves == ours + 1 && state.lastColumn >= 0 &&
        applyOpponentMove(state.lastColumn, MoveDeliveries::Path::Private)) {
        qCInfo(lcMatch) << "the opponent's move" << state.lastColumn << "came with his state";
        return;
    }
    qCInfo(lcMatch) << "the boards differ:" << ours << record_.lastColumn << "against"
                    << state.moves << state.lastColumn;
    if (stateSentFor_ != ours) sendState();
    cannotGoOn();
}

bool NetworkMatch::awaitsChannelFrom(const QString& nick) const {
    return phase_ == Phase::AwaitingChannel && fromOpponent(nick);
}

void NetworkMatch::channelFromChallenger(const QString& channel) {
    moveToGameChannel(channel);
    phase_ = Phase::Playing;
    game_.startIrcBoard();
}

// A text of the opponent on the game channel: the copy of a move that came in private, which
// is passed over, or a move whose private delivery did not come (a server that dropped it),
// which counts. Any other text of his there changes nothing.
void NetworkMatch::channelText(const QString& nick, const QString& address, const QString& text) {
    if (!isOpponentsLine(nick, address) || !running()) return;
    const std::optional<match::Message> message = match::decode(text, nick);
    const auto* move = message ? std::get_if<match::Move>(&*message) : nullptr;
    if (move == nullptr) return;
    if (deliveries_.isRepeat(MoveDeliveries::Path::Channel, move->column)) return;
    qCInfo(lcMatch) << "the opponent's move" << move->column << "came on the game channel only";
    applyOpponentMove(move->column, MoveDeliveries::Path::Channel);
}

bool NetworkMatch::applyOpponentMove(int column, MoveDeliveries::Path path) {
    if (!running() || !game_.grid.isColumnOpen(column) || !game_.awaitingOpponent()) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << column;
        return false;
    }
    record_.gameUnderWay = true;
    ++record_.movesApplied;
    record_.lastColumn = column;
    record_.lastMoveOwn = false;
    deliveries_.applied(record_.movesApplied, column, path);
    // He moved: whatever was dropped on the way to him, he has this side's moves.
    deliveryRetry_.stop();
    game_.opponentMoved(column);
    return true;
}

// --- The network --------------------------------------------------------------------------

// The net-join after a split, or the opponent back under his name; somebody else who took
// the name meanwhile is told that the seat is not his.
void NetworkMatch::memberJoined(const QString& nick, const QString& address) {
    if (phase_ != Phase::Suspended || suspension_->ownConnection || !fromOpponent(nick)) return;
    if (!sameAddress(opponentAddress_, address)) {
        seatTaken(nick, address);
        return;
    }
    resume();
}

// The match runs in private and on its game channel: the opponent who leaves the lobby
// still plays, and one who leaves the game channel has left the match.
void NetworkMatch::memberParted(const QString& nick, const QString& channel,
                                const QString& address) {
    const bool gameChannel =
        !record_.gameChannel.isEmpty() && services_.same(channel, record_.gameChannel);
    if (gameChannel && fromOpponent(nick) && sameAddress(opponentAddress_, address)) opponentGone();
}

void NetworkMatch::memberQuit(const QString& nick, const QString& reason, const QString& address) {
    if (!fromOpponent(nick) || !sameAddress(opponentAddress_, address)) return;
    // A member whose link broke may come back: the match waits for him. "Esco", a plain QUIT
    // or a PART end it at once.
    if (isLinkLoss(reason) && underWay())
        suspend(reason, false);
    else
        opponentGone();
}

// Somebody else who had taken the opponent's name while he was away changes nothing.
void NetworkMatch::nickChanged(const QString& oldNick, const QString& newNick,
                               const QString& address) {
    if (!fromOpponent(oldNick) || !sameAddress(opponentAddress_, address)) return;
    opponentNick_ = newNick;
    game_.opponentRenamed();
    services_.appendToLog(tr("%1 ora si chiama %2").arg(oldNick, newNick));
}

void NetworkMatch::lobbyMembersSeen(const QStringList& members) {
    if (phase_ != Phase::Suspended || suspension_->ownConnection ||
        !services_.listed(members, opponent()) ||
        !sameAddress(opponentAddress_, services_.network.addressOf(opponent())))
        return;
    game_.post([this] {
        if (phase_ == Phase::Suspended && !suspension_->ownConnection) resume();
    });
}

void NetworkMatch::connectionLost(const QString& reason) {
    if (underWay()) suspend(reason, true);
}

void NetworkMatch::reconnected() {
    if (phase_ == Phase::Suspended && !record_.gameChannel.isEmpty())
        services_.network.join(record_.gameChannel);
    if (phase_ != Phase::Suspended) return;
    // Back on the network: the match waits for the opponent now, who is asked where his side
    // stands (an answer from him resumes it).
    suspension_->ownConnection = false;
    const QString text = tr("In attesa di %1… (%2)").arg(opponent(), suspension_->reason);
    absenceText_ = text;
    game_.seatsChanged();
    services_.appendToLog(text);
    sendState();
}

void NetworkMatch::opponentUnknown(const QString& nick, const QString& why) {
    if (fromOpponent(nick) && running()) suspend(why, false);
}

void NetworkMatch::throttled(const QString& target, const QString& why) {
    if (fromOpponent(target)) undeliveredToOpponent(why);
}

// --- A held match -------------------------------------------------------------------------

void NetworkMatch::suspend(const QString& reason, bool ownConnection) {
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
        suspendTimer_.start(services_.suspendLimitMs);
    }
    absenceText_ = text;
    game_.seatsChanged();
    services_.appendToLog(text);
}

void NetworkMatch::resume() {
    if (phase_ != Phase::Suspended) return;
    phase_ = suspension_->resumeTo;
    suspension_.reset();
    suspendTimer_.stop();
    game_.seatsChanged();
    services_.appendToLog(tr("%1 è tornato: la partita continua").arg(opponent()));
    // When the last move was this side's, the spectators beside the opponent may have
    // missed it while he was away: the state on the game channel carries it. It goes first,
    // so that they read it before the opponent can move again.
    if (record_.lastMoveOwn && !record_.gameChannel.isEmpty())
        services_.send(record_.gameChannel, match::State{record_.movesApplied, record_.lastColumn},
                       Traffic::Game);
    if (stateSentFor_ != record_.movesApplied) sendState();
}

void NetworkMatch::startCounting() {
    record_.movesApplied = 0;
    record_.lastColumn = -1;
    record_.lastMoveOwn = false;
    deliveries_.clear();
    seatClaims_.clear();
}

void NetworkMatch::sendState() {
    stateSentFor_ = record_.movesApplied;
    services_.send(opponent(), match::State{record_.movesApplied, record_.lastColumn},
                   Traffic::Game);
}

// A message to the opponent went nowhere mid-match, perhaps this side's last move: once the
// server lets messages through again, the state (which carries that move) goes to him.
void NetworkMatch::undeliveredToOpponent(const QString& why) {
    if (!running()) return;
    if (!deliveryRetry_.isActive())
        services_.appendToLog(
            tr("Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco")
                .arg(opponent(), why));
    deliveryRetry_.start(services_.deliveryRetryMs);
}

void NetworkMatch::suspensionExpired() {
    if (phase_ != Phase::Suspended) return;
    const bool ownConnection = suspension_->ownConnection;
    services_.appendToLog(ownConnection ? tr("La connessione non è tornata in tempo")
                                        : tr("%1 non è tornato in tempo").arg(opponent()));
    endHere();
    game_.showNews(ownConnection ? News::Notice : News::OpponentLeft,
                   SessionServices::s(ownConnection ? tr("Connessione persa: la partita è finita")
                                                    : tr("L'avversario ha abbandonato la partita")),
                   [this] { services_.view.showMenuOverBoard(); });
}

void NetworkMatch::cannotGoOn() {
    endHere();
    game_.showMessage(
        SessionServices::s(tr("La partita non può continuare: le due griglie non coincidono")),
        [this] {
            services_.leaveChannel(record_.gameChannel);
            services_.view.showMenuOverBoard();
        });
}

void NetworkMatch::opponentGone() {
    endHere();
    game_.showNews(News::OpponentLeft,
                   SessionServices::s(tr("L'avversario ha abbandonato la partita")),
                   [this] { services_.view.showMenuOverBoard(); });
}

}  // namespace tq4
