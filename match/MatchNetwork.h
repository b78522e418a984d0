#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "SaslLogin.h"

namespace tq4 {

// What the game's IRC side needs from the network: a narrow face of the IRC client, so the
// match's state machine runs against a recorder in tests. Everything is called, and every
// event delivered, on the thread that owns the game.
class MatchNetwork {
public:
    enum class Status {
        Disconnected,
        Connecting,  // from the first attempt to the end of the server's welcome
        Ready,       // welcomed: the lobby can be joined and chat sent
    };

    // What a sent text is, so that each kind can be paced on its own.
    enum class Traffic {
        Game,    // a move, to the opponent or its copy on the game channel: goes out at once
        Own,     // a word the player's own action sends, or a call this program promised
                 // (the waiting spectators): paced with the chat, never dropped
        Answer,  // a word sent on its own in answer to another member's: paced, and dropped
                 // while a flood of them waits
        Chat,    // lobby chat: paced with the rest of the client's lines
    };

    // Why a login to an account failed, for what the player can do about it.
    enum class LoginFailure {
        Credentials,  // the server refused the account's name and password or its certificate
                      // (wrong, or the account is locked), or found them too long
        Refused,      // the exchange was aborted, or the account may not use this nickname
        Unavailable,  // the server offers no SASL or not this method, or the client's
                      // certificate cannot be used
    };

    // What the network reports, in the order it happened.
    class Listener {
    public:
        virtual ~Listener() = default;
        // The server's welcome has ended.
        virtual void networkReady() = 0;
        // This program joined channel; the member list follows.
        virtual void joinedChannel(const QString& channel) = 0;
        // Another member joined or left channel (already in or out of its member list).
        virtual void memberJoined(const QString& nick, const QString& channel) = 0;
        virtual void memberParted(const QString& nick, const QString& channel) = 0;
        // A member quit IRC (still in the member lists during the call); reason is the
        // QUIT's text, the server's or his own.
        virtual void memberQuit(const QString& nick, const QString& reason) = 0;
        // A member, or this program, now goes by another nickname.
        virtual void nickChanged(const QString& oldNick, const QString& newNick) = 0;
        // A text on a channel this program is in, or to this program's nickname.
        virtual void channelMessage(const QString& nick, const QString& channel,
                                    const QString& text) = 0;
        virtual void privateMessage(const QString& nick, const QString& text) = 0;
        // The connection closed, whoever closed it.
        virtual void disconnected() = 0;
        // Connecting failed; reason is in the player's words.
        virtual void connectFailed(const QString& reason) = 0;
        // Connecting failed because the login to the account failed or cannot be tried (a
        // wrong password, a server without SASL); reason is in the player's words. Nothing
        // is retried: connecting without the login is the player's choice. By default the
        // failure of any other connect.
        virtual void loginFailed(const QString& reason, LoginFailure failure) {
            Q_UNUSED(failure);
            connectFailed(reason);
        }
        // The network's services told this program that the nickname in use is registered
        // to somebody else; loggedIn: this program is logged in to an account (another one).
        // told is a line for the chat log, in the player's words. By default nowhere.
        virtual void nickRegistered(const QString& nick, bool loggedIn, const QString& told) {
            Q_UNUSED(nick);
            Q_UNUSED(loggedIn);
            Q_UNUSED(told);
        }
        // A ready connection ended without this program closing it; reason is in the
        // player's words. disconnected() follows.
        virtual void connectionLost(const QString& reason) = 0;
        // The server refused something: a numeric reply 400..599 (code), or an ERROR line
        // (code 0). params are the reply's parameters after the target, text its last one.
        virtual void refused(int code, const QStringList& params, const QString& text) = 0;
        // The server dropped a message to target because target receives too many (a
        // server's flood control); text is the server's notice.
        virtual void throttled(const QString& target, const QString& text) = 0;
        // A nickname watched with watchPresence() is on the network (again); addressOf()
        // tells from where. By default nowhere.
        virtual void memberOnline(const QString& nick) { Q_UNUSED(nick); }
        // The server answered lookUpMember(nick): addressOf(nick) tells all it knows of him
        // now. By default nowhere.
        virtual void memberLookedUp(const QString& nick) { Q_UNUSED(nick); }
    };

    virtual ~MatchNetwork() = default;

    // Where events go; nullptr: nowhere.
    virtual void setListener(Listener* listener) = 0;

    // Connects under nick; when the server refuses it, a second choice follows it, unless
    // onlyThisNick (a match that resumes must find its player under the same name). The
    // outcome comes as networkReady() or connectFailed().
    virtual void connectTo(const QString& host, quint16 port, bool tls, const QString& nick,
                           bool onlyThisNick = false) = 0;
    virtual Status status() const = 0;
    // The account the next connectTo() logs in to (Method::None: none).
    virtual void setLogin(const irc::SaslLogin& login) = 0;

    // Sends text to a nickname or a channel. Nothing is sent to an empty target, nor an
    // empty text; a text too long for one line goes out in the pieces of pieces().
    virtual void send(const QString& target, const QString& text, Traffic traffic) = 0;
    // The texts send() puts on the wire for text to target, in order.
    virtual QStringList pieces(const QString& target, const QString& text) const = 0;
    // True when an answer nobody typed may go to nick now (send it as Traffic::Answer), and
    // counts it. One budget with the IRC client's own answers to CTCP queries: at most one
    // answer per sender in a window, so a stranger's flood gets one answer however it mixes
    // its requests.
    virtual bool mayAnswer(const QString& nick) = 0;
    // A NOTICE to nick, sent as an answer nobody typed (Traffic::Answer): peers never answer
    // a notice, so it cannot start a loop between two programs.
    virtual void notice(const QString& nick, const QString& text) = 0;
    // key empty: none.
    virtual void join(const QString& channel, const QString& key = {}) = 0;
    virtual void part(const QString& channel) = 0;

    // The nickname this program goes by now.
    virtual QString currentNick() const = 0;
    // The longest nickname the server takes; 0 while unknown.
    virtual int nickLength() const = 0;
    // The "user@host" that nick's last line came from; during an event about nick, that of
    // the event's own line. Empty when not known. Tells a member from another who takes his
    // nickname. While this program is logged in to an account, the member's account follows
    // when he is logged in to one ("user@host account"), so that only the same account is
    // the same member.
    virtual QString addressOf(const QString& nick) const = 0;
    // The account nick is logged in to, as the server told it; empty when none or unknown
    // (a server without accounts tells none).
    virtual QString accountOf(const QString& nick) const {
        Q_UNUSED(nick);
        return {};
    }
    // Asks the server to tell when nick is on the network (memberOnline()), where it offers
    // that; false when it does not, or watches no more nicknames for this program. Kept
    // across a lost connection.
    virtual bool watchPresence(const QString& nick) {
        Q_UNUSED(nick);
        return false;
    }
    virtual void unwatchPresence(const QString& nick) { Q_UNUSED(nick); }
    // Asks the server who nick is where addressOf() cannot tell it all: his user@host is not
    // known, or this program knows members by account and the server has not told his. True
    // when asked, and the answer comes as memberLookedUp(); false when there is nothing to
    // ask, and addressOf() says all there is.
    virtual bool lookUpMember(const QString& nick) {
        Q_UNUSED(nick);
        return false;
    }
    // True when the server told that nick is away.
    virtual bool isAway(const QString& nick) const {
        Q_UNUSED(nick);
        return false;
    }
    // true when a and b name the same nickname or channel on this server.
    virtual bool sameName(const QString& a, const QString& b) const = 0;
    // The members of a channel this program is in (nothing when it is not), and of the
    // first channel it joined.
    virtual std::optional<QStringList> members(const QString& channel) const = 0;
    virtual std::optional<QStringList> firstChannelMembers() const = 0;
};

}  // namespace tq4
