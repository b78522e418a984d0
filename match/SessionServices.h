#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "LobbyView.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"

Q_DECLARE_LOGGING_CATEGORY(lcMatch)

namespace tq4 {

inline constexpr const char* kLobbyChannel = "#TarvoBrelo4";

// What a QUIT's reason tells: the member's link to the network broke, and he may come back
// (a netsplit, whose reason is the two servers' names; a connection that died, whose
// reason is the server's word for it); or he left.
bool isLinkLoss(const QString& reason);

// True when a line from address is from the member whose address is known (an empty known:
// not known yet, anyone under his name). Hosts are compared without regard to case.
inline bool sameAddress(const QString& known, const QString& address) {
    return known.isEmpty() || known.compare(address, Qt::CaseInsensitive) == 0;
}

// An address is "user@host", followed by " account" where the member is known by account
// too (MatchNetwork::addressOf()).
// True when address is known's place without the account known holds: the line came from
// there, but nothing told its account (yet).
inline bool lacksOnlyAccount(const QString& known, const QString& address) {
    const qsizetype blank = known.indexOf(u' ');
    return blank > 0 && !address.isEmpty() && !address.contains(u' ') &&
           QStringView(known).first(blank).compare(address, Qt::CaseInsensitive) == 0;
}
// True when address is known with an account that known lacks: the account was told later.
inline bool addsAccount(const QString& known, const QString& address) {
    return !known.isEmpty() && !known.contains(u' ') && address.size() > known.size() + 1 &&
           address[known.size()] == u' ' &&
           QStringView(address).first(known.size()).compare(known, Qt::CaseInsensitive) == 0;
}

// What the three parts of the IRC session (the lobby, the match, the spectator desk) share:
// the game, the network and the panel they talk to, the session's timings, the log with its
// timestamp, and the one piece of state they all read, whether a box that a member's text
// opened is open (what arrives then is behind it, and opens no box of its own).
class SessionServices {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcLobby)

public:
    SessionServices(Game& theGame, MatchNetwork& theNetwork, LobbyView& theView);

    Game& game;
    MatchNetwork& network;
    LobbyView& view;

    // The time format of timestamp(); by default the user's long time format without a zone.
    QString timeFormat;
    // How long a held match waits for its opponent, or for this side's connection, and a
    // watched match for a player away, before it ends.
    int suspendLimitMs = 5 * 60 * 1000;
    // How long a challenge on another board than 10 x 10 waits for an answer: a copy that
    // does not know boards never gives one.
    int boardChallengeWaitMs = 45 * 1000;
    // The pauses before each attempt to connect again after a lost connection, the last
    // one repeated.
    std::vector<int> reconnectDelaysMs{2000, 4000, 8000, 16000, 30000, 60000};
    // After the server dropped a message to the opponent mid-match, how long this side
    // waits before it tells him its state (which carries its last move).
    int deliveryRetryMs = 2000;
    // Milliseconds, never going back: the clock of the answers' window (a test steps it).
    std::function<qint64()> stopwatch;
    // An automatic answer goes to one sender at most once in this window (the network's
    // budget counts them), and a member whose challenge the player refused is not asked
    // about again within it.
    static constexpr qint64 kAnswerWindowMs = 10000;

    // The timestamp that begins every chat and presence line: "--::" time "::--".
    QString timestamp() const;
    // A line of the log, in both windows, each with its own timestamp.
    void appendToLog(const QString& text);
    void send(const QString& recipient, const match::Message& message,
              MatchNetwork::Traffic traffic);
    void leaveChannel(const QString& channel);
    bool same(const QString& a, const QString& b) const { return network.sameName(a, b); }
    bool listed(const QStringList& list, const QString& nick) const;
    void removeFrom(QStringList& list, const QString& nick) const;
    // True when an automatic answer may go to senderNick now (and counts it as sent).
    bool mayAnswer(const QString& senderNick);
    QStringList membersOf(const QString& channel) const;
    static std::string s(const QString& q) { return q.toStdString(); }

    // A box opened by a member's text (then runs once it is closed); what arrives while it
    // is open is behind it.
    void memberBox(const std::string& text, std::function<void()> then);
    // A question a member's text opened, or closed: the same mark.
    void setMemberBoxOpen(bool open) { memberBoxOpen_ = open; }
    bool memberBoxOpen() const { return memberBoxOpen_; }

private:
    bool memberBoxOpen_ = false;
};

}  // namespace tq4
