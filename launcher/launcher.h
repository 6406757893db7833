// The launcher as a library: its authored clips built from its embedded
// assets, the shell put on the engine's stage with the engine's frame rate and
// stage size its own, and a close that unloads a loaded game first. Used by
// the app and by the scenario runner's launcher mode.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/engine.h"
#include "core/symbol.h"
#include "launcher/ad_mob_push_example.h"

namespace larkmoor {

struct LauncherOptions {
    ShellServices services;
    // The packages behind the three game buttons.
    std::array<std::string, 3> packages{"G1", "G2", "G3"};
};

class Launcher {
  public:
    // Throws std::runtime_error listing the errors of a broken library.
    Launcher(lark::Engine& engine, LauncherOptions options);
    // Closes.
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    AdMobPushExample& shell() { return *shell_; }
    // Unloads a loaded or loading game, then takes the shell off the stage.
    // Call it between loop events.
    void close();

  private:
    lark::Engine& engine_;
    LauncherOptions options_;
    lark::SymbolLibrary library_;
    std::shared_ptr<AdMobPushExample> shell_;
};

}  // namespace larkmoor
