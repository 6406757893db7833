// Tallowick's authored library beyond the row checks every package passes: the
// rooms show a visible, armed hotspot for each close-up and arrows along the
// room chain, the frames clip holds its parts, and each item has its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "assets/loader.h"
#include "container/gamecontainer.h"
#include "core/movie_clip.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {
namespace {

using lark::MovieClip;
using lark::MovieClipPtr;

// Loads both asset folders on the first call and keeps them in a static, so the tests share one
// package and the returned reference stays valid.
const lark::AssetPackage& library() {
    // Four steps up from this file: tests, tallowick, games, then the root that holds both asset
    // folders.
    const auto root =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    static const lark::LoadResult loaded =
        lark::loadAssetFolders({root / "container/assets", root / "games/tallowick/assets"});
    // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
    // value.
    if (!loaded.ok()) ADD_FAILURE() << loaded.errors.front().text();
    return *loaded.package;
}

const larkmoor::GameTables& rows() {
    static const larkmoor::GameTables t = tables();
    return t;
}

// Makes a new clip on each call, so moving one test's scene to a label leaves the others alone.
MovieClipPtr sceneAt(const std::string& label) {
    auto scene = library().symbols.createClip("gameMc");
    EXPECT_TRUE(scene->gotoAndStop(label)) << label;
    return scene;
}

TEST(TallowickLibrary, TheTimelineHasEveryLabelAfterAnUnlabelledFirstFrame) {
    auto scene = library().symbols.createClip("gameMc");
    // 77 labels and the one unlabelled first frame make the 78 frames checked below.
    ASSERT_EQ(scene->labels().size(), 77u);
    for (const auto& label : rows().labels)
        EXPECT_GT(scene->frameOfLabel(label), 1) << label;
    EXPECT_EQ(scene->totalFrames(), 78);
}

TEST(TallowickLibrary, RoomsShowAHotspotPerCloseupAndArrowsAlongTheChain) {
    std::map<std::string, std::vector<std::string>> under;
    for (const auto& c : rows().closeups)
        under[c.backFrame].push_back(c.label);
    const std::vector<std::string> chain{"main1", "main2", "main3", "main4", "main5"};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        auto room = sceneAt(chain[i]);
        // operator[] makes an empty list for a room without close-ups, so this loop then does
        // nothing.
        for (const auto& label : under[chain[i]]) {
            auto hotspot = room->child<MovieClip>(label);
            ASSERT_TRUE(hotspot) << chain[i] << ": " << label;
            EXPECT_TRUE(hotspot->handCursor()) << label;
            EXPECT_GT(hotspot->contentBounds().width, 40) << label << " is big enough to find";
        }
        // For the first room i - 1 wraps round to the largest size_t, and the bounds check skips
        // it just as it skips i + 1 for the last. So main1 is checked for main2 alone, and main3
        // for main2 and main4.
        for (std::size_t j : {i - 1, i + 1}) {
            if (j >= chain.size()) continue;
            auto arrow = room->getChildByName(chain[j]);
            ASSERT_TRUE(arrow) << chain[i] << " has no arrow to " << chain[j];
            EXPECT_TRUE(arrow->handCursor());
        }
    }
}

// The frames in2_mc assembles and the cut that follows the knife.
TEST(TallowickLibrary, TheFramesClipHoldsItsFivePartsAndTheCut) {
    // drops() in scenes.cpp names in2_mc too, so the authored clip and that rule must be renamed
    // together.
    auto frames = sceneAt("iner2")->child<MovieClip>("in2_mc");
    ASSERT_TRUE(frames);
    EXPECT_GT(frames->totalFrames(), 6) << "the cut runs from frame 6 to the last";
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(frames->getChildByName("i" + std::to_string(p))) << "in2_mc.i" << p;
}

TEST(TallowickLibrary, EveryItemHasItsSlotFrameAndPicture) {
    // Entry 0 is not counted as an item: numbers run from 1, and the slot clip has one frame for
    // each.
    const int items = static_cast<int>(rows().strInventoryObject.size()) - 1;
    auto slot = library().symbols.createClip("gameItemSlot");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->totalFrames(), items);
    for (int n = 1; n <= items; ++n)
        EXPECT_TRUE(library().symbols.has("twItem" + std::to_string(n))) << n;
}

}  // namespace
}  // namespace tallowick
