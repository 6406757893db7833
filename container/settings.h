// Settings shared by the three games: the portal's pages, the store pages of
// the publisher's other apps, the outside help site, the share endpoints and
// the portal user identifier. Each game's own pages are in its GameSettings.
#pragma once

namespace larkmoor::settings {

inline constexpr const char* kPortal = "https://www.larkmoor-games.example/";
inline constexpr const char* kCategoryPage =
    "https://www.larkmoor-games.example/games.php?category=2";
inline constexpr const char* kSocialPage = "https://social.larkmoor-games.example/larkmoorgames";
inline constexpr const char* kHelpPage = "https://www.vandrel-escapes.example/escape-games";
inline constexpr const char* kOtherApp1 =
    "https://apps.larkmoor-games.example/store/apps/details?id=example.larkmoor.hollowgate";
inline constexpr const char* kOtherApp2 =
    "https://apps.larkmoor-games.example/store/apps/details?id=example.larkmoor.mistmere";
inline constexpr const char* kOtherApp3 =
    "https://apps.larkmoor-games.example/store/apps/details?id=example.larkmoor.thornbury";
// The three share pages and their query fields (url; u and t; status).
inline constexpr const char* kShareGoogle = "https://plus.google.com/share";
inline constexpr const char* kShareFacebook = "https://www.facebook.com/sharer.php";
inline constexpr const char* kShareTwitter = "https://twitter.com/home";
// The portal user identifier, the same in the three games.
inline constexpr const char* kPortalUserId = "6A1F03C2-7B44-4E19-9D2A-58C3E0F1B7AD-01";

}  // namespace larkmoor::settings
