/*
 * Answers four-in-a-row positions given as lines of moves, and builds the two kinds of book, for a
 * command line. `parseEngineOptions` turns the arguments into options and refuses combinations
 * that do not go together, which the other functions count on. `runEngine` picks 64-bit or 128-bit
 * positions by board size, loads an opening book where one applies and hands the input to a
 * Runner, which replays each line and answers with a score, a score per column or a level's move.
 * `makePerfectBook` and `makeBook` write their results through a temporary file, so a failed write
 * does not replace an earlier book.
 */
#include "EngineTool.h"

#include <atomic>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <thread>
#include <type_traits>

#include "HardPlayer.h"
#include "OpeningBook.h"
#include "PerfectBook.h"
#include "PerfectPlayer.h"
#include "Search.h"
#include "Solver.h"

namespace tq4::tool {

namespace {

using engine::Clock;

// Columns are written 1..9, then A (or a) for the tenth, B for the eleventh and so on.
constexpr int kMaxToolWidth = 9 + 26;

// What a position that is not solved within its budget prints after the sequence.
constexpr const char* kUnprovenMark = "?";
// What --analyze prints for a full column.
constexpr const char* kFullColumnMark = ".";

// Parts of the budget of --time-ms: the exact solver first, then the heuristic search.
constexpr int kSolverSharePercent = 75;
// With --time-ms 1000 the solver stops at 750 ms, the search starts no iteration after 870 (75 +
// 25 * 50 / 100 is 87 in whole numbers) and ends at 1000.
constexpr int kSearchSoftPercent = 50;  // of what is left: no new iteration after it

// The search and solver tables. The solver's 2^21 entries (16 MB) cost a few percent more
// nodes than 2^23 on positions with 30 moves left and save the time the system takes to
// hand out 48 MB more of fresh memory, which the shorter positions never earn back.
constexpr int kSolverTableLog2 = 21;
constexpr int kSearchTableLog2 = 20;
// The table the threads building a book share: 512 MB, which the hours of solving fill.
constexpr int kBookTableLog2 = 26;

// The column of one character of a sequence, or -1.
int columnOf(char ch) {
    // 'Z' gives 34, the last column of a board kMaxToolWidth wide; '0' is no column. Whether this
    // board has the column is for `parse` to check.
    if (ch >= '1' && ch <= '9') return ch - '1';
    if (ch >= 'A' && ch <= 'Z') return 9 + (ch - 'A');
    if (ch >= 'a' && ch <= 'z') return 9 + (ch - 'a');
    return -1;
}

// " S" for a score S; spelt out because GCC 12 warns falsely on " " + std::to_string(S).
std::string scoreText(int score) {
    std::string text(1, ' ');
    text += std::to_string(score);
    return text;
}

// The inverse of `columnOf` for 0 to 34: 8 gives '9' and 9 gives 'A'. Letters always come out in
// upper case.
char columnChar(int c) {
    return c < 9 ? char('1' + c) : char('A' + (c - 9));
}

// True only when the whole text is one number that fits an int: "12x", "+5", " 5" and an empty
// text all fail. A minus sign is accepted, so callers check the lower bound themselves. `value`
// may have changed on failure too: "12x" leaves 12 in it.
bool parseInt(const std::string& s, int& value) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, value);
    return r.ec == std::errc() && r.ptr == end;
}

// The printable form of one character of a line, for error messages.
std::string shown(char ch) {
    // A space falls outside this range as well and shows as byte 0x20, since quotes round it would
    // be easy to misread.
    if (ch >= 0x21 && ch <= 0x7e) return std::string("'") + ch + "'";
    static const char digits[] = "0123456789abcdef";
    // Where char is signed, a byte above 0x7f is negative and would index outside `digits`. Byte
    // 0xc3 gives digits[12] and digits[3], "c3".
    const auto u = static_cast<unsigned char>(ch);
    return std::string("byte 0x") + digits[u >> 4] + digits[u & 15];
}

// Answers lines for one board, with its positions held in Bits. The solver, the search and the
// level's memory are made once and serve line after line. Options and streams are kept by
// reference and the book by pointer, so they must outlive the runner.
template <class Bits>
class Runner {
public:
    Runner(const EngineOptions& o, const engine::OpeningBook* book, std::ostream& out,
           std::ostream& err)
        : options_(o), book_(book), out_(out), err_(err), geo_(o.width, o.height) {}

    // Every input line yields one output line, blank for comments and errors, so a reader can pair
    // the two by number. A bad line does not stop the rest; the result is how many there were.
    int run(std::istream& in) {
        int bad = 0;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // getline takes off the newline only. With Windows line ends the '\r' left behind
            // would be rejected as a move.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A comment (the header of a saved game) gets its empty line and no error.
            if (!line.empty() && line.front() == '#') {
                out_ << '\n';
                continue;
            }
            std::string why;
            const auto p = parse(line, why);
            if (!p) {
                err_ << "line " << number << ": " << why << '\n';
                out_ << '\n';
                ++bad;
            } else if (const auto text = answer(*p)) {
                out_ << line << *text << '\n';
            } else {
                err_ << "line " << number << ": no open column\n";
                out_ << '\n';
                ++bad;
            }
            // Sends this answer before the next line is read, so a program that writes one
            // position and waits for its reply is not left hanging.
            out_.flush();
        }
        return bad;
    }

private:
    // The position a line names, or nullopt with the reason in `why`.
    std::optional<engine::Position<Bits>> parse(const std::string& line, std::string& why) const {
        // An empty line stands for the empty board with --level and --analyze; for a plain score
        // it is an error.
        if (line.empty() && !options_.level && !options_.analyze) {
            why = "empty line: no moves";
            return std::nullopt;
        }
        engine::Position<Bits> p(geo_);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto move = [&] {
                return "move " + std::to_string(i + 1) + " (" + shown(line[i]) + ")";
            };
            // The checks go from the character to the board to the game. `canPlay` and
            // `isWinningColumn` are asked only about a column the board has, and `playColumn` runs
            // only on a legal move that leaves the game open.
            const int c = columnOf(line[i]);
            if (c < 0) {
                why = move() + ": not a column";
                return std::nullopt;
            }
            if (c >= geo_.width) {
                why = move() + ": past the board's " + std::to_string(geo_.width) + " columns";
                return std::nullopt;
            }
            if (!p.canPlay(c)) {
                why = move() + ": the column is full";
                return std::nullopt;
            }
            // Refused even as the last move, so a parsed position never holds a four. On 7x6,
            // 1212121 fails at move 7, where the first player's fourth token in column 1 completes
            // a vertical line.
            if (p.isWinningColumn(c)) {
                why = move() + ": it wins, the game is over";
                return std::nullopt;
            }
            p.playColumn(c);
        }
        return p;
    }

    Clock::time_point deadline(Clock::time_point start, int percent) const {
        // Without --time-ms the deadline never comes and the solver works until it has the answer.
        if (!options_.timeMs) return Clock::time_point::max();
        // N milliseconds at P percent are N * 10 * P microseconds: 200 ms at 75 percent give
        // 150000. The first factor is 64 bits wide so that the product does not overflow an int.
        return start + std::chrono::microseconds(std::int64_t{*options_.timeMs} * 10 * percent);
    }

    // What follows the sequence on its output line; nullopt for --level with no open column.
    std::optional<std::string> answer(const engine::Position<Bits>& p) {
        // Read once per position, so the solver's share, the search's soft limit and the final end
        // are all measured from the same moment.
        const auto start = Clock::now();
        if (options_.level) {
            const int c = levelColumn(p);
            if (c < 0) return std::nullopt;
            return std::string(" ") + columnChar(c);
        }
        std::string text;
        if (options_.analyze) {
            // All columns share one deadline. A hard column may use it up, and a later one then
            // prints the unproven mark unless a win at once, a filled board or the perfect book
            // settles it.
            for (int c = 0; c < geo_.width; ++c) {
                text += ' ';
                if (!p.canPlay(c)) {
                    text += kFullColumnMark;
                } else if (const auto s = columnScore(p, c, deadline(start, 100))) {
                    text += std::to_string(*s);
                } else {
                    text += kUnprovenMark;
                }
            }
            return text;
        }
        if (const auto s =
                solver_.solve(p, options_.weak, {deadline(start, kSolverSharePercent), nullptr}))
            return scoreText(*s);
        // Not solved in time: the heuristic search in what is left of the budget.
        const auto soft = deadline(
            start, kSolverSharePercent + (100 - kSolverSharePercent) * kSearchSoftPercent / 100);
        const auto r = search_.think(p, 200, {deadline(start, 100), nullptr}, soft, false);
        // The search proves who wins but not always how soon (see isProven): enough for
        // --weak, not for the exact score.
        if (options_.weak && engine::isProven(r.score)) return scoreText(r.score > 0 ? 1 : -1);
        // `parse` lets no four through, so a position without a move to offer can only be a draw.
        if (r.column < 0) return " 0";  // a full board: a draw
        return std::string(" ") + kUnprovenMark + ' ' + columnChar(r.column) + ' ' +
               std::to_string(r.score);
    }

    // The score for the side to move of playing column c (open): from the perfect player's
    // book where it holds the position after the move, else by the solver; nullopt when
    // the deadline came first.
    std::optional<int> columnScore(const engine::Position<Bits>& p, int c, Clock::time_point end) {
        // Caught before the move is played, because the book and the solver below are meant for
        // positions without a four. No result beats winning with the next token, hence the highest
        // score.
        if (p.isWinningColumn(c)) return options_.weak ? 1 : solver_.maxScore(p.moves());
        engine::Position<Bits> child = p;
        child.playColumn(c);
        // The move filled the last cell and made no four.
        if (child.moves() == geo_.cells) return 0;
        if constexpr (std::is_same_v<Bits, std::uint64_t>) {
            // The book takes 64-bit positions, so this lookup is compiled for those only. An entry
            // is for the opponent, who moves next: 5 becomes -5, and --weak reduces that to 0 - 1
            // = -1.
            if (const auto* book = engine::builtInPerfectBook(geo_.width, geo_.height))
                if (const auto entry = book->find(child)) {
                    const int score = -entry->score;
                    return options_.weak ? (score > 0) - (score < 0) : score;
                }
        }
        // The same turn of sign: -3 for the opponent is 3 for the side that plays column c.
        if (const auto s = solver_.solve(child, options_.weak, {end, nullptr})) return -*s;
        return std::nullopt;
    }

    // The column the chosen level plays, or -1 when none is open. On the game's board
    // through the game's own entry point; elsewhere (Difficile only) the same player on
    // this board.
    int levelColumn(const engine::Position<Bits>& p) {
        // The game's entry points take no opening book, so off kWindowBoard Hard gets a player of
        // its own that can be given one. It is made at the first line that needs it and keeps its
        // tables for later lines.
        if (BoardSize{geo_.width, geo_.height} != kWindowBoard &&
            *options_.level == ComputerLevel::Hard) {
            if (!hard_) {
                hard_ = std::make_unique<engine::HardPlayer<Bits>>(geo_, kSearchTableLog2,
                                                                   kSolverTableLog2);
                // May be null, when `runEngine` loaded no book.
                hard_->setBook(book_);
            }
            // Nothing sets this flag, so the budget alone ends the choice.
            const std::atomic<bool> stop{false};
            return hard_
                ->choose(
                    p, options_.timeMs ? std::chrono::milliseconds(*options_.timeMs) : kHardBudget,
                    stop)
                .column;
        }
        // The game's entry points take a Grid, so the position is copied into one cell by cell.
        Grid g(geo_.width, geo_.height);
        for (int x = 0; x < geo_.width; ++x) {
            for (int r = 0; r < geo_.height; ++r) {
                // Bit r above a column's bottom is the row r from below, while Grid counts from
                // the top: on 6 rows, r = 0 goes to row 5.
                const Bits b = geo_.bottomOf(x) << r;
                // Tokens stack without gaps, so the first empty cell ends the column.
                if (!(p.tokens() & b)) break;
                // After 3 moves yellow is to move: its own tokens compare true with false and come
                // out yellow, the others false with false and come out red.
                const bool ownToken = (p.own() & b) != 0;
                // The side to move is red after an even number of moves.
                const bool red = ownToken == (p.moves() % 2 == 0);
                g.set(x, g.height() - 1 - r, red ? kRed : kYellow);
            }
        }
        const Byte colour = p.moves() % 2 == 0 ? kRed : kYellow;
        const std::atomic<bool> stop{false};
        // --time-ms changes Hard's budget only; the other levels keep their own limits. The fixed
        // seed 1 starts the random pick of Easy and Medium from the same point on each line.
        const int c = options_.timeMs && *options_.level == ComputerLevel::Hard
                          ? chooseHardMove(g, colour, std::chrono::milliseconds(*options_.timeMs),
                                           stop, memory_)
                          : chooseComputerMove(g, colour, *options_.level, stop, 1, memory_);
        // `answer` takes a negative column as no move, so kNoMove is mapped to -1 whatever its own
        // value.
        return c == kNoMove ? -1 : c;
    }

    const EngineOptions& options_;
    const engine::OpeningBook* book_;
    std::ostream& out_;
    std::ostream& err_;
    // Must stay above `solver_`, `search_` and `hard_`, which are built on it: members are
    // initialised in order of declaration and destroyed in reverse.
    engine::Geometry<Bits> geo_;
    engine::Solver<Bits> solver_{geo_, kSolverTableLog2};
    engine::Search<Bits> search_{geo_, kSearchTableLog2};
    PlayerMemory memory_;  // the level's, kept from line to line as one game's moves would
    std::unique_ptr<engine::HardPlayer<Bits>> hard_;  // the same off the game's board
};

}  // namespace

// Nothing ties this text to the parser. A changed option, limit or default has to be changed here
// by hand as well.
const char* engineHelp() {
    return R"(Usage: tq4-engine [OPTION]...
Reads four-in-a-row positions from standard input, one a line, and prints for each the
sequence and its score for the side to move under perfect play.

A position is the sequence of columns played from the empty board, one character a move:
1 to 9 for the first nine columns, A (or a) for the tenth, B for the eleventh, and so on.
The first move is the first player's. A line starting with # is a comment and gets an empty
line, so a game saved by the game reads as the position it reached. A line that is not a position (empty, an unknown
character, a column past the board or full, a move after a four, a last move that makes
four) gets an error on standard error naming its line number and an empty line on standard
output; the other lines are still answered, and the exit status is 1.

Scores: a win of the side to move with its k-th own token scores W*H/2 + 1 - k, a draw 0,
a loss the negative of the winner's score (on 7x6: 22 - k).

Options:
  --board WxH     the board, W columns by H rows (default 10x10; W*(H+1) <= 128, W <= 35)
  --weak          print only 1, 0 or -1: win, draw or loss for the side to move
  --analyze       print one score per column, for playing that column now;
                  a full column prints "."; an empty line is the empty board. On 7x6
                  the perfect player's book answers the first moves at once
  --time-ms N     a budget of N milliseconds per position. A position not solved within it
                  prints "SEQUENCE ? C H": "?" marks the score as not proven, C is the best
                  column found and H the search's estimate for the side to move (positive:
                  better for it). Beyond 100000 (or -100000) the win (or loss) itself is
                  proven, though not how soon. With --analyze, a column not solved in time
                  prints "?". With --level difficile, the level's budget.
  --level L       print the column that level L (facile, medio, difficile or perfetto)
                  plays for the side to move, in the same characters as the input; an empty
                  line is the empty board. Perfetto plays on 7x6 only, the others on any
                  board
  --book FILE     the opening book Difficile plays from off the 10x10 board (default:
                  book-WxH.tq4book beside the program, when there is one)
  --no-book       no opening book
  --make-book FILE  instead of reading positions, build the book of the board into FILE:
                  every position of at most --book-moves N moves (default 8) solved, by the
                  exact solver on --threads N threads (default one a processor). On 7x6 with
                  8 moves: 91,295 positions to solve, 2.5 hours of one processor, 1.2 MB.
  --make-perfect-book FILE  build the book of the perfect player ("Perfetto") of the
                  board into FILE: the positions its games meet (its own moves fixed, every
                  reply of the other side) that a solver with an empty table does not settle
                  within --leaf-ms N milliseconds (default 150), and every position of at
                  most 3 moves; --book-moves N limits them to N moves. Writes the book after
                  each number of moves. On 7x6, 6 threads: see the README
  --help          print this text and exit

Without --time-ms a position is solved exactly, however long it takes; on 10x10 that is only
practical near the end of a game.
)";
}

// Reads the arguments from left to right, a later value replacing an earlier one, and then checks
// how the options combine. On failure it returns nullopt with the reason in `error`, and the
// options read so far are lost.
std::optional<EngineOptions> parseEngineOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    EngineOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // `a` stays bound to the option while ++i moves on to its value, so a message can name
        // both. The value is taken as it stands, even when it starts with "--".
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help") {
            // Reading goes on, so a wrong argument further along still gives an error instead of
            // the help.
            o.help = true;
        } else if (a == "--weak") {
            o.weak = true;
        } else if (a == "--analyze") {
            o.analyze = true;
        } else if (a == "--board" && hasValue) {
            const std::string& v = args[++i];
            const auto x = v.find_first_of("xX");
            int w = 0, h = 0;
            // The test for a missing x comes first, since the two substr calls rely on its place.
            // 10x10 needs 10 * 11 = 110 bits and passes; 12x10 would need 132 and does not.
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) ||
                !parseInt(v.substr(x + 1), h) || !engine::fits(w, h, engine::kMaxBits) ||
                w > kMaxToolWidth || w * h < 1) {
                error = "--board wants WxH with W*(H+1) <= 128 and W <= 35, not '" + v + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--time-ms" && hasValue) {
            int n = 0;
            if (!parseInt(args[++i], n) || n < 1) {
                error = "--time-ms wants a whole number of milliseconds, at least 1, not '" +
                        args[i] + "'";
                return std::nullopt;
            }
            o.timeMs = n;
        } else if (a == "--level" && hasValue) {
            o.level = levelFromName(args[++i]);
            if (!o.level) {
                error = "--level wants facile, medio, difficile or perfetto, not '" + args[i] + "'";
                return std::nullopt;
            }
        } else if (a == "--book" && hasValue) {
            o.book = args[++i];
            // Kept apart from the name because `runEngine` treats a missing file as an error only
            // when the user asked for it.
            o.bookNamed = true;
        } else if (a == "--no-book") {
            o.noBook = true;
        } else if (a == "--make-book" && hasValue) {
            o.makeBook = args[++i];
        } else if (a == "--make-perfect-book" && hasValue) {
            o.makePerfectBook = args[++i];
        } else if (a == "--leaf-ms" && hasValue) {
            if (!parseInt(args[++i], o.leafMs) || o.leafMs < 1) {
                error = "--leaf-ms wants a whole number of milliseconds, at least 1, not '" +
                        args[i] + "'";
                return std::nullopt;
            }
        } else if ((a == "--book-moves" || a == "--threads") && hasValue) {
            int n = 0;
            // At least one thread is needed, whereas 0 moves is a valid limit: it leaves just the
            // empty board.
            if (!parseInt(args[++i], n) || n < (a == "--threads" ? 1 : 0)) {
                error = a + " wants a whole number" + (a == "--threads" ? ", at least 1" : "") +
                        ", not '" + args[i] + "'";
                return std::nullopt;
            }
            (a == "--threads" ? o.threads : o.bookMoves) = n;
            // Lets `makePerfectBook` tell a limit the user gave from the default, which it does
            // not use.
            if (a == "--book-moves") o.bookMovesNamed = true;
        } else if (a == "--board" || a == "--time-ms" || a == "--level" || a == "--book" ||
                   a == "--make-book" || a == "--book-moves" || a == "--threads" ||
                   a == "--make-perfect-book" || a == "--leaf-ms") {
            // Reached when one of these is the last argument; with a value after it, a branch
            // above has taken it.
            error = a + " wants a value";
            return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // The checks between options wait until all are read, so they hold whatever the order on the
    // command line.
    if (o.bookNamed && o.noBook) {
        error = "--book goes with no --no-book";
        return std::nullopt;
    }
    if (!o.makeBook.empty() && !o.makePerfectBook.empty()) {
        error = "--make-book and --make-perfect-book go one at a time";
        return std::nullopt;
    }
    if (!o.makeBook.empty() || !o.makePerfectBook.empty()) {
        if (o.level || o.weak || o.analyze || o.timeMs || o.bookNamed || o.noBook) {
            error =
                "--make-book and --make-perfect-book go with --board, --book-moves, "
                "--threads and --leaf-ms only";
            return std::nullopt;
        }
        // Both builders work on 64-bit positions. 8x7 takes exactly 64 bits and passes; 8x8 takes
        // 72.
        if (!engine::fits(o.width, o.height, 64)) {
            error = "--make-book wants a board of at most 64 bits: W*(H+1) <= 64";
            return std::nullopt;
        }
        if (o.bookMoves > o.width * o.height) {
            error = "--book-moves wants at most the board's " + std::to_string(o.width * o.height) +
                    " cells";
            return std::nullopt;
        }
    }
    if (o.level && (o.weak || o.analyze)) {
        error = "--level goes with neither --weak nor --analyze";
        return std::nullopt;
    }
    // Perfect is the one level that `levelsFor` leaves out on some boards, which is why the
    // message can name it.
    if (o.level && !levelsFor(o.width, o.height).offers(*o.level)) {
        error = "--level perfetto plays on 7x6 only";
        return std::nullopt;
    }
    return o;
}

// For example "book-7x6.tq4book", the name the help text gives for the default book.
std::string bookFileName(int width, int height) {
    return "book-" + std::to_string(width) + "x" + std::to_string(height) + ".tq4book";
}

// Returns the number of lines that got an error, or -1 with a message when the book cannot be
// used, in which case no input is read.
int runEngine(const EngineOptions& options, std::istream& in, std::ostream& out,
              std::ostream& err) {
    if (engine::fits(options.width, options.height, 64)) {
        // Only Difficile off the game's board plays from a book.
        std::optional<engine::OpeningBook> book;
        const bool wanted = options.level && !options.noBook && !options.book.empty() &&
                            BoardSize{options.width, options.height} != kWindowBoard;
        std::ifstream file;
        if (wanted) file.open(options.book, std::ios::binary);
        // A file that opens must be a readable book of this very board, whether named or default.
        // A default file that is absent is passed over, and play goes on without a book.
        if (wanted && file) {
            std::string error;
            book = engine::OpeningBook::read(file, error);
            if (!book) {
                err << "book " << options.book << ": " << error << '\n';
                return -1;
            }
            if (book->width() != options.width || book->height() != options.height) {
                err << "book " << options.book << ": a book of " << book->width() << 'x'
                    << book->height() << ", not of the board\n";
                return -1;
            }
        } else if (wanted && options.bookNamed) {
            err << "book " << options.book << ": cannot be opened\n";
            return -1;
        }
        // The runner keeps a bare pointer into `book`, which is declared before it in the same
        // block and so is destroyed after it.
        Runner<std::uint64_t> runner(options, book ? &*book : nullptr, out, err);
        return runner.run(in);
    }
    // Boards of more than 64 bits, the default 10x10 with its 110 among them, run without an
    // opening book.
    Runner<engine::Bits128> runner(options, nullptr, out, err);
    return runner.run(in);
}

namespace {

// Writes `write`'s output to `file` whole or not at all, through a temporary file beside
// it. False with the reason on `err` when it cannot be written.
template <class Writer>
bool writeWhole(const std::string& file, const Writer& write, std::ostream& err) {
    const std::string temporary = file + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        write(out);
        // Buffered data may reach the disk only now. Checking after close also catches a full
        // disk, and a file that never opened, since the stream keeps its failed state.
        out.close();
        if (!out) {
            err << file << ": cannot be written\n";
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The finished file takes the final name in one step. When that fails, the temporary file is
    // removed so that no partial name stays behind.
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        err << file << ": cannot be written\n";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Builds round by round, one number of moves after another, and reports and saves after each
// round. Returns 0, or 1 when the book could not be written.
int makePerfectBook(const EngineOptions& options, std::ostream& err) {
    assert(!options.makePerfectBook.empty());
    const engine::Geometry<std::uint64_t> g(options.width, options.height);
    engine::PerfectBook::Settings settings;
    settings.threads = options.threads > 0 ? options.threads : engine::availableCores();
    settings.leafBudget = std::chrono::milliseconds(options.leafMs);
    // Unless --book-moves was given, the limit is the number of cells, which is no limit at all.
    settings.maxMoves = options.bookMovesNamed ? options.bookMoves : g.cells;
    const auto start = Clock::now();
    bool written = true;
    const auto book = engine::PerfectBook::build(
        g, settings,
        [&](const engine::PerfectBook::Round& round, const engine::PerfectBook& soFar) {
            err << round.moves << " moves: " << round.positions << " positions, " << round.kept
                << " kept, the slowest left out " << round.slowestLeft.count() << " ms; "
                << soFar.size() << " in the book, "
                << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()
                << " s\n";
            err.flush();
            // Each round replaces the file with the whole book so far, so a build that is
            // interrupted leaves the rounds already done. After one failed write the && skips the
            // later ones, and the function returns 1.
            written = written && writeWhole(
                                     options.makePerfectBook,
                                     [&](std::ostream& out) { soFar.write(out); }, err);
        });
    if (!written) return 1;
    err << options.makePerfectBook << ": " << book.size() << " positions of " << options.width
        << 'x' << options.height << " with at most " << book.maxMoves() << " moves\n";
    return 0;
}

// Unlike `makePerfectBook`, writes once, when every position is solved: an interrupted build
// leaves no book. Returns 0, or 1 when the file cannot be written.
int makeBook(const EngineOptions& options, std::ostream& err) {
    assert(!options.makeBook.empty());
    const engine::Geometry<std::uint64_t> g(options.width, options.height);
    // A count of 0 or less stands for one thread a processor.
    const int threads = options.threads > 0 ? options.threads : engine::availableCores();
    const auto start = Clock::now();
    auto lastTold = start;
    const auto book = engine::OpeningBook::build(
        g, options.bookMoves, threads, kBookTableLog2, [&](std::size_t solved, std::size_t total) {
            const auto now = Clock::now();
            // Speaks at most once in ten seconds, except for the last position, where solved
            // equals total and the line is always printed.
            if (solved < total && now - lastTold < std::chrono::seconds(10)) return;
            lastTold = now;
            err << "solved " << solved << " of the " << total << " positions of "
                << options.bookMoves << " moves, "
                << std::chrono::duration_cast<std::chrono::seconds>(now - start).count() << " s\n";
        });
    const std::string temporary = options.makeBook + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        book.write(file);
        // Closed before the check, so that an error in writing the last buffered bytes is seen
        // while the old book is still in place.
        file.close();
        if (!file) {
            err << options.makeBook << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), options.makeBook.c_str()) != 0) {
        err << options.makeBook << ": cannot be written\n";
        std::remove(temporary.c_str());
        return 1;
    }
    err << options.makeBook << ": " << book.size() << " positions of " << options.width << 'x'
        << options.height << " with at most " << options.bookMoves << " moves\n";
    return 0;
}

}  // namespace tq4::tool
