// Tallowick's authored library against its own rows: every scene a row names
// carries the children and frames the patterns address, the rooms show a
// visible, armed hotspot for each close-up and arrows along the room chain,
// and each item has its picture. A missing name fails silently in play
// (nothing gets armed), so it is caught here.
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
using larkmoor::ClipKind;
using larkmoor::ClipRow;
using larkmoor::CloseupKind;

const lark::AssetPackage& library() {
    const auto root =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    static const lark::LoadResult loaded =
        lark::loadAssetFolders({root / "container/assets", root / "games/tallowick/assets"});
    if (!loaded.ok()) ADD_FAILURE() << loaded.errors.front().text();
    return *loaded.package;
}

const larkmoor::GameTables& rows() {
    static const larkmoor::GameTables t = tables();
    return t;
}

MovieClipPtr sceneAt(const std::string& label) {
    auto scene = library().symbols.createClip("gameMc");
    EXPECT_TRUE(scene->gotoAndStop(label)) << label;
    return scene;
}

const ClipRow* clipRow(const std::string& name) {
    for (const ClipRow& r : rows().clips)
        if (r.clip == name) return &r;
    return nullptr;
}

TEST(TallowickLibrary, TheTimelineHasEveryLabelAfterAnUnlabelledFirstFrame) {
    auto scene = library().symbols.createClip("gameMc");
    ASSERT_EQ(scene->labels().size(), 77u);
    for (const auto& label : rows().labels)
        EXPECT_GT(scene->frameOfLabel(label), 1) << label;
    EXPECT_EQ(scene->totalFrames(), 78);
}

TEST(TallowickLibrary, CloseupsCarryWhatTheirPatternsAddress) {
    for (const auto& c : rows().closeups) {
        auto at = sceneAt(c.label);
        EXPECT_TRUE(at->getChildByName("downbtn")) << c.label;
        if (c.kind == CloseupKind::Pickup) {
            auto obj = at->child<MovieClip>("obj" + std::to_string(c.item));
            ASSERT_TRUE(obj) << c.label;
            EXPECT_TRUE(obj->handCursor()) << c.label;
        }
        for (const auto& name : c.clips) {
            const ClipRow* row = clipRow(name);
            ASSERT_TRUE(row) << name;
            auto clip = at->child<MovieClip>(name);
            ASSERT_TRUE(clip) << c.label << ": " << name;
            switch (row->kind()) {
                case ClipKind::DialLock: {
                    auto* part = row->as<larkmoor::DialLockPart>();
                    auto lock = at->child<MovieClip>("lock1");
                    ASSERT_TRUE(lock) << c.label;
                    EXPECT_EQ(lock->totalFrames(), 2);
                    EXPECT_GT(clip->frameOfLabel("a1"), 0) << name;
                    for (int d = 1; d <= part->dials(); ++d) {
                        auto dial = clip->child<MovieClip>("q" + std::to_string(d));
                        ASSERT_TRUE(dial) << name << ".q" << d;
                        // A dial shows frames 1 to F - 1.
                        EXPECT_GT(dial->totalFrames(), part->answers[d]) << name << ".q" << d;
                    }
                    break;
                }
                case ClipKind::ClickOpen:
                    EXPECT_GT(clip->frameOfLabel("a1"), 0) << name;
                    break;
                case ClipKind::TapSequence: {
                    auto* part = row->as<larkmoor::TapSequencePart>();
                    auto bar = at->child<MovieClip>("loadMc1");
                    ASSERT_TRUE(bar) << c.label;
                    EXPECT_EQ(bar->totalFrames(), 2 * (static_cast<int>(part->sequence.size()) - 1))
                        << c.label;
                    for (int b = 1; b <= part->buttons; ++b) {
                        auto button = clip->child<MovieClip>("q" + std::to_string(b));
                        ASSERT_TRUE(button) << name << ".q" << b;
                        EXPECT_EQ(button->totalFrames(), 2) << "a lit frame";
                    }
                    EXPECT_GE(clip->totalFrames(), 4) << name << " plays from frame 3";
                    break;
                }
                case ClipKind::SetDrop:
                    EXPECT_GE(clip->totalFrames(), 4) << "frame 3 and the last carry two scripts";
                    for (std::size_t p = 1; p <= row->as<larkmoor::SetDropPart>()->items.size();
                         ++p)
                        EXPECT_TRUE(clip->getChildByName("i" + std::to_string(p))) << name << p;
                    break;
                default:
                    EXPECT_GE(clip->totalFrames(), 3) << name << " plays from frame 2";
            }
            clip->gotoAndStop(clip->totalFrames());
            for (const auto& o : row->offers)
                EXPECT_TRUE(clip->getChildByName("obj" + std::to_string(o.item))) << name;
        }
    }
}

TEST(TallowickLibrary, RoomsShowAHotspotPerCloseupAndArrowsAlongTheChain) {
    std::map<std::string, std::vector<std::string>> under;
    for (const auto& c : rows().closeups)
        under[c.backFrame].push_back(c.label);
    const std::vector<std::string> chain{"main1", "main2", "main3", "main4", "main5"};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        auto room = sceneAt(chain[i]);
        for (const auto& label : under[chain[i]]) {
            auto hotspot = room->child<MovieClip>(label);
            ASSERT_TRUE(hotspot) << chain[i] << ": " << label;
            EXPECT_TRUE(hotspot->handCursor()) << label;
            EXPECT_GT(hotspot->contentBounds().width, 40) << label << " is big enough to find";
        }
        for (std::size_t j : {i - 1, i + 1}) {
            if (j >= chain.size()) continue;
            auto arrow = room->getChildByName(chain[j]);
            ASSERT_TRUE(arrow) << chain[i] << " has no arrow to " << chain[j];
            EXPECT_TRUE(arrow->handCursor());
        }
    }
    for (const auto& r : rows().rooms) {
        auto room = sceneAt(r.label);
        for (const auto& copy : r.copies)
            EXPECT_TRUE(room->getChildByName(copy)) << r.label << ": " << copy;
        for (const auto& h : r.hides)
            for (const auto& name : h.names)
                EXPECT_TRUE(room->getChildByName(name)) << r.label << ": " << name;
    }
}

TEST(TallowickLibrary, InnerViewsPuzzleViewsAndDropTargetsAreThere) {
    for (const auto& v : rows().inner) {
        auto at = sceneAt(v.label);
        EXPECT_TRUE(at->getChildByName("closeBtn")) << v.label;
        for (const auto& name : v.clips)
            EXPECT_TRUE(at->getChildByName(name)) << v.label << ": " << name;
    }
    auto book = sceneAt("iner1")->child<MovieClip>("in1_mc");
    ASSERT_TRUE(book);
    EXPECT_GT(book->frameOfLabel("a1"), 0);
    auto frames = sceneAt("iner2")->child<MovieClip>("in2_mc");
    ASSERT_TRUE(frames);
    EXPECT_GT(frames->totalFrames(), 6) << "the cut runs from frame 6 to the last";
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(frames->getChildByName("i" + std::to_string(p))) << "in2_mc.i" << p;
    for (const auto& p : rows().puzzles) {
        auto at = sceneAt(p.label);
        for (const auto& name :
             {p.clip, std::string("hint_btn"), std::string("reset_btn"), std::string("skip_btn"),
              std::string("mcSkip"), std::string("downbtn")})
            EXPECT_TRUE(at->getChildByName(name)) << p.label << ": " << name;
    }
    for (const auto& d : rows().drops) {
        auto target = sceneAt(d.label)->child<MovieClip>(d.target);
        ASSERT_TRUE(target) << d.label << ": " << d.target;
        EXPECT_GE(target->totalFrames(), d.playFrom) << d.target;
    }
}

TEST(TallowickLibrary, EveryItemHasItsSlotFrameAndPicture) {
    const int items = static_cast<int>(rows().strInventoryObject.size()) - 1;
    auto slot = library().symbols.createClip("gameItemSlot");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->totalFrames(), items);
    EXPECT_TRUE(sceneAt("game")->getChildByName("_tween1"));
    for (int n = 1; n <= items; ++n)
        EXPECT_TRUE(library().symbols.has("twItem" + std::to_string(n))) << n;
}

}  // namespace
}  // namespace tallowick
