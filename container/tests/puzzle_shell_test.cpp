// The puzzle-view shell: arming on entry, the solved view, hint, reset, the
// skip panel, and the return jump after a skip or the puzzle's own solve.
#include <gtest/gtest.h>

#include "container/tests/pattern_scene.h"

namespace larkmoor::testing {
namespace {

// Base for the tests of the view's controls, with counters in place of the puzzles' own set-up and
// reset code. A test can thus tell how often the shell runs each hook without depending on what a
// real puzzle does.
class PuzzleShell : public PatternTest {
  protected:
    // Counts the puzzle's set-up and reset runs.
    void enter(const std::string& view = "zoom61") {
        GameTables t = patternTables();
        // The hooks are swapped in every row before start takes the tables, so the set-up run on
        // entering the view is already counted and setups is 1 once enter returns.
        for (auto& p : t.puzzles) {
            p.setup = [this](gamecontainer&) { ++setups; };
            p.reset = [this](gamecontainer&) { ++resets; };
        }
        start(std::move(t));
        // Input is locked before the jump, so a test that finds it unlocked afterwards knows that
        // entering the view did it.
        g().enablefalse();  // as the completed set left it
        go(view);
    }
    const PuzzleViewRow& row(int i = 0) { return g().tables().puzzles[i]; }
    // On this panel btn1 accepts the skip and btn2 cancels it.
    void clickPanel(const char* button) {
        h.press(in("mcSkip", button));
        h.release();
    }
    int setups = 0, resets = 0;
};

TEST_F(PuzzleShell, AnUnsolvedViewStartsItsPuzzleAndArmsItsControls) {
    enter();
    EXPECT_EQ(g().currentlabel, "zoom61");
    EXPECT_EQ(*g().sharedobj.read("labelname")->as<std::string>(), "zoom61");
    EXPECT_EQ(g().backFrame, "main2");
    EXPECT_FALSE(inputLocked());  // the puzzle's start unlocked it
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(g().puzzleClips["puzz61"], scene("puzz61"));
    EXPECT_FALSE(scene("mcSkip")->visible());
    EXPECT_TRUE(scene("skip_btn")->handCursor());
    EXPECT_TRUE(scene("hint_btn")->hasEventListener(lark::EventType::Click));
}

// The key has to be set before the jump, because the view decides on entry whether to arm its
// controls.
TEST_F(PuzzleShell, ASolvedViewArmsNothing) {
    start();
    g().setKey("puzzle62", 1);
    go("zoom62");
    for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) {
        EXPECT_FALSE(scene(b)->visible()) << b;
        EXPECT_FALSE(scene(b)->hasEventListener(lark::EventType::Click)) << b;
    }
    EXPECT_FALSE(scene("puzz62")->isPlaying());
    // Looked up with count, since operator[] would add the very entry that must be absent.
    EXPECT_EQ(g().puzzleClips.count("puzz62"), 0u);
}

TEST_F(PuzzleShell, TheHintTogglesAndIsHiddenAgainOnReturn) {
    enter();
    h.click(scene("hint_btn"));
    EXPECT_EQ(scene("hint_btn")->currentFrame(), 2);
    // Three clicks take the hint through frames 2, 1 and 2, so the view is left with the hint
    // showing and frame 1 on return must come from the new entry.
    h.click(scene("hint_btn"));
    h.click(scene("hint_btn"));
    EXPECT_EQ(scene("hint_btn")->currentFrame(), 2);
    g().languge = "french";
    go("main2");
    go("zoom61");
    EXPECT_EQ(scene("hint_btn")->currentFrame(), 1);
    EXPECT_EQ(scene("skip_btn")->currentFrame(), 2);  // in the language's frame
}

TEST_F(PuzzleShell, ResetRunsTheRestoreThenTheSetUpAndLeavesTheKey) {
    enter();
    h.click(scene("reset_btn"));
    EXPECT_EQ(resets, 1);
    // One run from entering the view and one from the reset.
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(g().key("puzzle61"), 0);
}

TEST_F(PuzzleShell, CancelledSkipsChangeNothingAndAnAcceptRunsOnce) {
    enter();
    // The language changes after entry, so the French frames below show that the panel picks its
    // language when it opens.
    g().languge = "french";
    for (int i = 0; i < 3; ++i) {
        h.click(scene("skip_btn"));
        EXPECT_TRUE(scene("mcSkip")->visible());
        EXPECT_EQ(scene("mcSkip")->currentFrame(), 2);
        EXPECT_EQ(in("mcSkip", "txt1")->currentFrame(), 2);
        clickPanel("btn2");
        EXPECT_FALSE(scene("mcSkip")->visible());
    }
    EXPECT_EQ(g().key("puzzle61"), 0);
    EXPECT_EQ(setups, 1);
    // Requests may have been made on the way here, so the test compares against this count and not
    // against zero.
    const int banners = h.portal->bannerRequests();
    h.click(scene("skip_btn"));
    clickPanel("btn1");
    EXPECT_EQ(h.portal->bannerRequests(), banners + 1);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(h.pages->opened().size(), 1u);
    EXPECT_EQ(h.pages->opened()[0], row().promotionPage);
    EXPECT_EQ(stored("puzzle61"), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom12");
}

TEST_F(PuzzleShell, AnAcceptWithoutPromotionMakesNoRequestAndMayLockInput) {
    enter("zoom62");
    const int banners = h.portal->bannerRequests();
    h.click(scene("skip_btn"));
    clickPanel("btn1");
    EXPECT_EQ(h.portal->bannerRequests(), banners);
    EXPECT_TRUE(h.pages->opened().empty());
    EXPECT_EQ(g().key("puzzle62"), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom12");
    EXPECT_TRUE(inputLocked());  // until the return close-up's end script
}

// One solve to play through: viewIndex is the position of view's row in the puzzles table, so the
// two must be changed together. With leaveFirst the player goes to main1 before the delay ends.
struct Solve {
    const char* view;
    int viewIndex;
    bool leaveFirst;
    const char* endsIn;
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const Solve& c, std::ostream* out) {
    *out << c.view << (c.leaveFirst ? " left first" : "") << ", ends in " << c.endsIn;
}

class PuzzleSolve : public PuzzleShell, public ::testing::WithParamInterface<Solve> {};

TEST_P(PuzzleSolve, SetsTheKeyAfterItsDelayAndReturnsAsTheViewSays) {
    auto c = GetParam();
    enter(c.view);
    g().puzzleSolved(row(c.viewIndex));
    // The key is still 0 here because the solve only takes effect after the row's delay, which
    // settle(310) below outlasts.
    EXPECT_EQ(g().key(row(c.viewIndex).key), 0);
    h.click(scene("reset_btn"));  // a reset within the delay changes nothing of it
    EXPECT_EQ(setups, 2);
    if (c.leaveFirst) go("main1");
    settle(310);
    EXPECT_EQ(stored(row(c.viewIndex).key), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), c.endsIn);
}

// The views differ when left early: a solve of zoom61 leaves the player in main1, while one of
// zoom62 still jumps to zoom12.
INSTANTIATE_TEST_SUITE_P(Views, PuzzleSolve,
                         ::testing::Values(Solve{"zoom61", 0, false, "zoom12"},
                                           Solve{"zoom61", 0, true, "main1"},
                                           Solve{"zoom62", 1, true, "zoom12"}));

// There is no settle here: with a delay of 0 the key and the jump must both be done when
// puzzleSolved returns.
TEST_F(PuzzleShell, ASolveWithoutDelayReturnsAtOnce) {
    GameTables t = patternTables();
    t.puzzles[0].solveDelayMs = 0;
    start(std::move(t));
    go("zoom61");
    g().puzzleSolved(row());
    EXPECT_EQ(g().key("puzzle61"), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom12");
}

}  // namespace
}  // namespace larkmoor::testing
