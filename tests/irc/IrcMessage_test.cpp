/*
 * Checks how one raw IRC line is split into its fields and how received bytes become text. Two
 * tables feed the parameterised tests: each row holds input and expected output, and GoogleTest
 * runs the test body once for each row, so a new case is a new row. Plain tests beside them cover
 * the numeric value, the user part of the prefix, decoding field by field, and UTF-8 validity on
 * its own. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include "IrcMessage.h"

using tq4::irc::decodeText;
using tq4::irc::isValidUtf8;
using tq4::irc::parseLine;

using tq4::irc::test::caseName;

namespace {

// A row with valid set to false is checked only for being refused, so its remaining fields stay
// empty and mean nothing. In valid rows an empty nick or host means that the prefix gave none. A
// line holding a NUL needs an explicit length, because a QByteArray made from a plain literal ends
// at the first NUL: the 15 in the table counts 13 bytes up to 'a', the NUL and 'b'.
struct ParseCase {
    const char* name;
    QByteArray line;
    bool valid;
    const char* nick;
    const char* host;
    const char* command;
    QStringList params;
};
TQ4_PRINT_CASE_NAME(ParseCase)

// What the client relies on from every line a server sends: who sent it, what it is and
// its parameters, with a trailing parameter written with or without ':'.
const ParseCase parseCases[] = {
    {"full prefix and trailing",
     ":Anna!tq4@host.example PRIVMSG #TarvoBrelo4 :ciao a tutti",
     true,
     "Anna",
     "host.example",
     "PRIVMSG",
     {"#TarvoBrelo4", "ciao a tutti"}},
    {"server prefix gives no nickname",
     ":irc.tq4.test 001 Anna :Welcome",
     true,
     "",
     "irc.tq4.test",
     "001",
     {"Anna", "Welcome"}},
    {"no prefix", "PING :irc.tq4.test", true, "", "", "PING", {"irc.tq4.test"}},
    {"last parameter without colon",
     ":Anna!u@h JOIN #TarvoBrelo4",
     true,
     "Anna",
     "h",
     "JOIN",
     {"#TarvoBrelo4"}},
    {"empty trailing parameter", ":Anna!u@h PART #c :", true, "Anna", "h", "PART", {"#c", ""}},
    {"trailing keeps colons and blanks",
     "PRIVMSG #c :a :b  c ",
     true,
     "",
     "",
     "PRIVMSG",
     {"#c", "a :b  c "}},
    {"colon inside a middle parameter",
     "MODE #c +k a:b",
     true,
     "",
     "",
     "MODE",
     {"#c", "+k", "a:b"}},
    {"IRCv3 tags are dropped",
     "@time=2024-01-01T00:00:00Z;msgid=x :Anna!u@h PRIVMSG Bob :hi",
     true,
     "Anna",
     "h",
     "PRIVMSG",
     {"Bob", "hi"}},
    {"tags without prefix", "@a=b PING :x", true, "", "", "PING", {"x"}},
    {"lower-case command is upper-cased", "privmsg #c :x", true, "", "", "PRIVMSG", {"#c", "x"}},
    {"CR LF at the end is ignored", "PING :x\r\n", true, "", "", "PING", {"x"}},
    {"runs of blanks between fields",
     ":Anna!u@h   PRIVMSG   #c   :x",
     true,
     "Anna",
     "h",
     "PRIVMSG",
     {"#c", "x"}},
    {"nick@host prefix without user",
     ":Anna@h NOTICE Bob :x",
     true,
     "Anna",
     "h",
     "NOTICE",
     {"Bob", "x"}},
    {"bare nickname prefix", ":Anna MODE Anna :+i", true, "Anna", "", "MODE", {"Anna", "+i"}},
    {"names reply",
     ":irc 353 Anna = #TarvoBrelo4 :@Anna +Bob Carla",
     true,
     "",
     "irc",
     "353",
     {"Anna", "=", "#TarvoBrelo4", "@Anna +Bob Carla"}},
    {"fifteenth parameter takes the rest without colon",
     "CMD 1 2 3 4 5 6 7 8 9 10 11 12 13 14 rest of it",
     true,
     "",
     "",
     "CMD",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "rest of it"}},
    {"command without parameters", "QUIT", true, "", "", "QUIT", {}},
    {"empty line", "", false, "", "", "", {}},
    {"blanks only", "   ", false, "", "", "", {}},
    {"prefix without command", ":Anna!u@h", false, "", "", "", {}},
    {"tags without command", "@a=b", false, "", "", "", {}},
    {"empty prefix", ": PRIVMSG #c :x", false, "", "", "", {}},
    {"two-digit numeric", "01 Anna :x", false, "", "", "", {}},
    {"four-digit numeric", "0001 Anna :x", false, "", "", "", {}},
    {"command with punctuation", "PRIV-MSG #c :x", false, "", "", "", {}},
    {"NUL byte", QByteArray("PRIVMSG #c :a\0b", 15), false, "", "", "", {}},
};

// GoogleTest lists these runs as Table/ParseLine, apart from the plain ParseLine tests below,
// which do not use this fixture.
class ParseLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLine, SplitsLikeTheGrammar) {
    const ParseCase& c = GetParam();
    const auto msg = parseLine(c.line);
    // This must be an ASSERT: on a mismatch it ends the test before msg is dereferenced without a
    // value.
    ASSERT_EQ(msg.has_value(), c.valid);
    if (!c.valid) return;
    EXPECT_EQ(msg->nick, QString::fromUtf8(c.nick));
    EXPECT_EQ(msg->host, QString::fromUtf8(c.host));
    EXPECT_EQ(msg->command, QString::fromUtf8(c.command));
    // The whole list is compared, so count and order matter too: "PART #c :" must give two
    // parameters, the second one empty.
    EXPECT_EQ(msg->params, c.params);
}

// GoogleTest needs a different name for each test in a suite, so a new row needs a name of its
// own.
INSTANTIATE_TEST_SUITE_P(Table, ParseLine, ::testing::ValuesIn(parseCases), caseName<ParseCase>);

// Leading zeros do not count, so 001 gives 1, and a command made of letters gives -1. The results
// are dereferenced directly, so lines used here must parse.
TEST(ParseLine, NumericValueOnlyForThreeDigits) {
    EXPECT_EQ(parseLine(":s 376 A :End")->numeric(), 376);
    EXPECT_EQ(parseLine(":s 001 A :Hi")->numeric(), 1);
    EXPECT_EQ(parseLine("PRIVMSG A :x")->numeric(), -1);
}

// The user part lies between '!' and '@' and keeps its tilde, while prefix holds the whole text
// without the leading colon.
TEST(ParseLine, UserPartOfPrefix) {
    const auto msg = parseLine(":Anna!~tq4@10.0.0.1 QUIT :bye");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->user, QStringLiteral("~tq4"));
    EXPECT_EQ(msg->prefix, QStringLiteral("Anna!~tq4@10.0.0.1"));
}

// The bytes are the raw input and text is the exact result expected, with no replacement
// characters.
struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};
TQ4_PRINT_CASE_NAME(DecodeCase)

// Received text keeps its accents whether the peer sends UTF-8 or an old 8-bit encoding;
// nothing is filtered down to 7 bits.
const DecodeCase decodeCases[] = {
    {"ascii", "ciao", QStringLiteral("ciao")},
    {"utf8 accents", "perch\xc3\xa9 \xc3\xa8", QStringLiteral("perché è")},
    {"utf8 four-byte character", "\xf0\x9f\x99\x82", QString::fromUtf8("\xf0\x9f\x99\x82")},
    {"windows-1252 accents", "perch\xe9 \xe8", QStringLiteral("perché è")},
    {"windows-1252 euro and quotes", "\x80 \x93x\x94", QStringLiteral("€ “x”")},
    {"windows-1252 undefined byte keeps its code", "\x81", QString(QChar(0x81))},
    {"truncated utf8 falls back", "a\xc3", QStringLiteral("aÃ")},
    {"overlong utf8 falls back", "\xc0\xaf", QStringLiteral("À¯")},
    {"utf8 surrogate falls back", "\xed\xa0\x80", QStringLiteral("í\u00a0€")},
    {"above U+10FFFF falls back", "\xf4\x90\x80\x80", QStringLiteral("ô\u0090€€")},
};

class DecodeText : public ::testing::TestWithParam<DecodeCase> {};

// In the fallback rows each byte becomes one character: ED A0 80 would encode a surrogate, so it
// comes out as í, a no-break space and €.
TEST_P(DecodeText, KeepsEveryCharacter) {
    EXPECT_EQ(decodeText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeText, ::testing::ValuesIn(decodeCases), caseName<DecodeCase>);

// E9 followed by '!' is not UTF-8, so the nickname takes the 8-bit path, while C3 A9 in the text
// is valid and gives é. Decoding the line as one piece with the fallback would turn that é into
// two characters.
TEST(ParseLine, EachParameterDecodedOnItsOwn) {
    // One peer's 8-bit nickname must not turn a UTF-8 text of the same line into mojibake.
    const auto msg = parseLine(":Ren\xe9!u@h PRIVMSG #c :perch\xc3\xa9");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nick, QStringLiteral("René"));
    EXPECT_EQ(msg->params.value(1), QStringLiteral("perché"));
}

// The accepted edges are empty input and F4 8F BF BF, which is U+10FFFF, the last code point. The
// refused ones are a sequence missing its last byte, an overlong form of U+0000, and FF, which no
// UTF-8 text contains.
TEST(IsValidUtf8, AcceptsWellFormedOnly) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("\xe2\x82\xac"));
    EXPECT_TRUE(isValidUtf8("\xf4\x8f\xbf\xbf"));
    EXPECT_FALSE(isValidUtf8("\xe2\x82"));
    EXPECT_FALSE(isValidUtf8("\xe0\x80\x80"));
    EXPECT_FALSE(isValidUtf8("\xff"));
}

}  // namespace
