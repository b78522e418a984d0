#include "Search.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdlib>
#include <optional>

#include "MoveList.h"
#include "ZeroedArray.h"

namespace tq4::engine {

namespace {

// Weights of the evaluation, in its own units (a won game is worth far more than any sum).
// A threat is live while no threat of the other side lies below it in its column: the one
// who fills the cell under the lower threat loses, so nobody plays on above it.
constexpr int kFirstOddThreat = 60;    // a live winning cell of the first player on an odd row
constexpr int kSecondEvenThreat = 60;  // ... of the second player on an even row
constexpr int kThreatElsewhere = 20;   // a live winning cell on a row of the other parity
constexpr int kDeadThreat = 3;         // a winning cell above one of the other side
constexpr int kStackedThreats = 150;   // two winning cells one above the other
constexpr int kOpenLineTwo = 4;        // four cells in a row, two own tokens, no other
constexpr int kOpenLineOne = 1;
constexpr int kCentreToken = 3;  // per step of nearness to the centre

// Move ordering: the table's move first, then the winning cells a move creates, then the
// history of cut-offs on the move's cell (capped below one step of the keys before it).
constexpr int kTableMoveBonus = 1000;
constexpr std::int64_t kHistoryScale = 1 << 16;
// Late moves: from the fourth move of a node with at least three plies left, a move is first
// searched one ply shallower, and again at full depth only when it beats alpha there.
constexpr int kLateMove = 3;
constexpr int kReduceFrom = 3;

std::uint64_t hash(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    k *= 0xC4CEB9FE1A85EC53ull;
    return k ^ (k >> 33);
}
std::uint64_t hash(Bits128 k) {
    return hash(static_cast<std::uint64_t>(k) ^ hash(static_cast<std::uint64_t>(k >> 64)));
}

enum Bound : std::uint8_t { None, Lower, Upper, Exact };

}  // namespace

// Always-replace entries of depth-limited results, each one 64-bit word so that searches
// on several threads may share the table: a word is read and written whole, and no thread
// ever sees half of another's entry. An entry is named by 31 bits of a 64-bit hash and
// placed by the others: two positions are confused about once in 2^31 probes of a full
// table, an error a heuristic search can afford.
//
// The word, from the top: check (31 bits), score (18 bits, signed), depth (7), bound (2),
// column (6). Zero is an empty entry (bound None).
template <class Bits>
struct Search<Bits>::Table {
    struct Entry {
        std::uint32_t check;
        int score;
        int depth;
        Bound bound;
        int column;
    };
    explicit Table(int log2) : words(std::size_t{1} << log2) {}
    ZeroedArray<std::uint64_t> words;

    static constexpr int kScoreBits = 18;
    static_assert(kProvenBase + kMaxBits < (1 << (kScoreBits - 1)));

    static std::uint32_t check(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 33); }
    std::atomic_ref<std::uint64_t> word(std::uint64_t h) {
        return std::atomic_ref<std::uint64_t>(words[h & (words.size() - 1)]);
    }

    std::optional<Entry> find(std::uint64_t h) {
        const std::uint64_t w = word(h).load(std::memory_order_relaxed);
        const auto bound = static_cast<Bound>((w >> 6) & 3);
        if (bound == None || (w >> 33) != check(h)) return std::nullopt;
        const auto raw = static_cast<std::int64_t>(w << 31) >> (64 - kScoreBits);  // sign-extended
        return Entry{check(h), static_cast<int>(raw), static_cast<int>((w >> 8) & 127), bound,
                     static_cast<int>(w & 63)};
    }
    void put(std::uint64_t h, int score, int depth, Bound bound, int column) {
        assert(std::abs(score) < (1 << (kScoreBits - 1)) && column >= 0 && column < 64);
        const std::uint64_t w =
            (std::uint64_t{check(h)} << 33) |
            ((static_cast<std::uint64_t>(score) & ((std::uint64_t{1} << kScoreBits) - 1)) << 15) |
            (static_cast<std::uint64_t>(std::clamp(depth, 0, 127)) << 8) |
            (static_cast<std::uint64_t>(bound) << 6) | static_cast<std::uint64_t>(column);
        word(h).store(w, std::memory_order_relaxed);
    }
};

template <class Bits>
Search<Bits>::Search(const Geometry<Bits>& g, int log2Entries)
    : geo_(g), table_(std::make_shared<Table>(log2Entries)) {
    assert(log2Entries >= 10 && log2Entries <= 28);
    setUp();
}

template <class Bits>
Search<Bits>::Search(const Search& sharing) : geo_(sharing.geo_), table_(sharing.table_) {
    setUp();
}

template <class Bits>
void Search<Bits>::setUp() {
    const Geometry<Bits>& g = geo_;
    directions_[nDirections_++] = 1;
    for (int i = 0; i < g.nLineShifts; ++i) directions_[nDirections_++] = g.lineShifts[i];
    for (int i = 0; i < nDirections_; ++i) {
        const int s = directions_[i];
        lineStarts_[i] = g.board & (g.board >> s) & (g.board >> 2 * s) & (g.board >> 3 * s);
    }
    // upRuns_[i]: the cells with 2^i cells of their own column below them, where a run of
    // cells may be doubled upwards without crossing into the next column.
    for (nUpRuns_ = 0; (1 << nUpRuns_) < g.height; ++nUpRuns_) {
        Bits run = g.board;
        for (int j = 1; j <= (1 << nUpRuns_); ++j) run &= g.board << j;
        upRuns_[nUpRuns_] = run;
    }
    for (int c = 0; c < g.width; ++c) {
        for (int r = 0; r < g.height; r += 2) oddRows_ |= g.bottomOf(c) << r;
        // Distance from the centre in half columns, so that even widths weigh their two
        // middle columns alike.
        const int distance = std::abs(2 * c - (g.width - 1));
        for (int w = 0; w < 3; ++w)
            if (distance <= 2 * w + 1) centreWeight_[w] |= g.column(c);
    }
}

template <class Bits>
Search<Bits>::~Search() = default;

template <class Bits>
int Search<Bits>::evaluate(const Position<Bits>& p) const {
    const Bits me = p.own();
    const Bits them = p.other();
    const Bits myThreats = p.winningSpots(me);
    const Bits theirThreats = p.winningSpots(them);
    // The side that moved first wins a zugzwang fight with threats on odd rows, the other
    // side with threats on even rows.
    const bool meFirst = p.moves() % 2 == 0;
    const Bits myRows = meFirst ? oddRows_ : geo_.board & ~oddRows_;
    const Bits theirRows = geo_.board & ~myRows;

    // Cells above the lowest threat of each side in its column.
    const auto above = [&](Bits t) {
        Bits x = (t << 1) & geo_.board;
        for (int i = 0; i < nUpRuns_; ++i) x |= (x << (1 << i)) & upRuns_[i];
        return x;
    };
    const Bits myLive = myThreats & ~above(theirThreats);
    const Bits theirLive = theirThreats & ~above(myThreats);
    const int myGood = meFirst ? kFirstOddThreat : kSecondEvenThreat;
    const int theirGood = meFirst ? kSecondEvenThreat : kFirstOddThreat;

    int score = 0;
    score += myGood * popcount(myLive & myRows) - theirGood * popcount(theirLive & theirRows);
    score += kThreatElsewhere * (popcount(myLive & ~myRows) - popcount(theirLive & ~theirRows));
    score += kDeadThreat * (popcount(myThreats & ~myLive) - popcount(theirThreats & ~theirLive));
    score += kStackedThreats * (popcount(myThreats & (myThreats >> 1)) -
                                popcount(theirThreats & (theirThreats >> 1)));

    // Lines of four cells free of the other side, by how many own tokens they hold; counted
    // bit-parallel at the line's first cell with a two-bit adder, both sides in one pass.
    const auto tally = [](Bits a, Bits b, Bits c, Bits d, Bits lines) {
        const Bits ab = a ^ b, cd = c ^ d;
        const Bits odd = ab ^ cd;                         // one or three tokens
        const Bits pair = (a & b) ^ (c & d) ^ (ab & cd);  // two or three tokens
        return kOpenLineTwo * popcount(lines & pair & ~odd) +
               kOpenLineOne * popcount(lines & odd & ~pair);
    };
    for (int i = 0; i < nDirections_; ++i) {
        const int s = directions_[i];
        const Bits m1 = me >> s, m2 = me >> 2 * s, m3 = me >> 3 * s;
        const Bits t1 = them >> s, t2 = them >> 2 * s, t3 = them >> 3 * s;
        const Bits start = lineStarts_[i];
        score += tally(me, m1, m2, m3, start & ~(them | t1 | t2 | t3));
        score -= tally(them, t1, t2, t3, start & ~(me | m1 | m2 | m3));
    }

    for (const Bits& w : centreWeight_)
        score += kCentreToken * (popcount(me & w) - popcount(them & w));
    return std::clamp(score, -kHeuristicLimit + 1, kHeuristicLimit - 1);
}

// The score of playing `move` from p, searched to `depth` more plies in (alpha, beta).
template <class Bits>
int Search<Bits>::childScore(const Position<Bits>& p, Bits move, int depth, int alpha, int beta) {
    Position<Bits> child = p;
    child.play(move);
    return -pvs(child, depth, -beta, -alpha);
}

template <class Bits>
int Search<Bits>::pvs(const Position<Bits>& p, int depth, int alpha, int beta) {
    if (watch_.visit()) return 0;
    const int moves = p.moves();
    if (p.canWinNext()) return kProvenBase + (geo_.cells + 1 - moves) / 2;
    const Bits next = p.nonLosingMoves();
    if (next == 0) return -(kProvenBase + (geo_.cells - moves) / 2);
    if (moves >= geo_.cells - 2) return 0;

    // Nobody wins before the next token of each: bounds that prune proven lines early.
    const int worst = -(kProvenBase + (geo_.cells - 2 - moves) / 2);
    const int best = kProvenBase + (geo_.cells - 1 - moves) / 2;
    alpha = std::max(alpha, worst);
    beta = std::min(beta, best);
    if (alpha >= beta) return alpha;

    // A forced move costs no depth: blocks and their answers are followed to the end.
    const bool forced = (next & (next - 1)) == 0;
    if (depth <= 0 && !forced) return evaluate(p);

    const std::uint64_t h = hash(p.key());
    int tableColumn = -1;
    if (const auto e = table_->find(h)) {
        tableColumn = e->column;
        const int s = e->score;
        // Proven bounds hold at any depth; heuristic ones only at the depth they came from.
        const bool usable = e->depth >= depth || (e->bound != Upper && s >= kProvenBase) ||
                            (e->bound != Lower && s <= -kProvenBase);
        if (usable) {
            if (e->bound == Exact) return s;
            if (e->bound == Lower && s >= beta) return s;
            if (e->bound == Upper && s <= alpha) return s;
        }
    }

    MoveList<Bits> list;
    for (int i = geo_.width - 1; i >= 0; --i) {
        const int c = geo_.order[i];
        const Bits m = next & geo_.column(c);
        if (m)
            list.add(
                m, static_cast<int>((p.threatsAfter(m) + (c == tableColumn ? kTableMoveBonus : 0)) *
                                        kHistoryScale +
                                    std::min(history_[lowestBit(m)], kHistoryScale - 1)));
    }
    const int childDepth = forced ? depth : depth - 1;
    const int alphaIn = alpha;
    int bestScore = -kInfiniteScore;
    Bits bestMove = 0;
    bool first = true;
    int index = 0;
    while (const Bits m = list.next()) {
        int s;
        if (first) {
            s = childScore(p, m, childDepth, alpha, beta);
        } else {
            const bool reduce = index >= kLateMove && depth >= kReduceFrom && !forced;
            s = childScore(p, m, reduce ? childDepth - 1 : childDepth, alpha, alpha + 1);
            if (reduce && !watch_.stopped() && s > alpha)
                s = childScore(p, m, childDepth, alpha, alpha + 1);
            if (!watch_.stopped() && s > alpha && s < beta)
                s = childScore(p, m, childDepth, alpha, beta);
        }
        if (watch_.stopped()) return 0;
        first = false;
        ++index;
        if (s > bestScore) {
            bestScore = s;
            bestMove = m;
            if (s > alpha) alpha = s;
            if (s >= beta) {
                if (!forced) history_[lowestBit(m)] += depth * depth;
                break;
            }
        }
    }
    int column = 0;
    while (!(bestMove & geo_.column(column))) ++column;
    const Bound bound = bestScore >= beta ? Lower : bestScore <= alphaIn ? Upper : Exact;
    table_->put(h, bestScore, depth, bound, column);
    return bestScore;
}

template <class Bits>
typename Search<Bits>::Result Search<Bits>::think(const Position<Bits>& p, int maxDepth,
                                                  const Limits& limits,
                                                  Clock::time_point softDeadline, bool answerForced,
                                                  Pace pace) {
    assert(!p.hasFour(p.own()) && !p.hasFour(p.other()));
    watch_.start(limits);
    for (std::int64_t& h : history_) h /= 4;  // an earlier position's cut-offs count less
    Result result;
    for (int i = 0; i < geo_.width; ++i) {
        const int c = geo_.order[i];
        if (p.canPlay(c)) {
            result.column = c;
            break;
        }
    }
    if (result.column < 0) return result;

    for (int c = 0; c < geo_.width; ++c) {
        if (p.canPlay(c) && p.isWinningColumn(c)) {
            result = {c, kProvenBase + (geo_.cells + 1 - p.moves()) / 2, 0, true};
            return result;
        }
    }
    const Bits next = p.nonLosingMoves();
    if (next == 0) {
        // Every move loses at once; block one of the threats anyway, a human may miss the other.
        const Bits blocks = p.possible() & p.otherThreats();
        for (int c = 0; c < geo_.width; ++c)
            if (blocks & geo_.column(c)) result.column = c;
        result.score = -(kProvenBase + (geo_.cells - p.moves()) / 2);
        result.forced = true;
        return result;
    }
    int rootColumns[kMaxWidth] = {};
    int n = 0;
    for (int i = 0; i < geo_.width; ++i) {
        const int c = geo_.order[i];
        if (next & geo_.column(c)) rootColumns[n++] = c;
    }
    result.column = rootColumns[0];
    if (n == 1) {
        result.forced = true;
        if (answerForced) return result;
    }
    // Order the first iteration by the threats each move creates.
    // (An insertion sort: stable, and unlike std::stable_sort it allocates nothing.)
    int threats[kMaxWidth];
    for (int i = 0; i < n; ++i) threats[i] = p.threatsAfter(next & geo_.column(rootColumns[i]));
    for (int i = 1; i < n; ++i) {
        const int c = rootColumns[i], t = threats[i];
        int j = i;
        for (; j > 0 && threats[j - 1] < t; --j) {
            rootColumns[j] = rootColumns[j - 1];
            threats[j] = threats[j - 1];
        }
        rootColumns[j] = c;
        threats[j] = t;
    }
    result.column = rootColumns[0];

    for (int depth = 1; depth <= maxDepth; ++depth) {
        if (depth > 1 && Clock::now() >= softDeadline) break;
        if (pace.depth != nullptr) {
            // The leader tells the depth it starts; a helper keeps one ply ahead of it.
            if (pace.ahead)
                depth = std::max(depth, pace.depth->load(std::memory_order_relaxed) + 1);
            else
                pace.depth->store(depth, std::memory_order_relaxed);
            if (depth > maxDepth) break;
        }
        int alpha = -kInfiniteScore;
        int bestIndex = -1;
        for (int i = 0; i < n; ++i) {
            const Bits m = next & geo_.column(rootColumns[i]);
            int s;
            if (i == 0) {
                s = childScore(p, m, depth - 1, alpha, kInfiniteScore);
            } else {
                s = childScore(p, m, depth - 1, alpha, alpha + 1);
                if (!watch_.stopped() && s > alpha)
                    s = childScore(p, m, depth - 1, alpha, kInfiniteScore);
            }
            if (watch_.stopped()) break;
            if (s > alpha) {
                alpha = s;
                bestIndex = i;
            }
        }
        if (bestIndex >= 0) {
            // A move searched in full beats the previous best even in a cut iteration, as
            // the previous best was searched first.
            std::rotate(rootColumns, rootColumns + bestIndex, rootColumns + bestIndex + 1);
            result.column = rootColumns[0];
            result.score = alpha;
        }
        if (watch_.stopped()) break;
        result.depth = depth;
        if (isProven(alpha)) break;
    }
    return result;
}

template <class Bits>
typename Search<Bits>::ColumnScores Search<Bits>::scoreColumns(const Position<Bits>& p, int depth,
                                                               const Limits& limits) {
    assert(!p.hasFour(p.own()) && !p.hasFour(p.other()));
    watch_.start(limits);
    ColumnScores out{};
    for (int c = 0; c < geo_.width; ++c) {
        out.score[c] = -kInfiniteScore;
        out.open[c] = p.canPlay(c);
        if (!out.open[c]) continue;
        if (p.isWinningColumn(c)) {
            out.score[c] = kProvenBase + (geo_.cells + 1 - p.moves()) / 2;
            continue;
        }
        const int s = childScore(p, p.possible() & geo_.column(c), depth - 1, -kInfiniteScore,
                                 kInfiniteScore);
        if (watch_.stopped()) break;
        out.score[c] = s;
    }
    return out;
}

template class Search<std::uint64_t>;
template class Search<Bits128>;

}  // namespace tq4::engine
