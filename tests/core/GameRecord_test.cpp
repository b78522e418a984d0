// A game kept in a file: written and read back the same, and every damaged, cut or hostile
// text refused with the line where it goes wrong.

#include "GameRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace tq4 {
namespace {

// The fixture names both kinds of player, an opener and a date, so the text it writes carries each
// header line that the first test compares. Columns are zero-based here: 3, 3, 4, 2, 5 come out as
// "44536".
GameRecord sample() {
    GameRecord r;
    r.board = {7, 6};
    r.players[kRed] = {false, ""};
    r.players[kYellow] = {true, "Difficile"};
    r.opener = kRed;
    r.date = "2027-01-04 13:45:00 UTC";
    r.columns = {3, 3, 4, 2, 5};
    return r;
}

const std::string kHeader =
    "# Tarvo Quinzo 4 partita 1\n"
    "# griglia: 7x6\n"
    "# rosso: persona\n"
    "# giallo: computer Difficile\n";

TEST(GameRecord, WritesTextThatReadsBackTheSame) {
    const GameRecord r = sample();
    const std::string text = r.write();
    // The whole text is compared, so any change in wording, key order or line ends shows up here
    // even if the reader would still accept it.
    EXPECT_EQ(text,
              "# Tarvo Quinzo 4 partita 1\n"
              "# griglia: 7x6\n"
              "# rosso: persona\n"
              "# giallo: computer Difficile\n"
              "# apre: rosso\n"
              "# data: 2027-01-04 13:45:00 UTC\n"
              "# mosse: 5\n"
              "44536\n");
    const auto back = GameRecord::read(text);
    // The streamed operand is evaluated only when the assertion fails. On success the variant
    // holds a GameRecord, and getting the Error from it would throw.
    ASSERT_TRUE(std::holds_alternative<GameRecord>(back)) << std::get<GameRecord::Error>(back).text;
    EXPECT_EQ(std::get<GameRecord>(back), r);

    // The tenth column and on, a game opened by yellow, a finished game, no moves at all.
    GameRecord wide;
    wide.board = {10, 10};
    wide.opener = kYellow;
    // Yellow opens and plays moves 1, 3, 5 and 7 in column 9, so the seventh move completes a
    // vertical four. The game is finished but still readable, because no move follows the line.
    wide.columns = {9, 0, 9, 0, 9, 0, 9};
    // Column 9 is written as "A" and column 0 as "1". The newlines on both sides make the match
    // cover the whole moves line.
    EXPECT_NE(wide.write().find("\nA1A1A1A\n"), std::string::npos);
    GameRecord empty;
    empty.board = {9, 7};
    for (const GameRecord& g : {wide, empty}) {
        const auto read = GameRecord::read(g.write());
        ASSERT_TRUE(std::holds_alternative<GameRecord>(read))
            << std::get<GameRecord::Error>(read).text;
        EXPECT_EQ(std::get<GameRecord>(read), g);
    }
    // The argument counts moves played. Yellow's fourth token in column 9 rests on rows 9, 8 and
    // 7, hence row 6; after one move only the opening token is there, and the second move is
    // red's.
    EXPECT_EQ(wide.boardAfter(7)(9, 6), kYellow);
    EXPECT_EQ(wide.boardAfter(1)(9, 9), kYellow);
    EXPECT_EQ(wide.boardAfter(2)(0, 9), kRed);
}

// What a person may add or change by hand is still read: notes, blank lines, other line
// ends, keys in another order, a key of a later version.
TEST(GameRecord, ReadsWhatAPersonMayWrite) {
    // The count comes before the board here, and the moves line is padded with spaces. No line
    // names the players, so both must come back as persons.
    const std::string text =
        "# Tarvo Quinzo 4 partita 1\r\n"
        "# una partita con Anna\r\n"
        "\r\n"
        "# mosse: 3\r\n"
        "# griglia: 8x7\r\n"
        "# commento: bella\r\n"
        "  123  \r\n";
    const auto read = GameRecord::read(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << std::get<GameRecord::Error>(read).text;
    const GameRecord& r = std::get<GameRecord>(read);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(r.board, (BoardSize{8, 7}));
    EXPECT_EQ(r.columns, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(r.players[kRed].computer);
    EXPECT_FALSE(r.players[kYellow].computer);
}

// Every text that is not a game names its line and why; nothing of it is taken.
TEST(GameRecord, RefusesDamagedTextsNamingTheirLine) {
    const struct {
        const char* what;
        // A std::string keeps the zero byte of the binary case, whose length of 5 is given
        // explicitly; a plain C string would end at that byte.
        std::string text;
        // Lines count from 1. When something is missing at the end, the line after the last
        // newline is named: four header lines plus "# mosse: 3" give 6. For the huge file it is
        // the line holding the first byte past kMaxBytes.
        int line;
        // Only a fragment of the message, searched for anywhere in it.
        const char* says;
    } cases[] = {
        {"empty", "", 1, "il file è vuoto"},
        {"another file", "[General]\nnick=Anna\n", 1, "non è l'inizio di una partita"},
        {"a later version", "# Tarvo Quinzo 4 partita 2\n", 1, "la versione 2 non è conosciuta"},
        {"binary", kHeader + "# mosse: 1\n" + std::string("4\0\x01\x02\n", 5), 6, "non sono testo"},
        {"bad UTF-8", kHeader + "# data: \xff\xfe\n# mosse: 0\n", 5, "non sono testo"},
        {"a cut UTF-8 character", kHeader + "# data: caff\xc3", 5, "non sono testo"},
        {"a huge line", kHeader + "# data: " + std::string(600, 'a') + "\n", 5, "più lunga di 512"},
        {"a huge file", kHeader + std::string(70000, '\n'),
         int(GameRecord::kMaxBytes - kHeader.size()) + 5, "più grande di 64 KB"},
        {"no board", "# Tarvo Quinzo 4 partita 1\n# mosse: 0\n", 3,
         "finisce prima della riga «griglia»"},
        {"a board of no size", "# Tarvo Quinzo 4 partita 1\n# griglia: 3x3\n", 2,
         "la griglia «3x3» non si può giocare"},
        {"a board too large", "# Tarvo Quinzo 4 partita 1\n# griglia: 99999999x2\n", 2,
         "non si può giocare"},
        {"a board without x", "# Tarvo Quinzo 4 partita 1\n# griglia: 7 per 6\n", 2,
         "non si può giocare"},
        {"a key given twice", kHeader + "# griglia: 7x6\n", 5,
         "«griglia» è già stata data alla riga 2"},
        {"a player of no kind", "# Tarvo Quinzo 4 partita 1\n# rosso: Anna\n", 2,
         "«Anna» non è un giocatore"},
        {"two computers",
         "# Tarvo Quinzo 4 partita 1\n# rosso: computer Facile\n# giallo: computer Medio\n", 3,
         "non possono essere entrambi il computer"},
        {"a colour of no kind", kHeader + "# apre: verde\n", 5, "«verde» non è un colore"},
        {"a count of no kind", kHeader + "# mosse: tante\n", 5, "«tante» non è un numero"},
        {"no moves line", kHeader + "# mosse: 3\n", 6, "finisce prima della riga «mosse»"},
        {"no count", kHeader + "444\n", 6, "finisce prima della riga «mosse»"},
        {"cut moves", kHeader + "# mosse: 9\n4453\n", 6,
         "ci sono 4 mosse, ma la riga 5 ne annuncia 9"},
        {"two moves lines", kHeader + "# mosse: 2\n44\n45\n", 7, "già state date alla riga 6"},
        {"not a column", kHeader + "# mosse: 3\n4-4\n", 6, "la mossa 2 («-») non è una colonna"},
        {"off the board", kHeader + "# mosse: 2\n48\n", 6,
         "la mossa 2 è nella colonna 8, che una griglia di 7 colonne non ha"},
        {"a full column", kHeader + "# mosse: 7\n1111111\n", 6,
         "la mossa 7 è nella colonna 1, che è già piena"},
        {"a move after a four", kHeader + "# mosse: 8\n12121213\n", 6,
         "la mossa 8 viene dopo la fine della partita, alla mossa 7"},
    };
    for (const auto& c : cases) {
        const auto read = GameRecord::read(c.text);
        // A text wrongly accepted ends the test here, since the next line would throw without an
        // Error to get.
        ASSERT_TRUE(std::holds_alternative<GameRecord::Error>(read)) << c.what;
        const GameRecord::Error& e = std::get<GameRecord::Error>(read);
        EXPECT_EQ(e.line, c.line) << c.what << ": " << e.text;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and that the number in the message agrees with the line field.
        EXPECT_EQ(e.text.rfind("Riga " + std::to_string(e.line) + ": ", 0), 0u) << c.what;
        EXPECT_NE(e.text.find(c.says), std::string::npos) << c.what << ": " << e.text;
    }
}

// The rules of the program that reads: a board it does not offer, a level it does not know.
TEST(GameRecord, RefusesWhatTheReaderCannotPlay) {
    GameRecord::Rules rules;
    rules.boardAllowed = [](BoardSize b) { return b == BoardSize{10, 10} || b == BoardSize{7, 6}; };
    rules.levelKnown = [](std::string_view level) { return level == "Difficile"; };
    // Reduces either outcome to one string, so that acceptance and the exact refusal are compared
    // alike.
    const auto read = [&](const std::string& text) {
        const auto r = GameRecord::read(text, rules);
        return std::holds_alternative<GameRecord::Error>(r) ? std::get<GameRecord::Error>(r).text
                                                            : std::string("read");
    };
    // Shows that these rules do let a game through: 7x6 and "Difficile" are both allowed.
    EXPECT_EQ(read(kHeader + "# mosse: 0\n"), "read");
    EXPECT_EQ(read("# Tarvo Quinzo 4 partita 1\n# griglia: 11x10\n"),
              "Riga 2: la griglia «11x10» non si può giocare");
    EXPECT_EQ(read("# Tarvo Quinzo 4 partita 1\n# giallo: computer Perfettissimo\n"),
              "Riga 2: «computer Perfettissimo» non è un giocatore: serve «persona» o «computer» "
              "con il livello");
}

}  // namespace
}  // namespace tq4
