// The whole program's resident memory over a busy lobby: a member on a real server (ngircd,
// started on 127.0.0.1) writes 10,000 chat lines to the lobby, and they reach the program over
// the socket, through the client's buffers, the parser, the dispatch, the IRC side and both
// chat logs, with both windows shown and painted. The member talks from a process of its own
// (lobby_talker.py), so that only the program is measured. The lines come in bursts of
// burst:N lines 20 ms apart (100: a lively lobby), or 5,000 at once (burst:5000, as after a
// long stall, as fast as the server passes them on).
//
// Counters: the growth over the 10,000 lines (growth_MB, the goal is 6 MB), over the second
// 5,000 alone, the highest growth seen up to 30,000 lines, and the blocks the C library has
// in use (on its heap and mapped apart) at the end against before (heap_in_use_MB), which
// tells the program's own memory from what the allocator keeps. Run each case in a process
// of its own (--benchmark_filter='ProgramMemory/burst:100/'), as memory freed by one case is
// reused by the next. bench/ui/game_memory.py measures the game itself, as it runs.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QProcess>

#include "Heap.h"
#include "IrcServers.h"
#include "Program.h"
#include "QtBench.h"

namespace {

using namespace tq4;
using tq4::bench::rssMb;
using tq4::bench::waitFor;

double heapInUseMb() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // The blocks the program has in use, on the heap and mapped apart (heap::kLargeBlock).
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

// Has the talker send lines from..to and waits until the last is in both logs.
bool lobbyLines(QProcess& talker, Program& p, int from, int to, int burst) {
    const int pauseMs = burst >= to - from ? 0 : 20;
    talker.write(
        QStringLiteral("%1 %2 %3 %4\n").arg(from).arg(to).arg(burst).arg(pauseMs).toLatin1());
    const QString last = QStringLiteral("riga %1 ").arg(to - 1);
    const bool shown = waitFor([&] {
        return p.mainWindow.chatLogView->document()->lastBlock().text().contains(last) &&
               p.ircSide().chatWindow.chatLogView->document()->lastBlock().text().contains(last);
    });
    if (!shown) return false;
    if (!waitFor([&] { return talker.canReadLine() && talker.readLine().startsWith("sent"); }))
        return false;
    QApplication::processEvents();
    return true;
}

void BM_ProgramMemory(benchmark::State& state) {
    heap::mapLargeBlocksApart();  // as the program's main() does
    const int burst = int(state.range(0));
    for (auto _ : state) {
        auto server = test::IrcServerProcess::start(test::IrcServerProcess::Kind::Ngircd);
        if (!server) {
            state.SkipWithError("ngircd did not start");
            return;
        }
        Program::Options o;
        o.seed = 1;
        o.irc.host = server->host();
        o.irc.port = server->port();
        o.irc.tls = false;
        Program p(o);
        p.mainWindow.show();
        p.mainWindow.ircButton->click();
        p.ircSide().chatWindow.show();
        p.mainWindow.nickEdit->setText(QStringLiteral("Io"));
        p.ircSide().irc.connectClicked();
        if (!waitFor([&] { return p.ircSide().client.channel(u"#TarvoBrelo4") != nullptr; },
                     10000)) {
            state.SkipWithError("no lobby join");
            return;
        }
        QProcess talker;
        talker.start(QStringLiteral("python3"),
                     {QStringLiteral(TQ4_LOBBY_TALKER), QString::number(server->port()),
                      QStringLiteral("Parlatore")});
        if (!waitFor([&] { return talker.canReadLine() && talker.readLine().startsWith("ready"); },
                     10000) ||
            !waitFor(
                [&] { return p.ircSide().client.channel(u"#TarvoBrelo4")->memberCount() == 2; })) {
            state.SkipWithError("the talker did not join");
            return;
        }
        p.ircSide().irc.refreshMembers();
        QApplication::processEvents();
        const double start = rssMb();
        const double heapStart = heapInUseMb();
        if (!lobbyLines(talker, p, 0, 5000, burst)) {
            state.SkipWithError("lines lost");
            return;
        }
        const double half = rssMb();
        if (!lobbyLines(talker, p, 5000, 10000, burst)) {
            state.SkipWithError("lines lost");
            return;
        }
        const double end = rssMb();
        state.counters["growth_MB"] = end - start;
        state.counters["growth_after_limit_MB"] = end - half;
        state.counters["heap_in_use_MB"] = heapInUseMb() - heapStart;
        double peak = end;
        for (int from = 10000; from < 30000; from += 5000) {
            if (!lobbyLines(talker, p, from, from + 5000, burst)) {
                state.SkipWithError("lines lost");
                return;
            }
            peak = std::max(peak, rssMb());
        }
        state.counters["peak_growth_to_30k_MB"] = peak - start;
        // Lines, not blocks: the log puts several lines in one block.
        state.counters["lines_kept"] =
            double(p.mainWindow.chatLogView->toPlainText().count(u'\n') + 1);
        talker.closeWriteChannel();
        talker.waitForFinished(5000);
    }
}
BENCHMARK(BM_ProgramMemory)
    ->ArgName("burst")
    ->Arg(100)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
