#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <optional>

namespace tq4 {

// What waits for a game to be free: the network's events, the computer's answers and the
// clicks and keys that came while a move was being shown. Each entry runs once, in the
// order they came; the game decides when (Game::post). Single-threaded.
class EventQueue {
public:
    enum class Kind {
        Input,  // the player's click or key, aimed at the board as it is now
        Event,  // anything else
    };

    void push(Kind kind, std::function<void()> f) { waiting_.push_back({kind, std::move(f)}); }
    // The oldest entry, taken off the queue; nothing when it is empty.
    std::optional<std::function<void()>> take();
    // The board the input was aimed at is gone: the input waiting for it goes too.
    void dropInput();

    bool empty() const { return waiting_.empty(); }
    std::size_t size() const { return waiting_.size(); }
    std::size_t inputCount() const;

    // Runs f; an exception it throws goes to onError, when set, and no further.
    void run(const std::function<void()>& f) const;
    std::function<void(std::exception_ptr)> onError;

private:
    struct Entry {
        Kind kind;
        std::function<void()> f;
    };
    std::deque<Entry> waiting_;
};

}  // namespace tq4
