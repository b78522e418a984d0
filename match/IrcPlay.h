#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "Game.h"
#include "IrcSettings.h"
#include "LobbyView.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"
#include "RandomSource.h"
#include "interfaces.h"

namespace tq4 {

inline constexpr const char* kLobbyChannel = "#TarvoBrelo4";

inline constexpr const char* kStatusNotConnected = "Status : Non connesso";
inline constexpr const char* kStatusConnecting = "Status : Connessione in corso";
inline constexpr const char* kStatusConnected = "Status : Connesso";

// Sends the game's moves through the network. They go out ahead of any chat waiting to be
// paced; nothing is sent to an empty target.
class IrcSender : public MessageSender {
public:
    explicit IrcSender(MatchNetwork& network) : network_(network) {}
    void send(const std::string& recipient, const std::string& text) override;

private:
    MatchNetwork& network_;
};

// The IRC side of one player's program: connecting, the lobby with its member list and
// presence lines, the lobby chat, and the match protocol between two players and their
// spectators. Every network event is handled through the game's event queue, one at a time
// and never in the middle of a move. A received text is decoded first (MatchMessage.h);
// each message then has a handler of its own, which checks who sent it.
class IrcPlay : public QObject, private MatchNetwork::Listener {
    Q_OBJECT
public:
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

    // The event handlers, as the network's events reach them through the event queue.
    void IdIRC1System();
    void IdIRC1Joined(const QString& channel);
    void IdIRC1Join(const QString& nick, const QString& channel);
    void IdIRC1Part(const QString& nick, const QString& channel);
    void IdIRC1Quit(const QString& nick);
    void IdIRC1Disconnected();
    void IdIRC1ConnectFailed(const QString& reason);
    // `channel` is empty for a private message.
    void IdIRC1Message(const QString& nick, const QString& channel, const QString& text);

    void IdIRC1Nick(const QString& oldNick, const QString& newPlayer);
    void IdIRC1ConnectionLost(const QString& reason);
    void IdIRC1Refused(int code, const QStringList& params, const QString& text);

    const IrcSettings& settings() const { return settings_; }

    // An automatic answer goes to one sender at most once in this window.
    static constexpr qint64 answerWindowMs = 10000;
    // Milliseconds, never going back: the clock of that window (a test steps it).
    std::function<qint64()> stopwatch;

private:
    // MatchNetwork::Listener: each event is queued behind any move or handler under way.
    void networkReady() override;
    void joinedChannel(const QString& channel) override;
    void memberJoined(const QString& nick, const QString& channel) override;
    void memberParted(const QString& nick, const QString& channel) override;
    void memberQuit(const QString& nick) override;
    void nickChanged(const QString& oldNick, const QString& newNick) override;
    void channelMessage(const QString& nick, const QString& channel, const QString& text) override;
    void privateMessage(const QString& nick, const QString& text) override;
    void disconnected() override;
    void connectFailed(const QString& reason) override;
    void connectionLost(const QString& reason) override;
    void refused(int code, const QStringList& params, const QString& text) override;
    // Posts handler, remembering the order in which its event arrived.
    void enqueue(std::function<void()> handler);

    // One handler per message of the protocol received in private.
    void on_challenge(const QString& senderNick);
    void on_accept(const QString& senderNick);
    void on_refuse(const QString& senderNick);
    void on_leave(const QString& senderNick);
    void on_watch_request(const QString& senderNick);
    void on_already_started(const QString& senderNick);
    void on_game_channel(const QString& senderNick, const QString& channel);
    void moveReceived(const QString& senderNick, int column);
    void on_players(const QString& senderNick, const match::Players& players);

    void appendToLog(const QString& text);
    void send(const QString& recipient, const match::Message& message,
              MatchNetwork::Traffic traffic);
    void leaveChannel(const QString& channel);
    void opponentGone();
    void privateMessageReceived(const QString& senderNick, const QString& text);
    void moveSeen(const QString& senderNick, const QString& channel, const QString& text);
    void joinGameChannel(const QString& senderNick, const QString& channel);
    bool maySendChannel(const QString& senderNick) const;
    bool fromOpponent(const QString& senderNick) const;
    bool same(const QString& a, const QString& b) const { return network_.sameName(a, b); }
    bool listed(const QStringList& list, const QString& nick) const;
    void removeFrom(QStringList& list, const QString& nick) const;
    // True when an automatic answer may go to senderNick now (and counts it as sent).
    bool mayAnswer(const QString& senderNick);
    // The game channel changed: the admitted spectators of the last one may be told again.
    void newGameChannel();
    void sendPlayers(const QString& spectator, MatchNetwork::Traffic traffic);
    void endLostMatch(const QString& reason);
    QStringList membersOf(const QString& channel) const;
    void refreshMembersSoon(const QString& channel);
    void clearWaitingList() { game_.nspettatori = 0; }
    std::string s(const QString& q) const { return q.toStdString(); }

    Game& game_;
    MatchNetwork& network_;
    LobbyView& view_;
    QTimer& timer_;
    RandomSource& random_;
    IrcSettings settings_;

    // Who may send this program a game channel name: the challenger it has just accepted,
    // and the members it asked to watch. Of those asked, the ones whose "Iniziata" may still
    // open the notice (once per request), and the second player each one named.
    QString channelExpectedFrom_;
    QStringList watchAskedOf_;
    QStringList startedNoticeFrom_;
    QHash<QString, QString> announcedPlayers_;  // by the sender's folded name

    // A challenge is out to nomeavversario and waits for "Si" or "No".
    bool challengeOut_ = false;

    // While watching: the member who admitted this program, the other player (named by him,
    // or once seen), and the sender of the last move applied (the two players alternate).
    QString admittedBy_;
    QString otherPlayer_;
    bool otherPlayerKnown_ = false;
    QString lastSender_;

    // The channel whose members ListBox2 is to show once the events now queued are handled.
    std::optional<QString> membersToShow_;

    // The spectators already announced with a box for the current game channel.
    QStringList announced_;
    // When each sender was last sent an automatic answer, by folded name.
    QHash<QString, qint64> answered_;

    // When the player last refused each member's challenge, by folded name.
    QHash<QString, qint64> refused_;

    // Arrival numbers of the events: the one being handled, and the last one that had
    // arrived when the last box a member's text opened closed (those arrived while it was
    // open: they open no box of their own).
    quint64 arrivals_ = 0;
    quint64 currentArrival_ = 0;
    quint64 arrivedDuringBox_ = 0;
};

}  // namespace tq4
