// A crowded lobby over three linked InspIRCd servers (a chain a - b - c, each link through a
// relay): 50 matches at once, each with two spectators, all of them whole copies of the game,
// while a crowd of 5,000 bare connections fills the lobby and churns in it: chat, AWAY on
// and off, parts and joins, quits and new connections, and logins and logouts of the accounts
// that some of the crowd have with the network's services (Anope, linked to b, with the
// accounts made before the crowd comes). The players of a match and its
// spectators sit on different servers. Halfway through, the link between a and b is cut for
// five seconds and healed, which splits two matches in three.
//
// Every part runs in a process of its own: the crowd (bench_lobby_crowd) and the matches,
// one to a process (bench_crowd_tables, which says what it times). Every lobby event reaches
// all the copies of a process at once and they take it one after the other on the process's
// one thread, so a move read by one copy waits behind the others' work (with five matches,
// 20 copies, some 20 ms at p99), which a player alone at his computer does not see. This
// process runs the servers, the services and the relays, starts the matches, lets the crowd
// in, has the matches played and cuts the link.
//
// Counted, over all the processes of matches:
// - matches lost, ended or diverged: at the end both players are still each other's
//   opponent, the spectators still on the match's game channel, and the boards alike;
// - moves lost: a click whose move the opponent had not shown after 30 s;
// - from the click to the opponent's program starting the token's fall, p50, p99 and max,
//   over the moves of matches that the split did not hold at the time; the same over the
//   moves made away from the split (before the cut or 30 s after the heal: the split and
//   the heal send every member of one side to every member of the other); and of that the
//   game's own work (move_own_: click to the line written, line read to the fall) and the
//   rest (move_wire_: the line written to the line read, through the servers, the relays and
//   the two copies' event loops; also apart for the moves that crossed one link of the
//   chain and those that crossed two);
// - how late each process's event loop ran a timer of 5 ms (p50, p99 and max, the worst
//   process);
// - each process's resident memory, sampled every second from the start of play: the
//   largest growth from its first minute's figure to its highest after it (flat: within 5 %),
//   and from its fifth minute's, when the logs' lines have turned over.
// Arguments: matches, matches a process, crowd, crowd events a second, seconds of play,
// accounts of the crowd.

#include <benchmark/benchmark.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnopeServices.h"
#include "LinkedNetwork.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tq4::test;

constexpr int kServers = 3;
constexpr int kCutLink = 0;  // between a and b: a on one side, b and c on the other
constexpr int kCutSeconds = 5;
// After the heal the servers burst every member of the other side back into the lobby, to
// every member: moves made from the cut to this long after the heal are also counted apart.
constexpr int kSplitAftermathSeconds = 30;
constexpr double kFlatMemoryShare = 0.05;
constexpr int kStartMs = 180000;
constexpr int kServicesServer = 1;  // b, in the middle of the chain

// The accounts of the first members of the crowd (Folla0000, ...), with the password
// bench_lobby_crowd logs in with.
QList<AnopeServices::Account> crowdAccounts(int count) {
    QList<AnopeServices::Account> accounts;
    for (int i = 0; i < count; ++i) {
        const QByteArray nick = "Folla" + QByteArray::number(i).rightJustified(4, '0');
        accounts.append({nick, "parola-" + nick});
    }
    return accounts;
}

// Runs the event loop until cond holds (true) or ms milliseconds have passed (false),
// sleeping while nothing comes: a timer wakes it every few milliseconds to look again.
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

// A helper program beside this one, with what it printed so far.
class Helper {
public:
    Helper(const QString& program, const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
        process_.waitForStarted(5000);
    }
    ~Helper() { stop(); }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // The first whole line printed that starts with prefix; empty while there is none.
    QByteArray line(const char* prefix) {
        said_ += process_.readAllStandardOutput();
        for (const QByteArray& l : said_.split('\n'))
            if (l.startsWith(prefix) && said_.contains(l + '\n')) return l;
        return {};
    }
    void send(const QByteArray& text) { process_.write(text + '\n'); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends its input, which ends it; SIGKILL by its id if it has not ended within 10 s.
    void stop() {
        if (!running()) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
        said_ += process_.readAllStandardOutput();
    }

private:
    QProcess process_;
    QByteArray said_;
};

// The value of word=value in a line of results.
double valueOf(const QByteArray& line, const char* word) {
    const QByteArray key = QByteArray(word) + '=';
    for (const QByteArray& w : line.split(' '))
        if (w.startsWith(key)) return w.mid(key.size()).toDouble();
    return 0.0;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0
                     : v[std::min(v.size() - 1, static_cast<std::size_t>(double(v.size()) * q))];
}

// Takes the soft limit on open files up to the hard one; the servers and the helpers inherit it.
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
    const int matchesPerProcess = int(state.range(1));
    const int crowdSize = int(state.range(2));
    const int crowdEventsPerSecond = int(state.range(3));
    const int playSeconds = int(state.range(4));
    const int accounts = std::min(int(state.range(5)), crowdSize);
    if (raiseOpenFilesLimit() < rlim_t(crowdSize) + 500) {
        state.SkipWithError("too few open files allowed (ulimit -n)");
        return;
    }
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Inspircd)) {
        state.SkipWithError("inspircd not installed");
        return;
    }
    if (accounts > 0 && !AnopeServices::available()) {
        state.SkipWithError("anope not installed");
        return;
    }
    LinkedNetwork::Options networkOptions;
    networkOptions.servers = kServers;
    networkOptions.clientLimit = crowdSize + 4 * matches + 100;
    const quint16 servicesLink = accounts > 0 ? AnopeServices::pickLinkPort() : 0;
    if (accounts > 0)
        networkOptions.configure = [servicesLink](int i, IrcServerProcess::Options& o) {
            o.extraConfig += AnopeServices::serverConfig(i == kServicesServer ? servicesLink : 0);
            o.inspircdOptions = AnopeServices::serverOptions();
        };
    auto network = LinkedNetwork::start(networkOptions);
    if (!network) {
        state.SkipWithError("the linked servers did not start");
        return;
    }
    QStringList ports;
    QList<quint16> portNumbers;
    for (int i = 0; i < kServers; ++i) {
        ports << QString::number(network->port(i));
        portNumbers << network->port(i);
    }
    std::unique_ptr<AnopeServices> services;
    double accountsSeconds = 0;
    if (accounts > 0) {
        const auto registering = SteadyClock::now();
        services = AnopeServices::start(servicesLink, portNumbers);
        if (!services ||
            !services->registerAccounts(network->port(kServicesServer), crowdAccounts(accounts))) {
            state.SkipWithError("the services did not start or did not make the accounts");
            return;
        }
        accountsSeconds = std::chrono::duration<double>(SteadyClock::now() - registering).count();
        std::fprintf(stderr, "services up and %d accounts made in %.0f s\n", accounts,
                     accountsSeconds);
    }

    std::vector<std::unique_ptr<Helper>> tables;
    for (int first = 0; first < matches; first += matchesPerProcess)
        tables.push_back(std::make_unique<Helper>(
            QStringLiteral("bench_crowd_tables"),
            QStringList{QString::number(first),
                        QString::number(std::min(matchesPerProcess, matches - first)),
                        ports.join(u',')}));
    const auto allSaid = [&](const char* prefix) {
        return std::all_of(tables.begin(), tables.end(),
                           [&](auto& h) { return !h->line(prefix).isEmpty(); });
    };
    const auto anyGone = [&] {
        return std::any_of(tables.begin(), tables.end(), [](auto& h) { return !h->running(); });
    };
    waitSleeping([&] { return allSaid("ready") || anyGone(); }, kStartMs);
    if (!allSaid("ready")) {
        state.SkipWithError("the matches did not all start");
        return;
    }
    std::fprintf(stderr, "%d matches under way, each with two spectators\n", matches);

    // The crowd comes in while the matches are under way: every game sees it join.
    const auto crowdStarted = SteadyClock::now();
    Helper crowd(
        QStringLiteral("bench_lobby_crowd"),
        {ports.join(u','), QString::number(crowdSize), QString::number(crowdEventsPerSecond),
         QStringLiteral("2027"), QString::number(accounts)});
    waitSleeping([&] { return !crowd.line("ready").isEmpty() || !crowd.running(); }, kStartMs);
    if (crowd.line("ready").isEmpty()) {
        state.SkipWithError("the crowd did not get into the lobby");
        return;
    }
    const double crowdJoinSeconds =
        std::chrono::duration<double>(SteadyClock::now() - crowdStarted).count();
    std::fprintf(stderr, "the crowd is in after %.0f s\n", crowdJoinSeconds);

    std::optional<SteadyClock::time_point> cutAt, healedAt;
    for (auto _ : state) {
        for (auto& h : tables) h->send("play " + QByteArray::number(playSeconds));
        const auto start = SteadyClock::now();
        waitSleeping(
            [&] {
                const auto now = SteadyClock::now();
                if (!cutAt && now >= start + std::chrono::seconds(playSeconds / 2)) {
                    network->cut(kCutLink);
                    cutAt = now;
                    std::fprintf(stderr, "link cut\n");
                }
                if (cutAt && !healedAt && now >= *cutAt + std::chrono::seconds(kCutSeconds)) {
                    network->heal(kCutLink);
                    healedAt = now;
                    std::fprintf(stderr, "link healed\n");
                }
                return (allSaid("own") && healedAt) || anyGone();
            },
            (playSeconds + 120) * 1000);
    }

    crowd.stop();
    const QByteArray counts = crowd.line("counts");
    std::fprintf(stderr, "crowd: %s\n", counts.constData());
    std::vector<double> times, ownTimes, wireTimes, calmTimes;
    std::vector<double> wireByLinks[3];  // the wire times of moves that crossed 1 or 2 links
    double worstLagP50 = 0, worstLagP99 = 0, worstLagMax = 0;
    int movesAroundSplit = 0;
    double moves = 0, lost = 0, held = 0, heldMax = 0, gamesEnded = 0, diverged = 0;
    double accountChangesSeen = 0;
    double worstGrowthAfterFiveMb = 0;
    double worstGrowthMb = 0, worstGrowthShare = 0, smallestAtOneMinute = 0, largestEnd = 0;
    int reported = 0;
    for (auto& h : tables) {
        const QByteArray result = h->line("result");
        const QByteArray timeLine = h->line("times");
        if (result.isEmpty()) continue;
        ++reported;
        moves += valueOf(result, "moves");
        lost += valueOf(result, "lost");
        held += valueOf(result, "held");
        heldMax = std::max(heldMax, valueOf(result, "held_max_ms"));
        gamesEnded += valueOf(result, "games_ended");
        diverged += valueOf(result, "diverged");
        accountChangesSeen += valueOf(result, "account_changes_seen");
        const double atOneMinute = valueOf(result, "rss_1min_MB");
        const double growth = valueOf(result, "rss_max_after_1min_MB") - atOneMinute;
        worstGrowthMb = std::max(worstGrowthMb, growth);
        if (atOneMinute > 0) worstGrowthShare = std::max(worstGrowthShare, growth / atOneMinute);
        smallestAtOneMinute =
            smallestAtOneMinute == 0 ? atOneMinute : std::min(smallestAtOneMinute, atOneMinute);
        largestEnd = std::max(largestEnd, valueOf(result, "rss_end_MB"));
        const double atFive = valueOf(result, "rss_5min_MB");
        if (atFive > 0)
            worstGrowthAfterFiveMb =
                std::max(worstGrowthAfterFiveMb, valueOf(result, "rss_max_after_5min_MB") - atFive);
        for (const QByteArray& w : timeLine.split(' ').mid(1)) {
            const qsizetype colon = w.indexOf(':');
            const double ms = w.mid(colon + 1).toDouble();
            times.push_back(ms);
            const SteadyClock::time_point clicked{
                std::chrono::milliseconds(w.left(colon).toLongLong())};
            if (cutAt && healedAt && clicked >= *cutAt &&
                clicked <= *healedAt + std::chrono::seconds(kSplitAftermathSeconds))
                ++movesAroundSplit;
            else
                calmTimes.push_back(ms);
        }
        for (const QByteArray& w : h->line("own").split(' ').mid(1))
            ownTimes.push_back(w.toDouble());
        for (const QByteArray& w : h->line("wire").split(' ').mid(1)) {
            const qsizetype colon = w.indexOf(':');
            const double ms = w.mid(colon + 1).toDouble();
            wireTimes.push_back(ms);
            wireByLinks[std::clamp(w.left(colon).toInt(), 0, 2)].push_back(ms);
        }
        const QByteArray lag = h->line("lag");
        worstLagP50 = std::max(worstLagP50, valueOf(lag, "p50"));
        worstLagP99 = std::max(worstLagP99, valueOf(lag, "p99"));
        worstLagMax = std::max(worstLagMax, valueOf(lag, "max"));
    }
    // Every helper, then the servers: nothing this bench started outlives it.
    for (auto& h : tables) h->stop();
    tables.clear();
    services.reset();
    network->stop();
    if (reported * matchesPerProcess < matches) {
        state.SkipWithError("some processes of matches gave no results");
        return;
    }
    state.counters["matches"] = matches;
    state.counters["game_processes"] = reported;
    state.counters["crowd"] = crowdSize;
    state.counters["crowd_join_s"] = crowdJoinSeconds;
    for (const char* word : {"joins", "parts", "quits", "away", "back", "chat", "logins", "logouts",
                             "logged_in", "logged_out", "dropped"})
        state.counters[std::string("crowd_") + word] = valueOf(counts, word);
    state.counters["crowd_accounts"] = accounts;
    state.counters["accounts_made_s"] = accountsSeconds;
    // ACCOUNT lines (account-notify) that the first player of each match read.
    state.counters["account_changes_seen"] = accountChangesSeen;
    state.counters["moves"] = moves;
    state.counters["moves_timed"] = double(times.size());
    state.counters["games_ended"] = gamesEnded;
    state.counters["matches_lost_or_diverged"] = diverged;
    state.counters["moves_lost"] = lost;
    state.counters["move_p50_ms"] = quantile(times, 0.5);
    state.counters["move_p99_ms"] = quantile(times, 0.99);
    state.counters["move_max_ms"] = quantile(times, 1.0);
    state.counters["moves_timed_away_from_split"] = double(calmTimes.size());
    state.counters["move_away_from_split_p50_ms"] = quantile(calmTimes, 0.5);
    state.counters["move_away_from_split_p99_ms"] = quantile(calmTimes, 0.99);
    state.counters["move_away_from_split_max_ms"] = quantile(calmTimes, 1.0);
    state.counters["move_own_p50_ms"] = quantile(ownTimes, 0.5);
    state.counters["move_own_p99_ms"] = quantile(ownTimes, 0.99);
    state.counters["move_wire_p50_ms"] = quantile(wireTimes, 0.5);
    state.counters["move_wire_p99_ms"] = quantile(wireTimes, 0.99);
    for (int links : {1, 2}) {
        const std::string key = "move_wire_" + std::to_string(links) + "_link";
        state.counters[key + "_p50_ms"] = quantile(wireByLinks[links], 0.5);
        state.counters[key + "_p99_ms"] = quantile(wireByLinks[links], 0.99);
    }
    state.counters["loop_lag_p50_ms_worst"] = worstLagP50;
    state.counters["loop_lag_p99_ms_worst"] = worstLagP99;
    state.counters["loop_lag_max_ms_worst"] = worstLagMax;
    state.counters["moves_over_20ms"] =
        double(std::count_if(times.begin(), times.end(), [](double ms) { return ms > 20; }));
    state.counters["moves_held_by_split"] = held;
    state.counters["held_move_max_ms"] = heldMax;
    state.counters["rss_1min_MB_smallest"] = smallestAtOneMinute;
    state.counters["rss_end_MB_largest"] = largestEnd;
    state.counters["rss_growth_after_1min_MB_worst"] = worstGrowthMb;
    state.counters["rss_growth_after_1min_pct_worst"] = 100 * worstGrowthShare;
    state.counters["rss_growth_after_5min_MB_worst"] = worstGrowthAfterFiveMb;
    state.counters["memory_flat"] = reported > 0 && worstGrowthShare <= kFlatMemoryShare ? 1 : 0;
}
// The bench itself; ten matches in the same crowd, to set the scale apart from the crowd;
// and a small lobby that shows in a minute and a half that everything works.
BENCHMARK(BM_CrowdedLobby)
    ->Args({50, 1, 5000, 20, 600, 300})
    ->Args({10, 1, 5000, 20, 90, 300})
    ->Args({4, 1, 300, 10, 70, 50})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
