#pragma once

// What playing each column is worth for the side to move: a win or a loss in so many moves,
// or a draw, where it is proven (from the perfect player's book at once where the book holds
// the position, the value alone from the opening book where that one does, else by the exact
// solver within a budget), and the heuristic search's estimate, marked as one, where it is
// not.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "Grid.h"

namespace tq4 {

struct ColumnValue {
    enum class Kind {
        Full,      // no token fits
        Unknown,   // not looked at yet (quick() only)
        Win,       // proven: the side to move wins
        Draw,      // proven
        Loss,      // proven: the other side wins
        Estimate,  // the search's guess: `estimate`, positive when it favours the side to move
    };
    Kind kind = Kind::Full;
    // Win, Loss: the winner's moves up to its four, counting the four's own token (a win in
    // 1 is this column's token; a loss in 1, the other side's next token). 0: proven, but
    // not how soon (the search's proof).
    int moves = 0;
    int estimate = 0;

    bool proven() const { return kind == Kind::Win || kind == Kind::Draw || kind == Kind::Loss; }
    friend bool operator==(const ColumnValue&, const ColumnValue&) = default;
};

// The value of every column, in column order.
struct BoardAnalysis {
    std::vector<ColumnValue> columns;
    bool allProven() const;
    // Every open column proven, and each win and loss with how soon.
    bool allExact() const;
};

// The winner's moves up to its four, for a score of Solver's convention (not 0) of a
// column played with `moves` moves already on a board of `cells` cells.
int movesToFour(int cells, int moves, int score);

// Keeps the tables of its searches from one analysis to the next, for one board size at a
// time; one thread at a time may use it.
class ColumnAnalyst {
public:
    ColumnAnalyst();
    ~ColumnAnalyst();
    ColumnAnalyst(const ColumnAnalyst&) = delete;
    ColumnAnalyst& operator=(const ColumnAnalyst&) = delete;

    // What is known without a search: a win at once, a full board, the book. Requires a
    // board that drops could have made without a four, and kRed or kYellow to move
    // (otherwise every column is Unknown or Full).
    BoardAnalysis quick(const Grid& board, Byte colour);

    // Every column: proven where the books or the exact solver settle it within `budget`
    // (all of them, shared), else the search's estimate. `settled`, when set, is called
    // with the analysis so far each time the solver settles a column. Returns soon after
    // `stop` becomes true, with what it has. Same requirements as quick.
    using Settled = std::function<void(const BoardAnalysis&)>;
    BoardAnalysis analyze(const Grid& board, Byte colour, std::chrono::milliseconds budget,
                          const std::atomic<bool>& stop, const Settled& settled = {});

    // The budget within which analyze proves every column of a board of this size in
    // nearly every position: long on a board the solver and a book cover (7 x 6), where
    // the answers come column by column; short elsewhere, where only the end is in reach.
    static std::chrono::milliseconds budgetFor(int width, int height);

    struct Tables;

private:
    std::unique_ptr<Tables> tables_;
};

}  // namespace tq4
