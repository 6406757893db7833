// The one door from a game package to the engine. Everything a package arms
// (timers, posted tasks, tweens, sounds, stage listeners, a drag) goes through
// its context, which records it and guards every callback with the package's
// life, so that unloading ends all of it without relying on package code.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/bundle.h"
#include "assets/loader.h"
#include "core/display_object.h"
#include "core/engine.h"
#include "core/symbol.h"
#include "sound/sound.h"
#include "store/store.h"

namespace lark {

class PackageContext {
  public:
    // Answers a scenario runner's question about a named value (progress key,
    // current label...); leaves the answer empty for an unknown key.
    using Inspector = Slot<std::string_view, std::optional<std::string>&>;

    PackageContext(Engine& engine, std::string name);
    ~PackageContext();
    PackageContext(const PackageContext&) = delete;
    PackageContext& operator=(const PackageContext&) = delete;

    const std::string& name() const { return name_; }

    // The package's library: symbols by class name and sounds by name.
    SymbolLibrary& library() { return library_; }
    SoundLibrary& sounds() { return sounds_; }
    // Fills the library from the package's asset folders (lark::embeddedAssets()
    // in a package); throws std::runtime_error listing every error, each naming
    // its file and JSON path. Replaces what the library held.
    void loadAssets(const std::vector<AssetBundle>& bundles);
    // The stage the loaded assets ask for (defaults before any load).
    const StageSettings& stageSettings() const { return stage_; }

    // The package's own save store `name`: a package reaches no other's.
    // Throws std::invalid_argument for a name that is not letters and digits.
    Store openStore(std::string_view name) const;
    // Opens a web page in the system browser and returns at once.
    void openPage(std::string_view url);

    // Loop time in milliseconds.
    double now() const { return engine_.now(); }
    TimerId setInterval(double ms, Slot<> fn);
    TimerId setTimeout(double ms, Slot<> fn);
    // Clears one of this package's own timers; any other handle is ignored.
    void clearTimer(TimerId id);
    bool timerActive(TimerId id) const;
    void post(Slot<> task);

    TweenId tween(const DisplayObjectPtr& target, TweenProperty property, double from, double to,
                  double seconds, Easing easing = Easing::Default, Slot<> onComplete = {});
    TweenId tweenTo(const DisplayObjectPtr& target, TweenProperty property, double to,
                    double seconds, Easing easing = Easing::Default, Slot<> onComplete = {});
    void cancelTween(TweenId id);
    bool tweenRunning(TweenId id) const;

    // Plays a sound of the package's library; an unknown name plays nothing.
    ChannelPtr playSound(std::string_view name, int loops = 1, double volume = 1.0);
    // Every sound of the app, as the games' stop-all does.
    void stopAllSounds();

    void addStageListener(EventType type, Listener listener);
    void removeStageListener(EventType type, const std::string& key);
    Point pointerPosition() const { return engine_.pointer().position(); }
    double stageWidth() const { return engine_.stage().stageWidth(); }
    double stageHeight() const { return engine_.stage().stageHeight(); }

    void startDrag(const DisplayObjectPtr& object, bool lockCenter = false,
                   std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    void setInspector(Inspector inspector);
    std::optional<std::string> inspect(std::string_view key) const;

    // Host use. Ends everything the package armed: timers and tasks, tweens,
    // sounds, stage listeners and its drag; from then on arming does nothing.
    void close();
    bool closed() const { return !alive_; }
    // How many of the package's timers, tweens, sounds and stage listeners are
    // live now (diagnostics and tests).
    std::size_t armedCount() const;

  private:
    bool refuse(std::string_view what) const;
    // `inner` wrapped so that it also dies with the package.
    template <class... Args>
    Slot<Args...> guarded(Slot<Args...> inner) const {
        if (!inner) return inner;
        std::string key = inner.key();
        return Slot<Args...>(std::move(key), alive_,
                             [inner = std::move(inner)](Args... args) { inner(args...); });
    }
    void prune();

    Engine& engine_;
    std::string name_;
    std::shared_ptr<const int> alive_;
    SymbolLibrary library_;
    SoundLibrary sounds_;
    StageSettings stage_;
    std::vector<TimerId> timers_;
    std::vector<TweenId> tweens_;
    std::vector<ChannelPtr> channels_;
    std::vector<std::pair<EventType, std::string>> stageListeners_;
    std::weak_ptr<DisplayObject> drag_;
    Inspector inspector_;
};

}  // namespace lark
