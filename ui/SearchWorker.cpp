#include "SearchWorker.h"

#include <limits>

#include "Heap.h"

namespace tq4 {

SearchWorker::SearchWorker(RandomSource& random, QObject* parent)
    : QObject(parent), random_(random) {}

SearchWorker::~SearchWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        next_.reset();
        if (runningStop_) runningStop_->store(true);
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // An answer posted meanwhile is removed with this object's posted events.
}

void SearchWorker::start(const Grid& board, Byte colour, Answer answer) {
    Job job{board,
            colour,
            level_,
            static_cast<std::uint64_t>(random_.below(std::numeric_limits<int>::max())),
            chooser_,
            std::move(answer),
            std::make_shared<std::atomic<bool>>(false)};
    bool newThread = false;
    {
        std::lock_guard lock(mutex_);
        if (next_) --pending_;  // an abandoned search that never began
        next_ = std::move(job);
        // A thread that has not decided to end yet will see the job; one that has, is gone.
        newThread = threadEnded_ || !thread_.joinable();
        threadEnded_ = false;
    }
    ++pending_;
    if (newThread) {
        if (thread_.joinable()) thread_.join();  // it has returned from run() or is about to
        thread_ = std::thread(&SearchWorker::run, this);
    }
    wake_.notify_one();
}

void SearchWorker::abandon() {
    std::lock_guard lock(mutex_);
    if (next_) {
        next_.reset();
        --pending_;
    }
    if (runningStop_) runningStop_->store(true);
}

void SearchWorker::forgetTables() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable() || threadEnded_) return;
        forget_ = true;
    }
    wake_.notify_one();
    // The pages of the heap the thread leaves go back once it has ended: a thread's last
    // frees (its cache of small blocks) come back to the heap only as it ends.
    heap::giveBackSoon(kGiveBackDelayMs);
}

void SearchWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || forget_ || next_.has_value(); });
            if (quit_) return;
            if (forget_) {
                forget_ = false;
                lock.unlock();
                clearThreadMemory();
                lock.lock();
                if (quit_) return;
                if (!next_) {
                    // Idle until the next game: the thread's stack goes with it.
                    threadEnded_ = true;
                    return;
                }
            }
            job = std::move(*next_);
            next_.reset();
            runningStop_ = job.stop;
        }
        const int column = job.chooser(job.board, job.colour, job.level, *job.stop, job.seed);
        {
            std::lock_guard lock(mutex_);
            runningStop_.reset();
        }
        // Queued to this object's thread; dropped there if this object is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, answer = std::move(job.answer), column] {
                --pending_;
                answer(column);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace tq4
