/*
 * Moves numeric properties of display objects over time. start() writes the first value, arms an
 * engine timer for the end and records the tween; update() writes the values in between for the
 * clock it is given; the timer's finish() writes the exact target and runs the completion. Records
 * hold their targets weakly, so a tween does not keep its object alive, and sweep() drops those
 * whose object or listener is gone.
 */
#include "core/tween.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/display_object.h"
#include "core/engine.h"

namespace lark {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::Default:
            return t;
        case Easing::ExponentialOut:
            // The curve itself reaches only 1 - 2^-10, about 0.999, at t = 1, so the end is
            // returned as exactly 1. At t = 0.5 it is already 0.96875.
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    }
    return t;
}

namespace {
// Each property's getter and setter, in the order of TweenProperty.
struct Access {
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};
constexpr Access kAccess[] = {
    {[](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {[](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {[](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {[](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {[](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }},
};
// The lookups below index without a check; this stops the build when table and enum differ in
// length, as long as Alpha stays the last property.
static_assert(std::size(kAccess) == static_cast<std::size_t>(TweenProperty::Alpha) + 1);
}  // namespace

double getProperty(const DisplayObject& o, TweenProperty p) {
    return kAccess[static_cast<std::size_t>(p)].get(o);
}

void setProperty(DisplayObject& o, TweenProperty p, double v) {
    kAccess[static_cast<std::size_t>(p)].set(o, v);
}

TweenId Tweens::start(const std::shared_ptr<DisplayObject>& target, TweenProperty property,
                      double from, double to, double seconds, Easing easing, Slot<> onComplete) {
    if (!target) return 0;
    std::erase_if(tweens_, [&](const Tween& t) {
        // The address counts only while the target lives, since a new object may be given the
        // address of a destroyed one.
        if (t.raw != target.get() || t.property != property || t.target.expired()) return false;
        engine_.clearTimer(t.endTimer);
        return true;
    });
    TweenId id = next_++;
    // A negative length counts as zero. update() skips such a tween, so only its timer takes it to
    // the end value.
    double duration = std::max(0.0, seconds) * 1000.0;
    setProperty(*target, property, from);
    // The timer captures the id and not the record, which may move or be erased as the vector
    // changes.
    TimerId end =
        engine_.setTimeout(duration, Slot<>::unguarded("tween-end", [this, id] { finish(id); }));
    tweens_.push_back(Tween{id, target, target.get(), property, from, to, engine_.now(), duration,
                            easing, std::move(onComplete), end});
    return id;
}

TweenId Tweens::to(const std::shared_ptr<DisplayObject>& target, TweenProperty property, double to,
                   double seconds, Easing easing, Slot<> onComplete) {
    if (!target) return 0;
    return start(target, property, getProperty(*target, property), to, seconds, easing,
                 std::move(onComplete));
}

void Tweens::cancel(TweenId id) {
    std::erase_if(tweens_, [&](const Tween& t) {
        if (t.id != id) return false;
        engine_.clearTimer(t.endTimer);
        return true;
    });
}

bool Tweens::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

bool Tweens::anyRunning(const DisplayObject* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.raw == target && !t.target.expired(); });
}

void Tweens::update(double nowMs) {
    for (const Tween& t : tweens_) {
        auto o = t.target.lock();
        if (!o || t.durationMs <= 0) continue;
        // From 10 to 20 over 500 ms, started at 1000: at 1250 t is 0.5, and the default easing
        // gives 15.
        double k = ease(t.easing, (nowMs - t.startMs) / t.durationMs);
        setProperty(*o, t.property, t.from + (t.to - t.from) * k);
    }
}

void Tweens::finish(TweenId id) {
    auto it =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
    if (it == tweens_.end()) return;
    // The record leaves the list before the completion runs, so the callback may start or cancel
    // tweens without upsetting this iterator.
    Tween t = std::move(*it);
    tweens_.erase(it);
    auto o = t.target.lock();
    if (!o) return;
    setProperty(*o, t.property, t.to);
    t.onComplete();
}

void Tweens::sweep() {
    std::erase_if(tweens_, [&](const Tween& t) {
        // An empty completion does not count as a dead one: a tween started without it stays while
        // its object lives.
        if (!t.target.expired() && (!t.onComplete || t.onComplete.alive())) return false;
        engine_.clearTimer(t.endTimer);
        return true;
    });
}

}  // namespace lark
