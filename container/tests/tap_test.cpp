// Tap sequences: the counter and the progress bar, the clue that arms the
// buttons, the lit buttons, completion and the two ways a sequence finishes.
#include <gtest/gtest.h>

#include "container/tests/pattern_scene.h"

namespace larkmoor::testing {
namespace {

// Plays tap-sequence close-ups by pressing buttons and reads the result from clip frames, progress
// keys and `tapFields`. `enter` starts the game, gives the clue and then opens the close-up, so
// that `tap` meets armed buttons; tests of other starting states call `start` and `go` themselves.
// `settle` lets time pass, so the checks between its calls pin delays as well as outcomes. `count`
// reads zm22_mc even when `tap` is given another clip.
class TapSequence : public PatternTest {
  protected:
    void enter(const std::string& closeup = "zoom22", const std::string& clue = "puzzle42") {
        start();
        g().setKey(clue, 1);
        go(closeup);
    }
    MovieClipPtr button(int n, const std::string& clip = "zm22_mc") {
        return in(clip, "q" + std::to_string(n));
    }
    void tap(int n, const std::string& clip = "zm22_mc") {
        h.press(button(n, clip));
        h.release();
    }
    int bar() { return scene("loadMc1")->currentFrame(); }
    int count() { return g().tapFields["zm22_mccount"]; }
};

// The table is 2, 1, 2. Each case: the presses, then the count and the bar.
struct Presses {
    std::vector<int> presses;
    // The count is the place of the next press expected, so it starts at 1. The bar stands at
    // twice the number of right presses, or at frame 1 with none.
    int count, bar;
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const Presses& c, std::ostream* out) {
    *out << "presses";
    for (int p : c.presses)
        *out << " " << p;
}

class TapCounter : public TapSequence, public ::testing::WithParamInterface<Presses> {};

// Presses 2, 2, 2, 1 go right, wrong, right, right and end at count 3, bar 4. With 2, 2, 1 the
// final 1 fails as a first press, leaving both at 1. No case completes the table, so puzzle21
// stays 0.
TEST_P(TapCounter, FollowsRightAndWrongPresses) {
    enter();
    for (int n : GetParam().presses)
        tap(n);
    EXPECT_EQ(count(), GetParam().count);
    EXPECT_EQ(bar(), GetParam().bar);
    EXPECT_EQ(g().key("puzzle21"), 0);
}

// A wrong press restarts the count and is not itself the first of a new try.
INSTANTIATE_TEST_SUITE_P(Cases, TapCounter,
                         ::testing::Values(Presses{{2}, 2, 2}, Presses{{2, 1}, 3, 4},
                                           Presses{{1}, 1, 1}, Presses{{2, 2}, 1, 1},
                                           Presses{{2, 2, 1}, 1, 1}, Presses{{2, 2, 2, 1}, 3, 4}));

TEST_F(TapSequence, TheLastRightPressSolvesItAndTheClipOpensLater) {
    enter();
    for (int n : {2, 1, 2})
        tap(n);
    EXPECT_EQ(bar(), 6);
    EXPECT_EQ(stored("puzzle21"), 1);
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(button(1)->hasEventListener(lark::EventType::Press));
    // The clip still rests at 290 ms and has moved by 310 ms, which brackets its opening delay.
    settle(290);
    EXPECT_EQ(scene("zm22_mc")->currentFrame(), 1);
    settle(20);
    EXPECT_GE(scene("zm22_mc")->currentFrame(), 3);
    settle(500);
    EXPECT_EQ(scene("zm22_mc")->currentFrame(), 5);
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(g().Object_Mc, in("zm22_mc", "obj21"));
    EXPECT_TRUE(g().Object_Mc->visible());
}

TEST_F(TapSequence, ButtonsIgnorePressesUntilTheClueIsSeen) {
    start();
    go("zoom22");
    EXPECT_TRUE(button(1)->handCursor());
    tap(2);
    EXPECT_EQ(button(2)->currentFrame(), 1);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(g().tapFields["zm22_mcnum"], 0);
}

TEST_F(TapSequence, EachPressLightsItsOwnButtonFor100ms) {
    enter();
    tap(2);
    settle(60);
    tap(1);
    EXPECT_EQ(button(2)->currentFrame(), 2);
    EXPECT_EQ(button(1)->currentFrame(), 2);
    EXPECT_EQ(g().tapFields["zm22_mcnum"], 1);
    // Now 110 ms after the first press and 50 ms after the second: button 2 has gone out on its
    // own time while button 1 stays lit.
    settle(50);
    EXPECT_EQ(button(2)->currentFrame(), 1);
    EXPECT_EQ(button(1)->currentFrame(), 2);
    settle(60);
    EXPECT_EQ(button(1)->currentFrame(), 1);
}

TEST_F(TapSequence, ASolvedCloseUpShowsItsEndAndOffersItsItem) {
    start();
    g().setKey("puzzle21", 1);
    go("zoom22");
    EXPECT_EQ(bar(), 30);
    EXPECT_EQ(scene("zm22_mc")->currentFrame(), 5);
    EXPECT_EQ(g().Object_Mc, in("zm22_mc", "obj21"));
}

TEST_F(TapSequence, OneThatFinishesOnFrameTwoRetiresAndOffersNothing) {
    enter("zoom13", "puzzle40");
    // Puts item 9 into slot 1 by hand; otherwise the later check that `placed[1]` is false would
    // pass with nothing retired.
    g().placed[1] = true;
    g().hud.slot[1]->gotoAndStop(9);
    g().hud.slot[1]->setVisible(true);
    tap(1, "zm13_mc");
    tap(1, "zm13_mc");
    EXPECT_EQ(stored("puzzle46"), 1);
    settle(400);
    EXPECT_EQ(scene("zm13_mc")->currentFrame(), 2);
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(g().placed[1]);  // item 9 retired
    go("main1");
    go("zoom13");
    EXPECT_EQ(scene("zm13_mc")->currentFrame(), 2);
    EXPECT_FALSE(inputLocked());
}

}  // namespace
}  // namespace larkmoor::testing
