/*
 * Checks how names are compared under the three case mappings, and how a channel's member list
 * behaves on top of that comparison. The folding tests treat two names as equal when their folded
 * forms match. The channel tests then add, remove and rename members and compare the resulting
 * list, spelling and order included, with the expected one. Each test builds its own channel, but
 * the steps inside a test depend on those before them.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "CaseMapping.h"
#include "IrcChannel.h"

using tq4::irc::CaseMapping;
using tq4::irc::caseMappingFromName;
using tq4::irc::foldCase;
using tq4::irc::IrcChannel;

namespace {

// The three flags say whether a and b count as the same name under each mapping. The pair "x~" and
// "X^" tells the two RFC 1459 variants apart: only the non-strict one joins them.
struct FoldCase {
    const char* a;
    const char* b;
    bool rfc1459;
    bool strict;
    bool ascii;
};

// Servers compare names under their CASEMAPPING; a JOIN echoed as "#tarvobrelo4" must find
// the record of "#TarvoBrelo4", and "Anna[1]" must find "anna{1}" only where the server
// says so.
const FoldCase foldCases[] = {
    {"#TarvoBrelo4", "#tarvobrelo4", true, true, true},
    {"Anna[1]", "anna{1}", true, true, false},
    {"a\\b", "A|B", true, true, false},
    {"x~", "X^", true, false, false},
    {"Anna", "Anne", false, false, false},
    {"Èva", "èva", false, false, false},  // outside ASCII nothing folds
};

// Only equality of the folded forms is checked, so folding may go to upper or lower case. A
// failure would print just two booleans, hence the names streamed after each check.
TEST(CaseMapping, FoldsAsTheServerSays) {
    for (const FoldCase& c : foldCases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(foldCase(a, CaseMapping::Rfc1459) == foldCase(b, CaseMapping::Rfc1459), c.rfc1459)
            << c.a << " " << c.b;
        EXPECT_EQ(
            foldCase(a, CaseMapping::StrictRfc1459) == foldCase(b, CaseMapping::StrictRfc1459),
            c.strict)
            << c.a << " " << c.b;
        EXPECT_EQ(foldCase(a, CaseMapping::Ascii) == foldCase(b, CaseMapping::Ascii), c.ascii)
            << c.a << " " << c.b;
    }
}

// An unknown name gives an empty optional rather than a default, which leaves the choice to the
// caller.
TEST(CaseMapping, NamesFromIsupport) {
    EXPECT_EQ(caseMappingFromName(u"rfc1459"), CaseMapping::Rfc1459);
    EXPECT_EQ(caseMappingFromName(u"strict-rfc1459"), CaseMapping::StrictRfc1459);
    EXPECT_EQ(caseMappingFromName(u"ascii"), CaseMapping::Ascii);
    EXPECT_EQ(caseMappingFromName(u"rfc7613"), std::nullopt);
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out.append(QString::fromUtf8(n));
    return out;
}

// The list keeps the server's order through joins, parts and renames, and never holds a
// nickname twice in any case.
TEST(IrcChannel, KeepsServerOrderWithoutDuplicates) {
    IrcChannel c(QStringLiteral("#TarvoBrelo4"), CaseMapping::Rfc1459);
    // "ANNA" folds to the listed "Anna", so five additions leave four members and the first
    // spelling stays.
    for (const char* n : {"Anna", "Bob", "carla", "ANNA", "Dino"})
        c.addMember(QString::fromUtf8(n));
    EXPECT_EQ(c.members(), names({"Anna", "Bob", "carla", "Dino"}));

    EXPECT_TRUE(c.removeMember(u"BOB"));
    EXPECT_FALSE(c.removeMember(u"Bob"));
    EXPECT_EQ(c.members(), names({"Anna", "carla", "Dino"}));

    // A rename keeps the member's place in the list, while Bob, removed above and added again
    // below, goes to the end.
    EXPECT_TRUE(c.renameMember(u"Carla", QStringLiteral("Carla_2")));
    EXPECT_EQ(c.members(), names({"Anna", "Carla_2", "Dino"}));

    c.addMember(QStringLiteral("Bob"));
    EXPECT_EQ(c.members(), names({"Anna", "Carla_2", "Dino", "Bob"}));
    EXPECT_TRUE(c.contains(u"dino"));
    EXPECT_EQ(c.member(u"dino"), QStringLiteral("Dino"));
    EXPECT_EQ(c.memberCount(), 4);
}

// The renamed entry keeps its place and takes the new spelling, and the other one goes: Anna at
// index 0 becomes "carla", and "Carla" at index 2 disappears.
TEST(IrcChannel, RenameOntoAListedNameKeepsOneEntry) {
    IrcChannel c(QStringLiteral("#c"), CaseMapping::Rfc1459);
    for (const char* n : {"Anna", "Bob", "Carla"}) c.addMember(QString::fromUtf8(n));
    c.renameMember(u"Anna", QStringLiteral("carla"));
    EXPECT_EQ(c.members(), names({"carla", "Bob"}));
    EXPECT_EQ(c.memberCount(), 2);
}

// Revisions are compared only with each other, so no starting value or step is assumed.
TEST(IrcChannel, RevisionChangesWithTheList) {
    IrcChannel c(QStringLiteral("#c"), CaseMapping::Rfc1459);
    const quint64 r0 = c.revision();
    c.addMember(QStringLiteral("Anna"));
    const quint64 r1 = c.revision();
    EXPECT_NE(r0, r1);
    c.addMember(QStringLiteral("anna"));  // already listed: no change
    EXPECT_EQ(c.revision(), r1);
}

TEST(IrcChannel, CopyHeldByTheCallerDoesNotChange) {
    IrcChannel c(QStringLiteral("#c"), CaseMapping::Rfc1459);
    c.addMember(QStringLiteral("Anna"));
    const QStringList copy = c.members();
    c.addMember(QStringLiteral("Bob"));
    c.removeMember(u"Anna");
    EXPECT_EQ(copy, names({"Anna"}));
    EXPECT_EQ(c.members(), names({"Bob"}));
}

// ASCII folding leaves '[' and '{' distinct, so three names fit. RFC 1459 makes them equal: the
// earlier "a[" survives in its place, and lookups must follow the new mapping at once, so "A{"
// finds it.
TEST(IrcChannel, ChangedCaseMappingMergesNamesThatNowFoldTogether) {
    IrcChannel c(QStringLiteral("#c"), CaseMapping::Ascii);
    for (const char* n : {"a[", "b", "a{"}) c.addMember(QString::fromUtf8(n));
    EXPECT_EQ(c.memberCount(), 3);
    c.setCaseMapping(CaseMapping::Rfc1459);
    EXPECT_EQ(c.members(), names({"a[", "b"}));
    EXPECT_TRUE(c.contains(u"A{"));
}

}  // namespace
