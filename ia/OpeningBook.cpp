#include "OpeningBook.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cstring>
#include <istream>
#include <iterator>
#include <numeric>
#include <ostream>
#include <thread>

#include "BookHeader.h"
#include "Solver.h"

namespace tq4::engine {

namespace {

using Bits64 = std::uint64_t;

constexpr char kMagic[8] = {'T', 'Q', '4', 'B', 'O', 'O', 'K', '1'};
constexpr int kValueShift = 6;
constexpr std::uint8_t kColumnMask = (1u << kValueShift) - 1;
// More entries than this is no book of a board of 64 bits anyone could build.
constexpr std::uint32_t kMaxEntries = 1u << 28;
// Positions a solver thread takes at a time: neighbours in key order share much of their
// search, which the thread's recent table entries then still hold.
constexpr std::size_t kSolveChunk = 16;

std::uint64_t columnBlock(const Geometry<Bits64>& g, Bits64 key, int c) {
    return (key >> (c * (g.height + 1))) & ((Bits64{1} << (g.height + 1)) - 1);
}

// The position of a key, or nullopt when no position has it: every column's block is its
// side-to-move tokens under a marker bit just above the stack, so a block may not be zero,
// and nothing may lie past the last column. Does not check fours or token counts.
std::optional<Position<Bits64>> positionOf(const Geometry<Bits64>& g, Bits64 key) {
    const int used = g.width * (g.height + 1);
    if (used < 64 && (key >> used) != 0) return std::nullopt;
    Bits64 own = 0, mask = 0;
    for (int c = 0; c < g.width; ++c) {
        const Bits64 block = columnBlock(g, key, c);
        if (block == 0) return std::nullopt;
        const int stack = static_cast<int>(std::bit_width(block)) - 1;  // the marker is on top
        const Bits64 cells = (Bits64{1} << stack) - 1;
        const int shift = c * (g.height + 1);
        mask |= cells << shift;
        own |= (block & cells) << shift;
    }
    return Position<Bits64>(g, own, mask ^ own, popcount(mask));
}

std::uint64_t canonical(const Geometry<Bits64>& g, Bits64 key) {
    return std::min(key, OpeningBook::mirrorKey(g, key));
}

std::uint8_t packEntry(int value, int column) {
    return static_cast<std::uint8_t>((value + 1) << kValueShift | column);
}

// The entries of one number of moves while the book is built: keys sorted, each entry
// packed as in the file.
struct Layer {
    std::vector<Bits64> keys;
    std::vector<std::uint8_t> entries;

    // -1, 0 or 1 for the side to move in the position of `key`, which the layer holds.
    int valueOf(Bits64 key) const {
        const auto it = std::lower_bound(keys.begin(), keys.end(), key);
        assert(it != keys.end() && *it == key);
        return (entries[static_cast<std::size_t>(it - keys.begin())] >> kValueShift) - 1;
    }
};

}  // namespace

std::uint64_t OpeningBook::mirrorKey(const Geometry<Bits64>& g, Bits64 key) {
    Bits64 mirrored = 0;
    for (int c = 0; c < g.width; ++c)
        mirrored |= columnBlock(g, key, c) << ((g.width - 1 - c) * (g.height + 1));
    return mirrored;
}

std::optional<Position<Bits64>> OpeningBook::positionOfKey(const Geometry<Bits64>& g, Bits64 key) {
    return positionOf(g, key);
}

std::optional<OpeningBook::Entry> OpeningBook::find(const Position<Bits64>& p) const {
    const Geometry<Bits64>& g = p.geometry();
    if (g.width != width_ || g.height != height_ || p.moves() > maxMoves_) return std::nullopt;
    const Bits64 key = p.key();
    const Bits64 mirrored = mirrorKey(g, key);
    const Bits64 wanted = std::min(key, mirrored);
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), wanted);
    if (it == keys_.end() || *it != wanted) return std::nullopt;
    const std::uint8_t e = entries_[static_cast<std::size_t>(it - keys_.begin())];
    int column = e & kColumnMask;
    if (wanted != key) column = width_ - 1 - column;
    return Entry{static_cast<Value>(e >> kValueShift), column};
}

OpeningBook OpeningBook::build(const Geometry<Bits64>& g, int maxMoves, int threads, int log2Table,
                               const Progress& progress) {
    assert(fits(g.width, g.height, 64));
    assert(maxMoves >= 0 && maxMoves <= g.cells);
    assert(threads >= 1);

    // Every position a game reaches, one layer per number of moves. A move that makes four
    // ends the game and a full board has no move: neither is a position to choose in.
    std::vector<Layer> layers(static_cast<std::size_t>(maxMoves) + 1);
    layers[0].keys.push_back(canonical(g, Position<Bits64>(g).key()));
    for (int m = 0; m < maxMoves; ++m) {
        std::vector<Bits64>& next = layers[static_cast<std::size_t>(m) + 1].keys;
        for (const Bits64 key : layers[static_cast<std::size_t>(m)].keys) {
            const Position<Bits64> p = *positionOf(g, key);
            for (int c = 0; c < g.width; ++c) {
                if (!p.canPlay(c) || p.isWinningColumn(c)) continue;
                Position<Bits64> child = p;
                child.playColumn(c);
                if (child.moves() < g.cells) next.push_back(canonical(g, child.key()));
            }
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
    }

    // The last layer by the solver: `threads` threads, each with a solver of its own over
    // one table, while this thread tells the progress.
    Layer& last = layers.back();
    const std::size_t total = last.keys.size();
    last.entries.assign(total, 0);
    {
        const Solver<Bits64> tableOwner(g, log2Table);
        std::atomic<std::size_t> nextIndex{0}, solved{0};
        const auto work = [&] {
            Solver<Bits64> solver(tableOwner);
            for (;;) {
                const std::size_t begin = nextIndex.fetch_add(kSolveChunk);
                if (begin >= total) return;
                const std::size_t end = std::min(total, begin + kSolveChunk);
                for (std::size_t i = begin; i < end; ++i) {
                    const auto move = solver.solveMove(*positionOf(g, last.keys[i]), {}, true);
                    last.entries[i] = packEntry(move->score, move->column);
                }
                solved += end - begin;
            }
        };
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        while (progress && solved.load() < total) {
            progress(solved.load(), total);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        for (auto& t : pool) t.join();
        if (progress) progress(total, total);
    }

    // The shorter layers from their children: the best value of a move, the first column
    // from the centre that reaches it.
    for (int m = maxMoves - 1; m >= 0; --m) {
        Layer& layer = layers[static_cast<std::size_t>(m)];
        const Layer& below = layers[static_cast<std::size_t>(m) + 1];
        for (const Bits64 key : layer.keys) {
            const Position<Bits64> p = *positionOf(g, key);
            int best = -2, bestColumn = -1;
            for (int i = 0; i < g.width; ++i) {
                const int c = g.order[i];
                if (!p.canPlay(c)) continue;
                int value = 1;
                if (!p.isWinningColumn(c)) {
                    Position<Bits64> child = p;
                    child.playColumn(c);
                    value =
                        child.moves() == g.cells ? 0 : -below.valueOf(canonical(g, child.key()));
                }
                if (value > best) {
                    best = value;
                    bestColumn = c;
                }
            }
            layer.entries.push_back(packEntry(best, bestColumn));
        }
    }

    OpeningBook book(g.width, g.height, maxMoves);
    std::vector<std::pair<Bits64, std::uint8_t>> all;
    for (const Layer& layer : layers)
        for (std::size_t i = 0; i < layer.keys.size(); ++i)
            all.emplace_back(layer.keys[i], layer.entries[i]);
    // A key names its number of moves too, so two layers never share one.
    std::sort(all.begin(), all.end());
    for (const auto& [key, entry] : all) {
        book.keys_.push_back(key);
        book.entries_.push_back(entry);
    }
    return book;
}

void OpeningBook::write(std::ostream& out) const {
    BookHeader{width_, height_, maxMoves_, static_cast<std::uint32_t>(keys_.size())}.write(out,
                                                                                           kMagic);
    for (const Bits64 key : keys_) putLittle(out, key, 8);
    out.write(reinterpret_cast<const char*>(entries_.data()),
              static_cast<std::streamsize>(entries_.size()));
}

std::optional<OpeningBook> OpeningBook::read(std::istream& in, std::string& error) {
    unsigned char header[BookHeader::kBytes];
    if (!in.read(reinterpret_cast<char*>(header), BookHeader::kBytes)) {
        error = "shorter than its header";
        return std::nullopt;
    }
    const std::optional<BookHeader> h =
        BookHeader::read(header, kMagic, "a book of this engine", kMaxEntries, error);
    if (!h) return std::nullopt;
    const int width = h->width, height = h->height, maxMoves = h->maxMoves;
    const std::uint32_t count = h->count;
    std::vector<unsigned char> body(std::size_t{count} * 9);
    if (!in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(body.size()))) {
        error = "shorter than its " + std::to_string(count) + " entries";
        return std::nullopt;
    }
    if (in.peek() != std::char_traits<char>::eof()) {
        error = "longer than its " + std::to_string(count) + " entries";
        return std::nullopt;
    }

    const Geometry<Bits64> g(width, height);
    OpeningBook book(width, height, maxMoves);
    book.keys_.resize(count);
    book.entries_.assign(body.begin() + std::ptrdiff_t{count} * 8, body.end());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Bits64 key = getLittle(body.data() + std::size_t{i} * 8, 8);
        const std::uint8_t entry = book.entries_[i];
        const auto bad = [&](const std::string& why) {
            error = "entry " + std::to_string(i + 1) + ": " + why;
            return std::nullopt;
        };
        if (i > 0 && key <= book.keys_[i - 1]) return bad("its key is not above the one before");
        book.keys_[i] = key;
        const auto p = positionOf(g, key);
        if (!p) return bad("its key is no position of the board");
        if (key > mirrorKey(g, key)) return bad("its key is not the smaller of a mirror pair");
        if (p->moves() > maxMoves)
            return bad(std::to_string(p->moves()) + " moves, more than the book's " +
                       std::to_string(maxMoves));
        if (popcount(p->own()) != p->moves() / 2 || p->hasFour(p->own()) || p->hasFour(p->other()))
            return bad("no position a game reaches");
        const int column = entry & kColumnMask;
        if ((entry >> kValueShift) > static_cast<int>(Value::Win)) return bad("no value");
        if (column >= width || !p->canPlay(column)) return bad("its column is not open");
    }
    return book;
}

}  // namespace tq4::engine
