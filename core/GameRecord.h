#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Grid.h"
#include "Translation.h"

namespace tq4 {

// A game kept in a file: plain text that a person can read, whose header lines are
// comments for the engine's tool (tq4-engine) and whose last line is the engine's move
// sequence, so the tool reads the file as the position it reached:
//
//   # Tarvo Quinzo 4 partita 1
//   # griglia: 7x6
//   # rosso: persona
//   # giallo: computer Difficile
//   # apre: rosso
//   # data: 2027-01-04 13:45:00 UTC
//   # mosse: 5
//   44536
//
// The first line names the format and its version. The others starting with '#' are
// "# key: value": griglia (the board, WxH), rosso and giallo (the side's player: "persona"
// or "computer" and the level), apre (the colour of the first move: rosso, the default, or
// giallo), data (when it was written) and mosse (how many moves
// follow, so that a file cut short is told from a game that is short); a comment of any
// other kind is passed over. The moves are one line of columns from the empty board,
// 1 to 9 for the first nine and A, B, ... for the tenth and on, the sides in turn. The
// keys and values are the same in every language.
class GameRecord {
public:
    static constexpr int kVersion = 1;
    // A larger file is refused unread: no game of a supported board comes near it.
    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;
    static constexpr std::size_t kMaxLineBytes = 512;

    // Who plays a side: a person at this PC, or the computer at a level (its Italian name,
    // as the settings file keeps it).
    struct Player {
        bool computer = false;
        std::string level;
        bool operator==(const Player&) const = default;
    };

    BoardSize board = kWindowBoard;
    std::array<Player, 2> players{};  // indexed kYellow, kRed
    Byte opener = kRed;               // the colour of the first move
    std::string date;                 // as written; empty: not given
    std::vector<int> columns;         // the moves, 0-based, the opener's first

    bool operator==(const GameRecord&) const = default;

    // The file's text: what read() reads back as this record.
    std::string write() const;

    // What the game that reads a file can play; unset: any board a Grid supports and any
    // level.
    struct Rules {
        std::function<bool(BoardSize)> boardAllowed;
        std::function<bool(std::string_view level)> levelKnown;
    };
    // Why a text is not a game: the line (1-based) where it goes wrong and the reason, in
    // the language of the translator.
    struct Error {
        int line = 0;
        std::string text;
    };
    // The game in text, or why it is none: a text that is too large, not text, another
    // format or version, a value that cannot be used, a key given twice, moves missing
    // or not as many as "mosse" says, an illegal move or a move after a four.
    static std::variant<GameRecord, Error> read(std::string_view text, const Rules& rules = {},
                                                const Translator& translate = {});

    // The board after the first `moves` moves (all of them at most).
    Grid boardAfter(std::size_t moves) const;
    // The colour of move `index` (0-based): the opener's moves are the even ones.
    Byte colourOf(std::size_t index) const {
        return index % 2 == 0 ? opener : opener == kRed ? kYellow : kRed;
    }

    // The engine's character of a column, and the column of a character (-1: none).
    static char columnChar(int column);
    static int columnOf(char c);
};

}  // namespace tq4
