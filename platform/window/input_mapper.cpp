/*
 * Turns SDL events into calls on the engine's pointer and active state. Mouse positions are scaled
 * from window units and finger positions from fractions, so both end in stage coordinates. One
 * finger at a time acts as the pointer, and the mouse events SDL makes from touch are dropped so
 * that a tap counts once. The window size must be set before mouse positions mean anything, and
 * size events keep it current.
 */
#include "window/input_mapper.h"

#include <algorithm>

namespace lark {

void InputMapper::setWindowSize(int width, int height) {
    // At least 1, because toStage divides by these.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Point InputMapper::toStage(double windowX, double windowY) const {
    const Stage& stage = engine_.stage();
    // A 1280x800 stage in a 640x200 window maps (320, 100) to (640, 400). Each axis has its own
    // scale, so the picture may be stretched.
    return {windowX * stage.stageWidth() / width_, windowY * stage.stageHeight() / height_};
}

Point InputMapper::fingerToStage(const SDL_TouchFingerEvent& f) const {
    // Finger positions are fractions of the window.
    const Stage& stage = engine_.stage();
    return {f.x * stage.stageWidth(), f.y * stage.stageHeight()};
}

bool InputMapper::handle(const SDL_Event& event) {
    Pointer& pointer = engine_.pointer();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touch also arrives as mouse events; the finger events carry it.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointer.move(toStage(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                pointer.downAt(toStage(event.button.x, event.button.y));
            else
                pointer.upAt(toStage(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // SDL counts a turn away from the player as positive.
            double notches = -event.wheel.preciseY;
            // A flipped direction means SDL has already reversed the sign, so it is reversed back.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            pointer.wheel(notches);
            return true;
        }
        case SDL_FINGERDOWN:
            if (finger_) return false;
            finger_ = event.tfinger.fingerId;
            pointer.downAt(fingerToStage(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion without an accepted touch is dropped too.
            if (finger_ != event.tfinger.fingerId) return false;
            pointer.move(fingerToStage(event.tfinger));
            return true;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return false;
            // Frees the place for the next touch. A second finger that was already down stays
            // ignored until it lifts and touches again, since its first touch was refused.
            finger_.reset();
            pointer.upAt(fingerToStage(event.tfinger));
            return true;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        default:
            return false;
    }
}

bool InputMapper::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE:
            engine_.pointer().leave();
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
            bool active = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Repeated focus events are still reported as handled, but the engine hears of a
            // change once.
            if (engine_.active() != active) engine_.setActive(active);
            return true;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(event.data1, event.data2);
            return true;
        default:
            return false;
    }
}

}  // namespace lark
