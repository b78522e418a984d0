#include "SessionScore.h"

namespace tq4 {

void SessionScore::begin(int mode, const std::string& first, const std::string& second) {
    if (mode == mode_ && first == first_ && second == second_) return;
    mode_ = mode;
    first_ = first;
    second_ = second;
    firstWins_ = secondWins_ = draws_ = 0;
}

std::string SessionScore::text() const {
    if (mode_ < 0) return {};
    const std::string dot = " \u00b7 ";
    return first_ + " " + std::to_string(firstWins_) + dot + second_ + " " +
           std::to_string(secondWins_) + dot + "Pari " + std::to_string(draws_);
}

}  // namespace tq4
