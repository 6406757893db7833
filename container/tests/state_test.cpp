// Progress keys, the new-game reset, the restore from the store and the label
// binding.
#include <gtest/gtest.h>

#include "container/tests/harness.h"

namespace larkmoor {
namespace {

// Checks a game's saved progress and its label handlers through a harness that builds a scene and
// starts a container on minimal tables. Labels go on the scene before `start`; the steps then act
// on the running game. Progress lives both in the game's own fields and in `sharedobj`, and the
// tests change one side and read the other. The sizes are pinned as exact counts, so adding a key
// or label means changing them here too.
TEST(KeyLists, SizesAndFamilies) {
    EXPECT_EQ(firstGameKeys().size(), 158u);
    EXPECT_EQ(laterGameKeys().size(), 168u);
    EXPECT_EQ(gameLabels(true).size(), 77u);
    EXPECT_EQ(gameLabels(false).size(), 76u);
    auto keys = firstGameKeys();
    for (const char* k :
         {"puzzle71", "puzzle131", "puzzle201", "puzzlein10", "i48_hit", "i29_hit1", "door10"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
}

TEST(ContainerState, KeysWriteThroughAndRestore) {
    testing::Harness h;
    h.scene->label("main1");
    h.start(testing::minimalTables());
    auto& game = *h.game;
    game.setKey("puzzle6", 2);
    EXPECT_EQ(game.key("puzzle6"), 2);
    EXPECT_EQ(*game.sharedobj.read("puzzle6")->as<int>(), 2);
    game.sharedobj.write("labelname", "zoom7");
    game.sharedobj.write("timeCount", 125);
    // Clears the fields in memory but not the store, which still holds 2 for puzzle6; that is what
    // `sharedfun` brings back below.
    game.resets();
    EXPECT_EQ(game.key("puzzle6"), 0);
    EXPECT_EQ(game.currentlabel, "main1");
    game.sharedfun();
    game.sharedfun();  // twice is once
    EXPECT_EQ(game.key("puzzle6"), 2);
    EXPECT_EQ(game.key("door3"), 0);
    EXPECT_EQ(game.timeCount, 125);
    EXPECT_EQ(game.currentlabel, "zoom7");
    game.setKey("notAKey", 1);  // not on the list: nothing written
    EXPECT_FALSE(game.sharedobj.read("notAKey"));
}

TEST(ContainerState, ABindingRunsTheHandlerOfEachListedLabelOnly) {
    testing::Harness h;
    h.scene->label("zoom1");
    h.scene->label("zoom10");
    h.scene->label("Zoom10");
    auto tables = testing::minimalTables();
    std::vector<std::string> ran;
    for (const char* l : {"zoom1", "zoom10", "Zoom10"})
        tables.handlers[l] = [&ran, l](gamecontainer&) { ran.push_back(l); };
    h.start(std::move(tables));
    h.game->gameMc->gotoAndStop("zoom1");
    h.game->gameMc->gotoAndStop("Zoom10");
    h.game->gameMc->gotoAndStop("zoom10");
    // Zoom10 has a handler too and was visited between the other two, yet it is absent: labels are
    // matched with their case.
    EXPECT_EQ(ran, (std::vector<std::string>{"zoom1", "zoom10"}));
    EXPECT_EQ(h.portal->bannerRequests(), 1);  // start-up asks for one banner
}

// Locking twice and unlocking once leaves input on, so the calls are not counted.
TEST(ContainerState, InputLockIsAPlainSwitch) {
    testing::Harness h;
    h.start(testing::minimalTables());
    h.game->enablefalse();
    h.game->enablefalse();
    h.game->enabletrue();
    EXPECT_TRUE(h.game->gameMc->mouseEnabled());
    EXPECT_TRUE(h.game->gameMc->mouseChildren());
}

}  // namespace
}  // namespace larkmoor
