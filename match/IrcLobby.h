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
#include "IrcMatchLink.h"
#include "IrcSettings.h"
#include "LobbyView.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"
#include "NetworkMatch.h"
#include "RandomSource.h"
#include "SessionServices.h"
#include "SpectatorDesk.h"

namespace tq4 {

// The status label's texts, in Italian; IrcLobby shows them in the player's language.
inline constexpr const char* kStatusNotConnected =
    QT_TRANSLATE_NOOP("tq4::IrcLobby", "Stato: non connesso");
inline constexpr const char* kStatusConnecting =
    QT_TRANSLATE_NOOP("tq4::IrcLobby", "Stato: connessione in corso");
inline constexpr const char* kStatusConnected =
    QT_TRANSLATE_NOOP("tq4::IrcLobby", "Stato: connesso");

// The IRC side of one player's program. This class is the lobby: the connection (and its
// automatic return after a loss), the member list and the presence lines, the lobby chat,
// the server's refusals and the challenges the player is asked about; it hears every event
// of the network and hands each to the part it concerns: the match with the opponent
// (NetworkMatch) and the spectator desk (SpectatorDesk), which own their state alone.
//
// Every network event waits for the game to be free (Game::post): none is handled while a
// move is being shown or a box of the flow is open. A received text is decoded first
// (MatchMessage.h); its sender is checked (the opponent is known by his address too) before
// any part sees it.
class IrcLobby : public QObject, private MatchNetwork::Listener {
    Q_OBJECT
public:
    // Where this side stands: the match's phase, or watching.
    enum class Phase {
        Lobby,            // no match: nothing sent, nothing accepted, nothing watched
        ChallengeSent,    // "Sfida" went to the game's opponent; "Si" or "No" awaited
        AwaitingChannel,  // this side accepted a challenge; the game channel's name awaited
        Playing,          // a match with the game's opponent
        Suspended,        // the match is held (see suspension())
        Watching,         // this program asked to watch, or watches (see watched())
    };
    using Suspension = NetworkMatch::Suspension;
    using WatchedMatch = SpectatorDesk::WatchedMatch;
    using PendingRequests = SpectatorDesk::PendingRequests;

    // What this side keeps of its match, as the match and the desk keep it: the game
    // channel of the current or last match, played or watched; whether a game of it is
    // under way; the waiting list of spectators; the moves counted (see NetworkMatch::Record).
    struct MatchRecord {
        QString gameChannel;
        bool gameUnderWay = false;
        std::array<QString, kMaxSpectators> spectators{};
        int spectatorCount = 0;
        int movesApplied = 0;
        int lastColumn = -1;
        bool lastMoveOwn = false;
    };

    IrcLobby(Game& game, MatchNetwork& network, LobbyView& view, QTimer& timer,
             RandomSource& random, IrcSettings settings, QObject* parent = nullptr);
    ~IrcLobby() override;

    // The timestamp that begins every chat and presence line: "--::" time "::--".
    QString timestamp() const { return services_.timestamp(); }

    // "Connetti".
    void connectClicked();
    // Enter in either input box; `text` is the box's text. Returns true when the box is
    // to be emptied (the text was sent).
    bool chatEntered(const QString& text);
    // "Sfida", "Abbandona partita", "Spettatore".
    void challengeClicked();
    void abandonClicked() { match_.abandon(); }
    void watchClicked();
    // Member-list refresh.
    void refreshMembers();

    bool isWaiting(const QString& nick) const { return desk_.isWaiting(nick); }
    void callWaitingList() { desk_.callWaitingList(); }

    Phase phase() const;
    const std::optional<Suspension>& suspension() const { return match_.suspension(); }
    // Automatic reconnection after a connection that was lost: under way, and its attempt.
    bool reconnecting() const { return reconnect_.active; }
    MatchRecord match() const;
    const std::optional<WatchedMatch>& watched() const { return desk_.watched(); }
    const PendingRequests& pending() const { return desk_.pending(); }

    // The event handlers, as the network's events reach them once the game is free. address
    // is the "user@host" the member's line came from (MatchNetwork::addressOf() when it
    // arrived).
    void onReady();
    void onJoined(const QString& channel);
    void onMemberJoined(const QString& nick, const QString& channel, const QString& address);
    void onMemberParted(const QString& nick, const QString& channel, const QString& address);
    void onMemberQuit(const QString& nick, const QString& reason, const QString& address);
    void onDisconnected();
    void onConnectFailed(const QString& reason);
    void onLoginFailed(const QString& reason, MatchNetwork::LoginFailure failure);
    // `channel` is empty for a private message.
    void onMessage(const QString& nick, const QString& channel, const QString& text,
                   const QString& address);

    void onNickChanged(const QString& oldNick, const QString& newPlayer, const QString& address);
    void onConnectionLost(const QString& reason);
    void onRefused(int code, const QStringList& params, const QString& text);

    const IrcSettings& settings() const { return settings_; }
    // The network of the next connect, as the player chose it in the window.
    void chooseNetwork(const QString& host, quint16 port, bool tls);

    static constexpr qint64 kAnswerWindowMs = SessionServices::kAnswerWindowMs;

Q_SIGNALS:
    // The connect failed at the login to the account: the lobby is not connected and tries
    // nothing again; whether to connect without the account is the player's to say.
    void accountLoginFailed(const QString& reason, MatchNetwork::LoginFailure failure);
    // The services told that the nickname in use is registered to somebody else (the log
    // has said so); loggedIn: this program is logged in to another account.
    void registeredNickInUse(const QString& nick, bool loggedIn);

private:
    SessionServices services_;

public:
    // The session's timings and clock (see SessionServices), for the tests to set.
    QString& timeFormat{services_.timeFormat};
    int& suspendLimitMs{services_.suspendLimitMs};
    int& boardChallengeWaitMs{services_.boardChallengeWaitMs};
    std::vector<int>& reconnectDelaysMs{services_.reconnectDelaysMs};
    int& deliveryRetryMs{services_.deliveryRetryMs};
    std::function<qint64()>& stopwatch{services_.stopwatch};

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
    void loginFailed(const QString& reason, MatchNetwork::LoginFailure failure) override;
    void nickRegistered(const QString& nick, bool loggedIn, const QString& told) override;
    void memberOnline(const QString& nick) override;
    void memberLookedUp(const QString& nick) override;

    // A private message, its sender's address read when it arrived. behindBox: it arrived
    // while a box that a member's text opened was still open; it opens no box of its own
    // (boxes never pile up behind each other).
    void privateMessageReceived(const QString& senderNick, const QString& text, bool behindBox,
                                const QString& address);
    // "Sfida", from anyone: answered "No" without asking while this program has an
    // opponent, behind another member's box, or from a member the player refused a moment
    // ago; else the player is asked, naming the board when it is not 10 x 10.
    void onChallenge(const QString& senderNick, bool behindBox, const QString& address,
                     BoardSize board);
    // A challenge on a board this program does not offer: refused ("No"), and the log says
    // why.
    void refuseBoard(const QString& senderNick, BoardSize board);
    // A game channel's name, only from a member entitled to send one.
    void onGameChannel(const QString& senderNick, const QString& channel, const QString& address);
    void withdrawQuestion(const QString& why);
    void showNickInUse();
    void scheduleReconnect();
    void reconnectNow();
    // Tells the view which of members are logged in to an account and which are away.
    void markMembers(const QStringList& members);
    void refreshMembersSoon(const QString& channel);

    Game& game_;
    MatchNetwork& network_;
    LobbyView& view_;
    QTimer& timer_;
    IrcSettings settings_;
    SpectatorDesk desk_;
    IrcMatchLink link_;
    NetworkMatch match_;

    struct Reconnection {
        bool active = false;
        int attempt = 0;
        QString nick;  // the nickname the lost connection had
    };
    Reconnection reconnect_;
    QTimer reconnectTimer_;
    // The nickname the player asked for when connecting.
    QString requestedNick_;

    // The challenge the player is being asked about: who sent it (his name followed if he
    // renames), from where, and the game's box that asks.
    struct OpenQuestion {
        QString from;
        QString address;
        BoardSize board = kWindowBoard;
        int box = 0;
    };
    std::optional<OpenQuestion> question_;
    // When the player last refused each member's challenge, by folded name.
    QHash<QString, qint64> refused_;

    // The channel whose members memberList is to show once the events now queued are handled.
    std::optional<QString> membersToShow_;
};

}  // namespace tq4
