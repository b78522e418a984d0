/*
 * Analyses a position on a worker thread and paints the result of each column over the board's top
 * cells. A change of position, side, permission or toggle goes through restart(), which raises
 * generation_, stops the running job and leaves at most one new job in next_. run() takes that job
 * and posts its results to the window's thread as queued calls, where arrived() ignores those of
 * an older generation. What is painted therefore belongs to the window's thread and needs no lock;
 * mutex_ guards only the hand-over of jobs, their stop flag and quit_.
 */
#include "ColumnAnalysisView.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <chrono>

#include "BoardAnnouncer.h"
#include "BoardWidget.h"

namespace tq4 {

namespace {

// The search's estimates are shown in tenths of their score: a threat is worth about 40.
constexpr int kEstimateUnit = 10;

}  // namespace

ColumnAnalysisView::ColumnAnalysisView(BoardWidget* board, BoardAnnouncer* announcer)
    : QWidget(board), board_(board), announcer_(announcer) {
    setObjectName(QStringLiteral("columnAnalysis"));
    // The view covers the whole board, so clicks have to pass through it to the board below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    board_->installEventFilter(this);
    setGeometry(board_->rect());
    hide();
}

ColumnAnalysisView::~ColumnAnalysisView() {
    {
        // quit_ changes under the lock so that the worker cannot test it, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        quit_ = true;
        next_.reset();
        if (runningStop_) runningStop_->store(true);
    }
    wake_.notify_all();
    // A std::thread destroyed while joinable ends the program, and the worker uses the members
    // until it returns. The thread is not joinable when no analysis was ever started.
    if (thread_.joinable()) thread_.join();
}

void ColumnAnalysisView::setWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    restart();
}

void ColumnAnalysisView::showPosition(const Grid& board, Byte toMove, bool allowed) {
    // The same request again keeps the analysis already shown or under way instead of starting it
    // anew.
    if (position_ && *position_ == board && toMove_ == toMove && allowed_ == allowed) return;
    position_ = board;
    toMove_ = toMove;
    allowed_ = allowed;
    restart();
}

void ColumnAnalysisView::restart() {
    // Results already queued when the job is stopped still arrive; the new number makes arrived()
    // drop them.
    ++generation_;
    shown_ = {};
    settled_ = false;
    const bool on = wanted_ && allowed_ && position_.has_value();
    {
        std::lock_guard lock(mutex_);
        // A job the worker has not taken yet is simply replaced, so quick moves do not pile up
        // work.
        next_.reset();
        if (runningStop_) runningStop_->store(true);
        if (on)
            next_ =
                Job{*position_, toMove_, generation_, std::make_shared<std::atomic<bool>>(false)};
    }
    setVisible(on);
    update();
    if (!on) return;
    // The thread starts with the first analysis needed and is then kept for later ones. Should it
    // reach its wait after the notification, it still finds next_ filled and does not sleep.
    if (!thread_.joinable()) thread_ = std::thread(&ColumnAnalysisView::run, this);
    wake_.notify_one();
}

void ColumnAnalysisView::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
            if (quit_) return;
            job = std::move(*next_);
            next_.reset();
            // Set under the same lock that empties next_, so restart() finds a job either waiting
            // or running, never in between.
            runningStop_ = job.stop;
        }
        const auto post = [this, &job](const BoardAnalysis& analysis, bool final) {
            // The queued call carries copies of the generation and the analysis, because job is
            // gone by the time a late call runs.
            QMetaObject::invokeMethod(
                this,
                [this, generation = job.generation, analysis, final] {
                    arrived(generation, analysis, final);
                },
                Qt::QueuedConnection);
        };
        // The quick answer is posted first, and is already the final one when every column is
        // exact; the long analysis is then skipped.
        const BoardAnalysis quick = analyst_.quick(job.board, job.toMove);
        post(quick, quick.allExact());
        if (!quick.allExact() && !job.stop->load()) {
            const BoardAnalysis full = analyst_.analyze(
                job.board, job.toMove,
                ColumnAnalyst::budgetFor(job.board.width(), job.board.height()), *job.stop,
                [&post](const BoardAnalysis& sofar) { post(sofar, false); });
            // A stopped analysis is incomplete and must not be posted as final.
            if (!job.stop->load()) post(full, true);
        }
        // Held to the end of this pass and released before the next one locks the mutex again to
        // wait.
        std::lock_guard lock(mutex_);
        runningStop_.reset();
    }
}

void ColumnAnalysisView::arrived(unsigned generation, const BoardAnalysis& analysis, bool final) {
    if (generation != generation_) return;  // an older position's
    shown_ = analysis;
    settled_ = final;
    update();
    // Partial results are only painted; the announcer gets one sentence, when the values are
    // final.
    if (!final || announcer_ == nullptr) return;
    QStringList parts;
    for (int c = 0; c < int(analysis.columns.size()); ++c)
        if (analysis.columns[c].kind != ColumnValue::Kind::Full)
            parts << spoken(c, analysis.columns[c]);
    announcer_->announce(tr("Analisi: %1.").arg(parts.join(QStringLiteral("; "))));
}

QString ColumnAnalysisView::label(const ColumnValue& v) {
    switch (v.kind) {
        case ColumnValue::Kind::Full:
            return {};
        case ColumnValue::Kind::Unknown:
            return QStringLiteral("…");
        case ColumnValue::Kind::Win:
            // Without a known count of moves the sign stands alone.
            return v.moves > 0 ? QStringLiteral("+%1").arg(v.moves) : QStringLiteral("+");
        case ColumnValue::Kind::Loss:
            return v.moves > 0 ? QStringLiteral("−%1").arg(v.moves) : QStringLiteral("−");
        case ColumnValue::Kind::Draw:
            return QStringLiteral("=");
        case ColumnValue::Kind::Estimate:
            // Integer division drops the remainder towards zero: 45 shows as 4, and -9 as 0.
            return QStringLiteral("≈%1").arg(v.estimate / kEstimateUnit);
    }
    return {};
}

QString ColumnAnalysisView::spoken(int column, const ColumnValue& v) {
    // Columns count from 0 in the code and from 1 in speech.
    const int n = column + 1;
    switch (v.kind) {
        case ColumnValue::Kind::Full:
            return tr("colonna %1 piena").arg(n);
        case ColumnValue::Kind::Unknown:
            return tr("colonna %1 da calcolare").arg(n);
        case ColumnValue::Kind::Win:
            if (v.moves == 1) return tr("colonna %1 vince subito").arg(n);
            if (v.moves > 1) return tr("colonna %1 vince in %2 mosse").arg(n).arg(v.moves);
            return tr("colonna %1 vince").arg(n);
        case ColumnValue::Kind::Loss:
            if (v.moves == 1) return tr("colonna %1 perde subito").arg(n);
            if (v.moves > 1) return tr("colonna %1 perde in %2 mosse").arg(n).arg(v.moves);
            return tr("colonna %1 perde").arg(n);
        case ColumnValue::Kind::Draw:
            return tr("colonna %1 patta").arg(n);
        case ColumnValue::Kind::Estimate:
            return tr("colonna %1 stimata %2").arg(n).arg(v.estimate / kEstimateUnit);
    }
    return {};
}

bool ColumnAnalysisView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Resize) setGeometry(board_->rect());
    return QWidget::eventFilter(watched, event);
}

void ColumnAnalysisView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Bounded by both counts, as the analysis and the board widget may differ in width.
    for (int c = 0; c < int(shown_.columns.size()) && c < board_->columns(); ++c) {
        const QString text = label(shown_.columns[c]);
        if (text.isEmpty()) continue;
        const QRect cell = board_->cellRect(c, 0);
        // In a cell of 64 by 64 the tag starts 8 from the left and 4 from the top and measures 48
        // by 24, with corners of radius 6 and text 16 pixels high.
        const QRect tag(cell.left() + cell.width() / 8, cell.top() + cell.height() / 16,
                        cell.width() * 3 / 4, cell.height() * 3 / 8);
        const ColumnValue::Kind kind = shown_.columns[c].kind;
        const QColor back = kind == ColumnValue::Kind::Win    ? QColor(20, 110, 40, 230)
                            : kind == ColumnValue::Kind::Loss ? QColor(150, 30, 30, 230)
                                                              : QColor(40, 40, 60, 220);
        // Set for each tag, since drawing the previous text left a white pen that would outline
        // the next one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(tag, tag.height() / 4.0, tag.height() / 4.0);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, tag.height() * 2 / 3));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(tag, Qt::AlignCenter, text);
    }
}

}  // namespace tq4
