#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace tq4::irc {

// A server's strict transport security policy, the value of its "sts" capability.
struct StsPolicy {
    std::optional<quint16> port;     // where TLS is spoken (told on a plain connection)
    std::optional<qint64> duration;  // seconds to keep using TLS (told on a TLS connection)

    // "port=6697,duration=300"; unknown keys are passed over.
    static StsPolicy parse(QStringView value);
};

// The capability negotiation of one registration (CAP LS 302, REQ, ACK/NAK, END), and the
// capabilities that come and go afterwards (cap-notify's NEW and DEL). It only decides: the
// client sends what a step says.
class CapNegotiation {
public:
    // What the client does after a CAP reply.
    struct Step {
        QString request;            // capabilities to ask for with "CAP REQ" (empty: none)
        bool authenticate = false;  // sasl was granted during the negotiation: log in now
        bool end = false;           // send "CAP END": the negotiation is over
    };

    // The capabilities the client uses, sasl first; sasl is asked for only with a login.
    static const QStringList& usedCapabilities();

    // A new registration; login: whether an account is to be logged in to.
    void start(bool login);
    // A CAP reply; params are its parameters after the target (the subcommand first).
    Step handle(const QStringList& params);
    // The negotiation ended (CAP END sent, or the server has no CAP).
    void finish() { open_ = false; }

    // True from start() until finish().
    bool isOpen() const { return open_; }
    // True once the server's whole LS has arrived.
    bool listed() const { return listed_; }
    bool isOffered(const QString& capability) const { return offered_.contains(capability); }
    bool isEnabled(const QString& capability) const { return enabled_.contains(capability); }
    // The value the server gave with a capability ("PLAIN,EXTERNAL" for sasl); empty: none.
    QString valueOf(const QString& capability) const { return offered_.value(capability); }

private:
    QString wantedOf(const QStringList& names) const;

    bool login_ = false;
    bool open_ = false;
    bool listed_ = false;
    int waitingReplies_ = 0;  // REQs sent during the negotiation and not answered yet
    QHash<QString, QString> offered_;
    QSet<QString> enabled_;
    QSet<QString> requested_;  // asked for and not answered yet
};

}  // namespace tq4::irc
