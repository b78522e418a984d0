#pragma once

#include <QString>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "ColumnAnalyst.h"
#include "Grid.h"

namespace tq4 {

class BoardAnnouncer;
class BoardWidget;

// What each column is worth for the side to move, drawn over the top of the board's columns:
// "+3" a win with the third own token from now, "−2" a loss to the other side's second, "="
// a draw, "≈" and a number the search's estimate (positive for the side to move), "…" while
// it is worked out. Computed on a thread of its own: first what the book knows, at once, then
// the solver's and the search's answers; a new position drops the old one's work. The final
// values are read to the screen reader through the announcer. Shown while the player wants
// it and the game allows it.
class ColumnAnalysisView : public QWidget {
    Q_OBJECT
public:
    // The board and the announcer must outlive the view.
    ColumnAnalysisView(BoardWidget* board, BoardAnnouncer* announcer);
    ~ColumnAnalysisView() override;

    // The player's toggle.
    void setWanted(bool wanted);
    bool wanted() const { return wanted_; }

    // The position to analyse and whether the game allows the analysis now (not during an
    // IRC match, not over the menu).
    void showPosition(const Grid& board, Byte toMove, bool allowed);

    // The analysis shown, empty when hidden or not begun (tests read it).
    const BoardAnalysis& shown() const { return shown_; }
    // True once the last position's full analysis has come back.
    bool settled() const { return settled_; }

    // The short text of one column's value, and the sentence the screen reader hears.
    static QString label(const ColumnValue& value);
    static QString spoken(int column, const ColumnValue& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Job {
        Grid board;
        Byte toMove;
        unsigned generation;
        std::shared_ptr<std::atomic<bool>> stop;
    };
    void restart();
    void arrived(unsigned generation, const BoardAnalysis& analysis, bool final);
    void run();

    BoardWidget* board_;
    BoardAnnouncer* announcer_;
    bool wanted_ = false;
    bool allowed_ = false;
    std::optional<Grid> position_;
    Byte toMove_ = kRed;
    unsigned generation_ = 0;
    BoardAnalysis shown_;
    bool settled_ = false;

    ColumnAnalyst analyst_;  // the thread's alone
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;                         // guarded by mutex_
    std::shared_ptr<std::atomic<bool>> runningStop_;  // guarded by mutex_
    bool quit_ = false;                               // guarded by mutex_
    std::thread thread_;
};

}  // namespace tq4
