/*
 * Converts a book's header to and from its 16 bytes, with shifts that give the same byte order on
 * any machine. The writer's field order must match the offsets the reader indexes. Reading stops
 * at the first failed check and leaves the reason in error.
 */
#include "BookHeader.h"

#include <cstring>
#include <ostream>

#include "Position.h"

namespace tq4::engine {

void putLittle(std::ostream& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t getLittle(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    // Starts at the highest byte so that p[0] ends lowest: 2c 01 gives 1, then 1 * 256 + 44 = 300.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

void BookHeader::write(std::ostream& out, const Magic& magic) const {
    out.write(magic, sizeof magic);
    putLittle(out, static_cast<std::uint64_t>(width), 1);
    putLittle(out, static_cast<std::uint64_t>(height), 1);
    putLittle(out, static_cast<std::uint64_t>(maxMoves), 1);
    // Keeps count at offset 12, where read takes it.
    putLittle(out, 0, 1);
    putLittle(out, count, 4);
}

std::optional<BookHeader> BookHeader::read(const unsigned char* bytes, const Magic& magic,
                                           const char* kind, std::uint32_t maxEntries,
                                           std::string& error) {
    // Magic is an array reference, so sizeof gives 8, not a pointer's size.
    if (std::memcmp(bytes, magic, sizeof magic) != 0) {
        error = std::string("not ") + kind + " (no " + std::string(magic, sizeof magic) +
                " at its start)";
        return std::nullopt;
    }
    BookHeader h;
    h.width = bytes[8];
    h.height = bytes[9];
    h.maxMoves = bytes[10];
    // A nonzero byte 11 is refused with the board's message too.
    if (!fits(h.width, h.height, 64) || bytes[11] != 0) {
        error = "a board of " + std::to_string(h.width) + "x" + std::to_string(h.height) +
                ", not one of at most 64 bits";
        return std::nullopt;
    }
    // A 7x6 board allows 42 moves; 43 is refused.
    if (h.maxMoves > h.width * h.height) {
        error = "positions of " + std::to_string(h.maxMoves) + " moves on a board of " +
                std::to_string(h.width * h.height) + " cells";
        return std::nullopt;
    }
    h.count = static_cast<std::uint32_t>(getLittle(bytes + 12, 4));
    if (h.count > maxEntries) {
        error = std::to_string(h.count) + " entries, more than any book holds";
        return std::nullopt;
    }
    return h;
}

}  // namespace tq4::engine
