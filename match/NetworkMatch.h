#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "MatchLink.h"
#include "MatchMessage.h"
#include "MoveDeliveries.h"
#include "RandomSource.h"
#include "Seat.h"
#include "SessionServices.h"
#include "interfaces.h"

namespace tq4 {

class SpectatorDesk;

// The match with the opponent over the network, from the challenge to its end: its phases,
// the match held while the opponent or this side's connection is away, its resumption and
// the comparison of the two sides' states. Each of the opponent's moves counts once,
// however it came. The game tells this class its own moves (MatchPort); the link
// (MatchLink) carries its words and tells it the opponent's, and what becomes of him.
class NetworkMatch : public QObject, private MatchPort, private MatchLink::Listener, public Seat {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcLobby)

public:
    enum class Phase {
        None,             // no match: nothing sent, nothing awaited
        ChallengeSent,    // "Sfida" went to the opponent; "Si" or "No" awaited
        AwaitingChannel,  // this side accepted a challenge; the game channel's name awaited
        Playing,          // a match with the opponent
        Suspended,        // the match is held: the opponent, or this side's connection, is
                          // away for a while (see suspension())
    };

    // A match held, and what it goes back to.
    struct Suspension {
        Phase resumeTo = Phase::Playing;  // Playing or AwaitingChannel
        QString reason;                   // the QUIT's words, or why the connection was lost
        bool ownConnection = false;       // this side's connection, not the opponent, is away
    };

    // What this side keeps of its match: the game channel of the current or last match,
    // played or watched (the desk's watching moves it too); whether a game of it is under
    // way (a would-be spectator then waits for the next one); the moves applied on this side
    // since the match began, every game counted, the column of the last one (-1 before the
    // first), and whether it was this side's. Two sides that resume compare them
    // (match::State).
    struct Record {
        QString gameChannel;
        bool gameUnderWay = false;
        int movesApplied = 0;
        int lastColumn = -1;
        bool lastMoveOwn = false;
        // The board of the current or last match: the challenge named it.
        BoardSize board = kWindowBoard;
    };

    NetworkMatch(SessionServices& services, MatchLink& link, SpectatorDesk& desk,
                 RandomSource& random);
    ~NetworkMatch() override;

    // Seat: the opponent's, at yellow in the game.
    Kind kind() const override { return Kind::Network; }
    std::string name() const override { return opponentNick_.toStdString(); }
    std::string absence() const override;

    Phase phase() const { return phase_; }
    const std::optional<Suspension>& suspension() const { return suspension_; }
    const Record& record() const { return record_; }
    // The opponent's nickname; empty without a match or a challenge out.
    QString opponent() const override;
    // A match runs (or waits for its channel); or is held as well.
    bool running() const { return phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel; }
    bool underWay() const { return running() || phase_ == Phase::Suspended; }
    // This side accepted a challenge and waits for its game channel's name.
    bool awaitsChannel() const { return phase_ == Phase::AwaitingChannel; }

    // --- What the player does --------------------------------------------------------------

    // "Sfida" to chosen on board, withdrawing one still unanswered ("No", its channel left).
    // On another board than 10 x 10 the challenge is withdrawn when no answer comes in time.
    void challenge(const QString& chosen, BoardSize board = kWindowBoard);
    // "Abbandona partita": "No" to the opponent, the game channel left.
    void abandon();
    // The player accepted the challenge of challenger on board, whose line came from
    // place: "Si" goes back, and the match waits for its channel.
    void accept(const QString& challenger, const QString& place, BoardSize board = kWindowBoard);
    // This program watches a match now: no phase of a match is left.
    void leavePhase();
    // The game channel is now channel (the one this program plays or watches): the old one
    // is left and the new one joined.
    void moveToGameChannel(const QString& channel);
    // The challenger named the match's game channel, which names its board too: another
    // board than the challenge's ends the match before it begins.
    void channelFromChallenger(const QString& channel);
    // The player is leaving, or the connection is gone: the match ends on this side.
    void endHere();

private:
    // MatchPort: what the game tells.
    void ownMove(int column) override;
    void gameEnded() override;
    void matchDropped() override;
    void leaving() override;

    // MatchLink::Listener: the opponent's words and what becomes of him.
    QString table() const override { return record_.gameChannel; }
    bool held() const override { return phase_ == Phase::Suspended; }
    bool awaitsOpponent() const override {
        return phase_ == Phase::Suspended && !suspension_->ownConnection;
    }
    void accepted(const QString& opponentName) override;
    void refused() override;
    void left() override;
    void moved(int column) override;
    void stateTold(const match::State& state) override;
    void movedAtTable(int column) override;
    void opponentSpoke() override;
    void opponentAway(const QString& why) override;
    void opponentUnreachable(const QString& why) override;
    void opponentBack() override;
    void opponentGone() override;
    void opponentRenamed(const QString& oldName, const QString& newName) override;
    void wordDropped(const QString& why) override;
    void linkLost(const QString& why) override;
    void linkBack() override;

    // The match is held (see Suspension), or goes on as it was.
    void suspend(const QString& reason, bool ownConnection);
    void resume();
    void suspensionExpired();
    void sendState();
    // A match begins: its moves are counted from none.
    void startCounting();
    // The two sides' boards disagree and no move explains it.
    void cannotGoOn();
    // No answer came to a challenge on another board than 10 x 10.
    void boardChallengeUnanswered();
    // Applies the opponent's move into column when this side waits for one; path: the way
    // it came, so that its other delivery is known for what it is. Returns false when the
    // move was not applied (not awaited, or not a free column).
    bool applyOpponentMove(int column, MoveDeliveries::Path path);

    SessionServices& services_;
    MatchLink& link_;
    Game& game_;
    SpectatorDesk& desk_;
    RandomSource& random_;

    Phase phase_ = Phase::None;
    // The opponent's nickname (his seat's name), and why the match is held while it is.
    QString opponentNick_;
    QString absenceText_;
    std::optional<Suspension> suspension_;
    QTimer suspendTimer_;
    Record record_;
    // The moves applied when this side last told its state (-1: not since the match was
    // held): a state is told once for each count.
    int stateSentFor_ = -1;
    // Running while a message to the opponent was dropped: its end tells him the state.
    QTimer deliveryRetry_;
    // Running while a challenge on another board than 10 x 10 waits for its answer.
    QTimer boardChallengeWait_;
    // The opponent's moves, each counted once however it came.
    MoveDeliveries deliveries_;
};

}  // namespace tq4
