#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>

#include "CaseMapping.h"

namespace tq4::irc {

// One budget for every answer a program sends on its own (to a CTCP query, to a stranger's
// request): at most one answer per sender in each window, however many questions he sends.
// Senders are told apart by their nicknames folded with the server's case mapping.
//
// Memory is bounded against a stream of new names: at most maxSenders are remembered. While
// that many have been answered within the window, a new sender is not answered either, so
// no stream of nicknames buys more than maxSenders answers a window.
//
// The clock is injectable so tests step through time without waiting.
class AnswerBudget {
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back

    static constexpr qint64 kWindowMs = 10000;
    static constexpr qsizetype kMaxSenders = 256;

    explicit AnswerBudget(qint64 windowMs = kWindowMs, qsizetype maxSenders = kMaxSenders,
                          Clock clock = {});

    void setClock(Clock clock);
    // Forgets who was answered: their names were folded the old way.
    void setCaseMapping(CaseMapping mapping);
    qint64 windowMs() const { return windowMs_; }

    // True when sender may be answered now; the answer is then counted. An empty name is
    // never answered.
    bool take(QStringView sender);
    // The senders remembered now (at most maxSenders).
    qsizetype remembered() const { return qsizetype(answered_.size()); }
    void clear() { answered_.clear(); }

private:
    qint64 windowMs_;
    qsizetype maxSenders_;
    Clock clock_;
    CaseMapping mapping_ = CaseMapping::Rfc1459;
    QHash<QString, qint64> answered_;  // folded name: when it was last answered
};

}  // namespace tq4::irc
