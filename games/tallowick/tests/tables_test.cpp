// Tallowick's tables agree with themselves: names, inner-view items, retired items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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
    // The items retired are exactly those that open inner views.
    std::set<std::string> retired, inner;
    for (const auto& e : t.retired)
        for (int item : e.items)
            retired.insert("i" + std::to_string(item));
    for (const auto& [item, view] : t.innerViewItems)
        inner.insert(item);
    EXPECT_EQ(retired, inner);
}

}  // namespace
}  // namespace tallowick

namespace tallowick {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(TallowickTables, RowsReferToListedLabelsKeysAndClips) {
    larkmoor::GameTables t = tables();
    std::set<std::string> clips;
    for (const auto& c : t.clips) {
        EXPECT_TRUE(clips.insert(c.clip).second) << "clip twice: " << c.clip;
        std::string clue;
        if (auto* lock = c.as<larkmoor::DialLockPart>()) clue = lock->clueKey;
        if (auto* tap = c.as<larkmoor::TapSequencePart>()) clue = tap->clueKey;
        for (const std::string& k : {c.key, clue})
            EXPECT_TRUE(k.empty() || listed(t.keys, k)) << c.clip << " " << k;
        for (const auto& o : c.offers)
            EXPECT_TRUE(listed(t.keys, o.key)) << c.clip;
    }
    std::set<std::string> closeups;
    for (const auto& z : t.closeups) {
        EXPECT_TRUE(listed(t.labels, z.label)) << z.label;
        EXPECT_TRUE(closeups.insert(z.label).second) << "close-up twice: " << z.label;
        for (const auto& c : z.clips)
            EXPECT_TRUE(clips.count(c)) << z.label << " " << c;
    }
    EXPECT_EQ(closeups.size(), 48u);
    for (const auto& r : t.rooms)
        for (const auto& c : r.copies)
            EXPECT_TRUE(clips.count(c)) << r.label << " " << c;
    EXPECT_EQ(t.drops.size(), 29u);  // five single drops and five sets of 24 parts
    for (const auto& d : t.drops) {
        EXPECT_TRUE(listed(t.labels, d.label));
        EXPECT_TRUE(clips.count(d.target)) << d.target;
        EXPECT_FALSE(t.innerViewItems.count("i" + std::to_string(d.item))) << d.item;
    }
}

}  // namespace
}  // namespace tallowick
