// The opening book: what the builder writes agrees with the exact solver on every position
// it covers, the file reads back as it was written, and a file that is not a book is refused
// with its reason. The shipped 7 x 6 book holds what the builder would make.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HardPlayer.h"
#include "OpeningBook.h"
#include "Solver.h"

namespace tq4::engine {
namespace {

using Bits64 = std::uint64_t;
using Value = OpeningBook::Value;

int signOf(Value v) {
    return static_cast<int>(v) - 1;
}

// Every position of g a game reaches with at most maxMoves moves, in both orientations.
std::vector<Position<Bits64>> reachable(const Geometry<Bits64>& g, int maxMoves) {
    std::vector<Position<Bits64>> all{Position<Bits64>(g)};
    std::set<Bits64> seen{all[0].key()};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Position<Bits64> p = all[i];
        if (p.moves() == maxMoves) continue;
        for (int c = 0; c < g.width; ++c) {
            if (!p.canPlay(c) || p.isWinningColumn(c)) continue;
            Position<Bits64> child = p;
            child.playColumn(c);
            if (child.moves() < g.cells && seen.insert(child.key()).second) all.push_back(child);
        }
    }
    return all;
}

// The weak value of playing `column` in p, by the solver.
int valueOfPlaying(Solver<Bits64>& solver, const Position<Bits64>& p, int column) {
    if (p.isWinningColumn(column)) return 1;
    Position<Bits64> child = p;
    child.playColumn(column);
    if (child.moves() == p.geometry().cells) return 0;
    return -*solver.solve(child, true);
}

// Checks p's entry against the solver: the value, and a column that keeps it.
void expectAgrees(const OpeningBook& book, Solver<Bits64>& solver, const Position<Bits64>& p,
                  const std::string& where) {
    const auto entry = book.find(p);
    ASSERT_TRUE(entry) << where;
    const int value = *solver.solve(p, true);
    EXPECT_EQ(signOf(entry->value), value) << where;
    ASSERT_TRUE(entry->column >= 0 && entry->column < p.geometry().width &&
                p.canPlay(entry->column))
        << where;
    if (value >= 0) {
        EXPECT_EQ(valueOfPlaying(solver, p, entry->column), value) << where;
    }
}

// Small boards, some with every position up to the full board: the builder's leaves come
// from the solver and the rest from their children, mirror images share an entry, and a
// full board is a draw.
TEST(OpeningBook, EveryEntryAgreesWithTheSolver) {
    struct Case {
        int width, height, maxMoves, threads;
    };
    const Case cases[] = {{4, 4, 16, 1}, {5, 4, 8, 3}, {3, 3, 9, 2}};
    for (const Case& c : cases) {
        const std::string board = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Geometry<Bits64> g(c.width, c.height);
        const OpeningBook book = OpeningBook::build(g, c.maxMoves, c.threads, 16);
        Solver<Bits64> solver(g, 16);
        const auto all = reachable(g, c.maxMoves);
        std::set<Bits64> canonical;
        for (const auto& p : all) {
            canonical.insert(std::min(p.key(), OpeningBook::mirrorKey(g, p.key())));
            expectAgrees(book, solver, p, board + " key " + std::to_string(p.key()));
        }
        EXPECT_EQ(book.size(), canonical.size()) << board;
        EXPECT_EQ(book.maxMoves(), c.maxMoves);
    }
}

TEST(OpeningBook, HoldsNothingPastItsMovesNorOfAnotherBoard) {
    const Geometry<Bits64> g(5, 4), other(4, 5);
    const OpeningBook book = OpeningBook::build(g, 3, 1, 12);
    Position<Bits64> p(g);
    for (const int c : {2, 2, 1}) p.playColumn(c);
    EXPECT_TRUE(book.find(p));
    p.playColumn(3);
    EXPECT_FALSE(book.find(p));
    EXPECT_FALSE(book.find(Position<Bits64>(other)));
}

std::string bytesOf(const OpeningBook& book) {
    std::ostringstream out;
    book.write(out);
    return out.str();
}

std::optional<OpeningBook> readBytes(const std::string& bytes, std::string& error) {
    std::istringstream in(bytes);
    return OpeningBook::read(in, error);
}

TEST(OpeningBook, ReadsBackWhatItWrites) {
    const Geometry<Bits64> g(5, 4);
    const OpeningBook book = OpeningBook::build(g, 6, 2, 14);
    std::string error;
    const auto back = readBytes(bytesOf(book), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->size(), book.size());
    EXPECT_EQ(bytesOf(*back), bytesOf(book));
    for (const auto& p : reachable(g, 6)) {
        const auto a = book.find(p), b = back->find(p);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->value, b->value);
        EXPECT_EQ(a->column, b->column);
    }
}

// A file of the given header fields and entries, as the format describes it.
std::string fileOf(int width, int height, int maxMoves, const std::vector<Bits64>& keys,
                   const std::vector<std::uint8_t>& entries, std::uint32_t count) {
    std::string s = "TQ4BOOK1";
    s += static_cast<char>(width);
    s += static_cast<char>(height);
    s += static_cast<char>(maxMoves);
    s += '\0';
    for (int i = 0; i < 4; ++i) s += static_cast<char>((count >> (8 * i)) & 0xff);
    for (const Bits64 k : keys)
        for (int i = 0; i < 8; ++i) s += static_cast<char>((k >> (8 * i)) & 0xff);
    for (const std::uint8_t e : entries) s += static_cast<char>(e);
    return s;
}

Bits64 keyOf(const Geometry<Bits64>& g, const std::string& moves) {
    Position<Bits64> p(g);
    for (const char ch : moves) p.play(p.possible() & g.column(ch - '1'));
    return p.key();
}

TEST(OpeningBook, RefusesAFileThatIsNotABook) {
    const Geometry<Bits64> g(4, 4);
    const Bits64 empty = keyOf(g, "");
    const Bits64 right = keyOf(g, "4");  // its mirror image, a token in column 1, is the smaller
    const Bits64 centre = keyOf(g, "2");
    const std::string good = fileOf(4, 4, 8, {centre}, {2 << 6 | 1}, 1);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // a part of the error
    };
    const Case cases[] = {
        {"empty", "", "header"},
        {"another magic", "TQ4BOOK2" + good.substr(8), "TQ4BOOK1"},
        {"a board past 64 bits", fileOf(10, 10, 8, {}, {}, 0), "64 bits"},
        {"more moves than cells", fileOf(4, 4, 17, {}, {}, 0), "17 moves"},
        {"a count past any book", fileOf(4, 4, 8, {}, {}, 0xffffffffu), "more than any"},
        {"one byte short", good.substr(0, good.size() - 1), "shorter"},
        {"one byte more", good + "x", "longer"},
        {"keys out of order", fileOf(4, 4, 8, {centre, empty}, {2 << 6 | 1, 2 << 6 | 1}, 2),
         "not above"},
        {"a zero key", fileOf(4, 4, 8, {0}, {2 << 6}, 1), "no position"},
        {"a bit past the board", fileOf(4, 4, 8, {centre | Bits64{1} << 40}, {2 << 6}, 1),
         "no position"},
        {"not the smaller of a mirror pair", fileOf(4, 4, 8, {right}, {2 << 6 | 1}, 1), "mirror"},
        {"more moves than the header", fileOf(4, 4, 2, {keyOf(g, "223")}, {2 << 6 | 1}, 1),
         "3 moves"},
        {"a four", fileOf(4, 4, 8, {keyOf(g, "1212121")}, {2 << 6 | 2}, 1), "no position a game"},
        {"the tokens of the other side", fileOf(4, 4, 8, {keyOf(g, "2") + 1}, {2 << 6 | 1}, 1),
         "no position a game"},
        {"value 3", fileOf(4, 4, 8, {centre}, {3 << 6 | 1}, 1), "no value"},
        {"a column past the board", fileOf(4, 4, 8, {centre}, {2 << 6 | 5}, 1), "not open"},
        {"a full column", fileOf(4, 4, 8, {keyOf(g, "2222")}, {1 << 6 | 1}, 1), "not open"},
    };
    std::string error;
    ASSERT_TRUE(readBytes(good, error)) << error;
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(readBytes(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

std::optional<OpeningBook> shippedBook() {
    std::ifstream file(TQ4_BOOK_7X6, std::ios::binary);
    std::string error;
    auto book = OpeningBook::read(file, error);
    EXPECT_TRUE(book) << TQ4_BOOK_7X6 << ": " << error;
    return book;
}

// The shipped book covers every 7 x 6 position of up to 8 moves; a random sample of those
// with 8 moves, which the solver settles in a fraction of a second each, agrees with it.
TEST(ShippedBook, CoversEveryOpeningAndAgreesWithTheSolver) {
    const Geometry<Bits64> g(7, 6);
    const auto shipped = shippedBook();
    ASSERT_TRUE(shipped);
    const OpeningBook& book = *shipped;
    ASSERT_EQ(book.maxMoves(), 8);
    std::set<Bits64> canonical;
    std::vector<Position<Bits64>> eight;
    for (const auto& p : reachable(g, 8)) {
        canonical.insert(std::min(p.key(), OpeningBook::mirrorKey(g, p.key())));
        if (p.moves() == 8) eight.push_back(p);
    }
    EXPECT_EQ(book.size(), canonical.size());
    Solver<Bits64> solver(g, 22);
    std::mt19937 random(18);
    for (int i = 0; i < 6; ++i) {
        const auto& p = eight[random() % eight.size()];
        expectAgrees(book, solver, p, "key " + std::to_string(p.key()));
    }
}

// Difficile plays from the book where the search alone misses: after 1 3 2 5 only the
// fourth column keeps the draw. A lost position is still the search's.
TEST(ShippedBook, DifficilePlaysFromIt) {
    const Geometry<Bits64> g(7, 6);
    const auto book = shippedBook();
    ASSERT_TRUE(book);
    HardPlayer<Bits64> player(g, 16, 16);
    player.setBook(&*book);
    const std::atomic<bool> stop{false};
    Position<Bits64> p(g);
    for (const char ch : std::string("1325")) p.playColumn(ch - '1');
    const auto choice = player.choose(p, std::chrono::milliseconds(200), stop);
    EXPECT_TRUE(choice.booked);
    EXPECT_EQ(choice.column, 3);
    // After 4 4 4 4 only the fourth column wins; after 3 and 5 the side to move has lost.
    Position<Bits64> lost(g);
    for (const char ch : std::string("444435")) lost.playColumn(ch - '1');
    ASSERT_EQ(book->find(lost)->value, Value::Loss);
    EXPECT_FALSE(player.choose(lost, std::chrono::milliseconds(50), stop).booked);
}
}  // namespace
}  // namespace tq4::engine
