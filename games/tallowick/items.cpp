// Tallowick's settings, item names, inner-view items and retired items.
#include "container/settings.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {

void addItems(larkmoor::GameTables& t) {
    t.package = "G1";
    t.labels = larkmoor::gameLabels(true);
    t.keys = larkmoor::firstGameKeys();
    auto& s = t.settings;
    s.Game_Name = "Tallowick";
    s.Game_url = larkmoor::settings::playPage(larkmoor::settings::kTallowick);
    s.WalkThrough_url = larkmoor::settings::walkthroughPage(larkmoor::settings::kTallowick);
    // Copies WalkThrough_url, so it has to follow that assignment.
    s.introPage = s.WalkThrough_url;
    s.storeAppsPage = larkmoor::settings::kStoreSearchPage;
    s.blogPage = larkmoor::settings::kBlogHome;
    s.portalGameId = "3f9c2a7e5b1d4c8a9e0f6b2d7a4c1e58";

    // Entry N names item N, with an empty filler at 0: item 8 is the book, item 22 the clue paper.
    // The two tables below use the same numbers, so a name inserted in the middle would shift the
    // ones after it.
    t.strInventoryObject = {
        "",       "Flower", "Flower", "Flower", "Flower", "Flower", "Scissor",    "Clue",
        "Book",   "Symbol", "Knife",  "Frame",  "Frame",  "Key",    "Frame",      "Broom",
        "Frame",  "Frame",  "Symbol", "Symbol", "Symbol", "Egg",    "Clue Paper", "Egg",
        "Symbol", "Symbol", "Symbol", "Symbol", "Egg",    "Symbol", "Egg",        "Egg",
        "Key",    "Symbol", "Symbol", "Symbol", "Symbol", "Symbol"};
    t.innerViewItems = {{"i8", "iner1"},  {"i11", "iner2"}, {"i12", "iner2"}, {"i14", "iner2"},
                        {"i16", "iner2"}, {"i17", "iner2"}, {"i7", "iner3"},  {"i22", "iner4"}};
    // Keys paired with item numbers: "puzzle18" lists the clue, 7, and the five frames, 11, 12,
    // 14, 16 and 17.
    t.retired = {{"puzzle9", {8}}, {"puzzle18", {7, 11, 12, 14, 16, 17}}, {"puzzle25", {22}}};
}

}  // namespace tallowick
