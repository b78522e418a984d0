/*
 * Keeps one running tally per pairing, zeroed when the mode or a name changes, and formats it on
 * demand.
 */
#include "SessionScore.h"

namespace tq4 {

void SessionScore::begin(int mode, const std::string& first, const std::string& second) {
    // Compares with the name renameSecond last stored, so passing the earlier name again restarts
    // the count.
    if (mode == mode_ && first == first_ && second == second_) return;
    mode_ = mode;
    first_ = first;
    second_ = second;
    firstWins_ = secondWins_ = draws_ = 0;
}

std::string SessionScore::text(const Translator& translate) const {
    // Modes must be 0 or more, since negative means not begun.
    if (mode_ < 0) return {};
    return fillIn(translated(translate, "tq4::SessionScore",
                             QT_TRANSLATE_NOOP("tq4::SessionScore", "%1 %2 · %3 %4 · Pari %5")),
                  {first_, std::to_string(firstWins_), second_, std::to_string(secondWins_),
                   std::to_string(draws_)});
}

}  // namespace tq4
