#include "IA.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tq4 {

namespace {

// A pattern over the cells of a window, written in increasing order of k: 'X' is a token of
// the colour looked for, '.' an empty cell. The target is the k of one empty cell; playing
// there is the point of the pattern.
struct Pattern {
    std::uint8_t tokens = 0;  // bit i set: cell i of the window must hold the colour
    int target = 0;           // k of the target cell
};

template <std::size_t N>
constexpr Pattern pattern(const char (&cells)[N], int target) {
    static_assert(N == 5 || N == 6, "a window has four or five cells");
    Pattern s{0, target};
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (cells[i] == 'X') s.tokens |= std::uint8_t(1u << i);
    return s;
}

struct Step {
    int dc, dr;
};
constexpr Step kHorizontal{1, 0};
constexpr Step kUpRight{1, -1};   // one column right, one row up
constexpr Step kUpLeft{-1, -1};   // one column left, one row up
constexpr Step kVertical{0, -1};  // one row up

struct Range {
    int min, max;  // both included
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};

// A run of cells (c + k*dc, r + k*dr), k = first .. first+length-1, through the anchor
// (c, r), tested only at anchors inside the two ranges and with its patterns in the order
// given. The ranges keep every cell inside the playing area; where they are narrower than
// that, the narrower range is what the computer has always used, and it is kept.
struct CellWindow {
    Step step;
    int first, length;
    Range anchorColumns, anchorRows;
    std::array<Pattern, 4> patterns;
    int patternCount;
};

constexpr CellWindow cellWindow(Step step, int first, int length, Range anchorColumns,
                                Range anchorRows, std::initializer_list<Pattern> patterns) {
    CellWindow f{step, first, length, anchorColumns, anchorRows, {}, 0};
    for (const Pattern& s : patterns) f.patterns[f.patternCount++] = s;
    return f;
}

// clang-format off

// Three of the colour and one empty cell: the target completes four. A window "from
// behind" repeats the last pattern of the window above it one cell further back (k -1..2,
// target k -1); it is met later in the scan, so its match overrides those in between.
constexpr std::array<CellWindow, 6> kFour{
    //       step             k0 cells  anchor cols  anchor rows  patterns, in order
    cellWindow(kHorizontal,      0, 4,    {0, 6},      {0, 9},      {pattern("XXX.", 3), pattern("XX.X", 2), pattern("X.XX", 1), pattern(".XXX", 0)}),
    cellWindow(kHorizontal,     -1, 4,    {1, 5},      {0, 9},      {pattern(".XXX", -1)}),
    cellWindow(kUpRight,    0, 4,    {0, 6},      {4, 9},      {pattern("XXX.", 3), pattern("XX.X", 2), pattern("X.XX", 1), pattern(".XXX", 0)}),
    cellWindow(kUpRight,   -1, 4,    {1, 5},      {3, 8},      {pattern(".XXX", -1)}),
    cellWindow(kUpLeft,  0, 4,    {4, 9},      {4, 9},      {pattern("XXX.", 3), pattern("XX.X", 2), pattern("X.XX", 1), pattern(".XXX", 0)}),
    cellWindow(kVertical,        0, 4,    {0, 9},      {4, 9},      {pattern("XXX.", 3)}),
};

// Two of the colour in a window of four whose last cell (k 3, or k 2 from behind) is
// empty: the target gives XXX. .
constexpr std::array<CellWindow, 6> kThree{
    cellWindow(kHorizontal,      0, 4,    {0, 6},      {0, 9},      {pattern("XX..", 2), pattern("X.X.", 1), pattern(".XX.", 0)}),
    cellWindow(kHorizontal,     -1, 4,    {1, 5},      {0, 9},      {pattern(".XX.", -1)}),
    cellWindow(kUpRight,    0, 4,    {0, 6},      {4, 9},      {pattern("XX..", 2), pattern("X.X.", 1), pattern(".XX.", 0)}),
    cellWindow(kUpRight,   -1, 4,    {1, 5},      {3, 8},      {pattern(".XX.", -1)}),
    cellWindow(kUpLeft,  0, 4,    {4, 9},      {4, 9},      {pattern("XX..", 2), pattern("X.X.", 1), pattern(".XX.", 0)}),
    cellWindow(kVertical,        0, 4,    {0, 9},      {4, 9},      {pattern("XX..", 2)}),
};

// One of the colour and three empty cells. X... plays the far end of the window; the
// other patterns play the cell just before the token (one k less), the vertical one the
// cell on top of it.
constexpr std::array<CellWindow, 6> kTwo{
    cellWindow(kHorizontal,      0, 4,    {0, 6},      {0, 9},      {pattern("X...", 3), pattern("...X", 2), pattern("..X.", 1), pattern(".X..", 0)}),
    cellWindow(kHorizontal,     -1, 4,    {1, 5},      {0, 9},      {pattern(".X..", -1)}),
    cellWindow(kUpRight,    0, 4,    {0, 6},      {4, 9},      {pattern("X...", 3), pattern("...X", 2), pattern("..X.", 1), pattern(".X..", 0)}),
    cellWindow(kUpRight,   -1, 4,    {1, 5},      {3, 8},      {pattern(".X..", -1)}),
    cellWindow(kUpLeft,  0, 4,    {4, 9},      {4, 9},      {pattern("X...", 3), pattern("...X", 2), pattern("..X.", 1), pattern(".X..", 0)}),
    cellWindow(kVertical,        0, 4,    {0, 9},      {4, 9},      {pattern("X...", 1)}),
};

// Windows of five cells (k -1..3; the anchor is the second cell) with both ends empty and
// two of the colour among the middle three: the target gives .XXX. . Only the target needs
// support; the ends need only be empty. No vertical window.
constexpr std::array<CellWindow, 3> kOpenThree{
    cellWindow(kHorizontal,     -1, 5,    {1, 5},      {0, 9},      {pattern(".XX..", 2), pattern(".X.X.", 1), pattern("..XX.", 0)}),
    cellWindow(kUpRight,   -1, 5,    {1, 5},      {3, 8},      {pattern(".XX..", 2), pattern(".X.X.", 1), pattern("..XX.", 0)}),
    cellWindow(kUpLeft, -1, 5,    {3, 8},      {3, 8},      {pattern(".XX..", 2), pattern(".X.X.", 1), pattern("..XX.", 0)}),
};

// clang-format on

// On arrival at this anchor three of the scans forget every match found so far (all of
// column 0 and the top of column 1). The computer has always played this way, and its play
// is kept move for move, blind spot included.
constexpr int kResetColumn = 1, kResetRow = 8;

// The scan order, as one number per match: anchors column by column (0..9), each column
// top to bottom, then the windows in table order and their patterns in the order listed.
// The scans keep the match that comes last in this order.
constexpr int kRankPerAnchor = 32;  // more than windows x patterns (6 x 4)
constexpr int order(int c, int r, int rank) {
    return (c * kScanBoard.height + r) * kRankPerAnchor + rank;
}

// One pattern of one window, seen from its target cell: the anchor is the target minus
// `target` steps, and the other cells of the window are offsets from the target, the
// cells that must hold the colour first (they reject most windows at the first read).
struct Check {
    int dx, dy;
    bool token;  // true: a token of the colour; false: an empty cell
};

struct Rule {
    Step step;
    int target;
    Range anchorColumns, anchorRows;
    int rank;  // window index x 4 + pattern index: the order of matches at one anchor
    int checkCount;
    std::array<Check, 4> checks;
};

template <std::size_t N>
struct Rules {
    std::array<Rule, 4 * N> rules{};
    int n = 0;
};

template <std::size_t N>
constexpr Rules<N> expand(const std::array<CellWindow, N>& windows) {
    Rules<N> r;
    for (std::size_t w = 0; w < N; ++w) {
        const CellWindow& f = windows[w];
        for (int p = 0; p < f.patternCount; ++p) {
            const Pattern& s = f.patterns[p];
            Rule rule{f.step, s.target, f.anchorColumns, f.anchorRows, static_cast<int>(w) * 4 + p,
                      0,      {}};
            for (bool token : {true, false}) {
                for (int i = 0; i < f.length; ++i) {
                    const int k = f.first + i;
                    const bool isToken = (s.tokens >> i) & 1u;
                    if (k == s.target || isToken != token) continue;
                    rule.checks[rule.checkCount++] = {(k - s.target) * f.step.dc,
                                                      (k - s.target) * f.step.dr, token};
                }
            }
            r.rules[r.n++] = rule;
        }
    }
    return r;
}

constexpr auto kRulesFour = expand(kFour);
constexpr auto kRulesThree = expand(kThree);
constexpr auto kRulesTwo = expand(kTwo);
constexpr auto kRulesOpenThree = expand(kOpenThree);

// Every target must be supported: empty, with a token below it or in row 9 (row 10 is wall,
// not kEmpty either). In real play that is the lowest empty cell of each open column, where
// a token dropped into the column comes to rest; a board with a hole in a column may have
// more than one per column, at most five.
struct Targets {
    struct Cell {
        int x, y;
    };
    std::array<Cell, std::size_t{5} * kScanBoard.width> cells;
    int n = 0;
};

Targets targetsOf(const Grid& g) {
    Targets b;
    for (int x = 0; x < kScanBoard.width; ++x) {
        Byte below = g(x, kScanBoard.height);
        for (int y = kScanBoard.height - 1; y >= 0; --y) {
            const Byte cell = g(x, y);
            if (cell == kEmpty && below != kEmpty) b.cells[b.n++] = {x, y};
            below = cell;
        }
    }
    return b;
}

// The frame shared by the four scans: of all matches whose target is supported, the one
// that comes last in the scan order gives the result. With `reset`, matches at anchors
// before (1, 8) do not count, as if the result were reset on arrival at (1, 8). Every match
// has its target at a supported cell, so the scan starts from those few cells instead of
// trying all 100 anchors; the result is the same.
template <std::size_t N>
int scan(const Grid& g, Byte colore, const Rules<N>& rules, bool reset, const Targets& targetsOf) {
    const int firstValid = reset ? order(kResetColumn, kResetRow, 0) : 0;
    int last = -1;
    int result = kNoMove;
    for (int b = 0; b < targetsOf.n; ++b) {
        const auto [tx, ty] = targetsOf.cells[b];
        for (int i = 0; i < rules.n; ++i) {
            const Rule& r = rules.rules[i];
            const int c = tx - r.target * r.step.dc, rr = ty - r.target * r.step.dr;
            if (!r.anchorColumns.contains(c) || !r.anchorRows.contains(rr)) continue;
            const int o = order(c, rr, r.rank);
            if (o < firstValid || o < last) continue;
            bool ok = true;
            for (int k = 0; k < r.checkCount && ok; ++k) {
                const Check& v = r.checks[k];
                ok = g(tx + v.dx, ty + v.dy) == (v.token ? colore : kEmpty);
            }
            if (ok) {
                last = o;
                result = tx;
            }
        }
    }
    return result;
}

[[maybe_unused]] constexpr bool isValidColour(Byte c) {
    return c == kYellow || c == kRed;
}

bool isScanBoard(const Grid& g) {
    return g.size() == kScanBoard;
}

}  // namespace

int findFour(const Grid& grid, Byte colore) {
    assert(isValidColour(colore));
    if (!isScanBoard(grid)) return kUnsupportedBoard;
    return scan(grid, colore, kRulesFour, true, targetsOf(grid));
}

int findOpenThree(const Grid& grid, Byte colore) {
    assert(isValidColour(colore));
    if (!isScanBoard(grid)) return kUnsupportedBoard;
    return scan(grid, colore, kRulesOpenThree, false, targetsOf(grid));
}

int findThree(const Grid& grid, Byte colore) {
    assert(isValidColour(colore));
    if (!isScanBoard(grid)) return kUnsupportedBoard;
    return scan(grid, colore, kRulesThree, true, targetsOf(grid));
}

int findTwo(const Grid& grid, Byte colore) {
    assert(isValidColour(colore));
    if (!isScanBoard(grid)) return kUnsupportedBoard;
    return scan(grid, colore, kRulesTwo, true, targetsOf(grid));
}

int computerMove(const Grid& grid, Byte colore, RandomSource& random) {
    assert(isValidColour(colore));
    if (!isScanBoard(grid)) return kUnsupportedBoard;
    const Byte other = colore == kYellow ? kRed : kYellow;

    // The supported cells are the same for all six scans: found once.
    const Targets b = targetsOf(grid);
    int column = scan(grid, colore, kRulesFour, true, b);
    if (column == kNoMove) column = scan(grid, other, kRulesFour, true, b);
    if (column == kNoMove) column = scan(grid, colore, kRulesOpenThree, false, b);
    if (column == kNoMove) column = scan(grid, other, kRulesOpenThree, false, b);
    if (column == kNoMove) column = scan(grid, colore, kRulesThree, true, b);
    if (column == kNoMove) column = scan(grid, colore, kRulesTwo, true, b);
    if (column != kNoMove) {
        // A supported target is the lowest empty cell of its column.
        assert(grid.isColumnOpen(column));
        return column;
    }

    // Last resort: a draw below 9, so column 9 is never drawn. The draw knows nothing of the
    // board and may name a full column; the computer must not write over a token, so it
    // moves on to the next open column to the right, wrapping round from 9 to 0.
    const int drawn = random.below(9);
    for (int step = 0; step < kScanBoard.width; ++step) {
        const int x = (drawn + step) % kScanBoard.width;
        if (grid.isColumnOpen(x)) return x;
    }
    return kNoMove;
}

}  // namespace tq4
