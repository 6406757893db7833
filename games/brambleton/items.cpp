// Brambleton's settings, item names, inner-view items and retired items.
#include "container/settings.h"
#include "games/brambleton/brambleton.h"

namespace brambleton {

// Fills the game-wide part of the tables: package name, label and key lists, links, item names,
// and the rules for viewing and retiring items. Items go by number throughout: as an index into
// the names, as "i7" in the view map and as a plain number in the retired lists. The clip rows and
// inner views in scenes.cpp use the same numbers, view labels and progress keys, so a change here
// has to be carried over there.
void addItems(larkmoor::GameTables& t) {
    t.package = "G3";
    t.labels = larkmoor::gameLabels(false);
    t.keys = larkmoor::laterGameKeys();
    namespace settings = larkmoor::settings;
    auto& s = t.settings;
    s.Game_Name = "Brambleton";
    // Assigned before `introPage`, which takes its value from here.
    s.Game_url = settings::playPage(settings::kBrambleton);
    s.WalkThrough_url = settings::walkthroughPage(settings::kBrambleton);
    // The intro's portal logo opens the game's own play page.
    s.introPage = s.Game_url;
    s.storeAppsPage = settings::kDeveloperPage;
    s.blogPage = settings::kBrambletonBlogPost;
    s.portalGameId = "b71e40c2d95a4f3e8c06a1d7e24f9b53";

    // The empty entry 0 makes the index equal the item number: 8 is the Knife and 10 the Card.
    t.strInventoryObject = {"",
                            "Heart",
                            "Heart",
                            "Heart",
                            "Heart",
                            "Heart",
                            "Symbol",
                            "Scroll",
                            "Knife",
                            "MoneyBag",
                            "Card",
                            "Symbol",
                            "Symbol",
                            "Symbol",
                            "Symbol",
                            "PuzzlePiece",
                            "PuzzlePiece",
                            "PuzzlePiece",
                            "PuzzlePiece",
                            "Scroll",
                            "Scroll",
                            "Symbol",
                            "CluePaper",
                            "Symbol",
                            "Symbol",
                            "Symbol",
                            "CluePaper",
                            "Heart",
                            "Kerchief",
                            "Book",
                            "Symbol",
                            "Symbol",
                            "Key"};
    // Items 8 and 10 share iner4, whose clue needs both.
    t.innerViewItems = {{"i1", "iner1"},  {"i2", "iner2"},  {"i7", "iner3"},  {"i8", "iner4"},
                        {"i10", "iner4"}, {"i18", "iner5"}, {"i19", "iner6"}, {"i20", "iner7"},
                        {"i22", "iner8"}, {"i25", "iner9"}};
    // Each row repeats a `retiring` list in scenes.cpp: puzzle11 retires 8 and 10, as the zm17_mc
    // row for item 11 does. Change the two together.
    t.retired = {{"puzzle2", {1}},      {"puzzle3", {2}},       {"puzzle8", {7}},
                 {"puzzle11", {8, 10}}, {"puzzle20", {18, 19}}, {"puzzle21", {20}},
                 {"puzzle23", {22}},    {"puzzle26", {25}}};
}

}  // namespace brambleton
