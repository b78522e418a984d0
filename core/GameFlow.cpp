#include "GameFlow.h"

#include <optional>
#include <utility>

namespace tq4 {

void GameFlow::post(std::function<void()> f) {
    queue_.push(EventQueue::Kind::Event, std::move(f));
    runWaiting();
}

void GameFlow::runWaiting() {
    // One handler at a time: a handler that shows its move to the end at once (the tests'
    // frame timer does) comes back here through shown(), and the loop below goes on with
    // the next entry instead of starting it inside the first.
    if (draining_) return;
    draining_ = true;
    while (!busy()) {
        std::optional<std::function<void()>> next = queue_.take();
        if (!next) break;
        queue_.run(*next);
    }
    draining_ = false;
}

void GameFlow::animationEnded(const std::function<void()>& then) {
    animating_ = false;
    if (then) then();
    shown();
}

int GameFlow::openBox() {
    const int box = ++nextBox_;
    openBoxes_.insert(box);
    return box;
}

void GameFlow::showMessage(const std::string& text, std::function<void()> then) {
    const int box = openBox();
    dialogs_.message(text, [this, box, then = std::move(then)] {
        if (!closeBox(box)) return;
        if (then) then();
        shown();
    });
}

void GameFlow::showNews(News kind, const std::string& text, std::function<void()> then) {
    const int box = openBox();
    dialogs_.news(kind, text, [this, box, then = std::move(then)] {
        if (!closeBox(box)) return;
        if (then) then();
        shown();
    });
}

int GameFlow::ask(const std::string& text, std::function<void(bool)> then) {
    const int box = openBox();
    dialogs_.ask(text, [this, box, then = std::move(then)](bool yes) {
        if (!closeBox(box)) return;
        then(yes);
        shown();
    });
    return box;
}

void GameFlow::withdraw(int box) {
    if (!closeBox(box)) return;
    // Its function finds the box closed already, and does nothing.
    dialogs_.closeQuestion();
    shown();
}

void GameFlow::abandon() {
    animating_ = false;
    openBoxes_.clear();
    queue_.dropInput();
}

}  // namespace tq4
