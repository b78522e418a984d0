#pragma once

#include <array>
#include <cstdint>

namespace tq4 {

using Byte = std::uint8_t;

// Cell codes. giallo and rosso double as the colour codes of the two sides.
inline constexpr Byte giallo = 0;
inline constexpr Byte rosso = 1;
inline constexpr Byte vuoto = 2;
inline constexpr Byte muro = 3;

// Returned by the scans when there is no line, and by the computer when it finds no move.
inline constexpr Byte nessun_vincitore = 2;

inline constexpr int colonne = 10;
inline constexpr int righe = 10;

// The board, indexed (column, row): columns 0..9 left to right, rows 0..9 top to bottom.
// Both indices run -5..15; every cell outside the 10 x 10 playing area holds muro, so a
// reader may look up to 5 cells past the edge without a bounds check.
//
// Two bitboards are kept in step with the cells (one bit per playing cell, one set for
// each colour); they answer "is there any line of four" without the cell scan.
class Griglia {
public:
    static constexpr int min_indice = -5;
    static constexpr int max_indice = 15;

    Griglia() { azzera(); }

    // Requires min_indice <= x, y <= max_indice.
    Byte operator()(int x, int y) const { return celle_[x - min_indice][y - min_indice]; }

    // Writes a playing cell (0..9, 0..9) with giallo, rosso or vuoto. Wall cells are
    // written only by azzera.
    void imposta(int x, int y, Byte valore);

    // The data half of a new game: 100 playing cells vuoto, the 341 wall cells muro.
    void azzera();

    // A column takes a token while its top cell is empty. Any x in -5..15 may be asked;
    // the wall columns always answer false.
    bool colonna_aperta(int x) const { return (*this)(x, 0) == vuoto; }

    // True when some four cells in a row hold tokens of colour c (c is giallo or rosso).
    bool ha_quattro(Byte c) const;
    bool ha_linea() const { return ha_quattro(giallo) || ha_quattro(rosso); }

    // True when no column takes a token.
    bool piena() const;

    friend bool operator==(const Griglia& a, const Griglia& b) { return a.celle_ == b.celle_; }

private:
    static constexpr int lato = max_indice - min_indice + 1;

    __extension__ using Bits = unsigned __int128;  // 10 columns of 11 bits
    static constexpr int bit_colonna = 11;          // the 11th bit of a column stays 0 as a guard

    static Bits bit(int x, int y) { return Bits{1} << (x * bit_colonna + y); }

    std::array<std::array<Byte, lato>, lato> celle_{};
    std::array<Bits, 2> gettoni_{};
};

}  // namespace tq4
