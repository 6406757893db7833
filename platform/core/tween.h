// Property tweens driven by time: x, y, scale and alpha move over a duration
// with an easing, end on the exact target and then complete once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/slot.h"

namespace lark {

class DisplayObject;
class Engine;

enum class TweenProperty { X, Y, ScaleX, ScaleY, Alpha };
enum class Easing { Default, ExponentialOut };

// Eased progress for t in [0, 1].
double ease(Easing easing, double t);

using TweenId = std::uint64_t;

class Tweens {
  public:
    explicit Tweens(Engine& engine) : engine_(engine) {}
    // Replaces a running tween of the same property of the same object, which
    // then never completes.
    TweenId start(const std::shared_ptr<DisplayObject>& target, TweenProperty property, double from,
                  double to, double seconds, Easing easing = Easing::Default,
                  Slot<> onComplete = {});
    TweenId to(const std::shared_ptr<DisplayObject>& target, TweenProperty property, double to,
               double seconds, Easing easing = Easing::Default, Slot<> onComplete = {});
    void cancel(TweenId id);
    bool running(TweenId id) const;
    bool anyRunning(const DisplayObject* target) const;
    std::size_t count() const { return tweens_.size(); }
    // Moves every tween to time `nowMs`; ends the ones that are due.
    void update(double nowMs);
    void sweep();

  private:
    struct Tween {
        TweenId id;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* raw;
        TweenProperty property;
        double from, to, startMs, durationMs;
        Easing easing;
        Slot<> onComplete;
        std::uint64_t endTimer;
    };
    void finish(TweenId id);
    Engine& engine_;
    TweenId next_ = 1;
    std::vector<Tween> tweens_;
};

double getProperty(const DisplayObject& o, TweenProperty p);
void setProperty(DisplayObject& o, TweenProperty p, double v);

}  // namespace lark
