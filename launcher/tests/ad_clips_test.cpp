// The game-loading ad clip on each kind of network, its fresh start on every
// entry into a game view, and the logo links.
#include <gtest/gtest.h>

#include "launcher/data.h"
#include "launcher/launcher_settings.h"
#include "launcher/symbol3_1.h"
#include "launcher/tests/harness.h"

namespace larkmoor::testing {
namespace {

constexpr double kFrameMs = 1000.0 / 24;

lark::MovieClipPtr adClip(LauncherRig& rig) {
    return rig.shell().gameMc()->child<lark::MovieClip>("Symbol1copy3_24");
}

// Frames from its appearance at the view's frame: a frame is `n` ticks on.
void framesOn(LauncherRig& rig, int n) {
    rig.engine().advance(n * kFrameMs);
}

// Runs the clock until `clip` shows `frame` (a scripted frame's script has run then).
void untilFrame(LauncherRig& rig, const lark::MovieClip& clip, int frame) {
    for (int i = 0; i < 4000 && clip.currentFrame() != frame; ++i)
        rig.engine().advance(kFrameMs / 4);
    ASSERT_EQ(clip.currentFrame(), frame);
}

struct NetworkCase {
    const char* what;
    Ads ads;
    double loadMs;  // how long an interstitial takes to load
    int shown;      // interstitials shown at frame 131
};

// The sequence after entering a game view: preload at frame 2, the
// interstitial at 131 if one is ready, the pause at 142, rest on frame 1.
TEST(GameLoadingAdClip, PreloadsAtFrame2ShowsAReadyOneAt131AndPausesAt142) {
    const std::vector<NetworkCase> cases = {
        {"ready", Ads::Supported, 1000, 1},
        {"not ready", Ads::Supported, 60000, 0},
        {"unsupported", Ads::Unsupported, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LauncherRig rig(c.ads, {"LFull", "G2", "G3"}, c.loadMs);
        auto& network = rig.network();
        auto menu = rig.shell().gameMc();
        rig.click("b1");
        auto clip = adClip(rig);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_EQ(menu->child<lark::MovieClip>("home")->currentFrame(), 1);
        int loads = network.callCount(lark::AdCall::LoadInterstitial);
        framesOn(rig, 1);
        EXPECT_EQ(clip->currentFrame(), 2);
        EXPECT_EQ(network.callCount(lark::AdCall::LoadInterstitial), loads + 1);
        EXPECT_EQ(menu->child<lark::MovieClip>("home")->currentFrame(), 2);
        EXPECT_EQ(rig.traces.count("LFull: game entry"), 1);
        framesOn(rig, 128);
        EXPECT_EQ(clip->currentFrame(), 130);
        EXPECT_EQ(network.interstitialsShown(), 0);
        framesOn(rig, 1);
        EXPECT_EQ(network.interstitialsShown(), c.shown);
        if (network.interstitial()) rig.click("adInterstitial.close");
        framesOn(rig, 10);
        EXPECT_EQ(clip->currentFrame(), 141);
        EXPECT_EQ(rig.pauseFrame(), 1);
        framesOn(rig, 1);
        EXPECT_EQ(rig.pauseFrame(), 2);
        framesOn(rig, 10);
        EXPECT_EQ(clip->currentFrame(), 1) << "back to rest";
        EXPECT_FALSE(clip->isPlaying());
        rig.click("back_btn");
        EXPECT_EQ(rig.pauseFrame(), 1);
        EXPECT_EQ(network.callCount(lark::AdCall::LoadInterstitial), loads + 2);
    }
}

// The ad-wait clip, started by the 360th counted second: the interstitial at
// frame 42 if one is ready, the pause at 49, rest on frame 1 after 50.
TEST(AdWaitClip, ShowsAReadyOneAt42AndPausesAt49) {
    const std::vector<NetworkCase> cases = {
        {"ready", Ads::Supported, 1000, 1},
        {"not ready", Ads::Supported, 600000, 0},
        {"unsupported", Ads::Unsupported, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LauncherRig rig(c.ads, {"G1", "G2", "G3"}, c.loadMs);
        auto wait = rig.shell().waitMc();
        rig.engine().advance(2000);
        Data::timeCount = 359;
        while (wait->currentFrame() == 1)
            rig.engine().advance(kFrameMs / 4);
        EXPECT_EQ(Data::timeCount, 360);
        untilFrame(rig, *wait, 41);
        EXPECT_EQ(rig.network().interstitialsShown(), 0);
        untilFrame(rig, *wait, 42);
        EXPECT_EQ(rig.network().interstitialsShown(), c.shown);
        if (rig.network().interstitial()) rig.click("adInterstitial.close");
        untilFrame(rig, *wait, 48);
        EXPECT_EQ(rig.pauseFrame(), 1);
        untilFrame(rig, *wait, 49);
        EXPECT_EQ(rig.pauseFrame(), 2);
        EXPECT_EQ(Data::timeCount, 361);
        untilFrame(rig, *wait, 1);
        EXPECT_FALSE(wait->isPlaying());
        rig.engine().advance(5000);
        EXPECT_EQ(Data::timeCount, 361) << "held until the resume";
    }
}

TEST(GameLoadingAdClip, EachEntryIntoAGameViewStartsAFreshOne) {
    LauncherRig rig(Ads::Supported, {"LFull", "LNoFbmc", "G3"});
    rig.click("b1");
    framesOn(rig, 60);
    auto first = adClip(rig);
    ASSERT_EQ(first->currentFrame(), 61);
    rig.click("home");
    EXPECT_EQ(adClip(rig), nullptr) << "it ends with its view";
    rig.click("b2");
    auto second = adClip(rig);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_TRUE(second->isPlaying());
    framesOn(rig, 141);
    EXPECT_EQ(rig.pauseFrame(), 2) << "the view entered last pauses at its own frame 142";
}

TEST(LogoLinks, APressOpensItsPageAtOnce) {
    LauncherRig rig;
    struct Logo {
        const char* name;
        std::string page;
    };
    const Logo logos[] = {
        {"Symbol1copy4_2", launcher_settings::kPublisherPage},
        {"Symbol4_17", std::string(launcher_settings::kStoreDeveloperPage) +
                           launcher_settings::kStoreDeveloperId},
    };
    for (const auto& logo : logos) {
        SCOPED_TRACE(logo.name);
        auto object = rig.shell().gameMc()->getChildByName(logo.name);
        ASSERT_TRUE(object);
        lark::Rect box = object->getBounds(nullptr);
        rig.engine().pointer().move(
            object->localToGlobal({box.x + box.width / 2, box.y + box.height / 2}));
        rig.engine().pointer().down();
        ASSERT_FALSE(rig.pages->opened().empty());
        EXPECT_EQ(rig.pages->opened().back(), logo.page) << "on the press, not the release";
        rig.engine().pointer().up();
    }
    EXPECT_EQ(rig.pages->opened().size(), 2u);
}

}  // namespace
}  // namespace larkmoor::testing
