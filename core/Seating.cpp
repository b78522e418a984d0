/*
 * Answers questions about the players by reading two seat pointers afresh on each call, so a
 * seating change only has to swap pointers. Match and watched seats are borrowed, so leave must
 * run before one that still sits here is destroyed.
 */
#include "Seating.h"

namespace tq4 {

Mode Seating::mode() const {
    if (seated(Seat::Kind::Watched)) return Mode::Watching;
    if (seated(Seat::Kind::Network)) return Mode::Match;
    return seated(Seat::Kind::Computer) ? Mode::AgainstComputer : Mode::TwoPlayers;
}

bool Seating::movesElsewhere(Byte colour) const {
    const Seat::Kind kind = seats_[colour]->kind();
    return kind == Seat::Kind::Network || kind == Seat::Kind::Watched || kind == Seat::Kind::Nobody;
}

std::string Seating::opponentName() const {
    for (const Seat* s : seats_)
        if (s->kind() == Seat::Kind::Network) return s->name();
    return {};
}

std::string Seating::absence() const {
    // Yellow is index 0, so its reason wins when both are away.
    for (const Seat* s : seats_)
        if (std::string why = s->absence(); !why.empty()) return why;
    return {};
}

void Seating::seatLocalGame(Byte playerColour, bool againstComputer) {
    seats_[playerColour] = &thisPc_;
    seats_[playerColour == kRed ? kYellow : kRed] = againstComputer ? &computer_ : &thisPc_;
}

void Seating::unseatComputer() {
    // The loop variable is a reference so that the assignment changes the array entry itself.
    for (const Seat*& s : seats_)
        if (s->kind() == Seat::Kind::Computer) s = &thisPc_;
}

void Seating::seatMatch(const Seat& opponent) {
    seats_[kRed] = &thisPc_;
    seats_[kYellow] = &opponent;
}

void Seating::seatWatched(const Seat& first, const Seat& second) {
    seats_[kRed] = &first;
    seats_[kYellow] = &second;
}

void Seating::matchEnded(Byte sideToMove) {
    seats_[kRed] = &thisPc_;
    // After matchEnded(kYellow), mode() gives TwoPlayers, yet movesElsewhere(kYellow) stays true
    // and blocks clicks for yellow.
    seats_[kYellow] = sideToMove == kYellow ? &nobody_ : &thisPc_;
}

void Seating::seatThisPcOnly() {
    seats_ = {&thisPc_, &thisPc_};
}

// Compares addresses, so a seat already replaced changes nothing.
void Seating::leave(const Seat& seat) {
    for (const Seat*& s : seats_)
        if (s == &seat) s = &thisPc_;
}

}  // namespace tq4
