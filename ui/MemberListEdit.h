#pragma once

#include <QSet>
#include <QStringList>

namespace tq4 {

// The edits that turn one member list into another: runs of rows to remove and of names to
// insert, in the order they are to be applied, each row counted in the list as edited so
// far. Members common to both lists in the same order are kept in place; a member listed in
// both but out of order is removed and inserted again where the new list has it.
//
// Meant for lists that change little between two refreshes (joins at the end, parts
// anywhere, renames in place): such changes cost one comparison of the two lists; others
// hash the names between the first and the last difference.
class MemberListEdit {
public:
    MemberListEdit(const QStringList& before, const QStringList& after)
        : before_(before), after_(after) {}

    // remove(row, count) and insert(row, names) are called in order; applied to a list
    // holding `before`, they leave `after`.
    template <class Remove, class Insert>
    void apply(Remove remove, Insert insert) const;

private:
    struct Near {
        qsizetype drops = 0;
        qsizetype adds = 0;
    };
    // Where before_[i] and after_[j] differ: the fewest names to drop from before_ and to
    // add from after_ after which the two lists meet again, looking a few names ahead.
    Near nearby(qsizetype i, qsizetype endBefore, qsizetype j, qsizetype endAfter) const {
        constexpr qsizetype reach = 8;
        for (qsizetype d = 1; d <= reach; ++d) {
            if (i + d < endBefore && before_[i + d] == after_[j]) return {d, 0};
            if (j + d < endAfter && before_[i] == after_[j + d]) return {0, d};
            if (i + d < endBefore && j + d < endAfter && before_[i + d] == after_[j + d])
                return {d, d};
        }
        return {};
    }

    const QStringList& before_;
    const QStringList& after_;
};

template <class Remove, class Insert>
void MemberListEdit::apply(Remove remove, Insert insert) const {
    const qsizetype n = before_.size();
    const qsizetype m = after_.size();
    qsizetype head = 0;
    while (head < n && head < m && before_[head] == after_[head]) ++head;
    qsizetype tail = 0;
    while (tail < n - head && tail < m - head && before_[n - 1 - tail] == after_[m - 1 - tail])
        ++tail;
    const qsizetype endBefore = n - tail;
    const qsizetype endAfter = m - tail;

    // The sets of the names still ahead are built only when a change is neither a single
    // removal, a single insertion nor a rename, which the neighbours tell apart.
    QSet<QString> inAfter;
    QSet<QString> inBefore;
    bool hashed = false;

    qsizetype row = head;
    qsizetype i = head;
    qsizetype j = head;
    qsizetype removing = 0;  // rows from `row` on, waiting to be removed together
    QStringList inserting;   // names waiting to be inserted together at `row`
    auto flushRemoval = [&] {
        if (removing > 0) remove(row, removing);
        removing = 0;
    };
    auto flushInsertion = [&] {
        if (inserting.isEmpty()) return;
        insert(row, inserting);
        row += inserting.size();
        inserting.clear();
    };
    auto drop = [&] {
        flushInsertion();
        ++removing;
        ++i;
    };
    auto add = [&] {
        flushRemoval();
        inserting.append(after_[j]);
        ++j;
    };
    while (i < endBefore || j < endAfter) {
        if (i == endBefore) {
            add();
        } else if (j == endAfter) {
            drop();
        } else if (before_[i] == after_[j]) {
            flushRemoval();
            flushInsertion();
            ++row;
            ++i;
            ++j;
        } else if (const Near near = nearby(i, endBefore, j, endAfter); near.drops + near.adds) {
            // A few parts, joins or renames in a row, told by the names that follow them.
            for (qsizetype k = 0; k < near.drops; ++k) drop();
            for (qsizetype k = 0; k < near.adds; ++k) add();
        } else {
            if (!hashed) {
                hashed = true;
                for (qsizetype k = j; k < endAfter; ++k) inAfter.insert(after_[k]);
                for (qsizetype k = i; k < endBefore; ++k) inBefore.insert(before_[k]);
            }
            if (!inAfter.contains(before_[i])) {
                drop();  // gone
            } else if (!inBefore.contains(after_[j])) {
                add();  // new here
            } else {
                // Both listed further on: this one is out of order, and goes in again when
                // the new list reaches him.
                inBefore.remove(before_[i]);
                drop();
            }
        }
    }
    flushRemoval();
    flushInsertion();
}

}  // namespace tq4
