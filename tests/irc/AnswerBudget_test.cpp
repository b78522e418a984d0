/*
 * Checks a limit of one answer per sender per time window, using a clock the tests move by hand.
 * Each table row is a timed list of requests replayed against one fresh budget, so a later entry
 * depends on what the earlier ones used up. A separate test switches the case mapping between
 * requests.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include "AnswerBudget.h"

using tq4::irc::AnswerBudget;
using tq4::irc::CaseMapping;

using tq4::irc::test::caseName;

namespace {

struct Ask {
    qint64 at;           // ms since the start
    const char* sender;  // who asks
    bool answered;
};

struct BudgetCase {
    const char* name;
    CaseMapping mapping;
    std::vector<Ask> asks;
};
TQ4_PRINT_CASE_NAME(BudgetCase)

// Window 10 s, room for three senders.
const BudgetCase budgetCases[] = {
    {"a burst from one sender gets one answer",
     CaseMapping::Rfc1459,
     {{0, "Bob", true}, {1, "Bob", false}, {500, "Bob", false}, {9999, "Bob", false}}},
    {"the next window gets one more",
     CaseMapping::Rfc1459,
     {{0, "Bob", true}, {10000, "Bob", true}, {10001, "Bob", false}, {20000, "Bob", true}}},
    {"each sender has his own",
     CaseMapping::Rfc1459,
     {{0, "Bob", true}, {1, "Eva", true}, {2, "Bob", false}, {3, "Eva", false}}},
    {"a name in other letters is the same sender",
     CaseMapping::Rfc1459,
     {{0, "Bob", true}, {1, "BOB", false}, {2, "bob", false}}},
    {"rfc1459 folds brackets and the tilde",
     CaseMapping::Rfc1459,
     {{0, "[Bob]~", true}, {1, "{bob}^", false}}},
    {"ascii keeps brackets apart",
     CaseMapping::Ascii,
     {{0, "[Bob]", true}, {1, "{bob}", true}, {2, "[BOB]", false}}},
    {"a stream of new names gets no more than the room",
     CaseMapping::Rfc1459,
     {{0, "N1", true}, {1, "N2", true}, {2, "N3", true}, {3, "N4", false}, {4, "N5", false}}},
    {"room comes back as the window passes",
     CaseMapping::Rfc1459,
     {{0, "N1", true},
      {1, "N2", true},
      {5000, "N3", true},
      {9999, "N4", false},
      {10000, "N4", true},
      {10001, "N5", true},
      {10002, "N6", false},
      {15000, "N6", true}}},
    {"no name, no answer", CaseMapping::Rfc1459, {{0, "", false}}},
};

class Budget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(Budget, OneAnswerPerSenderPerWindowWithinBoundedMemory) {
    qint64 now = 0;
    // The lambda reads now by reference, so assigning now moves the budget's time without any
    // waiting.
    AnswerBudget budget(10000, 3, [&] { return now; });
    budget.setCaseMapping(GetParam().mapping);
    for (const Ask& ask : GetParam().asks) {
        now = ask.at;
        // The window is half open: Bob, answered at 0, is refused at 9999 and answered at 10000. A
        // refusal does not extend it, as the one at 10001 still leaves him an answer at 20000.
        EXPECT_EQ(budget.take(QString::fromUtf8(ask.sender)), ask.answered)
            << ask.sender << " at " << ask.at;
        // Checked after refusals too: N4 and N5 must not be stored once three names fill the room.
        EXPECT_LE(budget.remembered(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Budget, ::testing::ValuesIn(budgetCases), caseName<BudgetCase>);

// The server's case mapping arrives after the first answers may have gone: names folded the
// old way are forgotten rather than compared the new way.
TEST(Budget, ANewCaseMappingForgetsWhoWasAnswered) {
    qint64 now = 0;
    AnswerBudget budget(10000, 3, [&] { return now; });
    EXPECT_TRUE(budget.take(u"Bob"));
    budget.setCaseMapping(CaseMapping::Rfc1459);  // the same: nothing forgotten
    EXPECT_FALSE(budget.take(u"Bob"));
    budget.setCaseMapping(CaseMapping::Ascii);
    EXPECT_EQ(budget.remembered(), 0);
    // The clock still stands at 0, so this answer can only come from the forgetting, not from a
    // window that has passed.
    EXPECT_TRUE(budget.take(u"Bob"));
}

}  // namespace
