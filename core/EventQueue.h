#pragma once

#include <deque>
#include <exception>
#include <functional>

namespace tq4 {

// Serialises the handlers that can change a game: received IRC events and moves.
//
// While anything holds the queue (a move that is falling, flashing or showing its game-end
// box, or a handler already running), posted handlers wait, and they run in the order they
// were posted once the last hold is released. A handler never starts inside another one,
// which keeps the boards of two players in step. Single-threaded: everything runs on the
// thread that owns the game.
class EventQueue {
public:
    class Hold {
    public:
        explicit Hold(EventQueue& queue) : queue_(&queue) { ++queue_->depth_; }
        Hold(Hold&& other) noexcept : queue_(other.queue_) { other.queue_ = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold() {
            if (queue_ != nullptr) queue_->release();
        }

    private:
        EventQueue* queue_;
    };

    [[nodiscard]] Hold hold() { return Hold(*this); }
    bool busy() const { return depth_ > 0; }
    std::size_t waitingCount() const { return waiting_.size(); }

    // Runs f at once when nothing holds the queue, otherwise after what was posted before.
    void post(std::function<void()> f);

    // Called with the exception of a handler that failed; the queue goes on with the next.
    std::function<void(std::exception_ptr)> onError;

private:
    void release();
    void run(std::function<void()>& f);

    int depth_ = 0;
    bool draining_ = false;
    std::deque<std::function<void()>> waiting_;
};

}  // namespace tq4
