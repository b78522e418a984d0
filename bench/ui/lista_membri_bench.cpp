// The member list of a 5,000-member lobby copied into ListBox2, as the 15-second refresh
// and every join do, with a member selected.

#include <QListWidget>
#include <benchmark/benchmark.h>

#include "Avvio.h"
#include "IrcPanel.h"
#include "TForm1.h"
#include "TForm2.h"

namespace {

using namespace tq4;

QStringList lobby(int n) {
    QStringList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) r << QStringLiteral("Giocatore%1").arg(i);
    return r;
}

struct Finestre {
    NessunInvio rete;  // from Avvio.h
    RandomSource caso{1};
    TForm1 form1{rete, caso};
    TForm2 form2;
    IrcPanel pannello{form1, form2};
};

// The periodic refresh when nobody came or went: the list is left as it is.
void BM_AggiornaUguale(benchmark::State& state) {
    Finestre f;
    const QStringList membri = lobby(5000);
    f.pannello.setMembers(membri);
    f.form1.ListBox2->setCurrentRow(4000);
    for (auto _ : state) f.pannello.setMembers(membri);
    benchmark::DoNotOptimize(f.pannello.selectedMember());
}
BENCHMARK(BM_AggiornaUguale)->Unit(benchmark::kMicrosecond);

// A refresh after a join: the whole list is rebuilt and the selection kept.
void BM_AggiornaDopoIngresso(benchmark::State& state) {
    Finestre f;
    QStringList a = lobby(5000), b = a;
    b << QStringLiteral("Nuovo");
    f.pannello.setMembers(a);
    f.form1.ListBox2->setCurrentRow(4000);
    bool pari = false;
    for (auto _ : state) {
        f.pannello.setMembers((pari = !pari) ? b : a);
    }
    if (f.pannello.selectedMember() != QStringLiteral("Giocatore4000")) state.SkipWithError("selection lost");
}
BENCHMARK(BM_AggiornaDopoIngresso)->Unit(benchmark::kMicrosecond);

}  // namespace
