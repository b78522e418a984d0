#include "Statistics.h"

#include <algorithm>
#include <cassert>

#include "CaseMapping.h"

namespace tq4 {

namespace {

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

void Statistics::addComputerGame(ComputerLevel level, Result result) {
    Games& g = computer_[index(level)];
    add(g.won, g.lost, g.drawn, result);
}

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
    o.nick = nick;
    opponents_.insert(opponents_.begin(), o);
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

void Statistics::addOnePcGame(Byte winner) {
    add(winner == kRed ? onePc_.redWins : winner == kYellow ? onePc_.yellowWins : onePc_.draws);
}

bool Statistics::isEmpty() const {
    return *this == Statistics{};
}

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
