// A crowded lobby over three linked InspIRCd servers (a chain a - b - c, each link through a
// relay): 50 matches at once, each with two spectators, all of them whole copies of the game
// in this process (offscreen, waits without time), while a crowd of 5,000 bare connections
// in a process of its own (bench_lobby_crowd) fills the lobby and churns in it: chat, AWAY
// on and off, parts and joins, quits and new connections. The players of a match and its
// spectators sit on different servers. Halfway through, the link between a and b is cut for
// five seconds and healed, which splits two matches in three.
//
// Counted:
// - matches lost, ended or diverged: at the end both players are still each other's
//   opponent, the spectators still on the match's game channel, and the boards alike (each
//   player sees his own tokens red; a spectator shows one of the two players' views);
// - moves lost: a click whose move the opponent had not shown after 30 s;
// - from the click to the opponent's program starting the token's fall (its frame timer's
//   first step), p50, p99 and max, over the moves of matches that the split did not hold;
//   moves into the top row, which have no fall, are not timed;
// - the process's resident memory, sampled every second from the moment the crowd is in:
//   the figure at the first minute and the highest after it (flat: within 5 % of it).
// Arguments: matches, crowd, crowd events a second, seconds of play.

#include <benchmark/benchmark.h>
#include <QProcess>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "LinkedNetwork.h"
#include "Player.h"
#include "QtBench.h"
#include "RandomSource.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

constexpr int kServers = 3;
constexpr int kCutLink = 0;  // between a and b: a on one side, b and c on the other
constexpr int kCutSeconds = 5;
constexpr int kMemorySettleSeconds = 60;
constexpr double kFlatMemoryShare = 0.05;
constexpr int kMoveLostMs = 30000;
// How long a player thinks before a move: a match moves two or three times a second.
constexpr int kThinkMinMs = 200, kThinkSpreadMs = 400;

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

// A player whose waits are timed by a stopwatch; its boxes still answer at once.
std::unique_ptr<Player> timedPlayer(quint16 port, const QString& nick, std::uint32_t seed,
                                    Stopwatch& stopwatch) {
    auto player = std::make_unique<Player>(port, nick, seed);
    Program::Options o;
    o.irc.host = QStringLiteral("127.0.0.1");
    o.irc.port = port;
    o.irc.tls = false;
    o.substitutes.frames = &stopwatch;
    o.substitutes.dialogs = &player->world;
    o.seed = seed;
    o.settingsPath = player->settingsDir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    irc::ConnectionSettings c;
    c.floodBurst = 1000;
    o.connection = c;
    player->program = std::make_unique<Program>(o);
    player->program->mainWindow.soundButton->setChecked(false);
    player->program->mainWindow.show();
    return player;
}

// One match: its two players (each with the stopwatch of his frames) and two spectators.
struct Table {
    std::unique_ptr<Stopwatch> stopwatches[2];
    std::unique_ptr<Player> players[2];
    std::unique_ptr<Player> spectators[2];
    // The move on its way, if any.
    int mover = -1;
    int column = 0;
    bool timed = false;
    bool heldBySplit = false;
    SteadyClock::time_point clickedAt{};
    SteadyClock::time_point nextMoveAt{};
    bool lost = false;
    int movesMade = 0;
    int gamesEnded = 0;
};

// The player may click a column now: his turn in a match that is not held.
bool toMove(Player& g) {
    return !g.game().awaitingOpponent() && !g.game().suspended() && !g.game().busy() &&
           !g.game().opponentName().empty();
}

bool online(Player& g) {
    return g.p().mainWindow.statusLabel->text().startsWith(QLatin1String(kStatusConnected)) &&
           g.p().client.channel(QString::fromLatin1(kLobbyChannel)) != nullptr;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0
                     : v[std::min(v.size() - 1, static_cast<std::size_t>(double(v.size()) * q))];
}

// Takes the soft limit on open files up to the hard one; the servers and the crowd inherit it.
rlim_t raiseOpenFilesLimit() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

void BM_CrowdedLobby(benchmark::State& state) {
    const int matches = int(state.range(0));
    const int crowdSize = int(state.range(1));
    const int crowdEventsPerSecond = int(state.range(2));
    const int playSeconds = int(state.range(3));
    const rlim_t openFiles = raiseOpenFilesLimit();
    if (openFiles < rlim_t(crowdSize + 8 * matches + 500)) {
        state.SkipWithError("too few open files allowed (ulimit -n)");
        return;
    }
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Inspircd)) {
        state.SkipWithError("inspircd not installed");
        return;
    }
    LinkedNetwork::Options networkOptions;
    networkOptions.servers = kServers;
    networkOptions.clientLimit = crowdSize + 4 * matches + 100;
    auto network = LinkedNetwork::start(networkOptions);
    if (!network) {
        state.SkipWithError("the linked servers did not start");
        return;
    }

    std::vector<Table> tables(static_cast<std::size_t>(matches));
    std::uint32_t seed = 1;
    for (int m = 0; m < matches; ++m) {
        Table& t = tables[std::size_t(m)];
        const auto on = [&](int shift) { return network->port((m + shift) % kServers); };
        const QString number = QString::number(m).rightJustified(2, u'0');
        for (int i = 0; i < 2; ++i) {
            t.stopwatches[i] = std::make_unique<Stopwatch>();
            t.players[i] = timedPlayer(
                on(i), (i == 0 ? QStringLiteral("Anna") : QStringLiteral("Bruno")) + number,
                seed++, *t.stopwatches[i]);
        }
        t.spectators[0] = std::make_unique<Player>(on(2), QStringLiteral("Sara") + number, seed++);
        t.spectators[1] = std::make_unique<Player>(on(1), QStringLiteral("Teo") + number, seed++);
    }
    std::vector<Player*> everyone;
    for (Table& t : tables)
        for (auto* g : {&t.players[0], &t.players[1], &t.spectators[0], &t.spectators[1]})
            everyone.push_back(g->get());
    for (Player* g : everyone) {
        g->p().mainWindow.nickEdit->setText(g->nick());
        QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    }
    if (!waitUntil([&] { return std::all_of(everyone.begin(), everyone.end(), [](Player* g) {
                             return online(*g);
                         }); },
                   60000)) {
        state.SkipWithError("the players did not all get into the lobby");
        return;
    }
    for (Table& t : tables) {
        Player& a = *t.players[0];
        Player& b = *t.players[1];
        if (!startMatch(a, b)) {
            state.SkipWithError("a match did not start");
            return;
        }
        for (auto& s : t.spectators) {
            s->watch(b.nick());
            if (!isOnChannel(*s, a.gameChannel())) {
                state.SkipWithError("a spectator is not watching");
                return;
            }
        }
        auto counted = a.game().onGameOver;
        a.game().onGameOver = [&t, counted](const GameOutcome& o) {
            ++t.gamesEnded;
            if (counted) counted(o);
        };
    }

    // The crowd comes in while the matches are under way: every game sees it join.
    QProcess crowd;
    QStringList ports;
    for (int i = 0; i < kServers; ++i) ports << QString::number(network->port(i));
    crowd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    crowd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    crowd.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_lobby_crowd"),
                {ports.join(u','), QString::number(crowdSize),
                 QString::number(crowdEventsPerSecond), QStringLiteral("2027")});
    QByteArray crowdSaid;
    const auto crowdLine = [&](const char* prefix) {
        crowdSaid += crowd.readAllStandardOutput();
        for (const QByteArray& line : crowdSaid.split('\n'))
            if (line.startsWith(prefix)) return line;
        return QByteArray();
    };
    const auto crowdStarted = SteadyClock::now();
    if (!crowd.waitForStarted(5000) ||
        !waitUntil([&] { return !crowdLine("ready").isEmpty(); }, 300000)) {
        state.SkipWithError("the crowd did not get into the lobby");
        crowd.kill();
        crowd.waitForFinished(5000);
        return;
    }
    const double crowdJoinSeconds =
        std::chrono::duration<double>(SteadyClock::now() - crowdStarted).count();
    const auto* lobby = tables[0].players[0]->p().client.channel(QString::fromLatin1(kLobbyChannel));
    const qsizetype lobbySeen = lobby != nullptr ? lobby->members().size() : 0;

    RandomSource random(2027);
    std::vector<double> clickToFallMs;
    double heldMaxMs = 0;
    int movesLost = 0, heldMoves = 0, totalMoves = 0;
    std::vector<double> rssMb;  // one a second
    std::optional<SteadyClock::time_point> cutAt, healedAt, splitOverAt;

    for (auto _ : state) {
        const auto start = SteadyClock::now();
        const auto end = start + std::chrono::seconds(playSeconds);
        const auto cutTime = start + std::chrono::seconds(playSeconds / 2);
        auto nextSample = start;
        bool playing = true;
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            const auto now = SteadyClock::now();
            if (now >= nextSample) {
                rssMb.push_back(tq4::bench::rssMb());
                nextSample += std::chrono::seconds(1);
            }
            if (playing && now >= end) playing = false;
            if (!cutAt && now >= cutTime) {
                network->cut(kCutLink);
                cutAt = now;
            }
            if (cutAt && !healedAt && now >= *cutAt + std::chrono::seconds(kCutSeconds)) {
                network->heal(kCutLink);
                healedAt = now;
            }
            bool anyHeld = false, anyPending = false;
            for (Table& t : tables) {
                Player* p[2] = {t.players[0].get(), t.players[1].get()};
                const bool held = p[0]->game().suspended() || p[1]->game().suspended();
                anyHeld = anyHeld || held;
                if (t.lost) continue;
                if (p[0]->game().opponentName().empty() || p[1]->game().opponentName().empty()) {
                    std::fprintf(stderr, "match %s-%s ended\n", qPrintable(p[0]->nick()),
                                 qPrintable(p[1]->nick()));
                    t.lost = true;
                    continue;
                }
                if (t.mover >= 0) {
                    anyPending = true;
                    t.heldBySplit = t.heldBySplit || held;
                    Player& mover = *p[t.mover];
                    Player& other = *p[1 - t.mover];
                    Stopwatch& watch = *t.stopwatches[1 - t.mover];
                    const bool shown = t.timed ? watch.fallStart.has_value()
                                               : other.game().grid ==
                                                         swapColours(mover.game().grid) &&
                                                     !other.game().busy();
                    if (shown) {
                        const double ms = std::chrono::duration<double, std::milli>(
                                              (t.timed ? *watch.fallStart : now) - t.clickedAt)
                                              .count();
                        if (t.heldBySplit) {
                            ++heldMoves;
                            heldMaxMs = std::max(heldMaxMs, ms);
                        } else if (t.timed) {
                            clickToFallMs.push_back(ms);
                        }
                        t.mover = -1;
                        t.nextMoveAt = now + std::chrono::milliseconds(
                                                 kThinkMinMs + random.below(kThinkSpreadMs));
                    } else if (now - t.clickedAt > std::chrono::milliseconds(kMoveLostMs)) {
                        std::fprintf(stderr, "a move of %s in column %d was not shown\n",
                                     qPrintable(mover.nick()), t.column + 1);
                        ++movesLost;
                        t.lost = true;
                    }
                    continue;
                }
                if (!playing || now < t.nextMoveAt) continue;
                for (int side = 0; side < 2; ++side) {
                    if (!toMove(*p[side])) continue;
                    Player& other = *p[1 - side];
                    int column = 0;
                    do column = random.below(kWindowBoard.width);
                    while (!p[side]->game().grid.isColumnOpen(column));
                    t.mover = side;
                    t.column = column;
                    t.timed = other.game().grid(column, 1) == kEmpty;
                    t.heldBySplit = held;
                    t.stopwatches[1 - side]->arm();
                    t.clickedAt = SteadyClock::now();
                    p[side]->click(column);
                    ++t.movesMade;
                    ++totalMoves;
                    break;
                }
            }
            if (healedAt && !splitOverAt && !anyHeld) splitOverAt = now;
            if (!playing && !anyPending && splitOverAt) break;
            if (!playing && now > end + std::chrono::seconds(60)) break;
        }
    }

    // Everything said is in: each match is checked as it stands.
    waitUntil([] { return false; }, 2000);
    int lostOrDiverged = 0, gamesEnded = 0;
    for (Table& t : tables) {
        Player& a = *t.players[0];
        Player& b = *t.players[1];
        gamesEnded += t.gamesEnded;
        const bool paired = a.game().opponentName() == b.nick().toStdString() &&
                            b.game().opponentName() == a.nick().toStdString();
        bool alike = !a.game().busy() && !b.game().busy() && !a.game().suspended() &&
                     !b.game().suspended() && b.game().grid == swapColours(a.game().grid) &&
                     !a.gameChannel().empty() && a.gameChannel() == b.gameChannel();
        for (auto& s : t.spectators)
            alike = alike && s->gameChannel() == a.gameChannel() &&
                    (s->game().grid == a.game().grid || s->game().grid == b.game().grid);
        if (t.lost || !paired || !alike) {
            ++lostOrDiverged;
            std::fprintf(stderr, "match %s-%s: lost %d paired %d alike %d (\"%s\" / \"%s\")\n",
                         qPrintable(a.nick()), qPrintable(b.nick()), int(t.lost), int(paired),
                         int(alike), a.turnLabel().c_str(), b.turnLabel().c_str());
        }
    }

    crowd.closeWriteChannel();
    crowd.waitForFinished(10000);
    const QByteArray counts = crowdLine("counts");
    if (crowd.state() != QProcess::NotRunning) {
        crowd.kill();
        crowd.waitForFinished(5000);
    }
    std::fprintf(stderr, "crowd: %s\n", counts.constData());
    const auto countOf = [&](const char* word) {
        const QByteArray key = QByteArray(word) + '=';
        for (const QByteArray& w : counts.split(' '))
            if (w.startsWith(key)) return w.mid(key.size()).toDouble();
        return 0.0;
    };

    const double atOneMinute =
        rssMb.size() > std::size_t(kMemorySettleSeconds) ? rssMb[kMemorySettleSeconds] : 0.0;
    const double highestAfter =
        rssMb.size() > std::size_t(kMemorySettleSeconds)
            ? *std::max_element(rssMb.begin() + kMemorySettleSeconds, rssMb.end())
            : 0.0;
    state.counters["matches"] = matches;
    state.counters["players"] = 2 * matches;
    state.counters["spectators"] = 2 * matches;
    state.counters["crowd"] = crowdSize;
    state.counters["lobby_members_seen"] = double(lobbySeen);
    state.counters["crowd_join_s"] = crowdJoinSeconds;
    state.counters["crowd_joins"] = countOf("joins");
    state.counters["crowd_parts"] = countOf("parts");
    state.counters["crowd_quits"] = countOf("quits");
    state.counters["crowd_away"] = countOf("away") + countOf("back");
    state.counters["crowd_chat"] = countOf("chat");
    state.counters["crowd_dropped"] = countOf("dropped");
    state.counters["moves"] = totalMoves;
    state.counters["moves_timed"] = double(clickToFallMs.size());
    state.counters["games_ended"] = gamesEnded;
    state.counters["matches_lost_or_diverged"] = lostOrDiverged;
    state.counters["moves_lost"] = movesLost;
    state.counters["move_p50_ms"] = quantile(clickToFallMs, 0.5);
    state.counters["move_p99_ms"] = quantile(clickToFallMs, 0.99);
    state.counters["move_max_ms"] = quantile(clickToFallMs, 1.0);
    state.counters["moves_held_by_split"] = heldMoves;
    state.counters["held_move_max_ms"] = heldMaxMs;
    state.counters["split_to_resumed_s"] =
        cutAt && splitOverAt ? std::chrono::duration<double>(*splitOverAt - *cutAt).count() : -1;
    state.counters["rss_start_MB"] = rssMb.empty() ? 0.0 : rssMb.front();
    state.counters["rss_1min_MB"] = atOneMinute;
    state.counters["rss_max_after_1min_MB"] = highestAfter;
    state.counters["rss_end_MB"] = rssMb.empty() ? 0.0 : rssMb.back();
    state.counters["memory_flat"] =
        atOneMinute > 0 && highestAfter <= atOneMinute * (1 + kFlatMemoryShare) ? 1 : 0;
}
// The bench itself, and a small lobby that shows in a minute that everything works.
BENCHMARK(BM_CrowdedLobby)
    ->Args({50, 5000, 20, 300})
    ->Args({4, 300, 10, 70})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
