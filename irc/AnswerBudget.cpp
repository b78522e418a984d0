/*
 * Decides from a table of folded sender names, each with the time of its last answer, whether
 * another automatic answer may go out. Changing the clock or the case mapping empties the table,
 * since its times or keys would no longer compare.
 */
#include "AnswerBudget.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace tq4::irc {

AnswerBudget::AnswerBudget(qint64 windowMs, qsizetype maxSenders, Clock clock)
    : windowMs_(std::max<qint64>(windowMs, 0)), maxSenders_(std::max<qsizetype>(maxSenders, 1)) {
    setClock(std::move(clock));
}

void AnswerBudget::setClock(Clock clock) {
    if (!clock) {
        QElapsedTimer timer;
        timer.start();
        clock = [timer] { return timer.elapsed(); };
    }
    clock_ = std::move(clock);
    answered_.clear();
}

void AnswerBudget::setCaseMapping(CaseMapping mapping) {
    if (mapping == mapping_) return;
    mapping_ = mapping;
    answered_.clear();
}

bool AnswerBudget::take(QStringView sender) {
    if (sender.isEmpty()) return false;
    const qint64 now = clock_();
    const QString key = foldCase(sender, mapping_);
    const auto it = answered_.find(key);
    if (it != answered_.end()) {
        // A refusal leaves the stored time alone: with a 10000 ms window, an answer at 0 refuses a
        // question at 9999 and allows one at 10000, however many came between.
        if (now - it.value() < windowMs_) return false;
        it.value() = now;
        return true;
    }
    // Expired entries are swept out only when a new name finds the table full, so other calls
    // never pay for the scan.
    if (answered_.size() >= maxSenders_) {
        answered_.removeIf([&](const auto& entry) { return now - entry.value() >= windowMs_; });
        if (answered_.size() >= maxSenders_) return false;
    }
    answered_.insert(key, now);
    return true;
}

}  // namespace tq4::irc
