#include "window/window.h"

#include <SDL.h>

#include <stdexcept>

#include "core/trace.h"

namespace lark {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The display rate when the display does not tell.
constexpr int kDefaultRefreshHz = 60;

}  // namespace

void Window::SdlRelease::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void Window::SdlRelease::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}
void Window::SdlRelease::operator()(SDL_Texture* t) const {
    SDL_DestroyTexture(t);
}
void Window::SdlRelease::operator()(SDL_Cursor* c) const {
    SDL_FreeCursor(c);
}

Window::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start SDL video");
}

Window::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window::Window(Engine& engine, WindowOptions options)
    : engine_(engine),
      renderer_(std::max(1, options.width), std::max(1, options.height)),
      input_(engine) {
    // Offscreen there is no GPU to use: SDL's own software path spares loading
    // the system's GL stack for nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && std::string(driver) == "offscreen";
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!offscreen) {
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
        if (!sdlRenderer_)
            debugTrace(std::string("window: no accelerated renderer (") + SDL_GetError() +
                       "); drawing in software");
    }
    if (!sdlRenderer_)
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_) fail("cannot draw into the window");
    SDL_DisplayMode mode;
    int hz = SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : kDefaultRefreshHz;
    framePeriodMs_ = 1000.0 / hz;

    // System cursors are missing on some drivers; the pointer then keeps its default.
    arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    setIdleMode(IdleMode::Normal);
    matchDrawableSize();
}

Window::~Window() = default;

void Window::setIdleMode(IdleMode mode) {
    idle_ = mode;
    if (mode == IdleMode::KeepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::matchDrawableSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    input_.setWindowSize(w, h);
    int pw = 0, ph = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_.get(), &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
        pw = w;
        ph = h;
    }
    if (pw <= 0 || ph <= 0) return;  // minimised: keep the last buffer
    if (texture_ && pw == renderer_.width() && ph == renderer_.height()) return;
    renderer_.resize(pw, ph);
    mustPresent_ = true;
    // Cairo's ARGB32 is a native-endian 32-bit word, as SDL's ARGB8888 is.
    texture_.reset(SDL_CreateTexture(sdlRenderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, pw, ph));
    if (!texture_) fail("cannot make the window's texture");
    uploadAll_ = true;
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            open_ = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) noteWindowEvent(event.window);
        // The texture lost its pixels (or, with the device, itself): the whole
        // picture goes up again, into a new texture if need be.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            mustPresent_ = uploadAll_ = true;
            if (event.type == SDL_RENDER_DEVICE_RESET) texture_.reset();
        }
        input_.handle(event);
    }
}

void Window::noteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mustPresent_ = true;
            break;
        default:
            break;
    }
}

void Window::updateCursor() {
    bool hand = engine_.pointer().handCursor();
    if (hand == hand_) return;
    hand_ = hand;
    SDL_Cursor* cursor = hand ? handCursor_.get() : arrow_.get();
    if (cursor) SDL_SetCursor(cursor);
}

void Window::present(bool redrew) {
    if (!texture_) matchDrawableSize();
    if (uploadAll_) {
        const Image& image = renderer_.image();
        SDL_UpdateTexture(texture_.get(), nullptr, image.data(), image.stride());
        uploadAll_ = false;
        if (redrew) ++redraws_;
    } else if (redrew) {
        // Only the pixels the renderer changed go up to the texture.
        const Image& image = renderer_.image();
        PixelRect d = renderer_.lastDrawn();
        SDL_Rect rect{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
        const unsigned char* first =
            image.data() + static_cast<std::size_t>(d.y0) * image.stride() + d.x0 * 4;
        if (!d.empty()) SDL_UpdateTexture(texture_.get(), &rect, first, image.stride());
        ++redraws_;
    } else if (!mustPresent_) {
        return;  // the window still shows this very picture
    }
    mustPresent_ = false;
    ++presents_;
    SDL_RenderClear(sdlRenderer_.get());
    SDL_RenderCopy(sdlRenderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(sdlRenderer_.get());
}

bool Window::frame() {
    if (!open_) return false;
    frameStartTicks_ = SDL_GetTicks64();
    matchDrawableSize();
    pollEvents();
    if (!open_) return false;
    engine_.runDue();
    engine_.tweens().update(engine_.now());
    updateCursor();
    present(renderer_.render(engine_.stage()));
    ++frames_;
    // A present that waited for the display took about a period. One that came
    // back early had no vsync behind it (offscreen, some virtual displays, and
    // renderers that claim it anyway): wait out the rest of the period.
    double spent = static_cast<double>(SDL_GetTicks64() - frameStartTicks_);
    if (spent < framePeriodMs_ - 2) SDL_Delay(static_cast<Uint32>(framePeriodMs_ - spent));
    return open_;
}

void Window::run(std::uint64_t maxFrames) {
    while (frame())
        if (maxFrames != 0 && frames_ >= maxFrames) break;
}

}  // namespace lark
