#include "MatchMessage.h"

#include <QStringView>

namespace tq4 {

namespace {

const QString sfida = QStringLiteral("Sfida");
const QString si = QStringLiteral("Si");
const QString no = QStringLiteral("No");
const QString esco = QStringLiteral("Esco");
const QString spettatore = QStringLiteral("Spettatore");
const QString iniziata = QStringLiteral("Iniziata");

// What a server could have put in a message's prefix as the author: anything but a
// channel, a server mask or a text with the prefix's separators. Looser than nick_valido,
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

}  // namespace

bool nick_valido(const QString& nick) {
    if (nick.isEmpty() || nick.size() > 30) return false;
    if (nick.front().isDigit()) return false;
    return could_be_sender(nick);
}

bool canale_partita_valido(const QString& testo) {
    const qsizetype cifre = testo.size() - 5;
    if (!testo.startsWith(QLatin1String(prefisso_canale_partita)) || cifre < 1 || cifre > 10)
        return false;
    for (qsizetype i = 5; i < testo.size(); ++i)
        if (testo[i] < u'0' || testo[i] > u'9') return false;
    return true;
}

int colonna_da_testo(const QString& testo) {
    if (testo.size() != 1 || testo[0] < u'0' || testo[0] > u'9') return -1;
    return testo[0].unicode() - u'0';
}

namespace match {

std::optional<Message> decode(const QString& text, const QString& sender) {
    if (!could_be_sender(sender)) return std::nullopt;
    if (text == sfida) return Challenge{};
    if (text == si) return Accept{};
    if (text == no) return Refuse{};
    if (text == esco) return Leave{};
    if (text == spettatore) return WatchRequest{};
    if (text == iniziata) return AlreadyStarted{};
    if (canale_partita_valido(text)) return GameChannel{text};
    if (const int column = colonna_da_testo(text); column >= 0) return Move{column};
    return std::nullopt;
}

QString encode(const Message& m) {
    struct Encoder {
        QString operator()(const Challenge&) const { return sfida; }
        QString operator()(const Accept&) const { return si; }
        QString operator()(const Refuse&) const { return no; }
        QString operator()(const Leave&) const { return esco; }
        QString operator()(const WatchRequest&) const { return spettatore; }
        QString operator()(const AlreadyStarted&) const { return iniziata; }
        QString operator()(const GameChannel& g) const {
            return canale_partita_valido(g.name) ? g.name : QString();
        }
        QString operator()(const Move& mv) const {
            return mv.column >= 0 && mv.column <= 9 ? QString::number(mv.column) : QString();
        }
    };
    return std::visit(Encoder{}, m);
}

}  // namespace match
}  // namespace tq4
