// Dial locks, click-open clips and pick-up offers, played through the pointer.
#include <gtest/gtest.h>

#include "container/tests/pattern_scene.h"

namespace larkmoor::testing {
namespace {

// Every case starts in zoom9, where zm9_mc holds the dials q1 and q2, and lock1 is the button that
// tries them. The scene's own lock opens on 3 and 5 and waits for puzzle47.
class DialLock : public PatternTest {
  protected:
    void SetUp() override {
        PatternTest::SetUp();
        start();
        go("zoom9");
    }
    MovieClipPtr dial(int n) { return in("zm9_mc", "q" + std::to_string(n)); }
    void setDial(int n, int frame) {
        // Seven clicks are more than one full turn of six frames, so each reachable frame is
        // found. The bound also ends the loop when a dial no longer answers; the caller's own
        // checks then show the failure.
        for (int i = 0; i < 7 && dial(n)->currentFrame() != frame; ++i)
            h.click(dial(n));
    }
    void setDials(int a, int b) {
        setDial(1, a);
        setDial(2, b);
    }
};

TEST_F(DialLock, ADialCyclesThroughAllButItsLastFrame) {
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        h.click(dial(1));
        shown.push_back(dial(1)->currentFrame());
    }
    // From frame 1 the fifth click shows 6, the sixth wraps to 1 and the seventh shows 2 again.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(plays("click"), 7);
    EXPECT_EQ(dial(2)->currentFrame(), 1);
}

TEST_F(DialLock, OpensOnTheLockButtonOnceTheClueIsSeen) {
    setDials(3, 5);
    h.click(scene("lock1"));
    EXPECT_EQ(g().key("puzzle9"), 0);  // the clue key is still 0
    EXPECT_EQ(scene("zm9_mc")->currentFrame(), 1);
    EXPECT_EQ(plays("slide"), 0);

    // The key is set directly, with no new arrival in the scene, so the lock has to read the clue
    // at the moment of the click and not when it was armed.
    g().setKey("puzzle47", 1);
    h.click(scene("lock1"));  // no dial touched again
    EXPECT_EQ(g().key("puzzle9"), 1);
    EXPECT_EQ(stored("puzzle9"), 1);
    EXPECT_EQ(plays("slide"), 1);
    EXPECT_EQ(scene("lock1")->currentFrame(), 2);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(scene("zm9_mc")->currentFrame(), 2);  // from "a1"
    EXPECT_TRUE(scene("zm9_mc")->isPlaying());
    EXPECT_FALSE(dial(1)->hasEventListener(lark::EventType::Click));
    EXPECT_FALSE(scene("lock1")->hasEventListener(lark::EventType::Click));
    EXPECT_FALSE(dial(1)->handCursor());

    settle();  // the end script unlocks input and offers the item
    EXPECT_FALSE(inputLocked());
    // Input is unlocked by now, so these clicks do reach the clips. The dial staying on 3 and the
    // single slide show that the listeners are gone, not merely blocked.
    h.click(dial(1));
    h.click(scene("lock1"));
    EXPECT_EQ(dial(1)->currentFrame(), 3);
    EXPECT_EQ(plays("slide"), 1);
}

TEST_F(DialLock, WrongDialsOrAnOpenButtonChangeNothing) {
    g().setKey("puzzle47", 1);
    struct Case {
        int a, b, button;
    };
    // Each case breaks one condition: 3 and 4 miss on the second dial, 2 and 5 on the first, and 3
    // and 5 are right but the button already rests on its open frame 2.
    for (Case c : {Case{3, 4, 1}, Case{2, 5, 1}, Case{3, 5, 2}}) {
        setDials(c.a, c.b);
        scene("lock1")->gotoAndStop(c.button);
        h.click(scene("lock1"));
        EXPECT_EQ(g().key("puzzle9"), 0) << c.a << c.b << c.button;
        EXPECT_EQ(dial(1)->currentFrame(), c.a);  // the dials keep their frames
        // A refused try must leave the dials armed, or the player could not correct them.
        EXPECT_TRUE(dial(1)->hasEventListener(lark::EventType::Click));
    }
}

TEST_F(DialLock, ALockWithoutClueOpensOnItsDials) {
    auto lock = scene("zm9_mc");
    // The leading 0 fills index 0, so entries 1 and 2 line up with q1 and q2. puzzle47 stays 0
    // throughout, which shows that this registration does not wait on the clue of the scene's own
    // lock.
    g().openLock(lock, 2, "puzzle22", {0, 2, 2}, "", "a1", "q", "slide", scene("lock1"), 0);
    setDials(2, 2);
    h.click(scene("lock1"));
    EXPECT_EQ(g().key("puzzle22"), 1);
    EXPECT_EQ(g().vstr, "puzzle22");
    EXPECT_EQ(g().vstr1, 1);
}

TEST_F(DialLock, WithoutALockButtonTheDialsTakeNoClicks) {
    auto lock = scene("zm9_mc");
    // The arrival had already armed the dials, so registering without a button must also take
    // their clicks away. Both dials rest on frame 1, which matches {0, 1, 1}: the key has to stay
    // 0 even though the combination is met.
    g().openLock(lock, 2, "puzzle9", {0, 1, 1}, "", "a1", "q", "slide", nullptr, 0);
    h.click(dial(1));
    EXPECT_FALSE(dial(1)->hasEventListener(lark::EventType::Click));
    EXPECT_EQ(dial(1)->currentFrame(), 1);
    EXPECT_EQ(g().key("puzzle9"), 0);
    EXPECT_EQ(g().Mc, lock);  // the registration still names it
}

TEST_F(PatternTest, AClickOpenClipWritesItsKeyBeforeItPlaysAndOnlyOnce) {
    start();
    go("zoom25");
    auto chest = scene("zm25_mc");
    EXPECT_TRUE(chest->handCursor());
    // The click lands on the child lid and has to reach the handler on the chest around it.
    h.click(in("zm25_mc", "lid"));
    // Checked before any time passes: the key is in the store while the opening still plays, so
    // leaving midway would not lose it.
    EXPECT_EQ(stored("puzzle24"), 1);
    EXPECT_EQ(chest->currentFrame(), 2);
    EXPECT_TRUE(chest->isPlaying());
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(plays("slide"), 1);
    EXPECT_TRUE(chest->handCursor());  // the cursor stays, the handler goes
    EXPECT_FALSE(chest->hasEventListener(lark::EventType::Click));
    settle();
    EXPECT_FALSE(inputLocked());
    h.click(in("zm25_mc", "lid"));
    EXPECT_EQ(g().key("puzzle24"), 1);
    EXPECT_EQ(plays("slide"), 1);
}

TEST_F(PatternTest, EachClickOpenClipActsOnItsOwnRegistration) {
    start();
    go("main1");
    // Two click-open clips armed on one arrival: the named fields hold the
    // last, and a click on the first still opens the first alone.
    EXPECT_EQ(g().Clk_vstr, "puzzle24");
    h.click(in("m1door", "leaf"));
    EXPECT_EQ(g().key("puzzle57"), 1);
    EXPECT_EQ(g().key("puzzle24"), 0);
    EXPECT_EQ(scene("zm25_mc")->currentFrame(), 1);
    // The first opening locks input until its animation ends; without this wait the next click
    // would be swallowed.
    settle();
    h.click(in("zm25_mc", "lid"));
    EXPECT_EQ(g().key("puzzle24"), 1);
}

// The parameter is true when the second offer is taken first.
class TwoOffers : public PatternTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoOffers, AreTakenInEitherOrderEachOnce) {
    start();
    // With the key at 1 the chest arrives already opened, with both items on offer.
    g().setKey("puzzle24", 1);
    go("zoom25");
    auto first = in("zm25_mc", "obj24"), second = in("zm25_mc", "obj25");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(g().Object_Mc, first);
    EXPECT_EQ(g().Object_Mc22, second);
    const bool secondFirst = GetParam();
    for (const auto& clip : secondFirst ? std::vector{second, first} : std::vector{first, second}) {
        h.click(clip);
        settle();
        EXPECT_FALSE(clip->visible());
        EXPECT_FALSE(clip->hasEventListener(lark::EventType::Click));
        clip->setVisible(true);  // shown again, a taken item gives nothing more
        h.click(clip);
        settle();
        clip->setVisible(false);
    }
    // Items are held in the order they were taken, so the expected list turns with the parameter.
    EXPECT_EQ(heldItems(), secondFirst ? (std::vector<int>{25, 24}) : (std::vector<int>{24, 25}));
    // puzzle24 was 1 for the opened chest and goes to 2 when its item is taken; puzzle25 starts at
    // 0 and goes to 1.
    EXPECT_EQ(g().key("puzzle24"), 2);
    EXPECT_EQ(g().key("puzzle25"), 1);
    EXPECT_EQ(plays("itemcollect"), 2);
}

INSTANTIATE_TEST_SUITE_P(Order, TwoOffers, ::testing::Bool());

TEST_F(PatternTest, EachPickUpGivesItsOwnItem) {
    // Two room copies offer their revealed items through offer 1 on one
    // arrival: offer 1 names the last, each click gives the clip clicked.
    start();
    g().setKey("puzzle9", 1);
    g().setKey("puzzle21", 1);
    go("main1");
    auto symbol = in("zm9_mc", "obj9"), egg = in("zm22_mc", "obj21");
    EXPECT_EQ(g().Object_Mc, egg);
    h.click(symbol);
    settle();
    // Offer 1 names the egg, so a handler reading that shared field would hand over item 21 here.
    h.click(symbol);
    settle();
    EXPECT_EQ(heldItems(), (std::vector<int>{9}));
    EXPECT_TRUE(egg->visible());
    h.click(egg);
    settle();
    EXPECT_EQ(heldItems(), (std::vector<int>{9, 21}));
    EXPECT_EQ(g().key("puzzle9"), 2);
    EXPECT_EQ(g().key("puzzle21"), 2);
}

TEST_F(PatternTest, APickUpWithEverySlotFullIsIgnored) {
    start();
    g().placed.fill(true);
    go("zoom1");
    auto item = scene("obj1");
    h.click(item);
    settle();
    EXPECT_TRUE(item->visible());
    // The refusal must keep both the clip and its listener, because the later click takes the same
    // clip with no new arrival to arm it again.
    EXPECT_TRUE(item->hasEventListener(lark::EventType::Click));
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(plays("itemcollect"), 0);
    EXPECT_EQ(g().key("puzzle1"), 0);
    g().placed[34] = false;  // a slot comes free: the same clip can be taken
    h.click(item);
    settle();
    EXPECT_EQ(g().key("puzzle1"), 1);
    EXPECT_FALSE(item->visible());
    EXPECT_FALSE(item->hasEventListener(lark::EventType::Click));
}

}  // namespace
}  // namespace larkmoor::testing
