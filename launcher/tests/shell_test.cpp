// The launcher shell: start-up on each kind of network, foreground and
// background, the pause overlay's states, and the launcher tick's ad timing
// over more than an hour of counted time.
#include <gtest/gtest.h>

#include "launcher/data.h"
#include "launcher/tests/harness.h"

namespace larkmoor::testing {
namespace {

using lark::IdleMode;

TEST(ShellStart, OnASupportedNetworkInitialisesPreloadsAndShowsOneBannerAtTheTopCentre) {
    LauncherRig rig;
    EXPECT_TRUE(rig.shell().admobVar);
    EXPECT_EQ(rig.network().calls(),
              (std::vector<std::string>{
                  "initialise " + rig.shell().bta, "loadInterstitial " + rig.shell().ita + " hold",
                  "destroyBanner", "refreshBanner", "showBanner standard centre top"}));
    EXPECT_EQ(rig.idle, std::vector<IdleMode>{IdleMode::KeepAwake});
    EXPECT_EQ(rig.landscapes, 1);
    EXPECT_EQ(rig.exactFits, 1);
    // The banner lies above the launcher's children.
    auto& stage = rig.engine().stage();
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1)->name(), "adBanner");
    EXPECT_EQ(rig.engine().frameRate(), 24);
    EXPECT_FALSE(rig.traces.contains("AdMob"));
}

TEST(ShellStart, OnTheDesktopTracesOnceAndShowsNothingYetStillPauses) {
    LauncherRig rig(Ads::Unsupported);
    EXPECT_FALSE(rig.shell().admobVar);
    EXPECT_EQ(rig.traces.count("AdMob won't work on this platform!"), 1);
    EXPECT_TRUE(rig.network().calls().empty());
    EXPECT_EQ(rig.engine().stage().getChildByName("adBanner"), nullptr);
    // The preloads are still made; each stops at the gate.
    EXPECT_EQ(rig.network().callCount(lark::AdCall::LoadInterstitial), 1);
    EXPECT_EQ(rig.network().callCount(lark::AdCall::Initialise), 0);
    Data::timeCount = 359;
    rig.engine().advance(3000);
    EXPECT_EQ(rig.pauseFrame(), 2);
    EXPECT_EQ(rig.network().interstitialsShown(), 0);
}

TEST(ShellStart, ARefusedPreloadIsSwallowed) {
    LauncherRig rig(Ads::Refusing);
    EXPECT_EQ(rig.network().log.size(), 1u);  // the first frame's preload, refused
    rig.engine().advance(0);
    Data::timeCount = 299;
    EXPECT_NO_THROW(rig.engine().advance(1000));
    EXPECT_EQ(rig.network().log.size(), 2u);
    EXPECT_FALSE(rig.network().loading());
}

TEST(ShellFocus, BackgroundPausesAndSilencesForegroundKeepsAwakeButStaysPaused) {
    LauncherRig rig;
    rig.engine().advance(1500);
    ASSERT_EQ(Data::timeCount, 1);
    rig.engine().setActive(false);
    EXPECT_EQ(rig.pauseFrame(), 2);
    EXPECT_EQ(rig.idle.back(), IdleMode::Normal);
    EXPECT_EQ(rig.sound->events().back().kind, lark::SoundEvent::Kind::StopAll);
    rig.engine().advance(5000);
    rig.engine().setActive(true);
    EXPECT_EQ(rig.idle.back(), IdleMode::KeepAwake);
    rig.engine().advance(5000);
    EXPECT_EQ(rig.pauseFrame(), 2);
    EXPECT_EQ(Data::timeCount, 1) << "paused seconds are not counted";
    rig.click("back_btn");
    EXPECT_EQ(rig.pauseFrame(), 1);
    rig.engine().advance(1000);
    EXPECT_EQ(Data::timeCount, 2) << "the count goes on from where it stopped";
}

// However the overlay came to frame 2, and however often, one click on its
// button resumes with one preload.
TEST(PauseOverlay, EveryRoadToPausedHasOneResumeWithOnePreload) {
    struct Road {
        const char* what;
        std::function<void(LauncherRig&)> pause;
    };
    const std::vector<Road> roads = {
        {"deactivate", [](LauncherRig& r) { r.engine().setActive(false); }},
        {"deactivate twice",
         [](LauncherRig& r) {
             r.engine().setActive(false);
             r.engine().setActive(true);
             r.engine().setActive(false);
         }},
        {"sent to frame 2 three times",
         [](LauncherRig& r) {
             for (int i = 0; i < 3; ++i)
                 r.shell().pauseMclip()->gotoAndStop(2);
         }},
        {"the ad-wait clip",
         [](LauncherRig& r) {
             Data::timeCount = 359;
             r.engine().advance(4000);
         }},
        {"the ad-wait clip over a background pause",
         [](LauncherRig& r) {
             Data::timeCount = 359;
             r.engine().advance(1100);
             r.engine().setActive(false);
             r.engine().advance(4000);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        LauncherRig rig;
        rig.engine().advance(100);
        road.pause(rig);
        ASSERT_EQ(rig.pauseFrame(), 2);
        int loads = rig.network().callCount(lark::AdCall::LoadInterstitial);
        if (rig.network().interstitial()) rig.click("adInterstitial.close");
        rig.click("back_btn");
        EXPECT_EQ(rig.pauseFrame(), 1);
        EXPECT_EQ(rig.network().callCount(lark::AdCall::LoadInterstitial), loads + 1);
        // Running, the overlay shows nothing and takes no press.
        EXPECT_EQ(rig.engine().stage().getChildByName("back_btn"), nullptr);
        auto target = rig.engine().pointer().targetAt({640, 420});
        EXPECT_FALSE(target && target->isWithin(rig.shell().pauseMclip().get()));
    }
}

TEST(LauncherTick, StopsEverySoundOnlyWhileRunning) {
    LauncherRig rig;
    auto stops = [&] {
        int n = 0;
        for (const auto& e : rig.sound->events())
            n += e.kind == lark::SoundEvent::Kind::StopAll;
        return n;
    };
    rig.engine().advance(3000);
    EXPECT_EQ(stops(), 3);
    rig.engine().setActive(false);  // one stop of its own
    rig.engine().advance(3000);
    EXPECT_EQ(stops(), 4);
}

// One run past 3600 counted seconds on the simulated network, resumed 10 s
// after each pause: every ad call is logged with the count it was made at.
TEST(LauncherTick, AdTimingOverAnHourOfCountedTime) {
    LauncherRig rig;
    lark::Engine& engine = rig.engine();
    std::vector<int> pausedAt, resumedAt;
    const double step = 1000.0 / 24;
    double pausedSince = -1;
    while (Data::timeCount < 3700) {
        engine.advance(step);
        if (rig.pauseFrame() == 2) {
            if (pausedSince < 0) {
                pausedSince = engine.now();
                pausedAt.push_back(Data::timeCount);
            } else if (engine.now() - pausedSince >= 10000) {
                if (auto card = rig.network().interstitial()) rig.click("adInterstitial.close");
                resumedAt.push_back(Data::timeCount);
                rig.click("back_btn");
                pausedSince = -1;
            }
        }
    }
    // The ad-wait clip pauses one count after each multiple of 360, and the
    // count is held there until the resume.
    std::vector<int> expectedPauses;
    for (int c = 360; c < 3700; c += 360)
        expectedPauses.push_back(c + 1);
    EXPECT_EQ(pausedAt, expectedPauses);
    EXPECT_EQ(resumedAt, expectedPauses);

    int tickLoads = 0, resumeLoads = 0, shows = 0;
    for (const auto& [call, count] : rig.network().log) {
        if (call == "show") {
            ++shows;
            EXPECT_EQ((count - 1) % 360, 0) << "a show at count " << count;
            continue;
        }
        if (count == 0) continue;  // the first frame's
        if (count % 300 == 0) {
            ++tickLoads;
            EXPECT_NE(count % 360, 0) << "a tick preload at " << count;
        } else {
            ++resumeLoads;
            EXPECT_EQ((count - 1) % 360, 0) << "a preload at " << count;
        }
    }
    // 300..3600 by 300, less 1800 and 3600, which belong to the ad-wait clip.
    EXPECT_EQ(tickLoads, 10);
    EXPECT_EQ(resumeLoads, static_cast<int>(resumedAt.size())) << "one preload per resume";
    EXPECT_EQ(shows, static_cast<int>(expectedPauses.size()));
    EXPECT_EQ(rig.network().interstitialsShown(), shows);
}

// A stalled app (the clock jumps): the late tick fires once, and the ad-wait
// clip plays on one frame per tick, so none of its scripted frames is skipped.
TEST(LauncherTick, AStallCountsOnceAndSkipsNoScriptedFrame) {
    LauncherRig rig;
    rig.engine().advance(100);
    rig.stall(30000);
    EXPECT_EQ(Data::timeCount, 1);
    rig.stall(1000);
    EXPECT_EQ(Data::timeCount, 2);

    Data::timeCount = 359;
    rig.engine().advance(1000);
    ASSERT_GT(rig.shell().waitMc()->currentFrame(), 1);
    rig.engine().advance(1000);  // a preload is ready by now
    while (rig.shell().waitMc()->currentFrame() != 1)
        rig.stall(5000);
    EXPECT_EQ(rig.network().interstitialsShown(), 1);
    EXPECT_EQ(rig.pauseFrame(), 2);
}

}  // namespace
}  // namespace larkmoor::testing
