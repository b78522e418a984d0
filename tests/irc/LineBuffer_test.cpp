#include <gtest/gtest.h>

#include "CaseName.h"

#include <QList>

#include "LineBuffer.h"

using tq4::irc::LineBuffer;

using tq4::irc::test::caseName;

namespace {

QList<QByteArray> takeAll(LineBuffer& b) {
    QList<QByteArray> out;
    while (auto line = b.takeLine()) out.append(*line);
    return out;
}

struct ChunkCase {
    const char* name;
    QList<QByteArray> chunks;
    QList<QByteArray> lines;
    qsizetype pending;
};
TQ4_PRINT_CASE_NAME(ChunkCase)

// Lines arrive in arbitrary TCP chunks; only whole lines may come out, each exactly once.
const ChunkCase chunkCases[] = {
    {"crlf", {"PING :a\r\nPING :b\r\n"}, {"PING :a", "PING :b"}, 0},
    {"bare lf", {"PING :a\nPING :b\n"}, {"PING :a", "PING :b"}, 0},
    {"line split across chunks", {"PRIVMSG #c :ci", "ao\r", "\n"}, {"PRIVMSG #c :ciao"}, 0},
    {"utf8 character split across chunks", {"x :perch\xc3", "\xa9\r\n"}, {"x :perch\xc3\xa9"}, 0},
    {"unfinished line waits", {"PING :a\r\nPIN"}, {"PING :a"}, 3},
    {"empty lines come out empty", {"\r\n\n"}, {"", ""}, 0},
    {"cr inside a line stays", {"a\rb\r\n"}, {"a\rb"}, 0},
};

class LineBufferChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(LineBufferChunks, CutsWholeLines) {
    LineBuffer b;
    QList<QByteArray> got;
    for (const QByteArray& chunk : GetParam().chunks) {
        b.append(chunk);
        got += takeAll(b);
    }
    EXPECT_EQ(got, GetParam().lines);
    EXPECT_EQ(b.pendingBytes(), GetParam().pending);
}

INSTANTIATE_TEST_SUITE_P(Table, LineBufferChunks, ::testing::ValuesIn(chunkCases),
                         caseName<ChunkCase>);

// A line over the limit is dropped whole and the next line still arrives, whether the long
// line comes in one piece, in many pieces, or ends with CR LF or LF.
TEST(LineBuffer, OverlongLineIsDroppedAndReadingGoesOn) {
    for (const qsizetype chunk : {qsizetype(7), qsizetype(1000), qsizetype(100000)}) {
        LineBuffer b(100);
        const QByteArray data = "PING :before\r\n" + QByteArray(250, 'x') + "\r\nPING :after\r\n";
        QList<QByteArray> got;
        for (qsizetype i = 0; i < data.size(); i += chunk) {
            b.append(QByteArrayView(data).sliced(i, std::min(chunk, data.size() - i)));
            got += takeAll(b);
        }
        EXPECT_EQ(got, (QList<QByteArray>{"PING :before", "PING :after"})) << "chunk " << chunk;
        EXPECT_EQ(b.droppedLines(), 1) << "chunk " << chunk;
    }
}

TEST(LineBuffer, LineOfExactlyTheLimitIsKept) {
    LineBuffer b(100);
    b.append(QByteArray(100, 'x') + "\r");
    b.append("\n");
    EXPECT_EQ(takeAll(b), (QList<QByteArray>{QByteArray(100, 'x')}));
    b.append(QByteArray(101, 'y') + "\n");
    EXPECT_TRUE(takeAll(b).isEmpty());
    EXPECT_EQ(b.droppedLines(), 1);
}

// A peer that never ends its line must not make the buffer grow without bound.
TEST(LineBuffer, EndlessLineDoesNotGrowTheBuffer) {
    LineBuffer b(100);
    for (int i = 0; i < 1000; ++i) b.append(QByteArray(64, 'z'));
    EXPECT_LE(b.pendingBytes(), 200);
    b.append("\nPING :x\n");
    EXPECT_EQ(takeAll(b), (QList<QByteArray>{"PING :x"}));
}

TEST(LineBuffer, DefaultLimitIs16384Bytes) {
    LineBuffer b;
    b.append(QByteArray(16384, 'a') + "\r\n" + QByteArray(16385, 'b') + "\r\nok\r\n");
    const auto lines = takeAll(b);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 16384);
    EXPECT_EQ(lines[1], "ok");
}

// A burst of 10,000 lobby lines read at once grows the buffer to the burst's size: once its
// lines are taken that memory goes back, with or without an unfinished line after them.
TEST(LineBuffer, ABurstsMemoryGoesBackOnceItsLinesAreTaken) {
    QByteArray burst;
    for (int i = 0; i < 10000; ++i)
        burst += ":Giocatore" + QByteArray::number(i % 50) + "!u@h PRIVMSG #TarvoBrelo4 :riga " +
                 QByteArray::number(i) + " di una chiacchierata qualunque\r\n";
    for (const QByteArray& tail : {QByteArray(), QByteArray(":Bob!u@h PRIVMSG #c :a met")}) {
        LineBuffer b;
        b.append(burst + tail);
        ASSERT_GE(b.capacity(), burst.size());
        EXPECT_EQ(takeAll(b).size(), 10000);
        EXPECT_EQ(b.pendingBytes(), tail.size());
        EXPECT_LE(b.capacity(), LineBuffer::kKeptCapacity) << "tail: " << tail.constData();
        b.append("\r\n");
        EXPECT_EQ(takeAll(b), tail.isEmpty() ? QList<QByteArray>{""} : QList<QByteArray>{tail});
    }
}

// A line far over the limit arrives in reads as large as the socket gives (a server that
// passes on a 10 MB line): once the reads are handled the buffer holds no more than it keeps,
// whether the line starts a read or follows a whole line, and the next line still arrives.
TEST(LineBuffer, AnOverlongLinesMemoryGoesBack) {
    const qsizetype read = 4 * LineBuffer::kKeptCapacity;
    for (const QByteArray& before : {QByteArray(), QByteArray("PING :before\r\n")}) {
        SCOPED_TRACE(before.constData());
        LineBuffer b;
        QList<QByteArray> got;
        b.append(before + QByteArray(read, 'x'));
        got += takeAll(b);
        EXPECT_LE(b.capacity(), LineBuffer::kKeptCapacity);
        for (int i = 0; i < 3; ++i) {
            b.append(QByteArray(read, 'x'));
            got += takeAll(b);
            EXPECT_LE(b.capacity(), LineBuffer::kKeptCapacity) << "read " << i;
        }
        b.append(QByteArray(read, 'x') + "\r\nPING :after\r\n");
        got += takeAll(b);
        EXPECT_LE(b.capacity(), LineBuffer::kKeptCapacity);
        const QList<QByteArray> lines{"PING :before", "PING :after"};
        EXPECT_EQ(got, before.isEmpty() ? lines.sliced(1) : lines);
        EXPECT_EQ(b.droppedLines(), 1);
    }
}

// A reader looks at lines as they come (to answer a PING at once) and takes them later: each
// whole line is shown exactly once, whatever was taken in between, an over-long one never,
// and taking still gives every line in order.
TEST(LineBuffer, NewLinesAreVisitedOnceAndStillTaken) {
    LineBuffer b(10);
    QList<QByteArray> seen;
    auto visit = [&] { b.visitNewLines([&](QByteArrayView l) { seen << l.toByteArray(); }); };
    b.append("PING :a\r\nuno\r\ndu");
    visit();
    EXPECT_EQ(seen, (QList<QByteArray>{"PING :a", "uno"}));
    EXPECT_EQ(b.takeLine(), QByteArray("PING :a"));
    visit();
    EXPECT_EQ(seen.size(), 2) << "nothing new";
    b.append("e\r\nmolto troppo lungo\r\ntre\n");
    visit();
    EXPECT_EQ(seen, (QList<QByteArray>{"PING :a", "uno", "due", "tre"}));
    EXPECT_TRUE(b.hasLine());
    EXPECT_EQ(takeAll(b), (QList<QByteArray>{"uno", "due", "tre"}));
    EXPECT_FALSE(b.hasLine());
    b.append("quattro\n");
    visit();
    EXPECT_EQ(seen.last(), "quattro");
    EXPECT_EQ(seen.size(), 5);
}

}  // namespace
