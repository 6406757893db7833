// The frames of inner view "iner2": parts shown as held, the assembly played
// once, the cut after the knife; the clue views set their keys on entry.
#include <gtest/gtest.h>

#include "container/tests/harness.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {
namespace {

// Runs the real tables on a small made-up scene. The clip's eight frames matter: the last test
// expects the cut to end on frame 8.
struct FramesView : ::testing::Test {
    void SetUp() override {
        h.scene->label("main1");
        h.scene->label("iner2");
        h.scene->label("iner3");
        h.scene->clip("framesClip", 8);
        for (int i = 1; i <= 5; ++i)
            h.scene->addChild("framesClip", "i" + std::to_string(i), "part");
        h.scene->place("in2_mc", "framesClip", {"iner2"});
        h.start(tables());
    }
    // Sets the first `count` keys, at most five. The second gets 2 and the others 1, so the tests
    // also cover a part whose key has moved past 1.
    void holdFrames(int count) {
        const char* keys[] = {"puzzle11", "puzzle12", "puzzle14", "puzzle16", "puzzle17"};
        for (int i = 0; i < count; ++i)
            h.game->setKey(keys[i], i == 1 ? 2 : 1);
    }
    lark::MovieClipPtr frames() { return h.game->sceneOrRegisteredClip("in2_mc"); }
    // Goes through main1 first, so that iner2 is entered anew even when it is already showing.
    void enter() {
        h.game->goLabel("main1");
        h.game->goLabel("iner2");
    }
    larkmoor::testing::Harness h;
};

TEST_F(FramesView, FourFramesShowFourPartsAndNoAssembly) {
    holdFrames(4);
    enter();
    EXPECT_EQ(frames()->currentFrame(), 1);
    EXPECT_EQ(h.game->key("puzzle48"), 0);
    int shown = 0;
    // visible() adds 1 or 0, so the sum counts the parts on show.
    for (int i = 1; i <= 5; ++i)
        shown += frames()->getChildByName("i" + std::to_string(i))->visible();
    EXPECT_EQ(shown, 4);
}

TEST_F(FramesView, AllFiveAssembleOnceThenRestOnFrameFiveUntilTheKnife) {
    holdFrames(5);
    enter();
    // Checked before any time passes: the key is set on entry, not at the end of the assembly.
    EXPECT_EQ(h.game->key("puzzle48"), 1);
    h.engine->advance(1000);
    EXPECT_EQ(frames()->currentFrame(), 5);
    EXPECT_FALSE(frames()->isPlaying());
    enter();  // the next entry shows the assembled picture at once
    EXPECT_EQ(frames()->currentFrame(), 5);
    h.game->setKey("i10_hit", 1);
    enter();
    EXPECT_EQ(frames()->currentFrame(), 8);
    EXPECT_TRUE(h.game->gameMc->mouseEnabled());
}

TEST_F(FramesView, TheClueViewSetsItsKeyOnEntry) {
    h.game->goLabel("iner3");
    EXPECT_EQ(h.game->key("puzzle49"), 1);
    // The key must also reach the shared object, not just the game's own key lookup.
    EXPECT_EQ(*h.game->sharedobj.read("puzzle49")->as<int>(), 1);
}

}  // namespace
}  // namespace tallowick
