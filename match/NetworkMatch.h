#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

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
// the comparison of the two sides' states. The opponent is known by his nickname and by the
// address his lines come from; each of his moves counts once, however it came. The game
// tells this class its own moves (MatchPort); the lobby hands it the opponent's words once
// it has checked who sent them.
class NetworkMatch : public QObject, private MatchPort, public Seat {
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
    };

    NetworkMatch(SessionServices& services, SpectatorDesk& desk, RandomSource& random);
    ~NetworkMatch() override;

    // Seat: the opponent's, at yellow in the game.
    Kind kind() const override { return Kind::Network; }
    std::string name() const override { return opponentNick_.toStdString(); }
    std::string absence() const override;

    Phase phase() const { return phase_; }
    const std::optional<Suspension>& suspension() const { return suspension_; }
    const Record& record() const { return record_; }
    // The opponent's nickname; empty without a match or a challenge out.
    QString opponent() const;
    // The sender goes by the opponent's nickname (whether he is the opponent himself is
    // isOpponentsLine()'s question).
    bool fromOpponent(const QString& nick) const;
    // A line from the opponent himself: his nickname, from the address of his match.
    bool isOpponentsLine(const QString& nick, const QString& address);
    // A match runs (or waits for its channel); or is held as well.
    bool running() const { return phase_ == Phase::Playing || phase_ == Phase::AwaitingChannel; }
    bool underWay() const { return running() || phase_ == Phase::Suspended; }

    // --- What the player does --------------------------------------------------------------

    // "Sfida" to chosen, withdrawing one still unanswered ("No", its channel left).
    void challenge(const QString& chosen);
    // "Abbandona partita": "No" to the opponent, the game channel left.
    void abandon();
    // The player accepted the challenge of challenger (from address): "Si" goes back, and
    // the match waits for its channel.
    void accept(const QString& challenger, const QString& address);
    // This program watches a match now: no phase of a match is left.
    void leavePhase();
    // The game channel is now channel (the one this program plays or watches): the old one
    // is left and the new one joined.
    void moveToGameChannel(const QString& channel);

    // --- The opponent's words, his sender checked -------------------------------------------

    // A private message from a member under the opponent's nickname, about to be handled:
    // false when he is not the opponent (he is told; nothing of his counts). A word from the
    // opponent himself shows that he, and the way to him, are back.
    bool admitPrivate(const QString& nick, const QString& address, bool isWord);
    void onAccept(const QString& nick, const QString& address);
    void onRefuse(const QString& nick);
    void onLeave(const QString& nick);
    void moveReceived(const QString& nick, int column);
    void onState(const QString& nick, const match::State& state);
    // A game channel's name is the opponent's to give now: this side accepted his challenge.
    bool awaitsChannelFrom(const QString& nick) const;
    void channelFromChallenger(const QString& channel);
    // A text of the opponent on the game channel (the copy of a move, or a move whose private
    // delivery was lost, or anything else).
    void channelText(const QString& nick, const QString& address, const QString& text);

    // --- The network -----------------------------------------------------------------------

    void memberJoined(const QString& nick, const QString& address);
    void memberParted(const QString& nick, const QString& channel, const QString& address);
    void memberQuit(const QString& nick, const QString& reason, const QString& address);
    void nickChanged(const QString& oldNick, const QString& newNick, const QString& address);
    // The lobby's members as the refresh lists them: a copy of the opponent that does not tell
    // its state still shows it is back by being there.
    void lobbyMembersSeen(const QStringList& members);
    void connectionLost(const QString& reason);
    // This side is back on the network after a lost connection.
    void reconnected();
    // The server could not deliver to the opponent's nickname: he is gone without a QUIT
    // that reached this side.
    void opponentUnknown(const QString& nick, const QString& why);
    // The server dropped a message to target (its flood control).
    void throttled(const QString& target, const QString& why);
    // The player is leaving, or the connection is gone: the match ends on this side.
    void endHere();

private:
    // MatchPort: what the game tells.
    void ownMove(int column) override;
    void gameEnded() override;
    void matchDropped() override;
    void leaving() override;

    // The match is held (see Suspension), or goes on as it was.
    void suspend(const QString& reason, bool ownConnection);
    void resume();
    void suspensionExpired();
    void sendState();
    void undeliveredToOpponent(const QString& why);
    // A match begins: its moves are counted from none.
    void startCounting();
    // The two sides' boards disagree and no move explains it.
    void cannotGoOn();
    // The opponent left: the match ends, the menu comes back.
    void opponentGone();
    // Applies the opponent's move into column when this side waits for one; path: the way
    // it came, so that its other delivery is known for what it is. Returns false when the
    // move was not applied (not awaited, or not a free column).
    bool applyOpponentMove(int column, MoveDeliveries::Path path);
    void seatTaken(const QString& nick, const QString& address);

    SessionServices& services_;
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
    // The opponent's moves, each counted once however it came.
    MoveDeliveries deliveries_;
    // Where the opponent's lines come from ("user@host"), as first seen in this match: only
    // lines from there are his, whoever else takes his nickname.
    QString opponentAddress_;
    // The addresses of others under the opponent's name, told to the player once a match.
    QStringList seatClaims_;
    static constexpr int kMaxSeatClaims = 16;
};

}  // namespace tq4
