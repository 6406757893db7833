/*
 * Plays a mobile ad network on the engine's timer and stage. A load goes from loading_ to pending_
 * when its timer fires; a show clears pending_ and puts up a card, which its close button takes
 * down. The hooks log to calls_ before anything else, even when they then do nothing. Timer and
 * click listener are tied to alive_, so neither runs once the network is gone.
 */
#include "ads/simulated_ad_network.h"

#include "ads/ad_cards.h"
#include "core/stage.h"

namespace lark {

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine) : SimulatedAdNetwork(engine, Options{}) {}

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine, Options options)
    : engine_(engine), options_(options) {}

// Touches no engine, which may be gone already: a pending load's timer dies
// with `alive_`, and a stage that is gone has already let go of its children.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    takeOff(banner_);
    takeOff(card_);
}

// Takes the pointer by reference so that the member itself becomes null. Detaching comes first
// because the stage holds the sprite too; a null or parentless one is accepted.
void SimulatedAdNetwork::takeOff(std::shared_ptr<Sprite>& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
    object.reset();
}

void SimulatedAdNetwork::onInitialise(const std::string& bannerUnit) {
    calls_.push_back("initialise " + bannerUnit);
}

void SimulatedAdNetwork::onDestroyBanner() {
    calls_.push_back("destroyBanner");
    takeOff(banner_);
}

void SimulatedAdNetwork::onRefreshBanner() {
    calls_.push_back("refreshBanner");
}

void SimulatedAdNetwork::onShowBanner(BannerType, HorizontalAlign horizontal,
                                      VerticalAlign vertical) {
    calls_.push_back("showBanner standard " + std::string(nameOf(horizontal)) + " " +
                     std::string(nameOf(vertical)));
    Stage& stage = engine_.stage();
    if (!banner_) banner_ = makeBannerStrip();
    Point at = bannerPosition(stage.stageWidth(), stage.stageHeight(), horizontal, vertical);
    banner_->setPosition(at.x, at.y);
    stage.addChild(banner_);  // over the app, as a native banner is
}

void SimulatedAdNetwork::onLoadInterstitial(const std::string& unit, bool showWhenLoaded) {
    calls_.push_back("loadInterstitial " + unit + (showWhenLoaded ? " show" : " hold"));
    // Thrown before any state changes, so a load already under way or pending survives a refusal.
    if (refusing_) throw AdError("interstitial load refused");
    if (loading_ || pending_) return;  // one interstitial at a time
    loading_ = true;
    showWhenLoaded_ = showWhenLoaded;
    engine_.setTimeout(options_.loadDelayMs, Slot<>("ad-load", alive_, [this] { loaded(); }));
}

void SimulatedAdNetwork::loaded() {
    loading_ = false;
    pending_ = true;
    // Calls the hook directly, so this show appears in calls_ but not in callCount.
    if (showWhenLoaded_) onShowPendingInterstitial();
}

bool SimulatedAdNetwork::onInterstitialReady() const {
    calls_.push_back("isInterstitialReady");
    return pending_;
}

void SimulatedAdNetwork::onShowPendingInterstitial() {
    calls_.push_back("showPendingInterstitial");
    if (!pending_) return;
    pending_ = false;
    ++shown_;
    // Without this, an earlier card still open would stay on the stage, and its close button would
    // take down the new card instead.
    takeOff(card_);
    Stage& stage = engine_.stage();
    card_ = makeInterstitialCard(stage.stageWidth(), stage.stageHeight());
    card_->child<Sprite>("close")->addEventListener(
        EventType::Click, Listener("ad-close", alive_, [this](const Event&) { closeCard(); }));
    stage.addChild(card_);
}

void SimulatedAdNetwork::closeCard() {
    takeOff(card_);
}

}  // namespace lark
