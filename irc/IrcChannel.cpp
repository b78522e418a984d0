/*
 * Keeps the members in two tables joined by an arrival number: index_ finds the number of a folded
 * nickname, and order_ holds the spelling under that number, sorted by arrival. Every change must
 * leave the two with matching entries. list_ is a copy of the spellings for callers, which
 * members() rebuilds after a change has marked it stale.
 */
#include "IrcChannel.h"

#include <utility>

namespace tq4::irc {

IrcChannel::IrcChannel(QString name, CaseMapping mapping)
    : name_(std::move(name)), mapping_(mapping) {}

const QStringList& IrcChannel::members() const {
    // Several removals or renames in a row cost one rebuild, at the next read.
    if (listStale_) {
        list_.clear();
        list_.reserve(qsizetype(order_.size()));
        for (const auto& entry : order_) list_.append(entry.second);
        listStale_ = false;
    }
    return list_;
}

bool IrcChannel::contains(QStringView nick) const {
    return index_.contains(foldCase(nick, mapping_));
}

QString IrcChannel::member(QStringView nick) const {
    const auto it = index_.constFind(foldCase(nick, mapping_));
    if (it == index_.cend()) return {};
    // at() throws for a number that order_ lacks, so this relies on the two tables matching.
    return order_.at(it.value());
}

bool IrcChannel::addMember(const QString& nick) {
    if (nick.isEmpty()) return false;
    const QString key = foldCase(nick, mapping_);
    if (index_.contains(key)) return false;
    // Numbers are not reused, even after clearMembers(), so a new one is the largest and belongs
    // at the end of order_.
    const quint64 seq = nextSeq_++;
    index_.insert(key, seq);
    order_.emplace_hint(order_.end(), seq, nick);
    // Appending keeps a fresh list fresh; no need to rebuild it.
    if (!listStale_) list_.append(nick);
    ++revision_;
    return true;
}

bool IrcChannel::removeMember(QStringView nick) {
    const auto it = index_.constFind(foldCase(nick, mapping_));
    if (it == index_.cend()) return false;
    // The order_ entry goes first, because its number is read from the index entry that is erased
    // next.
    order_.erase(it.value());
    index_.erase(it);
    listStale_ = true;
    ++revision_;
    return true;
}

bool IrcChannel::renameMember(QStringView oldNick, const QString& newNick) {
    const auto it = index_.constFind(foldCase(oldNick, mapping_));
    if (it == index_.cend() || newNick.isEmpty()) return false;
    const quint64 seq = it.value();
    // The old key leaves before the new one is looked up, so a change of case alone, Bob to bob,
    // does not clash with itself.
    index_.erase(it);
    const QString newKey = foldCase(newNick, mapping_);
    const auto clash = index_.constFind(newKey);
    if (clash != index_.cend()) {
        // The new name was already listed (a stale entry); keep one entry, at the old place.
        order_.erase(clash.value());
        index_.erase(clash);
    }
    index_.insert(newKey, seq);
    order_[seq] = newNick;
    listStale_ = true;
    ++revision_;
    return true;
}

void IrcChannel::clearMembers() {
    order_.clear();
    index_.clear();
    list_.clear();
    // An empty list already matches the empty order_, so later additions can append to it
    // directly.
    listStale_ = false;
    ++revision_;
}

void IrcChannel::setCaseMapping(CaseMapping mapping) {
    if (mapping == mapping_) return;
    mapping_ = mapping;
    // Names that were distinct before may now fold together; the first one listed stays.
    const auto old = std::exchange(order_, {});
    index_.clear();
    // Goes by arrival, so the earlier of two clashing names wins: a[ and a{ are distinct under
    // Ascii, but both fold to a{ under Rfc1459. Survivors keep their numbers and so their order.
    for (const auto& entry : old) {
        const QString key = foldCase(entry.second, mapping_);
        if (index_.contains(key)) continue;
        index_.insert(key, entry.first);
        order_.emplace_hint(order_.end(), entry.first, entry.second);
    }
    listStale_ = true;
    ++revision_;
}

}  // namespace tq4::irc
