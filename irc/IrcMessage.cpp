/*
 * Turns one raw IRC line into an IrcMessage. parseLine walks the bytes once from left to right
 * with a single index, taking tags, prefix, command and parameters in that order, and gives up
 * with an empty optional when a required part is missing or malformed. Splitting is done on raw
 * bytes, and each piece is decoded on its own afterwards, so one line may mix UTF-8 and
 * Windows-1252 fields.
 */
#include "IrcMessage.h"

#include <utility>

namespace tq4::irc {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined keep their C1 code
// point, as browsers decode them.
// clang-format off
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};
// clang-format on

QString decodeCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Outside 0x80..0x9F a byte equals its code point: 0xE9 becomes U+00E9, while 0x80 goes
        // through the table to U+20AC.
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns s.size() when only blanks remain, so callers must check the bound before indexing. The
// same holds for findBlank.
qsizetype skipBlanks(QByteArrayView s, qsizetype i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

qsizetype findBlank(QByteArrayView s, qsizetype i) {
    while (i < s.size() && s[i] != ' ') ++i;
    return i;
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so they fall through to the
        // rejection, as do stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) lo = 0xA0;  // overlong
            if (c == 0xED) hi = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) lo = 0x90;  // overlong
            if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // The last continuation byte must lie inside the input. For "caf" followed by 0xE9, i is
        // 3, extra is 2 and n is 4, so the text is rejected and decodeText falls back to
        // Windows-1252.
        if (i + extra >= n) return false;
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (int k = 2; k <= extra; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        }
        i += extra + 1;
    }
    return true;
}

QString decodeText(QByteArrayView bytes) {
    if (isValidUtf8(bytes)) return QString::fromUtf8(bytes);
    return decodeCp1252(bytes);
}

int IrcMessage::numeric() const {
    if (command.size() != 3) return -1;
    int v = 0;
    for (QChar c : command) {
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

std::optional<IrcMessage> parseLine(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r')) line.chop(1);
    if (line.contains('\0')) return std::nullopt;

    IrcMessage msg;
    qsizetype i = skipBlanks(line, 0);

    if (i < line.size() && line[i] == '@') {
        const qsizetype end = findBlank(line, i);
        // Only the account tag is kept; an account name needs none of the tags' escapes.
        const QByteArrayView tags = line.sliced(i + 1, end - i - 1);
        // A missing tag also yields 0, since indexOf gives -1; the next condition tells that apart
        // from a tag at the start. For "time=x;account=bob", indexOf gives 6, at is 7, and the
        // value starts at 7 + 8 = 15. Searching with the semicolon keeps a tag whose name merely
        // ends in "account" from matching.
        const qsizetype at = tags.startsWith("account=") ? 0 : tags.indexOf(";account=") + 1;
        if (at > 0 || tags.startsWith("account=")) {
            const QByteArrayView rest = tags.sliced(at + 8);
            const qsizetype semicolon = rest.indexOf(';');
            msg.account = decodeText(semicolon < 0 ? rest : rest.first(semicolon));
        }
        i = skipBlanks(line, end);
    }

    if (i < line.size() && line[i] == ':') {
        const qsizetype end = findBlank(line, i + 1);
        const QByteArrayView prefix = line.sliced(i + 1, end - i - 1);
        if (prefix.isEmpty()) return std::nullopt;
        msg.prefix = decodeText(prefix);
        const qsizetype bang = prefix.indexOf('!');
        const qsizetype at = prefix.indexOf('@');
        // A '!' after the '@' belongs to the host, not to a user part. In "bob!b@h", bang is 3 and
        // at is 5, so user is the single byte at 4.
        if (bang >= 0 && (at < 0 || bang < at)) {
            msg.nick = decodeText(prefix.first(bang));
            if (at >= 0) {
                msg.user = decodeText(prefix.sliced(bang + 1, at - bang - 1));
                msg.host = decodeText(prefix.sliced(at + 1));
            } else {
                msg.user = decodeText(prefix.sliced(bang + 1));
            }
        } else if (at >= 0) {
            msg.nick = decodeText(prefix.first(at));
            msg.host = decodeText(prefix.sliced(at + 1));
        } else if (prefix.contains('.')) {
            // A server name: nicknames cannot hold a dot.
            msg.host = msg.prefix;
        } else {
            msg.nick = msg.prefix;
        }
        i = skipBlanks(line, end);
    }

    const qsizetype cmdEnd = findBlank(line, i);
    const QByteArrayView cmd = line.sliced(i, cmdEnd - i);
    if (cmd.isEmpty()) return std::nullopt;
    const bool numeric = cmd.size() == 3 && isDigit(cmd[0]) && isDigit(cmd[1]) && isDigit(cmd[2]);
    if (!numeric) {
        for (char c : cmd) {
            if (!isAsciiLetter(c)) return std::nullopt;
        }
    }
    // The checks above leave only ASCII letters or digits, so Latin-1 decoding is exact.
    msg.command = QString::fromLatin1(cmd).toUpper();
    if (numeric && !msg.nick.isEmpty() && msg.user.isEmpty() && msg.host.isEmpty()) {
        // Only servers send numeric replies, whether or not their name has a dot.
        msg.host = std::exchange(msg.nick, QString());
    }

    i = cmdEnd;
    while (true) {
        i = skipBlanks(line, i);
        if (i >= line.size()) break;
        // After 14 parameters the rest of the line is the last one, blanks included, even without
        // a colon. The list therefore never exceeds 15 entries.
        if (line[i] == ':' || msg.params.size() == 14) {
            if (line[i] == ':') ++i;
            // A colon at the very end appends an empty parameter, so "TOPIC #a :" gives two
            // parameters and "TOPIC #a" one.
            msg.params.append(decodeText(line.sliced(i)));
            break;
        }
        const qsizetype end = findBlank(line, i);
        msg.params.append(decodeText(line.sliced(i, end - i)));
        i = end;
    }
    return msg;
}

}  // namespace tq4::irc
