// The mobile ad network's gate, and the simulated network's interstitial cycle
// and banner on the engine clock.
#include <gtest/gtest.h>

#include "ads/ad_cards.h"
#include "ads/simulated_ad_network.h"
#include "core/stage.h"

namespace lark {
namespace {

// Runs the operations behind the gate once each, on a network whose gate is expected to be closed.
// It leaves out initialise, which the caller decides on.
void callEverything(AdNetwork& network, Engine& engine) {
    network.destroyBanner();
    network.refreshBanner();
    network.showBanner(BannerType::Standard, HorizontalAlign::Centre, VerticalAlign::Top);
    EXPECT_NO_THROW(network.loadInterstitial("ita", true));
    // Longer than the load delays used here (10 and 1000 ms), so a load that had slipped past the
    // gate would be ready by the next line.
    engine.advance(5000);
    EXPECT_FALSE(network.isInterstitialReady());
    network.showPendingInterstitial();
}

TEST(AdNetworkGate, UnsupportedOrUninitialisedNetworksDoNothing) {
    Engine engine;
    // This object is shared by the whole process, so the counts of exactly 1 below hold only if
    // nothing has called these operations on it earlier in the run.
    AdNetwork& desktop = adNetwork();  // what a desktop build has
    desktop.initialise("bta");
    EXPECT_FALSE(desktop.isSupported());
    EXPECT_FALSE(desktop.initialised());
    callEverything(desktop, engine);

    SimulatedAdNetwork unsupported(engine, {.supported = false, .loadDelayMs = 10});
    unsupported.initialise("bta");
    callEverything(unsupported, engine);
    EXPECT_TRUE(unsupported.calls().empty());

    // Supported but not initialised, the other way for the gate to be closed. It is left out of
    // the count loop below because its Initialise count is 0.
    SimulatedAdNetwork uninitialised(engine);
    uninitialised.setRefusing(true);  // the gate comes first: nothing is raised either
    callEverything(uninitialised, engine);
    EXPECT_TRUE(uninitialised.calls().empty());
    // Covers the three networks together: no banner or card reached the stage.
    EXPECT_EQ(engine.stage().numChildren(), 0);
    // Callers' calls are counted before the gate, so every network tells them.
    for (AdNetwork* network : {static_cast<AdNetwork*>(&unsupported), &desktop}) {
        EXPECT_EQ(network->callCount(AdCall::Initialise), 1);
        EXPECT_EQ(network->callCount(AdCall::LoadInterstitial), 1);
        EXPECT_EQ(network->callCount(AdCall::Ready), 1);
        EXPECT_EQ(network->callCount(AdCall::ShowInterstitial), 1);
    }
}

class Simulated : public ::testing::Test {
  protected:
    void SetUp() override { network.initialise("bta"); }
    void clickAtCentreOf(const DisplayObject& object) {
        // Bounds are taken relative to the stage because the pointer is given stage positions; the
        // close button's own position is relative to its card. Press and release at one point make
        // the click.
        Rect r = object.getBounds(&engine.stage());
        engine.pointer().downAt(r.centre());
        engine.pointer().upAt(r.centre());
    }
    // Declared before the network, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    Engine engine;
    SimulatedAdNetwork network{engine};
};

TEST_F(Simulated, AnInterstitialIsReadyAfterItsDelayAndOneShowUsesItUp) {
    network.loadInterstitial("ita", false);
    network.loadInterstitial("ita", false);  // a second preload changes nothing
    // One millisecond short of the default delay of 1000; the advance by 1 further down lands
    // exactly on it.
    engine.advance(999);
    EXPECT_FALSE(network.isInterstitialReady());
    network.showPendingInterstitial();  // nothing ready: no card, no wait
    EXPECT_EQ(network.interstitial(), nullptr);
    engine.advance(1);
    EXPECT_TRUE(network.isInterstitialReady());
    EXPECT_EQ(network.interstitial(), nullptr);  // a load never shows by itself

    network.showPendingInterstitial();
    auto card = engine.stage().child<Sprite>("adInterstitial");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card, network.interstitial());
    // The backing rectangle sets the width, as the close button ends 16 short of the right edge.
    EXPECT_EQ(card->getBounds(nullptr).width, engine.stage().stageWidth());
    EXPECT_FALSE(network.isInterstitialReady());
    // The last of three shows. The first came before the load was done and this one after it was
    // used up, so the count stays at 1.
    network.showPendingInterstitial();
    EXPECT_EQ(network.interstitialsShown(), 1);

    // Goes through the pointer rather than calling the network, so it also checks that the
    // button's listener is connected.
    clickAtCentreOf(*card->getChildByName("close"));
    EXPECT_EQ(engine.stage().getChildByName("adInterstitial"), nullptr);
    EXPECT_EQ(network.interstitial(), nullptr);
}

TEST_F(Simulated, ARefusedLoadRaisesAndLeavesNothingPending) {
    network.setRefusing(true);
    EXPECT_THROW(network.loadInterstitial("ita", false), AdError);
    // Gives a timer the time to fire, to show that the refused load did not start one.
    engine.advance(5000);
    EXPECT_FALSE(network.isInterstitialReady());
    network.setRefusing(false);
    // This load is accepted only because the refusal left loading_ false; otherwise it would be
    // ignored as a second load.
    network.loadInterstitial("ita", true);  // shown as soon as it has loaded
    engine.advance(1000);
    EXPECT_NE(network.interstitial(), nullptr);
    // The automatic show has already used up the pending interstitial.
    EXPECT_FALSE(network.isInterstitialReady());
}

TEST_F(Simulated, TheBannerStripFollowsItsAlignmentAndGoesWithDestroy) {
    // Destroying a banner that was not shown is harmless, and the call is still logged.
    network.destroyBanner();
    network.refreshBanner();
    network.showBanner(BannerType::Standard, HorizontalAlign::Centre, VerticalAlign::Top);
    auto strip = engine.stage().child<Sprite>("adBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->x(), (engine.stage().stageWidth() - kBannerWidth) / 2);
    EXPECT_EQ(strip->y(), 0);
    // The first entry comes from SetUp. The list is compared whole, so this has to stay ahead of
    // the second destroyBanner.
    EXPECT_EQ(network.calls(),
              (std::vector<std::string>{"initialise bta", "destroyBanner", "refreshBanner",
                                        "showBanner standard centre top"}));
    // It lies over the app without taking a press meant for what is beneath.
    EXPECT_EQ(engine.pointer().targetAt({strip->x() + 10, strip->y() + 10}).get(), &engine.stage());
    network.destroyBanner();
    EXPECT_EQ(engine.stage().getChildByName("adBanner"), nullptr);

    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        Point at;
    };
    // With a banner of 320 by 50, the far corner is 1280 - 320 = 960 and 800 - 50 = 750; the
    // middle is half of each.
    for (const Case& c : {Case{HorizontalAlign::Left, VerticalAlign::Top, {0, 0}},
                          Case{HorizontalAlign::Right, VerticalAlign::Bottom, {960, 750}},
                          Case{HorizontalAlign::Centre, VerticalAlign::Middle, {480, 375}}}) {
        Point p = bannerPosition(1280, 800, c.h, c.v);
        EXPECT_EQ(p.x, c.at.x);
        EXPECT_EQ(p.y, c.at.y);
    }
}

TEST_F(Simulated, ANetworkGoneWhileLoadingLeavesNothingBehind) {
    auto shortLived = std::make_unique<SimulatedAdNetwork>(engine);
    shortLived->initialise("bta");
    shortLived->showBanner(BannerType::Standard, HorizontalAlign::Centre, VerticalAlign::Top);
    shortLived->loadInterstitial("ita", true);
    // Destroyed with its load still waiting and its banner on the stage. The destructor removes
    // the banner, and the timer, due at 1000 ms, must then neither run nor add a card.
    shortLived.reset();
    engine.advance(5000);
    EXPECT_EQ(engine.stage().numChildren(), 0);

    // One installed for the whole process may be dropped after its engine.
    auto outliving = std::make_unique<SimulatedAdNetwork>(engine);
    {
        // Lives only to the end of this block. onLater is declared after it and so goes first,
        // while outliving is left with a banner and a waiting load on an engine that no longer
        // exists.
        Engine later;
        SimulatedAdNetwork onLater(later);
        onLater.initialise("bta");
        onLater.showBanner(BannerType::Standard, HorizontalAlign::Centre, VerticalAlign::Top);
        outliving = std::make_unique<SimulatedAdNetwork>(later);
        outliving->initialise("bta");
        outliving->showBanner(BannerType::Standard, HorizontalAlign::Centre, VerticalAlign::Top);
        outliving->loadInterstitial("ita", true);
    }
    // Passes if the destructor gets by without the engine; there is no stage left to inspect.
    outliving.reset();
}

}  // namespace
}  // namespace lark
