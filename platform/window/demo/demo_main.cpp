// larkmoor-demo: opens the window on a small demo library.
//   --frames N         quit after N display frames (for headless runs)
//   --screenshot FILE  write the last frame to a PNG file on the way out
//   --size WxH         the window's size (default 1280x800)
#include <cstdio>
#include <exception>
#include <string>

#include "core/engine.h"
#include "window/demo/demo_scene.h"
#include "window/window.h"

namespace {

struct Options {
    std::uint64_t frames = 0;
    std::string screenshot;
    int width = 1280, height = 800;
};

// Fills `out` and returns false when the usage text should be shown. A --frames value that is not
// a number, or is too large, leaves through the exception std::stoull throws.
bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that comes last has no value; it fails all three tests below and ends in the
        // final else.
        bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            out.frames = std::stoull(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            out.screenshot = argv[++i];
        } else if (arg == "--size" && hasValue) {
            // "640x480" fills both fields. "640" fills one and "0x480" gives a zero width, so both
            // are refused.
            if (std::sscanf(argv[++i], "%dx%d", &out.width, &out.height) != 2 || out.width <= 0 ||
                out.height <= 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        if (!parse(argc, argv, options)) {
            std::fprintf(stderr,
                         "usage: larkmoor-demo [--frames N] [--screenshot FILE] [--size WxH]\n");
            // 2 means a bad command line; a failure while running returns 1.
            return 2;
        }
    } catch (const std::exception&) {
        std::fprintf(stderr, "larkmoor-demo: --frames takes a whole number\n");
        return 2;
    }
    try {
        // The stage stays 1280x800 whatever --size says, because the scene is laid out for that
        // size. The engine is declared before the window, which refers to it, and so is destroyed
        // after it.
        lark::Engine engine(std::make_unique<lark::RealClock>(), 1280, 800, 24);
        lark::SymbolLibrary library;
        lark::demo::buildDemo(engine, library);
        lark::Window window(engine, {"Larkmoor Escapes — demo", options.width, options.height});
        window.setIdleMode(lark::IdleMode::KeepAwake);
        window.run(options.frames);
        // Has to come after run, when the last frame is drawn, and while the window and its
        // renderer still exist.
        if (!options.screenshot.empty()) window.renderer().writePng(options.screenshot);
        std::printf("larkmoor-demo: %llu frames shown, %llu redrawn\n",
                    static_cast<unsigned long long>(window.framesShown()),
                    static_cast<unsigned long long>(window.redraws()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larkmoor-demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
