// Hot paths of the IRC client: parsing received lines, and a lobby of 5,000 members (the
// name replies, a join and a part, and the copy of the member list the program refreshes).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include "IrcClient.h"
#include "IrcMessage.h"
#include "LineBuffer.h"

using namespace tq4::irc;

namespace {

const QList<QByteArray>& typicalLines() {
    static const QList<QByteArray> lines = {
        ":Anna!~tq4@host-93-41-12-7.example.net PRIVMSG #TarvoBrelo4 :perch\xc3\xa9 non giochiamo?",
        ":Bob!~tq4@10.0.0.7 PRIVMSG Anna :3",
        ":Carla!~tq4@c.example.org JOIN #TarvoBrelo4",
        ":Dino!~tq4@d.example.org PART #TarvoBrelo4 :a dopo",
        "PING :irc.tq4.test",
        ":irc.tq4.test 372 Anna :- Benvenuti sul server di prova, giocate con calma",
        "@time=2024-05-01T10:00:00.000Z :Eva!~tq4@e.example.org PRIVMSG #TarvoBrelo4 :ciao",
        ":irc.tq4.test 353 Anna = #TarvoBrelo4 :@Anna +Bob Carla Dino Eva Franco Gina Ugo",
    };
    return lines;
}

void BM_ParseLine(benchmark::State& state) {
    const auto& lines = typicalLines();
    qsizetype i = 0;
    for (auto _ : state) {
        auto msg = parseLine(lines[i]);
        benchmark::DoNotOptimize(msg);
        if (++i == lines.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseLine);

// Bytes as the socket delivers them (4 KiB chunks), cut into lines and parsed.
void BM_BufferAndParse(benchmark::State& state) {
    QByteArray stream;
    qsizetype count = 0;
    while (stream.size() < 1 << 20) {
        for (const QByteArray& l : typicalLines()) {
            stream += l + "\r\n";
            ++count;
        }
    }
    for (auto _ : state) {
        LineBuffer buffer;
        for (qsizetype at = 0; at < stream.size(); at += 4096) {
            buffer.append(
                QByteArrayView(stream).sliced(at, std::min<qsizetype>(4096, stream.size() - at)));
            while (auto line = buffer.takeLine()) benchmark::DoNotOptimize(parseLine(*line));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_BufferAndParse)->Unit(benchmark::kMillisecond);

// The 353 replies a server sends for a lobby of n members, each within 512 bytes.
QList<QByteArray> namesReplies(int n) {
    QList<QByteArray> out;
    QByteArray names;
    const QByteArray head = ":irc.tq4.test 353 Anna = #TarvoBrelo4 :";
    for (int i = 0; i < n; ++i) {
        const QByteArray nick =
            (i == 0 ? QByteArray("@Anna") : "Giocatore" + QByteArray::number(i));
        if (head.size() + names.size() + nick.size() + 3 > 510) {
            out.append(head + names.trimmed());
            names.clear();
        }
        names += nick + ' ';
    }
    if (!names.isEmpty()) out.append(head + names.trimmed());
    return out;
}

struct Lobby {
    explicit Lobby(int members) {
        ConnectionSettings s;
        s.nick = QStringLiteral("Anna");
        client.setSettings(s);
        client.handleLine(":Anna!~tq4@h JOIN #TarvoBrelo4");
        for (const QByteArray& l : namesReplies(members)) client.handleLine(l);
        client.handleLine(":irc.tq4.test 366 Anna #TarvoBrelo4 :End of /NAMES list.");
    }
    IrcClient client;
};

void BM_LobbyNamesReplies(benchmark::State& state) {
    const auto replies = namesReplies(int(state.range(0)));
    for (auto _ : state) {
        IrcClient client;
        ConnectionSettings s;
        s.nick = QStringLiteral("Anna");
        client.setSettings(s);
        client.handleLine(":Anna!~tq4@h JOIN #TarvoBrelo4");
        for (const QByteArray& l : replies) client.handleLine(l);
        benchmark::DoNotOptimize(client.firstChannel()->memberCount());
    }
    state.counters["replies"] = double(replies.size());
}
BENCHMARK(BM_LobbyNamesReplies)->Arg(5000)->Unit(benchmark::kMillisecond);

// A member joins and another in the middle of the list leaves: the cost must not grow with
// the size of the lobby (compare the three sizes).
void BM_LobbyJoinAndPart(benchmark::State& state) {
    Lobby lobby(int(state.range(0)));
    const QByteArray middle = "Giocatore" + QByteArray::number(state.range(0) / 2);
    for (auto _ : state) {
        lobby.client.handleLine(":Nuovo!~tq4@h JOIN #TarvoBrelo4");
        lobby.client.handleLine(":" + middle + "!~tq4@h PART #TarvoBrelo4 :ciao");
        lobby.client.handleLine(":Nuovo!~tq4@h PART #TarvoBrelo4");
        lobby.client.handleLine(":" + middle + "!~tq4@h JOIN #TarvoBrelo4");
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_LobbyJoinAndPart)->Arg(500)->Arg(5000)->Arg(50000);

// The refresh the program does every 15 s: take the lobby's list after it changed (the
// list is rebuilt once) and look up whether the selected nickname is still listed.
void BM_LobbyMemberListRefresh(benchmark::State& state) {
    Lobby lobby(int(state.range(0)));
    const QString selected = QStringLiteral("Giocatore4321");
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        // A part then a join: the cached list is stale, as after a real change.
        lobby.client.handleLine(flip ? ":Nuovo!~tq4@h PART #TarvoBrelo4"
                                     : ":Nuovo!~tq4@h JOIN #TarvoBrelo4");
        flip = !flip;
        state.ResumeTiming();
        const IrcChannel* c = lobby.client.firstChannel();
        QStringList copy = c->members();
        const bool stillListed = c->contains(selected);
        benchmark::DoNotOptimize(copy);
        benchmark::DoNotOptimize(stillListed);
    }
}
BENCHMARK(BM_LobbyMemberListRefresh)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same copy made element by element into a fresh list, what a list widget's model does.
void BM_LobbyMemberListDeepCopy(benchmark::State& state) {
    Lobby lobby(int(state.range(0)));
    for (auto _ : state) {
        const QStringList& members = lobby.client.firstChannel()->members();
        QStringList copy;
        copy.reserve(members.size());
        for (const QString& m : members) copy.append(m);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_LobbyMemberListDeepCopy)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tarvoquinzo4.irc=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
