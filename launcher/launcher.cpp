/*
 * Turns the embedded assets into a running launcher: the library is loaded, the stage takes its
 * size, background and frame rate, the classes with code are registered, and only then is the
 * shell clip created, put on the stage and started. Closing unloads the game, takes the shell off
 * the stage and may be repeated.
 */
#include "launcher/launcher.h"

#include <cmath>
#include <stdexcept>

#include "assets/embedded.h"
#include "assets/loader.h"
#include "core/stage.h"
#include "launcher/ad_clips.h"
#include "launcher/logo_links.h"
#include "launcher/symbol3_1.h"

namespace larkmoor {

namespace {

// The clips that have code of their own, by class name.
template <class Clip>
lark::ClipFactory plain() {
    return [](std::shared_ptr<const lark::Symbol> symbol) {
        return std::make_shared<Clip>(std::move(symbol));
    };
}

}  // namespace

Launcher::Launcher(lark::Engine& engine, LauncherOptions options)
    : engine_(engine), options_(std::move(options)) {
    lark::LoadResult loaded = lark::loadAssets(lark::embeddedAssets());
    if (!loaded.ok()) {
        std::string all = "the launcher's library is broken:";
        for (const auto& e : loaded.errors)
            all += "\n" + e.text();
        throw std::runtime_error(all);
    }
    library_ = std::move(loaded.package->symbols);
    const lark::StageSettings& stage = loaded.package->stage;
    engine_.stage().setSize(stage.width, stage.height);
    engine_.stage().setBackground(stage.background);
    // The rate is rounded to a whole number, so an authored 29.97 would become 30.
    engine_.setFrameRate(static_cast<int>(std::lround(stage.frameRate)));

    ShellServices services = options_.services;
    // The factory keeps its own copy of the services and hands a copy to the shell it builds.
    library_.registerClass("AdMobPushExample", [services](std::shared_ptr<const lark::Symbol> s) {
        return std::make_shared<AdMobPushExample>(std::move(s), services);
    });
    library_.registerClass("Symbol3_1",
                           [packages = options_.packages](std::shared_ptr<const lark::Symbol> s) {
                               return std::make_shared<Symbol3_1>(std::move(s), packages);
                           });
    library_.registerClass("Symbol1copy10_30", plain<Symbol1copy10_30>());
    library_.registerClass("Symbol226copy2_27", plain<Symbol226copy2_27>());
    library_.registerClass("Symbol1copy3_24", plain<Symbol1copy3_24>());
    library_.registerClass("Symbol1copy4_2", plain<Symbol1copy4_2>());
    library_.registerClass("Symbol4_17", plain<Symbol4_17>());

    shell_ = std::dynamic_pointer_cast<AdMobPushExample>(library_.createClip("AdMobPushExample"));
    // The cast also gives null when the clip was built as another class.
    if (!shell_) throw std::runtime_error("the launcher's library has no AdMobPushExample");
    engine_.stage().addChild(shell_);
    // Runs the shell's frame1, which starts the tick, now that the shell is on the stage.
    lark::MovieClip::runFrameOneScripts(shell_);
}

Launcher::~Launcher() {
    close();
}

void Launcher::close() {
    // A second close, such as the destructor's after an explicit one, ends here.
    if (!shell_) return;
    // The game goes first, while the menu that loaded it is still in place under the shell.
    if (auto menu = shell_->gameMc()) menu->unloadAll();
    if (auto* stage = shell_->stage()) stage->removeChild(shell_.get());
    shell_.reset();
}

}  // namespace larkmoor
