// The edits that bring memberList from one member list to the next.

#include <gtest/gtest.h>

#include "MemberListEdit.h"

namespace tq4::test {
namespace {

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// Applies the edits to a copy of before; returns the result and counts the edits.
QStringList edited(const QStringList& before, const QStringList& after, int& edits) {
    QStringList list = before;
    edits = 0;
    MemberListEdit(before, after)
        .apply(
            [&](qsizetype row, qsizetype count) {
                ASSERT_LE(row + count, list.size());
                list.remove(row, count);
                ++edits;
            },
            [&](qsizetype row, const QStringList& added) {
                ASSERT_LE(row, list.size());
                for (qsizetype k = 0; k < added.size(); ++k) list.insert(row + k, added[k]);
                ++edits;
            });
    return list;
}

// Each refresh must leave exactly the server's list, touching only what changed: a join or
// a part is one edit however long the list is.
TEST(MemberListEdit, TurnsTheShownListIntoTheNewOneWithFewEdits) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        int edits;
    };
    const Case cases[] = {
        {"unchanged", "a b c", "a b c", 0},
        {"join at the end", "a b c", "a b c d", 1},
        {"part in the middle", "a b c d", "a c d", 1},
        {"part of the first", "a b c", "b c", 1},
        {"rename in place", "a b c", "a x c", 2},
        {"several joins and parts", "a b c d e", "a c e f g", 3},
        {"from empty", "", "a b", 1},
        {"to empty", "a b", "", 1},
        {"a member moved", "a b c d", "a c d b", 2},
        {"reversed", "a b c", "c b a", 4},
        {"all replaced", "a b", "x y z", 2},
    };
    for (const Case& c : cases) {
        int edits = 0;
        EXPECT_EQ(edited(names(c.before), names(c.after), edits), names(c.after)) << c.name;
        EXPECT_EQ(edits, c.edits) << c.name;
    }
}

}  // namespace
}  // namespace tq4::test
