// Fernhollow's whole package on the container, driven through the pointer:
// the gates that keep a step shut until its clue or its last part, the
// items of solved in-room copies, and the slot an inner view was opened from.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "assets/bundle.h"
#include "container/tests/harness.h"
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {
namespace {

namespace fs = std::filesystem;
using larkmoor::testing::Harness;

class FernhollowGame : public ::testing::Test {
  public:
    void SetUp() override {
        const fs::path root =
            fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        std::vector<lark::AssetError> errors;
        std::vector<lark::AssetBundle> bundles;
        for (const char* dir : {"container/assets", "games/fernhollow/assets"})
            bundles.push_back(lark::readAssetFolder(root / dir, errors));
        ASSERT_TRUE(errors.empty()) << errors.front().text();
        h.context->loadAssets(bundles);
        h.startLoaded(tables());
        g().goLabel("game");
        g().closefun(lark::Event{});  // the like-us panel over the first room
        ASSERT_EQ(g().gameMc->currentLabel(), "main1");
    }

    larkmoor::gamecontainer& g() { return *h.game; }
    lark::MovieClipPtr scene(const std::string& name) {
        return std::dynamic_pointer_cast<lark::MovieClip>(g().ownSceneChild(name));
    }
    lark::MovieClipPtr in(const std::string& clip, const std::string& name) {
        auto c = scene(clip);
        return c ? c->child<lark::MovieClip>(name) : nullptr;
    }
    // A drawn part of a clip (a picture that is no clip itself).
    bool partShown(const std::string& clip, const std::string& name) {
        auto c = scene(clip);
        auto part = c ? c->child<lark::DisplayObject>(name) : nullptr;
        return part && part->visible();
    }
    void go(const std::string& label) {
        g().goLabel(label);
        h.engine->advance(50);  // a frame: the scene's clips run their first scripts
    }
    // Picks up obj<item> in its close-up and lets the fly-in land.
    void take(const std::string& closeup, int item) {
        go(closeup);
        h.click(scene("obj" + std::to_string(item)));
        h.engine->advance(1000);
    }
    int slotOf(int item) {
        for (int n = 1; n <= larkmoor::kSlots; ++n)
            if (g().placed[n] && g().hud.slot[n]->currentFrame() == item) return n;
        return 0;
    }
    // Drags the slot holding `item` onto the centre of `target` and lets go.
    void drop(int item, const lark::DisplayObjectPtr& target) {
        ASSERT_TRUE(slotOf(item)) << "item " << item << " is not held";
        h.press(g().hud.slot[slotOf(item)]);
        h.engine->pointer().move(h.centre(target));
        h.release();
        h.engine->advance(50);
    }
    void turnDials(const std::string& clip, const std::vector<int>& answers) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            auto dial = in(clip, "q" + std::to_string(i + 1));
            while (dial->currentFrame() != answers[i])
                h.click(dial);
        }
        h.click(scene("lock1"));
    }
    void press(const std::string& clip, const std::vector<int>& buttons) {
        for (int b : buttons)
            h.click(in(clip, "q" + std::to_string(b)));
    }

    Harness h;
};

// Each step, done right while one thing is still missing, stays shut; once the
// missing thing is there, the same step opens.
struct Gate {
    const char* what;
    std::function<void(FernhollowGame&)> tryIt;
    std::function<void(FernhollowGame&)> supply;
    const char* key;
};

const std::vector<int> kZm3Order{1, 2, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2};

const Gate kGates[] = {
    {"right dials before the clue",
     [](FernhollowGame& t) {
         t.go("zoom11");
         t.turnDials("zm11_mc", {2, 6, 7, 7, 9});
     },
     [](FernhollowGame& t) {
         t.go("zoom10");  // the clue close-up
         t.go("zoom11");
         t.turnDials("zm11_mc", {2, 6, 7, 7, 9});
     },
     "puzzle9"},
    {"right presses before the clue",
     [](FernhollowGame& t) {
         t.go("zoom3");
         t.press("zm3_mc", kZm3Order);
     },
     [](FernhollowGame& t) {
         t.go("zoom2");
         t.go("zoom3");
         t.press("zm3_mc", kZm3Order);
     },
     "puzzle2"},
    {"the clue papers' view with one paper",
     [](FernhollowGame& t) {
         t.take("zoom12", 10);
         t.go("iner1");
         EXPECT_FALSE(t.g().ownSceneChild("i1")->visible());
         EXPECT_TRUE(t.g().ownSceneChild("i2")->visible());
     },
     [](FernhollowGame& t) {
         t.g().setKey("puzzle9", 2);  // the other paper taken from its lock
         t.go("main4");
         t.go("iner1");
         EXPECT_TRUE(t.g().ownSceneChild("i1")->visible());
     },
     "puzzle40"},
    {"the cards' view with five cards",
     [](FernhollowGame& t) {
         for (int card = 17; card <= 21; ++card)
             t.g().setKey("puzzle" + std::to_string(card), 1);
         t.go("iner2");
         EXPECT_TRUE(t.partShown("in2_mc", "i5"));
         EXPECT_FALSE(t.partShown("in2_mc", "i6"));
     },
     [](FernhollowGame& t) {
         t.take("zoom26", 22);
         t.go("iner2");
         EXPECT_TRUE(t.partShown("in2_mc", "i6"));
     },
     "puzzle41"},
    {"a star dropped on the room copy of its set",
     [](FernhollowGame& t) {
         t.take("zoom1", 1);
         t.go("main3");
         t.drop(1, t.scene("zm8_mc"));
         EXPECT_TRUE(t.slotOf(1));
     },
     [](FernhollowGame& t) {
         t.go("zoom8");
         t.drop(1, t.scene("zm8_mc"));
         EXPECT_FALSE(t.slotOf(1));
     },
     "i1_hit"},
    {"a piece dropped on the wrong set",
     [](FernhollowGame& t) {
         t.take("zoom9", 8);
         t.go("zoom32");
         t.drop(8, t.scene("zm32_mc"));
         EXPECT_TRUE(t.slotOf(8));
     },
     [](FernhollowGame& t) {
         t.go("zoom16");
         t.drop(8, t.scene("zm16_mc"));
     },
     "i8_hit"},
};

class FernhollowGate : public FernhollowGame, public ::testing::WithParamInterface<Gate> {};

void PrintTo(const Gate& gate, std::ostream* os) {
    *os << gate.what;
}

TEST_P(FernhollowGate, StaysShutUntilItsLastConditionHolds) {
    const Gate& gate = GetParam();
    gate.tryIt(*this);
    EXPECT_EQ(g().key(gate.key), 0) << gate.what;
    gate.supply(*this);
    EXPECT_EQ(g().key(gate.key), 1) << gate.what;
}

INSTANTIATE_TEST_SUITE_P(Gates, FernhollowGate, ::testing::ValuesIn(kGates), [](const auto& info) {
    // "a piece dropped on the wrong set": APieceDroppedOnTheWrongSet
    std::string name;
    bool up = true;
    for (char c : std::string(info.param.what)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            up = true;
            continue;
        }
        name += up ? static_cast<char>(std::toupper(c)) : c;
        up = false;
    }
    return name;
});

TEST_F(FernhollowGame, ARoomWithTwoSolvedCopiesGivesEachItemOnce) {
    // Both locks of main2 open, their items untaken: the room's copies end at once.
    g().setKey("puzzle9", 1);
    g().setKey("puzzle11", 1);
    go("main2");
    EXPECT_EQ(scene("zm11_mc")->currentFrame(), scene("zm11_mc")->totalFrames());
    EXPECT_EQ(scene("zm14_mc")->currentFrame(), scene("zm14_mc")->totalFrames());
    // Each copy offers its own item where it is drawn, once.
    for (const auto& [copy, item] : {std::pair{"zm11_mc", 9}, std::pair{"zm14_mc", 11}}) {
        auto obj = in(copy, "obj" + std::to_string(item));
        h.click(obj);
        h.engine->advance(1000);
        EXPECT_FALSE(obj->visible()) << copy;
        h.click(obj);  // gone: a second press gives nothing
        h.engine->advance(1000);
    }
    EXPECT_EQ(g().gameMc->currentLabel(), "main2");
    go("main1");  // the room hides what was taken when it is entered again
    go("main2");
    std::vector<int> held;
    for (int n = 1; n <= larkmoor::kSlots; ++n)
        if (g().placed[n]) held.push_back(g().hud.slot[n]->currentFrame());
    EXPECT_EQ(held, (std::vector<int>{9, 11}));
    EXPECT_EQ(g().key("puzzle9"), 2);
    EXPECT_EQ(g().key("puzzle11"), 2);
    EXPECT_FALSE(scene("zoom11")->visible());
    EXPECT_FALSE(scene("zoom14")->visible());
}

TEST_F(FernhollowGame, ClosingTheCluePapersViewShowsItsSlotAgain) {
    take("zoom12", 10);
    go("main4");
    ASSERT_EQ(slotOf(10), 1);
    auto slot = g().hud.slot[1];
    h.press(slot);
    h.release();
    h.engine->advance(50);
    EXPECT_EQ(g().gameMc->currentLabel(), "iner1");
    EXPECT_FALSE(slot->visible());
    h.click(scene("closeBtn"));
    h.engine->advance(50);
    EXPECT_EQ(g().gameMc->currentLabel(), "main4");
    EXPECT_TRUE(slot->visible());
    EXPECT_EQ(slotOf(10), 1);
}

}  // namespace
}  // namespace fernhollow
