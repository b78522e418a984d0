#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "AnswerBudget.h"
#include "CaSource.h"
#include "CapNegotiation.h"
#include "CaseMapping.h"
#include "FloodQueue.h"
#include "IrcChannel.h"
#include "IrcMessage.h"
#include "LineBuffer.h"
#include "SaslLogin.h"

class QSslSocket;
class QTcpSocket;

namespace tq4::irc {

Q_DECLARE_LOGGING_CATEGORY(lcIrc)

// Why connecting failed. The detail that comes with it is the system's own text.
enum class ConnectError {
    HostNotFound,        // the host name did not resolve
    Refused,             // nothing listens on that port
    TimedOut,            // the socket timed out, or the connect time limit ran out (no detail)
    NetworkUnreachable,  // no route to the host
    TlsUnavailable,      // TLS asked for, but this system has no TLS library (no detail)
    Tls,                 // the TLS handshake failed; the detail lists the certificate errors,
                         // each once, and rejectedCertificate() holds the certificate
    CaSource,            // a file or folder of extra authorities gave none (the detail is its
                         // path; caFailure() says which and why); nothing was sent
    TlsNotSpoken,        // the server did not answer the TLS handshake in TLS: nothing within
                         // tlsHandshakeTimeoutMs (no detail), or bytes that are not TLS (a
                         // plain-text port, most often)
    Network,             // any other socket error
    ServerClosed,        // the server closed the connection before the end of the welcome
                         // (the detail is the text of its ERROR line, when it sent one)
    NicknameRefused,     // every nickname tried was refused (the detail is the server's text)
    LoginRefused,        // the server refused the SASL login: a wrong password, a locked or
                         // unknown account, an aborted exchange (902, 904..907); the detail is
                         // the server's text and loginRefusal() its code. Nothing is retried.
    LoginUnavailable,    // a login was asked for and cannot be tried: the server offers no
                         // SASL, or not the method, or EXTERNAL without TLS or without a
                         // readable certificate (the detail names the file, or the methods
                         // the server offers)
};

// A nickname the server refused during a registration: the reply (431, 432 or 433), the
// nickname sent, and the one the reply named, which is the cut form when the server cuts
// long nicknames before it compares them.
struct NicknameRefusal {
    int code = 0;
    QString sent;
    QString named;
};

// Why a connection that had become ready ended without disconnectFromServer().
enum class LossReason {
    ServerClosed,  // the server closed it (the detail is the text of its ERROR line, if any)
    Broken,        // a socket error (the system's text)
    NoPong,        // the server stopped answering the client's PING
};

struct ConnectionSettings {
    QString host;
    quint16 port = 6667;
    // TLS with the system's certificate check, and the authorities below; a failed check fails
    // the connect, unless the server's certificate is one of acceptedCertificates.
    bool tls = false;
    QString nick;
    QString altNick;                            // empty: nick followed by "_2"
    QString userName = QStringLiteral("user");  // the USER name; blanks are not allowed there
    QString realName = QStringLiteral("IRC user");
    QString versionReply;  // the answer to a CTCP VERSION query (empty: the bare word)
    QString clientInfoReply = QStringLiteral("VERSION CLIENTINFO PING");
    int connectTimeoutMs = 30000;  // from the start of connecting to the end of the welcome
    int capTimeoutMs = 10000;  // from CAP LS to CAP END: a silent negotiation is ended (or, with
                               // a login, fails as LoginUnavailable)
    int tlsHandshakeTimeoutMs = 10000;  // from the TCP connection to the end of the handshake
    int idlePingMs = 120000;            // silence from the server before the client sends a PING
    int pingTimeoutMs = 60000;          // further silence after that PING: the connection is broken
    int floodBurst = 5;                 // lines sent at once before pacing starts
    int floodIntervalMs = 1000;         // then one line per interval
    // Extra certificate authorities to trust besides the system's (for a private server).
    QList<QSslCertificate> extraCaCertificates;
    // Files and folders of more of them, read at each connect; one that gives no certificate
    // fails the connect (ConnectError::CaSource).
    QList<CaSource> caSources;
    // SSL_CERT_FILE and SSL_CERT_DIR as well, read from the environment at each connect
    // (CaSource::fromEnvironment()), before caSources; one of them that gives no certificate
    // is passed over (and logged), as OpenSSL does.
    bool environmentCaSources = true;
    // SHA-256 digests of server certificates accepted though they fail verification (ones the
    // user chose to trust): when the server shows one of them, the errors of its handshake
    // that concern its own chain are ignored, and only those.
    QList<QByteArray> acceptedCertificates;
    // The account to log in to during registration; Method::None: none.
    SaslLogin login;

    QString effectiveAltNick() const {
        return altNick.isEmpty() ? nick + QStringLiteral("_2") : altNick;
    }
};

// The server's certificate that failed verification during a connect, and why.
struct RejectedCertificate {
    QSslCertificate certificate;
    QByteArray sha256;        // the digest of its DER form
    QList<QSslError> errors;  // as the handshake reported them
};

// An IRC client on a Qt socket, on the thread that owns it (the GUI thread).
//
// Received lines are dispatched one at a time in arrival order, from the event loop after
// the socket's read has returned: a line that arrives while a handler of an earlier line is
// still running (one that spins a nested event loop) is read at once and waits until that
// handler has returned. Server PINGs are answered as soon as they arrive, even then. A handler that
// throws is logged and reading goes on.
//
// Every outgoing line goes through sendLine(), which refuses CR, LF and NUL in parameters
// and lines over 512 bytes, and through a flood queue. Answers that nobody typed (to CTCP
// queries here, and the program's own through mayAnswer()) share one AnswerBudget and go on
// the queue's automatic lane.
class IrcClient : public QObject {
    Q_OBJECT

public:
    enum class Status {
        Disconnected,  // no connection
        Connecting,    // resolving, opening the socket, TLS handshake
        Registering,   // NICK and USER sent, waiting for the end of the welcome
        Ready,         // the welcome ended (376 or 422)
    };
    Q_ENUM(Status)

    // The longest line a server accepts, CR LF included.
    static constexpr qsizetype kMaxLineBytes = 512;
    // The prefix ":nick!user@host " a server puts before a relayed message, at its longest
    // (nickname 30, user 10, host 63) so every piece of a split message is relayed whole.
    static constexpr qsizetype kRelayPrefixBytes = 1 + 30 + 1 + 10 + 1 + 63 + 1;

    explicit IrcClient(QObject* parent = nullptr);
    ~IrcClient() override;

    Status status() const { return status_; }
    bool isConnected() const { return status_ == Status::Registering || status_ == Status::Ready; }
    const ConnectionSettings& settings() const { return settings_; }
    // Stores the settings without connecting (currentNick() follows their nick).
    void setSettings(const ConnectionSettings& settings);

    // Starts connecting and returns at once. Discards the channel records of the last
    // connection; an open connection is closed first. The outcome arrives as ready() or as
    // connectFailed(), which also covers a registration that the server refused or cut short.
    void connectToServer(const ConnectionSettings& settings);
    // Closes the connection without QUIT; emits disconnected() when one was open or opening
    // (never connectFailed() or connectionLost()).
    void disconnectFromServer();

    // Sends one line: the command, the middle parameters, and the trailing one (written
    // after ':') when given. Refused and logged, with nothing sent, when a parameter holds
    // CR, LF or NUL, a middle one is empty, holds a blank or starts with ':', or the line
    // would exceed 512 bytes. Dropped while not connected. Returns whether it was queued.
    bool sendLine(QByteArrayView command, const QStringList& middle,
                  const std::optional<QString>& trailing = std::nullopt,
                  Priority priority = Priority::Normal);
    // PRIVMSG to a nickname or a channel; a text too long for one line goes out as the
    // pieces of splitMessage(). Refused when the text is empty or holds CR, LF or NUL.
    bool sendMessage(const QString& target, const QString& text,
                     Priority priority = Priority::Normal);
    // "JOIN channel key", or "JOIN channel" without a key.
    bool join(const QString& channel, const QString& key = {});
    bool part(const QString& channel);

    // The pieces sendMessage() sends for text to target: cut on character boundaries, each
    // short enough for the server to relay whole. One piece when it fits; none when empty.
    static QStringList splitMessage(QStringView target, QStringView text);
    // line as it may be shown or logged: the payload of an AUTHENTICATE, which carries the
    // password, is masked.
    static QByteArray loggableLine(const QByteArray& line);
    // The wire form of a line without CR LF, or nothing when sendLine() would refuse it.
    static std::optional<QByteArray> formatLine(QByteArrayView command, const QStringList& middle,
                                                const std::optional<QString>& trailing);

    // The nickname the connection is registered under; the settings' nick while not connected.
    QString currentNick() const;
    // true when a and b name the same nickname or channel on this server.
    bool sameName(QStringView a, QStringView b) const;
    CaseMapping caseMapping() const { return caseMapping_; }
    // The longest nickname this server takes (its NICKLEN, remembered from an earlier welcome
    // of the same host and port during this run); 0 while unknown.
    int nickLength() const;
    // The nicknames refused during the last registration, in order.
    const QList<NicknameRefusal>& nicknameRefusals() const { return nicknameRefusals_; }
    // The server's certificate when the last connect failed its verification (ConnectError::Tls).
    const std::optional<RejectedCertificate>& rejectedCertificate() const { return rejected_; }
    // The source of authorities that failed the last connect (ConnectError::CaSource).
    const std::optional<CaSourceFailure>& caFailure() const { return caFailure_; }
    // The numeric reply that refused the last login (ConnectError::LoginRefused); 0: none.
    int loginRefusal() const { return loginRefusal_; }
    // The account this connection is logged in to (900); empty: none.
    QString account() const { return account_; }
    // The capabilities of this connection: offered by the server, and enabled.
    const CapNegotiation& capabilities() const { return caps_; }
    // The account of nick as the server told it (extended-join, account-notify, the account
    // tag, WHOX); empty when he is logged in to none or it is not known. Kept while he shares
    // a channel with the client.
    QString accountOf(QStringView nick) const;
    // True when the server told that nick is away (away-notify, WHOX).
    bool isAway(QStringView nick) const;
    // The server has the account of nick for sure: it tells every member's by itself
    // (account-notify with extended-join) and he shares a channel with the client, or a
    // lookUpMember() of him was answered since he was last seen to come or go.
    bool accountKnown(QStringView nick) const;
    // Asks the server who nick is (WHOIS): where he connects from (311) and which account he
    // is logged in to (330). The answer comes as memberLookedUp(), and addressOf() and
    // accountOf() hold it from then on. A lookup already asked and not answered is not asked
    // again. False when not connected.
    bool lookUpMember(const QString& nick);

    // MONITOR: the server tells when a chosen nickname comes onto the network and leaves
    // it (watchedOnline(), watchedOffline()). The server takes it (ISUPPORT MONITOR), and
    // the most nicknames it watches for one client (0: no limit told).
    bool offersMonitor() const { return monitorLimit_.has_value(); }
    int monitorLimit() const { return monitorLimit_.value_or(0); }
    // Watches nick: kept across connections and asked for again after each welcome of a
    // server that takes MONITOR. False, and not kept, when the server does not take it or its
    // limit is reached; before the welcome nick is kept, and asked for then.
    bool watch(const QString& nick);
    void unwatch(const QString& nick);
    // Watches nobody any more ("MONITOR C").
    void clearWatched();
    const QStringList& watched() const { return watched_; }

    // RFC 1459's longest nickname, which every server takes: the length a second choice is
    // cut to when a longer nickname was refused and the server's own limit is not known.
    static constexpr int kRfc1459NickLength = 9;

    // Channel records in the order they were joined.
    const std::vector<std::unique_ptr<IrcChannel>>& channels() const { return channels_; }
    // The record of a channel, or nullptr when the client is not in it.
    const IrcChannel* channel(QStringView name) const;
    const IrcChannel* firstChannel() const;
    // The members of the first channel record; nothing when in no channel.
    std::optional<QStringList> firstChannelMembers() const;
    // The "user@host" of the prefix of the last line nick sent on this connection (during a
    // signal about a line of his, that line's); empty when none of his lines came with one.
    // Kept while nick shares a channel with the client, and for a while after a private
    // line of a stranger; gone with his QUIT.
    QString addressOf(QStringView nick) const;

    // Handles one line as if it had just been received (the test and fuzzing entry).
    void handleLine(QByteArrayView line);

    // True when an automatic answer may go to nick now, and counts it: one budget for the
    // CTCP answers and every answer the program sends on its own, at most one per sender in
    // AnswerBudget::kWindowMs. Send the answer with Priority::Automatic.
    bool mayAnswer(QStringView nick) { return answers_.take(nick); }

    // Test hooks: the clocks of the flood queue and of the answers' budget.
    void setFloodClock(FloodQueue::Clock clock) { flood_.setClock(std::move(clock)); }
    void setAnswerClock(AnswerBudget::Clock clock) { answers_.setClock(std::move(clock)); }

Q_SIGNALS:
    void statusChanged(tq4::irc::IrcClient::Status status);
    // Numeric replies other than errors (400..599): 001..004, 375, 372, 376, 353, 366, ...
    // group is a short word ("WELCOME", "MOTD", "NAMES", ...), content the last parameter.
    void system(int code, const QString& group, const QString& content);
    // Once per connection, at the end of the welcome (376 or 422, whatever their text).
    void ready();
    // The client joined channel (as the server wrote it); its record exists and is empty.
    void joined(const QString& channel);
    // The client left channel; its record is gone.
    void left(const QString& channel);
    // Another user joined a channel the client is in; already in the member list.
    void joinedBy(const QString& nick, const QString& channel);
    // Another user left a channel the client is in; already out of the member list.
    void parted(const QString& nick, const QString& channel);
    // A user quit; still in the member lists during the signal, removed right after.
    void quit(const QString& nick, const QString& reason);
    // nick was kicked from channel by by; already out of the list (the record is gone
    // when nick is the client itself).
    void kicked(const QString& nick, const QString& channel, const QString& by,
                const QString& reason);
    // A nickname changed; the member lists already hold the new one.
    void nickChanged(const QString& oldNick, const QString& newNick);
    // A PRIVMSG (not CTCP) to a channel the client is in; channel is the record's name.
    void channelMessage(const QString& nick, const QString& channel, const QString& text);
    // A PRIVMSG (not CTCP) to the client's own nickname.
    void privateMessage(const QString& nick, const QString& text);
    // A connection that was open or registering was closed, whoever closed it. Not emitted
    // when connecting fails (connectFailed() instead).
    void disconnected();
    // Connecting failed, the socket or the registration; status is Disconnected. detail is
    // the system's or the server's own text, when it gave one.
    void connectFailed(tq4::irc::ConnectError kind, const QString& detail);
    // A ready connection ended without disconnectFromServer(); disconnected() follows.
    void connectionLost(tq4::irc::LossReason reason, const QString& detail);
    // The server refused something or reported an error: an ERROR line (code 0) or a numeric
    // reply 400..599. params are the reply's parameters without the leading target (the
    // client's own nickname or "*"); text is the last parameter.
    void refused(int code, const QStringList& params, const QString& text);
    // A line was written to the socket (without CR LF), as loggableLine() gives it.
    void lineSent(const QByteArray& line);
    // A NOTICE from a server (a prefix without a user, or none) to the client: a server's
    // word on what it did, such as a message it dropped. server is the prefix.
    void serverNotice(const QString& server, const QString& text);
    // A whole line arrived (without CR LF), before it is handled.
    void lineReceived(const QByteArray& line);
    // The login to account succeeded, before the end of the registration (900 and 903).
    void loggedIn(const QString& account);
    // The server's strict transport security over TLS on host and port: use TLS there for
    // durationSeconds from now (0: forget the policy).
    void stsPolicy(const QString& host, quint16 port, qint64 durationSeconds);
    // A plain connection is being moved to TLS on port, as the server's sts asks: the
    // connect goes on there (its outcome is the usual ready() or connectFailed()).
    void stsUpgrade(quint16 port);
    // A NOTICE from a user (services among them, such as NickServ) to the client; CTCP
    // replies are not told.
    void userNotice(const QString& nick, const QString& text);
    // What the server told about a member's account (empty: logged out) or absence.
    void accountChanged(const QString& nick, const QString& account);
    void awayChanged(const QString& nick, bool away);
    // The answer to lookUpMember(nick): the account he is logged in to, empty for none (or
    // for a nickname nobody has).
    void memberLookedUp(const QString& nick, const QString& account);
    // A watched nickname is on the network (730): address is his "user@host", when the
    // server told it (InspIRCd names him alone). Also told at once when the watch begins and he is
    // online then.
    void watchedOnline(const QString& nick, const QString& address);
    // A watched nickname left the network, or is not on it when the watch begins (731).
    void watchedOffline(const QString& nick);
    // The server watches no more than limit nicknames for this client: nicks are not
    // watched (734), and no longer kept.
    void watchListFull(int limit, const QStringList& nicks);

private:
    void setStatus(Status status);
    void onSocketConnected();
    void onEncrypted();
    void onReadyRead();
    void onSocketError();
    void onSocketDisconnected();
    void onSslErrors(const QList<QSslError>& errors);
    // Gives socket the extra authorities beside the system's; false when a source gave none,
    // and the connect has failed.
    bool addAuthorities(QSslSocket& socket);
    // Gives socket the client certificate and key of an EXTERNAL login; false when they cannot
    // be read, and the connect has failed.
    bool addClientCertificate(QSslSocket& socket);
    const CaSource::Loaded& loadCached(const CaSource& source);
    void onConnectTimeout();
    void onTlsHandshakeTimeout();
    void onIdle();
    void onPingTimeout();
    void startRegistration();
    bool notePing(QByteArrayView line);
    bool hasWaitingLines() const;
    std::optional<QByteArray> takeWaitingLine();
    void drain();
    void drainScheduled();
    void scheduleDrain();
    void dispatch(const IrcMessage& msg);
    void handlePrivmsg(const IrcMessage& msg);
    void handleJoin(const IrcMessage& msg);
    void handlePart(const IrcMessage& msg);
    void handleQuit(const IrcMessage& msg);
    void handleKick(const IrcMessage& msg);
    void handleNick(const IrcMessage& msg);
    void handleError(const IrcMessage& msg);
    void handleNotice(const IrcMessage& msg);
    void handleNumeric(int code, const IrcMessage& msg);
    void handleIsupport(const IrcMessage& msg);
    void handleNames(const IrcMessage& msg);
    void handleCtcp(const QString& from, const QString& body);
    // A line of the capability negotiation or of the login, written at once, unpaced.
    void sendNegotiation(QByteArrayView command, const QStringList& middle,
                         const std::optional<QString>& trailing = std::nullopt);
    void handleCap(const IrcMessage& msg);
    void takeCapStep(const CapNegotiation::Step& step);
    void endCapNegotiation();
    void onCapTimeout();
    void handleAuthenticate(const IrcMessage& msg);
    void handleAccount(const IrcMessage& msg);
    void handleAway(const IrcMessage& msg);
    void handleWhox(const IrcMessage& msg);
    void handleWhoisUser(const IrcMessage& msg);
    void handleWhoisAccount(const IrcMessage& msg);
    void handleEndOfWhois(const IrcMessage& msg);
    void handleMonitorReply(int code, const IrcMessage& msg);
    // "MONITOR + a,b,..." for nicks, in as many lines as they take.
    void sendWatch(const QStringList& nicks);
    void rememberAddress(const QString& nick, const QString& userAtHost);
    void handleLoginReply(int code, const IrcMessage& msg);
    void failLogin(ConnectError kind, int code, const QString& detail);
    void startLogin();
    // Moves a plain connection to TLS on port before its registration ends.
    void upgradeToTls(quint16 port);
    // The socket for settings_ (TLS or not), connected; false when the connect has failed.
    bool openSocket();
    void noteAccount(const QString& nick, const QString& account);
    void noteAway(const QString& nick, bool away);
    void becomeReady();
    void failConnect(ConnectError kind, const QString& detail);
    void failConnectFromSocket();
    // Why the connection is being closed; User means disconnectFromServer().
    enum class CloseCause {
        User,
        Server,
        Broken,
        NoPong,
        NicknameRefused,
        LoginRefused,
        LoginUnavailable
    };
    void closeConnection(CloseCause cause, const QString& detail);
    void finishClose();
    bool retryNickname(int code, const IrcMessage& msg);
    QString fittedAltNick(int limit) const;
    QString serverKey() const;
    void answerPings();
    void resetSocket();
    void flush();
    void restartKeepalive();
    IrcChannel* findChannel(QStringView name);
    void removeChannel(QStringView name);
    void noteAddress(const IrcMessage& msg);
    // Forgets the address of nick unless a channel record still lists him.
    void forgetAddressUnlessListed(QStringView nick);
    bool inAnyChannel(QStringView nick) const;

    ConnectionSettings settings_;
    Status status_ = Status::Disconnected;
    QTcpSocket* socket_ = nullptr;
    quint64 connectionId_ = 0;
    QString currentNick_;
    bool welcomed_ = false;
    bool readySent_ = false;
    QStringList triedNicks_;  // nicknames refused during this registration
    int takenLength_ = 0;     // the longest of them refused as taken (a length it accepts)
    int fitLength_ = 0;       // the length the next choices are cut to (0: none)
    QList<NicknameRefusal> nicknameRefusals_;
    QString lastError_;  // the text of the server's last ERROR line
    CloseCause closeCause_ = CloseCause::User;
    QString closeDetail_;
    QStringList pongTokens_;           // PINGs of the current read, answered once each after it
    QHash<QString, int> nickLengths_;  // NICKLEN by "host:port", kept across connections
    std::optional<RejectedCertificate> rejected_;
    std::optional<CaSourceFailure> caFailure_;
    CapNegotiation caps_;
    // The SASL exchange: not started, mechanism named, credentials sent, over.
    enum class Sasl { Idle, Asked, Sent, Done };
    Sasl sasl_ = Sasl::Idle;
    int loginRefusal_ = 0;
    QString account_;
    bool whox_ = false;  // the server takes WHO with fields (ISUPPORT WHOX)
    // By folded nickname: the accounts and the absences the server told.
    QHash<QString, QString> accounts_;
    QSet<QString> away_;
    // By folded nickname: the lookups asked and not answered yet (true once a 330 came), and
    // the members whose lookup was answered (see accountKnown()).
    QHash<QString, bool> lookups_;
    QSet<QString> lookedUp_;
    static constexpr qsizetype kMaxLookups = 64;
    // MONITOR: the limit of this server (nullopt: no MONITOR), and the nicknames watched.
    std::optional<int> monitorLimit_;
    QStringList watched_;
    struct CachedCaSource {
        QDateTime modified;
        CaSource::Loaded loaded;
    };
    QHash<QString, CachedCaSource> caCache_;  // by kind and path

    CaseMapping caseMapping_ = CaseMapping::Rfc1459;
    QString memberPrefixes_ = QStringLiteral("@+");
    std::vector<std::unique_ptr<IrcChannel>> channels_;
    // "user@host" by folded nickname (see addressOf()).
    QHash<QString, QString> addresses_;
    // Past this many addresses (at least kMaxAddresses), those of nicknames in no channel
    // record are let go, so a flood of strangers under ever new names keeps none for long.
    static constexpr qsizetype kMaxAddresses = 4096;
    qsizetype pruneAddressesAt_ = kMaxAddresses;

    LineBuffer lines_;                 // received, and not dispatched yet
    std::deque<QByteArray> injected_;  // lines given to handleLine(), not dispatched yet
    bool dispatching_ = false;
    bool drainScheduled_ = false;
    bool closePending_ = false;

    FloodQueue flood_;
    AnswerBudget answers_;
    QTimer floodTimer_;
    QTimer connectTimer_;
    QTimer tlsHandshakeTimer_;
    QTimer idleTimer_;
    QTimer pingTimer_;
    QTimer capTimer_;
};

}  // namespace tq4::irc
