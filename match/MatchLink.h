#pragma once

#include <QString>
#include <optional>

#include "MatchMessage.h"

namespace tq4 {

// The way from the match to its opponent and its spectators, as the match sees it: words
// sent to the opponent or to the table (the channel the spectators watch), and what becomes
// of the opponent on the other side (away, back, gone, renamed). Who the opponent is on the
// network, and which lines are truly his, is the link's business: every word and event it
// hands on is the opponent's own.
class MatchLink {
public:
    // How soon a word goes out.
    enum class Pace {
        AtOnce,        // a move, a state, a goodbye: before anything waiting
        WithOwnWords,  // a word of the player's own action: paced with the chat, never dropped
    };

    // The match, as the link reaches it. The queries are what the link needs to tell the
    // opponent's lines from others': who he is and where the match stands.
    class Listener {
    public:
        virtual ~Listener() = default;
        // The opponent's name while a challenge or a match stands; empty otherwise.
        virtual QString opponent() const = 0;
        // The table of the current or last match; empty before the first.
        virtual QString table() const = 0;
        // The match is held: the opponent, or this side's link, is away.
        virtual bool held() const = 0;
        // The match is held, waiting for the opponent himself (not for this side's link).
        virtual bool awaitsOpponent() const = 0;

        // The opponent's words, in private.
        virtual void accepted(const QString& opponentName) = 0;
        virtual void refused() = 0;
        virtual void left() = 0;
        virtual void moved(int column) = 0;
        virtual void stateTold(const match::State& state) = 0;
        // A move of the opponent seen at the table (the copy of a private one, or the only
        // one that came).
        virtual void movedAtTable(int column) = 0;
        // A line of the opponent's: whatever held the match on his side is over.
        virtual void opponentSpoke() = 0;

        // His link to the network broke and he may come back (why: the network's words).
        virtual void opponentAway(const QString& why) = 0;
        // The network no longer knows him, though nothing said he left.
        virtual void opponentUnreachable(const QString& why) = 0;
        // He is back after he was away.
        virtual void opponentBack() = 0;
        // He left the match: quit, or left its table.
        virtual void opponentGone() = 0;
        virtual void opponentRenamed(const QString& oldName, const QString& newName) = 0;
        // A word to him was dropped on the way (why: the network's words).
        virtual void wordDropped(const QString& why) = 0;

        // This side's own link to the network broke, or is back.
        virtual void linkLost(const QString& why) = 0;
        virtual void linkBack() = 0;
    };

    virtual ~MatchLink() = default;
    virtual void setListener(Listener* listener) = 0;

    // The opponent is nick from now on; his lines come from place, the place of the line
    // that made the match (his challenge), or, without one, from where the network last saw
    // him.
    virtual void bindOpponent(const QString& nick, std::optional<QString> place) = 0;

    virtual void toOpponent(const match::Message& word, Pace pace) = 0;
    // To whoever watches at table (the two players' channel); a move goes at once.
    virtual void toTable(const QString& table, const match::Message& word) = 0;
    virtual void joinTable(const QString& table) = 0;
    virtual void leaveTable(const QString& table) = 0;
    // The match waits for the opponent to come back (awaiting), or no longer does: he is
    // back, or the match is over. A link may watch for him meanwhile.
    virtual void awaitOpponent(bool awaiting) { static_cast<void>(awaiting); }
};

}  // namespace tq4
