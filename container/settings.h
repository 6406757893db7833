// Settings shared by the three games: the portal's pages, the play pages of
// the games and of the promoted games, the store pages of the publisher, the
// outside help site, the share endpoints and the portal user identifier. Each
// game puts its own pages in its GameSettings from these.
#pragma once

#include <string>

namespace larkmoor::settings {

inline constexpr const char* kPortal = "https://www.larkmoor-games.example/";

// A game of the portal: its catalogue id and title slug, which give its play
// and walkthrough pages.
struct PortalGame {
    int id;
    const char* slug;
};
inline constexpr PortalGame kTallowick{4187, "tallowick-escape"};
inline constexpr PortalGame kFernhollow{4221, "fernhollow-escape"};
inline constexpr PortalGame kBrambleton{4276, "brambleton-escape"};
// The four other games of the portal that the puzzle skips promote.
inline constexpr PortalGame kPromotedGame1{3921, "hollowgate-escape"};
inline constexpr PortalGame kPromotedGame2{4263, "saltmarsh-escape"};
inline constexpr PortalGame kPromotedGame3{4052, "mistmere-escape"};
inline constexpr PortalGame kPromotedGame4{4398, "thornbury-escape"};

inline std::string playPage(PortalGame game) {
    return std::string(kPortal) + "play.php?games&id=" + std::to_string(game.id) +
           "&game=" + game.slug;
}
inline std::string walkthroughPage(PortalGame game) {
    return std::string(kPortal) + "walkthrough.php?id=" + std::to_string(game.id) +
           "&game=" + game.slug;
}

// The publisher's developer page in the app store, and a store search for its apps.
inline constexpr const char* kDeveloperPage =
    "https://apps.larkmoor-games.example/store/apps/developer?id=Larkmoor+Games";
inline constexpr const char* kStoreSearchPage =
    "https://apps.larkmoor-games.example/store/search?q=pub:Larkmoor+Games";
inline constexpr const char* kBlogHome = "https://blog.larkmoor-games.example/";
// The blog's post about Brambleton (the other games open the blog's home).
inline constexpr const char* kBrambletonBlogPost =
    "https://blog.larkmoor-games.example/2016/03/brambleton-escape.html";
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
