// A long match over a network of two linked ngircd servers: Anna on one, Bruno and his
// spectator Sara on the other, 100 games of random legal moves. In every tenth game the
// link between the servers is cut for three seconds and healed (alternately with a move in
// flight, which is lost in the split, and with none); in another of every ten a stranger
// floods Anna with challenges, watch requests and chatter at twelve texts a second, while
// the players take a quarter of a second a move.
//
// Counted: games that did not end on all three boards alike (a lost move, a match that
// ended, a board that differs), moves applied twice (a counter or a board with more moves
// than were made), and, for each cut, the time from the later of the two net-joins to the
// next move applied on both boards. One iteration is the whole match.

#include <benchmark/benchmark.h>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "Player.h"
#include "RandomSource.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

constexpr int kGames = 100;
constexpr int kCutEvery = 10, kCutGame = 4, kFloodGame = 8;
// In a flooded game the players take their time, so that the flood runs all along.
constexpr int kFloodGamePauseMs = 250;
constexpr int kCutAfterMoves = 6;

int tokens(const Grid& g) {
    int n = 0;
    for (int x = 0; x < kWindowBoard.width; ++x)
        for (int y = 0; y < kWindowBoard.height; ++y) n += g(x, y) != kEmpty ? 1 : 0;
    return n;
}

// The player may click a column now: his turn in a match that is not held.
bool toMove(Player& g) {
    return !g.game().awaitingOpponent() && !g.game().suspended() && !g.game().busy() &&
           !g.game().opponentName().empty();
}

void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

void BM_SoakOverLinkedServers(benchmark::State& state) {
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd)) {
        state.SkipWithError("ngircd not installed");
        return;
    }
    auto servers = LinkedServers::start(IrcServerProcess::Kind::Ngircd);
    if (!servers) {
        state.SkipWithError("the linked servers did not start");
        return;
    }
    Player a(servers->port(0), QStringLiteral("Anna"), 1),
        b(servers->port(1), QStringLiteral("Bruno"), 2),
        s(servers->port(1), QStringLiteral("Sara"), 3);
    RawIrcClient stranger(servers->host(), servers->port(0));
    if (!connectAll({&a, &b, &s}) || !stranger.connectToServer() ||
        !stranger.registerAs("Estraneo")) {
        state.SkipWithError("could not connect");
        return;
    }

    int ended = 0;
    auto counted = a.game().onGameOver;
    a.game().onGameOver = [&](const GameOutcome& o) {
        ++ended;
        if (counted) counted(o);
    };
    // When each side last saw the other come back on the network after a split.
    std::optional<SteadyClock::time_point> joinSeen[2];
    auto watchJoin = [&](Player& g, int side, const QByteArray& other) {
        QObject::connect(
            &g.p().ircSide().client, &irc::IrcClient::lineReceived,
            [&, side, other](const QByteArray& l) {
                if (l.startsWith(":" + other + "!") && l.contains(" JOIN ") && !joinSeen[side])
                    joinSeen[side] = SteadyClock::now();
            });
    };
    watchJoin(a, 0, "Bruno");
    watchJoin(b, 1, "Anna");

    const char* floodTexts[] = {"Sfida", "Spettatore", "ciao a tutti"};
    int floodSent = 0;
    QTimer flood;
    flood.setInterval(1000 / 12);
    QObject::connect(&flood, &QTimer::timeout, [&] {
        stranger.send(QByteArray("PRIVMSG Anna :") + floodTexts[floodSent % 3]);
        ++floodSent;
    });

    RandomSource random(2026);
    Player* players[2] = {&a, &b};
    int lostOrDiffering = 0, appliedTwice = 0, moves = 0, cuts = 0, matchMoves = 0;
    std::vector<double> healToMoveMs;

    // Starts the match anew with Sara watching, after a game was lost.
    auto startOver = [&] {
        a.abandon();
        waitUntil([&] { return b.game().opponentName().empty(); }, 5000);
        pause(200);
        if (!startMatch(a, b)) return false;
        matchMoves = 0;
        s.watch(b.nick());
        return isOnChannel(s, a.gameChannel());
    };
    // Each player sees his own tokens red; the spectator's colours follow the games' turns,
    // so his board is one of the two players' views.
    auto alike = [&] {
        return !a.game().busy() && !b.game().busy() && !s.game().busy() &&
               b.game().grid == swapColours(a.game().grid) &&
               (s.game().grid == a.game().grid || s.game().grid == b.game().grid);
    };

    for (auto _ : state) {
        if (!startMatch(a, b)) {
            state.SkipWithError("the match did not start");
            return;
        }
        s.watch(b.nick());
        if (!isOnChannel(s, a.gameChannel())) {
            state.SkipWithError("Sara is not watching");
            return;
        }
        for (int game = 0; game < kGames; ++game) {
            const bool cutGame = game % kCutEvery == kCutGame;
            const bool floodGame = game % kCutEvery == kFloodGame;
            if (floodGame) flood.start();
            const int endedBefore = ended;
            int made = 0;
            bool lost = false;
            while (ended == endedBefore && !lost) {
                Player* mover = nullptr;
                if (!waitUntil(
                        [&] {
                            for (Player* g : players)
                                if (toMove(*g)) mover = g;
                            return mover != nullptr;
                        },
                        20000)) {
                    lost = true;
                    break;
                }
                Player& other = mover == &a ? b : a;
                if (floodGame) pause(kFloodGamePauseMs);
                int column = 0;
                do column = random.below(kWindowBoard.width);
                while (!mover->game().grid.isColumnOpen(column));

                if (cutGame && made == kCutAfterMoves) {
                    const bool inFlight = cuts % 2 == 0;
                    ++cuts;
                    if (inFlight) mover->click(column);
                    servers->cut();
                    if (!waitUntil([&] { return a.game().suspended() && b.game().suspended(); },
                                   15000)) {
                        lost = true;
                        break;
                    }
                    pause(3000);
                    joinSeen[0].reset();
                    joinSeen[1].reset();
                    servers->heal();
                    if (!waitUntil([&] { return joinSeen[0] && joinSeen[1]; }, 30000)) {
                        lost = true;
                        break;
                    }
                    if (!inFlight) {
                        if (!waitUntil([&] { return toMove(*mover); }, 10000)) {
                            lost = true;
                            break;
                        }
                        mover->click(column);
                    }
                    if (!waitUntil([&] { return alike() && !other.game().awaitingOpponent(); },
                                   10000)) {
                        lost = true;
                        break;
                    }
                    const auto joined = std::max(*joinSeen[0], *joinSeen[1]);
                    healToMoveMs.push_back(
                        std::chrono::duration<double, std::milli>(SteadyClock::now() - joined)
                            .count());
                } else {
                    mover->click(column);
                }
                ++made;
                ++moves;
                ++matchMoves;
                if (!waitUntil(alike, 10000)) {
                    lost = true;
                    break;
                }
                if (ended != endedBefore) break;
                // The two sides count the match's moves, the board the game's.
                const int onBoard = tokens(a.game().grid);
                const int countedA = a.p().ircSide().irc.match().movesApplied;
                const int countedB = b.p().ircSide().irc.match().movesApplied;
                if (onBoard != made || countedA != matchMoves || countedB != matchMoves) {
                    if (onBoard > made || countedA > matchMoves || countedB > matchMoves)
                        ++appliedTwice;
                    lost = true;
                }
            }
            flood.stop();
            if (lost) {
                std::fprintf(
                    stderr,
                    "game %d lost after %d moves: Anna %d moves \"%s\", Bruno %d \"%s\", "
                    "Sara \"%s\", tokens %d %d %d, b=~a %d s=a %d s=b %d\n",
                    game, made, a.p().ircSide().irc.match().movesApplied, a.turnLabel().c_str(),
                    b.p().ircSide().irc.match().movesApplied, b.turnLabel().c_str(),
                    s.turnLabel().c_str(), tokens(a.game().grid), tokens(b.game().grid),
                    tokens(s.game().grid), int(b.game().grid == swapColours(a.game().grid)),
                    int(s.game().grid == a.game().grid), int(s.game().grid == b.game().grid));
                ++lostOrDiffering;
                if (!startOver()) {
                    state.SkipWithError("the match could not start again");
                    return;
                }
            }
            if (floodGame) pause(500);
        }
    }
    std::sort(healToMoveMs.begin(), healToMoveMs.end());
    state.counters["games"] = kGames;
    state.counters["moves"] = moves;
    state.counters["cuts"] = cuts;
    state.counters["flood_texts"] = floodSent;
    state.counters["lost_or_differing"] = lostOrDiffering;
    state.counters["applied_twice"] = appliedTwice;
    state.counters["heal_to_move_p50_ms"] =
        healToMoveMs.empty() ? 0.0 : healToMoveMs[healToMoveMs.size() / 2];
    state.counters["heal_to_move_max_ms"] = healToMoveMs.empty() ? 0.0 : healToMoveMs.back();
}
BENCHMARK(BM_SoakOverLinkedServers)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
