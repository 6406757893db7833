// Window input to engine input: mouse, wheel and touch mapped back through the
// exact-fit scale into stage coordinates, pointer leave, and focus changes
// delivered as deactivate and activate.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "core/engine.h"

namespace lark {

class InputMapper {
  public:
    explicit InputMapper(Engine& engine) : engine_(engine) {}

    // The window's size in the units of mouse coordinates (not drawable pixels).
    void setWindowSize(int width, int height);
    Point toStage(double windowX, double windowY) const;

    // Feeds one event to the engine; returns whether it was input it handles.
    bool handle(const SDL_Event& event);

  private:
    bool handleWindow(const SDL_WindowEvent& event);
    Point fingerToStage(const SDL_TouchFingerEvent& f) const;

    Engine& engine_;
    int width_ = 1, height_ = 1;
    // The finger that acts as the pointer; others are ignored until it lifts.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace lark
