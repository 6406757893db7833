// The kit's look checks on the launcher's screens: texts fit their fields and
// controls stay apart; the home button keeps clear of every present game's
// controls, and everything pressable lies on the stage.
#include <gtest/gtest.h>

#include <functional>

#include "container/tests/look_checks.h"
#include "launcher/data.h"
#include "launcher/symbol3_1.h"
#include "launcher/tests/harness.h"
#include "package/package_path.h"

namespace larkmoor::testing {
namespace {

using lark::DisplayObjectPtr;

void expectClean(const DisplayObjectPtr& root, const std::string& where) {
    for (LookCheck check : {LookCheck::Texts, LookCheck::Controls})
        for (const auto& fault : screenFaults(root, where, check))
            ADD_FAILURE() << fault;
}

void walk(const DisplayObjectPtr& o, const std::function<void(const DisplayObjectPtr&)>& fn) {
    fn(o);
    if (auto c = std::dynamic_pointer_cast<lark::Container>(o))
        for (const auto& child : c->children())
            walk(child, fn);
}

bool shown(const lark::DisplayObject& o) {
    for (const lark::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    return true;
}

TEST(LauncherLook, EveryScreenPassesTheLookChecks) {
    LauncherRig rig(Ads::Supported, {"LFull", "G2", "G3"});
    auto menu = rig.shell().gameMc();
    expectClean(menu, "menu");
    rig.click("b1");
    rig.engine().advance(1000);
    expectClean(menu, "game view");
    rig.engine().setActive(false);
    expectClean(rig.shell().pauseMclip(), "pause overlay");
    rig.click("back_btn");
    Data::timeCount = 359;
    rig.engine().advance(1500);
    ASSERT_GT(rig.shell().waitMc()->currentFrame(), 1);
    expectClean(rig.shell().waitMc(), "ad-wait card");

    // Everything pressable on the menu lies on the stage.
    rig.click("home");
    lark::Rect stage = lark::Rect::of(0, 0, 1280, 800);
    walk(menu, [&](const DisplayObjectPtr& o) {
        if (!o->handCursor() || !shown(*o)) return;
        lark::Rect box = o->getBounds(nullptr);
        lark::Point a = o->localToGlobal({box.x, box.y});
        lark::Point b = o->localToGlobal({box.right(), box.y + box.height});
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= stage.right() && b.y <= stage.height)
            << o->name() << " leaves the stage";
    });
}

// The home button stands where no game has a control, on every screen a game
// shows as it is entered.
TEST(LauncherLook, TheHomeButtonCoversNoControlOfAnyGame) {
    for (const char* game : {"G1", "G2", "G3"}) {
        if (auto path = lark::packagePath(game); !path || !std::filesystem::exists(*path)) continue;
        SCOPED_TRACE(game);
        LauncherRig rig;
        auto menu = rig.shell().gameMc();
        const int button = game[1] - '0';
        rig.click("b" + std::to_string(button));
        rig.engine().advance(1000);
        auto home = menu->getChildByName("home");
        ASSERT_TRUE(home);
        lark::Rect h = home->getBounds(menu.get());
        auto root = menu->getChildByName("m1");
        int controls = 0;
        walk(root, [&](const DisplayObjectPtr& o) {
            if (!o->handCursor() || !shown(*o)) return;
            ++controls;
            lark::Rect box = o->getBounds(menu.get());
            EXPECT_FALSE(box.overlaps(h)) << o->name() << " lies under the home button";
        });
        EXPECT_GT(controls, 0) << "the game showed its controls";
        rig.click("home");
    }
}

}  // namespace
}  // namespace larkmoor::testing
