#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Game.h"
#include "IrcSettings.h"
#include "LobbyView.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"
#include "MoveDeliveries.h"
#include "RandomSource.h"
#include "interfaces.h"

namespace tq4 {

inline constexpr const char* kLobbyChannel = "#TarvoBrelo4";

// The status label's texts, in Italian; IrcPlay shows them in the player's language.
inline constexpr const char* kStatusNotConnected =
    QT_TRANSLATE_NOOP("tq4::IrcPlay", "Status : Non connesso");
inline constexpr const char* kStatusConnecting =
    QT_TRANSLATE_NOOP("tq4::IrcPlay", "Status : Connessione in corso");
inline constexpr const char* kStatusConnected =
    QT_TRANSLATE_NOOP("tq4::IrcPlay", "Status : Connesso");

inline constexpr int kMaxSpectators = 25;

// The IRC side of one player's program: connecting, the lobby with its member list and
// presence lines, the lobby chat, and the match protocol between two players and their
// spectators.
//
// Every network event waits for the game to be free (Game::post): none is handled while a
// move is being shown or a box of the flow is open. A received text is decoded first
// (MatchMessage.h); each message then has a handler of its own, which checks who sent it.
// The words this side sends are encoded there too, its own moves included: the game tells
// them through MatchPort.
class IrcPlay : public QObject, private MatchNetwork::Listener, private MatchPort {
    Q_OBJECT
public:
    // Where this side stands in the match protocol.
    enum class Phase {
        Lobby,            // no match: nothing sent, nothing accepted, nothing watched
        ChallengeSent,    // "Sfida" went to the game's opponent; "Si" or "No" awaited
        AwaitingChannel,  // this side accepted a challenge; the game channel's name awaited
        Playing,          // a match with the game's opponent
        Suspended,        // the match is held: the opponent, or this side's connection, is
                          // away for a while (see suspension())
        Watching,         // this program asked to watch, or watches (see watched())
    };

    // A match held, and what it goes back to.
    struct Suspension {
        Phase resumeTo = Phase::Playing;  // Playing or AwaitingChannel
        QString reason;                   // the QUIT's words, or why the connection was lost
        bool ownConnection = false;       // this side's connection, not the opponent, is away
    };

    // What this side keeps of its match: the game channel of the current or last match,
    // played or watched; whether a game of it is under way (a would-be spectator then waits
    // for the next one); the waiting list of those spectators, at most kMaxSpectators, the
    // first nspettatori in use.
    struct MatchRecord {
        QString canalepartita;
        bool partitainiziata = false;
        std::array<QString, kMaxSpectators> spettatori{};
        int nspettatori = 0;
        // The moves applied on this side since the match began, every game counted; the
        // column of the last one (-1 before the first), and whether it was this side's.
        // Two sides that resume compare them (match::State).
        int movesApplied = 0;
        int lastColumn = -1;
        bool lastMoveOwn = false;
    };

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
    };

    // The questions this program has put to others and not yet seen answered: the members
    // it asked to watch, those whose "Iniziata" may still open the notice (once per
    // request), and the second player each of them named (by folded name).
    struct PendingRequests {
        QStringList watchAskedOf;
        QStringList startedNoticeFrom;
        QHash<QString, QString> announcedPlayers;
    };

    IrcPlay(Game& game, MatchNetwork& network, LobbyView& view, QTimer& timer, RandomSource& random,
            IrcSettings settings, QObject* parent = nullptr);
    ~IrcPlay() override;

    // The timestamp that begins every chat and presence line: "--::" time "::--".
    QString ora() const;
    // The time format of ora(); by default the user's long time format without a zone.
    QString timeFormat;

    // "Connetti".
    void Button7Click();
    // Enter in either input box; `text` is the box's text. Returns true when the box is
    // to be emptied (the text was sent).
    bool Edit2KeyPress(const QString& text);
    // "Sfida", "Abbandona Partita", "Spettatore".
    void Button8Click();
    void Button9Click();
    void Button13Click();
    // Member-list refresh.
    void Timer1Timer();

    bool spettatore_presente(const QString& nick) const;
    void chiama_spettatori();

    Phase phase() const { return phase_; }
    const std::optional<Suspension>& suspension() const { return suspension_; }
    // Automatic reconnection after a connection that was lost: under way, and its attempt.
    bool reconnecting() const { return reconnect_.active; }
    const MatchRecord& match() const { return match_; }
    const std::optional<WatchedMatch>& watched() const { return watched_; }
    const PendingRequests& pending() const { return pending_; }

    // The event handlers, as the network's events reach them once the game is free. address
    // is the "user@host" the member's line came from (MatchNetwork::addressOf() when it
    // arrived).
    void IdIRC1System();
    void IdIRC1Joined(const QString& channel);
    void IdIRC1Join(const QString& nick, const QString& channel, const QString& address);
    void IdIRC1Part(const QString& nick, const QString& channel, const QString& address);
    void IdIRC1Quit(const QString& nick, const QString& reason, const QString& address);
    void IdIRC1Disconnected();
    void IdIRC1ConnectFailed(const QString& reason);
    // `channel` is empty for a private message.
    void IdIRC1Message(const QString& nick, const QString& channel, const QString& text,
                       const QString& address);

    void IdIRC1Nick(const QString& oldNick, const QString& newPlayer, const QString& address);
    void IdIRC1ConnectionLost(const QString& reason);
    void IdIRC1Refused(int code, const QStringList& params, const QString& text);

    const IrcSettings& settings() const { return settings_; }

    // An automatic answer goes to one sender at most once in this window (the network's
    // budget counts them), and a member whose challenge the player refused is not asked
    // about again within it.
    static constexpr qint64 kAnswerWindowMs = 10000;
    // How long a held match waits for its opponent, or for this side's connection, before it
    // ends as abandoned.
    int suspendLimitMs = 5 * 60 * 1000;
    // The pauses before each attempt to connect again after a lost connection, the last
    // one repeated.
    std::vector<int> reconnectDelaysMs{2000, 4000, 8000, 16000, 30000, 60000};
    // After the server dropped a message to the opponent mid-match, how long this side
    // waits before it tells him its state (which carries its last move); each further drop
    // waits again.
    int deliveryRetryMs = 2000;
    // Milliseconds, never going back: the clock of that window (a test steps it).
    std::function<qint64()> stopwatch;

private:
    // MatchNetwork::Listener: each event waits for the game to be free.
    void networkReady() override;
    void joinedChannel(const QString& channel) override;
    void memberJoined(const QString& nick, const QString& channel) override;
    void memberParted(const QString& nick, const QString& channel) override;
    void memberQuit(const QString& nick, const QString& reason) override;
    void nickChanged(const QString& oldNick, const QString& newNick) override;
    void channelMessage(const QString& nick, const QString& channel, const QString& text) override;
    void privateMessage(const QString& nick, const QString& text) override;
    void disconnected() override;
    void connectFailed(const QString& reason) override;
    void connectionLost(const QString& reason) override;
    void refused(int code, const QStringList& params, const QString& text) override;
    void throttled(const QString& target, const QString& text) override;

    // MatchPort: what the game tells.
    void ownMove(int column) override;
    void gameEnded() override;
    void matchDropped() override;
    void leaving() override;

    // One handler per message of the protocol received in private. behindBox: the text
    // arrived while a box that a member's text opened was still open; it opens no box of
    // its own (boxes never pile up behind each other).
    void onChallenge(const QString& senderNick, bool behindBox, const QString& address);
    void onAccept(const QString& senderNick, const QString& address);
    void onRefuse(const QString& senderNick);
    void onLeave(const QString& senderNick);
    void onWatchRequest(const QString& senderNick, bool behindBox);
    void onAlreadyStarted(const QString& senderNick);
    void onGameChannel(const QString& senderNick, const QString& channel, const QString& address);
    void moveReceived(const QString& senderNick, int column);
    void opponentCopy(const QString& senderNick, const QString& text);
    // Applies the opponent's move into column when this side waits for one; path: the way
    // it came, so that its other delivery is known for what it is.
    // Returns false when the move was not applied (not awaited, or not a free column).
    bool applyOpponentMove(int column, MoveDeliveries::Path path);
    void onPlayers(const QString& senderNick, const match::Players& players);
    void onState(const QString& senderNick, const match::State& state);

    // The match is held (see Suspension), or goes on as it was: the opponent is back, or this
    // side's connection is.
    void suspend(const QString& reason, bool ownConnection);
    void resumeMatch();
    void suspensionExpired();
    void sendState();
    // The server did not deliver a message to the opponent (why: its words).
    void undeliveredToOpponent(const QString& why);
    // A match begins: its moves are counted from none.
    void startCounting();
    // The two sides' boards disagree and no move explains it.
    void matchCannotGoOn();
    void scheduleReconnect();
    void reconnectNow();
    // A watched player left for a while (a split, a lost link), came back, or left for good.
    void watchedPlayerGone(const QString& nick, const QString& reason, bool forGood,
                           const QString& address);
    // A box opened by a member's text: what arrives while it is open is behind it.
    void memberBox(const std::string& text, std::function<void()> then);
    void appendToLog(const QString& text);
    void send(const QString& recipient, const match::Message& message,
              MatchNetwork::Traffic traffic);
    void leaveChannel(const QString& channel);
    void opponentGone();
    // The match is over on this side (the phase goes back to the lobby unless watching).
    void leaveMatchPhase();
    void privateMessageReceived(const QString& senderNick, const QString& text, bool behindBox,
                                const QString& address);
    void moveSeen(const QString& senderNick, const QString& channel, const QString& text,
                  const QString& address);
    void joinGameChannel(const QString& senderNick, const QString& channel, const QString& address);
    bool maySendChannel(const QString& senderNick) const;
    // The opponent's nickname; whether the sender is the opponent himself is sameAddress()'s
    // question as well.
    bool fromOpponent(const QString& senderNick) const;
    // True for a line of the opponent himself (see opponentAddress_).
    bool isOpponentsLine(const QString& nick, const QString& address);
    // True when address is the one known for a member (or none is known yet).
    static bool sameAddress(const QString& known, const QString& address);
    // nick is one of the two players of the watched match, from where that player's lines
    // come.
    bool isWatchedPlayer(const QString& nick, const QString& address) const;
    void seatTaken(const QString& nick, const QString& address);
    // "Sfida" to chosen, withdrawing one still unanswered.
    void challenge(const QString& chosen);
    void withdrawQuestion(const QString& why);
    void showNickInUse();
    bool same(const QString& a, const QString& b) const { return network_.sameName(a, b); }
    bool listed(const QStringList& list, const QString& nick) const;
    void removeFrom(QStringList& list, const QString& nick) const;
    // True when an automatic answer may go to senderNick now (and counts it as sent).
    bool mayAnswer(const QString& senderNick);
    // The game channel changed: the admitted spectators of the last one may be told again.
    void newGameChannel();
    void sendPlayers(const QString& spectator, MatchNetwork::Traffic traffic);
    QStringList membersOf(const QString& channel) const;
    void refreshMembersSoon(const QString& channel);
    QString opponent() const { return QString::fromStdString(game_.nomeavversario); }
    std::string s(const QString& q) const { return q.toStdString(); }

    Game& game_;
    MatchNetwork& network_;
    LobbyView& view_;
    QTimer& timer_;
    RandomSource& random_;
    IrcSettings settings_;

    Phase phase_ = Phase::Lobby;
    std::optional<Suspension> suspension_;
    QTimer suspendTimer_;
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
    // The nickname the player asked for when connecting.
    QString requestedNick_;
    struct Reconnection {
        bool active = false;
        int attempt = 0;
        QString nick;  // the nickname the lost connection had
    };
    Reconnection reconnect_;
    QTimer reconnectTimer_;
    MatchRecord match_;
    std::optional<WatchedMatch> watched_;
    PendingRequests pending_;

    // A box opened by a member's text is open now.
    bool memberBoxOpen_ = false;
    // The challenge the player is being asked about: who sent it (his name followed if he
    // renames), from where, and the game's box that asks.
    struct OpenQuestion {
        QString from;
        QString address;
        int box = 0;
    };
    std::optional<OpenQuestion> question_;

    // The channel whose members ListBox2 is to show once the events now queued are handled.
    std::optional<QString> membersToShow_;

    // The spectators already announced with a box for the current game channel.
    QStringList announced_;
    // When the player last refused each member's challenge, by folded name.
    QHash<QString, qint64> refused_;
};

}  // namespace tq4
