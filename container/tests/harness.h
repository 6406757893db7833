// A game container on a virtual clock for the container's tests: a scene
// timeline built in code, recording sound, pages and banners, and a save store
// in a fresh folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/recording_ad_portal.h"
#include "container/gamecontainer.h"
#include "core/engine.h"
#include "package/package_context.h"
#include "pages/page_opener.h"
#include "sound/recording_backend.h"

namespace larkmoor::testing {

// Frames of the scene timeline, in order, each with a label, and children
// placed on frame spans. Symbols are made as they are named.
class SceneBuilder {
  public:
    explicit SceneBuilder(lark::SymbolLibrary& library);
    // Appends a frame with this label; returns its number.
    int label(const std::string& name);
    // A clip symbol of `frames` frames (a box drawn on every frame), made once.
    std::shared_ptr<lark::Symbol> clip(const std::string& className, int frames = 1,
                                       double width = 40, double height = 40);
    // Places `name` (of symbol `className`) on the frames of `labels`.
    lark::Placement& place(const std::string& name, const std::string& className,
                           const std::vector<std::string>& labels, double x = 0, double y = 0);
    // Places `name` on every frame from `fromLabel` to the end.
    lark::Placement& placeFrom(const std::string& name, const std::string& className,
                               const std::string& fromLabel, double x = 0, double y = 0);
    // Adds a child to a clip symbol (spans all its frames).
    void addChild(const std::string& parentClass, const std::string& name,
                  const std::string& className, double x = 0, double y = 0);
    lark::Symbol& scene() { return *scene_; }
    // Finishes the scene symbol `gameMc` and the container symbol `gamecontainer`.
    void finish();

  private:
    int frameOf(const std::string& label) const;
    lark::SymbolLibrary& library_;
    std::shared_ptr<lark::Symbol> scene_;
    std::vector<std::string> labels_;
};

struct Harness {
    Harness();
    ~Harness();
    // Builds the container from `tables` and the scene the builder made; runs
    // the frame-1 scripts as a package load does.
    void start(GameTables tables);
    // The same for a library loaded into the context instead of the builder's scene.
    void startLoaded(GameTables tables);
    // Press and release at the centre of an object, through the pointer.
    void click(const lark::DisplayObjectPtr& object);
    void press(const lark::DisplayObjectPtr& object);
    void release();
    lark::Point centre(const lark::DisplayObjectPtr& object) const;

    std::filesystem::path dataDir;
    std::unique_ptr<lark::Engine> engine;
    std::unique_ptr<lark::PackageContext> context;
    std::shared_ptr<lark::RecordingSoundBackend> sound;
    std::shared_ptr<lark::RecordingPageOpener> pages;
    std::shared_ptr<lark::RecordingAdPortal> portal;
    std::unique_ptr<SceneBuilder> scene;
    std::shared_ptr<gamecontainer> game;
};

// Tables with the first game's label and key lists and nothing else.
GameTables minimalTables();

}  // namespace larkmoor::testing
