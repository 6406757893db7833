// The scene patterns: prologue, room handler with its copies and hides, each
// close-up kind, set drops with their hand-over, inner views and the endings.
#include <gtest/gtest.h>

#include "container/tests/pattern_scene.h"

namespace larkmoor::testing {
namespace {

TEST_F(PatternTest, ThePrologueRecordsTheSceneAndAnInnerViewDoesNot) {
    start();
    go("zoom1");
    EXPECT_EQ(g().currentlabel, "zoom1");
    EXPECT_EQ(g().backFrame, "main1");
    EXPECT_EQ(*g().sharedobj.read("labelname")->as<std::string>(), "zoom1");
    EXPECT_EQ(*g().sharedobj.read("saved")->as<std::string>(), "saved");
    go("iner1");
    EXPECT_EQ(g().currentlabel, "zoom1");
    EXPECT_EQ(*g().sharedobj.read("labelname")->as<std::string>(), "zoom1");
    g().backFrame = "main2";
    go("main1");  // a room leaves the back room alone
    EXPECT_EQ(g().currentlabel, "main1");
    EXPECT_EQ(g().backFrame, "main2");
}

TEST_F(PatternTest, EveryPrologueShowsAStrandedSlotAgain) {
    start();
    for (const char* label : {"main1", "zoom1", "zoom61"}) {
        g().placed[2] = true;
        g().hud.slot[2]->setVisible(false);
        g().lastobj = "i2";
        go(label);
        EXPECT_TRUE(g().hud.slot[2]->visible()) << label;
        EXPECT_EQ(g().lastobj, "") << label;
        go("main2");
    }
}

TEST_F(PatternTest, APickUpTakenIsGoneFromItsCloseUpAndItsRoom) {
    start();
    go("main1");
    EXPECT_TRUE(scene("zoom1")->visible());
    go("zoom1");
    h.click(scene("obj1"));
    settle();
    EXPECT_EQ(g().key("puzzle1"), 1);
    go("main1");
    EXPECT_FALSE(scene("zoom1")->visible());
    EXPECT_FALSE(scene("obj1")->visible());
    go("zoom1");
    EXPECT_FALSE(scene("obj1")->visible());
    EXPECT_FALSE(scene("obj1")->hasEventListener(lark::EventType::Click));
}

TEST_F(PatternTest, AClueCloseUpSetsItsKeyOnEveryEntry) {
    start();
    go("zoom21");
    go("main1");
    go("zoom21");
    EXPECT_EQ(g().key("puzzle42"), 1);
    EXPECT_EQ(stored("puzzle42"), 1);
}

TEST_F(PatternTest, AnOpenedLockOffersItsItemUntilTaken) {
    start();
    g().setKey("puzzle9", 1);
    go("zoom9");
    // The lock button is reset whatever the key says; the clip shows its end.
    EXPECT_EQ(scene("lock1")->currentFrame(), 1);
    EXPECT_EQ(scene("zm9_mc")->currentFrame(), 5);
    auto item = in("zm9_mc", "obj9");
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(g().Object_Mc, item);
    h.click(item);
    settle();
    EXPECT_EQ(g().key("puzzle9"), 2);
    go("main1");
    go("zoom9");
    EXPECT_EQ(scene("zm9_mc")->currentFrame(), 5);
    EXPECT_FALSE(in("zm9_mc", "obj9")->visible());
}

TEST_F(PatternTest, ACompositeClueIsSetOnEntryOnceItsSourcesAre) {
    start();
    g().setKey("i10_hit", 1);
    go("zoom18");
    EXPECT_EQ(g().key("puzzle52"), 0);
    g().setKey("puzzle49", 1);
    go("main1");  // the room's copy of the lock sets it as well
    EXPECT_EQ(stored("puzzle52"), 1);
    g().setKey("puzzle52", 0);
    go("zoom18");
    EXPECT_EQ(stored("puzzle52"), 1);
    g().setKey("puzzle49", 0);  // never set back
    go("main1");
    go("zoom18");
    EXPECT_EQ(g().key("puzzle52"), 1);
}

TEST_F(PatternTest, RoomCopiesShowTheirStateButArmNothingThatNeedsTheScene) {
    start();
    g().setKey("puzzle47", 1);
    g().setKey("puzzle42", 1);
    go("main1");
    // Neither the lock's dials nor the sequence's buttons answer in the room.
    auto dial = in("zm9_mc", "q1");
    h.click(dial);
    EXPECT_EQ(dial->currentFrame(), 1);
    auto button = in("zm22_mc", "q2");
    h.press(button);
    h.release();
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(g().key("puzzle21"), 0);
    EXPECT_FALSE(inputLocked());

    g().setKey("puzzle12", 0);
    g().setKey("i34_hit", 1);
    go("main2");
    go("main1");
    EXPECT_FALSE(in("zm12_mc", "i1")->visible());
    EXPECT_TRUE(in("zm12_mc", "i2")->visible());
}

TEST_F(PatternTest, ACompletedSetLeadsIntoItsPuzzleAndBackOnce) {
    start();
    g().setKey("i33_hit", 1);
    g().setKey("i34_hit", 1);
    g().setKey("puzzle12", 1);
    go("zoom12");  // every entry goes on into the unsolved puzzle view
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom61");
    EXPECT_EQ(g().backFrame, "main2");

    g().setKey("puzzle61", 1);
    go("zoom12");
    auto set = scene("zm12_mc");
    EXPECT_EQ(g().key("puzzle41"), 1);  // the follow-up key: one replay
    EXPECT_EQ(set->currentFrame(), 2);
    EXPECT_TRUE(set->isPlaying());
    settle();
    EXPECT_EQ(set->currentFrame(), 6);
    EXPECT_TRUE(in("zm12_mc", "obj12")->visible());
    EXPECT_EQ(g().Object_Mc, in("zm12_mc", "obj12"));

    go("main1");
    go("zoom12");  // later entries end at once
    EXPECT_EQ(scene("zm12_mc")->currentFrame(), 6);
    EXPECT_FALSE(scene("zm12_mc")->isPlaying());
}

struct CopyCase {
    RoomCopyHandover mode;
    int solvedPuzzle;
    int frame;     // where the copy rests on arrival
    int followUp;  // the follow-up key afterwards
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << (c.mode == RoomCopyHandover::RoomOnly ? "room only" : "real") << ", puzzle "
         << c.solvedPuzzle;
}

class RoomCopyOfASet : public PatternTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(RoomCopyOfASet, RestsOnFrameThreeOrRunsTheHandOver) {
    auto c = GetParam();
    GameTables t = patternTables();
    t.roomCopyHandover = c.mode;
    start(std::move(t));
    g().setKey("puzzle12", 1);
    g().setKey("puzzle61", c.solvedPuzzle);
    go("main1");
    settle();
    EXPECT_EQ(g().gameMc->currentLabel(), "main1");  // a copy never leads away
    EXPECT_EQ(scene("zm12_mc")->currentFrame(), c.frame);
    EXPECT_EQ(g().key("puzzle41"), c.followUp);
}

INSTANTIATE_TEST_SUITE_P(Modes, RoomCopyOfASet,
                         ::testing::Values(CopyCase{RoomCopyHandover::Real, 0, 3, 0},
                                           CopyCase{RoomCopyHandover::Real, 1, 6, 1},
                                           CopyCase{RoomCopyHandover::RoomOnly, 0, 3, 0},
                                           CopyCase{RoomCopyHandover::RoomOnly, 1, 3, 0}));

TEST_F(PatternTest, TheRoomOnlyCopyEndsOnceTheFollowUpKeyIsSet) {
    GameTables t = patternTables();
    t.roomCopyHandover = RoomCopyHandover::RoomOnly;
    start(std::move(t));
    g().setKey("puzzle12", 1);
    g().setKey("puzzle41", 1);
    go("main1");
    EXPECT_EQ(scene("zm12_mc")->currentFrame(), 6);
}

TEST_F(PatternTest, AnInnerViewSetsItsCluesShowsItsPicturesAndArmsItsClip) {
    start();
    g().setKey("puzzle9", 2);
    go("iner1");
    EXPECT_EQ(g().key("puzzle40"), 0);  // item 10 not yet taken
    EXPECT_TRUE(scene("i1")->visible());
    g().setKey("puzzle10", 1);
    g().setKey("puzzle9", 1);
    go("main2");
    go("iner1");
    EXPECT_EQ(g().key("puzzle40"), 0);
    EXPECT_FALSE(scene("i1")->visible());
    g().setKey("puzzle9", 2);
    go("main2");
    go("iner1");
    EXPECT_EQ(stored("puzzle40"), 1);

    h.click(in("in1_mc", "cover"));
    EXPECT_EQ(g().key("puzzle47"), 1);
    settle();
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(scene("in1_mc")->currentFrame(), 3);
}

TEST_F(PatternTest, TheChainedEndingRunsBothClipsThenTheEndingScreen) {
    start();
    g().placed[1] = true;  // item 30, which the last clip retires
    g().hud.slot[1]->gotoAndStop(30);
    go("zoom35");
    EXPECT_EQ(scene("zm35_mc")->currentFrame(), 1);
    // The key drop: hit key set, input locked, the clip plays.
    g().setKey("i32_hit", 1);
    g().enablefalse();
    scene("zm35_mc")->gotoAndPlay(2);
    for (int i = 0; i < 50 && !(scene("zm34_mc") && scene("zm34_mc")->currentFrame() == 3); ++i)
        settle(5);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom34");
    EXPECT_EQ(g().currentlabel, "zoom34");
    ASSERT_EQ(scene("zm34_mc")->currentFrame(), 3);
    // The second clip reached its end: input stays locked for 1000 ms.
    settle(990);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom34");
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(g().placed[1]);
    settle(20);
    EXPECT_EQ(g().gameMc->currentLabel(), "cong");
    EXPECT_FALSE(inputLocked());
}

TEST_F(PatternTest, AGameResumedInTheChainedEndingPlaysItToTheEnd) {
    start();
    g().setKey("i32_hit", 1);
    go("zoom35");  // the first clip ends at once and leads on
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom34");
    EXPECT_TRUE(scene("zm34_mc")->isPlaying());
    settle(1200);
    EXPECT_EQ(g().gameMc->currentLabel(), "cong");
}

// The last step as a dial lock: opening it in its close-up plays it to its
// end, which retires the item that gave its clue and ends the game; a resume
// with the lock already open ends it again through the room's copy.
class DialLockEnding : public PatternTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DialLockEnding, OpensTheEndingInItsCloseUpAndThroughItsRoomCopy) {
    const bool resumed = GetParam();
    GameTables t = patternTables();
    for (auto& c : t.clips)
        if (c.clip == "zm18_mc")
            c = dialLock("zm18_mc", "puzzle31", {3, 5}, "puzzle52").retiring({30}).endingTheGame();
    start(std::move(t));
    g().placed[1] = true;  // item 30, the scroll that gave the combination
    g().hud.slot[1]->gotoAndStop(30);
    if (resumed) {
        g().setKey("puzzle31", 1);
        go("main1");
        EXPECT_EQ(scene("zm18_mc")->currentFrame(), 5);
    } else {
        g().setKey("puzzle52", 1);
        go("zoom18");
        for (auto [dial, frame] : {std::pair{"q1", 3}, std::pair{"q2", 5}})
            while (in("zm18_mc", dial)->currentFrame() != frame)
                h.click(in("zm18_mc", dial));
        h.click(scene("lock1"));
        EXPECT_EQ(stored("puzzle31"), 1);
        EXPECT_TRUE(scene("zm18_mc")->isPlaying());
        for (int i = 0; i < 50 && scene("zm18_mc")->currentFrame() != 5; ++i)
            settle(5);  // the clip plays to its end
    }
    EXPECT_FALSE(g().placed[1]);
    EXPECT_TRUE(inputLocked());
    const std::string here = g().gameMc->currentLabel();
    settle(900);
    EXPECT_EQ(g().gameMc->currentLabel(), here);
    settle(200);
    EXPECT_EQ(g().gameMc->currentLabel(), "cong");
    EXPECT_FALSE(inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Roads, DialLockEnding, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RoomCopy" : "CloseUp"; });

TEST_F(PatternTest, ASetThatEndsTheGameEndsItAgainOnResume) {
    GameTables t = patternTables();
    for (auto& c : t.clips) {
        if (c.clip != "zm12_mc") continue;
        c = setDrop("zm12_mc", 12, {33, 34}).endingTheGame();
    }
    start(std::move(t));
    g().setKey("puzzle12", 1);
    go("zoom12");
    EXPECT_EQ(scene("zm12_mc")->currentFrame(), 6);
    EXPECT_TRUE(inputLocked());
    settle(1010);
    EXPECT_EQ(g().gameMc->currentLabel(), "cong");
}

TEST_F(PatternTest, TheFirstClipOfAChainLeadsOnOnlyFromItsCloseUp) {
    // The room copy of the key-drop target only locks input.
    GameTables t = patternTables();
    t.rooms[0].copies.push_back("zm35_mc");
    h.scene->place("zm35_mc", "Drop", {"main2"}, 0, 500);
    t.rooms[1].copies = {"zm35_mc"};
    start(std::move(t));
    g().setKey("i32_hit", 1);
    go("main2");
    EXPECT_EQ(g().gameMc->currentLabel(), "main2");
    EXPECT_EQ(scene("zm35_mc")->currentFrame(), 3);
    EXPECT_TRUE(inputLocked());
}

TEST_F(PatternTest, AClipMayCarryScriptsOnFurtherFrames) {
    GameTables t = patternTables();
    std::vector<int> ran;
    for (auto& c : t.clips)
        if (c.clip == "zm25_mc")
            c.frameScripts[3] = [&ran](gamecontainer&, lark::MovieClip& clip) {
                ran.push_back(clip.currentFrame());
            };
    start(std::move(t));
    go("zoom25");
    h.click(in("zm25_mc", "lid"));
    settle();
    EXPECT_EQ(ran, (std::vector<int>{3}));
    EXPECT_EQ(scene("zm25_mc")->currentFrame(), 4);  // the end script still runs
    EXPECT_FALSE(inputLocked());
}

TEST_F(PatternTest, HooksReplaceTheStartAndEndScripts) {
    GameTables t = patternTables();
    std::vector<std::string> ran;
    for (auto& c : t.clips) {
        if (c.clip != "zm25_mc") continue;
        c.start = [&ran](gamecontainer&, lark::MovieClip& clip) {
            ran.push_back("start");
            clip.gotoAndStop(clip.totalFrames());
        };
        c.end = [&ran](gamecontainer&, lark::MovieClip&) { ran.push_back("end"); };
    }
    start(std::move(t));
    go("zoom25");
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(scene("zm25_mc")->hasEventListener(lark::EventType::Click));
}

}  // namespace
}  // namespace larkmoor::testing
