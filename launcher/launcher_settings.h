// The launcher's settings: the mobile ad network's unit identifiers and the
// pages behind the two logos. The unit identifiers come with the ad network
// account; these are placeholders of the network's form.
#pragma once

namespace larkmoor::launcher_settings {

// The network's publisher prefix, a 16-digit publisher number, a slash and a
// 10-digit unit number.
inline constexpr const char* kBannerUnit = "ca-app-pub-0000000000000000/0000000001";
inline constexpr const char* kInterstitialUnit = "ca-app-pub-0000000000000000/0000000002";

// The home page of the publisher's web site.
inline constexpr const char* kPublisherPage = "https://larkmoor-publisher.example/";
// The publisher's developer page in the app store: the store's developer page
// with the publisher's developer id.
inline constexpr const char* kStoreDeveloperPage = "https://apps-store.example/developer?id=";
inline constexpr const char* kStoreDeveloperId = "0000000000000000001";

}  // namespace larkmoor::launcher_settings
