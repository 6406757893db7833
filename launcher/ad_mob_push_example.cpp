/*
 * Runs the launcher's root clip: construction hooks the stage's activate and deactivate events and
 * starts the ad network, and frame 1 then starts the one-second tick, the first interstitial load
 * and the banner. The tick works only while the pause overlay is on frame 1, so a deactivate,
 * which sends the overlay to frame 2, also halts the count. An activate restores the idle mode
 * alone and leaves the overlay paused.
 */
#include "launcher/ad_mob_push_example.h"

#include <exception>

#include "ads/ad_network.h"
#include "core/engine.h"
#include "core/stage.h"
#include "core/trace.h"
#include "launcher/data.h"
#include "launcher/launcher_settings.h"
#include "launcher/symbol3_1.h"
#include "sound/sound.h"

namespace larkmoor {

using lark::Engine;
using lark::EventType;

AdMobPushExample::AdMobPushExample(std::shared_ptr<const lark::Symbol> symbol,
                                   ShellServices services)
    : MovieClip(std::move(symbol)),
      bta(launcher_settings::kBannerUnit),
      ita(launcher_settings::kInterstitialUnit),
      services_(std::move(services)) {}

AdMobPushExample::~AdMobPushExample() = default;

void AdMobPushExample::constructed() {
    addFrameScript(1, lark::slot(this, &AdMobPushExample::frame1));
    setIdle(lark::IdleMode::KeepAwake);
    if (services_.fixLandscape) services_.fixLandscape();
    lark::Stage& stage = Engine::current()->stage();
    stage.addEventListener(EventType::Activate,
                           lark::slot<const lark::Event&>(this, &AdMobPushExample::actfun));
    stage.addEventListener(EventType::Deactivate,
                           lark::slot<const lark::Event&>(this, &AdMobPushExample::deactfun));
    // Must come before frame 1 runs, since mainpageadscallfun asks for no banner until admobVar is
    // set.
    AdMobExample1();
}

std::shared_ptr<Symbol3_1> AdMobPushExample::gameMc() const {
    return child<Symbol3_1>("gameMc");
}

void AdMobPushExample::setIdle(lark::IdleMode mode) {
    // A service left empty is skipped, so a host need supply only those it has a use for.
    if (services_.setIdleMode) services_.setIdleMode(mode);
}

void AdMobPushExample::frame1() {
    stop();
    // The frame comes round only once: the shell never leaves it.
    if (started_) return;
    // A second pass would start a second interval and count each second twice.
    started_ = true;
    if (services_.exactFit) services_.exactFit();
    Engine::current()->setInterval(1000, lark::slot(this, &AdMobPushExample::timerfun));
    preloadInterstitialAd();
    mainpageadscallfun();
}

void AdMobPushExample::timerfun() {
    auto pause = pauseMclip();
    // A missing overlay is treated as paused: no second is counted and no sound is stopped.
    if (!pause || pause->currentFrame() != 1) return;
    ++Data::timeCount;
    lark::soundBackend().stopAll();
    // Count 300 loads an interstitial and count 360 starts the ad-wait clip that shows it. Count
    // 1800 divides by both and, with 360 tested first, only starts the clip.
    if (Data::timeCount % 360 == 0) {
        if (auto wait = waitMc()) wait->gotoAndPlay(2);
    } else if (Data::timeCount % 300 == 0) {
        preloadInterstitialAd();
    }
}

void AdMobPushExample::deactfun(const lark::Event&) {
    lark::soundBackend().stopAll();
    if (auto pause = pauseMclip()) pause->gotoAndStop(2);
    setIdle(lark::IdleMode::Normal);
}

void AdMobPushExample::actfun(const lark::Event&) {
    setIdle(lark::IdleMode::KeepAwake);
}

void AdMobPushExample::AdMobExample1() {
    lark::AdNetwork& network = lark::adNetwork();
    if (!network.isSupported()) {
        lark::debugTrace("AdMob won't work on this platform!");
        return;
    }
    // Stays false on an unsupported platform, where the banner is then skipped; interstitial loads
    // do not look at it and are still tried.
    admobVar = true;
    network.initialise(bta);
}

void AdMobPushExample::mainpageadscallfun() {
    if (!admobVar) return;
    lark::adNetwork().destroyBanner();
    refreshAd();
    showAdTopCenter();
}

void AdMobPushExample::refreshAd() {
    lark::adNetwork().refreshBanner();
}

void AdMobPushExample::showAdTopCenter() {
    lark::adNetwork().showBanner(lark::BannerType::Standard, lark::HorizontalAlign::Centre,
                                 lark::VerticalAlign::Top);
}

void AdMobPushExample::preloadInterstitialAd() {
    try {
        lark::adNetwork().loadInterstitial(ita, false);
    } catch (const std::exception&) {
        // A refused load is not the launcher's concern: the next show finds nothing ready.
    }
}

void AdMobPushExample::showPendingInterstitial() {
    lark::AdNetwork& network = lark::adNetwork();
    if (network.isInterstitialReady()) network.showPendingInterstitial();
}

AdMobPushExample* launcherRoot(const lark::DisplayObject& object) {
    // The search starts at the object itself, so the shell finds itself, and ends in null at the
    // top of the parent chain.
    for (const lark::DisplayObject* o = &object; o; o = o->parent())
        if (auto* shell = dynamic_cast<const AdMobPushExample*>(o))
            return const_cast<AdMobPushExample*>(shell);
    return nullptr;
}

}  // namespace larkmoor
