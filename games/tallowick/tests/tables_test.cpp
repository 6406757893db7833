// Tallowick's tables agree with themselves: the lists and the item names.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowick/tallowick.h"

namespace tallowick {
namespace {

TEST(TallowickItems, TablesAgree) {
    larkmoor::GameTables t;
    addItems(t);
    EXPECT_EQ(t.strInventoryObject.size(), 38u);  // 37 names and the empty entry 0
    EXPECT_EQ(t.labels.size(), 77u);
    EXPECT_EQ(t.keys.size(), 158u);
    EXPECT_EQ(t.strInventoryObject[22], "Clue Paper");
}

}  // namespace
}  // namespace tallowick

namespace tallowick {
namespace {

TEST(TallowickTables, EveryCloseupHasARowAndEveryDropItsRule) {
    larkmoor::GameTables t = tables();
    EXPECT_EQ(t.closeups.size(), 48u);
    EXPECT_EQ(t.puzzles.size(), 3u);
    EXPECT_EQ(t.drops.size(), 29u);  // five single drops and five sets of 24 parts
    for (const auto& d : t.drops)
        EXPECT_FALSE(t.innerViewItems.count("i" + std::to_string(d.item))) << d.item;
}

}  // namespace
}  // namespace tallowick
