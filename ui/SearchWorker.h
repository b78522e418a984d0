#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "ComputerLevel.h"
#include "RandomSource.h"
#include "interfaces.h"

namespace tq4 {

// The computer opponent of the levels that search: each search runs on a thread of its own
// (one, started at the first search and kept until forgetTables()), and its answer comes
// back queued to the thread that owns this object, so the window keeps painting and
// answering meanwhile.
class SearchWorker : public QObject, public ComputerOpponent {
    Q_OBJECT
public:
    using Chooser = std::function<int(const Grid&, Byte, ComputerLevel, const std::atomic<bool>&,
                                      std::uint64_t)>;

    // random seeds each search (drawn on this thread); it must outlive the worker.
    explicit SearchWorker(RandomSource& random, QObject* parent = nullptr);
    // Stops the search under way and waits for the thread; answers still queued are dropped.
    ~SearchWorker() override;

    // The level of the searches started from now on.
    void setLevel(ComputerLevel level) { level_ = level; }
    ComputerLevel level() const { return level_; }
    // What the searches call, chooseComputerMove unless a test says otherwise. Takes effect
    // at the next start().
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // ComputerOpponent. A start() while an older search still runs queues the new one
    // behind it; abandon() makes the running search stop and drops one not yet begun.
    void start(const Grid& board, Byte colour, Answer answer) override;
    void abandon() override;
    // The tables the searches filled are dropped on the worker's thread before its next
    // search, or once the search under way has answered, which gives their memory (up to
    // 32 MB at the strongest level) back; the next search starts from empty tables, as the
    // first one did. Then the thread ends, unless a search waits for it, and gives back its
    // stack and heap too: the next start() makes a new one, which costs far less than a
    // move's search. Call when a game is over. Nothing to do before the first search.
    void forgetTables();

    // How long after forgetTables() the heap is given back to the system.
    static constexpr int kGiveBackDelayMs = 500;

    // Searches started whose answer has not come back to this thread yet (tests wait for 0).
    int pending() const { return pending_; }

private:
    struct Job {
        Grid board;
        Byte colour;
        ComputerLevel level;
        std::uint64_t seed;
        Chooser chooser;
        Answer answer;
        std::shared_ptr<std::atomic<bool>> stop;
    };

    void run();

    RandomSource& random_;
    ComputerLevel level_ = ComputerLevel::Medium;
    Chooser chooser_ = [](const Grid& board, Byte colour, ComputerLevel level,
                          const std::atomic<bool>& stop, std::uint64_t seed) {
        return chooseComputerMove(board, colour, level, stop, seed);
    };
    int pending_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;                         // guarded by mutex_
    std::shared_ptr<std::atomic<bool>> runningStop_;  // guarded by mutex_
    bool quit_ = false;                               // guarded by mutex_
    bool forget_ = false;                             // guarded by mutex_
    bool threadEnded_ = false;  // guarded by mutex_: run() returned, thread_ awaits its join
    std::thread thread_;
};

}  // namespace tq4
