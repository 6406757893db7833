// Timeline order: scene handlers, the frame-1 scripts of fresh instances,
// nested jumps, persistence across spans and play on the frame tick.
#include <gtest/gtest.h>

#include "core/tests/fixtures.h"

namespace lark {
namespace {

using testing::place;
using testing::traceScript;
using Trace = std::vector<std::string>;

// scene: frame 1 unlabelled, 2 "roomA" (a, b), 3 "roomB" (c), 4 "roomC" (d holding
// kid, then e); keeper on 1..4.
class TimelineTest : public ::testing::Test {
  protected:
    // Symbols are built from the leaves up, because a placement needs the stored symbol of its
    // child. The scene then stands on frame 1, where only keeper is present.
    void SetUp() override {
        auto three = lib.add(testing::clipSymbol("three", 3, {{"open", 2}}));
        // The returned pointer is the stored symbol itself, so content added now still reaches the
        // instances made later.
        three->content.push_back({1, 3, testing::box(0, 0, 10, 10)});
        auto outer = testing::clipSymbol("outer", 2);
        outer.placements = {place("kid", three, 1, 1)};
        auto holder = lib.add(outer);
        auto scene = testing::clipSymbol("scene", 4, {{"roomA", 2}, {"roomB", 3}, {"roomC", 4}});
        // The order is the layer order, bottom first, and it also sets the order of the start
        // scripts. The last number is x, so a, b and c stand at 10, 20 and 30.
        scene.placements = {place("keeper", three, 1, 4), place("a", three, 2, 2, 10),
                            place("b", three, 2, 2, 20),  place("c", three, 3, 3, 30),
                            place("d", holder, 4, 4),     place("e", three, 4, 4)};
        // Must come before the add below, which stores a copy of the scene.
        scene.placements.back().playing = true;  // e starts playing, as authored
        scene.placements.back().mouseEnabled = false;
        lib.add(scene);
        clip = lib.createClip("scene");
        engine.stage().addChild(clip);
    }
    // Null when the current frame has no such child, which several tests rely on.
    MovieClipPtr child(const char* name) { return clip->child<MovieClip>(name); }
    // Binds `line` (and optionally more work) as the script of `frame` of `target`.
    void bind(const MovieClipPtr& target, int frame, std::string line,
              std::function<void()> more = {}) {
        // The scene clip owns the script whichever clip it is bound to. The line is recorded
        // before the extra work, so anything that work triggers appears after it in the trace.
        target->addFrameScript(frame, FrameScript(line, clip, [this, line, more] {
                                   trace.push_back(line);
                                   if (more) more();
                               }));
    }

    Engine engine;
    SymbolLibrary lib;
    MovieClipPtr clip;
    Trace trace;
};

// On arrival at a frame its children are built first, then the frame's own script runs, and last
// the frame-1 scripts of the new children. So a handler can find the children and bind their
// scripts in time.
TEST_F(TimelineTest, HandlerRunsBeforeTheStartScriptsItBinds) {
    bind(clip, 2, "handler", [this] {
        bind(child("a"), 1, "startA");
        bind(child("b"), 1, "startB");
    });
    ASSERT_TRUE(clip->gotoAndStop("roomA"));
    EXPECT_EQ(trace, (Trace{"handler", "startA", "startB"}));
}

TEST_F(TimelineTest, StartScriptJumpingToTheLastFrameRunsTheEndScriptBeforeTheNextSibling) {
    bind(clip, 2, "handler", [this] {
        auto a = child("a");
        // Captures a raw pointer, so that a script kept by the clip doesn't also keep the clip
        // alive.
        bind(a, 1, "startA", [a = a.get()] { a->gotoAndStop(3); });
        bind(a, 3, "endA");
        bind(child("b"), 1, "startB");
    });
    clip->gotoAndStop("roomA");
    // The jump runs the script of frame 3 inside the call, so "endA" comes before the turn passes
    // to b.
    EXPECT_EQ(trace, (Trace{"handler", "startA", "endA", "startB"}));
}

// A jump made from a start script completes before it returns. The outer jump then finds its
// children gone and gives up the rest of their start scripts.
TEST_F(TimelineTest, NestedSceneJumpDropsTheRestAndCodeAfterItSeesTheNewScene) {
    bool sawNewScene = false;
    bind(clip, 3, "handlerB");
    bind(clip, 2, "handler", [&, this] {
        // At this point the jump to roomA hasn't finished: b is still waiting for its start
        // script.
        bind(child("a"), 1, "startA", [&, this] {
            clip->gotoAndStop("roomB");
            // Read straight after the jump: the label and the children must already be those of
            // roomB.
            sawNewScene =
                clip->currentLabel() == "roomB" && child("c") && !child("a") && !child("b");
        });
        bind(child("b"), 1, "startB");
    });
    clip->gotoAndStop("roomA");
    // No "startB", since b left the stage with roomA before its turn came.
    EXPECT_EQ(trace, (Trace{"handler", "startA", "handlerB"}));
    EXPECT_TRUE(sawNewScene);
}

TEST_F(TimelineTest, FreshInstanceDetachedOrMovedMeanwhileIsSkipped) {
    bind(clip, 2, "handler", [this] {
        // Fetched up front, because b can't be looked up by name once it is removed.
        auto b = child("b");
        bind(child("a"), 1, "startA", [this, b] {
            clip->removeChild(b.get());
            // Moves a clip that isn't new. It has no script on frame 2, so the trace gains no line
            // from it.
            child("keeper")->gotoAndStop(2);
        });
        bind(b, 1, "startB");
    });
    clip->gotoAndStop("roomA");
    // Whether a new child is still in place is checked when its turn comes, not when the list is
    // made.
    EXPECT_EQ(trace, (Trace{"handler", "startA"}));
}

TEST_F(TimelineTest, StartScriptsRunParentsBeforeChildrenThenTheNextSibling) {
    bind(clip, 4, "handler", [this] {
        auto d = child("d");
        bind(d, 1, "startD");
        // The nested child exists already while the handler runs, since d is built together with
        // its own frame-1 children.
        bind(d->child<MovieClip>("kid"), 1, "startKid");
        bind(child("e"), 1, "startE");
    });
    clip->gotoAndStop("roomC");
    // The order is depth first: d, then all that is inside d, and only then its sibling e.
    EXPECT_EQ(trace, (Trace{"handler", "startD", "startKid", "startE"}));
}

TEST_F(TimelineTest, FreshInstanceSentToAnotherFrameMeanwhileIsSkipped) {
    bind(clip, 4, "handler", [this] {
        auto e = child("e");
        // The script of e's frame 2 runs at once, inside this jump and before e has had its turn.
        bind(child("d"), 1, "startD", [e] { e->gotoAndStop(2); });
        bind(e, 1, "startE");
        bind(e, 2, "e2");
    });
    clip->gotoAndStop("roomC");
    // When e's turn comes it is no longer on frame 1, so "startE" is dropped instead of running
    // late.
    EXPECT_EQ(trace, (Trace{"handler", "startD", "e2"}));
}

TEST_F(TimelineTest, FreshInstancesStartInTheirAuthoredStateEveryTime) {
    clip->gotoAndStop("roomC");
    auto e = child("e");
    // Both values come from the placement, not from the symbol, which other placements share.
    EXPECT_TRUE(e->isPlaying());
    EXPECT_FALSE(e->mouseEnabled());
    EXPECT_NE(child("d")->child<MovieClip>("kid"), nullptr);  // built recursively
    // Changes the frame, the playing flag and the mouse switch, so that anything carried over to
    // the next instance would show.
    e->gotoAndStop(3);
    e->setMouseEnabled(true);
    // Frame 3 is outside e's span, so going there lets the instance go.
    clip->gotoAndStop("roomB");
    clip->gotoAndStop("roomC");
    auto again = child("e");
    // The test still holds the old instance, so the new one can't have taken over its address.
    EXPECT_NE(again, e);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_FALSE(again->mouseEnabled());
}

TEST_F(TimelineTest, BindingAFrameAgainReplacesItsScript) {
    bind(clip, 2, "old");
    bind(clip, 2, "new");
    clip->gotoAndStop(2);
    // One script per frame and clip: the second binding takes the place of the first instead of
    // joining it.
    EXPECT_EQ(trace, (Trace{"new"}));
}

TEST_F(TimelineTest, NextAndPrevFrameArriveAndStop) {
    auto keeper = child("keeper");
    bind(keeper, 2, "two");
    bind(keeper, 3, "three");
    keeper->play();
    // Stepping stops a playing clip as well as moving it.
    keeper->nextFrame();
    EXPECT_FALSE(keeper->isPlaying());
    keeper->nextFrame();
    keeper->nextFrame();  // already on the last frame: no arrival
    keeper->prevFrame();
    EXPECT_EQ(keeper->currentFrame(), 2);
    // Each arrival runs the script, so frame 2 appears twice. The step at the last frame neither
    // wraps nor runs "three" again.
    EXPECT_EQ(trace, (Trace{"two", "three", "two"}));
}

// A child lives as long as the scene stays within its span. Keeper covers all four frames and
// keeps its changes, while a covers only frame 2 and is made anew on each return.
TEST_F(TimelineTest, InstancesPersistWhileTheirSpanHoldsAndAreFreshOnReentry) {
    auto keeper = child("keeper");
    keeper->setX(42);
    keeper->setValue("strName", std::string("k"));
    keeper->gotoAndStop(2);
    clip->gotoAndStop("roomA");
    auto a = child("a");
    a->setX(5);
    a->gotoAndStop(3);
    clip->gotoAndStop("roomB");
    EXPECT_EQ(child("a"), nullptr);
    EXPECT_EQ(a->parent(), nullptr);  // the old instance is detached, still usable
    // Moving the detached clip back to frame 1 has no effect on the instance made next.
    a->gotoAndStop(1);
    clip->gotoAndStop("roomA");
    auto fresh = child("a");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    // The authored 10, not the 5 set on the old instance.
    EXPECT_EQ(fresh->x(), 10);
    EXPECT_EQ(fresh->currentFrame(), 1);
    EXPECT_EQ(child("keeper"), keeper);
    EXPECT_EQ(keeper->x(), 42);
    // Keeper's own frame is independent of the scene's jumps.
    EXPECT_EQ(keeper->currentFrame(), 2);
    EXPECT_EQ(asText(keeper->value("strName")), "k");
}

// A jump to the frame already shown runs no script and rebuilds no child. That is what lets a
// script name its own frame without calling itself for ever.
TEST_F(TimelineTest, GoingToTheShownFrameOnlySetsThePlayingFlag) {
    int runs = 0;
    clip->addFrameScript(2, FrameScript("count", clip, [&, this] {
                             ++runs;
                             clip->gotoAndStop(2);  // its own frame: stops, never recurses
                         }));
    // The playing flag is set before the script runs, so the stop inside the script has the last
    // word.
    clip->gotoAndPlay(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(clip->isPlaying());
    auto a = child("a");
    clip->gotoAndPlay("roomA");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(clip->isPlaying());
    // The same instance as before, so the frame wasn't built again.
    EXPECT_EQ(child("a"), a);
}

TEST_F(TimelineTest, LabelsAndUnknownJumps) {
    // Frame 1 comes before the first label, so there is no nearest one to report.
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentLabel(), "roomA");
    EXPECT_EQ(clip->currentFrameLabel(), "roomA");
    auto keeper = child("keeper");
    keeper->gotoAndStop(3);
    EXPECT_EQ(keeper->currentLabel(), "open");   // nearest labelled frame before
    EXPECT_EQ(keeper->currentFrameLabel(), "");  // frame 3 itself has none
    EXPECT_FALSE(clip->gotoAndStop("RoomA"));    // labels are case-sensitive
    // A frame past the end is refused, not moved to the last one, and the clip stays where it was.
    EXPECT_FALSE(clip->gotoAndStop(9));
    EXPECT_EQ(clip->currentFrame(), 2);
}

// Authored children keep to the bottom in their layer order; those added by code stay on top and
// outlive frame changes.
TEST_F(TimelineTest, CodeAddedChildrenStayAboveAuthoredOnesAcrossFrames) {
    auto added = std::make_shared<Sprite>();
    added->setName("added");
    clip->addChild(added);
    clip->gotoAndStop("roomA");
    clip->gotoAndStop("roomB");
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->childAt(0)->name(), "keeper");
    // Built after the code's child was added, yet placed below it.
    EXPECT_EQ(clip->childAt(1)->name(), "c");
    EXPECT_EQ(clip->childAt(2), added);
}

TEST_F(TimelineTest, AnAuthoredChildMovedToAnotherClipStaysAboveItsAuthoredChildren) {
    // A second instance of the same symbol, with a keeper of its own, so two children of that name
    // end up in this clip.
    auto other = lib.createClip("scene");
    engine.stage().addChild(other);
    auto moved = child("keeper");
    // Adding a child that already has a parent moves it, and in its new clip it counts as added by
    // code.
    other->addChild(moved);
    other->gotoAndStop("roomA");
    // On top of the clip's own keeper, a and b, although a and b were created after the move.
    EXPECT_EQ(other->childAt(other->numChildren() - 1), moved);
    // Taken off and put back, an authored child is code's: it stays when its span ends.
    clip->gotoAndStop("roomB");
    auto roomB = child("c");
    clip->removeChild(roomB.get());
    clip->addChild(roomB);
    clip->gotoAndStop("roomA");
    // The span of c is frame 3 only, so as an authored child it would have been dropped on frame
    // 2.
    EXPECT_EQ(roomB->parent(), clip.get());
    EXPECT_EQ(clip->childAt(clip->numChildren() - 1), roomB);
}

// The set of playing clips is settled when a tick starts, so the result doesn't depend on which
// clip is visited first.
TEST_F(TimelineTest, PlayAdvancesOncePerTickAndStartsDuringATickWaitForTheNext) {
    auto keeper = child("keeper");
    clip->gotoAndStop("roomA");
    auto a = child("a");
    // keeper's frame-2 script starts `a`, which must not advance in the same tick.
    keeper->addFrameScript(2, FrameScript("start-a", clip, [a] { a->play(); }));
    keeper->play();
    // One frame at 24 per second, so one tick.
    engine.advance(1000.0 / 24);
    EXPECT_EQ(keeper->currentFrame(), 2);
    // Started during the tick, so its first step waits for the next one.
    EXPECT_EQ(a->currentFrame(), 1);
    engine.advance(1000.0 / 24);
    EXPECT_EQ(keeper->currentFrame(), 3);
    EXPECT_EQ(a->currentFrame(), 2);
    // A stop from the clip's own script takes effect at once; play wraps to frame 1.
    keeper->addFrameScript(1, FrameScript("stop", clip, [k = keeper.get()] { k->stop(); }));
    // The first of the two ticks wraps keeper from frame 3 to frame 1, where its script stops it.
    // Without the stop, the second would take it on to frame 2.
    engine.advance(2 * 1000.0 / 24);
    EXPECT_EQ(keeper->currentFrame(), 1);
    EXPECT_FALSE(keeper->isPlaying());
}

TEST_F(TimelineTest, DetachedAndOneFrameClipsNeverTick) {
    auto keeper = child("keeper");
    // The playing flag is kept while the clip is detached; only the ticks pass it by.
    keeper->play();
    clip->removeChild(keeper.get());
    // Time for about twelve ticks, enough to show a clip that still moved.
    engine.advance(500);
    EXPECT_EQ(keeper->currentFrame(), 1);
    // A clip made without a symbol has a single frame.
    auto single = std::make_shared<MovieClip>();
    int runs = 0;
    single->addFrameScript(1, FrameScript("one", clip, [&] { ++runs; }));
    engine.stage().addChild(single);
    single->play();
    engine.advance(500);
    // Playing a single frame must not count as arriving on it again, or its script would run on
    // each tick.
    EXPECT_EQ(runs, 0);
    clip->addChild(keeper);  // back on the stage, still playing
    engine.advance(1000.0 / 24);
    // One step from where it was left: the time spent off the stage isn't made up.
    EXPECT_EQ(keeper->currentFrame(), 2);
}

TEST_F(TimelineTest, ScriptsOfADestroyedOwnerNeverRun) {
    auto owner = std::make_shared<Sprite>();
    // Unlike the scripts bound above, this one belongs to a separate sprite, so it can lose its
    // owner while the clip lives on.
    clip->addFrameScript(2, traceScript(owner, trace, "owned"));
    owner.reset();
    clip->gotoAndStop(2);
    // The jump itself goes ahead; only the script is passed over.
    EXPECT_TRUE(trace.empty());
}

TEST(NameLookup, ChildrenFirstThenRegisteredNames) {
    Engine engine;
    auto clip = std::make_shared<MovieClip>();
    auto hud = std::make_shared<Sprite>();
    auto older = std::make_shared<Sprite>();
    clip->registerName("soundbtn", older);
    // Registering a name again replaces the earlier object.
    clip->registerName("soundbtn", hud);
    EXPECT_EQ(clip->getChildByName("soundbtn"), hud);
    auto authored = std::make_shared<Sprite>();
    authored->setName("soundbtn");
    auto second = std::make_shared<Sprite>();
    second->setName("soundbtn");
    clip->addChild(authored);
    clip->addChild(second);
    // Real children win over a registered name, and of two children with the same name the lower
    // one is found.
    EXPECT_EQ(clip->getChildByName("soundbtn"), authored);
}

TEST(StageNotices, RemovedFromStageAndPerFrameReachHiddenObjects) {
    Engine engine;
    auto parent = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    parent->addChild(leaf);
    engine.stage().addChild(parent);
    // Counts the notices that reach the leaf, which is never taken from its own parent.
    int removed = 0, frames = 0;
    leaf->addEventListener(EventType::RemovedFromStage,
                           Listener("removed", leaf, [&](const Event&) { ++removed; }));
    leaf->addEventListener(EventType::EnterFrame,
                           Listener("frame", leaf, [&](const Event&) { ++frames; }));
    // Hiding an object stops its drawing and its pointer hits, but not its frame events.
    leaf->setVisible(false);
    engine.advance(1000.0 / 24 * 3);
    EXPECT_EQ(frames, 3);
    // Removes the parent only; the notice must still go down to its descendants.
    engine.stage().removeChild(parent.get());
    EXPECT_EQ(removed, 1);
    engine.advance(1000.0 / 24 * 3);
    // No frame events reach an object that is off the stage.
    EXPECT_EQ(frames, 3);
    engine.stage().addChild(parent);
    engine.advance(1000.0 / 24);
    // The listener stayed registered while detached, so the events resume without adding it again.
    EXPECT_EQ(frames, 4);
}

}  // namespace
}  // namespace lark
