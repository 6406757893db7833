// A scene timeline with the screens around play (intro, title, instructions,
// game entry, ending) and the library panels they add, for the tests of the
// screens, pages and ending. Controls lie apart so that clicks find them.
#pragma once

#include <string>

#include "container/tests/harness.h"

namespace larkmoor::testing {

// The order is a rule: the entry at index n labels frame n + 1 of TextClip and belongs to button
// l(n + 1). For example "chineses" at index 17 goes with l18 and frame 18. The loops here and in
// the tests count to twenty, so the list must keep that length.
inline const char* const kScreenLanguages[] = {
    "english",  "arabic",  "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",  "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

// Every page differs from the others, so a test that compares the opened page can tell which link
// was followed.
inline GameSettings screenSettings() {
    GameSettings s;
    s.Game_Name = "Fern Hollow";
    s.Game_url = "https://www.larkmoor-games.example/play.php?games&id=42&game=fern-hollow";
    s.WalkThrough_url =
        "https://www.larkmoor-games.example/walkthrough.php?games&id=42&game=fern-hollow";
    s.introPage = "https://www.larkmoor-games.example/intro";
    s.storeAppsPage = "https://apps.larkmoor-games.example/store/search?q=larkmoor";
    s.blogPage = "https://blog.larkmoor-games.example/";
    return s;
}

// Builds the screens on `scene`; "game" and "main1" follow "cong".
inline void buildScreens(SceneBuilder& scene) {
    auto text = scene.clip("TextClip", 20);
    for (int n = 0; n < 20; ++n)
        text->labels.push_back({kScreenLanguages[n], n + 1});
    scene.clip("LangButton", 2);
    scene.clip("TitleNext", 20);
    // Three frames are few enough for the intro test to play the clip out within its single
    // advance of 500.
    scene.clip("Intro", 3);
    scene.clip("Stars", 5);

    scene.clip("LangPanel");
    // The buttons stand at x 50 to 1000 in steps of 50. With the panel placed at y 200 they lie
    // below the title's own row at y 100.
    for (int n = 1; n <= 20; ++n)
        scene.addChild("LangPanel", "l" + std::to_string(n), "LangButton", 50.0 * n, 0);
    scene.clip("fgameIndicationUI");
    // Two of the overlay's children share the names btnPlay and btnContinue with the title's own
    // buttons, so tests must reach them through the overlay and not by a search of the scene.
    scene.addChild("fgameIndicationUI", "lang1", "TextClip", 0, 0);
    scene.addChild("fgameIndicationUI", "btnPlay", "TextClip", 0, 100);
    scene.addChild("fgameIndicationUI", "btnContinue", "TextClip", 100, 100);
    scene.clip("MoreApps");
    scene.addChild("MoreApps", "btnClose", "Button", 50, 0);
    for (int n = 1; n <= 3; ++n)
        scene.addChild("MoreApps", "linkbtn" + std::to_string(n), "Button", 50.0 + 50 * n, 0);
    scene.addChild("MoreApps", "txt1", "TextClip", 250, 0);
    scene.clip("fgameCong");
    scene.addChild("fgameCong", "playagnbtn", "Button", 0, 0);
    scene.addChild("fgameCong", "android", "Button", 100, 0);
    scene.addChild("fgameCong", "starMc", "Stars", 200, 0);
    scene.addChild("fgameCong", "score", "Button", 250, 0);
    for (int n = 1; n <= 3; ++n)
        scene.addChild("fgameCong", "achivetxt" + std::to_string(n), "TextClip", 250.0 + 50 * n, 0);

    for (const char* label : {"add", "start", "inst", "cong", "game", "main1"})
        scene.label(label);
    scene.place("mcContinue", "Intro", {"add"}, 0, 0);
    scene.place("Larkmoor", "Button", {"add"}, 100, 0);
    // The texts are TextClips and not plain Buttons because the tests check that they turn to the
    // frame labelled with the chosen language.
    scene.place("btnPlay", "TextClip", {"start"}, 0, 100);
    scene.place("btnContinue", "TextClip", {"start"}, 100, 100);
    scene.place("mcMoreGames", "TextClip", {"start"}, 200, 100);
    scene.place("backbtn", "TextClip", {"inst"}, 0, 100);
    scene.place("inst1", "TextClip", {"inst"}, 100, 400);
    scene.place("inst2", "TextClip", {"inst"}, 200, 400);
    // These controls stand on both screens at x 300 to 700, which leaves x 0 to 200 to each
    // screen's own buttons. That is why btnPlay and backbtn can share a spot: no label shows both.
    const std::vector<std::string> titleAndInst{"start", "inst"};
    scene.place("Larkmoorbtn", "Button", titleAndInst, 300, 100);
    scene.place("google_btn", "Button", titleAndInst, 400, 100);
    scene.place("facebook_btn", "Button", titleAndInst, 500, 100);
    scene.place("twitter_btn", "Button", titleAndInst, 600, 100);
    scene.place("android", "Button", titleAndInst, 700, 100);
    scene.place("Titlecontinue", "TitleNext", {"start"}, 800, 100);
    scene.place("mcLang", "LangPanel", {"start"}, 0, 200);
    scene.place("anMc", "MoreApps", {"cong"}, 0, 500);
    scene.place("congUI", "Button", {"cong"}, 0, 0);
}

// The first game's lists with page settings; "game" records its arrivals
// instead of entering play.
inline GameTables screenTables(int* gameArrivals) {
    // The handler keeps the pointer itself, so the counter must live as long as a game that uses
    // these tables can still arrive at "game".
    GameTables t = minimalTables();
    t.settings = screenSettings();
    // Assigning by key replaces a handler already listed for "game", so no play scene has to exist
    // on that label.
    t.handlers["game"] = [gameArrivals](gamecontainer&) { ++*gameArrivals; };
    return t;
}

}  // namespace larkmoor::testing
