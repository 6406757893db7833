/*
 * Counts each public operation, then passes it to the matching protected hook if the network is
 * both supported and initialised. Initialising opens that gate, so it has to come first; an
 * operation called earlier is counted and dropped, not queued. The process-wide network sits in
 * one holder, which adNetwork() reads and setAdNetwork() swaps.
 */
#include "ads/ad_network.h"

#include "ads/desktop_ad_network.h"
#include "core/installed.h"

namespace lark {

namespace {
Installed<AdNetwork, DesktopAdNetwork>& installed() {
    static Installed<AdNetwork, DesktopAdNetwork> network;
    return network;
}
}  // namespace

AdNetwork& adNetwork() {
    return installed().get();
}

std::shared_ptr<AdNetwork> setAdNetwork(std::shared_ptr<AdNetwork> network) {
    return installed().set(std::move(network));
}

void AdNetwork::initialise(const std::string& bannerUnit) {
    count(AdCall::Initialise);
    // An unsupported network leaves the flag unset, so a later call is examined afresh. The flag
    // is set before the hook runs, so the gate is already open to operations the hook itself
    // calls.
    if (initialised_ || !isSupported()) return;
    initialised_ = true;
    onInitialise(bannerUnit);
}

void AdNetwork::destroyBanner() {
    count(AdCall::DestroyBanner);
    if (open()) onDestroyBanner();
}

void AdNetwork::refreshBanner() {
    count(AdCall::RefreshBanner);
    if (open()) onRefreshBanner();
}

void AdNetwork::showBanner(BannerType type, HorizontalAlign horizontal, VerticalAlign vertical) {
    count(AdCall::ShowBanner);
    if (open()) onShowBanner(type, horizontal, vertical);
}

void AdNetwork::loadInterstitial(const std::string& unit, bool showWhenLoaded) {
    count(AdCall::LoadInterstitial);
    if (open()) onLoadInterstitial(unit, showWhenLoaded);
}

bool AdNetwork::isInterstitialReady() const {
    count(AdCall::Ready);
    // A closed gate answers false without asking the hook.
    return open() && onInterstitialReady();
}

void AdNetwork::showPendingInterstitial() {
    count(AdCall::ShowInterstitial);
    if (open()) onShowPendingInterstitial();
}

std::string_view nameOf(HorizontalAlign a) {
    switch (a) {
        case HorizontalAlign::Left:
            return "left";
        case HorizontalAlign::Centre:
            return "centre";
        case HorizontalAlign::Right:
            return "right";
    }
    // Reached just for a value cast from outside the enumerators.
    return "?";
}

std::string_view nameOf(VerticalAlign a) {
    switch (a) {
        case VerticalAlign::Top:
            return "top";
        case VerticalAlign::Middle:
            return "middle";
        case VerticalAlign::Bottom:
            return "bottom";
    }
    return "?";
}

}  // namespace lark
