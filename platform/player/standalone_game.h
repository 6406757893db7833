// One game package run by itself, from its intro: loaded from beside the
// executable and, once loaded, its scene timeline sent to its "add" label
// (the package stops the timeline on frame 1 and waits for that).
#pragma once

#include <string>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "package/package_loader.h"

namespace lark {

class StandaloneGame {
  public:
    // Puts a package loader on the engine's stage.
    explicit StandaloneGame(Engine& engine);
    // Unloads the package and takes the loader off the stage.
    ~StandaloneGame();
    StandaloneGame(const StandaloneGame&) = delete;
    StandaloneGame& operator=(const StandaloneGame&) = delete;

    // Starts loading; the package appears on a later loop event.
    void load(const std::string& package);
    void unload();
    bool loaded() const { return loader_->state() == PackageLoader::State::Loaded; }
    PackageLoader& loader() { return *loader_; }
    // The loaded package's gamecontainer.gameMc, or null.
    MovieClipPtr sceneTimeline() const;

  private:
    Engine& engine_;
    PackageLoaderPtr loader_;
};

// gamecontainer.gameMc below a package's root, or null.
MovieClipPtr sceneTimelineOf(const PackageLoader& loader);

}  // namespace lark
