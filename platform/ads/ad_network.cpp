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
    if (initialised_ || !isSupported()) return;
    initialised_ = true;
    onInitialise(bannerUnit);
}

void AdNetwork::destroyBanner() {
    if (open()) onDestroyBanner();
}

void AdNetwork::refreshBanner() {
    if (open()) onRefreshBanner();
}

void AdNetwork::showBanner(BannerType type, HorizontalAlign horizontal, VerticalAlign vertical) {
    if (open()) onShowBanner(type, horizontal, vertical);
}

void AdNetwork::loadInterstitial(const std::string& unit, bool showWhenLoaded) {
    if (open()) onLoadInterstitial(unit, showWhenLoaded);
}

bool AdNetwork::isInterstitialReady() const {
    return open() && onInterstitialReady();
}

void AdNetwork::showPendingInterstitial() {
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
