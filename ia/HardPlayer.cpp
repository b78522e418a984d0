#include "HardPlayer.h"

#include <cassert>
#include <optional>
#include <thread>
#include <type_traits>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tq4::engine {

namespace {

// With one processor the two cannot run side by side: the solver gets this share of the
// budget first, the search what is left.
constexpr int kAloneSolverPercent = 25;

// How much nicer than the leader a helper thread runs.
constexpr int kHelperNice = 5;

// A helper thread gives way to the leader when the processors are busy with other work:
// the leader's search is the move, the helper's only speeds it up.
void lowerPriority() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kHelperNice);
}

}  // namespace

int availableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

template <class Bits>
HardPlayer<Bits>::HardPlayer(const Geometry<Bits>& g, int searchLog2, int solverLog2)
    : geo_(g), search_(g, searchLog2), helper_(search_), solver_(g, solverLog2) {}

template <class Bits>
typename HardPlayer<Bits>::Choice HardPlayer<Bits>::choose(const Position<Bits>& p,
                                                           std::chrono::milliseconds budget,
                                                           const std::atomic<bool>& stop) {
    assert(budget.count() > 0);
    const auto start = Clock::now();
    const auto cut = start + budget * kCutPercent / 100;
    const auto soft = start + budget * kSoftPercent / 100;
    Choice choice;
    if (p.possible() == 0) return choice;

    // A win at once or a forced move needs no search.
    const auto quick = search_.think(p, 0, {cut, &stop}, soft);
    if (quick.forced) {
        choice.column = quick.column;
        choice.forced = true;
        choice.score = quick.score;
        return choice;
    }
    // A lost position is left to the search, which resists longer than the book's column.
    if constexpr (std::is_same_v<Bits, std::uint64_t>) {
        if (book_ != nullptr) {
            if (const auto entry = book_->find(p);
                entry && entry->value != OpeningBook::Value::Loss) {
                choice.column = entry->column;
                choice.booked = true;
                choice.score = entry->value == OpeningBook::Value::Win ? 1 : 0;
                return choice;
            }
        }
    }

    std::optional<typename Solver<Bits>::Move> solved, kept;
    typename Search<Bits>::Result searched;
    const int empties = geo_.cells - p.moves();
    if (availableCores() >= 2 && empties > kSolverReachEmpties) {
        // Too far from the end for the solver: the second thread helps the search.
        std::atomic<bool> leaderDone{false};
        std::atomic<int> depth{0};
        typename Search<Bits>::Result helped;
        std::thread helper([&] {
            lowerPriority();
            helped =
                helper_.think(p, kMaxDepth, {cut, &stop, &leaderDone}, cut, false, {&depth, true});
        });
        searched = search_.think(p, kMaxDepth, {cut, &stop}, soft, true, {&depth, false});
        leaderDone = true;
        helper.join();
        if (helped.depth > searched.depth) searched = helped;
    } else if (availableCores() >= 2) {
        std::atomic<bool> solverFound{false}, solverDone{false}, searchDone{false};
        std::thread helper([&] {
            lowerPriority();
            // The value first (a win, a draw or a loss), which takes far fewer nodes, then
            // the exact score, which the table of the first answer makes cheaper.
            const Limits limits{cut, &stop, &searchDone};
            kept = solver_.solveMove(p, limits, true);
            if (kept) solved = solver_.solveMove(p, limits);
            solverFound = solved.has_value();
            solverDone = true;
        });
        searched = search_.think(p, kMaxDepth, {cut, &stop, &solverFound}, soft);
        // A search that ends early leaves the solver the time up to the cut: a move that
        // keeps the value is worth more than the search's, and the move stays in its budget.
        while (!solverDone && !stop && Clock::now() < cut)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        searchDone = true;
        helper.join();
    } else {
        solved = solver_.solveMove(p, {start + budget * kAloneSolverPercent / 100, &stop});
        if (!solved) searched = search_.think(p, kMaxDepth, {cut, &stop}, soft);
    }
    if (solved) {
        choice.column = solved->column;
        choice.exact = true;
        choice.score = solved->score;
        return choice;
    }
    // A column that keeps a won or drawn value beats the search's guess; in a lost
    // position the search's column resists longer than any.
    choice.column = kept && kept->score >= 0 ? kept->column : searched.column;
    choice.score = searched.score;
    choice.depth = searched.depth;
    return choice;
}

template class HardPlayer<std::uint64_t>;
template class HardPlayer<Bits128>;

}  // namespace tq4::engine
