#include "ChatLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "Heap.h"

namespace tq4 {

ChatLog::ChatLog(QPlainTextEdit& edit, int maxLines)
    : edit_(&edit), maxLines_(std::max(maxLines, 1)) {
    // Nobody undoes a read-only log; its undo history would keep every line ever removed.
    edit.setUndoRedoEnabled(false);
    // A rewriting of the log or a long burst gives the heap back at once. Lines that come a
    // few at a time leave small blocks freed all over the heap too (their text as it came,
    // the parsed messages), which glibc keeps: that goes back a little after they came,
    // once for many lines rather than for each.
}

void ChatLog::append(const QString& line) {
    if (edit_.isNull()) return;
    if (!endScheduled_) {
        endScheduled_ = true;
        QMetaObject::invokeMethod(
            edit_, [this] { endOfTurn(); }, Qt::QueuedConnection);
    }
    if (thisTurn_++ < kImmediateLines && waiting_.isEmpty()) {
        edit_->appendPlainText(line);
    } else {
        waiting_.append(line);
        if (waiting_.size() > maxLines_) waiting_.removeFirst();
    }
}

void ChatLog::clear() {
    waiting_.clear();
    if (!edit_.isNull()) edit_->clear();
}

void ChatLog::endOfTurn() {
    endScheduled_ = false;
    thisTurn_ = 0;
    if (edit_.isNull()) return;
    heap::giveBackSoon(kGiveBackDelayMs);
    QScrollBar& scrollBar = *edit_->verticalScrollBar();
    const bool atBottom = scrollBar.value() == scrollBar.maximum();
    if (waiting_.size() >= maxLines_) {
        // Every line the log holds would go: the burst's newest lines replace them all.
        edit_->setPlainText(waiting_.join(u'\n'));
        waiting_.clear();
        removedSinceRebuild_ = 0;
        if (atBottom) scrollBar.setValue(scrollBar.maximum());
        heap::giveBack();
        return;
    }
    // The lines that will go make room before the waiting ones come in, so that the log
    // never holds more than maxLines: a document keeps the room its largest size needed.
    QTextDocument& doc = *edit_->document();
    const int excess = doc.blockCount() + int(waiting_.size()) - maxLines_;
    if (excess > 0) {
        QTextCursor cursor(&doc);
        cursor.setPosition(0);
        if (excess < doc.blockCount()) {
            cursor.setPosition(doc.findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
        removedSinceRebuild_ += excess;
    }
    const bool burst = waiting_.size() >= kLinesBetweenRebuilds;
    if (!waiting_.isEmpty()) {
        edit_->appendPlainText(waiting_.join(u'\n'));
        waiting_.clear();
    }
    // The document keeps the text of removed lines in its buffer until it compacts it, which
    // it does rarely: from time to time the log is written anew with the lines it holds.
    if (removedSinceRebuild_ >= kLinesBetweenRebuilds) {
        removedSinceRebuild_ = 0;
        const int value = scrollBar.value();
        edit_->setPlainText(doc.toPlainText());
        scrollBar.setValue(atBottom ? scrollBar.maximum() : value);
        heap::giveBack();
    } else if (burst) {
        // What the burst needed on its way in (its lines while they waited, the text they
        // were joined into) goes back at once too.
        heap::giveBack();
    }
    if (atBottom) scrollBar.setValue(scrollBar.maximum());
}

}  // namespace tq4
