/*
 * Builds, stores, loads and searches a table of solved positions held in three parallel arrays,
 * where one index names a key, its column and its score. Building goes round by round in order of
 * move count: worker threads fill one result slot per position, then a single thread adds the
 * results to the book and queues the positions that follow. Lookup is a binary search, so the
 * arrays must be sorted by key first; building sorts after each round and reading rejects keys out
 * of order. Both sides of the file format live here, and the reader checks each entry against the
 * board before it returns a book.
 */
#include "PerfectBook.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <istream>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <ostream>
#include <thread>

#include "BookHeader.h"
#include "OpeningBook.h"
#include "Solver.h"

namespace tq4::engine {

namespace {

using Bits64 = std::uint64_t;

constexpr char kMagic[8] = {'T', 'Q', '4', 'P', 'E', 'R', 'F', '1'};
constexpr std::uint32_t kMaxEntries = 1u << 26;
// The table of the solver that tries whether a position is quick: the size the player's
// own solver has in the game.
constexpr int kLeafTableLog2 = 22;

// Both mirror images map to the same number, so whichever is met first, they share one entry.
// Building and lookup must both go through here.
Bits64 canonical(const Geometry<Bits64>& g, Bits64 key) {
    return std::min(key, OpeningBook::mirrorKey(g, key));
}

// A score as the file keeps it: a byte in two's complement.
int scoreOfByte(std::int8_t stored) {
    // The cast to unsigned char gives 0 to 255, and the upper half stands for negatives: a stored
    // 0xFD reads as 253 and becomes 253 - 256 = -3.
    const int raw = static_cast<unsigned char>(stored);
    return raw < 128 ? raw : raw - 256;
}

}  // namespace

// Appending breaks the key order, so sortEntries must run before find or write is used.
void PerfectBook::add(Bits64 key, int column, int score) {
    keys_.push_back(key);
    columns_.push_back(static_cast<std::uint8_t>(column));
    scores_.push_back(static_cast<std::int8_t>(score));
}

void PerfectBook::sortEntries() {
    // Sorts indices rather than the keys themselves, so that one permutation can be applied to all
    // three arrays and each key keeps its column and score.
    std::vector<std::size_t> order(keys_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
    std::vector<Bits64> keys;
    std::vector<std::uint8_t> columns;
    std::vector<std::int8_t> scores;
    for (const std::size_t i : order) {
        // Equal keys are neighbours after the sort, so comparing with the last one copied is
        // enough to leave a single entry per key.
        if (!keys.empty() && keys.back() == keys_[i]) continue;
        keys.push_back(keys_[i]);
        columns.push_back(columns_[i]);
        scores.push_back(scores_[i]);
    }
    keys_ = std::move(keys);
    columns_ = std::move(columns);
    scores_ = std::move(scores);
}

std::optional<PerfectBook::Entry> PerfectBook::find(const Position<Bits64>& p) const {
    const Geometry<Bits64>& g = p.geometry();
    // A position of another board could have the same key as an entry here, so the size is
    // compared before any key is.
    if (g.width != width_ || g.height != height_ || p.moves() > maxMoves_) return std::nullopt;
    const Bits64 key = p.key();
    const Bits64 wanted = canonical(g, key);
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), wanted);
    if (it == keys_.end() || *it != wanted) return std::nullopt;
    const auto i = static_cast<std::size_t>(it - keys_.begin());
    int column = columns_[i];
    // The stored column belongs to the smaller key's orientation. When p is the mirror image it is
    // flipped back: on a board 7 wide, column 2 becomes 7 - 1 - 2 = 4. A symmetric position equals
    // its own mirror and needs no flip.
    if (wanted != key) column = width_ - 1 - column;
    return Entry{column, scoreOfByte(scores_[i])};
}

PerfectBook PerfectBook::build(const Geometry<Bits64>& g, const Settings& s,
                               const Progress& progress) {
    assert(fits(g.width, g.height, 64));
    assert(s.threads >= 1);
    PerfectBook book(g.width, g.height, 0);

    // The positions waiting to be looked at, by their number of moves: the empty board (the
    // player moves first) and every first move (it moves second).
    std::map<int, std::vector<Bits64>> waiting;
    const Position<Bits64> empty(g);
    waiting[0].push_back(canonical(g, empty.key()));
    for (int c = 0; c < g.width; ++c) {
        Position<Bits64> first = empty;
        first.playColumn(c);
        // On a board of one cell the first move fills it and leaves nothing to solve.
        if (first.moves() < g.cells) waiting[1].push_back(canonical(g, first.key()));
    }

    // Made once, outside the loop, so that the workers of each round copy the same solver.
    const Solver<Bits64> tableOwner(g, s.log2Table);
    while (!waiting.empty()) {
        // The map is ordered, so this is the smallest move count left. A round only queues
        // positions one or two moves further on, so no position can arrive for a round already
        // done.
        const int moves = waiting.begin()->first;
        std::vector<Bits64> keys = std::move(waiting.begin()->second);
        waiting.erase(waiting.begin());
        if (moves > s.maxMoves) continue;
        std::sort(keys.begin(), keys.end());
        // Different move orders and mirrored moves lead to the same key; without this a position
        // would be solved more than once.
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

        // Slot i is written only by the thread that drew index i, so the slots need no lock. An
        // empty slot means the position stays out of the book.
        std::vector<std::optional<Entry>> kept(keys.size());
        std::atomic<std::size_t> nextIndex{0};
        std::mutex slowestLock;
        Clock::duration slowest{};
        const auto work = [&] {
            Solver<Bits64> shared(tableOwner);
            for (;;) {
                const std::size_t i = nextIndex.fetch_add(1);
                if (i >= keys.size()) return;
                const Position<Bits64> p = *OpeningBook::positionOfKey(g, keys[i]);
                if (p.moves() >= s.keepBelowMoves) {
                    // A new solver for each trial keeps earlier results from making a position
                    // look quick. The trial is measured in real time, so which positions are kept
                    // depends on the speed of the machine.
                    Solver<Bits64> fresh(g, kLeafTableLog2);
                    const auto start = Clock::now();
                    if (fresh.solveMove(p, {start + s.leafBudget})) {
                        const auto took = Clock::now() - start;
                        const std::lock_guard<std::mutex> hold(slowestLock);
                        slowest = std::max(slowest, took);
                        continue;
                    }
                }
                // No limits are passed here, so the solver runs until it has a move to
                // dereference.
                const auto move = shared.solveMove(p);
                kept[i] = Entry{move->column, move->score};
            }
        };
        // A round of fewer positions than threads (the first ones) is solved a move at a
        // time instead: each thread takes one column of one position, and the position's
        // entry is its best column, the first from the centre on a tie.
        const bool byColumn =
            keys.size() * 2 <= static_cast<std::size_t>(s.threads) && moves < s.keepBelowMoves;
        std::vector<int> columnScores(keys.size() * static_cast<std::size_t>(g.width));
        std::atomic<std::size_t> nextJob{0};
        const auto workByColumn = [&] {
            Solver<Bits64> shared(tableOwner);
            for (;;) {
                const std::size_t job = nextJob.fetch_add(1);
                if (job >= columnScores.size()) return;
                // Jobs number the columns of all positions in one row: with a width of 7, job 16
                // is position 16 / 7 = 2, column 16 % 7 = 2.
                const auto i = job / static_cast<std::size_t>(g.width);
                const int c = static_cast<int>(job % static_cast<std::size_t>(g.width));
                const Position<Bits64> p = *OpeningBook::positionOfKey(g, keys[i]);
                int& score = columnScores[job];
                if (!p.canPlay(c)) {
                    score = -g.cells;  // below any score
                } else if (p.isWinningColumn(c)) {
                    score = shared.maxScore(p.moves());
                } else {
                    Position<Bits64> child = p;
                    child.playColumn(c);
                    // The child is scored for the other side, hence the minus sign. A board filled
                    // without a win is a draw and is not given to the solver.
                    score = child.moves() == g.cells ? 0 : -*shared.solve(child, false);
                }
            }
        };
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(s.threads));
        for (int t = 0; t < s.threads; ++t) {
            if (byColumn)
                pool.emplace_back(workByColumn);
            else
                pool.emplace_back(work);
        }
        // The workers hold references to this round's locals, and the results are read below
        // without a lock, so all threads must have ended first.
        for (auto& t : pool) t.join();
        if (byColumn) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                Entry best{-1, -g.cells};
                for (int k = 0; k < g.width; ++k) {
                    const int c = g.order[k];
                    const int score = columnScores[i * static_cast<std::size_t>(g.width) +
                                                   static_cast<std::size_t>(c)];
                    // Starting at -g.cells with a strict comparison means a closed column is never
                    // chosen. If columns 2 and 4 of 7 tie, column 2 stays, as it comes first in
                    // the order.
                    if (score > best.score) best = Entry{c, score};
                }
                kept[i] = best;
            }
        }

        // The kept positions' entries, and the replies to their moves.
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!kept[i]) continue;
            ++keptCount;
            book.add(keys[i], kept[i]->column, kept[i]->score);
            // Grows only when an entry is added; find uses it to turn down later positions without
            // a search.
            book.maxMoves_ = std::max(book.maxMoves_, moves);
            Position<Bits64> after = *OpeningBook::positionOfKey(g, keys[i]);
            // Every position of the first moves is kept, so that the analysis finds each
            // column of them in the book.
            for (int c = 0; moves + 1 < s.keepBelowMoves && c < g.width; ++c) {
                // A winning move ends the game, so no position follows it.
                if (!after.canPlay(c) || after.isWinningColumn(c)) continue;
                Position<Bits64> child = after;
                child.playColumn(c);
                waiting[moves + 1].push_back(canonical(g, child.key()));
            }
            if (after.isWinningColumn(kept[i]->column)) continue;
            after.playColumn(kept[i]->column);
            for (int c = 0; c < g.width; ++c) {
                if (!after.canPlay(c) || after.isWinningColumn(c)) continue;
                Position<Bits64> reply = after;
                reply.playColumn(c);
                // These are the positions where the side just answered for is to move again: a
                // position kept at 4 moves queues its replies at 6.
                if (reply.moves() < g.cells)
                    waiting[moves + 2].push_back(canonical(g, reply.key()));
            }
        }
        // Sorted in each round, not just at the end, because the callback receives the book and
        // may look positions up in it.
        book.sortEntries();
        if (progress)
            progress({moves, keys.size(), keptCount,
                      std::chrono::duration_cast<std::chrono::milliseconds>(slowest)},
                     book);
    }
    return book;
}

void PerfectBook::write(std::ostream& out) const {
    BookHeader{width_, height_, maxMoves_, static_cast<std::uint32_t>(keys_.size())}.write(out,
                                                                                           kMagic);
    for (const Bits64 key : keys_) putLittle(out, key, 8);
    out.write(reinterpret_cast<const char*>(columns_.data()),
              static_cast<std::streamsize>(columns_.size()));
    out.write(reinterpret_cast<const char*>(scores_.data()),
              static_cast<std::streamsize>(scores_.size()));
}

std::optional<PerfectBook> PerfectBook::read(std::istream& in, std::string& error) {
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // The whole stream is loaded first, as the length checks need the total size.
    return read(bytes.data(), bytes.size(), error);
}

std::optional<PerfectBook> PerfectBook::read(const unsigned char* data, std::size_t size,
                                             std::string& error) {
    if (size < BookHeader::kBytes) {
        error = "shorter than its header";
        return std::nullopt;
    }
    const std::optional<BookHeader> h =
        BookHeader::read(data, kMagic, "a perfect player's book", kMaxEntries, error);
    if (!h) return std::nullopt;
    const int width = h->width, height = h->height, maxMoves = h->maxMoves;
    const std::uint32_t count = h->count;
    // Ten bytes per entry: eight for the key, one for the column, one for the score.
    const std::size_t bodyBytes = std::size_t{count} * 10;
    if (size - BookHeader::kBytes < bodyBytes) {
        error = "shorter than its " + std::to_string(count) + " entries";
        return std::nullopt;
    }
    if (size - BookHeader::kBytes > bodyBytes) {
        error = "longer than its " + std::to_string(count) + " entries";
        return std::nullopt;
    }
    const unsigned char* body = data + BookHeader::kBytes;
    const Geometry<Bits64> g(width, height);
    PerfectBook book(width, height, maxMoves);
    book.keys_.resize(count);
    // The arrays follow one another, so with 3 entries the keys take bytes 0 to 23 of the body,
    // the columns 24 to 26 and the scores 27 to 29.
    book.columns_.assign(body + std::size_t{count} * 8, body + std::size_t{count} * 9);
    book.scores_.resize(count);
    std::memcpy(book.scores_.data(), body + std::size_t{count} * 9, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Bits64 key = getLittle(body + std::size_t{i} * 8, 8);
        const auto bad = [&](const std::string& why) {
            error = "entry " + std::to_string(i + 1) + ": " + why;
            return std::nullopt;
        };
        // Strict order also rules out duplicates, and the binary search in find depends on it.
        if (i > 0 && key <= book.keys_[i - 1]) return bad("its key is not above the one before");
        book.keys_[i] = key;
        const auto p = OpeningBook::positionOfKey(g, key);
        if (!p) return bad("its key is no position of the board");
        // find only asks for the smaller key, so an entry under the larger one could never be
        // reached.
        if (key > OpeningBook::mirrorKey(g, key))
            return bad("its key is not the smaller of a mirror pair");
        if (p->moves() > maxMoves)
            return bad(std::to_string(p->moves()) + " moves, more than the book's " +
                       std::to_string(maxMoves));
        // The side to move has half the tokens, rounded down: after 5 moves it owns 2 and the
        // other side 3. A four on either side would have ended the game earlier.
        if (popcount(p->own()) != p->moves() / 2 || p->hasFour(p->own()) || p->hasFour(p->other()))
            return bad("no position a game reaches");
        const int column = book.columns_[i];
        // The width is tested first because canPlay requires a column inside the board.
        if (column >= width || !p->canPlay(column)) return bad("its column is not open");
        const int score = scoreOfByte(book.scores_[i]);
        // Integer division truncates towards zero: with 42 cells and 11 moves the range is -31 / 2
        // = -15 to 32 / 2 = 16.
        if (score < -(g.cells - p->moves()) / 2 || score > (g.cells + 1 - p->moves()) / 2)
            return bad("its score " + std::to_string(score) + " is out of the position's range");
    }
    return book;
}

}  // namespace tq4::engine
