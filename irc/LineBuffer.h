#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

namespace tq4::irc {

// Bytes from the socket in, whole lines out. A line ends with LF; a CR right before it is
// dropped. A line longer than maxLineLength bytes (CR LF not counted) is thrown away whole,
// and reading goes on with the next line.
class LineBuffer {
public:
    static constexpr qsizetype kDefaultMaxLineLength = 16384;

    explicit LineBuffer(qsizetype maxLineLength = kDefaultMaxLineLength);

    void append(QByteArrayView bytes);
    // The next complete line without its line end, or nothing when no whole line is held.
    std::optional<QByteArray> takeLine();
    // Whether takeLine() has a line to give (an over-long one it would skip counts).
    bool hasLine() const { return buf_.indexOf('\n', pos_) >= 0; }
    // Calls visit once for each whole line that has come in since the last call, in order,
    // without taking it: a reader looks at what arrived (a PING to answer at once) and takes
    // the lines later, one by one, without holding them twice meanwhile. Over-long lines are
    // not visited.
    void visitNewLines(const std::function<void(QByteArrayView line)>& visit);
    // Number of over-long lines thrown away so far.
    qsizetype droppedLines() const { return dropped_; }
    // Bytes held that do not form a whole line yet.
    qsizetype pendingBytes() const { return buf_.size() - pos_; }
    // Memory the buffer holds, used or not: once every whole line is taken, no more than
    // kKeptCapacity, or the unfinished line, whichever is longer.
    qsizetype capacity() const { return buf_.capacity(); }
    static constexpr qsizetype kKeptCapacity = qsizetype(64) * 1024;
    void clear();

private:
    qsizetype maxLineLength_;
    QByteArray buf_;
    qsizetype pos_ = 0;        // start of the first line not taken yet
    qsizetype visited_ = 0;    // end of the last line visitNewLines() has shown (>= pos_)
    bool discarding_ = false;  // inside an over-long line, skipping up to its LF
    qsizetype dropped_ = 0;
};

}  // namespace tq4::irc
