// larkmoor-play: one game package by itself in the window, from its intro.
//   --frames N         quit after N display frames (for headless runs)
//   --screenshot FILE  write the last frame to a PNG file on the way out
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/engine.h"
#include "package/package_path.h"
#include "player/standalone_game.h"
#include "sound/mixer_backend.h"
#include "window/window.h"

namespace {

constexpr const char* kUsage =
    "usage: larkmoor-play [--frames N] [--screenshot FILE] PACKAGE\n"
    "  Plays one game package by itself in a window, from its intro screen.\n"
    "  --frames N         quit after N display frames\n"
    "  --screenshot FILE  write the last frame to a PNG file on the way out\n";

struct Options {
    std::string package;
    // 0 means no limit, so "--frames 0" plays until the window ends the loop.
    std::uint64_t frames = 0;
    std::string screenshot;
};

// Reads the arguments in any order and returns false at the first one it can't place, such as a
// second package name. An option in last place has no value, so it drops through to the
// package-name test like any other word.
bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            std::string n = argv[++i];
            // std::stoull would take "12x" as 12 and wrap "-1" to a huge count, so anything but
            // digits is turned away first.
            if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return false;
            out.frames = std::stoull(n);
        } else if (arg == "--screenshot" && hasValue) {
            out.screenshot = argv[++i];
        } else if (out.package.empty() && lark::isPackageName(arg)) {
            out.package = arg;
        } else {
            return false;
        }
    }
    return !out.package.empty();
}

}  // namespace

int main(int argc, char** argv) {
    // Help is looked for ahead of parsing, so it is printed even when the other arguments are
    // wrong.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "-h" || std::string(argv[i]) == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // The backend is in place before the engine and game exist, and the old one returns only
        // after the inner block has destroyed them.
        auto previousSound = lark::setSoundBackend(std::make_shared<lark::MixerSoundBackend>());
        int status = 0;
        {
            // Destroyed in reverse order: game, window, then the engine both were built on.
            lark::Engine engine(std::make_unique<lark::RealClock>());
            lark::Window window(engine, {"Larkmoor Escapes — " + options.package, 1280, 800});
            lark::StandaloneGame game(engine);
            game.load(options.package);
            std::uint64_t shown = 0;
            // The limit is tested before window.frame(), so with "--frames 3" a fourth frame is
            // never started.
            while ((options.frames == 0 || shown < options.frames) && window.frame()) {
                ++shown;
                // A load that ended without a package has said why in a trace.
                if (!game.loaded() && game.loader().state() == lark::PackageLoader::State::Empty) {
                    std::fprintf(stderr, "larkmoor-play: package %s did not load\n",
                                 options.package.c_str());
                    // A non-zero status also skips the screenshot below.
                    status = 1;
                    break;
                }
            }
            if (status == 0 && !options.screenshot.empty())
                window.renderer().writePng(options.screenshot);
        }
        lark::setSoundBackend(previousSound);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larkmoor-play: %s\n", e.what());
        return 1;
    }
}
