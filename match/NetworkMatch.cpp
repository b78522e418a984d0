#include "NetworkMatch.h"

#include <utility>
#include <variant>

#include "SpectatorDesk.h"

namespace tq4 {

namespace {

constexpr int kMaxChannelNumber = 99999;

using Pace = MatchLink::Pace;

}  // namespace

NetworkMatch::NetworkMatch(SessionServices& services, MatchLink& link, SpectatorDesk& desk,
                           RandomSource& random)
    : services_(services), link_(link), game_(services.game), desk_(desk), random_(random) {
    game_.attachMatch(this);
    link_.setListener(this);
    suspendTimer_.setSingleShot(true);
    connect(&suspendTimer_, &QTimer::timeout, this,
            [this] { game_.post([this] { suspensionExpired(); }); });
    boardChallengeWait_.setSingleShot(true);
    connect(&boardChallengeWait_, &QTimer::timeout, this,
            [this] { game_.post([this] { boardChallengeUnanswered(); }); });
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
    link_.setListener(nullptr);
}

std::string NetworkMatch::absence() const {
    return phase_ == Phase::Suspended ? absenceText_.toStdString() : std::string();
}

QString NetworkMatch::opponent() const {
    return QString::fromStdString(game_.opponentName());
}

// --- What the game tells ------------------------------------------------------------------

void NetworkMatch::ownMove(int column) {
    record_.gameUnderWay = true;
    ++record_.movesApplied;
    record_.lastColumn = column;
    record_.lastMoveOwn = true;
    const match::Move move{column};
    link_.toOpponent(move, Pace::AtOnce);
    link_.toTable(record_.gameChannel, move);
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
    link_.toOpponent(match::Leave{}, Pace::AtOnce);
}

// --- What the player does -----------------------------------------------------------------

void NetworkMatch::challenge(const QString& chosen, BoardSize board) {
    if (phase_ == Phase::ChallengeSent) {
        link_.toOpponent(match::Refuse{}, Pace::WithOwnWords);
        link_.leaveTable(record_.gameChannel);
    }
    opponentNick_ = chosen;
    game_.challengeSent(*this);
    link_.bindOpponent(chosen, std::nullopt);
    link_.toOpponent(match::Challenge{board.width, board.height}, Pace::WithOwnWords);
    phase_ = Phase::ChallengeSent;
    record_.board = board;
    desk_.stopWatching();
    const int first = random_.below(kMaxChannelNumber);
    const int second = random_.below(kMaxChannelNumber);
    record_.gameChannel = match::gameChannelName(QString::number(first) + QString::number(second),
                                                 {board.width, board.height});
    desk_.newGameChannel();
    link_.joinTable(record_.gameChannel);
    desk_.clearWaitingList();
    record_.gameUnderWay = true;
    if (board != kWindowBoard)
        boardChallengeWait_.start(services_.boardChallengeWaitMs);
    else
        boardChallengeWait_.stop();
}

void NetworkMatch::boardChallengeUnanswered() {
    if (phase_ != Phase::ChallengeSent) return;
    const QString text =
        //: %1 the member challenged, %2 x %3 the board
        tr("%1 non ha risposto alla sfida sulla griglia %2 × %3: forse il suo programma gioca "
           "solo sulla 10 × 10. La sfida è ritirata.")
            .arg(opponent())
            .arg(record_.board.width)
            .arg(record_.board.height);
    link_.toOpponent(match::Refuse{}, Pace::WithOwnWords);
    link_.leaveTable(record_.gameChannel);
    endHere();
    services_.appendToLog(text);
    game_.showNews(News::ChallengeRefused, SessionServices::s(text));
}

void NetworkMatch::abandon() {
    link_.toOpponent(match::Refuse{}, Pace::WithOwnWords);
    link_.leaveTable(record_.gameChannel);
    endHere();
}

void NetworkMatch::accept(const QString& challenger, const QString& place, BoardSize board) {
    opponentNick_ = challenger;
    game_.beginMatch(*this, true);
    link_.bindOpponent(challenger, place);
    phase_ = Phase::AwaitingChannel;
    startCounting();
    desk_.stopWatching();
    link_.toOpponent(match::Accept{}, Pace::WithOwnWords);
    record_.gameUnderWay = false;
    record_.board = board;
    desk_.clearWaitingList();
    game_.startIrcBoard(board);
    game_.showTurn();
}

void NetworkMatch::leavePhase() {
    boardChallengeWait_.stop();
    suspension_.reset();
    suspendTimer_.stop();
    phase_ = Phase::None;
    link_.awaitOpponent(false);
}

void NetworkMatch::endHere() {
    game_.endMatch();
    leavePhase();
}

void NetworkMatch::moveToGameChannel(const QString& channel) {
    link_.leaveTable(record_.gameChannel);
    record_.gameChannel = channel;
    desk_.newGameChannel();
    link_.joinTable(channel);
}

// --- The opponent's words, each his own (the link checked who sent it) ------------------

void NetworkMatch::opponentSpoke() {
    if (phase_ == Phase::Suspended) resume();
}

// "Si", while the challenge is out: the match begins with this side's move.
void NetworkMatch::accepted(const QString& opponentName) {
    if (phase_ != Phase::ChallengeSent) {
        qCInfo(lcMatch) << "acceptance ignored from" << opponentName;
        return;
    }
    boardChallengeWait_.stop();
    phase_ = Phase::Playing;
    startCounting();
    game_.showNews(
        News::ChallengeAccepted, SessionServices::s(tr("L'avversario ha accettato la sfida")),
        [this, opponentName] {
            link_.toOpponent(match::GameChannel{record_.gameChannel}, Pace::WithOwnWords);
            record_.gameUnderWay = false;
            opponentNick_ = opponentName;
            game_.beginMatch(*this, false);
            game_.startIrcBoard(record_.board);
            desk_.callWaitingList();
            game_.showTurn();
        });
}

// "No": a refused challenge, or an abandoned match. It ends the match, so its box opens
// once.
void NetworkMatch::refused() {
    link_.leaveTable(record_.gameChannel);
    endHere();
    game_.showNews(News::ChallengeRefused,
                   SessionServices::s(tr("L'avversario ha rifiutato la sfida")));
}

// "Esco": he closed his program.
void NetworkMatch::left() {
    endHere();
    game_.showNews(News::OpponentLeft,
                   SessionServices::s(tr("L'avversario ha abbandonato la partita")), [this] {
                       link_.leaveTable(record_.gameChannel);
                       services_.view.showMenuOverBoard();
                   });
}

// A column, only while this side waits for one in its match: the opponent never moves
// twice.
void NetworkMatch::moved(int column) {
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
void NetworkMatch::stateTold(const match::State& state) {
    if (!running()) return;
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

void NetworkMatch::channelFromChallenger(const QString& channel) {
    const match::Board named = match::boardOfGameChannel(channel);
    if (BoardSize{named.columns, named.rows} != record_.board) {
        qCInfo(lcMatch) << "the game channel" << channel << "names another board";
        link_.toOpponent(match::Refuse{}, Pace::WithOwnWords);
        cannotGoOn();
        return;
    }
    moveToGameChannel(channel);
    phase_ = Phase::Playing;
    game_.startIrcBoard(record_.board);
}

// A move of his at the table: the copy of one that came in private, which is passed over,
// or one whose private delivery did not come (a server that dropped it), which counts.
void NetworkMatch::movedAtTable(int column) {
    if (!running()) return;
    if (deliveries_.isRepeat(MoveDeliveries::Path::Channel, column)) return;
    qCInfo(lcMatch) << "the opponent's move" << column << "came on the game channel only";
    applyOpponentMove(column, MoveDeliveries::Path::Channel);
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

// --- What becomes of the opponent, and of this side's link ------------------------------

void NetworkMatch::opponentBack() {
    if (phase_ == Phase::Suspended && !suspension_->ownConnection) resume();
}

void NetworkMatch::opponentAway(const QString& why) {
    if (underWay())
        suspend(why, false);
    else
        opponentGone();
}

void NetworkMatch::opponentUnreachable(const QString& why) {
    if (running()) suspend(why, false);
}

void NetworkMatch::opponentRenamed(const QString& oldName, const QString& newName) {
    opponentNick_ = newName;
    game_.opponentRenamed();
    services_.appendToLog(tr("%1 ora si chiama %2").arg(oldName, newName));
}

void NetworkMatch::linkLost(const QString& why) {
    if (underWay()) suspend(why, true);
}

void NetworkMatch::linkBack() {
    if (phase_ != Phase::Suspended) return;
    if (!record_.gameChannel.isEmpty()) link_.joinTable(record_.gameChannel);
    // Back on the network: the match waits for the opponent now, who is asked where his side
    // stands (an answer from him resumes it).
    suspension_->ownConnection = false;
    link_.awaitOpponent(true);
    const QString text = tr("In attesa di %1… (%2)").arg(opponent(), suspension_->reason);
    absenceText_ = text;
    game_.seatsChanged();
    services_.appendToLog(text);
    sendState();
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
    if (awaitsOpponent()) link_.awaitOpponent(true);
}

void NetworkMatch::resume() {
    if (phase_ != Phase::Suspended) return;
    phase_ = suspension_->resumeTo;
    suspension_.reset();
    suspendTimer_.stop();
    link_.awaitOpponent(false);
    game_.seatsChanged();
    services_.appendToLog(tr("%1 è tornato: la partita continua").arg(opponent()));
    // When the last move was this side's, the spectators beside the opponent may have
    // missed it while he was away: the state on the game channel carries it. It goes first,
    // so that they read it before the opponent can move again.
    if (record_.lastMoveOwn && !record_.gameChannel.isEmpty())
        link_.toTable(record_.gameChannel, match::State{record_.movesApplied, record_.lastColumn});
    if (stateSentFor_ != record_.movesApplied) sendState();
}

void NetworkMatch::startCounting() {
    record_.movesApplied = 0;
    record_.lastColumn = -1;
    record_.lastMoveOwn = false;
    deliveries_.clear();
}

void NetworkMatch::sendState() {
    stateSentFor_ = record_.movesApplied;
    link_.toOpponent(match::State{record_.movesApplied, record_.lastColumn}, Pace::AtOnce);
}

// A message to the opponent went nowhere mid-match, perhaps this side's last move: once the
// server lets messages through again, the state (which carries that move) goes to him.
void NetworkMatch::wordDropped(const QString& why) {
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
            link_.leaveTable(record_.gameChannel);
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
