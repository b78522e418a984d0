/*
 * Turns the words two programs exchange over IRC into typed messages and back. decode tries a text
 * against the fixed words first, then the forms that carry data (a channel, a column, players, a
 * state, a sized board), and gives nothing when none fits. encode is its mirror and returns an
 * empty text for a value decode would not take back. Both directions use the same range checks,
 * and the public name and channel checks rest on the same helpers.
 */
#include "MatchMessage.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <string>

namespace tq4 {

namespace {

// These words travel as they stand and are compared whole, case included, so changing one cuts off
// programs that still send the old word.
const QString kChallenge = QStringLiteral("Sfida");
const QString kYes = QStringLiteral("Si");
const QString kNo = QStringLiteral("No");
const QString kLeaving = QStringLiteral("Esco");
const QString kSpectator = QStringLiteral("Spettatore");
const QString kStarted = QStringLiteral("Iniziata");
const QString kPlayers = QStringLiteral("Giocatori");
const QString kState = QStringLiteral("Stato");
// The largest five-digit number, in step with the five characters decodeState allows for the
// count.
constexpr int kMaxStateMoves = 99999;

// What a server could have put in a message's prefix as the author: anything but a
// channel, a server mask or a text with the prefix's separators. Looser than isValidNick,
// which is the rule for the nickname this program registers: servers may allow longer ones.
bool couldBeSender(const QString& sender) {
    if (sender.isEmpty()) return false;
    const QChar first = sender.front();
    if (first == u'$' || first == u':' || first == u'#' || first == u'&') return false;
    for (QChar c : sender) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0) return false;
        if (QStringView(u",*?!@").contains(c)) return false;
    }
    return true;
}

bool validPlayers(const QString& first, const QString& second) {
    return couldBeSender(first) && couldBeSender(second) && first != second;
}

constexpr int kPlainSide = 10;  // the board of "Sfida" without one named
constexpr int kMinSide = 4, kMaxSide = 99;

bool validSide(int n) {
    return n >= kMinSide && n <= kMaxSide;
}

// "7" or "12", 4..99 without a leading zero; -1 for anything else.
int sizeFromText(QStringView text) {
    // Two characters at most, the first not zero: "07" and "100" are refused, and n cannot
    // overflow. "12" builds up as 1, then 1 * 10 + 2.
    if (text.isEmpty() || text.size() > 2 || text[0] < u'1' || text[0] > u'9') return -1;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return validSide(n) ? n : -1;
}

// "7x6": a board other than 10 x 10.
std::optional<match::Board> boardFromText(QStringView board) {
    const qsizetype x = board.indexOf(u'x');
    if (x < 0) return std::nullopt;
    const int columns = sizeFromText(board.left(x)), rows = sizeFromText(board.mid(x + 1));
    // A named 10x10 is refused so that the plain board has one spelling, the one with no size;
    // encode leaves the size out for it too.
    if (columns < 0 || rows < 0 || (columns == kPlainSide && rows == kPlainSide))
        return std::nullopt;
    return match::Board{columns, rows};
}

// "Sfida 7x6": a board other than 10 x 10.
std::optional<match::Challenge> decodeSizedChallenge(const QString& text) {
    const qsizetype word = kChallenge.size();
    if (!text.startsWith(kChallenge) || text.size() <= word + 1 || text[word] != u' ')
        return std::nullopt;
    const std::optional<match::Board> board = boardFromText(QStringView(text).mid(word + 1));
    if (!board) return std::nullopt;
    return match::Challenge{board->columns, board->rows};
}

std::optional<match::Players> decodePlayers(const QString& text) {
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3 || parts[0] != kPlayers || !validPlayers(parts[1], parts[2]))
        return std::nullopt;
    return match::Players{parts[1], parts[2]};
}

// No moves and no last column go together: a count of 0 needs -1, and a higher one needs a column
// from 0 to 9.
bool validState(int moves, int lastColumn) {
    if (moves < 0 || moves > kMaxStateMoves) return false;
    return moves == 0 ? lastColumn == -1 : lastColumn >= 0 && lastColumn <= 9;
}

std::optional<match::State> decodeState(const QString& text) {
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3 || parts[0] != kState) return std::nullopt;
    const QString& count = parts[1];
    // ASCII digits without a leading zero, so "12" passes and "012" does not; with five at most,
    // toInt cannot overflow.
    if (count.isEmpty() || count.size() > 5 || (count.size() > 1 && count[0] == u'0') ||
        !std::all_of(count.cbegin(), count.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int moves = count.toInt();
    const int last = parts[2] == u"-" ? -1 : columnFromText(parts[2]);
    // columnFromText also answers -1 for text it rejects, so the dash has to be told apart from a
    // bad column such as "x".
    if (last == -1 && parts[2] != u"-") return std::nullopt;
    if (!validState(moves, last)) return std::nullopt;
    return match::State{moves, last};
}

}  // namespace

bool isValidNick(const QString& nick) {
    if (nick.isEmpty() || nick.size() > 30) return false;
    if (nick.front().isDigit()) return false;
    return couldBeSender(nick);
}

// Besides what isValidNick refuses, keeps out the marks that servers put before a name in member
// lists to show its rank, such as @ and +.
bool peerNickValid(const QString& nick) {
    if (!isValidNick(nick)) return false;
    return std::none_of(nick.cbegin(), nick.cend(),
                        [](QChar c) { return QStringView(u"~&@%+").contains(c); });
}

bool isValidGameChannel(const QString& text) {
    if (!text.startsWith(QLatin1String(kGameChannelPrefix))) return false;
    const qsizetype prefix = qsizetype(std::char_traits<char>::length(kGameChannelPrefix));
    const qsizetype dash = text.indexOf(u'-', prefix);
    // Counts the digits up to the dash, or to the end when there is none: with "123-7x6" after the
    // prefix it is 3. What follows a dash must be a board other than 10x10.
    const qsizetype digits = (dash < 0 ? text.size() : dash) - prefix;
    if (digits < 1 || digits > 10) return false;
    for (qsizetype i = prefix; i < prefix + digits; ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return dash < 0 || boardFromText(QStringView(text).mid(dash + 1)).has_value();
}

namespace match {

Board boardOfGameChannel(const QString& name) {
    const qsizetype dash = name.indexOf(u'-');
    if (!isValidGameChannel(name) || dash < 0) return Board{};
    // The dereference relies on isValidGameChannel having already parsed the board after the dash,
    // so the test above must stay.
    return *boardFromText(QStringView(name).mid(dash + 1));
}

// The finished name is checked as a whole, so a number that is not 1 to 10 digits, or a side
// outside 4 to 99, gives an empty name.
QString gameChannelName(const QString& number, const Board& board) {
    QString name = QLatin1String(kGameChannelPrefix) + number;
    if (board != Board{})
        name += u'-' + QString::number(board.columns) + u'x' + QString::number(board.rows);
    return isValidGameChannel(name) ? name : QString();
}

}  // namespace match

int columnFromText(const QString& text) {
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'9') return -1;
    return text[0].unicode() - u'0';
}

namespace match {

// Nothing is trimmed and case counts: "si" or "Si " is no message. The sender only has to be a
// plausible author; it does not go into the result.
std::optional<Message> decode(const QString& text, const QString& sender) {
    if (!couldBeSender(sender)) return std::nullopt;
    if (text == kChallenge) return Challenge{};
    if (text == kYes) return Accept{};
    if (text == kNo) return Refuse{};
    if (text == kLeaving) return Leave{};
    if (text == kSpectator) return WatchRequest{};
    if (text == kStarted) return AlreadyStarted{};
    if (isValidGameChannel(text)) return GameChannel{text};
    if (const int column = columnFromText(text); column >= 0) return Move{column};
    if (auto players = decodePlayers(text)) return *players;
    if (auto state = decodeState(text)) return *state;
    if (auto challenge = decodeSizedChallenge(text)) return *challenge;
    return std::nullopt;
}

// Callers must expect an empty text for a value out of range. std::visit needs an operator() for
// each alternative, so a new message type does not compile until it is given one here.
QString encode(const Message& m) {
    struct Encoder {
        QString operator()(const Challenge& c) const {
            if (c.columns == kPlainSide && c.rows == kPlainSide) return kChallenge;
            if (!validSide(c.columns) || !validSide(c.rows)) return {};
            return kChallenge + u' ' + QString::number(c.columns) + u'x' + QString::number(c.rows);
        }
        QString operator()(const Accept&) const { return kYes; }
        QString operator()(const Refuse&) const { return kNo; }
        QString operator()(const Leave&) const { return kLeaving; }
        QString operator()(const WatchRequest&) const { return kSpectator; }
        QString operator()(const AlreadyStarted&) const { return kStarted; }
        QString operator()(const GameChannel& g) const {
            return isValidGameChannel(g.name) ? g.name : QString();
        }
        QString operator()(const Move& mv) const {
            return mv.column >= 0 && mv.column <= 9 ? QString::number(mv.column) : QString();
        }
        QString operator()(const Players& p) const {
            if (!validPlayers(p.first, p.second)) return {};
            return kPlayers + u' ' + p.first + u' ' + p.second;
        }
        // State{0, -1} gives "Stato 0 -" and State{12, 4} gives "Stato 12 4".
        QString operator()(const State& st) const {
            if (!validState(st.moves, st.lastColumn)) return {};
            return kState + u' ' + QString::number(st.moves) + u' ' +
                   (st.lastColumn < 0 ? QStringLiteral("-") : QString::number(st.lastColumn));
        }
    };
    return std::visit(Encoder{}, m);
}

}  // namespace match
}  // namespace tq4
