// Fernhollow's item tables agree with themselves: the lists, the names and the
// retired-item rows in their order.
#include <gtest/gtest.h>

#include "games/fernhollow/fernhollow.h"

namespace fernhollow {
namespace {

TEST(FernhollowItems, TablesAgree) {
    larkmoor::GameTables t;
    addItems(t);
    EXPECT_EQ(t.package, "G2");
    EXPECT_EQ(t.strInventoryObject.size(), 31u);  // 30 names and the empty entry 0
    EXPECT_EQ(t.labels.size(), 76u);
    EXPECT_EQ(t.keys.size(), 168u);
    for (int star : {1, 2, 4, 5, 6})
        EXPECT_EQ(t.strInventoryObject[star], "Star") << star;
    for (int piece : {7, 8, 11, 12, 24, 25, 26, 27, 28})
        EXPECT_EQ(t.strInventoryObject[piece], "Puzzle piece") << piece;
    EXPECT_EQ(t.strInventoryObject[3], "Key");
    EXPECT_EQ(t.strInventoryObject[30], "Scroll");
    ASSERT_EQ(t.retired.size(), 4u);
    EXPECT_EQ(t.retired[0].key, "puzzle31");
    EXPECT_EQ(t.retired[3].key, "puzzle31");
}

}  // namespace
}  // namespace fernhollow
