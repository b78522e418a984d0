#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "FloodQueue.h"

using tq4::irc::FloodQueue;
using tq4::irc::Priority;

namespace {

// A clock the test moves by hand.
struct FakeClock {
    qint64 now = 1000000;
    FloodQueue::Clock clock() {
        return [this] { return now; };
    }
};

QByteArray line(int i) {
    return "PRIVMSG #c :" + QByteArray::number(i);
}

TEST(FloodQueue, FirstBurstGoesAtOnceThenOneLinePerInterval) {
    FakeClock t;
    FloodQueue q(5, 1000, t.clock());
    for (int i = 0; i < 8; ++i) q.push(line(i), Priority::Normal);

    EXPECT_EQ(q.takeReady().size(), 5);
    EXPECT_EQ(q.waiting(), 3);
    EXPECT_EQ(q.msUntilNext(), 1000);

    t.now += 999;
    EXPECT_TRUE(q.takeReady().isEmpty());
    t.now += 1;
    EXPECT_EQ(q.takeReady(), QList<QByteArray>{line(5)});
    t.now += 1000;
    EXPECT_EQ(q.takeReady(), QList<QByteArray>{line(6)});
    t.now += 1000;
    EXPECT_EQ(q.takeReady(), QList<QByteArray>{line(7)});
    EXPECT_EQ(q.msUntilNext(), -1);
}

TEST(FloodQueue, QuietTimeRefillsTheBurst) {
    FakeClock t;
    FloodQueue q(5, 1000, t.clock());
    for (int i = 0; i < 5; ++i) q.push(line(i), Priority::Normal);
    EXPECT_EQ(q.takeReady().size(), 5);
    t.now += 10000;
    for (int i = 0; i < 6; ++i) q.push(line(i), Priority::Normal);
    EXPECT_EQ(q.takeReady().size(), 5);
    EXPECT_EQ(q.waiting(), 1);
}

// A move must reach the opponent at once even while a long chat text is being paced out,
// and the order of the normal lines must not change.
TEST(FloodQueue, ImmediateLinesOvertakeWaitingChat) {
    FakeClock t;
    FloodQueue q(5, 1000, t.clock());
    for (int i = 0; i < 10; ++i) q.push(line(i), Priority::Normal);
    EXPECT_EQ(q.takeReady().size(), 5);

    q.push("PRIVMSG Bob :3", Priority::Immediate);
    q.push("PRIVMSG #TB4S12 :3", Priority::Immediate);
    EXPECT_EQ(q.msUntilNext(), 0);
    EXPECT_EQ(q.takeReady(), (QList<QByteArray>{"PRIVMSG Bob :3", "PRIVMSG #TB4S12 :3"}));

    QList<QByteArray> rest;
    for (int step = 0; step < 100 && q.waiting() > 0; ++step) {
        t.now += 1000;
        rest += q.takeReady();
    }
    EXPECT_EQ(rest, (QList<QByteArray>{line(5), line(6), line(7), line(8), line(9)}));
}

TEST(FloodQueue, ImmediateLinesCountTowardsThePace) {
    FakeClock t;
    FloodQueue q(5, 1000, t.clock());
    for (int i = 0; i < 5; ++i) q.push("PONG :x", Priority::Immediate);
    EXPECT_EQ(q.takeReady().size(), 5);
    q.push(line(0), Priority::Normal);
    EXPECT_TRUE(q.takeReady().isEmpty());
    EXPECT_GT(q.msUntilNext(), 0);
}

// Automatic answers wait in the paced queue like chat, but a flood of questions cannot
// build a queue without end: past a few waiting lines they are dropped, chat is not.
TEST(FloodQueue, AutomaticLinesAreDroppedWhileTheQueueIsLong) {
    FakeClock t;
    FloodQueue q(2, 1000, t.clock());
    int accepted = 0;
    for (int i = 0; i < 20; ++i) accepted += q.push(line(i), Priority::Automatic) ? 1 : 0;
    EXPECT_EQ(accepted, FloodQueue::kMaxWaitingAutomatic);
    EXPECT_TRUE(q.push(line(99), Priority::Normal));
    EXPECT_EQ(q.waiting(), FloodQueue::kMaxWaitingAutomatic + 1);
    EXPECT_TRUE(q.push(line(100), Priority::Immediate));
    const QList<QByteArray> first = q.takeReady();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], line(100));
    EXPECT_EQ(first[1], line(0));
}

TEST(FloodQueue, ZeroIntervalSendsEverything) {
    FakeClock t;
    FloodQueue q(1, 0, t.clock());
    for (int i = 0; i < 50; ++i) q.push(line(i), Priority::Normal);
    EXPECT_EQ(q.takeReady().size(), 50);
}

}  // namespace
