#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

#include "MatchMessage.h"
#include "Seat.h"
#include "SessionServices.h"

namespace tq4 {

class IrcMatchLink;
class NetworkMatch;

inline constexpr int kMaxSpectators = 25;

// The spectators' side of the IRC session, both ways: the members who ask to watch this
// program's match (admitted before its first move, else told "Iniziata" and called at the
// next game), and the match this program watches (asked of a player, then followed on its
// game channel, its two players known by nickname and address).
class SpectatorDesk : public QObject {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcLobby)

public:
    // The match this program watches: the member who admitted it, the other player (named
    // by him, or seen), and the sender of the last move applied (the two alternate).
    struct WatchedMatch {
        QString admittedBy;
        QString otherPlayer;
        bool otherPlayerKnown = false;
        // Where each player's lines come from: the admitting one's from his game channel's
        // name, the other's from his first move seen (empty until then). Another member
        // under either nickname is not that player.
        QString admittedByAddress;
        QString otherPlayerAddress;
        QString lastSender;
        std::optional<QString> awayPlayer;  // a player away for a while (a split, a lost link)
        // A player who went away when his move was due here: his state on the game channel,
        // the first text he sends there on his return, carries that move if he made it.
        QString stateDueFrom;
        // Both players were away at once: this side was cut off from the match, and moves
        // made meanwhile never reached it. The board cannot be trusted any more; the watch
        // is asked for again when the admitting player is back.
        bool sightLost = false;
    };

    // The questions this program has put to others and not yet seen answered: the members
    // it asked to watch, those whose "Iniziata" may still open the notice (once per
    // request), and the second player each of them named (by folded name).
    struct PendingRequests {
        QStringList watchAskedOf;
        QStringList startedNoticeFrom;
        QHash<QString, QString> announcedPlayers;
    };

    // The members waiting for the next game of this side's match, at most kMaxSpectators,
    // the first spectatorCount in use.
    struct WaitingList {
        std::array<QString, kMaxSpectators> spectators{};
        int spectatorCount = 0;
    };

    explicit SpectatorDesk(SessionServices& services);
    ~SpectatorDesk() override;
    // The match beside this desk, whose game channel watching moves (set once, before any
    // event).
    void setMatch(NetworkMatch& match, const IrcMatchLink& link) {
        match_ = &match;
        link_ = &link;
    }

    // This program asked to watch a match, or watches one (watched()).
    bool watching() const { return watching_; }
    const std::optional<WatchedMatch>& watched() const { return watched_; }
    const PendingRequests& pending() const { return pending_; }
    const WaitingList& waitingList() const { return waiting_; }

    // --- This side's spectators ------------------------------------------------------------

    bool isWaiting(const QString& nick) const;
    // The waiting list is called at the start of a game: each one is told the two players,
    // then the channel. The call was promised: it is paced, never dropped.
    void callWaitingList();
    void clearWaitingList() { waiting_.spectatorCount = 0; }
    // "Spettatore" from a member (never the opponent, whom the lobby keeps from here).
    // behindBox: it came while a member's box was open.
    void onWatchRequest(const QString& nick, bool behindBox);
    // The game channel changed: the admitted spectators of the last one may be told again.
    void newGameChannel() { announced_.clear(); }

    // --- The match this program watches ------------------------------------------------------

    // "Spettatore" button: chosen is asked; the board refuses clicks from now on.
    void requestWatch(const QString& chosen);
    void onAlreadyStarted(const QString& nick);
    void onPlayers(const QString& nick, const match::Players& players);
    // This program asked nick to watch his match: his game channel's name counts.
    bool asked(const QString& nick) const { return services_.listed(pending_.watchAskedOf, nick); }
    // Nothing pending of nick's any more (he named a channel).
    void forgetRequestsOf(const QString& nick);
    // nick's game channel, to watch now.
    void watchChannel(const QString& nick, const QString& channel, const QString& address);
    // A text on the game channel while watching.
    void moveSeen(const QString& nick, const QString& channel, const QString& text,
                  const QString& address);
    // No watching any more (a match of this side's begins).
    void stopWatching();
    // Nothing watched, asked or waiting (a game at this PC replaced it all).
    void forgetAll();
    // The game channel refused this program: nothing can be watched from outside it.
    void channelRefused(const QString& why);

    // --- The network -----------------------------------------------------------------------

    void memberJoined(const QString& nick, const QString& address);
    // The server answered a lookup of nick (address holds what it told).
    void memberLookedUp(const QString& nick, const QString& address);
    void memberParted(const QString& nick, const QString& channel, const QString& address);
    void memberQuit(const QString& nick, const QString& reason, const QString& address);
    // A member now goes by another name: every role he had here follows him.
    void nickChanged(const QString& oldNick, const QString& newNick, const QString& address);
    void connectionLost();
    void reconnected();

private:
    void sendPlayers(const QString& spectator, MatchNetwork::Traffic traffic);
    // nick is one of the two players of the watched match, from where that player's lines
    // come.
    bool isWatchedPlayer(const QString& nick, const QString& address) const;
    // A watched player left for a while (a split, a lost link), or for good.
    void watchedPlayerGone(const QString& nick, const QString& reason, bool forGood,
                           const QString& address);
    void awayTooLong();
    // Cut off from both players: the watch starts over (see WatchedMatch::sightLost).
    void watchAgain();
    QString gameChannel() const;

    SessionServices& services_;
    Game& game_;
    NetworkMatch* match_ = nullptr;
    const IrcMatchLink* link_ = nullptr;

    bool watching_ = false;
    std::optional<WatchedMatch> watched_;
    PendingRequests pending_;
    WaitingList waiting_;
    // The spectators already announced with a box for the current game channel.
    QStringList announced_;
    // Running while a watched player is away.
    QTimer awayTimer_;
    // The watched player whose return waits for the server to tell who he is.
    std::optional<QString> lookupAwaited_;

    // The seats of the watched match's two players in the game: the one who admitted this
    // program, and the other as he named him (empty while unnamed); each away while its
    // player is.
    class WatchedSeat final : public Seat {
    public:
        Kind kind() const override { return Kind::Watched; }
        std::string name() const override { return playerName; }
        std::string absence() const override { return away; }
        std::string playerName;
        std::string away;
    };
    WatchedSeat first_;
    WatchedSeat second_;
    // The seat of the player nick (nullptr for neither).
    WatchedSeat* seatOf(const QString& nick);
};

}  // namespace tq4
