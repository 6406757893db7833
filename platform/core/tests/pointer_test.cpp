// Pointer targeting through the input switches, listener rules, bubbling,
// clicks, over/out and the stage's release and leave.
#include <gtest/gtest.h>

#include <functional>

#include "core/engine.h"
#include "core/tests/fixtures.h"

namespace lark {
namespace {

using testing::box;

// The name is what the tests compare, since targets and recorded lines are reported by name.
std::shared_ptr<Sprite> sprite(const char* name, Graphics g = {}) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setGraphics(std::move(g));
    return s;
}

// scene (0..400 square background)
//   btn (10,10 50x50) with a text field on it
//   under, cover (both 100,100 100x100; cover's own switch off)
//   group (children switch off) with inner (300,10 50x50)
//   hidden (300,300 50x50, invisible)
struct Scene {
    // Declared first so that it is built before the objects and destroyed after them.
    Engine engine;
    std::shared_ptr<Sprite> scene = sprite("scene", {box(0, 0, 400, 400)});
    std::shared_ptr<Sprite> btn = sprite("btn", {box(10, 10, 50, 50)});
    std::shared_ptr<TextField> text =
        std::make_shared<TextField>("Play", TextStyle{}, Rect::of(10, 10, 50, 50));
    std::shared_ptr<Sprite> under = sprite("under", {box(100, 100, 100, 100)});
    std::shared_ptr<Sprite> cover = sprite("cover", {box(100, 100, 100, 100)});
    std::shared_ptr<Sprite> group = sprite("group");
    std::shared_ptr<Sprite> inner = sprite("inner", {box(300, 10, 50, 50)});
    std::shared_ptr<Sprite> hidden = sprite("hidden", {box(300, 300, 50, 50)});

    // Later children lie on top, so cover is above under, and the text is above its button's own
    // drawing.
    Scene() {
        engine.stage().addChild(scene);
        btn->addChild(text);
        cover->setMouseEnabled(false);
        group->setMouseChildren(false);
        group->addChild(inner);
        hidden->setVisible(false);
        for (auto& c : {btn, under, cover, group, hidden})
            scene->addChild(c);
    }
    // Where no other object is hit the target is the stage itself, so there is a name to read even
    // outside the scene.
    std::string targetName(Point p) { return engine.pointer().targetAt(p)->name(); }
    // Both switches are needed: with only the scene's own switch off, its children would still
    // take hits.
    void lock() {
        scene->setMouseEnabled(false);
        scene->setMouseChildren(false);
    }
};

// A hit goes to the topmost visible object that accepts it. An object's own switch takes just that
// object out, while its children switch hands the descendants' hits to the object itself.
TEST(PointerTargeting, InputSwitchesAndVisibility) {
    struct Case {
        const char* what;
        // An empty setup means the scene is tested as built.
        std::function<void(Scene&)> setup;
        Point at;
        const char* expected;
    };
    const Case cases[] = {
        {"text passes its hit to the clip holding it", {}, {20, 20}, "btn"},
        {"own switch off falls through to what lies beneath", {}, {150, 150}, "under"},
        {"children switch off takes the descendants' hits", {}, {310, 20}, "group"},
        {"hidden objects take nothing", {}, {310, 310}, "scene"},
        {"empty space of the scene", {}, {390, 390}, "scene"},
        {"outside everything", {}, {900, 700}, "stage"},
        {"locked scene lets everything through", [](Scene& s) { s.lock(); }, {20, 20}, "stage"},
        {"a text on a clip whose own switch is off",
         [](Scene& s) { s.btn->setMouseEnabled(false); },
         {20, 20},
         "scene"},
        {"children of a clip whose own switch is off still take hits",
         [](Scene& s) { s.group->setMouseEnabled(false), s.group->setMouseChildren(true); },
         {310, 20},
         "inner"},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one setup from affecting the next.
        Scene s;
        // Calling an empty std::function throws, so cases without a setup are skipped here.
        if (c.setup) c.setup(s);
        EXPECT_EQ(s.targetName(c.at), c.expected) << c.what;
    }
}

// Records "<event> <target>@<registered-on>" lines.
struct Recorder {
    std::vector<std::string> lines;
    Listener on(const std::shared_ptr<DisplayObject>& owner, const std::string& tag) {
        // The listener points back at this recorder, so the recorder must stay in place while
        // events can still arrive. The tag is both the listener's name and the first word of the
        // line.
        return Listener(tag, owner, [this, tag](const Event& e) {
            lines.push_back(tag + " " + e.target->name() + "@" + e.currentTarget->name());
        });
    }
};

// A click needs press and release on the same target. It is sent after the release has bubbled all
// the way up, so the stage hears the release before the button hears the click.
TEST(PointerEvents, BubbleToTheStageAndClickOnlyOnTheSameObject) {
    Scene s;
    Recorder r;
    s.btn->addEventListener(EventType::Click, r.on(s.btn, "click"));
    s.scene->addEventListener(EventType::Click, r.on(s.scene, "click"));
    // The listener is on the stage but owned by the scene: the owner only decides how long it may
    // run, and the recorded name after the @ is where it was registered.
    s.engine.stage().addEventListener(EventType::Release, r.on(s.scene, "release"));
    s.engine.pointer().downAt({20, 20});
    s.engine.pointer().upAt({20, 20});
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"release btn@stage", "click btn@btn", "click btn@scene"}));
    r.lines.clear();
    s.engine.pointer().downAt({20, 20});
    // The point lies in both cover and under, but cover's own switch is off, so under gets the
    // release. It isn't the pressed button, so there is no click.
    s.engine.pointer().upAt({150, 150});  // released elsewhere: no click
    EXPECT_EQ(r.lines, (std::vector<std::string>{"release under@stage"}));
}

TEST(PointerEvents, TheWheelBubblesFromWhatThePointerIsOnWithItsNotches) {
    Scene s;
    std::vector<std::string> heard;
    for (auto o : {s.btn, s.scene})
        o->addEventListener(
            EventType::Wheel,
            Listener::unguarded("wheel", [&heard, at = o->name()](const Event& e) {
                heard.push_back(e.target->name() + "@" + at + " " + std::to_string(int(e.wheel)));
            }));
    // The wheel call carries no point; it goes to whatever the last move left under the pointer.
    s.engine.pointer().move({20, 20});
    s.engine.pointer().wheel(-2);
    // The target stays the button on the way up, and the sign and count of the notches arrive
    // unchanged.
    EXPECT_EQ(heard, (std::vector<std::string>{"btn@btn -2", "btn@scene -2"}));
    heard.clear();
    s.engine.pointer().leave();  // a wheel outside the stage reaches nothing
    s.engine.pointer().wheel(1);
    EXPECT_TRUE(heard.empty());
}

TEST(PointerEvents, StageHearsReleasesUnderTheInputLockAndLeaves) {
    Scene s;
    Recorder r;
    s.btn->addEventListener(EventType::Press, r.on(s.btn, "press"));
    s.engine.stage().addEventListener(EventType::Release, r.on(s.scene, "release"));
    s.engine.stage().addEventListener(EventType::PointerLeave, r.on(s.scene, "leave"));
    // The lock comes after the listeners are in place, so the missing "press" line below is due to
    // the lock and not to a missing listener.
    s.lock();
    s.engine.pointer().downAt({20, 20});
    s.engine.pointer().up();
    // Pressed again at the last known point, so that the leave happens while the button is down.
    s.engine.pointer().down();
    s.engine.pointer().leave();
    // The first press ends in a release. The second ends in the leave alone, which also clears the
    // pressed state without sending a release.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"release stage@stage", "leave stage@stage"}));
    EXPECT_FALSE(s.engine.pointer().isDown());
}

// The listeners of the whole path are fixed when the event starts. Those added while it runs wait
// for the next event, and those removed still run this time, both on the target and on objects the
// event has yet to reach.
TEST(PointerEvents, ListenerRules) {
    Scene s;
    std::vector<std::string> calls;
    auto& btn = *s.btn;
    Listener second("second", s.btn, [&](const Event&) { calls.push_back("second"); });
    Listener late("late", s.btn, [&](const Event&) { calls.push_back("late"); });
    // The same holds further up the path the event bubbles along.
    Listener aboveLate("aboveLate", s.btn, [&](const Event&) { calls.push_back("aboveLate"); });
    // Registered on the parent, and removed by the button's listener before the event bubbles this
    // far.
    s.scene->addEventListener(EventType::Press, Listener("aboveGone", s.btn, [&](const Event&) {
                                  calls.push_back("aboveGone");
                              }));
    btn.addEventListener(EventType::Press, Listener("first", s.btn, [&](const Event&) {
                             calls.push_back("first");
                             btn.addEventListener(EventType::Press, late);  // from the next event
                             btn.removeEventListener(EventType::Press, "second");  // still runs now
                             s.scene->addEventListener(EventType::Press, aboveLate);
                             s.scene->removeEventListener(EventType::Press, "aboveGone");
                         }));
    btn.addEventListener(EventType::Press, second);
    btn.addEventListener(EventType::Press, second);  // already there: no-op
    // Removing a name that isn't registered does nothing.
    btn.removeEventListener(EventType::Press, "absent");
    s.engine.pointer().downAt({20, 20});
    // Just one "second" although it was added twice, and it runs after its removal, as does
    // "aboveGone". Neither of the late ones is here yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "aboveGone"}));
    calls.clear();
    s.engine.pointer().up();
    s.engine.pointer().down();
    // Now the removals and additions have taken effect. The first listener adds the late ones
    // again, but they are already there, so each runs once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late", "aboveLate"}));
}

TEST(PointerEvents, OverAndOutAlsoWhenTheSceneChangesUnderAStillPointer) {
    Scene s;
    Recorder r;
    s.btn->addEventListener(EventType::Over, r.on(s.btn, "over"));
    s.btn->addEventListener(EventType::Out, r.on(s.btn, "out"));
    s.btn->setHandCursor(true);
    s.engine.pointer().move({20, 20});
    // Still inside the button, so no second "over" is sent.
    s.engine.pointer().move({30, 30});
    EXPECT_TRUE(s.engine.pointer().handCursor());
    // Hides the button under a pointer that doesn't move again.
    s.btn->setVisible(false);
    // One frame tick looks for the target afresh; that is what sends the "out" and drops the hand
    // cursor.
    s.engine.advance(1000.0 / 24);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"over btn@btn", "out btn@btn"}));
    EXPECT_FALSE(s.engine.pointer().handCursor());
}

TEST(PointerEvents, HandlersOfDestroyedOwnersNeverRun) {
    Scene s;
    int calls = 0;
    // The owner is not on the stage and has nothing to do with the event; it only limits the
    // listener's life.
    auto owner = std::make_shared<Sprite>();
    s.engine.stage().addEventListener(EventType::Release,
                                      Listener("gone", owner, [&](const Event&) { ++calls; }));
    owner.reset();
    s.engine.pointer().downAt({20, 20});
    s.engine.pointer().up();
    // The release did reach the stage, but a listener whose owner is gone is passed over.
    EXPECT_EQ(calls, 0);
    // The sweep takes the dead listener off the list, so the stage no longer counts as having one.
    s.engine.sweep();
    EXPECT_FALSE(s.engine.stage().hasEventListener(EventType::Release));
}

}  // namespace
}  // namespace lark
