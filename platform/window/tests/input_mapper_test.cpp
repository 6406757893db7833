/*
 * Feeds hand-made SDL events to the mapper and checks what reaches the engine, either as the
 * pointer's position or as events seen by listeners. The fixture places one button on the stage
 * and records its press, release and click together with the stage's focus and leave events in a
 * single list, so the tests can check order as well as content. No window is opened.
 */
#include "window/input_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"

namespace lark {
namespace {

// The default `which` of 0 stands for a real mouse; tests pass SDL_TOUCH_MOUSEID for events made
// from touch.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a size change, d1 is the width and d2 the height.
SDL_Event windowEvent(Uint8 kind, int d1 = 0, int d2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = d1;
    e.window.data2 = d2;
    return e;
}

// A 1280x800 stage shown in a 640x200 window: x halves, y quarters.
class InputMapperTest : public ::testing::Test {
  protected:
    InputMapperTest() : mapper(engine) {
        mapper.setWindowSize(640, 200);
        button = std::make_shared<Sprite>();
        Graphic g;
        g.box = Rect::of(0, 0, 100, 100);
        g.fill = Color{};
        button->setGraphics({g});
        // The button covers 600 to 700 across and 400 to 500 down in stage units, which is 300 to
        // 350 by 100 to 125 in the window.
        button->setPosition(600, 400);
        engine.stage().addChild(button);
        for (EventType t : {EventType::Press, EventType::Release, EventType::Click})
            button->addEventListener(
                t, Listener::unguarded(std::to_string(int(t)),
                                       [this](const Event& e) { seen.push_back(e.type); }));
        for (EventType t : {EventType::Activate, EventType::Deactivate, EventType::PointerLeave})
            engine.stage().addEventListener(
                t, Listener::unguarded(std::to_string(int(t)),
                                       [this](const Event& e) { seen.push_back(e.type); }));
    }
    // Declared before the mapper, which is built with a reference to it.
    Engine engine;
    InputMapper mapper;
    std::shared_ptr<Sprite> button;
    std::vector<EventType> seen;
};

TEST_F(InputMapperTest, MouseMapsThroughTheInverseScale) {
    mapper.handle(mouseMotion(320, 100));
    EXPECT_EQ(engine.pointer().position(), (Point{640, 400}));
    mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 310, 110));  // stage (620, 440)
    mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 340, 120));    // stage (680, 480)
    // Press and release land on different points of the same button, which still makes a click.
    EXPECT_EQ(seen, (std::vector{EventType::Press, EventType::Release, EventType::Click}));
    // Right button and a button outside the object do nothing there.
    seen.clear();
    EXPECT_FALSE(mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 310, 110, 0, SDL_BUTTON_RIGHT)));
    // Stage (20, 40), well away from the button.
    mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputMapperTest, TheWheelTurnsOverWhatThePointerIsOnTowardThePlayerAsPositive) {
    std::vector<double> notches;
    button->addEventListener(EventType::Wheel, Listener::unguarded("wheel", [&](const Event& e) {
                                 notches.push_back(e.wheel);
                             }));
    // The wheel event carries no position here, so this move decides which object gets it.
    mapper.handle(mouseMotion(310, 110));  // on the button
    auto wheel = [](float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        return e;
    };
    EXPECT_TRUE(mapper.handle(wheel(1)));  // away from the player
    mapper.handle(wheel(-2));
    mapper.handle(wheel(1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_FALSE(mapper.handle(wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)));
    // A turn of 1 away from the player gives -1, -2 gives 2, and the flipped 1 stays 1. The wheel
    // event made from touch adds nothing.
    EXPECT_EQ(notches, (std::vector<double>{-1, 2, 1}));
}

TEST_F(InputMapperTest, ANewWindowSizeChangesTheMapping) {
    // The window now matches the stage, so positions pass through unchanged.
    mapper.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 800));
    mapper.handle(mouseMotion(320, 100));
    EXPECT_EQ(engine.pointer().position(), (Point{320, 100}));
}

TEST_F(InputMapperTest, TouchDrivesThePointerOnceAndOneFingerAtATime) {
    mapper.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.55f));  // stage (640, 440)
    // The expected y starts from the same float as the event, because 0.55f is not exactly 0.55
    // and 440 would not compare equal.
    EXPECT_EQ(engine.pointer().position(), (Point{640, 0.55f * 800.0}));
    // The mouse events SDL makes from the touch are not a second press.
    EXPECT_FALSE(mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 110, SDL_TOUCH_MOUSEID)));
    // Finger 8 is refused while finger 7 is down; if it were let through, it would drag the
    // pointer to the corner.
    EXPECT_FALSE(mapper.handle(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f)));
    EXPECT_FALSE(mapper.handle(finger(SDL_FINGERMOTION, 8, 0.0f, 0.0f)));
    // Stage (652.8, 448) or very near it, still on the button, so lifting there completes the
    // click.
    mapper.handle(finger(SDL_FINGERMOTION, 7, 0.51f, 0.56f));
    mapper.handle(finger(SDL_FINGERUP, 7, 0.51f, 0.56f));
    EXPECT_EQ(seen, (std::vector{EventType::Press, EventType::Release, EventType::Click}));
    EXPECT_FALSE(engine.pointer().isDown());
}

TEST_F(InputMapperTest, FocusChangesReachTheStageOnlyOnAChange) {
    // Each focus event comes twice, yet one Deactivate and one Activate are expected. The first
    // counts as a change because the engine starts out active.
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST,
                       SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED})
        mapper.handle(windowEvent(kind));
    mapper.handle(mouseMotion(10, 10));
    mapper.handle(windowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(seen,
              (std::vector{EventType::Deactivate, EventType::Activate, EventType::PointerLeave}));
}

}  // namespace
}  // namespace lark
