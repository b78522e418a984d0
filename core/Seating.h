#pragma once

#include <array>
#include <string>

#include "Grid.h"
#include "Seat.h"

namespace tq4 {

// How the game at this PC is played. It follows from the seats by one rule
// (Seating::mode): watching, else a match while there is an opponent, else against the
// computer or two at this PC.
enum class Mode { TwoPlayers, AgainstComputer, Match, Watching };

// Who sits at each colour of a game. It keeps the seats of this PC's player, the computer
// and nobody itself; the seats of a match or a watched match are their owners', and must
// outlive their use here (until another seating replaces them). What the game asks of the
// players, who may move with the board's clicks and whom the score names, follows from
// the seats alone.
class Seating {
public:
    Seating() = default;
    // The seats point into the seating itself.
    Seating(const Seating&) = delete;
    Seating& operator=(const Seating&) = delete;

    Mode mode() const;
    // Someone of this kind sits at either colour.
    bool seated(Seat::Kind kind) const {
        return seats_[kYellow]->kind() == kind || seats_[kRed]->kind() == kind;
    }
    const Seat& at(Byte colour) const { return *seats_[colour]; }
    // The side of colour moves by itself or from elsewhere: the network, a watched match,
    // or nobody; the board's clicks cannot play for it.
    bool movesElsewhere(Byte colour) const;
    // Neither a match's opponent nor a watched player sits here.
    bool atThisPc() const { return !seated(Seat::Kind::Network) && !seated(Seat::Kind::Watched); }
    // The opponent's name; empty without one.
    std::string opponentName() const;
    // Why a seat's player is away (the first that is), or empty when both are here.
    std::string absence() const;

    // A game at this PC: this PC's player at playerColour, at the other colour the computer
    // (againstComputer) or this PC's player again.
    void seatLocalGame(Byte playerColour, bool againstComputer);
    // The computer, wherever it sits, gives its place to this PC's player.
    void unseatComputer();
    // A match (or a challenge to one): this PC's player at red, the opponent at yellow.
    void seatMatch(const Seat& opponent);
    // Watching: the player who admitted this program at red, the other at yellow.
    void seatWatched(const Seat& first, const Seat& second);
    // The opponent is gone: this PC's player at red, and at yellow too unless it was
    // yellow's move (sideToMove), which nobody makes now.
    void matchEnded(Byte sideToMove);
    // Both colours this PC's player's.
    void seatThisPcOnly();
    // seat is going away: wherever it sits, this PC's player takes its place.
    void leave(const Seat& seat);

private:
    PlainSeat thisPc_{Seat::Kind::ThisPc};
    PlainSeat computer_{Seat::Kind::Computer};
    PlainSeat nobody_{Seat::Kind::Nobody};
    // Who sits at each colour (indexed kYellow, kRed). While watching, the two players of the
    // watched match, the one who admitted this program at kRed; the colour of each move seen
    // then alternates, whoever made it.
    std::array<const Seat*, 2> seats_{&thisPc_, &thisPc_};
};

}  // namespace tq4
