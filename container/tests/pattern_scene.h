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

// Builds symbols first, then labels, then placements. Frame counts matter to the tests, which
// expect finished clips on their last frame: 5 for the locks, 6 for Set12, 3 for Book.
inline void buildPatternScene(SceneBuilder& s) {
    s.clip("Btn");
    s.clip("Btn2", 2);
    s.clip("Dial", 7);
    s.clip("Bar", 30);
    s.clip("Slot", 40);
    s.clip("Puzzle", 2);
    auto lang = s.clip("Lang", 2);
    lang->labels = {{"english", 1}, {"french", 2}};
    // Marks frame 2 on the clips that open, leaving frame 1 for the state before opening.
    const lark::FrameLabel a1{"a1", 2};
    // A Dial has seven frames, so both dials can reach the combination {3, 5} that patternTables
    // gives this lock.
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

    // zoom21 and cong get no objects below: the first only sets a clue key on entry, the second is
    // the screen the endings lead to.
    for (const char* l :
         {"main1", "main2", "zoom1", "zoom9", "zoom18", "zoom21", "zoom22", "zoom13", "zoom25",
          "zoom12", "zoom61", "zoom62", "zoom34", "zoom35", "iner1", "cong"})
        s.label(l);
    // The room: a pick-up hotspot with the item's picture, copies and a door.
    s.place("zoom1", "Btn", {"main1"}, 0, 0);
    // The name obj1 is used twice: here as the room's picture of the item, and in zoom1 as the
    // item to click. Once puzzle1 is set, both are hidden.
    s.place("obj1", "Btn", {"main1"}, 50, 0);
    s.place("m1door", "Door", {"main1"}, 600, 0);
    // Placed on both labels under one name, so the same clip row serves the room's copy and the
    // close-up.
    s.place("zm9_mc", "Lock9", {"main1", "zoom9"}, 0, 100);
    s.place("zm12_mc", "Set12", {"main1", "zoom12"}, 0, 200);
    s.place("zm22_mc", "Tap22", {"main1", "zoom22"}, 0, 300);
    s.place("zm25_mc", "Chest", {"main1", "zoom25"}, 0, 400);
    s.place("zm18_mc", "Lock18", {"main1"}, 0, 600);
    // Close-ups.
    s.place("obj1", "Btn", {"zoom1"}, 0, 0);
    // Both dial locks use this button in their close-ups. The room has none, so its copies of the
    // locks cannot be tried there.
    s.place("lock1", "Btn2", {"zoom9", "zoom18"}, 300, 100);
    // Placed separately from the room's copy because the room already has zm9_mc at y 100.
    s.place("zm18_mc", "Lock18", {"zoom18"}, 0, 100);
    s.place("loadMc1", "Bar", {"zoom22", "zoom13"}, 300, 300);
    s.place("zm13_mc", "Tap13", {"zoom13"}, 0, 300);
    s.place("zm34_mc", "Drop", {"zoom34"}, 0, 500);
    s.place("zm35_mc", "Drop", {"zoom35"}, 0, 500);
    // Puzzle views.
    for (const char* view : {"zoom61", "zoom62"}) {
        // Drops the four letters of "zoom": zoom61 gives "61", hence the clip puzz61 that the
        // puzzle row names.
        std::string n = std::string(view).substr(4);
        s.place("puzz" + n, "Puzzle", {view}, 0, 0).playing = true;
        s.place("hint_btn", "Btn2", {view}, 100, 0);
        s.place("reset_btn", "Btn", {view}, 150, 0);
        s.place("skip_btn", "Lang", {view}, 200, 0);
        s.place("mcSkip", "Panel", {view}, 300, 300);
    }
    // The inner view: a click-open book and a picture on the timeline.
    s.place("in1_mc", "Book", {"iner1"}, 0, 0);
    // Shares its name with a child of Set12 and with the first inventory slot. Look this one up on
    // the scene, and the others through their own parents.
    s.place("i1", "Btn", {"iner1"}, 100, 0);
}

inline GameTables patternTables() {
    GameTables t = minimalTables();
    t.closeups = {pickupCloseup("zoom1", "main1", 1), clueCloseup("zoom21", "main1", "puzzle42")};
    // The first pair spells out the type; the braced pairs after it are converted to that type.
    for (auto [label, clip] : {std::pair{"zoom9", "zm9_mc"},
                               {"zoom18", "zm18_mc"},
                               {"zoom22", "zm22_mc"},
                               {"zoom13", "zm13_mc"},
                               {"zoom25", "zm25_mc"},
                               {"zoom12", "zm12_mc"},
                               {"zoom34", "zm34_mc"},
                               {"zoom35", "zm35_mc"}})
        t.closeups.push_back(animatedCloseup(label, "main1", clip));
    RoomRow room =
        roomRow("main1", {"zm9_mc", "zm12_mc", "zm22_mc", "zm25_mc", "zm18_mc"}, {"m1door"});
    // Derived from the close-ups, so it must come after that list is filled.
    room.hides = pickupHides("main1", t.closeups);
    t.rooms = {room, roomRow("main2")};

    ClipRow zm35 = singleDrop("zm35_mc", 32);
    // Finishing zm35_mc in zoom35 leads on to zoom34. Both clips use item 32, so a single drop
    // sets i32_hit for both, and playOnKey lets the second start on arrival without another drop.
    zm35.chain = ClipRow::Chain{"zoom35", "zoom34"};
    ClipRow zm34 = singleDrop("zm34_mc", 32).retiring({30}).endingTheGame();
    zm34.part = SingleDropPart{.playOnKey = true};
    // The hand-over of zm12_mc, traced: with puzzle12 set and puzzle61 at 0, entering zoom12 leads
    // to zoom61. Once puzzle61 is 1, the next entry sets puzzle41 and plays the clip once from
    // frame 2 to 6; later entries rest on frame 6.
    t.clips = {
        dialLock("zm9_mc", 9, {3, 5}, "puzzle47").retiring({8}),
        dialLock("zm18_mc", 18, {3, 5}, "puzzle52", {"i10_hit", "puzzle49"}),
        clickOpen("zm25_mc", 24).alsoOffering(25),
        clickOpen("m1door", "puzzle57"),
        clickOpen("in1_mc", "puzzle47"),
        tapSequence("zm22_mc", 21, 2, {2, 1, 2}, "puzzle42"),
        tapSequence("zm13_mc", "puzzle46", 2, {1, 1}, "puzzle40", true).retiring({9, 10}),
        setDrop("zm12_mc", 12, {33, 34}, Handover{"puzzle61", "zoom61", "puzzle41", "zoom12"}),
        zm35,
        zm34,
    };

    InnerRow inner;
    inner.label = "iner1";
    inner.clips = {"in1_mc"};
    // A pick-up key is 1 when its lock is open and 2 once the item is taken. Clue puzzle40
    // therefore waits until item 9 is taken and puzzle10 is 1; with puzzle9 at 1 it stays unset.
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
    // Copied once p61 is complete, so the back room, return label and 300 ms delay carry over. The
    // lines below turn the return options the other way and leave the promotion page empty.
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
    // Only builds the scene. A test can still place more objects or change the tables before it
    // calls start.
    void SetUp() override { buildPatternScene(*h.scene); }
    void start(GameTables tables = patternTables()) {
        for (const char* s : {"click", "itemcollect", "slide"})
            h.context->sounds().add(s, lark::SoundClip{44100, 1, {0, 0}});
        // Must come before any use of g(), which dereferences the game. The slots are added
        // afterwards, so a test enters its first label only once start has returned.
        h.start(std::move(tables));
        g().effctsound = true;
        g().inventaryitemcount = kSlots;
        g().hud.mcContainer = std::make_shared<lark::MovieClip>();
        g().addChild(g().hud.mcContainer);
        // Slots count from 1 and are named "i1", "i2" and so on. A slot's frame number is its item
        // number, which is why the Slot symbol needs more frames than the highest item, 34.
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
    MovieClipPtr scene(const std::string& name) { return g().sceneOrRegisteredClip(name); }
    // Gives null when the scene lacks the clip, so go to a label that shows it before using the
    // result.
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
    // Reads the saved store, not the live key. A missing or non-integer value gives -1, which
    // keeps "never saved" apart from a saved 0.
    int stored(const std::string& key) {
        auto v = g().sharedobj.read(key);
        auto* i = v ? v->as<int>() : nullptr;
        return i ? *i : -1;
    }
    // Lists items in slot order, skipping slots not marked as placed, whatever frame they rest on.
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
