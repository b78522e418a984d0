#pragma once

#include <functional>
#include <string>

#include "Grid.h"

namespace tq4 {

// What the game flows need from the outside world. The program implements these with its
// widgets, its timers and its IRC side; the tests implement them with recorders.
//
// Nothing here waits: an animation's next frame, a box's answer and a search's result all
// come back later, from the event loop, through the function they were given.

// The board picture. Painting never reads or writes the board data.
class BoardView {
public:
    virtual ~BoardView() = default;
    // Paints the empty board: blue, with the grey grid.
    virtual void paintEmptyGrid() = 0;
    // Paints a token of colour c (kYellow or kRed) in cell (x, y); cells outside the
    // board are clipped away.
    virtual void drawToken(int x, int y, Byte c) = 0;
    // Paints cell (x, y) empty.
    virtual void eraseToken(int x, int y) = 0;
    // Puts the current picture on the screen now.
    virtual void refresh() = 0;
    // The game's board has a new size from now on; the empty board's paint follows. A view
    // of one size only may ignore it.
    virtual void resizeBoard(BoardSize /*board*/) {}
};

// The clock of the animations.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    // Runs next once ms milliseconds have passed; meanwhile the window paints and takes
    // input as usual. Steps run in the order of their times.
    virtual void after(int ms, std::function<void()> next) = 0;
    // Every step not run yet is dropped.
    virtual void cancel() = 0;
};

// What a piece of news tells: it chooses the actions offered with it.
enum class News {
    Notice,             // anything else the player should know
    GameWon,            // a game's end: this player's win (at this PC, red's)
    GameLost,           // a game's end: this player's loss (at this PC, yellow's)
    GameDrawn,          // a game's end: a full board
    ChallengeAccepted,  // the opponent took up this side's challenge: the match begins
    ChallengeRefused,   // the opponent said no
    OpponentLeft,       // the opponent left the match
};

// Boxes captioned with the application title. Both return at once: the box stays open
// over the window (which takes no input meanwhile) and its function runs when it closes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with one OK button.
    virtual void message(const std::string& text, std::function<void()> closed) = 0;
    // A question with Yes and No; yes is true for Yes, false for No or a box closed
    // without an answer.
    virtual void ask(const std::string& text, std::function<void(bool yes)> answered) = 0;
    // Closes the question that is open, if any, as a box closed without an answer.
    virtual void closeQuestion() = 0;
    // News the player need not answer: told without stopping the window where it can be,
    // and closed runs once the player has taken it in (or it has been shown long enough).
    // Unless overridden, a box with one OK button.
    virtual void news(News kind, const std::string& text, std::function<void()> closed) {
        (void)kind;
        message(text, std::move(closed));
    }
};

// The turn label at the foot of the main window.
class TurnLabel {
public:
    virtual ~TurnLabel() = default;
    virtual void showTurn(const std::string& text) = 0;
};

// What the game tells the IRC match it is part of. The match puts the words on the wire.
class MatchPort {
public:
    virtual ~MatchPort() = default;
    // This player moves in column (0 .. the board's width - 1), before the token falls.
    virtual void ownMove(int column) = 0;
    // A game of the match has ended, by a line or a full board, before its box opens.
    virtual void gameEnded() = 0;
    // A game at this PC has replaced the match or the watching (no word goes out).
    virtual void matchDropped() = 0;
    // The program is closing during a match.
    virtual void leaving() = 0;
};

// A computer opponent that takes its time: the search runs elsewhere and its answer comes
// back later, on the game's thread.
class ComputerOpponent {
public:
    // Called once with the column found (or a negative value for no move), on the thread
    // that called start().
    using Answer = std::function<void(int column)>;

    virtual ~ComputerOpponent() = default;
    // Starts a search for colour `colour` (kYellow or kRed) on a copy of `board` and returns
    // at once. The answer of a search that was abandoned may still come, or not.
    virtual void start(const Grid& board, Byte colour, Answer answer) = 0;
    // The search under way is no longer wanted: it should stop as soon as it can.
    virtual void abandon() = 0;
};

}  // namespace tq4
