/*
 * Runs the demo scene without a window: the spinner must advance by itself, the button must react
 * to the pointer, and a click must roll the ball.
 */
#include <gtest/gtest.h>

#include "core/movie_clip.h"
#include "window/demo/demo_scene.h"

namespace lark {
namespace {

std::shared_ptr<MovieClip> findClip(Stage& stage, const std::string& className) {
    for (const auto& child : stage.children())
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child);
            clip && clip->className() == className)
            return clip;
    return nullptr;
}

TEST(Demo, TheClipPlaysAndTheButtonRollsTheBall) {
    Engine engine;
    SymbolLibrary library;
    demo::buildDemo(engine, library);
    Stage& stage = engine.stage();

    auto spinner = findClip(stage, "DemoSpinner");
    ASSERT_TRUE(spinner);
    // Three frames' time at 24 frames a second, 125 ms.
    engine.advance(1000.0 / 24 * 3);
    EXPECT_GT(spinner->currentFrame(), 1);

    auto button = findClip(stage, "DemoButton");
    ASSERT_TRUE(button);
    // The middle of the button's 240x70 box.
    Point centre = button->localToGlobal({120, 35});
    engine.pointer().move(centre);
    EXPECT_TRUE(engine.pointer().handCursor());
    EXPECT_EQ(button->currentFrameLabel(), "over");

    std::shared_ptr<DisplayObject> ball;
    for (const auto& child : stage.children())
        if (!child->filters().empty()) ball = child;
    ASSERT_TRUE(ball);
    double start = ball->x();
    // Neither call takes a position; they press and release where the move above left the pointer.
    engine.pointer().down();
    engine.pointer().up();
    // Longer than the roll's 0.8 seconds, so the ball should have gone from 500 to 900.
    engine.advance(1000);
    engine.tweens().update(engine.now());
    EXPECT_GT(ball->x(), start + 100);
}

}  // namespace
}  // namespace lark
