// A small game for the tests of the scene patterns: one room with in-room
// copies and a door of its own, a close-up of each kind, an inner view, two
// puzzle views and a chained ending, with rows for every pattern. Objects of
// one scene lie apart so that clicks find them; the inventory is a bare column
// of slots beside the scene, enough for the pick-up fly-in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container/tests/harness.h"

namespace larkmoor::testing {

struct Kid {
    std::string name, className;
    double x = 0, y = 0;
};

// A clip symbol with children of its own on all its frames and its labels.
inline void compose(SceneBuilder& s, const std::string& className, int frames,
                    const std::vector<Kid>& kids,
                    const std::vector<lark::FrameLabel>& labels = {}) {
    auto symbol = s.clip(className, frames, 1, 1);
    symbol->labels = labels;
    for (const Kid& k : kids)
        s.addChild(className, k.name, k.className, k.x, k.y);
}

inline void buildPatternScene(SceneBuilder& s) {
    s.clip("Btn");
    s.clip("Btn2", 2);
    s.clip("Dial", 7);
    s.clip("Bar", 30);
    s.clip("Slot", 40);
    s.clip("Puzzle", 2);
    auto lang = s.clip("Lang", 2);
    lang->labels = {{"english", 1}, {"french", 2}};
    const lark::FrameLabel a1{"a1", 2};
    compose(s, "Lock9", 5, {{"q1", "Dial"}, {"q2", "Dial", 50}, {"obj9", "Btn", 100}}, {a1});
    compose(s, "Lock18", 5, {{"q1", "Dial"}, {"q2", "Dial", 50}, {"obj18", "Btn", 100}}, {a1});
    compose(s, "Chest", 4, {{"lid", "Btn"}, {"obj24", "Btn", 100}, {"obj25", "Btn", 150}}, {a1});
    compose(s, "Door", 3, {{"leaf", "Btn"}}, {a1});
    compose(s, "Book", 3, {{"cover", "Btn"}}, {a1});
    compose(s, "Tap22", 5, {{"q1", "Btn2"}, {"q2", "Btn2", 50}, {"obj21", "Btn", 100}});
    compose(s, "Tap13", 2, {{"q1", "Btn2"}, {"q2", "Btn2", 50}});
    compose(s, "Set12", 6, {{"i1", "Btn"}, {"i2", "Btn", 50}, {"obj12", "Btn", 100}});
    compose(s, "Drop", 3, {});
    compose(s, "Panel", 2, {{"txt1", "Lang"}, {"btn1", "Btn", 0, 50}, {"btn2", "Btn", 50, 50}});

    for (const char* l :
         {"main1", "main2", "zoom1", "zoom9", "zoom18", "zoom21", "zoom22", "zoom13", "zoom25",
          "zoom12", "zoom61", "zoom62", "zoom34", "zoom35", "iner1", "cong"})
        s.label(l);
    // The room: a pick-up hotspot with the item's picture, copies and a door.
    s.place("zoom1", "Btn", {"main1"}, 0, 0);
    s.place("obj1", "Btn", {"main1"}, 50, 0);
    s.place("m1door", "Door", {"main1"}, 600, 0);
    s.place("zm9_mc", "Lock9", {"main1", "zoom9"}, 0, 100);
    s.place("zm12_mc", "Set12", {"main1", "zoom12"}, 0, 200);
    s.place("zm22_mc", "Tap22", {"main1", "zoom22"}, 0, 300);
    s.place("zm25_mc", "Chest", {"main1", "zoom25"}, 0, 400);
    s.place("zm18_mc", "Lock18", {"main1"}, 0, 600);
    // Close-ups.
    s.place("obj1", "Btn", {"zoom1"}, 0, 0);
    s.place("lock1", "Btn2", {"zoom9", "zoom18"}, 300, 100);
    s.place("zm18_mc", "Lock18", {"zoom18"}, 0, 100);
    s.place("loadMc1", "Bar", {"zoom22", "zoom13"}, 300, 300);
    s.place("zm13_mc", "Tap13", {"zoom13"}, 0, 300);
    s.place("zm34_mc", "Drop", {"zoom34"}, 0, 500);
    s.place("zm35_mc", "Drop", {"zoom35"}, 0, 500);
    // Puzzle views.
    for (const char* view : {"zoom61", "zoom62"}) {
        std::string n = std::string(view).substr(4);
        s.place("puzz" + n, "Puzzle", {view}, 0, 0).playing = true;
        s.place("hint_btn", "Btn2", {view}, 100, 0);
        s.place("reset_btn", "Btn", {view}, 150, 0);
        s.place("skip_btn", "Lang", {view}, 200, 0);
        s.place("mcSkip", "Panel", {view}, 300, 300);
    }
    // The inner view: a click-open book and a picture on the timeline.
    s.place("in1_mc", "Book", {"iner1"}, 0, 0);
    s.place("i1", "Btn", {"iner1"}, 100, 0);
}

inline ClipRow dialLock(std::string clip, std::string key, std::string clueKey, int item) {
    ClipRow r;
    r.clip = std::move(clip);
    r.kind = ClipKind::DialLock;
    r.dials = 2;
    r.answers = {0, 3, 5};
    r.key = key;
    r.clueKey = std::move(clueKey);
    r.offers = {{item, key, 2}};
    return r;
}

inline GameTables patternTables() {
    GameTables t = minimalTables();
    RoomRow room;
    room.label = "main1";
    room.copies = {"zm9_mc", "zm12_mc", "zm22_mc", "zm25_mc", "zm18_mc"};
    room.ownClips = {"m1door"};
    room.hides = {{{"zoom1", "obj1"}, {{"puzzle1", 1}}}};
    t.rooms = {room, RoomRow{"main2", {}, {}, {}}};

    auto closeup = [](std::string label, CloseupKind kind) {
        CloseupRow c;
        c.label = std::move(label);
        c.backFrame = "main1";
        c.kind = kind;
        return c;
    };
    CloseupRow pickup = closeup("zoom1", CloseupKind::Pickup);
    pickup.item = 1;
    CloseupRow clue = closeup("zoom21", CloseupKind::Clue);
    clue.clueKey = "puzzle42";
    t.closeups = {pickup, clue};
    for (auto [label, clip] : {std::pair{"zoom9", "zm9_mc"},
                               {"zoom18", "zm18_mc"},
                               {"zoom22", "zm22_mc"},
                               {"zoom13", "zm13_mc"},
                               {"zoom25", "zm25_mc"},
                               {"zoom12", "zm12_mc"},
                               {"zoom34", "zm34_mc"},
                               {"zoom35", "zm35_mc"}}) {
        CloseupRow c = closeup(label, CloseupKind::Animated);
        c.clips = {clip};
        t.closeups.push_back(c);
    }

    ClipRow zm9 = dialLock("zm9_mc", "puzzle9", "puzzle47", 9);
    zm9.retire = {8};
    ClipRow zm18 = dialLock("zm18_mc", "puzzle18", "puzzle52", 18);
    zm18.compositeOf = {"i10_hit", "puzzle49"};

    ClipRow zm25;
    zm25.clip = "zm25_mc";
    zm25.kind = ClipKind::ClickOpen;
    zm25.key = "puzzle24";
    zm25.offers = {{24, "puzzle24", 2}, {25, "puzzle25", 1}};

    ClipRow door;
    door.clip = "m1door";
    door.kind = ClipKind::ClickOpen;
    door.key = "puzzle57";

    ClipRow book;
    book.clip = "in1_mc";
    book.kind = ClipKind::ClickOpen;
    book.key = "puzzle47";

    ClipRow zm22;
    zm22.clip = "zm22_mc";
    zm22.kind = ClipKind::TapSequence;
    zm22.key = "puzzle21";
    zm22.clueKey = "puzzle42";
    zm22.buttons = 2;
    zm22.sequence = {0, 2, 1, 2};
    zm22.offers = {{21, "puzzle21", 2}};

    ClipRow zm13;
    zm13.clip = "zm13_mc";
    zm13.kind = ClipKind::TapSequence;
    zm13.key = "puzzle46";
    zm13.clueKey = "puzzle40";
    zm13.buttons = 2;
    zm13.sequence = {0, 1, 1};
    zm13.finishOnFrame2 = true;
    zm13.retire = {9, 10};

    ClipRow zm12;
    zm12.clip = "zm12_mc";
    zm12.kind = ClipKind::SetDrop;
    zm12.key = "puzzle12";
    zm12.partKeys = {"i33_hit", "i34_hit"};
    zm12.handover = Handover{"puzzle61", "zoom61", "puzzle41", "zoom12"};
    zm12.offers = {{12, "puzzle12", 2}};

    ClipRow zm35;
    zm35.clip = "zm35_mc";
    zm35.kind = ClipKind::SingleDrop;
    zm35.key = "i32_hit";
    zm35.chain = ClipRow::Chain{"zoom35", "zoom34"};
    ClipRow zm34;
    zm34.clip = "zm34_mc";
    zm34.kind = ClipKind::SingleDrop;
    zm34.key = "i32_hit";
    zm34.playOnKey = true;
    zm34.endingTrigger = true;
    zm34.retire = {30};

    t.clips = {zm9, zm18, zm25, door, book, zm22, zm13, zm12, zm35, zm34};

    InnerRow inner;
    inner.label = "iner1";
    inner.clips = {"in1_mc"};
    inner.clues = {{"puzzle40", {{"puzzle9", 2}, {"puzzle10", 1}}}};
    inner.shows = {{"i1", "", {"puzzle9", 2}}};
    t.inner = {inner};

    PuzzleViewRow p61;
    p61.label = "zoom61";
    p61.clip = "puzz61";
    p61.key = "puzzle61";
    p61.backFrame = "main2";
    p61.returnLabel = "zoom12";
    p61.solveDelayMs = 300;
    p61.promotionPage = "https://www.larkmoor-games.example/play.php?games&id=7&game=one";
    PuzzleViewRow p62 = p61;
    p62.label = "zoom62";
    p62.clip = "puzz62";
    p62.key = "puzzle62";
    p62.returnOnlyWhileCurrent = false;
    p62.lockBeforeReturn = true;
    p62.stopClipWhenSolved = true;
    p62.promotionPage.clear();
    t.puzzles = {p61, p62};
    return t;
}

// The harness on the pattern scene, with sounds, effects on and 34 empty slots.
class PatternTest : public ::testing::Test {
  protected:
    void SetUp() override { buildPatternScene(*h.scene); }
    void start(GameTables tables = patternTables()) {
        for (const char* s : {"click", "itemcollect", "slide"})
            h.context->sounds().add(s, lark::SoundClip{44100, 1, {0, 0}});
        h.start(std::move(tables));
        g().effctsound = true;
        g().inventaryitemcount = kSlots;
        g().hud.mcContainer = std::make_shared<lark::MovieClip>();
        g().addChild(g().hud.mcContainer);
        for (int n = 1; n <= kSlots; ++n) {
            auto slot = h.context->library().createClip("Slot");
            slot->setName("i" + std::to_string(n));
            slot->setPosition(1200, 20.0 * n);
            slot->setVisible(false);
            g().hud.mcContainer->addChild(slot);
            g().hud.slot[n] = slot;
        }
    }
    gamecontainer& g() { return *h.game; }
    MovieClipPtr scene(const std::string& name) { return g().sceneClip(name); }
    MovieClipPtr in(const std::string& clip, const std::string& name) {
        auto c = scene(clip);
        return c ? c->child<lark::MovieClip>(name) : nullptr;
    }
    void go(const std::string& label) { g().goLabel(label); }
    void clickTimes(const lark::DisplayObjectPtr& o, int times) {
        for (int i = 0; i < times; ++i)
            h.click(o);
    }
    bool inputLocked() { return !g().gameMc->mouseChildren(); }
    // Lets the running clips play to their ends and the fly-ins land.
    void settle(double ms = 2000) { h.engine->advance(ms); }
    int stored(const std::string& key) {
        auto v = g().sharedobj.read(key);
        auto* i = v ? v->as<int>() : nullptr;
        return i ? *i : -1;
    }
    std::vector<int> heldItems() {
        std::vector<int> out;
        for (int n = 1; n <= kSlots; ++n)
            if (g().placed[n]) out.push_back(g().hud.slot[n]->currentFrame());
        return out;
    }
    int plays(const std::string& sound) {
        auto p = h.sound->played();
        return static_cast<int>(std::count(p.begin(), p.end(), sound));
    }

    Harness h;
};

}  // namespace larkmoor::testing
