// The game-select menu: the package contract, each way of breaking it, home at
// every moment of a load, the stores of different packages kept apart, and a
// soak of load and unload cycles of a package that arms everything.
#include <gtest/gtest.h>

#include "launcher/symbol3_1.h"
#include "launcher/tests/harness.h"
#include "player/host_services.h"
#include "player/standalone_game.h"

namespace larkmoor::testing {
namespace {

using lark::PackageLoader;

// Home, and the one event after it in which the package's library closes.
void home(LauncherRig& rig) {
    rig.click("home");
    rig.engine().advance(0);
}

struct ContractCase {
    const char* package;
    const char* trace;  // the debug trace where the completion stops; empty: none
    bool entered;       // whether the game entry ran
};

TEST(MenuContract, TheCompletionEntersTheGameAndHidesTheLikeUsPanelOrStopsAtTheMissingName) {
    const std::vector<ContractCase> cases = {
        {"LFull", "", true},
        {"LNoContainer", "package LNoContainer: no gamecontainer", false},
        {"LNoScene", "package LNoScene: no gamecontainer.gameMc", false},
        {"LNoGame", "package LNoGame: its scene timeline has no \"game\"", false},
        {"LNoFbmc", "package LNoFbmc: its scene timeline has no Fbmc", true},
        {"LGarbage", "package LGarbage (", false},  // the loader refuses it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        LauncherRig rig(Ads::Supported, {c.package, "G2", "G3"});
        auto menu = rig.shell().gameMc();
        ASSERT_EQ(menu->currentFrame(), 2);
        rig.click("b1");
        EXPECT_EQ(menu->currentLabel(), "s1") << "the game view shows at once";
        rig.engine().advance(100);
        if (*c.trace) {
            EXPECT_TRUE(rig.traces.contains(c.trace));
        }
        EXPECT_EQ(rig.traces.contains(std::string(c.package) + ": game entry"), c.entered);
        if (c.entered) {
            auto scene = lark::sceneTimelineOf(*menu->myLoader);
            ASSERT_TRUE(scene);
            EXPECT_EQ(scene->currentLabel(), "game");
            EXPECT_FALSE(scene->isPlaying());
            auto likeUs = scene->getChildByName("Fbmc");
            EXPECT_TRUE(!likeUs || !likeUs->visible()) << "hidden in every case";
            // The package sits at the holder's origin, unscaled, as standalone.
            EXPECT_EQ(menu->myLoader->root()->localToGlobal({0, 0}), (lark::Point{0, 0}));
        }
        home(rig);
        EXPECT_EQ(menu->currentFrame(), 2);
        EXPECT_EQ(menu->myLoader, nullptr);
        EXPECT_FALSE(mapped(c.package));
    }
}

TEST(MenuLoading, HomeAtAnyMomentOfALoadLeavesNothingAndALoadAbandonedNeverCompletes) {
    LauncherRig rig(Ads::Supported, {"LFull", "LNoFbmc", "G3"});
    auto menu = rig.shell().gameMc();
    rig.click("b1");
    rig.click("home");  // before the load's own event
    rig.engine().advance(1000);
    EXPECT_FALSE(rig.traces.contains("LFull: game entry"));
    EXPECT_FALSE(mapped("LFull"));
    EXPECT_EQ(menu->currentFrame(), 2);

    // The same button again loads anew and enters again; another loads only its own.
    for (int round = 1; round <= 2; ++round) {
        rig.click("b1");
        rig.engine().advance(100);
        EXPECT_EQ(rig.traces.count("LFull: game entry"), round);
        home(rig);
    }
    rig.click("b2");
    rig.engine().advance(100);
    EXPECT_TRUE(mapped("LNoFbmc"));
    EXPECT_FALSE(mapped("LFull"));
    EXPECT_EQ(menu->currentLabel(), "s2");
    home(rig);
    EXPECT_FALSE(mapped("LNoFbmc"));
}

TEST(MenuStores, EachPackageKeepsItsOwnStore) {
    LauncherRig rig(Ads::Supported, {"LFull", "LNoFbmc", "G3"});
    rig.click("b1");
    rig.engine().advance(100);
    home(rig);
    rig.click("b2");
    rig.engine().advance(100);
    home(rig);
    EXPECT_EQ(lark::readStoreEntry("LFull", "owner"), nlohmann::json("LFull"));
    EXPECT_EQ(lark::readStoreEntry("LNoFbmc", "owner"), nlohmann::json("LNoFbmc"));
    EXPECT_EQ(lark::readStoreEntry("G3", "owner"), std::nullopt);
}

// Many loads of a package that arms an interval, a delay, a tween, a looping
// sound, stage listeners, a per-frame handler, a playing timeline and a drag,
// with home at varied moments, during the load too: afterwards nothing of it
// runs and its library is unmapped.
TEST(MenuSoak, NothingOfAnUnloadedPackageRunsAfterManyCycles) {
    LauncherRig rig(Ads::Supported, {"LBusy", "G2", "G3"});
    lark::Engine& engine = rig.engine();
    const double moments[] = {0, 1, 40, 100, 250, 1000, 5200};
    for (int cycle = 0; cycle < 60; ++cycle) {
        rig.click("b1");
        double moment = moments[cycle % std::size(moments)];
        if (cycle % 5 == 4) {
            rig.click("home");  // while it is still loading
        } else {
            engine.advance(moment);
            if (cycle % 3 == 0) {
                engine.pointer().move({300, 300});
                engine.pointer().down();
            }
            rig.click("home");
            if (engine.pointer().isDown()) engine.pointer().up();
        }
        if (cycle % 2 == 0) engine.advance(0);
    }
    engine.advance(0);
    EXPECT_GT(rig.traces.count("PkgBusy: interval"), 0) << "the package did run";
    EXPECT_FALSE(mapped("LBusy"));
    rig.traces.lines.clear();
    engine.advance(10000);
    // Presses and drags on the menu, away from its buttons.
    engine.pointer().move({40, 660});
    engine.pointer().down();
    engine.pointer().move({1240, 680});
    engine.pointer().up();
    engine.pointer().leave();
    engine.advance(1000);
    EXPECT_EQ(rig.traces.count("PkgBusy"), 0);
    EXPECT_EQ(rig.traces.count("still held"), 0);
    EXPECT_EQ(rig.shell().gameMc()->currentFrame(), 2);
}

TEST(MenuClose, ClosingTheLauncherUnloadsTheGameFirst) {
    LauncherRig rig(Ads::Supported, {"LBusy", "G2", "G3"});
    rig.click("b1");
    rig.engine().advance(300);
    ASSERT_TRUE(mapped("LBusy"));
    rig.launcher().close();
    EXPECT_FALSE(mapped("LBusy"));
    rig.traces.lines.clear();
    rig.engine().advance(1000);
    EXPECT_EQ(rig.traces.count("PkgBusy"), 0);
}

}  // namespace
}  // namespace larkmoor::testing
