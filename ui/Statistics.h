#pragma once

#include <QString>
#include <array>
#include <vector>

#include "ComputerLevel.h"
#include "Grid.h"

namespace tq4 {

// The games played, counted across runs: against the computer per level, over IRC per
// opponent, at one PC per colour. Plain counting; StatisticsStore keeps it in the settings
// file. Counts stop at SettingsReader's limit (a thousand million).
class Statistics {
public:
    static constexpr int kMaxOpponents = 200;  // the most recent are kept
    static constexpr int kMaxCount = 1000000000;

    // How a game ended for the player at this PC.
    enum class Result { Won, Lost, Drawn };

    struct Games {
        int won = 0, lost = 0, drawn = 0;
        bool operator==(const Games&) const = default;
    };
    struct Opponent {
        QString nick;  // as last seen
        int won = 0, lost = 0, drawn = 0;
        int abandoned = 0;  // games that ended unfinished, left by either side
        bool operator==(const Opponent&) const = default;
    };
    struct OnePc {
        int redWins = 0, yellowWins = 0, draws = 0;
        bool operator==(const OnePc&) const = default;
    };

    void addComputerGame(ComputerLevel level, Result result);
    // One game of an IRC match against nick. Nicknames are compared as IRC compares them,
    // without regard to case ("Anna" and "anna", "[a]" and "{a}" are one opponent), and the
    // latest spelling is kept; the opponent becomes the most recent, and past kMaxOpponents
    // the least recent one is let go. nick must not be empty.
    void addMatchGame(const QString& nick, Result result);
    void addAbandonedGame(const QString& nick);
    // A game at one PC, won by kRed or kYellow, or a draw (kEmpty).
    void addOnePcGame(Byte winner);

    const Games& computer(ComputerLevel level) const { return computer_[index(level)]; }
    // Most recent first.
    const std::vector<Opponent>& opponents() const { return opponents_; }
    const OnePc& onePc() const { return onePc_; }
    bool isEmpty() const;

    // For loading: the counts of a level, and an opponent after the ones already there
    // (one already there by case is passed over, and so is any past kMaxOpponents).
    void setComputer(ComputerLevel level, const Games& games) { computer_[index(level)] = games; }
    bool appendOpponent(const Opponent& opponent);
    void setOnePc(const OnePc& counts) { onePc_ = counts; }

    bool operator==(const Statistics&) const = default;

private:
    static int index(ComputerLevel level) { return static_cast<int>(level); }
    Opponent& opponent(const QString& nick);

    std::array<Games, 4> computer_{};  // by ComputerLevel, Perfect last
    std::vector<Opponent> opponents_;
    OnePc onePc_;
};

}  // namespace tq4
