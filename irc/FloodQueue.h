#pragma once

#include <QByteArray>
#include <QList>
#include <deque>
#include <functional>

namespace tq4::irc {

enum class Priority {
    Normal,     // chat and commands: paced against flooding
    Immediate,  // time-critical lines (PONG, a peer's turn-by-turn traffic): never queued
    Automatic,  // answers nobody typed (to queries, to strangers): paced like Normal, and
                // dropped instead of queued while kMaxWaitingAutomatic lines already wait
};

// Paces outgoing lines the way servers expect: a first burst goes out at once, later lines
// one per interval. Immediate lines skip the wait and the queue but still count, so the
// pace that follows them stays within the server's limits.
//
// The clock is injectable so tests step through time without waiting.
class FloodQueue {
public:
    // An automatic answer is dropped when this many lines already wait: a flood of questions
    // must not build a queue that takes minutes to drain.
    static constexpr qsizetype kMaxWaitingAutomatic = 5;

    using Clock = std::function<qint64()>;  // milliseconds, never going back

    explicit FloodQueue(int burst = 5, qint64 intervalMs = 1000, Clock clock = {});

    void setBurst(int burst) { burst_ = burst < 1 ? 1 : burst; }
    void setInterval(qint64 ms) { intervalMs_ = ms < 0 ? 0 : ms; }
    void setClock(Clock clock);

    // Returns false when an automatic line was dropped.
    bool push(QByteArray line, Priority priority);
    // The lines that may be written now, in the order they are to be written.
    QList<QByteArray> takeReady();
    // Milliseconds until the next waiting line may go; -1 when none waits.
    qint64 msUntilNext() const;
    qsizetype waiting() const { return qsizetype(queue_.size()); }
    void clear();

private:
    bool mayGoNow(qint64 now) const;
    void account(qint64 now);

    int burst_;
    qint64 intervalMs_;
    Clock clock_;
    // The moment the sent lines are paid off; a line may go while this is at most
    // burst_ - 1 intervals ahead of now.
    qint64 paidUntil_ = 0;
    std::deque<QByteArray> queue_;
    QList<QByteArray> immediate_;
};

}  // namespace tq4::irc
