/*
 * Forwards paint calls to another view and finds moves by comparing the watched grid with a copy
 * of its cells, seen_. Token and empty-grid paints are forwarded first and compared afterwards, so
 * listeners are told once the view has the paint. Each differing cell is signalled, then at most
 * one sentence for the whole change.
 */
#include "BoardAnnouncer.h"

namespace tq4 {

BoardAnnouncer::BoardAnnouncer(BoardView& view, QObject* parent) : QObject(parent), view_(view) {}

void BoardAnnouncer::watch(const Grid* board) {
    board_ = board;
    seen_.clear();
    if (board_ == nullptr) return;
    const Grid& g = *board_;
    seen_.assign(static_cast<std::size_t>(g.width()) * static_cast<std::size_t>(g.height()),
                 kEmpty);
    // Copying the present contents keeps tokens already on the board from being announced as
    // moves.
    for (int x = 0; x < g.width(); ++x)
        for (int y = 0; y < g.height(); ++y) seen_[cell(x, y)] = g(x, y);
}

std::size_t BoardAnnouncer::cell(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(board_->width()) +
           static_cast<std::size_t>(x);
}

void BoardAnnouncer::paintEmptyGrid() {
    view_.paintEmptyGrid();
    compare(true);
}

void BoardAnnouncer::drawToken(int x, int y, Byte c) {
    view_.drawToken(x, y, c);
    compare(false);
}

void BoardAnnouncer::eraseToken(int x, int y) {
    view_.eraseToken(x, y);
    compare(false);
}

void BoardAnnouncer::refresh() {
    view_.refresh();
}

void BoardAnnouncer::resizeBoard(BoardSize board) {
    view_.resizeBoard(board);
    // The copy is laid out by the grid's width, so it is taken again before anyone hears of the
    // new size.
    watch(board_);
    Q_EMIT boardResized();
}

void BoardAnnouncer::compare(bool reset) {
    if (board_ == nullptr) return;
    const Grid& g = *board_;
    int added = 0, removed = 0, column = 0;
    Byte token = kEmpty;
    for (int x = 0; x < g.width(); ++x) {
        for (int y = 0; y < g.height(); ++y) {
            Byte& before = seen_[cell(x, y)];
            const Byte now = g(x, y);
            // The copy is updated before the signal, so each change is told once.
            if (now == before) continue;
            if (now == kEmpty) {
                ++removed;
                token = before;
            } else {
                ++added;
                token = now;
            }
            column = x;
            before = now;
            Q_EMIT cellChanged(x, y);
        }
    }
    QString text;
    if (reset) {
        // A fresh board after a game, or one rebuilt to take moves back: only the first
        // is worth telling.
        bool empty = true;
        for (const Byte c : seen_) empty = empty && c == kEmpty;
        if (removed > 0 && added == 0 && empty) text = tr("Nuova partita.");
    } else if (added == 1 && removed == 0) {
        // One whole sentence for each colour and ending: other languages agree their words
        // with the colour differently.
        const bool red = token == kRed;
        // The line is tested first: a last token that completes one is a win, not a draw.
        if (g.hasFour(token))
            text = red ? tr("Rosso nella colonna %1. Ha vinto il rosso.")
                       : tr("Giallo nella colonna %1. Ha vinto il giallo.");
        else if (g.isFull())
            text = red ? tr("Rosso nella colonna %1. Pareggio.")
                       : tr("Giallo nella colonna %1. Pareggio.");
        else
            text = red ? tr("Rosso nella colonna %1.") : tr("Giallo nella colonna %1.");
        text = text.arg(column + 1);
    } else if (removed == 1 && added == 0) {
        text = (token == kRed ? tr("Tolto il gettone rosso dalla colonna %1.")
                              : tr("Tolto il gettone giallo dalla colonna %1."))
                   .arg(column + 1);
    }
    if (!text.isEmpty()) announce(text);
}

void BoardAnnouncer::announce(const QString& text) {
    // Stored first, as listeners read the text back through lastAnnouncement().
    last_ = text;
    Q_EMIT announced(text);
}

}  // namespace tq4
