// Some of the crowded-lobby bench's matches, in a process of their own: each match is two
// players and two spectators, whole copies of the game (offscreen, waits without time, boxes
// that answer at once), on different servers of the network. bench_match_crowd starts
// several of these and the crowd beside them, and cuts and heals the link.
//
//     bench_crowd_tables FIRST COUNT PORT,PORT,PORT
//
// Connects everyone, starts matches FIRST .. FIRST + COUNT - 1 with their spectators and
// prints "ready". On "play SECONDS" on its standard input the players move (each after a
// short thought) for that long; then the moves on their way are let arrive, every match is
// checked and one line of results is printed:
//     result moves=N timed=N lost=N held=N held_max_ms=X games_ended=N diverged=N
//            rss_start_MB=X rss_1min_MB=X rss_max_after_1min_MB=X rss_5min_MB=X
//            rss_max_after_5min_MB=X rss_end_MB=X account_changes_seen=N
//     times C:T C:T ... (click to the opponent's fall, T in ms, of the moves timed; C is when
//                        the click came, in ms of the steady clock, which all processes share)
//     own T T T ...     (of these, the game's own work: click to the move written, the
//                        move read to the fall; the rest is the servers' and the relays')
//     wire L:T L:T ...  (the rest: from the move written to the opponent's client reading
//                        it, which also holds the two copies' event loops; L is how many
//                        links of the chain it crossed, 1 or 2)
//     lag p50=X p99=X max=X (how late this process's event loop ran a 5 ms timer, in ms:
//                        the time its copies kept each other waiting)
// and it ends at the end of its standard input. A move is timed from the click to the
// opponent's program starting the token's fall (its frame timer's first step), unless the
// match was held by a split while it was on its way, or it went into the top row, which has
// no fall. The resident memory is sampled every second from "play".

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Heap.h"
#include "Player.h"
#include "QtBench.h"
#include "RandomSource.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

constexpr int kMemorySettleSeconds = 60;
// By then the lobby has turned the logs' 5,000 lines over (the crowd's joins filled them
// before play; chat lines, longer, take their place over the first minutes).
constexpr int kLogsTurnedOverSeconds = 300;
constexpr int kMoveLostMs = 30000;
constexpr int kSettleMs = 30000;
// How long a player thinks before a move: a match moves two or three times a second.
constexpr int kThinkMinMs = 200, kThinkSpreadMs = 400;
constexpr int kWakeMs = 5;

// How late a timer of kWakeMs fires, in whole milliseconds up to a second: a histogram, so
// that measuring costs no memory that grows with the run.
class LoopLag {
public:
    void start() {
        last_ = SteadyClock::now();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = SteadyClock::now();
            const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  now - last_ - std::chrono::milliseconds(kWakeMs))
                                  .count();
            last_ = now;
            ++counts_[std::size_t(std::clamp<long long>(late, 0, kLongest))];
            ++total_;
        });
        timer_.start(kWakeMs);
    }
    void stop() { timer_.stop(); }
    // The lateness that a share q of the timeouts did not exceed.
    int quantile(double q) const {
        long long seen = 0;
        for (std::size_t ms = 0; ms < counts_.size(); ++ms) {
            seen += counts_[ms];
            if (double(seen) >= q * double(total_) && counts_[ms] > 0) return int(ms);
        }
        return 0;
    }

private:
    static constexpr long long kLongest = 1000;
    QTimer timer_;
    SteadyClock::time_point last_{};
    std::array<long long, kLongest + 1> counts_{};
    long long total_ = 0;
};

// Runs the event loop until cond holds (true) or ms milliseconds have passed (false),
// sleeping while nothing comes: a timer wakes it every few milliseconds to look again. The
// test players' waitUntil never sleeps, which is right for a test and wrong for a dozen
// processes that run for minutes on a shared machine.
template <class Cond>
bool waitSleeping(Cond cond, int ms) {
    QTimer wake;
    wake.start(5);
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (SteadyClock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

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
    // The IRC side as Player makes it: the connect button is wired when it is made.
    player->program->ircSide().irc.timeFormat = QStringLiteral("HH:mm:ss");
    player->program->mainWindow.show();
    return player;
}

// One match: its two players (each with the stopwatch of his frames) and two spectators.
struct Table {
    std::unique_ptr<Stopwatch> stopwatches[2];
    std::unique_ptr<Player> players[2];
    std::unique_ptr<Player> watchers[2];
    // The move on its way, if any.
    int mover = -1;
    int column = 0;
    bool timed = false;
    bool heldBySplit = false;
    SteadyClock::time_point clickedAt{};
    // When the mover's client wrote the move and when the opponent's client read it.
    std::optional<SteadyClock::time_point> sentAt, receivedAt;
    SteadyClock::time_point nextMoveAt{};
    bool lost = false;
    int gamesEnded = 0;
    int accountChangesSeen = 0;  // ACCOUNT lines (account-notify) the first player read
    int links = 0;               // links of the chain between the two players' servers
};

// The player may click a column now: his turn in a match that is not held.
bool toMove(Player& g) {
    return !g.game().awaitingOpponent() && !g.game().suspended() && !g.game().busy() &&
           !g.game().opponentName().empty();
}

bool online(Player& g) {
    return g.p().mainWindow.statusLabel->text().startsWith(QLatin1String(kStatusConnected)) &&
           g.p().ircSide().client.channel(QString::fromLatin1(kLobbyChannel)) != nullptr;
}

// Whether the match's boards agree: each player sees his own tokens red, and spectator i
// (0 or 1) shows one of the two players' views; -1 checks the players alone.
bool alike(Table& t, int spectator) {
    Player& a = *t.players[0];
    Player& b = *t.players[1];
    if (a.game().busy() || b.game().busy() || a.game().suspended() || b.game().suspended() ||
        b.game().grid != swapColours(a.game().grid) || a.gameChannel().empty() ||
        a.gameChannel() != b.gameChannel())
        return false;
    if (spectator < 0) return true;
    Player& s = *t.watchers[spectator];
    return !s.game().busy() && s.gameChannel() == a.gameChannel() &&
           (s.game().grid == a.game().grid || s.game().grid == b.game().grid);
}

bool paired(Table& t) {
    return t.players[0]->game().opponentName() == t.players[1]->nick().toStdString() &&
           t.players[1]->game().opponentName() == t.players[0]->nick().toStdString();
}

// The standard input, read without blocking: what has come of it, and whether it ended.
class Commands {
public:
    Commands() { ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK); }
    // The next whole line, if one has come.
    std::optional<std::string> line() {
        char buffer[256];
        for (;;) {
            const ssize_t got = ::read(0, buffer, sizeof buffer);
            if (got > 0) {
                text_.append(buffer, std::size_t(got));
                continue;
            }
            if (got == 0) ended_ = true;
            break;
        }
        const std::size_t lf = text_.find('\n');
        if (lf == std::string::npos) return std::nullopt;
        std::string l = text_.substr(0, lf);
        text_.erase(0, lf + 1);
        return l;
    }
    bool ended() const { return ended_; }

private:
    std::string text_;
    bool ended_ = false;
};

int run(int first, int count, const std::vector<quint16>& ports) {
    const auto serverCount = int(ports.size());
    std::vector<Table> tables(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const int m = first + k;
        Table& t = tables[std::size_t(k)];
        const auto on = [&](int shift) { return ports[std::size_t((m + shift) % serverCount)]; };
        t.links = std::abs(m % serverCount - (m + 1) % serverCount);
        const QString number = QString::number(m).rightJustified(2, u'0');
        const auto seed = std::uint32_t(4 * m + 1);
        for (int i = 0; i < 2; ++i) {
            t.stopwatches[i] = std::make_unique<Stopwatch>();
            t.players[i] = timedPlayer(
                on(i), (i == 0 ? QStringLiteral("Anna") : QStringLiteral("Bruno")) + number,
                seed + std::uint32_t(i), *t.stopwatches[i]);
        }
        t.watchers[0] = std::make_unique<Player>(on(2), QStringLiteral("Sara") + number, seed + 2);
        t.watchers[1] = std::make_unique<Player>(on(1), QStringLiteral("Teo") + number, seed + 3);
    }
    std::vector<Player*> everyone;
    for (Table& t : tables)
        for (auto* g : {&t.players[0], &t.players[1], &t.watchers[0], &t.watchers[1]})
            everyone.push_back(g->get());
    for (Player* g : everyone) {
        g->p().mainWindow.nickEdit->setText(g->nick());
        QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    }
    if (!waitUntil(
            [&] {
                return std::all_of(everyone.begin(), everyone.end(),
                                   [](Player* g) { return online(*g); });
            },
            60000)) {
        std::fprintf(stderr, "the players did not all get into the lobby\n");
        return 1;
    }
    for (Table& t : tables) {
        Player& a = *t.players[0];
        Player& b = *t.players[1];
        if (!startMatch(a, b)) {
            std::fprintf(stderr, "match %s-%s did not start\n", qPrintable(a.nick()),
                         qPrintable(b.nick()));
            return 1;
        }
        for (auto& s : t.watchers) {
            s->watch(b.nick());
            if (!isOnChannel(*s, a.gameChannel())) {
                std::fprintf(stderr, "%s is not watching\n", qPrintable(s->nick()));
                return 1;
            }
        }
        for (int side = 0; side < 2; ++side) {
            Player& mover = *t.players[side];
            Player& other = *t.players[1 - side];
            QObject::connect(&mover.p().ircSide().client, &irc::IrcClient::lineSent,
                             [&t, side](const QByteArray& line) {
                                 if (t.mover == side && !t.sentAt && line.startsWith("PRIVMSG "))
                                     t.sentAt = SteadyClock::now();
                             });
            const QByteArray from = ":" + mover.nick().toLatin1() + "!";
            const QByteArray to = " PRIVMSG " + other.nick().toLatin1() + " :";
            QObject::connect(&other.p().ircSide().client, &irc::IrcClient::lineReceived,
                             [&t, side, from, to](const QByteArray& line) {
                                 if (t.mover == side && !t.receivedAt && line.startsWith(from) &&
                                     line.contains(to))
                                     t.receivedAt = SteadyClock::now();
                             });
        }
        QObject::connect(&a.p().ircSide().client, &irc::IrcClient::lineReceived,
                         [&t](const QByteArray& line) {
                             if (line.contains(" ACCOUNT ")) ++t.accountChangesSeen;
                         });
        auto counted = a.game().onGameOver;
        a.game().onGameOver = [&t, counted](const GameOutcome& o) {
            ++t.gamesEnded;
            if (counted) counted(o);
        };
    }
    std::printf("ready\n");
    std::fflush(stdout);

    Commands commands;
    int playSeconds = -1;
    waitSleeping(
        [&] {
            if (const auto l = commands.line(); l && l->rfind("play ", 0) == 0)
                playSeconds = std::stoi(l->substr(5));
            return playSeconds >= 0 || commands.ended();
        },
        24 * 3600 * 1000);
    if (playSeconds < 0) return 1;

    RandomSource random(std::uint32_t(2027 + first));
    std::vector<double> times, ownTimes;
    std::vector<std::pair<int, double>> wireTimes;  // links crossed, ms
    std::vector<long long> clicks;  // when each move timed was made, on the steady clock
    double heldMaxMs = 0;
    int moves = 0, movesLost = 0, heldMoves = 0;
    std::vector<double> rss;
    const auto start = SteadyClock::now();
    const auto end = start + std::chrono::seconds(playSeconds);
    auto nextSample = start;
    LoopLag lag;
    lag.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto now = SteadyClock::now();
        if (now >= nextSample) {
            rss.push_back(tq4::bench::rssMb());
            nextSample += std::chrono::seconds(1);
            // The test worlds log every frame step and box of their copies, which the game
            // itself does not keep: over minutes of play that would be counted as its growth.
            for (Player* g : everyone) g->world.forget();
        }
        const bool playing = now < end;
        bool anyPending = false;
        for (Table& t : tables) {
            Player* p[2] = {t.players[0].get(), t.players[1].get()};
            const bool held = p[0]->game().suspended() || p[1]->game().suspended();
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
                                           : other.game().grid == swapColours(mover.game().grid) &&
                                                 !other.game().busy();
                if (shown) {
                    const double ms = std::chrono::duration<double, std::milli>(
                                          (t.timed ? *watch.fallStart : now) - t.clickedAt)
                                          .count();
                    if (t.heldBySplit) {
                        ++heldMoves;
                        heldMaxMs = std::max(heldMaxMs, ms);
                    } else if (t.timed) {
                        times.push_back(ms);
                        clicks.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             t.clickedAt.time_since_epoch())
                                             .count());
                        // The game's own work: click to the line written, line read to fall.
                        if (t.sentAt && t.receivedAt) {
                            using Ms = std::chrono::duration<double, std::milli>;
                            ownTimes.push_back(Ms(*t.sentAt - t.clickedAt).count() +
                                               Ms(*watch.fallStart - *t.receivedAt).count());
                            wireTimes.emplace_back(t.links, Ms(*t.receivedAt - *t.sentAt).count());
                        }
                    }
                    t.mover = -1;
                    t.nextMoveAt =
                        now + std::chrono::milliseconds(kThinkMinMs + random.below(kThinkSpreadMs));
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
                t.sentAt.reset();
                t.receivedAt.reset();
                t.clickedAt = SteadyClock::now();
                p[side]->click(column);
                ++moves;
                break;
            }
        }
        if (!playing && !anyPending) break;
    }
    lag.stop();

    // The last moves reach the spectators too; then each match is checked as it stands.
    waitSleeping(
        [&] {
            return std::all_of(tables.begin(), tables.end(), [](Table& t) {
                return t.lost || (paired(t) && alike(t, 0) && alike(t, 1));
            });
        },
        kSettleMs);
    int diverged = 0, gamesEnded = 0, accountChangesSeen = 0;
    for (Table& t : tables) {
        gamesEnded += t.gamesEnded;
        accountChangesSeen += t.accountChangesSeen;
        if (!t.lost && paired(t) && alike(t, 0) && alike(t, 1)) continue;
        ++diverged;
        std::fprintf(stderr,
                     "match %s-%s: lost %d, paired %d, players alike %d, spectators alike %d "
                     "%d (\"%s\" / \"%s\")\n",
                     qPrintable(t.players[0]->nick()), qPrintable(t.players[1]->nick()),
                     int(t.lost), int(paired(t)), int(alike(t, -1)), int(alike(t, 0)),
                     int(alike(t, 1)), t.players[0]->turnLabel().c_str(),
                     t.players[1]->turnLabel().c_str());
    }
    const bool longRun = rss.size() > std::size_t(kLogsTurnedOverSeconds);
    const double atFiveMinutes = longRun ? rss[kLogsTurnedOverSeconds] : 0.0;
    const double highestAfterFive =
        longRun ? *std::max_element(rss.begin() + kLogsTurnedOverSeconds, rss.end()) : 0.0;
    const bool settled = rss.size() > std::size_t(kMemorySettleSeconds);
    const double atOneMinute = settled ? rss[kMemorySettleSeconds] : 0.0;
    const double highestAfter =
        settled ? *std::max_element(rss.begin() + kMemorySettleSeconds, rss.end()) : 0.0;
    std::printf(
        "result moves=%d timed=%zu lost=%d held=%d held_max_ms=%.1f games_ended=%d "
        "diverged=%d rss_start_MB=%.1f rss_1min_MB=%.1f rss_max_after_1min_MB=%.1f "
        "rss_5min_MB=%.1f rss_max_after_5min_MB=%.1f rss_end_MB=%.1f account_changes_seen=%d\n",
        moves, times.size(), movesLost, heldMoves, heldMaxMs, gamesEnded, diverged,
        rss.empty() ? 0.0 : rss.front(), atOneMinute, highestAfter, atFiveMinutes, highestAfterFive,
        rss.empty() ? 0.0 : rss.back(), accountChangesSeen);
    std::printf("times");
    for (std::size_t i = 0; i < times.size(); ++i) std::printf(" %lld:%.2f", clicks[i], times[i]);
    std::printf("\n");
    std::printf("own");
    for (double ms : ownTimes) std::printf(" %.2f", ms);
    std::printf("\nwire");
    for (const auto& [links, ms] : wireTimes) std::printf(" %d:%.2f", links, ms);
    std::printf("\nlag p50=%d p99=%d max=%d\n", lag.quantile(0.5), lag.quantile(0.99),
                lag.quantile(1.0));
    std::fflush(stdout);
    // Everyone stays online until the bench has every process's results.
    waitSleeping(
        [&] {
            commands.line();
            return commands.ended();
        },
        600000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    tq4::heap::mapLargeBlocksApart();  // as the program's main() does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FIRST COUNT PORT,PORT,PORT\n", argv[0]);
        return 2;
    }
    std::vector<quint16> ports;
    for (const QString& p : QString::fromLocal8Bit(argv[3]).split(u','))
        ports.push_back(quint16(p.toUInt()));
    return run(std::atoi(argv[1]), std::atoi(argv[2]), ports);
}
