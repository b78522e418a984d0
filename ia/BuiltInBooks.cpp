// The books of 7 x 6 as bytes of the program, so that the game needs no file beside it:
// Perfetto's (ia/books/perfect-7x6.tq4perf) and Difficile's opening book
// (ia/books/book-7x6.tq4book), which the analysis reads for the value of the first moves.

#include <cstdio>
#include <sstream>
#include <string>

#include "OpeningBook.h"
#include "PerfectPlayer.h"

asm(".section .rodata\n"
    ".balign 16\n"
    ".global tq4_perfect_book_7x6_begin\n"
    "tq4_perfect_book_7x6_begin:\n"
    ".incbin \"" TQ4_PERFECT_BOOK_7X6
    "\"\n"
    ".global tq4_perfect_book_7x6_end\n"
    "tq4_perfect_book_7x6_end:\n"
    ".balign 16\n"
    ".global tq4_opening_book_7x6_begin\n"
    "tq4_opening_book_7x6_begin:\n"
    ".incbin \"" TQ4_BOOK_7X6
    "\"\n"
    ".global tq4_opening_book_7x6_end\n"
    "tq4_opening_book_7x6_end:\n"
    ".previous\n");
// NOLINTBEGIN(readability-identifier-naming): the assembler's symbols above
extern "C" const unsigned char tq4_perfect_book_7x6_begin[];
extern "C" const unsigned char tq4_perfect_book_7x6_end[];
extern "C" const unsigned char tq4_opening_book_7x6_begin[];
extern "C" const unsigned char tq4_opening_book_7x6_end[];
// NOLINTEND(readability-identifier-naming)

namespace tq4::engine {

// The build checks both files with the tests; a broken one only loses what reads it.
const PerfectBook* builtInPerfectBook(int width, int height) {
    if (width != 7 || height != 6) return nullptr;
    static const std::optional<PerfectBook> book = [] {
        std::string error;
        auto read = PerfectBook::read(
            tq4_perfect_book_7x6_begin,
            static_cast<std::size_t>(tq4_perfect_book_7x6_end - tq4_perfect_book_7x6_begin), error);
        if (!read) std::fprintf(stderr, "the perfect player's 7x6 book: %s\n", error.c_str());
        return read;
    }();
    return book ? &*book : nullptr;
}

const OpeningBook* builtInOpeningBook(int width, int height) {
    if (width != 7 || height != 6) return nullptr;
    static const std::optional<OpeningBook> book = [] {
        std::istringstream in(std::string(
            reinterpret_cast<const char*>(tq4_opening_book_7x6_begin),
            static_cast<std::size_t>(tq4_opening_book_7x6_end - tq4_opening_book_7x6_begin)));
        std::string error;
        auto read = OpeningBook::read(in, error);
        if (!read) std::fprintf(stderr, "the 7x6 opening book: %s\n", error.c_str());
        return read;
    }();
    return book ? &*book : nullptr;
}

}  // namespace tq4::engine
