// A player's move while strangers flood him: before each of Anna's moves, 20 members send
// her 5 texts each ("Sfida" and "Spettatore", which her program answers on its own), and the
// time from her click to Bruno's board showing the move is measured. The servers run with
// the limits Debian ships (ngircd's penalties, InspIRCd's flood threshold and fake lag) and
// the clients with their default pacing, so answers that went out too fast would make the
// server hold the move. The answers' window is stepped past before each flood, so every
// flood is answered in full as far as the pacing allows: the worst case.
//
// BM_MoveDuringACtcpFlood: the same with CTCP PINGs, which the IRC client answers itself,
// over ngircd and ircd-hybrid, which read a client's lines at their own pace: one stranger
// sends four a second all along and Anna moves every four seconds ("strangers:1"), or 20
// strangers send 5 each before each move, made once five have arrived, while the rest come
// in and the answers wait to go ("strangers:20"). "budget:0" answers every query, as the
// client did before its answers had a budget (the window is stepped past at each).

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Player.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

constexpr int kStrangers = 20;
constexpr int kTextsEach = 5;

// Anna's columns, each answered by Bruno in the next one: five rows without a line.
int columnOf(int guard, bool anna) {
    constexpr int baseRow[kWindowBoard.width] = {1, 1, 0, 0, 1, 0, 0, 1, 1, 0};
    const int row = guard / 5;
    std::vector<int> byParity[2];
    for (int x = 0; x < kWindowBoard.width; ++x) byParity[baseRow[x] ^ (row % 2)].push_back(x);
    return byParity[anna ? 1 : 0][static_cast<std::size_t>(guard % 5)];
}

// The server with the limits Debian ships; none, and the benchmark skipped, where it is
// missing or does not start.
std::unique_ptr<IrcServerProcess> startWithDebianLimits(benchmark::State& state,
                                                        IrcServerProcess::Kind kind) {
    if (!IrcServerProcess::available(kind)) {
        state.SkipWithError("server not installed");
        return nullptr;
    }
    IrcServerProcess::Options options;
    options.debianLimits = true;
    auto server = IrcServerProcess::start(kind, options);
    if (!server) state.SkipWithError("server did not start");
    return server;
}

// A test player paces his lines as the client does by default, not as fast as the tests go.
void withDefaultPacing(Player& player) {
    irc::ConnectionSettings c = player.p().ircSide().client.settings();
    c.floodBurst = irc::ConnectionSettings().floodBurst;
    c.floodIntervalMs = irc::ConnectionSettings().floodIntervalMs;
    player.p().ircSide().client.setSettings(c);
}

// The strangers Estr0, Estr1, ... registered on the server; false, and the benchmark
// skipped, when one of them could not connect or register.
bool connectCrowd(benchmark::State& state, const IrcServerProcess& server, int size,
                  std::vector<std::unique_ptr<RawIrcClient>>& crowd) {
    for (int i = 0; i < size; ++i) {
        crowd.push_back(std::make_unique<RawIrcClient>(server.host(), server.port()));
        if (!crowd.back()->connectToServer()) {
            state.SkipWithError("a stranger could not connect");
            return false;
        }
        crowd.back()->sendRegistration("Estr" + QByteArray::number(i));
    }
    for (auto& m : crowd)
        if (!m->waitUntilReady()) {
            state.SkipWithError("a stranger could not register");
            return false;
        }
    return true;
}

void BM_MoveDuringAFlood(benchmark::State& state) {
    const auto kind = static_cast<IrcServerProcess::Kind>(state.range(0));
    auto server = startWithDebianLimits(state, kind);
    if (!server) return;
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    for (Player* g : {&a, &b}) withDefaultPacing(*g);
    qint64 fakeNow = 0;
    a.p().ircSide().irc.stopwatch = [&] { return fakeNow; };

    std::vector<std::unique_ptr<RawIrcClient>> crowd;
    if (!connectCrowd(state, *server, kStrangers, crowd)) return;
    if (!connectAll({&a, &b}) || !startMatch(a, b)) {
        state.SkipWithError("the match did not start");
        return;
    }

    int received = 0;
    QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineReceived,
                     [&](const QByteArray& l) {
                         if (l.startsWith(":Estr") && l.contains(" PRIVMSG Anna :")) ++received;
                     });

    int guard = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        if (guard == 25) {
            state.SkipWithError("board half full: fewer iterations");
            return;
        }
        fakeNow += IrcLobby::kAnswerWindowMs;
        for (int t = 0; t < kTextsEach; ++t)
            for (auto& m : crowd)
                m->send(QByteArray("PRIVMSG Anna :") + (t % 2 ? "Sfida" : "Spettatore"));
        // Anna has read the whole flood (the client hands each line over as it arrives).
        const int expected = received + kStrangers * kTextsEach;
        const bool seen = waitUntil([&] { return received >= expected; }, 60000);
        if (!seen) {
            state.SkipWithError("the flood did not arrive");
            return;
        }
        const Grid before = b.game().grid;
        const auto t0 = SteadyClock::now();
        a.click(columnOf(guard, true));
        const bool arrived = waitUntil([&] { return b.game().grid != before; }, 120000);
        const auto t1 = SteadyClock::now();
        if (!arrived) {
            state.SkipWithError("the move was lost");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (!play(b, a, columnOf(guard, false), {})) {
            state.SkipWithError("Bruno's reply was lost");
            return;
        }
        ++guard;
    }
    std::sort(samples.begin(), samples.end());
    state.counters["max_ms"] = samples.empty() ? 0.0 : samples.back();
    state.counters["p50_ms"] = samples.empty() ? 0.0 : samples[samples.size() / 2];
}
// Waits until no line of the flood has arrived for quietMs (the servers pace the strangers
// and ircd-hybrid drops part of it, so its length is not known beforehand); false when it
// goes on for more than a minute.
bool floodEnded(const int& received, int quietMs = 2500) {
    int last = -1;
    QElapsedTimer quiet;
    quiet.start();
    return waitUntil(
        [&] {
            if (received != last) {
                last = received;
                quiet.restart();
            }
            return quiet.elapsed() >= quietMs;
        },
        60000);
}

void BM_MoveDuringACtcpFlood(benchmark::State& state) {
    const auto kind = static_cast<IrcServerProcess::Kind>(state.range(0));
    const int crowdSize = int(state.range(1));
    const bool stream = crowdSize == 1;
    const bool budget = state.range(2) != 0;
    auto server = startWithDebianLimits(state, kind);
    if (!server) return;
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    for (Player* g : {&a, &b}) withDefaultPacing(*g);
    // With the budget: the real clock, its window stepped past before each crowd's flood.
    // Without: stepped past at every query.
    qint64 fakeNow = 0;
    QElapsedTimer realClock;
    realClock.start();
    a.p().ircSide().client.setAnswerClock([&] {
        if (!budget) fakeNow += irc::AnswerBudget::kWindowMs;
        return realClock.elapsed() + fakeNow;
    });

    std::vector<std::unique_ptr<RawIrcClient>> crowd;
    if (!connectCrowd(state, *server, crowdSize, crowd)) return;
    if (!connectAll({&a, &b}) || !startMatch(a, b)) {
        state.SkipWithError("the match did not start");
        return;
    }

    int received = 0, answered = 0;
    QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineReceived,
                     [&](const QByteArray& l) {
                         if (l.startsWith(":Estr") && l.contains(" PRIVMSG Anna :\x01PING"))
                             ++received;
                     });
    QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineSent, [&](const QByteArray& l) {
        if (l.startsWith("NOTICE Estr")) ++answered;
    });

    // One stranger's stream: four queries a second, all through the benchmark.
    QTimer streamTimer;
    int streamed = 0;
    QObject::connect(&streamTimer, &QTimer::timeout, [&] {
        crowd.front()->send("PRIVMSG Anna :\x01PING " + QByteArray::number(streamed++) + "\x01");
    });
    if (stream) streamTimer.start(250);

    int guard = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        if (guard == 25) {
            state.SkipWithError("board half full: fewer iterations");
            return;
        }
        if (stream) {
            // Answers have gone out at the pace the budget allows for a while.
            QTest::qWait(4000);
        } else {
            fakeNow += irc::AnswerBudget::kWindowMs;
            const int before = received;
            for (int t = 0; t < 5; ++t)
                for (auto& m : crowd)
                    m->send("PRIVMSG Anna :\x01PING " + QByteArray::number(guard * 100 + t) +
                            "\x01");
            // The move is made while the flood is under way and its answers wait to go.
            if (!waitUntil([&] { return received >= before + 5; }, 60000)) {
                state.SkipWithError("the flood did not arrive");
                return;
            }
        }
        const Grid board = b.game().grid;
        const auto t0 = SteadyClock::now();
        a.click(columnOf(guard, true));
        const bool arrived = waitUntil([&] { return b.game().grid != board; }, 120000);
        const auto t1 = SteadyClock::now();
        if (!arrived) {
            state.SkipWithError("the move was lost");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // Bruno answers once a flood is over: ircd-hybrid drops private messages to Anna
        // while it lasts and for a second or two after it.
        if (!stream && !floodEnded(received)) {
            state.SkipWithError("the flood did not end");
            return;
        }
        if (!stream && kind == IrcServerProcess::Kind::Hybrid) QTest::qWait(2500);
        if (!play(b, a, columnOf(guard, false), {})) {
            state.SkipWithError("Bruno's reply was lost");
            return;
        }
        ++guard;
    }
    std::sort(samples.begin(), samples.end());
    state.counters["max_ms"] = samples.empty() ? 0.0 : samples.back();
    state.counters["p50_ms"] = samples.empty() ? 0.0 : samples[samples.size() / 2];
    state.counters["answers"] = answered;
    state.counters["queries"] = received;
}
BENCHMARK(BM_MoveDuringACtcpFlood)
    ->ArgNames({"server", "strangers", "budget"})
    ->ArgsProduct({{static_cast<int>(IrcServerProcess::Kind::Ngircd),
                    static_cast<int>(IrcServerProcess::Kind::Hybrid)},
                   {1, 20},
                   {1, 0}})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MoveDuringAFlood)
    ->Arg(static_cast<int>(IrcServerProcess::Kind::Ngircd))
    ->Arg(static_cast<int>(IrcServerProcess::Kind::Inspircd))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
