#include "ChatLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tq4 {

ChatLog::ChatLog(QPlainTextEdit& edit, int max_lines) : edit_(&edit), max_lines_(max_lines) {
    // Nobody undoes a read-only log; its undo history would keep every line ever removed.
    edit.setUndoRedoEnabled(false);
}

void ChatLog::append(const QString& line) {
    if (edit_.isNull()) return;
    if (!end_scheduled_) {
        end_scheduled_ = true;
        QMetaObject::invokeMethod(
            edit_, [this] { end_of_turn(); }, Qt::QueuedConnection);
    }
    if (this_turn_++ < immediate_lines && waiting_.isEmpty()) {
        edit_->appendPlainText(line);
    } else {
        waiting_.append(line);
    }
}

void ChatLog::clear() {
    waiting_.clear();
    if (!edit_.isNull()) edit_->clear();
}

void ChatLog::end_of_turn() {
    end_scheduled_ = false;
    this_turn_ = 0;
    if (edit_.isNull()) return;
    if (!waiting_.isEmpty()) {
        edit_->appendPlainText(waiting_.join(u'\n'));
        waiting_.clear();
    }
    QTextDocument& doc = *edit_->document();
    const int excess = doc.blockCount() - max_lines_;
    if (excess <= 0) return;
    QScrollBar& scrollBar = *edit_->verticalScrollBar();
    const bool atBottom = scrollBar.value() == scrollBar.maximum();
    QTextCursor cursor(&doc);
    cursor.setPosition(0);
    cursor.setPosition(doc.findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The document keeps the text of removed lines in its buffer until it compacts it, which
    // it does rarely: from time to time the log is written anew with the lines it holds.
    removed_since_rebuild_ += excess;
    if (removed_since_rebuild_ >= kLinesBetweenRebuilds) {
        removed_since_rebuild_ = 0;
        const int value = scrollBar.value();
        edit_->setPlainText(doc.toPlainText());
        scrollBar.setValue(atBottom ? scrollBar.maximum() : value);
#if defined(__GLIBC__)
        // What the old document held goes back to the system, not only to the C library.
        malloc_trim(0);
#endif
    }
    if (atBottom) scrollBar.setValue(scrollBar.maximum());
}

}  // namespace tq4
