#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>

#include "MoveList.h"
#include "ZeroedArray.h"

namespace tq4::engine {

namespace {

std::uint64_t fold(std::uint64_t k) {
    return k;
}
std::uint64_t fold(Bits128 k) {
    return static_cast<std::uint64_t>(k) ^
           (static_cast<std::uint64_t>(k >> 64) * 0xC2B2AE3D27D4EB4Full);
}

// Enhanced transposition cutoffs are looked for with more empty cells than this.
constexpr int kEtcEmptyCells = 18;

// Ordering: the table's move before any count of winning cells.
constexpr int kTableMoveBonus = 1000;

}  // namespace

// Bounds on exact scores in buckets of two entries, each a bound beside a 32-bit check, in
// one 16-byte bucket so that a probe costs one cache miss. The bucket of a key is its low
// bits mixed with a hash of the high bits and the check is the high bits themselves, so for
// keys below 2^(log2 - 1 + 32) (every 7 x 6 position) the pair names one key only and the
// table never confuses two positions; larger keys are folded to 64 bits first.
//
// Replacement: the first entry of a bucket keeps the bound that cost the most nodes, the
// second takes whatever the first does not. Without it, the bounds near the root that took
// thousands of nodes are overwritten by bounds of the many cheap positions near the leaves.
template <class Bits>
struct Solver<Bits>::Table {
    struct Entry {  // all zero bytes: an empty entry
        std::uint32_t check;
        std::uint8_t value;   // 0 empty, 1..127 upper bound + 64, 128..254 lower bound + 127 + 64
        std::uint8_t column;  // the move that proved the bound, plus one; 0 for none
        std::uint8_t work;    // the bit width of the nodes that proved it
        std::uint8_t unused;
    };
    // A bucket is two 64-bit words, each read and written whole so that solvers on several
    // threads may share the table without one ever seeing half of another's entry.
    struct Bucket {
        std::uint64_t word[2];
    };
    static_assert(sizeof(Bucket) == 16);

    static std::uint64_t pack(const Entry& e) {
        return std::uint64_t{e.check} << 32 | std::uint64_t{e.value} << 24 |
               std::uint64_t{e.column} << 16 | std::uint64_t{e.work} << 8;
    }
    static Entry unpack(std::uint64_t w) {
        return {static_cast<std::uint32_t>(w >> 32), static_cast<std::uint8_t>(w >> 24),
                static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8), 0};
    }
    static Entry load(const std::uint64_t& w) {
        return unpack(std::atomic_ref<const std::uint64_t>(w).load(std::memory_order_relaxed));
    }
    static void store(std::uint64_t& w, const Entry& e) {
        std::atomic_ref<std::uint64_t>(w).store(pack(e), std::memory_order_relaxed);
    }

    explicit Table(int log2) : log2Buckets(log2 - 1), buckets(std::size_t{1} << (log2 - 1)) {}

    int log2Buckets;
    ZeroedArray<Bucket> buckets;

    static constexpr int kOffset = 64;
    static constexpr int kLower = 127;

    std::size_t slot(std::uint64_t k) const {
        const std::uint64_t high = k >> log2Buckets;
        const std::uint64_t mixed = k ^ ((high * 0x9E3779B97F4A7C15ull) >> (64 - log2Buckets));
        return static_cast<std::size_t>(mixed & (buckets.size() - 1));
    }
    std::uint32_t check(std::uint64_t k) const {
        return static_cast<std::uint32_t>(k >> log2Buckets);
    }

    // Stores a bound, the column that proved it (-1 for none) and the nodes it took.
    void put(std::uint64_t k, int score, bool isLower, int column, std::uint64_t nodes) {
        assert(score > -kOffset && score < kOffset);
        Bucket& b = buckets[slot(k)];
        const std::uint32_t c = check(k);
        const Entry e{c, static_cast<std::uint8_t>(score + kOffset + (isLower ? kLower : 0)),
                      static_cast<std::uint8_t>(column + 1),
                      static_cast<std::uint8_t>(std::bit_width(nodes)), 0};
        const Entry first = load(b.word[0]);
        if (first.check == c || first.value == 0 || e.work >= first.work)
            store(b.word[0], e);
        else
            store(b.word[1], e);
    }
    // Starts loading the bucket of k into the cache.
    void prefetch(std::uint64_t k) const { __builtin_prefetch(&buckets[slot(k)]); }
    // The entry of k, or an empty one.
    Entry get(std::uint64_t k) const {
        const Bucket& b = buckets[slot(k)];
        const std::uint32_t c = check(k);
        const Entry first = load(b.word[0]);
        if (first.check == c && first.value) return first;
        const Entry second = load(b.word[1]);
        if (second.check == c) return second;
        return Entry{};
    }
};

template <class Bits>
Solver<Bits>::Solver(const Geometry<Bits>& g, int log2Entries)
    : geo_(g), table_(std::make_shared<Table>(log2Entries)) {
    assert(log2Entries >= 10 && log2Entries <= 30);
    setUp();
}

template <class Bits>
Solver<Bits>::Solver(const Solver& sharing) : geo_(sharing.geo_), table_(sharing.table_) {
    setUp();
}

template <class Bits>
void Solver<Bits>::setUp() {
    const Geometry<Bits>& g = geo_;
    for (int c = 0; c < g.width; ++c)
        for (int r = g.height % 2; r <= g.height; r += 2) moverRowsGuarded_ |= g.bottomOf(c) << r;
    moverRows_ = moverRowsGuarded_ & g.board;
}

template <class Bits>
Solver<Bits>::~Solver() = default;

// Negamax with alpha-beta on exact scores. Requires alpha < beta and no win for the side
// to move on this move (the caller plays it itself). Returns a fail-soft bound: a value
// <= alpha is an upper bound of the score, >= beta a lower bound, else the score. After an
// abandon the value means nothing, and nothing is stored from that moment on.
template <class Bits>
int Solver<Bits>::negamax(const Position<Bits>& p, int alpha, int beta) {
    assert(alpha < beta);
    assert(!p.canWinNext());
    if (watch_.visit()) return 0;

    const Bits next = p.nonLosingMoves();
    if (next == 0) return -(geo_.cells - p.moves()) / 2;  // the other side wins next move
    if (p.moves() >= geo_.cells - 2) return 0;            // no cell left for a four

    // Neither side can win before its next token after this one.
    const int worst = -(geo_.cells - 2 - p.moves()) / 2;
    if (alpha < worst) {
        alpha = worst;
        if (alpha >= beta) return alpha;
    }
    int best = (geo_.cells - 1 - p.moves()) / 2;
    // The children's buckets start loading now, while this position's own bucket (asked for
    // by the parent) arrives and the moves are ordered: a probe at random in a table far
    // larger than the cache costs more than the rest of a node.
    for (Bits rest = next; rest; rest &= rest - 1)
        table_->prefetch(fold(p.keyAfter(rest & (~rest + 1))));
    const std::uint64_t key = fold(p.key());
    const typename Table::Entry entry = table_->get(key);
    if (const int v = entry.value) {
        if (v > Table::kLower) {
            const int low = v - Table::kLower - Table::kOffset;
            if (alpha < low) {
                alpha = low;
                if (alpha >= beta) return alpha;
            }
        } else {
            best = std::min(best, v - Table::kOffset);
        }
    }
    // Claimeven: when every column has an even number of empty cells, the other side can
    // answer each move in the same column and so take every cell off the rows of the side
    // to move. If those rows give the side to move no four, it cannot win; if the other
    // side's rows give it one, it loses.
    if (best >= 0 && ((p.tokens() + geo_.bottom) & ~moverRowsGuarded_) == 0) {
        const Bits empty = geo_.board & ~p.tokens();
        if (!p.hasFour(p.own() | (empty & moverRows_)))
            best = p.hasFour(p.other() | (empty & ~moverRows_)) ? -1 : 0;
    }
    if (beta > best) {
        beta = best;
        if (alpha >= beta) return beta;
    }

    // The move that proved the last bound of this position first: its proof is likely to
    // hold again for another window. Then the winning cells a move creates.
    const int tableColumn = entry.column - 1;
    const std::uint64_t startNodes = watch_.nodes();
    MoveList<Bits> list;
    for (int i = geo_.width - 1; i >= 0; --i) {
        const int c = geo_.order[i];
        const Bits m = next & geo_.column(c);
        if (!m) continue;
        list.add(m, p.threatsAfter(m) + (c == tableColumn ? kTableMoveBonus : 0));
    }
    Bits searched = 0;
    while (const Bits m = list.next()) {
        // Enhanced transposition cutoff, once the first move has failed to cut: a child whose
        // table bound proves the cut ends the search without one more move searched. Looked
        // for before the first move, it would wait for buckets that are still loading at
        // every node, where the first move cuts nine times in ten; near the end of the game
        // a search costs less than the look.
        if (searched != 0 && (searched & (searched - 1)) == 0 &&
            geo_.cells - p.moves() > kEtcEmptyCells) {
            for (Bits rest = next & ~searched; rest; rest &= rest - 1) {
                const Bits cell = rest & (~rest + 1);
                const int v = table_->get(fold(p.keyAfter(cell))).value;
                if (v != 0 && v <= Table::kLower && -(v - Table::kOffset) >= beta) {
                    const int score = -(v - Table::kOffset);
                    table_->put(key, score, true, geo_.columnOf(cell), watch_.nodes() - startNodes);
                    return score;
                }
            }
        }
        searched |= m;
        Position<Bits> child = p;
        child.play(m);
        const int score = -negamax(child, -beta, -alpha);
        if (watch_.stopped()) return 0;
        if (score >= beta) {
            table_->put(key, score, true, geo_.columnOf(m), watch_.nodes() - startNodes);
            return score;
        }
        if (score > alpha) alpha = score;
    }
    table_->put(key, alpha, false, tableColumn, watch_.nodes() - startNodes);
    return alpha;
}

// Narrows [min, max] to the score (or, with `weak`, to its sign) with null-window
// searches. Returns 0 when stopped.
template <class Bits>
int Solver<Bits>::solveNullWindow(const Position<Bits>& p, bool weak) {
    int min = -(geo_.cells - p.moves()) / 2;
    int max = (geo_.cells + 1 - p.moves()) / 2;
    // Asks "is the score above med?" and narrows [min, max] by the answer.
    const auto ask = [&](int med) {
        assert(min <= med && med < max);
        const int r = negamax(p, med, med + 1);
        if (r <= med)
            max = r;
        else
            min = r;
    };
    if (weak) {
        const auto signKnown = [&] { return min > 0 || max < 0 || (min == 0 && max == 0); };
        // Two cheap questions first, a quick win and a quick loss: the bounds on the moves
        // left cut their search short, where "is it a win at all?" follows every long line
        // of a game won early. Then the sign itself.
        const int quickWin = max / 2, quickLoss = min / 2;
        for (const int med : {quickWin, quickLoss}) {
            if (signKnown()) break;
            if (med < min || med >= max) continue;
            ask(med);
            if (watch_.stopped()) return 0;
        }
        while (!signKnown()) {
            ask(max > 0 ? 0 : -1);
            if (watch_.stopped()) return 0;
        }
        return min > 0 ? 1 : max < 0 ? -1 : 0;
    }
    // Steps favour the middle of the window near zero and its edges away from it: the
    // draw-heavy centre is expensive to prove, so the cheap questions come first.
    while (min < max) {
        int med = min + (max - min) / 2;
        if (med <= 0 && min / 2 < med)
            med = min / 2;
        else if (med >= 0 && max / 2 > med)
            med = max / 2;
        ask(med);
        if (watch_.stopped()) return 0;
    }
    return min;
}

template <class Bits>
std::optional<int> Solver<Bits>::solve(const Position<Bits>& p, bool weak, const Limits& limits) {
    assert(&p.geometry() == &geo_ || p.geometry().cells == geo_.cells);
    assert(!p.hasFour(p.other()));
    watch_.start(limits);
    int score;
    if (p.canWinNext())
        score = maxScore(p.moves());
    else if (p.moves() >= geo_.cells)
        score = 0;
    else
        score = solveNullWindow(p, weak);
    if (watch_.stopped()) return std::nullopt;
    if (weak) return (score > 0) - (score < 0);
    return score;
}

template <class Bits>
std::optional<typename Solver<Bits>::Move> Solver<Bits>::solveMove(const Position<Bits>& p,
                                                                   const Limits& limits,
                                                                   bool weak) {
    assert(!p.hasFour(p.other()));
    assert(p.possible() != 0);
    watch_.start(limits);
    for (int c = 0; c < geo_.width; ++c)
        if (p.canPlay(c) && p.isWinningColumn(c)) return Move{c, weak ? 1 : maxScore(p.moves())};
    // A weak score s is the exact score's sign, and a child scoring at most -s keeps it.
    const int score = solveNullWindow(p, weak);
    if (watch_.stopped()) return std::nullopt;
    // A column whose child scores at most -score: the one that proved the root's last
    // bound first, then from the centre outwards. The table holds the proofs just made, so
    // each question is cheap.
    int columns[kMaxWidth] = {};
    int n = 0;
    const int tableColumn = table_->get(fold(p.key())).column - 1;
    if (tableColumn >= 0 && p.canPlay(tableColumn)) columns[n++] = tableColumn;
    for (int i = 0; i < geo_.width; ++i)
        if (geo_.order[i] != tableColumn && p.canPlay(geo_.order[i])) columns[n++] = geo_.order[i];
    for (int i = 0; i < n; ++i) {
        Position<Bits> child = p;
        child.playColumn(columns[i]);
        bool reaches;
        if (child.canWinNext())
            reaches = !weak && -maxScore(child.moves()) >= score;
        else if (child.moves() >= geo_.cells || (weak && score < 0))
            reaches = score <= 0;  // a weak loss: any move that does not lose at once
        else
            reaches = negamax(child, -score, -score + 1) <= -score;
        if (watch_.stopped()) return std::nullopt;
        if (reaches) return Move{columns[i], score};
    }
    // Only a weak loss where every move loses at once gets here.
    assert(weak && score < 0);
    return Move{columns[0], score};
}

template <class Bits>
typename Solver<Bits>::ColumnScores Solver<Bits>::analyze(const Position<Bits>& p, bool weak,
                                                          const Limits& limits) {
    ColumnScores out{};
    for (int c = 0; c < geo_.width; ++c) {
        out.open[c] = p.canPlay(c);
        if (!out.open[c]) continue;
        if (p.isWinningColumn(c)) {
            out.score[c] = weak ? 1 : maxScore(p.moves());
            continue;
        }
        Position<Bits> child = p;
        child.playColumn(c);
        if (const auto s = solve(child, weak, limits)) out.score[c] = -*s;
    }
    return out;
}

template class Solver<std::uint64_t>;
template class Solver<Bits128>;

}  // namespace tq4::engine
