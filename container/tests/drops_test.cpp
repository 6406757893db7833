/*
 * Drags inventory slots onto scene clips with a simulated pointer and checks both sides of the
 * result: the saved keys and the playing target, and the slots that close up or go home. Items are
 * picked up in order, so the position in the list given to enterWith is the slot number to drag. A
 * single rule needs the right scene, item, target and resting frame, and a key not yet hit; a set
 * rule collects four parts before its own key is written. The last cases follow a hold through
 * locked input, a pointer leaving the stage and a second press.
 */
#include <gtest/gtest.h>

#include <functional>

#include "container/tests/play_scene.h"

namespace larkmoor::testing {
namespace {

constexpr int kSetItems[] = {11, 12, 13, 14};

// The members are public because the Miss cases call them from plain lambdas outside the class.
class Drops : public PlayTest {
  public:
    void SetUp() override {
        PlayTest::SetUp();
        h.scene->clip("Door", 8);
        h.scene->clip("Part", 1, 10, 10);
        h.scene->clip("Chest", 3, 60, 60);
        for (int j = 1; j <= 4; ++j)
            h.scene->addChild("Chest", "i" + std::to_string(j), "Part", 10.0 * j, 10);
        h.scene->place("door", "Door", {"main1", "main2"}, 300, 300);
        h.scene->place("door5", "Door", {"main1"}, 300, 400);
        h.scene->place("chest", "Chest", {"main1"}, 500, 300);
    }
    GameTables tables() {
        GameTables t = playTables();
        // Item 7 uses the default resting frame of its target, while the trailing 5 makes door5
        // accept item 8 when it rests on frame 5.
        t.drops = {dropRule("main1", 7, "door"), dropRule("main1", 8, "door5", 5)};
        addSetDropRules(t.drops, "main1", "chest", "puzzle40",
                        std::vector<int>(std::begin(kSetItems), std::end(kSetItems)));
        return t;
    }
    void enterWith(std::initializer_list<int> items) {
        enter(tables());
        for (int item : items)
            pickUp(item);
        // The chest's parts are hidden by hand, so that a part seen later was revealed by a drop.
        for (int j = 1; j <= 4; ++j)
            chest()->child<lark::DisplayObject>("i" + std::to_string(j))->setVisible(false);
    }
    MovieClipPtr scene(const char* name) { return g().sceneOrRegisteredClip(name); }
    MovieClipPtr chest() { return scene("chest"); }
    // Drags slot n from its centre to `to` and lets go there.
    void drop(int n, lark::Point to) {
        h.press(slot(n));
        h.engine->pointer().move(to);
        h.release();
    }
    void drop(int n, const char* target) { drop(n, h.centre(scene(target))); }
    bool locked() { return !g().gameMc->mouseChildren(); }
    bool atHome(int n) {
        // Exact comparison of coordinates works because going home puts back these stored numbers
        // instead of computing them.
        return slot(n)->x() == g().posXarray[n] && slot(n)->y() == g().posYarray[n];
    }
};

TEST_F(Drops, ASingleDropSavesItsHitKeyPlaysTheTargetAndClosesTheGap) {
    enterWith({3, 7, 9});
    auto door = scene("door");
    std::optional<lark::StoreValue> hitWhenStarted;
    // The probe reads the store while frame 2 runs, so it sees whether the hit was saved before
    // the target began to play.
    door->addFrameScript(
        2, lark::FrameScript::unguarded("probe", [&] { hitWhenStarted = stored("i7_hit"); }));
    // Emptying the store drops what the pick-ups wrote, so the records read below come from this
    // drop alone.
    g().sharedobj.clear();
    drop(2, "door");
    EXPECT_EQ(hitWhenStarted, lark::StoreValue(1));
    EXPECT_EQ(g().key("i7_hit"), 1);
    EXPECT_TRUE(locked());
    EXPECT_EQ(door->currentFrame(), 2);
    EXPECT_TRUE(door->isPlaying());
    // Slot 2 gave up item 7, so item 9 moves from slot 3 to slot 2, and slot 3 is saved as empty.
    EXPECT_EQ(frames(), (std::vector<int>{3, 9}));
    EXPECT_EQ(stored("inven2"), record(9));
    EXPECT_EQ(stored("inven3"), emptyRecord());
    EXPECT_FALSE(g().clicked);
    EXPECT_TRUE(atHome(2));
    EXPECT_EQ(g().hud.txtObject->text(), "");
}

TEST_F(Drops, ATargetRestingOnALaterFramePlaysFromTheNext) {
    enterWith({8});
    scene("door5")->gotoAndStop(5);
    drop(1, "door5");
    EXPECT_EQ(g().key("i8_hit"), 1);
    EXPECT_EQ(scene("door5")->currentFrame(), 6);
}

// The change in before runs after the pick-ups and ahead of the drag. A null target means letting
// go over an empty spot.
struct Miss {
    const char* name;
    std::function<void(Drops&)> before;
    const char* target;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Miss& c, std::ostream* out) {
    *out << c.name;
}

class DropMisses : public Drops, public ::testing::WithParamInterface<Miss> {};

TEST_P(DropMisses, TheSlotGoesHomeAndNothingChanges) {
    enterWith({3, 7});
    GetParam().before(*this);
    // The AlreadyHit case starts with 1 and the others with 0, so the key is compared with its own
    // earlier value.
    int hitBefore = g().key("i7_hit");
    lark::Point to = GetParam().target ? h.centre(scene(GetParam().target)) : lark::Point{5, 500};
    drop(2, to);
    EXPECT_EQ(frames(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(slot(2)->visible());
    EXPECT_TRUE(atHome(2));
    EXPECT_EQ(g().key("i7_hit"), hitBefore);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(g().clicked);
}

// Each case spoils one condition of the rule for item 7. main2 shows the same door, so there the
// scene alone differs; the chest takes items 11 to 14; and a door on frame 3 has left its resting
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropMisses,
    ::testing::Values(Miss{"WrongScene", [](Drops& t) { t.g().goLabel("main2"); }, "door"},
                      Miss{"WrongTarget", [](Drops&) {}, "chest"},
                      Miss{"AlreadyHit", [](Drops& t) { t.g().setKey("i7_hit", 1); }, "door"},
                      Miss{"TargetOpened",
                           [](Drops& t) { t.g().sceneOrRegisteredClip("door")->gotoAndStop(3); },
                           "door"},
                      Miss{"NoOverlap", [](Drops&) {}, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(Drops, ASetCompletesOnItsLastPartAndStartsItsTarget10msLater) {
    enterWith({11, 12, 13, 14});
    for (int j = 1; j <= 3; ++j) {
        // Each drop closes the gap, so the next part has moved into slot 1 by the following round.
        drop(1, "chest");
        EXPECT_TRUE(chest()->child<lark::DisplayObject>("i" + std::to_string(j))->visible()) << j;
        EXPECT_FALSE(chest()->child<lark::DisplayObject>("i4")->visible()) << j;
        EXPECT_EQ(g().key("puzzle40"), 0) << j;
        EXPECT_FALSE(locked()) << j;
    }
    EXPECT_EQ(frames(), (std::vector<int>{14}));
    drop(1, "chest");
    EXPECT_EQ(g().key("puzzle40"), 1);
    EXPECT_EQ(stored("puzzle40"), lark::StoreValue(1));
    EXPECT_TRUE(locked());
    EXPECT_TRUE(frames().empty());
    // The key and the input lock are already set here, while the clip waits: still frame 1 after 9
    // ms, frame 2 after the tenth.
    h.engine->advance(9);
    EXPECT_EQ(chest()->currentFrame(), 1);
    h.engine->advance(1);
    EXPECT_EQ(chest()->currentFrame(), 2);
    EXPECT_TRUE(chest()->isPlaying());
}

TEST_F(Drops, AHoldEndsOnReleaseEvenWithInputLocked) {
    enterWith({7});
    h.press(slot(1));
    // Input is locked between press and release. The drop must still finish, or the slot would
    // stay stuck to the pointer.
    g().enablefalse();
    h.engine->pointer().move(h.centre(scene("door")));
    h.release();
    EXPECT_EQ(g().key("i7_hit"), 1);
    EXPECT_FALSE(g().clicked);
}

TEST_F(Drops, ASlotLetGoOffStageStaysThereUntilItsNextRelease) {
    enterWith({3});
    h.press(slot(1));
    h.engine->pointer().move({200, 500});
    h.engine->pointer().leave();
    // Leaving the stage ends the hold and the drag but does not move the slot, and with nothing
    // held the stray release below does not either.
    EXPECT_FALSE(g().clicked);
    EXPECT_FALSE(atHome(1));
    EXPECT_FALSE(h.engine->pointer().dragged());
    h.release();  // a release with nothing held
    EXPECT_FALSE(atHome(1));

    // A full click takes hold of the slot again, and its release sends it home.
    h.click(slot(1));
    EXPECT_TRUE(atHome(1));
}

TEST_F(Drops, APressWhileASlotIsHeldIsIgnored) {
    enterWith({3, 9});
    h.press(slot(1));
    // The handler is called directly, since a single pointer cannot press a second slot while it
    // holds the first.
    Event second{lark::EventType::Press, slot(2), slot(2), {}};
    g().downFun(second);
    EXPECT_EQ(g().globalMc, slot(1));
    EXPECT_EQ(g().hud.txtObject->text(), "item 3");
}

}  // namespace
}  // namespace larkmoor::testing
