// Brambleton's tables: the lists, the item names and the two item tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/brambleton/brambleton.h"

namespace brambleton {
namespace {

// Fills an empty table with addItems alone, so the counts below cover only what that one call
// supplies.
TEST(BrambletonItems, ListsAndItemTablesAgree) {
    larkmoor::GameTables t;
    addItems(t);
    EXPECT_EQ(t.package, "G3");
    EXPECT_EQ(t.keys.size(), 168u);
    // A set drops duplicates, so an equal size proves that no key is listed twice.
    EXPECT_EQ(std::set<std::string>(t.keys.begin(), t.keys.end()).size(), 168u);
    for (const char* k : {"puzzle211", "puzzlein11", "i30_hit1", "door10", "i48_hit"})
        EXPECT_NE(std::find(t.keys.begin(), t.keys.end(), k), t.keys.end()) << k;
    EXPECT_EQ(t.labels.size(), 76u);
    EXPECT_EQ(std::find(t.labels.begin(), t.labels.end(), "zoom63"), t.labels.end());
    // The size is asserted because the lines below index the list directly. Item numbers are the
    // indexes, so entry 0 stays empty and 33 entries cover items 1 to 32.
    ASSERT_EQ(t.strInventoryObject.size(), 33u);
    EXPECT_EQ(t.strInventoryObject[0], "");
    EXPECT_EQ(t.strInventoryObject[9], "MoneyBag");
    EXPECT_EQ(t.strInventoryObject[15], "PuzzlePiece");
    EXPECT_EQ(t.strInventoryObject[22], "CluePaper");
    EXPECT_EQ(t.strInventoryObject[27], "Heart");
    EXPECT_EQ(t.strInventoryObject[32], "Key");
    // Ten items open nine inner views.
    std::set<std::string> views;
    for (const auto& [item, view] : t.innerViewItems)
        views.insert(view);
    EXPECT_EQ(t.innerViewItems.size(), 10u);
    EXPECT_EQ(views.size(), 9u);
    // The shared view of i8 and i10 is why ten items give nine views.
    EXPECT_EQ(t.innerViewItems.at("i8"), t.innerViewItems.at("i10"));
}

}  // namespace
}  // namespace brambleton

#include "container/tests/row_checks.h"

namespace brambleton {
namespace {

TEST(BrambletonTables, RowsAgreeWithThemselves) {
    const larkmoor::GameTables t = tables();
    // Each fault becomes its own failure, so one run reports them all.
    for (const std::string& fault : larkmoor::testing::tableFaults(t))
        ADD_FAILURE() << fault;
    // Three sets reveal the item whose key is their completion key; the last
    // one reveals nothing and ends the game.
    for (auto [clip, item] : {std::pair{"zm8_mc", 7}, std::pair{"zm20_mc", 14},
                              std::pair{"zm24_mc", 18}, std::pair{"zm35_mc", 0}}) {
        const auto row = std::find_if(t.clips.begin(), t.clips.end(),
                                      [clip](const auto& r) { return r.clip == clip; });
        // Must stop the test here, since row is dereferenced below.
        ASSERT_NE(row, t.clips.end()) << clip;
        EXPECT_EQ(row->offers.empty(), item == 0) << clip;
        if (item) {
            EXPECT_EQ(row->offers.front().item, item) << clip;
            // Item 0 stands for no reveal. For the others the key follows from the number: item 7
            // of zm8_mc needs "puzzle7".
            EXPECT_EQ(row->key, "puzzle" + std::to_string(item)) << clip;
        }
        EXPECT_EQ(row->endingTrigger, item == 0) << clip;
    }
}

}  // namespace
}  // namespace brambleton
