#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "MatchLink.h"
#include "SessionServices.h"

namespace tq4 {

// The match's link over IRC. The opponent is a nickname and the address ("user@host") his
// lines come from: only lines from there are his, whoever else takes his nickname during a
// split or after a rename; such a stranger is told, in a notice, that the seat is not his.
// The lobby hands this class the network's events that may concern the opponent, and it
// tells the match what they mean for it: a QUIT for a broken link holds the match, another
// QUIT or a PART of the table ends it, a join or a listing from his address brings him back.
class IrcMatchLink : public MatchLink {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcLobby)

public:
    explicit IrcMatchLink(SessionServices& services) : services_(services) {}

    // MatchLink
    void setListener(Listener* listener) override { match_ = listener; }
    void bindOpponent(const QString& nick, std::optional<QString> place) override;
    void toOpponent(const match::Message& word, Pace pace) override;
    void toTable(const QString& table, const match::Message& word) override;
    void joinTable(const QString& table) override;
    void leaveTable(const QString& table) override;
    // Where the server offers MONITOR, his nickname is watched while he is awaited.
    void awaitOpponent(bool awaiting) override;

    // The sender goes by the opponent's nickname (whether he is the opponent himself is
    // isOpponentsLine()'s question).
    bool fromOpponent(const QString& nick) const;
    // A line from the opponent himself: his nickname, from the address of his match.
    bool isOpponentsLine(const QString& nick, const QString& address);

    // --- The network's events, each with the address its line came from --------------------

    // A private message from a member under the opponent's nickname, about to be handled:
    // false when he is not the opponent (he is told; nothing of his counts). isWord: the
    // text is a word of the game.
    bool admitPrivate(const QString& nick, const QString& address, bool isWord);
    // A word of the match ("Si", "No", "Esco", a move, a state) from nick, admitted: the
    // match hears it when nick is the opponent.
    void privateWord(const QString& nick, const match::Message& word);
    // A text on the table's channel.
    void tableText(const QString& nick, const QString& address, const QString& text);
    void memberJoined(const QString& nick, const QString& address);
    void memberParted(const QString& nick, const QString& channel, const QString& address);
    void memberQuit(const QString& nick, const QString& reason, const QString& address);
    void nickChanged(const QString& oldNick, const QString& newNick, const QString& address);
    // The lobby's members as the refresh lists them: a copy of the opponent that does not tell
    // its state still shows it is back by being there.
    void lobbyMembersSeen(const QStringList& members);
    // A watched nickname is on the network: for the awaited opponent, the first sign that he
    // is back, judged as his join would be.
    void memberOnline(const QString& nick, const QString& address);
    // The server told nick's account, as this link asked (address holds it now).
    void memberLookedUp(const QString& nick, const QString& address);
    // The server could not deliver to nick (401): when he is the opponent, he is gone
    // without a QUIT that reached this side.
    void noSuchNick(const QString& nick, const QString& why);
    // The server dropped a message to target (its flood control).
    void throttled(const QString& target, const QString& why);
    void connectionLost(const QString& why);
    void reconnected();

private:
    void seatTaken(const QString& nick, const QString& address);
    // The awaited opponent's name comes from address: he is back, or a stranger is told, or
    // the server is asked for the account first.
    void judgeReturn(const QString& nick, const QString& address);
    // Asks the server who nick is when address is not known, or lacks only the account the
    // opponent is bound to; true while that answer is awaited (it decides), false when there
    // is nothing to ask.
    bool askWhoHeIs(const QString& nick, const QString& address);

    SessionServices& services_;
    Listener* match_ = nullptr;
    // Where the opponent's lines come from, as first seen in this match.
    QString opponentAddress_;
    // The addresses of others under the opponent's name, told to the player once a match.
    QStringList seatClaims_;
    static constexpr int kMaxSeatClaims = 16;
    // The opponent's nickname while it is watched for his return.
    std::optional<QString> watchedNick_;
    // A lookup asked of the server for a line under his name (see askWhoHeIs()).
    bool lookupAsked_ = false;
};

}  // namespace tq4
