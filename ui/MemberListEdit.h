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
// anywhere, renames in place): the lists are compared once, and only the part between the
// common beginning and the common end is hashed.
class MemberListEdit {
public:
    MemberListEdit(const QStringList& before, const QStringList& after)
        : before_(before), after_(after) {}

    // remove(row, count) and insert(row, names) are called in order; applied to a list
    // holding `before`, they leave `after`.
    template <class Remove, class Insert>
    void apply(Remove remove, Insert insert) const;

private:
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
    const qsizetype end_before = n - tail;
    const qsizetype end_after = m - tail;

    QSet<QString> in_after;
    QSet<QString> in_before;
    for (qsizetype j = head; j < end_after; ++j) in_after.insert(after_[j]);
    for (qsizetype i = head; i < end_before; ++i) in_before.insert(before_[i]);

    qsizetype row = head;
    qsizetype i = head;
    qsizetype j = head;
    qsizetype removing = 0;  // rows from `row` on, waiting to be removed together
    QStringList inserting;   // names waiting to be inserted together at `row`
    auto flush_removal = [&] {
        if (removing > 0) remove(row, removing);
        removing = 0;
    };
    auto flush_insertion = [&] {
        if (inserting.isEmpty()) return;
        insert(row, inserting);
        row += inserting.size();
        inserting.clear();
    };
    while (i < end_before || j < end_after) {
        if (i < end_before && j < end_after && before_[i] == after_[j]) {
            flush_removal();
            flush_insertion();
            ++row;
            ++i;
            ++j;
        } else if (i < end_before && (j == end_after || !in_after.contains(before_[i]) ||
                                      in_before.contains(after_[j]))) {
            // Gone, or listed later in the new order: out here; a member found out of order
            // is inserted again when the new list reaches him.
            if (j < end_after && in_after.contains(before_[i])) in_before.remove(before_[i]);
            flush_insertion();
            ++removing;
            ++i;
        } else {
            flush_removal();
            inserting.append(after_[j]);
            ++j;
        }
    }
    flush_removal();
    flush_insertion();
}

}  // namespace tq4
