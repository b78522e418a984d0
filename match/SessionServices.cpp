#include "SessionServices.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QTime>
#include <algorithm>

Q_LOGGING_CATEGORY(lcMatch, "tarvoquinzo4.match")

namespace tq4 {

namespace {

QString longFormatWithoutZone() {
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

}  // namespace

bool isLinkLoss(const QString& reason) {
    const QStringList words = reason.split(u' ', Qt::SkipEmptyParts);
    auto isServerName = [](const QString& w) {
        return w.contains(u'.') && !w.startsWith(u'.') && !w.endsWith(u'.') &&
               std::all_of(w.cbegin(), w.cend(), [](QChar c) {
                   return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'*';
               });
    };
    if (words.size() == 2 && isServerName(words[0]) && isServerName(words[1])) return true;
    // A program that closes its connection without a QUIT is gone without a word: this
    // game says "Esco" first, so it crashed, or its connection died on the way (ngircd
    // words a reset the same way). A QUIT with the member's own words is a member who left.
    static const char* const kLost[] = {
        "Ping timeout",
        "Read error",
        "Write error",
        "Connection reset",
        "Connection timed out",
        "Broken pipe",
        "Socket error",
        "SendQ exceeded",
        "Max SendQ exceeded",
        "Excess Flood",
        "Server going down",
        "Server shutting down",
        "Server restarting",
        "Client closed connection",
        "Connection closed",
        "Remote host closed",
        "EOF from client",
        // InspIRCd over TLS (GnuTLS), for a program whose connection ended without a word.
        "The TLS connection was non-properly terminated",
    };
    return std::any_of(std::begin(kLost), std::end(kLost), [&](const char* lost) {
        return reason.startsWith(QLatin1String(lost), Qt::CaseInsensitive);
    });
}

SessionServices::SessionServices(Game& theGame, MatchNetwork& theNetwork, LobbyView& theView)
    : game(theGame),
      network(theNetwork),
      view(theView),
      timeFormat(longFormatWithoutZone()),
      stopwatch([] {
          static const QElapsedTimer start = [] {
              QElapsedTimer t;
              t.start();
              return t;
          }();
          return start.elapsed();
      }) {}

QString SessionServices::timestamp() const {
    return QStringLiteral("--::") + QTime::currentTime().toString(timeFormat) +
           QStringLiteral("::--");
}

void SessionServices::appendToLog(const QString& text) {
    view.appendMainLog(timestamp() + text);
    view.appendChatWindowLog(timestamp() + text);
}

void SessionServices::send(const QString& recipient, const match::Message& message,
                           MatchNetwork::Traffic traffic) {
    network.send(recipient, match::encode(message), traffic);
}

void SessionServices::leaveChannel(const QString& channel) {
    if (!channel.isEmpty()) network.part(channel);
}

bool SessionServices::listed(const QStringList& list, const QString& nick) const {
    return std::any_of(list.cbegin(), list.cend(), [&](const QString& n) { return same(n, nick); });
}

void SessionServices::removeFrom(QStringList& list, const QString& nick) const {
    list.removeIf([&](const QString& n) { return same(n, nick); });
}

bool SessionServices::mayAnswer(const QString& senderNick) {
    // The client's budget, shared with its CTCP answers: one answer per sender and window,
    // whatever he asked.
    if (network.mayAnswer(senderNick)) return true;
    qCInfo(lcMatch) << "answer to" << senderNick << "dropped: answered within the window";
    return false;
}

QStringList SessionServices::membersOf(const QString& channel) const {
    return network.members(channel).value_or(QStringList());
}

void SessionServices::memberBox(const std::string& text, std::function<void()> then) {
    memberBoxOpen_ = true;
    game.showMessage(text, [this, then = std::move(then)] {
        memberBoxOpen_ = false;
        if (then) then();
    });
}

}  // namespace tq4
