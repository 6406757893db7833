// The inventory commands on the fixture game: dragging an item onto a target,
// scrolling a slot into view first, opening an inner view, moving the scroll
// control and letting the column come to rest on the virtual clock.
#include <gtest/gtest.h>

#include "player/tests/fixture_game.h"
#include "player/tests/scenario_helpers.h"

namespace lark {
namespace {

using testing::failsAt;
using testing::FixtureHost;
using testing::play;

constexpr const char* kToRoom = "wait-label start\nclick btnPlay\n";

std::shared_ptr<Container> column(FixtureHost& host) {
    return host.game->scene()->child<Container>("mcContent")->child<Container>("mcContainer");
}

TEST(InventoryCommands, DragItemDropsOnTheTargetAndTheItemsBehindMoveUp) {
    FixtureHost host;
    play(host, std::string(kToRoom) +
                   "expect inventory 1 2 3 4 5 6 7 8 9 10 11 12\n"
                   "drag-item 3 door\n"
                   "expect frame door 2\n"
                   "expect inventory 1 2 4 5 6 7 8 9 10 11 12\n"
                   "expect frame i3 4\n");
    EXPECT_DOUBLE_EQ(host.engine().now(), 500);  // no scroll needed: no time passed
}

TEST(InventoryCommands, DragItemScrollsAnOutOfViewSlotIntoViewFirst) {
    FixtureHost host;
    play(host, std::string(kToRoom) + "drag-item 12 door\nexpect frame door 1\n");
    // Slot 12 (column y 1100..1180) was brought to the middle of the 800 window.
    auto col = column(host);
    EXPECT_DOUBLE_EQ(col->y(), -std::round((col->height() - 800) * 1.0));
    EXPECT_FALSE(host.engine().tweens().anyRunning(col.get()));
    EXPECT_GE(host.engine().now(), 1000);
    // The dragged slot went home after the release.
    EXPECT_DOUBLE_EQ(col->child<MovieClip>("i12")->y(), 1100);
}

TEST(InventoryCommands, ScrollMovesTheThumbAsAPlayerAndRests) {
    FixtureHost host;
    play(host, std::string(kToRoom) + "scroll 0.5\n");
    auto col = column(host);
    EXPECT_DOUBLE_EQ(col->y(), -190);  // (1180 - 800) * 0.5
    EXPECT_FALSE(host.engine().tweens().anyRunning(col.get()));
    play(host, "scroll 0\n");
    EXPECT_DOUBLE_EQ(col->y(), 0);
    EXPECT_TRUE(failsAt(host, "\nscroll 1.5\n", 2, "a fraction from 0 to 1"));
}

TEST(InventoryCommands, OpenItemOpensTheInnerViewAndTheCloseButtonReturns) {
    FixtureHost host;
    play(host, std::string(kToRoom) +
                   "open-item 5\n"
                   "expect label iner1\n"
                   "expect visible i5 false\n"
                   "click closeBtn\n"
                   "expect label room\n");
}

TEST(InventoryCommands, FailuresNameWhatIsHeld) {
    FixtureHost host;
    play(host, std::string(kToRoom) + "drag-item 3 door\n");
    EXPECT_TRUE(failsAt(host, "drag-item 3 door\n", 1,
                        "no inventory slot holds item 3 (held: 1 2 4 5 6 7 8 9 10 11 12)"));
    EXPECT_TRUE(failsAt(host, "drag-item 4 nowhere\n", 1, "no object named 'nowhere'"));
    EXPECT_TRUE(
        failsAt(host, "expect inventory 1 2\n", 1, "the inventory holds 1 2 4 5 6 7 8 9 10 11 12"));
    FixtureHost before;
    EXPECT_TRUE(failsAt(before, "open-item 1\n", 1, "no inventory column"));
}

}  // namespace
}  // namespace lark
