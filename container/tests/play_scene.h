// A scene timeline for the tests of play: the HUD with its 34 slots, the sound
// panel, the pause, like-us and info panels, and rooms and close-ups named by
// the test, entered through "game". Controls lie apart so that clicks find them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container/sound_mc.h"
#include "container/tests/harness.h"

namespace larkmoor::testing {

constexpr int kItemFrames = 40;
// The HUD's place on the scene and the slots' column in it.
constexpr double kHudX = 318.25, kHudY = 136;
constexpr double kColumnX = 800, kSlotPitch = 45;

inline void addText(lark::SymbolLibrary& library, const std::string& className) {
    lark::Symbol t;
    t.className = className;
    t.kind = lark::Symbol::Kind::Text;
    t.box = lark::Rect::of(0, 0, 80, 20);
    library.add(std::move(t));
}

// The library panels the game entry makes: the HUD, the zoom frame, the sound panel.
inline void buildPanels(SceneBuilder& s, lark::SymbolLibrary& library) {
    addText(library, "TextBox");
    s.clip("Btn");
    // A text clip with a frame per language (two of them here).
    s.clip("Words", 2)->labels = {{"english", 1}, {"french", 2}};
    s.clip("Btn2", 2);
    s.clip("Slot", kItemFrames);
    s.clip("Column", 1, 1, 1);
    for (int n = 1; n <= kSlots; ++n)
        s.addChild("Column", "i" + std::to_string(n), "Slot", 0, kSlotPitch * (n - 1));
    s.clip("Content", 1, 1, 1);
    s.addChild("Content", "mcContainer", "Column");
    s.clip("Track", 1, 10, 600);
    s.clip("Thumb", 1, 10, 20);
    s.clip("ScrollSkin", 1, 1, 1);
    s.addChild("ScrollSkin", "track", "Track");
    s.addChild("ScrollSkin", "thumb", "Thumb");
    s.clip("NewsBar");
    s.clip("NewsText", 20);
    s.addChild("NewsBar", "mcNewGameInfotxt", "NewsText", 0, 50);
    s.addChild("NewsBar", "bar", "Btn", 0, 80);

    s.clip("fGamePlayUI", 1, 1, 1);
    const char* buttons[] = {"Larkmoorbtn", "btnMute",       "android",
                             "pausebut",    "WalkThroughMc", "commentMc",
                             "google_btn",  "facebook_btn",  "twitter_btn"};
    double x = 0;
    for (const char* b : buttons) {
        s.addChild("fGamePlayUI", b, "Btn2", x, 0);
        x += 50;
    }
    s.addChild("fGamePlayUI", "mcNewGameInfo", "NewsBar", 450, 0);
    s.addChild("fGamePlayUI", "timeText", "TextBox", 500, 0);
    s.addChild("fGamePlayUI", "txtObject", "TextBox", 600, 0);
    s.addChild("fGamePlayUI", "mcContent", "Content", kColumnX, 0);
    s.addChild("fGamePlayUI", "_mcScrollbar", "ScrollSkin", kColumnX + 60, 0);

    s.clip("fgameZoom", 1, 1, 1);
    s.clip("Slider", 1, 1, 1);
    s.addChild("Slider", "mc", "Btn", 13, 0);
    s.clip("fgamesoundUI", 1, 300, 200);
    s.addChild("fgamesoundUI", "volumeslider", "Slider", 20, 20);
    s.addChild("fgamesoundUI", "bgsoundBtn", "Btn2", 20, 100);
    s.addChild("fgamesoundUI", "effectsoundBtn", "Btn2", 80, 100);
    s.addChild("fgamesoundUI", "_closeBtn", "Btn", 140, 100);
    s.addChild("fgamesoundUI", "musicMc", "Words", 200, 100);
    s.addChild("fgamesoundUI", "effectMc", "Words", 200, 150);
    s.addChild("fgamesoundUI", "_soundmc1", "Words", 250, 150);
}

// "game" and then `scenes`, with the game entry's authored children on all of them.
inline void buildPlayScene(SceneBuilder& s, lark::SymbolLibrary& library,
                           const std::vector<std::string>& scenes) {
    buildPanels(s, library);
    s.clip("LikePanel", 1, 1, 1);
    s.addChild("LikePanel", "txt", "Words", 0, 0);
    s.addChild("LikePanel", "Fb_like", "Btn", 50, 0);
    s.addChild("LikePanel", "Cbtn", "Btn", 100, 0);
    s.clip("PausePanel", 2, 1, 1);
    s.addChild("PausePanel", "resume1", "Btn2", 0, 0);
    s.addChild("PausePanel", "MC", "Btn", 50, 0);
    s.clip("InfoButton", 2);
    s.addChild("InfoButton", "inform1", "Words", 0, 0);
    s.clip("Holder", 1, 1, 1);

    s.label("game");
    for (const auto& scene : scenes)
        s.label(scene);
    s.placeFrom("mcGamePlayUiContainer", "Holder", "game");
    s.placeFrom("zoomUI", "Holder", "game", 0, 0);
    s.placeFrom("Fbmc", "LikePanel", "game", 100, 700);
    s.placeFrom("pauseMc", "PausePanel", "game", 500, 700);
    s.placeFrom("Larkmoor", "Btn", "game", 700, 700);
    s.placeFrom("helpbtn", "Words", "game", 750, 700);
    s.placeFrom("infrm_btn", "InfoButton", "game", 800, 700);
}

inline GameTables playTables() {
    GameTables t = minimalTables();
    t.strInventoryObject.assign(1, "");
    for (int n = 1; n <= kItemFrames; ++n)
        t.strInventoryObject.push_back("item " + std::to_string(n));
    return t;
}

// A harness entered at "game" on the play scene; the test adds its own scene
// objects and tables before `enter`.
class PlayTest : public ::testing::Test {
  public:
    void SetUp() override {
        buildPlayScene(*h.scene, h.context->library(), scenes());
        for (const char* name : {"click", "itemcollect", "arrowsnd", "slide", "soundBg"}) {
            lark::SoundClip clip;
            clip.samples.assign(44100 / 5, 0);  // a tenth of a second, stereo
            h.context->sounds().add(name, std::move(clip));
        }
    }
    virtual std::vector<std::string> scenes() const { return {"main1", "main2"}; }
    // Starts the container and enters play, through the label binding.
    void enter(GameTables tables = playTables()) {
        h.start(std::move(tables));
        g().goLabel("game");
    }
    // The ending's teardown, then play again as a new game from a room.
    void playAgain() {
        g().removel();
        g().resets();
        g().sharedobj.clear();
        g().goLabel("main2");
        g().goLabel("game");
    }
    gamecontainer& g() { return *h.game; }
    const MovieClipPtr& slot(int n) { return g().hud.slot[n]; }
    // Picks an item up through the fly-in, landing it after its tween.
    void pickUp(int item, const std::string& key = "") {
        ASSERT_TRUE(
            g().clickFunction(item, key.empty() ? "puzzle" + std::to_string(item) : key, 0));
        h.engine->advance(1000);
    }
    std::vector<int> frames() {
        std::vector<int> out;
        for (int n = 1; n <= kSlots; ++n)
            if (g().placed[n]) out.push_back(slot(n)->currentFrame());
        return out;
    }
    std::optional<lark::StoreValue> stored(const std::string& key) {
        return g().sharedobj.read(key);
    }
    static lark::StoreValue record(int frame) {
        return lark::StoreValue::List{true, true, frame, "i" + std::to_string(frame)};
    }
    static lark::StoreValue emptyRecord() { return lark::StoreValue::List{}; }

    Harness h;
};

}  // namespace larkmoor::testing
