/*
 * Turns the signals of an IrcClient into strings that a test can compare whole. The constructor
 * connects a lambda to the client's signals, and the lambdas append to the shared `events` list
 * while the signal is being emitted. Enum arguments go through the two name functions, and some
 * entries query the client again through membersOf(), so they show its state at that moment. A
 * test then reads `events` directly or picks kinds out of it with only().
 */
#include "EventLog.h"

namespace tq4::irc::test {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added one; a value outside the cases yields "?" instead of undefined behaviour.
QString kindName(ConnectError kind) {
    switch (kind) {
        case ConnectError::HostNotFound:
            return QStringLiteral("HostNotFound");
        case ConnectError::Refused:
            return QStringLiteral("Refused");
        case ConnectError::TimedOut:
            return QStringLiteral("TimedOut");
        case ConnectError::NetworkUnreachable:
            return QStringLiteral("NetworkUnreachable");
        case ConnectError::TlsUnavailable:
            return QStringLiteral("TlsUnavailable");
        case ConnectError::Tls:
            return QStringLiteral("Tls");
        case ConnectError::CaSource:
            return QStringLiteral("CaSource");
        case ConnectError::TlsNotSpoken:
            return QStringLiteral("TlsNotSpoken");
        case ConnectError::Network:
            return QStringLiteral("Network");
        case ConnectError::ServerClosed:
            return QStringLiteral("ServerClosed");
        case ConnectError::NicknameRefused:
            return QStringLiteral("NicknameRefused");
        case ConnectError::LoginRefused:
            return QStringLiteral("LoginRefused");
        case ConnectError::LoginUnavailable:
            return QStringLiteral("LoginUnavailable");
    }
    return QStringLiteral("?");
}

QString reasonName(LossReason reason) {
    switch (reason) {
        case LossReason::ServerClosed:
            return QStringLiteral("ServerClosed");
        case LossReason::Broken:
            return QStringLiteral("Broken");
        case LossReason::NoPong:
            return QStringLiteral("NoPong");
    }
    return QStringLiteral("?");
}

}  // namespace

// Slots run in connection order, so a log built before a test connects its own handlers writes its
// entry ahead of whatever they append. Passing `this` as context ends the connections when the log
// is destroyed.
EventLog::EventLog(IrcClient& client) : client_(client) {
    connect(&client, &IrcClient::system, this,
            [this](int code, const QString& group, const QString& content) {
                // The code is zero-padded to three digits, so 1 reads "001". Group and content are
                // filled by one two-argument arg() call, which keeps a "%1" inside server text
                // from being taken for a placeholder.
                events << QStringLiteral("system %1 %2 %3")
                              .arg(code, 3, 10, QChar(u'0'))
                              .arg(group, content);
            });
    connect(&client, &IrcClient::ready, this, [this] { events << QStringLiteral("ready"); });
    connect(&client, &IrcClient::connectionLost, this,
            [this](LossReason reason, const QString& detail) {
                events << QStringLiteral("connectionLost %1 %2").arg(reasonName(reason), detail);
            });
    connect(&client, &IrcClient::refused, this,
            [this](int code, const QStringList& params, const QString& text) {
                // Joining with spaces hides where one parameter ends: "Bob" and "No such nick"
                // read [Bob No such nick]. A code of 0 is written "000".
                events << QStringLiteral("refused %1 [%2] %3")
                              .arg(code, 3, 10, QChar(u'0'))
                              .arg(params.join(u' '), text);
            });
    connect(&client, &IrcClient::joined, this, [this](const QString& ch) {
        events << QStringLiteral("joined %1 [%2]").arg(ch, membersOf(ch));
    });
    connect(&client, &IrcClient::left, this,
            [this](const QString& ch) { events << QStringLiteral("left %1").arg(ch); });
    connect(&client, &IrcClient::joinedBy, this, [this](const QString& nick, const QString& ch) {
        events << QStringLiteral("joinedBy %1 %2 [%3]").arg(nick, ch, membersOf(ch));
    });
    connect(&client, &IrcClient::parted, this, [this](const QString& nick, const QString& ch) {
        events << QStringLiteral("parted %1 %2 [%3]").arg(nick, ch, membersOf(ch));
    });
    // A quit names no channel, so the first channel's members stand in for the list; with no
    // channel joined the brackets stay empty.
    connect(&client, &IrcClient::quit, this, [this](const QString& nick, const QString& reason) {
        const IrcChannel* first = client_.firstChannel();
        events << QStringLiteral("quit %1 %2 [%3]")
                      .arg(nick, reason, first ? membersOf(first->name()) : QString());
    });
    connect(
        &client, &IrcClient::kicked, this,
        [this](const QString& nick, const QString& ch, const QString& by, const QString& reason) {
            events << QStringLiteral("kicked %1 %2 %3 %4").arg(nick, ch, by, reason);
        });
    // The entry's first word is "nick", not the signal's name, and that is the word only() must be
    // given.
    connect(&client, &IrcClient::nickChanged, this, [this](const QString& o, const QString& n) {
        events << QStringLiteral("nick %1 %2").arg(o, n);
    });
    connect(&client, &IrcClient::channelMessage, this,
            [this](const QString& nick, const QString& ch, const QString& text) {
                events << QStringLiteral("channelMessage %1 %2 %3").arg(nick, ch, text);
            });
    connect(&client, &IrcClient::privateMessage, this,
            [this](const QString& nick, const QString& text) {
                // Empty text still leaves the space after the nickname, as in "privateMessage Bob
                // ".
                events << QStringLiteral("privateMessage %1 %2").arg(nick, text);
            });
    connect(&client, &IrcClient::disconnected, this,
            [this] { events << QStringLiteral("disconnected"); });
    connect(&client, &IrcClient::connectFailed, this,
            [this](ConnectError kind, const QString& detail) {
                events << QStringLiteral("connectFailed %1 %2").arg(kindName(kind), detail);
            });
}

// "no record" tells a channel the client doesn't hold from one whose member list is empty, which
// gives an empty string.
QString EventLog::membersOf(const QString& channel) const {
    const IrcChannel* c = client_.channel(channel);
    return c ? c->members().join(u',') : QStringLiteral("no record");
}

QStringList EventLog::only(const QStringList& kinds) const {
    QStringList out;
    for (const QString& e : events) {
        // The whole first word is compared, so "joined" doesn't also select "joinedBy"; an entry
        // without a space, such as "ready", is its own first word.
        if (kinds.contains(e.section(u' ', 0, 0))) out << e;
    }
    return out;
}

}  // namespace tq4::irc::test
