/*
 * Keeps one package loader on the engine's stage for the life of the object and passes load and
 * unload to it. The work after a load happens in the completion set by the constructor: it applies
 * the package's stage settings, then sends the scene timeline to "add". The engine is held by
 * reference and used again in the destructor, so it must outlive this object.
 */
#include "player/standalone_game.h"

#include <cmath>

#include "core/trace.h"

namespace lark {

// Each step may come up empty, for instance before a package is loaded, and null is passed on so
// that callers need one check.
MovieClipPtr sceneTimelineOf(const PackageLoader& loader) {
    auto root = std::dynamic_pointer_cast<Container>(loader.root());
    auto container = root ? root->child<Container>("gamecontainer") : nullptr;
    return container ? container->child<MovieClip>("gameMc") : nullptr;
}

namespace {

// The stage the package's assets ask for: the player's stage is the package's own.
void applyStageSettings(PackageLoader& loader) {
    Stage* stage = loader.stage();
    PackageContext* context = loader.context();
    if (!stage || !context) return;
    const StageSettings& s = context->stageSettings();
    // A size counts only if both sides are positive, and a rate only if above zero; otherwise the
    // stage keeps its own. The rate is rounded to a whole number, so 29.97 becomes 30.
    if (s.width > 0 && s.height > 0) stage->setSize(s.width, s.height);
    stage->setBackground(s.background);
    if (s.frameRate > 0) stage->engine().setFrameRate(static_cast<int>(std::lround(s.frameRate)));
}

}  // namespace

StandaloneGame::StandaloneGame(Engine& engine)
    : engine_(engine), loader_(std::make_shared<PackageLoader>()) {
    engine_.stage().addChild(loader_);
    // Guarded by the loader itself: the completion needs nothing else.
    loader_->setOnComplete(
        PackageLoader::Completion("standalone.add", loader_, [](PackageLoader& done) {
            applyStageSettings(done);
            auto scene = sceneTimelineOf(done);
            if (!scene) {
                debugTrace("package " + done.packageName() + ": no gamecontainer.gameMc");
                return;
            }
            if (!scene->gotoAndStop("add"))
                debugTrace("package " + done.packageName() + ": its scene timeline has no \"add\"");
        }));
}

StandaloneGame::~StandaloneGame() {
    unload();
    engine_.stage().removeChild(loader_.get());
}

void StandaloneGame::load(const std::string& package) {
    loader_->load(package);
}

void StandaloneGame::unload() {
    loader_->unload();
}

MovieClipPtr StandaloneGame::sceneTimeline() const {
    return sceneTimelineOf(*loader_);
}

}  // namespace lark
