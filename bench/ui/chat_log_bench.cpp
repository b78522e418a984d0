// Resident memory taken by the chat logs of a busy lobby: 10,000 lines through the IRC side
// into both logs, with both windows shown and painted. Counters: the growth over all the
// lines, over the second 5,000 alone (after the scrollback limit is reached), and the
// highest growth seen at each 5,000 lines up to 30,000 (the text buffer of a log is compacted
// from time to time, so memory goes up and down within a bound). The
// "bounded:0" case lifts the limit, for comparison. Run each case in a process of its own
// (--benchmark_filter='ChatLog.*:1/'), as memory freed by one case is reused by the next.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "Heap.h"
#include "Program.h"
#include "QtBench.h"

namespace {

using namespace tq4;
using tq4::bench::rssMb;

// Lines of the lobby chat, as the IRC side writes them; unbounded, straight into both logs
// as the program did before it kept a scrollback.
void lines(Program& p, int from, int to, bool bounded = true) {
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    for (int i = from; i < to; ++i) {
        const QString nick = QStringLiteral("Giocatore%1").arg(i % 50);
        const QString text = QStringLiteral(
                                 "riga %1 di una chiacchierata qualunque nella lobby, lunga "
                                 "quanto una frase normale")
                                 .arg(i);
        if (bounded) {
            p.ircSide().irc.onMessage(nick, lobby, text, QString());
        } else {
            const QString line =
                p.ircSide().irc.timestamp() + QStringLiteral(" <") + nick + u'>' + text;
            p.mainWindow.chatLogView->appendPlainText(line);
            p.ircSide().chatWindow.chatLogView->appendPlainText(line);
        }
        if (i % 100 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
}

void BM_ChatLogMemory(benchmark::State& state) {
    heap::mapLargeBlocksApart();  // as the program's main() does
    const bool bounded = state.range(0) != 0;
    for (auto _ : state) {
        Program::Options o;
        o.seed = 1;
        Program p(o);
        p.mainWindow.show();
        p.mainWindow.ircButton->click();
        p.ircSide().chatWindow.show();
        QApplication::processEvents();
        const double start = rssMb();
        lines(p, 0, 500, bounded);
        state.counters["first500"] = rssMb() - start;
        lines(p, 500, 5000, bounded);
        const double half = rssMb();
        lines(p, 5000, 10000, bounded);
        const double end = rssMb();
        double peak = end;
        for (int from = 10000; from < 30000; from += 5000) {
            lines(p, from, from + 5000, bounded);
            peak = std::max(peak, rssMb());
        }
        state.counters["growth_MB"] = end - start;
        state.counters["growth_after_limit_MB"] = end - half;
        state.counters["peak_growth_to_30k_MB"] = peak - start;
        // Lines, not blocks: the log puts several lines in one block.
        state.counters["lines_kept"] =
            double(p.mainWindow.chatLogView->toPlainText().count(u'\n') + 1);
    }
}
BENCHMARK(BM_ChatLogMemory)
    ->ArgName("bounded")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One presence line appended to both logs, already full to the limit.
void BM_ChatLogAppend(benchmark::State& state) {
    Program::Options o;
    o.seed = 1;
    Program p(o);
    p.mainWindow.show();
    p.mainWindow.ircButton->click();
    if (state.range(0) == 0) {
        p.mainWindow.chatLogView->setMaximumBlockCount(0);
        p.ircSide().chatWindow.chatLogView->setMaximumBlockCount(0);
    }
    lines(p, 0, int(state.range(1)));
    int i = 0;
    for (auto _ : state)
        p.ircSide().irc.onMemberJoined(QStringLiteral("N%1").arg(i++), QStringLiteral("#altro"),
                                       QString());
}
BENCHMARK(BM_ChatLogAppend)
    ->ArgNames({"bounded", "lines"})
    ->Args({1, 5000})
    ->Args({0, 5000})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
