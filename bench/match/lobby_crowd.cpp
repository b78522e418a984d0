// A crowd in the lobby of a local IRC network, in a process of its own so that neither its
// memory nor its time is counted in the program that measures: thousands of bare
// connections, spread over the network's servers, that join #TarvoBrelo4 with its key and
// then churn: they chat, set AWAY and take it off, part and join again, quit and connect
// again, and those with an account log in to it and out (NickServ's IDENTIFY and LOGOUT),
// at a steady number of events a second.
//
//     bench_lobby_crowd PORT[,PORT...] MEMBERS EVENTS_PER_SECOND SEED [ACCOUNTS]
//
// The first ACCOUNTS members (Folla0000, ...) have an account of their nickname, made before,
// whose password is accountPassword(nick). Prints "ready N" once all MEMBERS are in the lobby
// (they connect at a bounded pace), and only then starts the churn. At the end of its
// standard input, or on SIGTERM, prints one line of counts ("counts joins=... parts=...
// quits=... away=... back=... chat=... logins=... logouts=... logged_in=... logged_out=...
// dropped=..."; logged_in and logged_out count the services' 900 and 901) and ends; dropped
// counts connections the servers closed on their own.

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kLobby = "#TarvoBrelo4";
constexpr const char* kLobbyKey = "zd7";
constexpr int kConnectsPerTick = 40;  // every 10 ms: at most 4,000 new connections a second
constexpr int kTickMs = 10;

volatile std::sig_atomic_t stopRequested = 0;

enum class Phase { Away, Registering, Joining, InLobby, Parted };

struct Member {
    int fd = -1;
    std::string nick;
    std::uint16_t port = 0;
    Phase phase = Phase::Away;
    bool isAway = false;
    bool loggedIn = false;
    bool leaving = false;  // a QUIT was sent: the close that follows is ours
    SteadyClock::time_point comeBackAt{};
    std::string in, out;
};

struct Counts {
    long joins = 0, parts = 0, quits = 0, away = 0, back = 0, chat = 0, dropped = 0;
    long logins = 0, logouts = 0, loggedIn = 0, loggedOut = 0;
};

// The password of the account of a member of the crowd; the bench registers it so.
std::string accountPassword(const std::string& nick) {
    return "parola-" + nick;
}

class Crowd {
public:
    Crowd(std::vector<std::uint16_t> ports, int members, int accounts, double eventsPerSecond,
          unsigned seed)
        : ports_(std::move(ports)),
          eventsPerSecond_(eventsPerSecond),
          accounts_(std::size_t(std::clamp(accounts, 0, members))),
          random_(seed) {
        members_.resize(std::size_t(members));
        for (std::size_t i = 0; i < members_.size(); ++i) {
            char nick[32];
            std::snprintf(nick, sizeof nick, "Folla%04zu", i);
            members_[i].nick = nick;
            members_[i].port = ports_[i % ports_.size()];
        }
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    }

    int run() {
        std::size_t nextToConnect = 0;
        bool ready = false;
        auto lastTick = SteadyClock::now();
        double owedEvents = 0;
        std::array<epoll_event, 512> events{};
        bool inputOpen = true;
        ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
        epoll_event stdinEvent{};
        stdinEvent.events = EPOLLIN;
        stdinEvent.data.u64 = kStdinTag;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, 0, &stdinEvent);

        while (inputOpen && stopRequested == 0) {
            const int n = ::epoll_wait(epoll_, events.data(), int(events.size()), kTickMs);
            for (int k = 0; k < n; ++k) {
                if (events[std::size_t(k)].data.u64 == kStdinTag) {
                    char scratch[256];
                    const ssize_t got = ::read(0, scratch, sizeof scratch);
                    if (got == 0 || (got < 0 && errno != EAGAIN)) inputOpen = false;
                    continue;
                }
                Member& m = members_[std::size_t(events[std::size_t(k)].data.u64)];
                if ((events[std::size_t(k)].events & EPOLLOUT) != 0) flush(m);
                if ((events[std::size_t(k)].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0)
                    readFrom(m);
            }
            const auto now = SteadyClock::now();
            if (now - lastTick < std::chrono::milliseconds(kTickMs)) continue;
            const double elapsed = std::chrono::duration<double>(now - lastTick).count();
            lastTick = now;

            for (int c = 0; c < kConnectsPerTick && nextToConnect < members_.size(); ++c)
                connectMember(members_[nextToConnect++]);
            if (!ready) {
                if (inLobby_ == int(members_.size())) {
                    ready = true;
                    std::printf("ready %d\n", inLobby_);
                    std::fflush(stdout);
                }
                continue;
            }
            for (Member& m : members_) {
                if (m.comeBackAt == SteadyClock::time_point{} || m.comeBackAt > now) continue;
                m.comeBackAt = {};
                if (m.phase == Phase::Away)
                    connectMember(m);
                else if (m.phase == Phase::Parted)
                    join(m);
            }
            owedEvents += eventsPerSecond_ * elapsed;
            while (owedEvents >= 1) {
                owedEvents -= 1;
                churnOnce(now);
            }
        }
        std::printf(
            "counts joins=%ld parts=%ld quits=%ld away=%ld back=%ld chat=%ld logins=%ld "
            "logouts=%ld logged_in=%ld logged_out=%ld dropped=%ld\n",
            counts_.joins, counts_.parts, counts_.quits, counts_.away, counts_.back, counts_.chat,
            counts_.logins, counts_.logouts, counts_.loggedIn, counts_.loggedOut, counts_.dropped);
        std::fflush(stdout);
        for (Member& m : members_)
            if (m.fd >= 0) ::close(m.fd);
        return 0;
    }

private:
    static constexpr std::uint64_t kStdinTag = ~std::uint64_t(0);

    std::size_t indexOf(const Member& m) const { return std::size_t(&m - members_.data()); }

    void connectMember(Member& m) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            m.comeBackAt = SteadyClock::now() + std::chrono::seconds(1);
            return;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m.port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // On loopback a connect completes at once unless the server's backlog is full.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            m.comeBackAt = SteadyClock::now() + std::chrono::seconds(1);
            return;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        m.fd = fd;
        m.phase = Phase::Registering;
        m.leaving = false;
        m.isAway = false;
        m.loggedIn = false;
        m.in.clear();
        m.out.clear();
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = indexOf(m);
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
        send(m, "NICK " + m.nick + "\r\nUSER folla 0 * :una persona nella folla\r\n");
    }

    void join(Member& m) {
        m.phase = Phase::Joining;
        send(m, std::string("JOIN ") + kLobby + " " + kLobbyKey + "\r\n");
    }

    void send(Member& m, const std::string& text) {
        if (m.fd < 0) return;
        m.out += text;
        flush(m);
    }

    void flush(Member& m) {
        while (!m.out.empty()) {
            const ssize_t sent = ::send(m.fd, m.out.data(), m.out.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                m.out.erase(0, std::size_t(sent));
                continue;
            }
            if (sent < 0 && errno == EAGAIN) break;
            closed(m);
            return;
        }
        epoll_event event{};
        event.events = EPOLLIN | (m.out.empty() ? 0U : unsigned(EPOLLOUT));
        event.data.u64 = indexOf(m);
        ::epoll_ctl(epoll_, EPOLL_CTL_MOD, m.fd, &event);
    }

    void readFrom(Member& m) {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::recv(m.fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                m.in.append(buffer, std::size_t(got));
                if (got < ssize_t(sizeof buffer)) break;
                continue;
            }
            if (got < 0 && errno == EAGAIN) break;
            closed(m);
            return;
        }
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = m.in.find('\n', start);
            if (end == std::string::npos) break;
            onLine(m, std::string_view(m.in).substr(start, end - start));
            if (m.fd < 0) return;
            start = end + 1;
        }
        m.in.erase(0, start);
        // A burst read at once leaves a large buffer behind: give it back.
        if (m.in.capacity() > 16384 && m.in.size() < 1024) m.in.shrink_to_fit();
    }

    // Only what the crowd acts on: PING, the end of registration and the lobby's 366; and
    // what it counts: the services' 900 and 901 (logged in, logged out).
    void onLine(Member& m, std::string_view line) {
        if (line.starts_with("PING")) {
            std::string pong(line);
            if (!pong.empty() && pong.back() == '\r') pong.pop_back();
            pong[1] = 'O';
            send(m, pong + "\r\n");
            return;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return;
        const std::string_view command = line.substr(space + 1, 4);
        if (command == "900 ") {
            ++counts_.loggedIn;
            m.loggedIn = true;
            return;
        }
        if (command == "901 ") {
            ++counts_.loggedOut;
            m.loggedIn = false;
            return;
        }
        if (m.phase == Phase::InLobby || m.phase == Phase::Parted) return;
        if (m.phase == Phase::Registering && command == "001 ") {
            join(m);
        } else if (m.phase == Phase::Registering && (command == "433 " || command == "432 ")) {
            // The nick is still held from the last connection: come back a little later.
            leave(m, std::chrono::seconds(2));
        } else if (m.phase == Phase::Joining && command == "366 ") {
            m.phase = Phase::InLobby;
            ++inLobby_;
            ++counts_.joins;
        }
    }

    void closed(Member& m) {
        if (m.fd < 0) return;
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, m.fd, nullptr);
        ::close(m.fd);
        m.fd = -1;
        if (m.phase == Phase::InLobby) --inLobby_;
        if (!m.leaving) {
            ++counts_.dropped;
            m.comeBackAt = SteadyClock::now() + std::chrono::seconds(2);
        }
        m.phase = Phase::Away;
    }

    void leave(Member& m, SteadyClock::duration after) {
        send(m, "QUIT :a dopo\r\n");
        m.leaving = true;
        closed(m);
        m.comeBackAt = SteadyClock::now() + after;
    }

    // A member in the lobby, picked at random among the first `among` (a few tries: most of
    // them are); nullptr when none was found.
    Member* pickInLobby(std::size_t among) {
        for (int attempt = 0; attempt < 8 && among > 0; ++attempt) {
            Member& candidate = members_[random_() % among];
            if (candidate.phase == Phase::InLobby &&
                candidate.comeBackAt == SteadyClock::time_point{})
                return &candidate;
        }
        return nullptr;
    }

    // With accounts, one event in five is a login or a logout and the others keep their
    // shares among themselves; without, chat 35 %, away 25 %, parts 20 %, quits 20 %.
    void churnOnce(SteadyClock::time_point now) {
        if (accounts_ > 0 && random_() % 5 == 0) {
            Member* holder = pickInLobby(accounts_);
            if (holder == nullptr) return;
            if (holder->loggedIn) {
                send(*holder, "PRIVMSG NickServ :LOGOUT\r\n");
                ++counts_.logouts;
            } else {
                send(*holder,
                     "PRIVMSG NickServ :IDENTIFY " + accountPassword(holder->nick) + "\r\n");
                ++counts_.logins;
            }
            holder->loggedIn = !holder->loggedIn;
            return;
        }
        Member* m = pickInLobby(members_.size());
        if (m == nullptr) return;
        const unsigned kind = random_() % 100;
        const auto later = std::chrono::milliseconds(2000 + random_() % 4000);
        if (kind < 35) {
            char text[96];
            std::snprintf(text, sizeof text, "PRIVMSG %s :chiacchiere numero %ld dalla folla\r\n",
                          kLobby, counts_.chat);
            send(*m, text);
            ++counts_.chat;
        } else if (kind < 60) {
            if (m->isAway) {
                send(*m, "AWAY\r\n");
                ++counts_.back;
            } else {
                send(*m, "AWAY :torno subito\r\n");
                ++counts_.away;
            }
            m->isAway = !m->isAway;
        } else if (kind < 80) {
            send(*m, std::string("PART ") + kLobby + " :a tra poco\r\n");
            m->phase = Phase::Parted;
            --inLobby_;
            m->comeBackAt = now + later;
            ++counts_.parts;
        } else {
            --inLobby_;
            m->phase = Phase::Away;  // the close below is not counted as in the lobby
            leave(*m, later);
            ++counts_.quits;
        }
    }

    std::vector<std::uint16_t> ports_;
    double eventsPerSecond_;
    std::size_t accounts_;
    std::minstd_rand random_;
    std::vector<Member> members_;
    int epoll_ = -1;
    int inLobby_ = 0;
    Counts counts_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s PORT[,PORT...] MEMBERS EVENTS_PER_SECOND SEED [ACCOUNTS]\n",
                     argv[0]);
        return 2;
    }
    std::vector<std::uint16_t> ports;
    for (const char* p = argv[1]; *p != '\0';) {
        char* end = nullptr;
        ports.push_back(std::uint16_t(std::strtoul(p, &end, 10)));
        p = *end == ',' ? end + 1 : end;
    }
    // One descriptor per member, and some to spare.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);
    Crowd crowd(ports, std::atoi(argv[2]), argc == 6 ? std::atoi(argv[5]) : 0, std::atof(argv[3]),
                unsigned(std::atoi(argv[4])));
    return crowd.run();
}
