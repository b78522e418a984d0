// The match protocol's words, decoded and encoded without any network.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "MatchMessage.h"

namespace tq4::match {
namespace {

using irc::test::caseName;

// One row of the round-trip table. The same text serves as input to decode and as the expected
// output of encode, so a row belongs here only if its text is the one spelling encode writes for
// that message.
struct WordCase {
    const char* name;
    const char* text;
    // A default Challenge stands for the bare "Sfida", while Challenge{7, 6} carries its sides in
    // the text. The spelled-out "Sfida 10x10" is among the refused texts, so the window's board
    // keeps a single spelling.
    Message message;
};
TQ4_PRINT_CASE_NAME(WordCase)

// Every word of the vocabulary decodes to its message and encodes back to the same text.
const WordCase wordCases[] = {
    {"challenge", "Sfida", Challenge{}},
    {"challenge on the classic board", "Sfida 7x6", Challenge{7, 6}},
    {"challenge on a wider board", "Sfida 9x7", Challenge{9, 7}},
    {"challenge on a board of two-digit sides", "Sfida 11x10", Challenge{11, 10}},
    {"challenge on the smallest sides", "Sfida 4x4", Challenge{4, 4}},
    {"challenge on the largest sides", "Sfida 99x99", Challenge{99, 99}},
    {"accept", "Si", Accept{}},
    {"refuse", "No", Refuse{}},
    {"leave", "Esco", Leave{}},
    {"watch request", "Spettatore", WatchRequest{}},
    {"already started", "Iniziata", AlreadyStarted{}},
    {"game channel", "#TB4S1234567", GameChannel{QStringLiteral("#TB4S1234567")}},
    {"shortest game channel", "#TB4S0", GameChannel{QStringLiteral("#TB4S0")}},
    {"longest game channel", "#TB4S9999999999", GameChannel{QStringLiteral("#TB4S9999999999")}},
    {"game channel of a 7 x 6 match", "#TB4S4711-7x6",
     GameChannel{QStringLiteral("#TB4S4711-7x6")}},
    {"first column", "0", Move{0}},
    {"a middle column", "3", Move{3}},
    {"last column", "9", Move{9}},
    {"players", "Giocatori Anna Bruno", Players{QStringLiteral("Anna"), QStringLiteral("Bruno")}},
    {"state before the first move", "Stato 0 -", State{0, -1}},
    {"state after moves", "Stato 37 4", State{37, 4}},
    {"state at its longest", "Stato 99999 9", State{99999, 9}},
};

// The fixture holds no state, since decode and encode are free functions. It exists to run each
// row as a test of its own.
class Words : public ::testing::TestWithParam<WordCase> {};

// The sender is a fixed, valid nickname, so the result depends on the text alone.
TEST_P(Words, DecodeThenEncodeGiveTheSameText) {
    const QString text = QString::fromUtf8(GetParam().text);
    // The expected message is wrapped in an optional so that a refused text compares unequal and
    // fails the test, with no empty result being dereferenced.
    EXPECT_EQ(decode(text, QStringLiteral("Bruno")), std::optional<Message>(GetParam().message));
    // This direction catches values whose text is not their plain number: "Stato 0 -" decodes to
    // State{0, -1}, and the -1 must go back out as a dash.
    EXPECT_EQ(encode(GetParam().message), text);
}

// The last argument generates the test names. GoogleTest needs them unique within the table, so a
// new row needs a name that stays distinct from the others.
INSTANTIATE_TEST_SUITE_P(Table, Words, ::testing::ValuesIn(wordCases), caseName<WordCase>);

// One text that must not decode. The text is a QString, unlike in WordCase, because some rows are
// built from single code points or by repetition, such as 400 copies of one digit.
struct RefusedCase {
    const char* name;
    QString text;
};
TQ4_PRINT_CASE_NAME(RefusedCase)

// Texts a hostile member or a broken peer sends: none is a message, so none can move a
// token, start a match or make the program join a channel.
const RefusedCase refusedCases[] = {
    {"empty", QString()},
    {"two digits", QStringLiteral("10")},
    {"leading zero", QStringLiteral("00")},
    {"negative", QStringLiteral("-1")},
    {"a letter", QStringLiteral("x")},
    {"blank before a digit", QStringLiteral(" 3")},
    {"blank after a digit", QStringLiteral("9 ")},
    {"superscript three", QString::fromUtf8("\xc2\xb3")},
    {"arabic-indic three", QString(QChar(0x0663))},
    {"fullwidth three", QString(QChar(0xff13))},
    {"long digits", QString(400, u'7')},
    {"long digits of another column", QString(400, u'4')},
    {"lower-case word", QStringLiteral("sfida")},
    {"upper-case word", QStringLiteral("SI")},
    {"word with a blank", QStringLiteral("Sfida ")},
    {"word with a blank before", QStringLiteral(" No")},
    {"accented word", QString::fromUtf8("Sì")},
    {"word and more", QStringLiteral("EscoX")},
    {"channel prefix alone", QStringLiteral("#TB4S")},
    {"channel with a command after", QStringLiteral("#TB4S1 JOIN #x")},
    {"channel with letters", QStringLiteral("#TB4Sabc")},
    {"channel with eleven digits", QStringLiteral("#TB4S12345678901")},
    {"lower-case channel prefix", QStringLiteral("#tb4s123")},
    {"other channel", QStringLiteral("#TarvoBrelo4")},
    {"channel with a comma list", QStringLiteral("#TB4S1,#x")},
    {"channel naming the window's board", QStringLiteral("#TB4S1-10x10")},
    {"channel with a dash and no board", QStringLiteral("#TB4S1-")},
    {"channel with a board and no number", QStringLiteral("#TB4S-7x6")},
    {"channel with a board too small", QStringLiteral("#TB4S1-3x6")},
    {"channel with a board and more", QStringLiteral("#TB4S1-7x6-2")},
    {"unknown word of a later version", QStringLiteral("Patta")},
    {"challenge naming the window's board", QStringLiteral("Sfida 10x10")},
    {"challenge, leading zero", QStringLiteral("Sfida 07x6")},
    {"challenge, trailing blank", QStringLiteral("Sfida 7x6 ")},
    {"challenge, two blanks", QStringLiteral("Sfida  7x6")},
    {"challenge, capital x", QStringLiteral("Sfida 7X6")},
    {"challenge, no rows", QStringLiteral("Sfida 7x")},
    {"challenge, no columns", QStringLiteral("Sfida x6")},
    {"challenge, three sides", QStringLiteral("Sfida 7x6x2")},
    {"challenge, a board too small", QStringLiteral("Sfida 3x3")},
    {"challenge, three digits", QStringLiteral("Sfida 100x1")},
    {"challenge, arabic-indic digits",
     QStringLiteral("Sfida ") + QChar(0x0667) + u'x' + QChar(0x0666)},
    {"players, one name", QStringLiteral("Giocatori Anna")},
    {"players, three names", QStringLiteral("Giocatori Anna Bruno Carla")},
    {"players, two blanks", QStringLiteral("Giocatori  Anna Bruno")},
    {"players, trailing blank", QStringLiteral("Giocatori Anna Bruno ")},
    {"players, the same name twice", QStringLiteral("Giocatori Anna Anna")},
    {"players, a channel", QStringLiteral("Giocatori Anna #TB4S1")},
    {"players, a mask", QStringLiteral("Giocatori Anna a!b@c")},
    {"players, lower case", QStringLiteral("giocatori Anna Bruno")},
    {"state, no column", QStringLiteral("Stato 3")},
    {"state, a column before any move", QStringLiteral("Stato 0 4")},
    {"state, no column after moves", QStringLiteral("Stato 3 -")},
    {"state, leading zero", QStringLiteral("Stato 03 4")},
    {"state, six digits", QStringLiteral("Stato 100000 4")},
    {"state, negative", QStringLiteral("Stato -1 -")},
    {"state, two columns", QStringLiteral("Stato 5 45")},
    {"state, a letter", QStringLiteral("Stato x 4")},
    {"state, trailing blank", QStringLiteral("Stato 5 4 ")},
    {"state, lower case", QStringLiteral("stato 5 4")},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Many rows sit one step away from an accepted text, which pins the limits. Ten digits after
// "#TB4S" decode and eleven do not; "Stato 99999 9" decodes and "Stato 100000 4" does not.
TEST_P(Refused, DecodesToNothing) {
    // The sender is one that Words shows to be accepted, so a refusal here can come only from the
    // text.
    EXPECT_EQ(decode(GetParam().text, QStringLiteral("Bruno")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(refusedCases), caseName<RefusedCase>);

// A word counts only from something that could be a nickname.
TEST(MatchMessage, SendersThatCannotBeNicknamesAreRefused) {
    // Both loops send the same valid word, so the sender alone decides. The last accepted sender
    // has 35 characters, more than the 30 that isValidNick allows: the rule for incoming senders
    // is wider than the one for the player's own nickname.
    for (const char* sender :
         {"", "#TB4S1", "&local", "a b", "a!b@c", "irc.server.*", ":x", "$mask"})
        EXPECT_EQ(decode(QStringLiteral("Sfida"), QString::fromUtf8(sender)), std::nullopt)
            << sender;
    // Servers allow what this program does not register itself: long names, a digit first.
    for (const char* sender :
         {"Anna", "[x]", "a-b_c`d^e{f}|g\\h", "abcdefghijklmnopqrstuvwxyz123456789"})
        EXPECT_EQ(decode(QStringLiteral("Sfida"), QString::fromUtf8(sender)),
                  std::optional<Message>(Challenge{}))
            << sender;
}

// Nothing out of range is ever written on the wire.
TEST(MatchMessage, OutOfRangeValuesEncodeToNothing) {
    // Columns run from 0 to 9, so -1 here and 10 below are the nearest values outside. Encode
    // reports a refusal as an empty text, which a caller has to check before sending.
    EXPECT_TRUE(encode(Move{-1}).isEmpty());
    // Sides run from 4 to 99.
    EXPECT_TRUE(encode(Challenge{3, 3}).isEmpty());
    // One bad side is enough: 7 is in range, 100 is not.
    EXPECT_TRUE(encode(Challenge{7, 100}).isEmpty());
    EXPECT_TRUE(encode(Move{10}).isEmpty());
    // The whole name is checked, not just its start: "#TB4S1" alone would pass, but what follows
    // the blank would otherwise go out with it.
    EXPECT_TRUE(encode(GameChannel{QStringLiteral("#TB4S1 JOIN #x")}).isEmpty());
    EXPECT_TRUE(encode(GameChannel{}).isEmpty());
    // A blank inside a name would add a word: "Giocatori Anna a b" reads as three names, which
    // decode refuses.
    EXPECT_TRUE(encode(Players{QStringLiteral("Anna"), QStringLiteral("a b")}).isEmpty());
    EXPECT_TRUE(encode(Players{QStringLiteral("Anna"), QStringLiteral("Anna")}).isEmpty());
    EXPECT_TRUE(encode(Players{QString(), QStringLiteral("Anna")}).isEmpty());
    // The move count and the last column must agree: with no moves the column is -1, and after a
    // move it is 0 to 9. This line and the next break the rule in each direction.
    EXPECT_TRUE(encode(State{0, 4}).isEmpty());
    EXPECT_TRUE(encode(State{3, -1}).isEmpty());
    EXPECT_TRUE(encode(State{3, 10}).isEmpty());
    // The column is right for a match without moves, so it is the negative count that is refused.
    EXPECT_TRUE(encode(State{-1, -1}).isEmpty());
    // The count has at most five digits, so 99999 is the last one that can be written.
    EXPECT_TRUE(encode(State{100000, 4}).isEmpty());
}

// The board of a match travels in its game channel's name; a 10 x 10 match's name is the
// one older copies know.
TEST(MatchMessage, GameChannelsNameTheirBoard) {
    // The default board adds no suffix; other boards add a dash and their sides, as in "-7x6".
    EXPECT_EQ(gameChannelName(QStringLiteral("4711"), Board{}), QStringLiteral("#TB4S4711"));
    EXPECT_EQ(gameChannelName(QStringLiteral("4711"), Board{7, 6}),
              QStringLiteral("#TB4S4711-7x6"));
    // A board that cannot be played gives an empty name. It does not fall back to the default
    // board, which would name a different match.
    EXPECT_TRUE(gameChannelName(QStringLiteral("4711"), Board{3, 6}).isEmpty());
    EXPECT_TRUE(gameChannelName(QStringLiteral("47a"), Board{}).isEmpty());
    // The parentheses around Board{9, 7} are needed: without them the macro would take the comma
    // between the braces as separating two arguments.
    EXPECT_EQ(boardOfGameChannel(QStringLiteral("#TB4S4711-9x7")), (Board{9, 7}));
    EXPECT_EQ(boardOfGameChannel(QStringLiteral("#TB4S4711")), Board{});
    // An unusable suffix yields the default board, the same answer as for a name without one. The
    // result therefore cannot tell a valid name from a bad one; decode is what refuses such names.
    EXPECT_EQ(boardOfGameChannel(QStringLiteral("#TB4S4711-3x3")), Board{});
}

struct NickCase {
    const char* nick;
    bool valid;
};

// The nickname typed into the panel: what every server accepts as it is.
TEST(MatchMessage, NicknamesThisProgramRegisters) {
    // The two long rows fix the length limit: 30 characters pass and 31 do not. "[x]" passes while
    // "1anna" fails, so a bracket may come first but a digit may not.
    const NickCase cases[] = {
        {"Anna", true},
        {"My_Nick", true},
        {"[x]", true},
        {"a-b_c`d^e{f}|g\\h", true},
        {"abcdefghijklmnopqrstuvwxyz1234", true},
        {"", false},
        {"Anna Bella", false},
        {"1anna", false},
        {"#anna", false},
        {"anna!", false},
        {"a,b", false},
        {"a*b", false},
        {"a?b", false},
        {"a@b", false},
        {"$x", false},
        {":x", false},
        {"&x", false},
        {"tab\there", false},
        {"abcdefghijklmnopqrstuvwxyz12345", false},
    };
    // EXPECT lets the loop go on after a failure, so one run reports each wrong row, named by the
    // nickname printed after it.
    for (const auto& c : cases)
        EXPECT_EQ(isValidNick(QString::fromUtf8(c.nick)), c.valid) << c.nick;
}

// A listed member with a server's status marks left on it is sent nothing.
TEST(MatchMessage, PeersCarryNoStatusMarks) {
    // Brackets, braces, the backquote and the caret belong to ordinary nicknames and must not be
    // taken for status marks.
    for (const char* nick : {"Anna", "[x]", "a-b_c`d^e{f}|g\\h"})
        EXPECT_TRUE(peerNickValid(QString::fromUtf8(nick))) << nick;
    // A mark is refused wherever it stands, as "An@na" shows, and it is not stripped to recover
    // the name. An empty name is refused too.
    for (const char* nick : {"@Anna", "+Anna", "~Anna", "%Anna", "~&%Anna", "An@na", ""})
        EXPECT_FALSE(peerNickValid(QString::fromUtf8(nick))) << nick;
}

}  // namespace
}  // namespace tq4::match
