#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>

#include "EventQueue.h"
#include "interfaces.h"

namespace tq4 {

// Whether a game is busy, showing a move (a fall, a flash, a hint) or waiting for a box of
// its flow to be closed, and what waits meanwhile: the events and input kept in order and
// run one at a time once it is free. Nothing here waits in a loop of its own: each end of
// an animation and each closed box comes back through shown().
class GameFlow {
public:
    explicit GameFlow(Dialogs& dialogs) : dialogs_(dialogs) {}

    bool busy() const { return animating_ || !openBoxes_.empty(); }
    const EventQueue& events() const { return queue_; }

    // Runs f now when the game is free, else once it is, after what waits already.
    void post(std::function<void()> f);
    // Input for the board as it is, kept until the move being shown has been shown.
    void keepInput(std::function<void()> f) { queue_.push(EventQueue::Kind::Input, std::move(f)); }
    // The board the kept input was aimed at is gone.
    void dropInput() { queue_.dropInput(); }
    // Called with the exception of a waiting handler that failed; the next one still runs.
    void setErrorHandler(std::function<void(std::exception_ptr)> handler) {
        queue_.onError = std::move(handler);
    }

    // An animation is being shown: busy until animationEnded.
    void animationStarted() { animating_ = true; }
    // The animation has been shown to its end: then runs, and what waits runs once the
    // game is free (unless then started something else).
    void animationEnded(const std::function<void()>& then);
    // What was being shown has been shown: what waits runs if the game is free.
    void shown() {
        if (!busy()) runWaiting();
    }

    // A box or a question of the flow: until it is answered the game is busy.
    void showMessage(const std::string& text, std::function<void()> then);
    // News of the flow (see Dialogs::news): until it is closed the game is busy.
    void showNews(News kind, const std::string& text, std::function<void()> then);
    // Returns the box, for withdraw().
    int ask(const std::string& text, std::function<void(bool yes)> then);
    // Closes a question of ask() that is still open, unanswered: its function never runs.
    void withdraw(int box);

    // The move being shown is dropped: no animation any more, the open boxes forgotten (what
    // closing one of them would have done is left undone), and the kept input dropped.
    void abandon();

private:
    void runWaiting();
    // Opens a box of the flow.
    int openBox();
    // True when box was still open.
    bool closeBox(int box) { return openBoxes_.erase(box) != 0; }

    Dialogs& dialogs_;
    EventQueue queue_;
    bool animating_ = false;
    // The boxes of the flow that are open.
    std::set<int> openBoxes_;
    int nextBox_ = 0;
    // The waiting entries are being run (see runWaiting).
    bool draining_ = false;
};

}  // namespace tq4
