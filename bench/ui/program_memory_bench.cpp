// The whole program's resident memory over a busy lobby: a scripted server sends 10,000 chat
// lines to the lobby, from 50 members, over the socket, so that they go through the client's
// buffers, the parser, the dispatch, the IRC side and both chat logs, with both windows shown
// and painted. The lines come in bursts of burst:N lines, each handled before the next is
// sent (100: a lively lobby; 10000: all at once, as after a long stall).
//
// Counters: the growth over the 10,000 lines (growth_MB, the goal is 6 MB), over the second
// 5,000 alone, the highest growth seen up to 30,000 lines, and the heap the C library holds
// in use at the end against before (heap_in_use_MB), which tells the program's own memory
// from what the allocator keeps. Run each case in a process of its own
// (--benchmark_filter='ProgramMemory/burst:100'), as memory freed by one case is reused by
// the next.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Program.h"
#include "ScriptedServer.h"

namespace {

using namespace tq4;

double rss_mb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

double heap_in_use_mb() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

template <class Cond>
bool wait_for(Cond cond, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

constexpr int members = 50;

QByteArray chat_line(int i) {
    return ":Giocatore" + QByteArray::number(i % members) + "!u@h PRIVMSG #TarvoBrelo4 :riga " +
           QByteArray::number(i) +
           " di una chiacchierata qualunque nella lobby, lunga quanto una frase normale\r\n";
}

// Sends lines from..to in bursts and waits until the last is in both logs.
bool lobby_lines(irc::test::ScriptedServer& server, Program& p, int from, int to, int burst) {
    for (int start = from; start < to; start += burst) {
        const int end = std::min(to, start + burst);
        QByteArray bytes;
        for (int i = start; i < end; ++i) bytes += chat_line(i);
        server.sendRaw(bytes);
        const QString last = QStringLiteral("riga %1 ").arg(end - 1);
        if (!wait_for([&] {
                return p.Form1.Memo2->document()->lastBlock().text().contains(last) &&
                       p.Form2.Memo2->document()->lastBlock().text().contains(last);
            }))
            return false;
    }
    QApplication::processEvents();
    return true;
}

void BM_ProgramMemory(benchmark::State& state) {
    const int burst = int(state.range(0));
    for (auto _ : state) {
        irc::test::ScriptedServer server;
        Program::Options o;
        o.seed = 1;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = server.port();
        o.irc.tls = false;
        Program p(o);
        p.Form1.show();
        p.Form1.Button3->click();
        p.Form2.show();
        p.Form1.Edit1->setText(QStringLiteral("Io"));
        p.irc.Button7Click();
        if (server.waitForLine("JOIN #TarvoBrelo4", 10000).isEmpty()) {
            state.SkipWithError("no lobby join");
            return;
        }
        server.send(":Io!u@h JOIN #TarvoBrelo4");
        QByteArray names = "Io";
        for (int i = 0; i < members; ++i) names += " Giocatore" + QByteArray::number(i);
        server.send(":irc.test 353 Io = #TarvoBrelo4 :" + names);
        server.send(":irc.test 366 Io #TarvoBrelo4 :End of /NAMES list.");
        if (!wait_for([&] {
                const irc::IrcChannel* lobby = p.client.channel(u"#TarvoBrelo4");
                return lobby != nullptr && lobby->memberCount() == members + 1;
            })) {
            state.SkipWithError("lobby not filled");
            return;
        }
        p.irc.Timer1Timer();
        QApplication::processEvents();
        const double start = rss_mb();
        const double heap_start = heap_in_use_mb();
        if (!lobby_lines(server, p, 0, 5000, burst)) {
            state.SkipWithError("lines lost");
            return;
        }
        const double half = rss_mb();
        if (!lobby_lines(server, p, 5000, 10000, burst)) {
            state.SkipWithError("lines lost");
            return;
        }
        const double end = rss_mb();
        state.counters["growth_MB"] = end - start;
        state.counters["growth_after_limit_MB"] = end - half;
        state.counters["heap_in_use_MB"] = heap_in_use_mb() - heap_start;
        double peak = end;
        for (int from = 10000; from < 30000; from += 5000) {
            if (!lobby_lines(server, p, from, from + 5000, burst)) {
                state.SkipWithError("lines lost");
                return;
            }
            peak = std::max(peak, rss_mb());
        }
        state.counters["peak_growth_to_30k_MB"] = peak - start;
        state.counters["lines_kept"] = p.Form1.Memo2->blockCount();
    }
}
BENCHMARK(BM_ProgramMemory)
    ->ArgName("burst")
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
