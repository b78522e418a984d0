// From a player's click to the opponent's program starting the token's fall, over a local
// ngircd: two whole copies of the game in one process, offscreen. The animations take no
// time here; what is measured is the game's own work at both ends plus the server's relay.
//
// One iteration is one move. The moves fill boards without a line (rows read RRYYRYYRRY,
// each the inverse of the one below), alternating the two players; a move that lands in the
// top row has no fall to start and is not counted.

#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <vector>

#include "Giocatore.h"

namespace {

using Orologio = std::chrono::steady_clock;
using namespace tq4;
using namespace tq4::test;

// A wait that takes no time and remembers when the first one after arm() happened.
class Cronometro : public Waiter {
public:
    void arma() { inizio_caduta.reset(); }
    void attendi(int) override {
        if (!inizio_caduta) inizio_caduta = Orologio::now();
    }
    void interrompi() override {}
    std::optional<Orologio::time_point> inizio_caduta;
};

// The order of the 100 drops of a board without a line, as (column, whose) pairs: the
// player with colour 1 in the pattern moves first in every row.
std::vector<std::pair<int, int>> ordine_senza_linee() {
    constexpr int riga_base[colonne] = {1, 1, 0, 0, 1, 0, 0, 1, 1, 0};
    std::vector<std::pair<int, int>> r;
    for (int y = righe - 1; y >= 0; --y) {
        std::vector<int> di[2];
        for (int x = 0; x < colonne; ++x) di[riga_base[x] ^ (y % 2)].push_back(x);
        for (int i = 0; i < 5; ++i) {
            r.emplace_back(di[1][static_cast<std::size_t>(i)], 0);
            r.emplace_back(di[0][static_cast<std::size_t>(i)], 1);
        }
    }
    return r;
}

void BM_DalClickAllaCaduta(benchmark::State& state) {
    auto server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
    if (!server) {
        state.SkipWithError("ngircd did not start");
        return;
    }
    Giocatore a(server->port(), QStringLiteral("Anna"), 1), b(server->port(), QStringLiteral("Bruno"), 2);
    // Rebuilt with stopwatches standing in for the waits; the boxes still answer at once.
    Cronometro ca, cb;
    Giocatore* giocatori[2] = {&a, &b};
    Cronometro* cronometri[2] = {&ca, &cb};
    for (int i = 0; i < 2; ++i) {
        Program::Options o;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = server->port();
        o.sostituti.attese = cronometri[i];
        o.sostituti.dialoghi = &giocatori[i]->mondo;
        o.seme = static_cast<std::uint32_t>(i + 1);
        irc::ConnectionSettings c;
        c.floodBurst = 1000;
        o.connessione = c;
        giocatori[i]->programma = std::make_unique<Program>(o);
        giocatori[i]->programma->Form1.show();
    }
    if (!connetti_tutti({&a, &b})) {
        state.SkipWithError("could not connect");
        return;
    }

    // When the mover's first line left and when the other's client handed the move over.
    std::optional<Orologio::time_point> inviato, ricevuto;
    for (Giocatore* g : giocatori) {
        QObject::connect(&g->p().client, &irc::IrcClient::lineSent, [&](const QByteArray&) {
            if (!inviato) inviato = Orologio::now();
        });
        QObject::connect(&g->p().client, &irc::IrcClient::lineReceived, [&](const QByteArray& l) {
            if (!ricevuto && l.contains(" PRIVMSG ")) ricevuto = Orologio::now();
        });
    }

    const auto ordine = ordine_senza_linee();
    std::size_t passo = ordine.size();  // start a match at once
    std::vector<double> campioni, propri;
    for (auto _ : state) {
        for (;;) {
            if (passo == ordine.size()) {
                // A full board: Anna gives up and challenges again.
                a.abbandona();
                if (!aspetta([&] { return b.partita().nomeavversario.empty(); }, 5000)) {
                    state.SkipWithError("the abandon was lost");
                    return;
                }
                if (!inizia(a, b)) {
                    state.SkipWithError("the match did not start");
                    return;
                }
                passo = 0;
            }
            const auto [colonna, chi] = ordine[passo++];
            Giocatore& mosso = *giocatori[chi];
            Giocatore& altro = *giocatori[1 - chi];
            Cronometro& c = *cronometri[1 - chi];
            const bool conta = altro.partita().griglia(colonna, 1) == vuoto;
            c.arma();
            inviato.reset();
            ricevuto.reset();
            const auto t0 = Orologio::now();
            mosso.clicca(colonna);
            const bool ok = aspetta(
                [&] {
                    return altro.partita().griglia == scambia_colori(mosso.partita().griglia) &&
                           !altro.partita().mossa_in_corso();
                },
                5000);
            if (!ok) {
                state.SkipWithError("a move was lost");
                return;
            }
            if (conta && c.inizio_caduta && inviato && ricevuto) {
                using D = std::chrono::duration<double>;
                const double s = D(*c.inizio_caduta - t0).count();
                state.SetIterationTime(s);
                campioni.push_back(s * 1e6);
                // The game's own work: click to the line written, move handed over to fall.
                propri.push_back((D(*inviato - t0).count() + D(*c.inizio_caduta - *ricevuto).count()) * 1e6);
                break;
            }
        }
    }
    auto quantile = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<std::size_t>(double(v.size()) * q))];
    };
    state.counters["p50_us"] = quantile(campioni, 0.5);
    state.counters["p99_us"] = quantile(campioni, 0.99);
    state.counters["own_p50_us"] = quantile(propri, 0.5);
    state.counters["own_p99_us"] = quantile(propri, 0.99);
}
BENCHMARK(BM_DalClickAllaCaduta)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
