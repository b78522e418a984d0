// The member list of a 5,000-member lobby copied into memberList, as the 15-second refresh
// and every join do, with a member selected.

#include <benchmark/benchmark.h>
#include <QListWidget>

#include "ChatWindow.h"
#include "IrcPanel.h"
#include "MainWindow.h"

namespace {

using namespace tq4;

QStringList lobby(int n) {
    QStringList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) r << QStringLiteral("Giocatore%1").arg(i);
    return r;
}

struct Windows {
    RandomSource random{1};
    MainWindow form1{random};
    ChatWindow form2;
    IrcPanel panel{form1, form2};
};

// The periodic refresh when nobody came or went: the list is left as it is.
void BM_RefreshUnchanged(benchmark::State& state) {
    Windows f;
    const QStringList members = lobby(5000);
    f.panel.setMembers(members);
    f.form1.memberList->setCurrentRow(4000);
    for (auto _ : state) f.panel.setMembers(members);
    benchmark::DoNotOptimize(f.panel.selectedMember());
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMicrosecond);

// A refresh after a join: the whole list is rebuilt and the selection kept.
void BM_RefreshAfterJoin(benchmark::State& state) {
    Windows f;
    QStringList a = lobby(5000), b = a;
    b << QStringLiteral("Nuovo");
    f.panel.setMembers(a);
    f.form1.memberList->setCurrentRow(4000);
    bool even = false;
    for (auto _ : state) {
        f.panel.setMembers((even = !even) ? b : a);
    }
    if (f.panel.selectedMember() != QStringLiteral("Giocatore4000"))
        state.SkipWithError("selection lost");
}
BENCHMARK(BM_RefreshAfterJoin)->Unit(benchmark::kMicrosecond);

}  // namespace
