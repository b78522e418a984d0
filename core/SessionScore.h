#pragma once

#include <string>

#include "Translation.h"

namespace tq4 {

// The games won by each side and the draws since the mode, the computer's level or the
// opponent last changed.
// The two sides are named as the foot strip shows them: "Rosso" and "Giallo" at one PC,
// "Tu" and "Computer" against the computer, "Tu" and the opponent's nickname in a match.
class SessionScore {
public:
    // Starts counting from zero unless the mode (any number the caller chooses) and the two
    // names are the ones already counted.
    void begin(int mode, const std::string& first, const std::string& second);
    // Renames the second side without touching the counts (a spectator learns the other
    // player's nickname from his first move).
    void renameSecond(const std::string& second) { second_ = second; }

    void firstWins() { ++firstWins_; }
    void secondWins() { ++secondWins_; }
    void draw() { ++draws_; }

    // "Rosso 3 · Giallo 1 · Pari 0", in the language of translate (Italian when unset);
    // empty before the first begin().
    std::string text(const Translator& translate = {}) const;

    const std::string& first() const { return first_; }
    const std::string& second() const { return second_; }
    int firstWinsCount() const { return firstWins_; }
    int secondWinsCount() const { return secondWins_; }
    int drawsCount() const { return draws_; }

private:
    int mode_ = -1;
    std::string first_, second_;
    int firstWins_ = 0, secondWins_ = 0, draws_ = 0;
};

}  // namespace tq4
