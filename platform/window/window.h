// The app's one window (SDL2): the stage drawn into it by exact fit each
// display frame, pointer and focus input fed to the engine, the hand cursor,
// and the screensaver switch. Runs the same under SDL's offscreen driver.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/engine.h"
#include "render/renderer.h"
#include "window/input_mapper.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
struct SDL_WindowEvent;

namespace lark {

enum class IdleMode { KeepAwake, Normal };

struct WindowOptions {
    std::string title = "Larkmoor Escapes";
    int width = 1280;
    int height = 800;
    bool vsync = true;
};

class Window {
  public:
    // Throws std::runtime_error with SDL's reason when no window can be made.
    explicit Window(Engine& engine, WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One display frame: input, due loop events, tweens, redraw when anything
    // changed, and a present only when the picture changed or the window lost
    // what it showed. Returns false once the window was closed.
    bool frame();
    // Frames until the window is closed, or `maxFrames` of them (0: no limit).
    void run(std::uint64_t maxFrames = 0);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    void setIdleMode(IdleMode mode);
    IdleMode idleMode() const { return idle_; }

    const Renderer& renderer() const { return renderer_; }
    bool showingHand() const { return hand_; }
    std::uint64_t framesShown() const { return frames_; }
    std::uint64_t redraws() const { return redraws_; }
    std::uint64_t presents() const { return presents_; }

  private:
    struct SdlRelease {
        void operator()(SDL_Window* w) const;
        void operator()(SDL_Renderer* r) const;
        void operator()(SDL_Texture* t) const;
        void operator()(SDL_Cursor* c) const;
    };
    template <class T>
    using SdlPtr = std::unique_ptr<T, SdlRelease>;

    void pollEvents();
    void matchDrawableSize();
    void updateCursor();
    void present(bool redrew);
    void noteWindowEvent(const SDL_WindowEvent& event);

    Engine& engine_;
    // The video subsystem stays up for as long as this window lives.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
    } video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> sdlRenderer_;
    SdlPtr<SDL_Texture> texture_;
    SdlPtr<SDL_Cursor> arrow_, handCursor_;
    Renderer renderer_;
    InputMapper input_;
    double framePeriodMs_ = 1000.0 / 60;
    bool open_ = true;
    bool hand_ = false;
    IdleMode idle_ = IdleMode::Normal;
    // The window shows nothing of ours yet, or lost it (exposed, resized, its
    // render targets reset): the next frame presents even without a redraw.
    bool mustPresent_ = true;
    bool uploadAll_ = false;  // the texture holds none of the picture
    std::uint64_t frames_ = 0, redraws_ = 0, presents_ = 0;
    std::uint64_t frameStartTicks_ = 0;
};

}  // namespace lark
