// Resident memory taken by the chat logs of a busy lobby: 10,000 lines through the IRC side
// into both logs, with both windows shown and painted. Counters: the growth over all the
// lines, and over the second 5,000 alone (after the scrollback limit is reached). The
// "bounded:0" case lifts the limit, for comparison. Run each case in a process of its own
// (--benchmark_filter='ChatLog.*:1/'), as memory freed by one case is reused by the next.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>
#include <string>

#include "Program.h"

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

void lines(Program& p, int from, int to) {
    const QString lobby = QString::fromLatin1(canale_lobby);
    for (int i = from; i < to; ++i) {
        p.irc.IdIRC1Message(QStringLiteral("Giocatore%1").arg(i % 50), lobby,
                            QStringLiteral("riga %1 di una chiacchierata qualunque nella lobby, "
                                           "lunga quanto una frase normale")
                                .arg(i));
        if (i % 100 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
}

void BM_ChatLogMemory(benchmark::State& state) {
    const bool bounded = state.range(0) != 0;
    for (auto _ : state) {
        Program::Options o;
        o.seme = 1;
        Program p(o);
        p.Form1.show();
        p.Form1.Button3->click();
        p.Form2.show();
        if (!bounded) {
            p.Form1.Memo2->setMaximumBlockCount(0);
            p.Form2.Memo2->setMaximumBlockCount(0);
        }
        QApplication::processEvents();
        const double start = rss_mb();
        lines(p, 0, 500);
        state.counters["first500"] = rss_mb() - start;
        lines(p, 500, 5000);
        const double half = rss_mb();
        lines(p, 5000, 10000);
        const double end = rss_mb();
        state.counters["growth_MB"] = end - start;
        state.counters["growth_after_limit_MB"] = end - half;
        state.counters["lines_kept"] = p.Form1.Memo2->blockCount();
    }
}
BENCHMARK(BM_ChatLogMemory)
    ->ArgName("bounded")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
