/*
 * Gives one game package its access to the engine and remembers what the package arms: timers,
 * tweens, sound channels, stage listeners and a drag. Callbacks pass through guarded() on their
 * way to the engine, while ids, channels and listener keys go into lists, so that clearing,
 * cancelling and querying a single entry reach only the package's own. close() drops alive_ and
 * then undoes what was remembered; from then on attempts to arm something are traced and ignored.
 */
#include "package/package_context.h"

#include <algorithm>

#include <stdexcept>

#include "core/stage.h"
#include "core/trace.h"
#include "pages/page_opener.h"

namespace lark {

// The number in alive_ has no meaning; that the pointer is set is what marks the context as open.
PackageContext::PackageContext(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), alive_(std::make_shared<const int>(0)) {}

// Does nothing more after an explicit close(), which returns at once when alive_ is already empty.
PackageContext::~PackageContext() {
    close();
}

// True means the context is closed and the caller must return its empty result. `what` only words
// the trace.
bool PackageContext::refuse(std::string_view what) const {
    if (alive_) return false;
    debugTrace("package " + name_ + ": " + std::string(what) + " after unload ignored");
    return true;
}

// Gathers all load errors into one exception, thrown before any member changes, so a failed load
// leaves the earlier library, sounds and stage in place.
void PackageContext::loadAssets(const std::vector<AssetBundle>& bundles) {
    LoadResult result = lark::loadAssets(bundles);
    if (!result.ok()) {
        std::string text = "its assets do not load:";
        for (const AssetError& e : result.errors)
            text += "\n  " + e.text();
        throw std::runtime_error(text);
    }
    library_ = std::move(result.package->symbols);
    sounds_ = std::move(result.package->sounds);
    stage_ = result.package->stage;
}

Store PackageContext::openStore(std::string_view name) const {
    return Store::openNamed(name_, name);
}

void PackageContext::openPage(std::string_view url) {
    if (refuse("a page")) return;
    pageOpener().open(url);
}

// Forgets entries that ended by themselves. It runs before each new timer, tween or sound, so the
// lists follow what is running and do not grow with everything ever started.
void PackageContext::prune() {
    std::erase_if(timers_, [this](TimerId id) { return !engine_.timerActive(id); });
    std::erase_if(tweens_, [this](TweenId id) { return !engine_.tweens().running(id); });
    std::erase_if(channels_, [](const ChannelPtr& c) { return !c || !c->playing(); });
}

TimerId PackageContext::setInterval(double ms, Slot<> fn) {
    if (refuse("an interval")) return 0;
    prune();
    TimerId id = engine_.setInterval(ms, guarded(std::move(fn)));
    timers_.push_back(id);
    return id;
}

TimerId PackageContext::setTimeout(double ms, Slot<> fn) {
    if (refuse("a delay")) return 0;
    prune();
    TimerId id = engine_.setTimeout(ms, guarded(std::move(fn)));
    timers_.push_back(id);
    return id;
}

// An id that is not in the list is ignored, so a package cannot clear a timer it did not arm
// through this context.
void PackageContext::clearTimer(TimerId id) {
    auto it = std::find(timers_.begin(), timers_.end(), id);
    if (it == timers_.end()) return;
    engine_.clearTimer(id);
    timers_.erase(it);
}

bool PackageContext::timerActive(TimerId id) const {
    return std::find(timers_.begin(), timers_.end(), id) != timers_.end() &&
           engine_.timerActive(id);
}

// A posted task leaves no id here, so close() has nothing to withdraw and armedCount() does not
// see it.
void PackageContext::post(Slot<> task) {
    if (refuse("a task")) return;
    engine_.post(guarded(std::move(task)));
}

TweenId PackageContext::tween(const DisplayObjectPtr& target, TweenProperty property, double from,
                              double to, double seconds, Easing easing, Slot<> onComplete) {
    if (refuse("a tween") || !target) return 0;
    prune();
    TweenId id = engine_.tweens().start(target, property, from, to, seconds, easing,
                                        guarded(std::move(onComplete)));
    tweens_.push_back(id);
    return id;
}

TweenId PackageContext::tweenTo(const DisplayObjectPtr& target, TweenProperty property, double to,
                                double seconds, Easing easing, Slot<> onComplete) {
    // The target is tested before its current value is read as the start; the refusal after unload
    // is left to tween().
    if (!target) return 0;
    return tween(target, property, getProperty(*target, property), to, seconds, easing,
                 std::move(onComplete));
}

void PackageContext::cancelTween(TweenId id) {
    auto it = std::find(tweens_.begin(), tweens_.end(), id);
    if (it == tweens_.end()) return;
    engine_.tweens().cancel(id);
    tweens_.erase(it);
}

bool PackageContext::tweenRunning(TweenId id) const {
    return std::find(tweens_.begin(), tweens_.end(), id) != tweens_.end() &&
           engine_.tweens().running(id);
}

ChannelPtr PackageContext::playSound(std::string_view name, int loops, double volume) {
    if (refuse("a sound")) return stoppedChannel();
    prune();
    ChannelPtr channel = lark::playSound(soundBackend(), sounds_, name, loops, volume);
    // Only a channel that is playing needs stopping at close(); another is handed back but not
    // kept.
    if (channel && channel->playing()) channels_.push_back(channel);
    return channel;
}

void PackageContext::stopAllSounds() {
    if (refuse("stopping all sounds")) return;
    soundBackend().stopAll();
}

void PackageContext::addStageListener(EventType type, Listener listener) {
    if (refuse("a stage listener") || !listener) return;
    // The key is read before the listener is moved away; removal and close() need it later.
    std::string key = listener.key();
    engine_.stage().addEventListener(type, guarded(std::move(listener)));
    auto entry = std::make_pair(type, std::move(key));
    // The list holds a pair of type and key once, however often it is added, so a single removal
    // clears the entry.
    if (std::find(stageListeners_.begin(), stageListeners_.end(), entry) == stageListeners_.end())
        stageListeners_.push_back(std::move(entry));
}

void PackageContext::removeStageListener(EventType type, const std::string& key) {
    auto entry = std::make_pair(type, key);
    auto it = std::find(stageListeners_.begin(), stageListeners_.end(), entry);
    if (it == stageListeners_.end()) return;
    engine_.stage().removeEventListener(type, key);
    stageListeners_.erase(it);
}

void PackageContext::startDrag(const DisplayObjectPtr& object, bool lockCenter,
                               std::optional<Rect> bounds) {
    if (refuse("a drag")) return;
    drag_ = object;
    engine_.pointer().startDrag(object, lockCenter, bounds);
}

// Stops the pointer only while it still drags this package's object; a drag of another object
// begun since then goes on.
void PackageContext::stopDrag() {
    auto mine = drag_.lock();
    drag_.reset();
    if (mine && engine_.pointer().dragged() == mine) engine_.pointer().stopDrag();
}

void PackageContext::setInspector(Inspector inspector) {
    if (refuse("an inspector")) return;
    inspector_ = std::move(inspector);
}

// The answer stays none after close(), or when the inspector leaves it unset for this key.
std::optional<std::string> PackageContext::inspect(std::string_view key) const {
    std::optional<std::string> answer;
    if (alive_) inspector_(key, answer);
    return answer;
}

void PackageContext::close() {
    if (!alive_) return;
    // Dead first: whatever runs from here on (a removal handler) arms nothing.
    alive_.reset();
    // Some of these ids may have ended already, because prune() runs only when something new is
    // armed.
    for (TimerId id : timers_)
        engine_.clearTimer(id);
    for (TweenId id : tweens_)
        engine_.tweens().cancel(id);
    for (const ChannelPtr& c : channels_)
        if (c) c->stop();
    for (const auto& [type, key] : stageListeners_)
        engine_.stage().removeEventListener(type, key);
    stopDrag();
    timers_.clear();
    tweens_.clear();
    channels_.clear();
    stageListeners_.clear();
    inspector_ = {};
}

// Counts what still runs and not the list lengths, since ended entries stay until the next
// prune(). Listeners count in full, and a drag does not count. Two timers of which one is still
// active, one playing channel and one listener give 3.
std::size_t PackageContext::armedCount() const {
    auto live = [](const auto& list, auto pred) {
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), pred));
    };
    return live(timers_, [this](TimerId id) { return engine_.timerActive(id); }) +
           live(tweens_, [this](TweenId id) { return engine_.tweens().running(id); }) +
           live(channels_, [](const ChannelPtr& c) { return c && c->playing(); }) +
           stageListeners_.size();
}

}  // namespace lark
