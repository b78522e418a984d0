#include "MatchMessage.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace tq4 {

namespace {

const QString challenge = QStringLiteral("Sfida");
const QString yes = QStringLiteral("Si");
const QString no = QStringLiteral("No");
const QString leaving = QStringLiteral("Esco");
const QString spectator = QStringLiteral("Spettatore");
const QString started = QStringLiteral("Iniziata");
const QString players = QStringLiteral("Giocatori");

// What a server could have put in a message's prefix as the author: anything but a
// channel, a server mask or a text with the prefix's separators. Looser than isValidNick,
// which is the rule for the nickname this program registers: servers may allow longer ones.
bool could_be_sender(const QString& sender) {
    if (sender.isEmpty()) return false;
    const QChar first = sender.front();
    if (first == u'$' || first == u':' || first == u'#' || first == u'&') return false;
    for (QChar c : sender) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0) return false;
        if (QStringView(u",*?!@").contains(c)) return false;
    }
    return true;
}

bool valid_players(const QString& first, const QString& second) {
    return could_be_sender(first) && could_be_sender(second) && first != second;
}

std::optional<match::Players> decode_players(const QString& text) {
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3 || parts[0] != players || !valid_players(parts[1], parts[2]))
        return std::nullopt;
    return match::Players{parts[1], parts[2]};
}

}  // namespace

bool isValidNick(const QString& nick) {
    if (nick.isEmpty() || nick.size() > 30) return false;
    if (nick.front().isDigit()) return false;
    return could_be_sender(nick);
}

bool peer_nick_valid(const QString& nick) {
    if (!isValidNick(nick)) return false;
    return std::none_of(nick.cbegin(), nick.cend(),
                        [](QChar c) { return QStringView(u"~&@%+").contains(c); });
}

bool isValidGameChannel(const QString& text) {
    const qsizetype digits = text.size() - 5;
    if (!text.startsWith(QLatin1String(kGameChannelPrefix)) || digits < 1 || digits > 10)
        return false;
    for (qsizetype i = 5; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

int columnFromText(const QString& text) {
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'9') return -1;
    return text[0].unicode() - u'0';
}

namespace match {

std::optional<Message> decode(const QString& text, const QString& sender) {
    if (!could_be_sender(sender)) return std::nullopt;
    if (text == challenge) return Challenge{};
    if (text == yes) return Accept{};
    if (text == no) return Refuse{};
    if (text == leaving) return Leave{};
    if (text == spectator) return WatchRequest{};
    if (text == started) return AlreadyStarted{};
    if (isValidGameChannel(text)) return GameChannel{text};
    if (const int column = columnFromText(text); column >= 0) return Move{column};
    if (auto players = decode_players(text)) return *players;
    return std::nullopt;
}

QString encode(const Message& m) {
    struct Encoder {
        QString operator()(const Challenge&) const { return challenge; }
        QString operator()(const Accept&) const { return yes; }
        QString operator()(const Refuse&) const { return no; }
        QString operator()(const Leave&) const { return leaving; }
        QString operator()(const WatchRequest&) const { return spectator; }
        QString operator()(const AlreadyStarted&) const { return started; }
        QString operator()(const GameChannel& g) const {
            return isValidGameChannel(g.name) ? g.name : QString();
        }
        QString operator()(const Move& mv) const {
            return mv.column >= 0 && mv.column <= 9 ? QString::number(mv.column) : QString();
        }
        QString operator()(const Players& p) const {
            if (!valid_players(p.first, p.second)) return {};
            return players + u' ' + p.first + u' ' + p.second;
        }
    };
    return std::visit(Encoder{}, m);
}

}  // namespace match
}  // namespace tq4
