// The event loop's timers and frame ticks, and time-driven tweens.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/tests/fixtures.h"

namespace lark {
namespace {

// A clock that jumps as a stalled app's would.
class JumpClock : public Clock {
  public:
    // Keeps a reference, so a test moves time by assigning its own variable. That variable must
    // outlive the engine that owns the clock.
    explicit JumpClock(double& now) : now_(now) {}
    double nowMs() const override { return now_; }
    // Tests with this clock set the time themselves and then call runDue, where the others call
    // advance.
    bool isVirtual() const override { return false; }

  private:
    double& now_;
};

// The slot has no owner to guard it, and it holds the list by reference, so the list must still
// exist whenever the slot runs.
Slot<> note(std::vector<std::string>& out, std::string line) {
    return Slot<>::unguarded(line, [&out, line] { out.push_back(line); });
}

TEST(Timers, FirstIntervalTickAtTheIntervalAndNeverSynchronous) {
    Engine engine;
    std::vector<std::string> calls;
    TimerId a = engine.setInterval(1000, note(calls, "tick"));
    TimerId b = engine.setTimeout(0, note(calls, "soon"));
    // Even a delay of 0 waits for the loop; nothing runs inside the call that sets the timer.
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(a, b);
    // Advancing by 0 still runs what is due now.
    engine.advance(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"soon"}));
    // One millisecond short of the interval, so no tick yet.
    engine.advance(999);
    EXPECT_EQ(calls.size(), 1u);
    engine.advance(1);
    // Virtual time stops at each due moment on the way, so the ticks at 2000 and 3000 both run
    // within this one call.
    engine.advance(2000);
    EXPECT_EQ(calls, (std::vector<std::string>{"soon", "tick", "tick", "tick"}));
    engine.clearTimer(a);
    EXPECT_GT(engine.setTimeout(5, note(calls, "x")), b);  // handles are never reused
    engine.advance(5000);
    // The four calls so far plus "x": the cleared interval added none in 5000 ms.
    EXPECT_EQ(calls.size(), 5u);
}

TEST(Timers, TiesRunInCreationOrderAndBeforeTheFrameTick) {
    Engine engine;
    std::vector<std::string> calls;
    auto probe = std::make_shared<Sprite>();
    engine.stage().addChild(probe);
    probe->addEventListener(EventType::EnterFrame, Listener("frame", probe, [&](const Event&) {
                                calls.push_back("frame");
                            }));
    // One frame at 24 frames per second, about 41.7 ms.
    double tick = 1000.0 / 24;
    // The interval was made first; its second run is due with the delays, so it
    // goes first however late it was put back in line.
    TimerId early = engine.setInterval(tick / 2, note(calls, "interval"));
    engine.setTimeout(tick, note(calls, "first"));
    engine.setTimeout(tick, note(calls, "second"));
    engine.advance(tick / 2);
    // The interval's first run, at half a frame, is dropped so that the list holds only what falls
    // due at the same moment.
    calls.clear();
    engine.advance(tick / 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"interval", "first", "second", "frame"}));
    engine.clearTimer(early);
}

TEST(Timers, AnIntervalThatFellBehindFiresOnceAndRebases) {
    double now = 0;
    Engine engine(std::make_unique<JumpClock>(now));
    engine.setFrameRate(1);
    int ticks = 0;
    engine.setInterval(1000, Slot<>::unguarded("t", [&] { ++ticks; }));
    // The clock jumps over the due times 1000 to 5000 in one go.
    now = 5500;
    engine.runDue();
    // Five missed runs make one call, so a stalled app isn't flooded when it wakes.
    EXPECT_EQ(ticks, 1);
    // The next run counts from the late one: 5500 + 1000 = 6500. On the old grid, 6000 would
    // already have fired here.
    now = 6400;
    engine.runDue();
    EXPECT_EQ(ticks, 1);
    now = 6500;
    engine.runDue();
    EXPECT_EQ(ticks, 2);
}

TEST(Engines, TheNewestLiveOneIsCurrentWhicheverEndsFirst) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Engine::current(), second.get());
    // The older engine's end must not clear the current one, which by now is the newer.
    first.reset();
    EXPECT_EQ(Engine::current(), second.get());
    second.reset();
    EXPECT_EQ(Engine::current(), nullptr);
}

TEST(Tweens, EndOnTheExactTargetAndCompleteOnce) {
    Engine engine;
    auto item = std::make_shared<Sprite>();
    engine.stage().addChild(item);
    int done = 0;
    // Tween durations are in seconds, while advance takes milliseconds: this one ends at 800.
    engine.tweens().start(item, TweenProperty::X, 0, 100, 0.8, Easing::Default,
                          Slot<>::unguarded("done", [&] { ++done; }));
    engine.advance(400);
    // The last tick before 400 ms is at 375, where even progress gives about 46.9; hence the
    // tolerance of 6.
    EXPECT_NEAR(item->x(), 50, 6);  // moved by the last frame tick
    // 800 ms falls between the frame ticks at about 791.7 and 833.3, and the target is still
    // expected now: the end has its own due time.
    engine.advance(400);
    EXPECT_EQ(item->x(), 100);
    EXPECT_EQ(done, 1);
    engine.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    Engine engine;
    auto item = std::make_shared<Sprite>();
    std::vector<std::string> calls;
    engine.tweens().start(item, TweenProperty::Y, 0, 100, 0.5, Easing::ExponentialOut,
                          note(calls, "old"));
    engine.tweens().start(item, TweenProperty::ScaleX, 1, 0.5, 0.5, Easing::Default,
                          note(calls, "scale"));
    engine.advance(200);
    // No start value is given: the tween takes over from wherever y is after 200 ms.
    engine.tweens().to(item, TweenProperty::Y, -50, 0.5, Easing::ExponentialOut,
                       note(calls, "new"));
    engine.advance(1000);
    // The replaced tween's completion is dropped, not called early. The scale tween on the same
    // object runs on and ends at 500 ms, before the new one at 700.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale", "new"}));
    EXPECT_EQ(item->y(), -50);  // a detached object tweens harmlessly
    EXPECT_EQ(item->scaleX(), 0.5);
}

TEST(Tweens, EachPropertyMovesOnlyItself) {
    Engine engine;
    auto item = std::make_shared<Sprite>();
    // Each property gets its own target value, so a tween that wrote to the wrong one would show
    // up below.
    engine.tweens().start(item, TweenProperty::X, 0, 1, 0.1);
    engine.tweens().start(item, TweenProperty::Y, 0, 2, 0.1);
    engine.tweens().start(item, TweenProperty::ScaleX, 0, 3, 0.1);
    engine.tweens().start(item, TweenProperty::ScaleY, 0, 4, 0.1);
    engine.tweens().start(item, TweenProperty::Alpha, 0, 0.5, 0.1);
    engine.advance(200);
    EXPECT_EQ(
        (std::vector<double>{item->x(), item->y(), item->scaleX(), item->scaleY(), item->alpha()}),
        (std::vector<double>{1, 2, 3, 4, 0.5}));
}

TEST(Tweens, EasingEndPoints) {
    EXPECT_EQ(ease(Easing::ExponentialOut, 0), 0);
    // The plain curve 1 - 2^(-10t) reaches only 1023/1024 at t = 1, so an exact 1 needs the end
    // treated separately.
    EXPECT_EQ(ease(Easing::ExponentialOut, 1), 1);
    // Halfway, 2^(-10 * 0.5) = 1/32 is left to go.
    EXPECT_DOUBLE_EQ(ease(Easing::ExponentialOut, 0.5), 1 - 1.0 / 32);
    EXPECT_DOUBLE_EQ(ease(Easing::Default, 0.25), 0.25);
}

TEST(Tweens, ADestroyedTargetEndsWithoutCompletion) {
    Engine engine;
    auto item = std::make_shared<Sprite>();
    int done = 0;
    engine.tweens().start(item, TweenProperty::Alpha, 1, 0, 0.2, Easing::Default,
                          Slot<>::unguarded("d", [&] { ++done; }));
    // A tween must not keep its target alive, so the sprite ends here. The completion slot is
    // unguarded, so only the target's end can hold it back.
    item.reset();
    engine.advance(1000);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace lark
