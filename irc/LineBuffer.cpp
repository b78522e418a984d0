#include "LineBuffer.h"

#include <algorithm>

namespace tq4::irc {

LineBuffer::LineBuffer(qsizetype maxLineLength) : maxLineLength_(maxLineLength) {}

void LineBuffer::append(QByteArrayView bytes) {
    if (discarding_) {
        // Keep only what follows the end of the over-long line.
        const qsizetype lf = bytes.indexOf('\n');
        if (lf < 0) return;
        discarding_ = false;
        bytes = bytes.sliced(lf + 1);
    }
    buf_.append(bytes);
    // An unfinished line that is already too long will never be taken: drop it now, so a
    // peer that never sends LF cannot make the buffer grow without bound. The +1 leaves room
    // for a CR that may still be followed by LF.
    const qsizetype lastLf = buf_.lastIndexOf('\n');
    const qsizetype tail = lastLf < pos_ ? pos_ : lastLf + 1;
    if (buf_.size() - tail > maxLineLength_ + 1) {
        buf_.truncate(tail);
        // The read that brought the line in may have been far larger than anything kept:
        // truncating keeps the room, and a line that starts the buffer leaves no line to take
        // that would give it back later.
        if (buf_.capacity() > kKeptCapacity) buf_.squeeze();
        discarding_ = true;
        ++dropped_;
    }
}

std::optional<QByteArray> LineBuffer::takeLine() {
    while (true) {
        const qsizetype lf = buf_.indexOf('\n', pos_);
        if (lf < 0) {
            if (pos_ > 0) {
                // A burst leaves the buffer as large as the burst was: the memory goes back
                // once its lines are taken, not only its bytes.
                if (pos_ == buf_.size()) {
                    buf_.clear();
                } else {
                    buf_.remove(0, pos_);
                    if (buf_.capacity() > kKeptCapacity) buf_.squeeze();
                }
                visited_ = std::max<qsizetype>(visited_ - pos_, 0);
                pos_ = 0;
            }
            return std::nullopt;
        }
        qsizetype end = lf;
        if (end > pos_ && buf_[end - 1] == '\r') --end;
        const qsizetype start = pos_;
        pos_ = lf + 1;
        visited_ = std::max(visited_, pos_);
        if (end - start > maxLineLength_) {
            ++dropped_;
            continue;
        }
        QByteArray line = buf_.sliced(start, end - start);
        // Lines taken one by one from a long burst: the taken part goes once it is most of it.
        if (pos_ > kKeptCapacity && pos_ > buf_.size() / 2) {
            buf_.remove(0, pos_);
            visited_ -= pos_;
            pos_ = 0;
        }
        return line;
    }
}

void LineBuffer::visitNewLines(const std::function<void(QByteArrayView line)>& visit) {
    qsizetype from = std::max(visited_, pos_);
    while (true) {
        const qsizetype lf = buf_.indexOf('\n', from);
        if (lf < 0) break;
        qsizetype end = lf;
        if (end > from && buf_[end - 1] == '\r') --end;
        const qsizetype start = from;
        from = lf + 1;
        visited_ = from;
        if (end - start <= maxLineLength_) visit(QByteArrayView(buf_).sliced(start, end - start));
    }
}

void LineBuffer::clear() {
    buf_.clear();
    pos_ = 0;
    visited_ = 0;
    discarding_ = false;
}

}  // namespace tq4::irc
