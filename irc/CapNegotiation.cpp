/*
 * Decides, from each CAP reply, what to request next and when to log in or end the negotiation. A
 * call to start() clears the state; handle() then updates the offered, enabled and requested sets
 * and returns a step for the caller to carry out. A returned request is already counted as sent,
 * so the caller must send it, and must call finish() once the negotiation is over.
 */
#include "CapNegotiation.h"

namespace tq4::irc {

StsPolicy StsPolicy::parse(QStringView value) {
    StsPolicy policy;
    for (QStringView pair : value.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0) continue;
        const QStringView key = pair.first(equals);
        bool ok = false;
        const qint64 number = pair.sliced(equals + 1).toLongLong(&ok);
        // A bad number drops only its own pair; the others still count.
        if (!ok || number < 0) continue;
        // A port outside 1 to 65535, such as 70000, leaves port unset, while a duration of 0 is
        // kept.
        if (key == u"port" && number > 0 && number <= 65535) {
            policy.port = quint16(number);
        } else if (key == u"duration") {
            policy.duration = number;
        }
    }
    return policy;
}

const QStringList& CapNegotiation::usedCapabilities() {
    static const QStringList names{
        QStringLiteral("sasl"),          QStringLiteral("account-notify"),
        QStringLiteral("extended-join"), QStringLiteral("account-tag"),
        QStringLiteral("away-notify"),   QStringLiteral("cap-notify"),
    };
    return names;
}

void CapNegotiation::start(bool login) {
    login_ = login;
    open_ = true;
    listed_ = false;
    waitingReplies_ = 0;
    offered_.clear();
    enabled_.clear();
    requested_.clear();
}

QString CapNegotiation::wantedOf(const QStringList& names) const {
    QStringList wanted;
    for (const QString& name : names) {
        // Names enabled or awaiting a reply are left out, so a repeated NEW does not ask twice.
        if (!usedCapabilities().contains(name) || enabled_.contains(name) ||
            requested_.contains(name))
            continue;
        // Logging in happens only during the registration.
        if (name == u"sasl" && (!login_ || !open_)) continue;
        wanted.append(name);
    }
    return wanted.join(u' ');
}

CapNegotiation::Step CapNegotiation::handle(const QStringList& params) {
    Step step;
    const QString sub = params.value(0).toUpper();
    // "LS * :a b" continues on the next line; the last line has no "*".
    const bool more = params.size() > 2 && params[1] == u"*";
    const QStringList names = params.value(params.size() - 1).split(u' ', Qt::SkipEmptyParts);
    QStringList bare;
    for (const QString& entry : names) {
        const qsizetype equals = entry.indexOf(u'=');
        bare.append(equals < 0 ? entry : entry.first(equals));
    }

    if (sub == u"LS" || sub == u"NEW") {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const qsizetype equals = names[i].indexOf(u'=');
            offered_.insert(bare[i], equals < 0 ? QString() : names[i].sliced(equals + 1));
        }
        if (sub == u"LS") {
            // Continued LS lines only fill offered_; the request is made once, from the whole
            // list, and a later LS asks for nothing.
            if (more || listed_ || params.size() < 2) return step;
            listed_ = true;
        }
        QStringList all = offered_.keys();
        if (sub == u"NEW") all = bare;
        // Asked for in the order of the client's list, so that a reply reads the same on
        // every run.
        QStringList ordered;
        for (const QString& name : usedCapabilities())
            if (all.contains(name)) ordered.append(name);
        step.request = wantedOf(ordered);
        for (const QString& name : step.request.split(u' ', Qt::SkipEmptyParts))
            requested_.insert(name);
        if (open_) {
            if (step.request.isEmpty()) {
                // With nothing to ask for, the negotiation may end only if no earlier REQ still
                // awaits its reply.
                step.end = waitingReplies_ == 0;
            } else {
                ++waitingReplies_;
            }
        }
        return step;
    }

    if (sub == u"ACK" || sub == u"NAK") {
        for (const QString& name : bare) {
            // An acknowledged "-name" means the capability was switched off.
            const bool off = name.startsWith(u'-');
            const QString cap = off ? name.sliced(1) : name;
            requested_.remove(cap);
            if (sub == u"NAK" || off) {
                enabled_.remove(cap);
            } else {
                enabled_.insert(cap);
            }
        }
        // A reply spread over several lines answers one REQ, so it is counted at its last line.
        if (!open_ || more) return step;
        if (waitingReplies_ > 0) --waitingReplies_;
        // If LS and then NEW each led to a REQ, the count is 2: the first reply lowers it to 1 and
        // stops here, the second reaches 0 and decides.
        if (waitingReplies_ > 0) return step;
        // With sasl granted, end stays false because the login must finish before CAP END.
        if (login_ && enabled_.contains(QStringLiteral("sasl"))) {
            step.authenticate = true;
        } else {
            step.end = true;
        }
        return step;
    }

    // Forgetting the name everywhere lets a later NEW request it again.
    if (sub == u"DEL") {
        for (const QString& name : bare) {
            offered_.remove(name);
            enabled_.remove(name);
            requested_.remove(name);
        }
    }
    return step;
}

}  // namespace tq4::irc
