#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tq4::engine {

// The 16 bytes that begin each of the engine's book files: 8 naming the kind of book, the
// board's width and height, the most moves of its positions, a zero, and the count of
// entries (4 bytes, little-endian). The entries follow, each book its own way, their keys
// as 8 bytes little-endian.
struct BookHeader {
    static constexpr std::size_t kBytes = 16;
    using Magic = char[8];

    int width = 0;
    int height = 0;
    int maxMoves = 0;
    std::uint32_t count = 0;

    void write(std::ostream& out, const Magic& magic) const;
    // The header in bytes (kBytes of them), or nothing with *error saying why: another
    // magic (kind names the book, "a perfect player's book"), a board of more than 64 bits,
    // more moves than cells, or more than maxEntries entries.
    static std::optional<BookHeader> read(const unsigned char* bytes, const Magic& magic,
                                          const char* kind, std::uint32_t maxEntries,
                                          std::string& error);
};

void putLittle(std::ostream& out, std::uint64_t v, int bytes);
std::uint64_t getLittle(const unsigned char* p, int bytes);

}  // namespace tq4::engine
