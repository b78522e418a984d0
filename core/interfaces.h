#pragma once

#include <functional>
#include <string>

#include "Grid.h"

namespace tq4 {

// What the game flows need from the outside world. The program implements these with its
// widgets and its IRC client; the tests implement them with recorders.

// The board picture. Painting never reads or writes the board data.
class BoardView {
public:
    virtual ~BoardView() = default;
    // Paints the empty board: blue, with the grey grid.
    virtual void paintEmptyGrid() = 0;
    // Paints a token of colour c (giallo or rosso) in cell (x, y); cells outside the
    // board are clipped away.
    virtual void disegna_gettoni(int x, int y, Byte c) = 0;
    // Paints cell (x, y) empty.
    virtual void cancella_gettone(int x, int y) = 0;
    // Puts the current picture on the screen now.
    virtual void refresh() = 0;
};

// The pauses of the animations.
class Waiter {
public:
    virtual ~Waiter() = default;
    // Returns after ms milliseconds, or sooner after interrupt(). The window keeps
    // painting and handling events meanwhile.
    virtual void wait(int ms) = 0;
    // Makes every wait in progress return at once.
    virtual void interrupt() = 0;
};

// Modal boxes captioned with the application title.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with one OK button; returns when it is closed.
    virtual void message(const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const std::string& text) = 0;
};

// The turn label at the foot of the main window.
class TurnLabel {
public:
    virtual ~TurnLabel() = default;
    virtual void showTurn(const std::string& text) = 0;
};

// IRC private messages (a nickname or a channel as target).
class MessageSender {
public:
    virtual ~MessageSender() = default;
    virtual void send(const std::string& recipient, const std::string& text) = 0;
};

// A computer opponent that takes its time: the search runs elsewhere and its answer comes
// back later, on the game's thread.
class ComputerOpponent {
public:
    // Called once with the column found (or a negative value for no move), on the thread
    // that called start().
    using Answer = std::function<void(int column)>;

    virtual ~ComputerOpponent() = default;
    // Starts a search for colour `colour` (giallo or rosso) on a copy of `board` and returns
    // at once. The answer of a search that was abandoned may still come, or not.
    virtual void start(const Grid& board, Byte colour, Answer answer) = 0;
    // The search under way is no longer wanted: it should stop as soon as it can.
    virtual void abandon() = 0;
};

}  // namespace tq4
