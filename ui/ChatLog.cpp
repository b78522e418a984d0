#include "ChatLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "Heap.h"

namespace tq4 {

namespace {

constexpr QChar kLineSeparator = QChar::LineSeparator;

// lines as the text of whole blocks: kLinesPerBlock lines to a block.
QString inBlocks(const QStringList& lines) {
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) text += i % ChatLog::kLinesPerBlock == 0 ? QChar(u'\n') : kLineSeparator;
        text += lines[i];
    }
    return text;
}

}  // namespace

ChatLog::ChatLog(QPlainTextEdit& edit, int maxLines)
    : edit_(&edit), maxLines_(std::max(maxLines, 1)) {
    // Nobody undoes a read-only log; its undo history would keep every line ever removed.
    edit.setUndoRedoEnabled(false);
    // A rewriting of the log or a long burst gives the heap back at once. Lines that come a
    // few at a time leave small blocks freed all over the heap too (their text as it came,
    // the parsed messages), which glibc keeps: that goes back a little after they came,
    // once for many lines rather than for each.
}

void ChatLog::append(const QString& text) {
    if (edit_.isNull()) return;
    // A separator inside a line would make it two, for the document and for the count.
    QString line = text;
    line.replace(kLineSeparator, u' ').replace(QChar(QChar::ParagraphSeparator), u' ');
    if (!endScheduled_) {
        endScheduled_ = true;
        QMetaObject::invokeMethod(
            edit_, [this] { endOfTurn(); }, Qt::QueuedConnection);
    }
    if (thisTurn_++ < kImmediateLines && waiting_.isEmpty()) {
        put({line});
    } else {
        waiting_.append(line);
        if (waiting_.size() > maxLines_) waiting_.removeFirst();
    }
}

void ChatLog::clear() {
    waiting_.clear();
    lines_ = 0;
    linesInLast_ = 0;
    if (!edit_.isNull()) edit_->clear();
}

void ChatLog::put(const QStringList& lines) {
    if (lines.isEmpty()) return;
    QScrollBar& scrollBar = *edit_->verticalScrollBar();
    const bool atBottom = scrollBar.value() == scrollBar.maximum();
    qsizetype next = 0;
    if (lines_ > 0 && linesInLast_ < kLinesPerBlock) {
        next = std::min<qsizetype>(kLinesPerBlock - linesInLast_, lines.size());
        QString tail;
        for (qsizetype i = 0; i < next; ++i) {
            tail += kLineSeparator;
            tail += lines[i];
        }
        QTextCursor cursor(edit_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(tail);
        linesInLast_ += int(next);
    }
    if (next < lines.size()) {
        // In new blocks; the edit keeps the view on the last line if it was there.
        edit_->appendPlainText(inBlocks(lines.mid(next)));
        linesInLast_ = int((lines.size() - next - 1) % kLinesPerBlock) + 1;
    } else if (atBottom) {
        scrollBar.setValue(scrollBar.maximum());
    }
    lines_ += int(lines.size());
}

void ChatLog::rewrite(const QStringList& lines) {
    edit_->setPlainText(inBlocks(lines));
    lines_ = int(lines.size());
    linesInLast_ = lines_ == 0 ? 0 : (lines_ - 1) % kLinesPerBlock + 1;
}

void ChatLog::dropOldest(int count) {
    QTextDocument& doc = *edit_->document();
    QTextCursor cursor(&doc);
    cursor.setPosition(0);
    if (count >= lines_) {
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        lines_ = 0;
        linesInLast_ = 0;
        return;
    }
    // Whole blocks first, then the first lines of the block where the count ends.
    int left = count;
    QTextBlock block = doc.firstBlock();
    int end = 0;
    while (left > 0 && block.isValid()) {
        const QString text = block.text();
        const int here = int(text.count(kLineSeparator)) + 1;
        if (left >= here) {
            left -= here;
            block = block.next();
            end = block.position();
            continue;
        }
        qsizetype at = -1;
        for (int i = 0; i < left; ++i) at = text.indexOf(kLineSeparator, at + 1);
        end = block.position() + int(at) + 1;
        if (!block.next().isValid()) linesInLast_ = here - left;
        left = 0;
    }
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    lines_ -= count;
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
        rewrite(waiting_);
        waiting_.clear();
        removedSinceRebuild_ = 0;
        if (atBottom) scrollBar.setValue(scrollBar.maximum());
        heap::giveBack();
        return;
    }
    // The lines that will go make room before the waiting ones come in, so that the log
    // never holds more than maxLines: a document keeps the room its largest size needed.
    const int excess = lines_ + int(waiting_.size()) - maxLines_;
    if (excess > 0) {
        dropOldest(excess);
        removedSinceRebuild_ += excess;
    }
    const bool burst = waiting_.size() >= kLinesBetweenRebuilds;
    if (!waiting_.isEmpty()) {
        put(waiting_);
        waiting_.clear();
    }
    // The document keeps the text of removed lines in its buffer until it compacts it, which
    // it does rarely: from time to time the log is written anew with the lines it holds.
    if (removedSinceRebuild_ >= kLinesBetweenRebuilds) {
        removedSinceRebuild_ = 0;
        const int value = scrollBar.value();
        rewrite(edit_->document()->toPlainText().split(u'\n'));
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
