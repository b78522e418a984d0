#pragma once

// tq4-engine: scores positions read one a line, for analysis and for checking the engine
// against the standard benchmark. The program's main is a thin shell over these functions,
// which the tests call directly.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ComputerLevel.h"

namespace tq4::tool {

struct EngineOptions {
    int width = 10;
    int height = 10;
    bool weak = false;
    bool analyze = false;
    std::optional<int> timeMs;  // budget per position, > 0
    std::optional<ComputerLevel> level;
    bool help = false;
    // The opening book Difficile plays from off the game's board. Named by --book, a book
    // that cannot be read is an error; the default one (see bookFileName) only when it
    // exists and cannot be read.
    std::string book;
    bool bookNamed = false;
    bool noBook = false;
    // --make-book FILE: builds the book of the board instead of reading positions.
    std::string makeBook;
    int bookMoves = 8;
    int threads = 0;  // 0: one a processor
    // --make-perfect-book FILE: builds the perfect player's book of the board instead; a
    // position settled within --leaf-ms by a solver with an empty table stays out of it.
    std::string makePerfectBook;
    int leafMs = 150;
    bool bookMovesNamed = false;
};

// The file name of the default book of a board, looked for beside the program.
std::string bookFileName(int width, int height);

// The options of the command line (without the program name). On a bad option, a bad
// value or a combination that makes no sense, returns nullopt and puts the reason in `error`.
std::optional<EngineOptions> parseEngineOptions(const std::vector<std::string>& args,
                                                std::string& error);

// The text of --help.
const char* engineHelp();

// Reads positions from `in` until its end and answers each on one line of `out`. A line
// that is not a position gets an error on `err` naming its line number and an empty line
// on `out`, and the next line is read. Returns the number of such lines, or -1 when the
// book cannot be read (then nothing is read or answered). Never throws on input; requires
// options as parseEngineOptions returns them.
int runEngine(const EngineOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

// Builds the book options.makeBook names, telling its progress on `err`, and writes it
// whole or not at all (through a temporary file beside it). Returns 0, or 1 with the
// reason on `err` when the file cannot be written. Requires options as
// parseEngineOptions returns them, with makeBook set.
int makeBook(const EngineOptions& options, std::ostream& err);

// Builds the perfect player's book options.makePerfectBook names, positions of at most
// --book-moves moves (when given; all otherwise), telling each round on `err` and writing the
// rounds done so far after each (through a temporary file beside it), so that a build
// stopped early leaves a whole book. Returns 0, or 1 with the reason on `err` when the file
// cannot be written. Requires options as parseEngineOptions returns them, with
// makePerfectBook set.
int makePerfectBook(const EngineOptions& options, std::ostream& err);

}  // namespace tq4::tool
