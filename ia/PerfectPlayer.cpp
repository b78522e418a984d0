#include "PerfectPlayer.h"

#include <cassert>
#include <cstdio>
#include <string>

// The 7 x 6 book, ia/books/perfect-7x6.tq4perf, as bytes of the program: the game needs no
// file beside it.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global tq4_perfect_book_7x6_begin\n"
    "tq4_perfect_book_7x6_begin:\n"
    ".incbin \"" TQ4_PERFECT_BOOK_7X6
    "\"\n"
    ".global tq4_perfect_book_7x6_end\n"
    "tq4_perfect_book_7x6_end:\n"
    ".previous\n");
// NOLINTBEGIN(readability-identifier-naming): the assembler's symbols above
extern "C" const unsigned char tq4_perfect_book_7x6_begin[];
extern "C" const unsigned char tq4_perfect_book_7x6_end[];
// NOLINTEND(readability-identifier-naming)

namespace tq4::engine {

PerfectPlayer::PerfectPlayer(const Geometry<std::uint64_t>& g, const PerfectBook& book,
                             int solverLog2)
    : book_(book), solver_(g, solverLog2) {
    assert(book.width() == g.width && book.height() == g.height);
}

std::optional<PerfectPlayer::Choice> PerfectPlayer::choose(const Position<std::uint64_t>& p,
                                                           const Limits& limits) {
    assert(p.possible() != 0);
    if (const auto entry = book_.find(p)) return Choice{entry->column, entry->score, true};
    const auto move = solver_.solveMove(p, limits);
    if (!move) return std::nullopt;
    return Choice{move->column, move->score, false};
}

const PerfectBook* builtInPerfectBook(int width, int height) {
    if (width != 7 || height != 6) return nullptr;
    static const std::optional<PerfectBook> book = [] {
        std::string error;
        auto read = PerfectBook::read(
            tq4_perfect_book_7x6_begin,
            static_cast<std::size_t>(tq4_perfect_book_7x6_end - tq4_perfect_book_7x6_begin), error);
        // The build checks the file with the tests; a broken one only loses the level.
        if (!read) std::fprintf(stderr, "the perfect player's 7x6 book: %s\n", error.c_str());
        return read;
    }();
    return book ? &*book : nullptr;
}

}  // namespace tq4::engine
