// A lobby of 50,000 members with a member selected: a scripted server sends 200 joins and
// 200 parts, alternating, with a PING after every 20 lines. The time is the mean, from the
// burst's sending to the last presence line in the log with the list refreshed; counters:
// the longest of those (handled_max_ms) and the longest wait for a PONG (pong_max_ms).

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "Program.h"
#include "QtBench.h"
#include "ScriptedServer.h"

namespace {

using namespace tq4;
using tq4::bench::waitFor;

constexpr int kLobbySize = 50000;

void BM_BigLobbyBurst(benchmark::State& state) {
    irc::test::ScriptedServer server;
    Program::Options o;
    o.seed = 1;
    o.irc.host = QStringLiteral("127.0.0.1");
    o.irc.port = server.port();
    o.irc.tls = false;
    Program p(o);
    p.mainWindow.show();
    p.mainWindow.ircButton->click();
    QElapsedTimer clock;
    clock.start();
    qint64 sentAt = 0;
    double pongMax = 0;
    // The PONG is timed as the client writes it: the scripted server shares the client's
    // thread, so it reads the answer only when the client's handlers let it.
    QObject::connect(&p.ircSide().client, &irc::IrcClient::lineSent, &p.ircSide().client,
                     [&](const QByteArray& line) {
                         if (line.startsWith("PONG"))
                             pongMax = std::max(pongMax, double(clock.elapsed() - sentAt));
                     });
    p.mainWindow.nickEdit->setText(QStringLiteral("Io"));
    p.ircSide().irc.connectClicked();
    if (server.waitForLine("JOIN #TarvoBrelo4", 10000).isEmpty()) {
        state.SkipWithError("no lobby join");
        return;
    }
    server.send(":Io!u@h JOIN #TarvoBrelo4");
    QByteArray names;
    for (int i = 0; i < kLobbySize; ++i) {
        names += "M" + QByteArray::number(i) + ' ';
        if (names.size() > 400 || i == kLobbySize - 1) {
            server.send(":irc.test 353 Io = #TarvoBrelo4 :" + names.trimmed());
            names.clear();
        }
    }
    server.send(":irc.test 366 Io #TarvoBrelo4 :End of /NAMES list.");
    auto lobby = [&] { return p.ircSide().client.channel(u"#TarvoBrelo4"); };
    if (!waitFor([&] { return lobby() && lobby()->memberCount() == kLobbySize; })) {
        state.SkipWithError("lobby not filled");
        return;
    }
    p.ircSide().irc.refreshMembers();
    p.mainWindow.memberList->setCurrentRow(kLobbySize / 2);
    const QString selected = p.ircSide().panel.selectedMember();

    int round = 0;
    double handledMax = 0;
    for (auto _ : state) {
        QByteArray burst;
        QString last;
        for (int k = 0; k < 200; ++k) {
            const QByteArray joiner = "N" + QByteArray::number(round) + "_" + QByteArray::number(k);
            const QByteArray leaver = "M" + QByteArray::number(round * 200 + k * 7 + 1);
            burst += ":" + joiner + "!u@h JOIN #TarvoBrelo4\r\n";
            burst += ":" + leaver + "!u@h PART #TarvoBrelo4\r\n";
            if (k % 10 == 9) burst += "PING :p" + QByteArray::number(k) + "\r\n";
            last = QString::fromLatin1(leaver) + QStringLiteral(" ha lasciato il canale");
        }
        const QString lastJoin = QStringLiteral("N%1_199").arg(round);
        sentAt = clock.elapsed();
        server.sendRaw(burst);
        waitFor([&] {
            const QListWidget* l = p.mainWindow.memberList;
            return p.mainWindow.chatLogView->document()->lastBlock().text().endsWith(last) &&
                   l->count() > 0 && l->item(l->count() - 1)->text() == lastJoin;
        });
        state.SetIterationTime(double(clock.elapsed() - sentAt) / 1000.0);
        handledMax = std::max(handledMax, double(clock.elapsed() - sentAt));
        ++round;
    }
    state.counters["handled_max_ms"] = handledMax;
    state.counters["pong_max_ms"] = pongMax;
    if (p.ircSide().panel.selectedMember() != selected) state.SkipWithError("selection lost");
}
BENCHMARK(BM_BigLobbyBurst)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
