/*
 * Keeps the tallies of finished games in memory: per offered board for games against the computer
 * and between two players at one PC, and per nick for matches. Board tallies go through on(),
 * which finds the board's slot; for a board not offered, additions and settings do nothing and
 * reads give zeros. Match results go through opponent(), which keeps the list ordered by latest
 * game and bounded by kMaxOpponents.
 */
#include "Statistics.h"

#include <algorithm>
#include <cassert>

#include "CaseMapping.h"

namespace tq4 {

namespace {

// Stops at kMaxCount, so a full counter stays there instead of overflowing.
void add(int& count) {
    if (count < Statistics::kMaxCount) ++count;
}

void add(int& won, int& lost, int& drawn, Statistics::Result result) {
    switch (result) {
        case Statistics::Result::Won:
            add(won);
            break;
        case Statistics::Result::Lost:
            add(lost);
            break;
        case Statistics::Result::Drawn:
            add(drawn);
            break;
    }
}

// Without a server to ask, IRC's own default.
QString folded(const QString& nick) {
    return irc::foldCase(nick, irc::CaseMapping::Rfc1459);
}

}  // namespace

Statistics::AtThisPc* Statistics::on(BoardSize board) {
    // The position in kOfferedBoards is also the index into boards_, so the two must keep the same
    // order and length.
    for (std::size_t i = 0; i < kOfferedBoards.size(); ++i)
        if (kOfferedBoards[i] == board) return &boards_[i];
    return nullptr;
}

const Statistics::AtThisPc* Statistics::on(BoardSize board) const {
    // The other overload only looks the slot up, so the cast leads to no write.
    return const_cast<Statistics*>(this)->on(board);
}

void Statistics::addComputerGame(ComputerLevel level, Result result, BoardSize board) {
    if (AtThisPc* b = on(board)) {
        Games& g = b->computer[std::size_t(index(level))];
        add(g.won, g.lost, g.drawn, result);
    }
}

const Statistics::Games& Statistics::computer(ComputerLevel level, BoardSize board) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Games none;
    const AtThisPc* b = on(board);
    return b ? b->computer[std::size_t(index(level))] : none;
}

const Statistics::OnePc& Statistics::onePc(BoardSize board) const {
    static const OnePc none;
    const AtThisPc* b = on(board);
    return b ? b->onePc : none;
}

bool Statistics::played(BoardSize board) const {
    const AtThisPc* b = on(board);
    return b != nullptr && !(*b == AtThisPc{});
}

void Statistics::setComputer(ComputerLevel level, const Games& games, BoardSize board) {
    if (AtThisPc* b = on(board)) b->computer[std::size_t(index(level))] = games;
}

void Statistics::setOnePc(const OnePc& counts, BoardSize board) {
    if (AtThisPc* b = on(board)) b->onePc = counts;
}

// Moves the entry for nick to the front, or makes a zeroed one there; the reference holds until
// the list next changes.
Statistics::Opponent& Statistics::opponent(const QString& nick) {
    assert(!nick.isEmpty());
    const QString key = folded(nick);
    auto it = std::find_if(opponents_.begin(), opponents_.end(),
                           [&](const Opponent& o) { return folded(o.nick) == key; });
    Opponent o;
    if (it != opponents_.end()) {
        o = *it;
        opponents_.erase(it);
    }
    // The latest spelling replaces the stored one, as the match ignores case.
    o.nick = nick;
    opponents_.insert(opponents_.begin(), o);
    // The last entry is the one whose latest game is oldest.
    if (opponents_.size() > std::size_t(kMaxOpponents)) opponents_.pop_back();
    return opponents_.front();
}

void Statistics::addMatchGame(const QString& nick, Result result) {
    Opponent& o = opponent(nick);
    add(o.won, o.lost, o.drawn, result);
}

void Statistics::addAbandonedGame(const QString& nick) {
    add(opponent(nick).abandoned);
}

void Statistics::addOnePcGame(Byte winner, BoardSize board) {
    AtThisPc* b = on(board);
    if (b == nullptr) return;
    OnePc& c = b->onePc;
    // A winner that is neither kRed nor kYellow counts as a draw.
    add(winner == kRed ? c.redWins : winner == kYellow ? c.yellowWins : c.draws);
}

bool Statistics::isEmpty() const {
    return *this == Statistics{};
}

// Adds at the back, so entries given latest first keep that order; refuses an empty nick, a full
// list or a nick already there under folding.
bool Statistics::appendOpponent(const Opponent& opponent) {
    if (opponent.nick.isEmpty() || opponents_.size() >= std::size_t(kMaxOpponents)) return false;
    const QString key = folded(opponent.nick);
    if (std::any_of(opponents_.cbegin(), opponents_.cend(),
                    [&](const Opponent& o) { return folded(o.nick) == key; }))
        return false;
    opponents_.push_back(opponent);
    return true;
}

}  // namespace tq4
