/*
 * Runs windows under SDL's offscreen driver by default and checks them through their counters, the
 * rendered pixels and SDL's own state. A typical test builds a Window on the fixture's engine,
 * changes the stage, the clock or SDL's event queue, then calls frame() or run() so the change
 * takes effect. The window must exist before events are pushed, since its constructor starts SDL's
 * event subsystem.
 */
#include "window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lark {
namespace {

class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Headless unless a driver was chosen on purpose.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // The 1280 x 800 stage sets the scale: a 640 x 200 window halves x and quarters y.
    WindowTest() : engine(makeClock(), 1280, 800) {
        target = std::make_shared<Sprite>();
        Graphic g;
        g.box = Rect::of(0, 0, 200, 200);
        g.fill = Color{200, 30, 30, 1};
        target->setGraphics({g});
        target->setPosition(400, 200);
        target->setHandCursor(true);
        engine.stage().addChild(target);
    }
    std::unique_ptr<Clock> makeClock() {
        auto c = std::make_unique<VirtualClock>();
        clock = c.get();
        return c;
    }
    // SDL_PushEvent returns 1 only when the event was queued; 0 means filtered out, a negative
    // value an error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void moveTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    // Must stay declared before engine: makeClock() sets it while engine is being initialised, and
    // a later declaration would reset it to null afterwards. The engine is handed the clock
    // itself.
    VirtualClock* clock = nullptr;
    Engine engine;
    std::shared_ptr<Sprite> target;
};

TEST_F(WindowTest, DrawsTheStageByExactFitAndOnlyWhenItChanged) {
    Window window(engine, {"test", 640, 200, false});
    ASSERT_TRUE(window.frame());
    EXPECT_EQ(window.renderer().width(), 640);
    EXPECT_EQ(window.renderer().height(), 200);
    // The sprite covers stage 400..600 x 200..400: window 200..300 x 50..100.
    EXPECT_EQ(window.renderer().image().pixel(250, 75), (Rgba{200, 30, 30, 255}));
    // Window x 310 is stage x 620, just past the sprite's right edge at 600, so the white
    // background shows.
    EXPECT_EQ(window.renderer().image().pixel(310, 75), (Rgba{255, 255, 255, 255}));
    window.frame();
    window.frame();
    EXPECT_EQ(window.redraws(), 1u);
    target->setX(0);
    window.frame();
    EXPECT_EQ(window.redraws(), 2u);
    // Frames count even when nothing is redrawn: four frames, two redraws.
    EXPECT_EQ(window.framesShown(), 4u);
}

TEST_F(WindowTest, PresentsOnlyANewPictureOrOneTheWindowLost) {
    Window window(engine, {"test", 320, 200, false});
    window.run(5);
    EXPECT_EQ(window.presents(), 1u);  // the still stage is shown once
    target->setX(10);
    window.frame();
    EXPECT_EQ(window.presents(), 2u);
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = 320;
        e.window.data2 = 200;
        push(e);
        std::uint64_t before = window.presents();
        window.run(3);
        EXPECT_EQ(window.presents(), before + 1) << int(what);
    }
    // The renderer's textures lost, or the renderer itself: the picture goes up again.
    for (Uint32 what : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event e{};
        e.type = what;
        push(e);
        std::uint64_t before = window.presents();
        window.run(3);
        EXPECT_EQ(window.presents(), before + 1) << what;
    }
    // The two redraws are the first frame and the setX. A lost picture is uploaded again from the
    // image the renderer still holds, which adds a present but no redraw.
    EXPECT_EQ(window.redraws(), 2u);
}

TEST_F(WindowTest, TheHandCursorFollowsTheObjectUnderThePointer) {
    Window window(engine, {"test", 640, 400, false});
    moveTo(250, 150);  // stage (500, 300): on the sprite
    window.frame();
    EXPECT_TRUE(window.showingHand());
    // Stage (20, 20), clear of the sprite. One frame is enough, as events are polled before the
    // cursor is updated.
    moveTo(10, 10);
    window.frame();
    EXPECT_FALSE(window.showingHand());
}

TEST_F(WindowTest, RunsTheLoopAndTweensEachFrame) {
    Window window(engine, {"test", 320, 200, false});
    int ticks = 0;
    engine.setInterval(10, Slot<>::unguarded("tick", [&ticks] { ++ticks; }));
    engine.tweens().start(target, TweenProperty::X, 0, 100, 1.0);
    window.run(3);
    EXPECT_EQ(window.framesShown(), 3u);
    EXPECT_EQ(ticks, 0);  // the clock stood still
    clock->set(500);
    window.frame();
    // The checks are loose on purpose of timing: at least one tick, and x strictly between the
    // tween's ends.
    EXPECT_GE(ticks, 1);
    EXPECT_GT(target->x(), 0);
    EXPECT_LT(target->x(), 100);
}

TEST_F(WindowTest, IdleModeSwitchesTheScreensaver) {
    Window window(engine, {"test", 320, 200, false});
    // SDL disables the screensaver by default, so this holds because the constructor sets
    // IdleMode::Normal.
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    window.setIdleMode(IdleMode::KeepAwake);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    window.setIdleMode(IdleMode::Normal);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST_F(WindowTest, ClosingEndsTheRun) {
    Window window(engine, {"test", 320, 200, false});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    window.run();  // returns at once instead of running forever
    EXPECT_FALSE(window.isOpen());
    // A closed window returns false before doing any work.
    EXPECT_FALSE(window.frame());
}

TEST_F(WindowTest, NoVideoIsAClearError) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    std::string chosen = before ? before : "offscreen";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        // Throws from the video subsystem member, before any SDL window is created.
        Window window(engine, {"test", 320, 200, false});
        ADD_FAILURE() << "a window without a video driver";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot start SDL video"), std::string::npos)
            << e.what();
    }
    // Puts the driver back for windows that later tests open in this process.
    setenv("SDL_VIDEODRIVER", chosen.c_str(), 1);
}

}  // namespace
}  // namespace lark
