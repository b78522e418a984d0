/*
 * Turns a game into a short text and back, with Italian keys behind '#' and the moves as one
 * character per column. Writing puts the fields out in a fixed order. Reading first goes through
 * the lines, gathering the header and a view of the moves, and then replays those moves on an
 * empty grid, so a record comes back only when its moves can be played in that order. The replay
 * waits for the whole text because the board and the opener may stand below the moves. A failure
 * ends the reading at once with a line number and a translated reason.
 */
#include "GameRecord.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tq4 {

namespace {

// Has to equal the context written inside the QT_TRANSLATE_NOOP calls below: the macro only marks
// a text for extraction, and the lookup at run time uses this constant.
constexpr const char* kContext = "tq4::GameRecord";
// The trailing space is part of the match; the version number follows it directly.
constexpr std::string_view kHeading = "# Tarvo Quinzo 4 partita ";
constexpr std::string_view kPerson = "persona";
constexpr std::string_view kComputer = "computer";

const char* const kLine = QT_TRANSLATE_NOOP("tq4::GameRecord", "Riga %1: %2");
// The limit is spelled out in the text, so a change of kMaxBytes has to be repeated here and in
// the translations; the same goes for kMaxLineBytes and kTooLong.
const char* const kTooLarge =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "il file è più grande di 64 KB: non è una partita");
const char* const kNotText =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "contiene caratteri che non sono testo");
const char* const kTooLong = QT_TRANSLATE_NOOP("tq4::GameRecord", "è più lunga di 512 caratteri");
const char* const kEmptyFile = QT_TRANSLATE_NOOP("tq4::GameRecord", "il file è vuoto");
const char* const kNotRecord =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "non è l'inizio di una partita salvata di Tarvo Quinzo 4");
const char* const kUnknownVersion = QT_TRANSLATE_NOOP(
    "tq4::GameRecord", "la versione %1 non è conosciuta: questo programma legge la versione %2");
const char* const kGivenTwice =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "«%1» è già stata data alla riga %2");
const char* const kBadBoard =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "la griglia «%1» non si può giocare");
const char* const kBadPlayer = QT_TRANSLATE_NOOP(
    "tq4::GameRecord", "«%1» non è un giocatore: serve «persona» o «computer» con il livello");
const char* const kTwoComputers =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "i due giocatori non possono essere entrambi il computer");
const char* const kBadColour =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "«%1» non è un colore: serve «rosso» o «giallo»");
const char* const kBadCount = QT_TRANSLATE_NOOP("tq4::GameRecord", "«%1» non è un numero di mosse");
const char* const kSecondMoves =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "le mosse sono già state date alla riga %1");
const char* const kEndsBefore =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "il file finisce prima della riga «%1»");
const char* const kNotColumn =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "la mossa %1 («%2») non è una colonna");
const char* const kOffBoard = QT_TRANSLATE_NOOP(
    "tq4::GameRecord", "la mossa %1 è nella colonna %2, che una griglia di %3 colonne non ha");
const char* const kFullColumn =
    QT_TRANSLATE_NOOP("tq4::GameRecord", "la mossa %1 è nella colonna %2, che è già piena");
const char* const kAfterEnd = QT_TRANSLATE_NOOP(
    "tq4::GameRecord", "la mossa %1 viene dopo la fine della partita, alla mossa %2");
const char* const kCountDiffers = QT_TRANSLATE_NOOP(
    "tq4::GameRecord", "ci sono %1 mosse, ma la riga %2 ne annuncia %3: il file è troncato?");

// Each line is valid UTF-8 without control characters other than a tab.
bool isText(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and pass as
        // ASCII.
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
            ++i;
            continue;
        }
        // How many bytes must follow the lead byte. 0 refuses a stray continuation byte, 0xc0 and
        // 0xc1 (overlong forms only) and anything above 0xf4 (past U+10FFFF).
        const int follow = c >= 0xc2 && c <= 0xdf   ? 1
                           : c >= 0xe0 && c <= 0xef ? 2
                           : c >= 0xf0 && c <= 0xf4 ? 3
                                                    : 0;
        // The last following byte is at i + follow and must lie inside the line: "è" is c3 a8, so
        // 0 + 1 < 2 passes, while c3 alone gives 1 >= 1 and is refused.
        if (follow == 0 || i + std::size_t(follow) >= line.size()) return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(line[i + std::size_t(k)]) & 0xc0) != 0x80) return false;
        i += std::size_t(follow) + 1;
    }
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// At most six characters, so the value cannot overflow an int. The whole text must be used up:
// "12a" stops at 'a' and is refused, as are spaces around the digits.
std::optional<int> number(std::string_view s) {
    int value = 0;
    if (s.empty() || s.size() > 6) return std::nullopt;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

// Splits at the first 'x': "7x6" gives 7 and 6. "7x6x5" leaves "6x5" as the height, which number()
// refuses.
std::optional<BoardSize> boardOf(std::string_view s) {
    const std::size_t x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = number(s.substr(0, x)), h = number(s.substr(x + 1));
    if (!w || !h || !Grid::isSupported(*w, *h)) return std::nullopt;
    return BoardSize{*w, *h};
}

// The row where a token dropped into open column x comes to rest.
int landingRow(const Grid& g, int x) {
    // The bottom row is height - 1 and the search climbs from there. It has no stop at the top, so
    // a full column must never be passed in.
    int y = g.height() - 1;
    while (g(x, y) != kEmpty) --y;
    return y;
}

}  // namespace

// Columns count from 0: 0 gives '1', 8 gives '9', 9 gives 'A'. The letters run out at 'Z', column
// 34.
char GameRecord::columnChar(int column) {
    return column < 9 ? char('1' + column) : char('A' + (column - 9));
}

// The inverse of columnChar, also taking small letters. '0', spaces and everything else give -1,
// so moves cannot be separated by blanks.
int GameRecord::columnOf(char c) {
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'Z') return 9 + (c - 'A');
    if (c >= 'a' && c <= 'z') return 9 + (c - 'a');
    return -1;
}

std::string GameRecord::write() const {
    auto player = [](const Player& p) {
        return p.computer ? std::string(kComputer) + ' ' + p.level : std::string(kPerson);
    };
    std::string text;
    text += std::string(kHeading) + std::to_string(kVersion) + '\n';
    text += "# griglia: " + std::to_string(board.width) + 'x' + std::to_string(board.height) + '\n';
    text += "# rosso: " + player(players[kRed]) + '\n';
    text += "# giallo: " + player(players[kYellow]) + '\n';
    text += std::string("# apre: ") + (opener == kRed ? "rosso" : "giallo") + '\n';
    if (!date.empty()) text += "# data: " + date + '\n';
    text += "# mosse: " + std::to_string(columns.size()) + '\n';
    // With no moves this leaves an empty line, which read() skips as blank and accepts because the
    // count is 0.
    for (const int c : columns) text += columnChar(c);
    text += '\n';
    return text;
}

// A number past the end gives the final position, and 0 the empty board. The columns are replayed
// unchecked, so they must be playable in order.
Grid GameRecord::boardAfter(std::size_t moves) const {
    Grid g(board);
    for (std::size_t i = 0; i < std::min(moves, columns.size()); ++i) {
        const int x = columns[i];
        g.set(x, landingRow(g, x), colourOf(i));
    }
    return g;
}

std::variant<GameRecord, GameRecord::Error> GameRecord::read(std::string_view text,
                                                             const Rules& rules,
                                                             const Translator& translate) {
    auto fail = [&translate](int line, const std::string& reason) {
        return Error{
            line, fillIn(translated(translate, kContext, kLine), {std::to_string(line), reason})};
    };
    // The arguments are often views of temporaries such as std::to_string(count), which live just
    // until the calling expression ends.
    auto say = [&translate](const char* italian, std::initializer_list<std::string_view> args) {
        return fillIn(translated(translate, kContext, italian), args);
    };
    if (text.size() > kMaxBytes) {
        const auto line = 1 + std::count(text.begin(), text.begin() + kMaxBytes, '\n');
        return fail(int(line), say(kTooLarge, {}));
    }
    if (text.empty()) return fail(1, say(kEmptyFile, {}));

    GameRecord r;
    // The line of each key given, 0 until it is.
    int boardLine = 0, redLine = 0, yellowLine = 0, openerLine = 0, dateLine = 0, countLine = 0,
        movesLine = 0;
    int count = 0;
    // A view into text, not a copy.
    std::string_view moves;
    int line = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // A last line without a line break still counts. After a final break, at equals the size
        // and the loop ends without an extra empty line.
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(at, end - at);
        at = end + 1;
        ++line;
        // Windows line endings: the '\r' must go before isText, which would refuse it as a control
        // character.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.size() > kMaxLineBytes) return fail(line, say(kTooLong, {}));
        if (!isText(l)) return fail(line, say(kNotText, {}));
        if (line == 1) {
            if (l.substr(0, kHeading.size()) != kHeading) return fail(line, say(kNotRecord, {}));
            const std::string_view version = trimmed(l.substr(kHeading.size()));
            const auto v = number(version);
            if (!v) return fail(line, say(kNotRecord, {}));
            if (*v != kVersion)
                return fail(line,
                            say(kUnknownVersion, {std::to_string(*v), std::to_string(kVersion)}));
            continue;
        }
        if (trimmed(l).empty()) continue;
        // The '#' must be the very first character; an indented one makes the line count as moves.
        if (l.front() != '#') {
            if (movesLine != 0) return fail(line, say(kSecondMoves, {std::to_string(movesLine)}));
            movesLine = line;
            moves = trimmed(l);
            continue;
        }
        const std::string_view body = trimmed(l.substr(1));
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) continue;  // a note
        const std::string_view key = trimmed(body.substr(0, colon));
        const std::string_view value = trimmed(body.substr(colon + 1));
        // The chosen slot both tells that the key is known and remembers its line. Lines count
        // from 1, so 0 can mean not given yet.
        int* given = key == "griglia"  ? &boardLine
                     : key == "rosso"  ? &redLine
                     : key == "giallo" ? &yellowLine
                     : key == "apre"   ? &openerLine
                     : key == "data"   ? &dateLine
                     : key == "mosse"  ? &countLine
                                       : nullptr;
        if (given == nullptr) continue;  // a key of a later version, or a note
        if (*given != 0) return fail(line, say(kGivenTwice, {key, std::to_string(*given)}));
        *given = line;
        if (key == "griglia") {
            const auto b = boardOf(value);
            if (!b || (rules.boardAllowed && !rules.boardAllowed(*b)))
                return fail(line, say(kBadBoard, {value}));
            r.board = *b;
        } else if (key == "rosso" || key == "giallo") {
            Player p;
            // The value is trimmed, so a space after "computer" means a level follows. "computer"
            // alone falls through to the refusal below.
            if (value.substr(0, kComputer.size()) == kComputer && value.size() > kComputer.size() &&
                value[kComputer.size()] == ' ') {
                p.computer = true;
                p.level = std::string(trimmed(value.substr(kComputer.size())));
                if (rules.levelKnown && !rules.levelKnown(p.level))
                    return fail(line, say(kBadPlayer, {value}));
            } else if (value != kPerson) {
                return fail(line, say(kBadPlayer, {value}));
            }
            r.players[key == "rosso" ? kRed : kYellow] = p;
            // Tested after either player line, so the error points at the one that came second.
            if (r.players[kRed].computer && r.players[kYellow].computer)
                return fail(line, say(kTwoComputers, {}));
        } else if (key == "apre") {
            if (value != "rosso" && value != "giallo") return fail(line, say(kBadColour, {value}));
            r.opener = value == "rosso" ? kRed : kYellow;
        } else if (key == "data") {
            r.date = std::string(value);
        } else {
            // Only "mosse" gets here, since unknown keys were skipped above; a new key needs its
            // own branch before this one.
            const auto n = number(value);
            if (!n) return fail(line, say(kBadCount, {value}));
            count = *n;
        }
    }
    // What is missing is reported on the line after the last. Only the board and the count are
    // required; the other keys keep the defaults of GameRecord.
    const int past = line + 1;
    if (boardLine == 0) return fail(past, say(kEndsBefore, {"griglia"}));
    if (countLine == 0) return fail(past, say(kEndsBefore, {"mosse"}));
    if (movesLine == 0 && count > 0) return fail(past, say(kEndsBefore, {"mosse"}));

    Grid g(r.board);
    int won = 0;  // the move that made a four
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string number1 = std::to_string(i + 1);
        const int x = columnOf(moves[i]);
        if (x < 0) return fail(movesLine, say(kNotColumn, {number1, moves.substr(i, 1)}));
        if (x >= r.board.width)
            return fail(movesLine, say(kOffBoard, {number1, std::to_string(x + 1),
                                                   std::to_string(r.board.width)}));
        if (won != 0) return fail(movesLine, say(kAfterEnd, {number1, std::to_string(won)}));
        // Must come before landingRow, which relies on a free cell.
        if (!g.isColumnOpen(x))
            return fail(movesLine, say(kFullColumn, {number1, std::to_string(x + 1)}));
        const Byte c = r.colourOf(i);
        g.set(x, landingRow(g, x), c);
        // A move can complete a four of its own colour only. A four at i = 6 sets won to 7, and a
        // further character is refused as move 8.
        if (g.hasFour(c)) won = int(i) + 1;
        r.columns.push_back(x);
    }
    // A text cut off within the moves still replays without error; the announced count is what
    // gives it away.
    if (int(r.columns.size()) != count)
        return fail(movesLine != 0 ? movesLine : past,
                    say(kCountDiffers, {std::to_string(r.columns.size()), std::to_string(countLine),
                                        std::to_string(count)}));
    return r;
}

}  // namespace tq4
