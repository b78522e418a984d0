#pragma once

#include <QString>
#include <array>
#include <vector>

#include "ComputerLevel.h"
#include "Grid.h"

namespace tq4 {

// The games played, counted across runs: against the computer per level, over IRC per
// opponent, at one PC per colour; the games at this PC also per board (kOfferedBoards; a
// game on any other board is not counted). Plain counting; StatisticsStore keeps it in the settings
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

    void addComputerGame(ComputerLevel level, Result result, BoardSize board = kWindowBoard);
    // One game of an IRC match against nick. Nicknames are compared as IRC compares them,
    // without regard to case ("Anna" and "anna", "[a]" and "{a}" are one opponent), and the
    // latest spelling is kept; the opponent becomes the most recent, and past kMaxOpponents
    // the least recent one is let go. nick must not be empty.
    void addMatchGame(const QString& nick, Result result);
    void addAbandonedGame(const QString& nick);
    // A game at one PC, won by kRed or kYellow, or a draw (kEmpty).
    void addOnePcGame(Byte winner, BoardSize board = kWindowBoard);

    const Games& computer(ComputerLevel level, BoardSize board = kWindowBoard) const;
    // Most recent first.
    const std::vector<Opponent>& opponents() const { return opponents_; }
    const OnePc& onePc(BoardSize board = kWindowBoard) const;
    // Some game at this PC was counted on board.
    bool played(BoardSize board) const;
    bool isEmpty() const;

    // For loading: the counts of a level, and an opponent after the ones already there
    // (one already there by case is passed over, and so is any past kMaxOpponents).
    void setComputer(ComputerLevel level, const Games& games, BoardSize board = kWindowBoard);
    bool appendOpponent(const Opponent& opponent);
    void setOnePc(const OnePc& counts, BoardSize board = kWindowBoard);

    bool operator==(const Statistics&) const = default;

private:
    static int index(ComputerLevel level) { return static_cast<int>(level); }
    Opponent& opponent(const QString& nick);

    // The games at this PC on one board.
    struct AtThisPc {
        std::array<Games, 4> computer{};  // by ComputerLevel, Perfect last
        OnePc onePc;
        bool operator==(const AtThisPc&) const = default;
    };
    // The counts of an offered board, or nullptr.
    AtThisPc* on(BoardSize board);
    const AtThisPc* on(BoardSize board) const;

    std::array<AtThisPc, kOfferedBoards.size()> boards_{};  // in kOfferedBoards' order
    std::vector<Opponent> opponents_;
};

}  // namespace tq4
