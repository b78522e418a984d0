#pragma once

#include <string>

namespace tq4 {

// Whoever sits at one side of a game. The game asks the seats what they are (who may move
// with the board's clicks, who answers by himself, whose moves come from elsewhere), what
// the score calls them, and whether one of them is away; it never keeps these itself.
class Seat {
public:
    enum class Kind {
        ThisPc,    // a player at this PC: the board's clicks and keys play for him
        Computer,  // the computer: the game has it answer the player's moves
        Network,   // the opponent over the network: his moves come from the match
        Watched,   // a player of a match this program watches: his moves come from there
        Nobody,    // a seat left empty (its player gone mid-game): it never moves
    };

    virtual ~Seat() = default;
    virtual Kind kind() const = 0;
    // Who sits here, as the score and the statistics name him; empty where the game names
    // the side itself (this PC's player, the computer, nobody).
    virtual std::string name() const { return {}; }
    // While the seat's player is away for a while (a split, a lost connection): why, in the
    // player's words, for the turn label; the game takes no move meanwhile. Empty otherwise.
    virtual std::string absence() const { return {}; }
};

// A seat that is its kind and nothing more (this PC's player, the computer, nobody).
class PlainSeat final : public Seat {
public:
    explicit PlainSeat(Kind kind) : kind_(kind) {}
    Kind kind() const override { return kind_; }

private:
    Kind kind_;
};

}  // namespace tq4
