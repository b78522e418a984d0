// From a player's click to the opponent's program starting the token's fall, over a local
// ngircd: two whole copies of the game in one process, offscreen. The animations take no
// time here; what is measured is the game's own work at both ends plus the server's relay.
//
// One iteration is one move. The moves fill boards without a line (rows read RRYYRYYRRY,
// each the inverse of the one below), alternating the two players; a move that lands in the
// top row has no fall to start and is not counted.

#include <benchmark/benchmark.h>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "Player.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

// A frame timer whose steps take no time; it remembers when the first one after arm() came.
class Stopwatch : public FrameTimer {
public:
    void arm() { fallStart.reset(); }
    void after(int, std::function<void()> next) override {
        if (!fallStart) fallStart = SteadyClock::now();
        next();
    }
    void cancel() override {}
    std::optional<SteadyClock::time_point> fallStart;
};

// The order of the 100 drops of a board without a line, as (column, whose) pairs: the
// player with colour 1 in the pattern moves first in every row.
std::vector<std::pair<int, int>> orderWithoutLines() {
    constexpr int baseRow[kWindowBoard.width] = {1, 1, 0, 0, 1, 0, 0, 1, 1, 0};
    std::vector<std::pair<int, int>> r;
    for (int y = kWindowBoard.height - 1; y >= 0; --y) {
        std::vector<int> byParity[2];
        for (int x = 0; x < kWindowBoard.width; ++x) byParity[baseRow[x] ^ (y % 2)].push_back(x);
        for (int i = 0; i < 5; ++i) {
            r.emplace_back(byParity[1][static_cast<std::size_t>(i)], 0);
            r.emplace_back(byParity[0][static_cast<std::size_t>(i)], 1);
        }
    }
    return r;
}

void BM_ClickToFall(benchmark::State& state) {
    auto server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
    if (!server) {
        state.SkipWithError("ngircd did not start");
        return;
    }
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    // Rebuilt with stopwatches standing in for the waits; the boxes still answer at once.
    Stopwatch ca, cb;
    Player* players[2] = {&a, &b};
    Stopwatch* stopwatches[2] = {&ca, &cb};
    for (int i = 0; i < 2; ++i) {
        Program::Options o;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = server->port();
        o.irc.tls = false;
        o.substitutes.frames = stopwatches[i];
        o.substitutes.dialogs = &players[i]->world;
        o.seed = static_cast<std::uint32_t>(i + 1);
        irc::ConnectionSettings c;
        c.floodBurst = 1000;
        o.connection = c;
        players[i]->program = std::make_unique<Program>(o);
        // The IRC side, whose making wires the connect button, as the panel's opening does.
        players[i]->program->ircSide();
        players[i]->program->mainWindow.show();
    }
    if (!connectAll({&a, &b})) {
        state.SkipWithError("could not connect");
        return;
    }

    // When the mover's first line left and when the other's client handed the move over.
    std::optional<SteadyClock::time_point> sentAt, receivedAt;
    for (Player* g : players) {
        QObject::connect(&g->p().ircSide().client, &irc::IrcClient::lineSent,
                         [&](const QByteArray&) {
                             if (!sentAt) sentAt = SteadyClock::now();
                         });
        QObject::connect(&g->p().ircSide().client, &irc::IrcClient::lineReceived,
                         [&](const QByteArray& l) {
                             if (!receivedAt && l.contains(" PRIVMSG "))
                                 receivedAt = SteadyClock::now();
                         });
    }

    const auto order = orderWithoutLines();
    std::size_t step = order.size();  // start a match at once
    std::vector<double> samples, own;
    for (auto _ : state) {
        for (;;) {
            if (step == order.size()) {
                // A full board: Anna gives up and challenges again.
                a.abandon();
                if (!waitUntil([&] { return b.game().opponentName().empty(); }, 5000)) {
                    state.SkipWithError("the abandon was lost");
                    return;
                }
                if (!startMatch(a, b)) {
                    state.SkipWithError("the match did not start");
                    return;
                }
                step = 0;
            }
            const auto [column, who] = order[step++];
            Player& mover = *players[who];
            Player& other = *players[1 - who];
            Stopwatch& c = *stopwatches[1 - who];
            const bool counts = other.game().grid(column, 1) == kEmpty;
            c.arm();
            sentAt.reset();
            receivedAt.reset();
            const auto t0 = SteadyClock::now();
            mover.click(column);
            const bool ok = waitUntil(
                [&] {
                    return other.game().grid == swapColours(mover.game().grid) &&
                           !other.game().busy();
                },
                5000);
            if (!ok) {
                state.SkipWithError("a move was lost");
                return;
            }
            if (counts && c.fallStart && sentAt && receivedAt) {
                using D = std::chrono::duration<double>;
                const double s = D(*c.fallStart - t0).count();
                state.SetIterationTime(s);
                samples.push_back(s * 1e6);
                // The game's own work: click to the line written, move handed over to fall.
                own.push_back((D(*sentAt - t0).count() + D(*c.fallStart - *receivedAt).count()) *
                              1e6);
                break;
            }
        }
    }
    auto quantile = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty()
                   ? 0.0
                   : v[std::min(v.size() - 1, static_cast<std::size_t>(double(v.size()) * q))];
    };
    state.counters["p50_us"] = quantile(samples, 0.5);
    state.counters["p99_us"] = quantile(samples, 0.99);
    state.counters["own_p50_us"] = quantile(own, 0.5);
    state.counters["own_p99_us"] = quantile(own, 0.99);
}
BENCHMARK(BM_ClickToFall)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
