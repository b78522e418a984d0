// The opponent's moves reach this side twice, in private and on the game channel; each
// delivery must count once even when some never come.

#include "MoveDeliveries.h"

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"

namespace tq4::test {
namespace {

using irc::test::caseName;
using Path = MoveDeliveries::Path;

struct DeliveryCase {
    const char* name;
    // Each step: 'p' or 'c' (a delivery in private or on the channel) and a column digit;
    // the deliveries that are his new moves are applied as the match would.
    const char* steps;
    const char* expected;  // per step: 'n' a new move, 'r' a repeat dropped
};
TQ4_PRINT_CASE_NAME(DeliveryCase)

const DeliveryCase deliveryCases[] = {
    {"each move in private, then its copy", "p7c7p7c7", "nrnr"},
    {"a copy first, then its late private delivery", "c7p7", "nr"},
    {"a lost copy: the next move into the same column is new", "p7p7c7", "nnr"},
    {"a lost copy, then a move whose private delivery is lost", "p7p7c7c7", "nnrn"},
    {"every private delivery lost", "c3c3c3", "nnn"},
    {"copies of two moves after both", "p1p2c1c2", "nnrr"},
    {"a copy matched settles the older ones on its path", "p1p2c2c1", "nnrn"},
};

class Deliveries : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(Deliveries, EachMoveCountsOnce) {
    const DeliveryCase& c = GetParam();
    MoveDeliveries deliveries;
    std::string got;
    int place = 0;
    for (const char* step = c.steps; *step != '\0'; step += 2) {
        const Path path = step[0] == 'p' ? Path::Private : Path::Channel;
        const int column = step[1] - '0';
        if (deliveries.isRepeat(path, column)) {
            got += 'r';
        } else {
            got += 'n';
            deliveries.applied(place += 2, column, path);
        }
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Deliveries, ::testing::ValuesIn(deliveryCases),
                         caseName<DeliveryCase>);

}  // namespace
}  // namespace tq4::test
