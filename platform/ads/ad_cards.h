// What the simulated ad network draws on the stage: a banner strip and a
// full-screen interstitial card with a close button named "close".
#pragma once

#include <memory>

#include "ads/ad_network.h"
#include "core/display_object.h"

namespace lark {

inline constexpr double kBannerWidth = 320;
inline constexpr double kBannerHeight = 50;

// A strip named "adBanner", drawn from its top-left corner, taking no input.
std::shared_ptr<Sprite> makeBannerStrip();
// Where a banner's top-left corner goes on a stage of the given size.
Point bannerPosition(double stageWidth, double stageHeight, HorizontalAlign horizontal,
                     VerticalAlign vertical);
// A card named "adInterstitial" covering the whole stage (so it takes every
// press while it shows), with its close button as the child "close".
std::shared_ptr<Sprite> makeInterstitialCard(double stageWidth, double stageHeight);

}  // namespace lark
