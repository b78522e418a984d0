#pragma once

#include <QPointer>
#include <QStringList>

class QPlainTextEdit;

namespace tq4 {

// The lines kept in each chat log: the oldest go once there are more, as IRC clients keep a
// scrollback, so a busy lobby does not grow the program without end.
inline constexpr int kChatLogLines = 5000;

// Appends lines to a read-only log and keeps its last maxLines.
//
// A text edit pays for every single insertion (layout, scroll bars, the removal of the
// oldest line): a burst of hundreds of presence lines would block the window for a while.
// So the first lines of an event-loop turn go in at once, as they come, and the rest of a
// burst waits for the end of the turn and goes in with one insertion; the oldest lines are
// dropped then, with one removal. Between two turns the log holds at most maxLines. A burst
// longer than that keeps only its newest maxLines while it waits, and then replaces the
// whole log: lines that would go at once are never laid out, nor held twice.
//
// A block of a text document costs about 300 bytes beside its text, more than a short
// line's text itself (140 bytes for 70 characters), so the log puts kLinesPerBlock lines in
// each block, one from the next by a line separator (U+2028): they show, wrap, select, copy
// and read (toPlainText(), the screen reader's lines) as lines of their own, and the blocks
// cost a sixteenth of what they did.
class ChatLog {
public:
    explicit ChatLog(QPlainTextEdit& edit, int maxLines = kChatLogLines);

    void append(const QString& text);
    void clear();
    // Lines waiting for the end of the turn (at most maxLines).
    qsizetype waiting() const { return waiting_.size(); }

    // The lines the log holds.
    int lines() const { return lines_; }

    // Lines put in one block of the document.
    static constexpr int kLinesPerBlock = 16;
    // Lines appended at once in one turn before the others wait for its end.
    static constexpr int kImmediateLines = 16;
    // Lines let go between two rewritings of the log, which give their memory back.
    static constexpr int kLinesBetweenRebuilds = 1000;
    // How long after lines came in or went the heap is given back to the system: once a
    // second at most while the lobby is busy.
    static constexpr int kGiveBackDelayMs = 1000;

private:
    void endOfTurn();
    // Puts lines after the last one, filling the last block first.
    void put(const QStringList& lines);
    // Writes the document anew with lines, in blocks of kLinesPerBlock.
    void rewrite(const QStringList& lines);
    // Lets the oldest count lines go.
    void dropOldest(int count);

    QPointer<QPlainTextEdit> edit_;
    int maxLines_;
    int lines_ = 0;        // in the document
    int linesInLast_ = 0;  // in its last block
    int removedSinceRebuild_ = 0;
    int thisTurn_ = 0;
    bool endScheduled_ = false;
    QStringList waiting_;
};

}  // namespace tq4
