// Fernhollow's settings, item names, inner-view items and retired items.
#include "container/settings.h"
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

void addItems(larkmoor::GameTables& t) {
    t.package = "G2";
    t.labels = larkmoor::gameLabels(false);
    t.keys = larkmoor::laterGameKeys();
    auto& s = t.settings;
    s.Game_Name = "Fernhollow";
    s.Game_url = larkmoor::settings::playPage(larkmoor::settings::kFernhollow);
    s.WalkThrough_url = larkmoor::settings::walkthroughPage(larkmoor::settings::kFernhollow);
    s.introPage = s.Game_url;
    s.storeAppsPage = larkmoor::settings::kDeveloperPage;
    s.blogPage = larkmoor::settings::kBlogHome;
    s.portalGameId = "8d41b0c6e27f4a9385c1d0e6f7a2b934";

    const char* star = "Star";
    const char* piece = "Puzzle piece";
    const char* paper = "Clue paper";
    const char* object = "Object";
    const char* card = "Card";
    const char* scroll = "Scroll";
    t.strInventoryObject = {"",     star,  star,  "Key", star,  star,   star,   piece,
                            piece,  paper, paper, piece, piece, object, object, object,
                            object, card,  card,  card,  card,  card,   card,   object,
                            piece,  piece, piece, piece, piece, scroll, scroll};
    t.innerViewItems = {{"i9", "iner1"},  {"i10", "iner1"}, {"i17", "iner2"}, {"i18", "iner2"},
                        {"i19", "iner2"}, {"i20", "iner2"}, {"i21", "iner2"}, {"i22", "iner2"},
                        {"i29", "iner3"}, {"i30", "iner4"}};
    // Rows 1 and 4 both test the last lock's key; the clue papers go with the
    // tap sequence of "zoom13" long before, so row 1 mostly finds nothing.
    t.retired = {{"puzzle31", {9, 10}},
                 {"puzzle23", {17, 18, 19, 20, 21, 22}},
                 {"puzzle30", {29}},
                 {"puzzle31", {30}}};
}

}  // namespace fernhollow
