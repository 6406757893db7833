// larkmoor-escapes: the app. The launcher's menu in a landscape window on the
// real clock; focus lost and regained reach it as deactivate and activate.
//   --frames N         quit after N display frames (for headless runs)
//   --screenshot FILE  write the last frame to a PNG file on the way out
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "ads/simulated_ad_network.h"
#include "core/engine.h"
#include "launcher/launcher.h"
#include "sound/mixer_backend.h"
#include "window/window.h"

namespace {

constexpr const char* kUsage =
    "usage: larkmoor-escapes [--frames N] [--screenshot FILE]\n"
    "  Opens the launcher's game-select menu in a window.\n"
    "  --frames N         quit after N display frames\n"
    "  --screenshot FILE  write the last frame to a PNG file on the way out\n";

struct Options {
    std::uint64_t frames = 0;
    std::string screenshot;
};

enum class Parsed { Run, Help, Bad };

Parsed parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") return Parsed::Help;
        if (arg == "--frames" && hasValue) {
            std::string n = argv[++i];
            if (n.empty() || n.size() > 12 ||
                n.find_first_not_of("0123456789") != std::string::npos)
                return Parsed::Bad;
            out.frames = std::stoull(n);
        } else if (arg == "--screenshot" && hasValue) {
            out.screenshot = argv[++i];
        } else {
            return Parsed::Bad;
        }
    }
    return Parsed::Run;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    switch (parse(argc, argv, options)) {
        case Parsed::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case Parsed::Bad:
            std::fputs(kUsage, stderr);
            return 2;
        case Parsed::Run:
            break;
    }
    try {
        auto previousSound = lark::setSoundBackend(std::make_shared<lark::MixerSoundBackend>());
        {
            lark::Engine engine(std::make_unique<lark::RealClock>());
            lark::Window window(engine, {"Larkmoor Escapes", 1280, 800});
#ifdef LARKMOOR_SIMULATED_ADS
            auto previousAds =
                lark::setAdNetwork(std::make_shared<lark::SimulatedAdNetwork>(engine));
#endif
            // The window is landscape and always stretches the stage to fit exactly.
            larkmoor::LauncherOptions launcherOptions;
            launcherOptions.services.setIdleMode = [&window](lark::IdleMode mode) {
                window.setIdleMode(mode);
            };
            larkmoor::Launcher launcher(engine, launcherOptions);
            window.run(options.frames);
            if (!options.screenshot.empty()) window.renderer().writePng(options.screenshot);
            launcher.close();
#ifdef LARKMOOR_SIMULATED_ADS
            lark::setAdNetwork(previousAds);
#endif
        }
        lark::setSoundBackend(previousSound);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larkmoor-escapes: %s\n", e.what());
        return 1;
    }
}
