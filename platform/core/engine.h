// The engine: one stage, one event loop on one thread (pointer events, timers,
// frame ticks, tweens, posted tasks), and the active lists that make a frame
// cost only what is moving.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "core/clock.h"
#include "core/pointer.h"
#include "core/slot.h"
#include "core/stage.h"
#include "core/tween.h"

namespace lark {

class MovieClip;

using TimerId = std::uint64_t;

class Engine {
  public:
    // The newest engine is the current one; display objects reach it through it.
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>(),
                    double stageWidth = 1280, double stageHeight = 800, int frameRate = 24);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stageRef() { return stage_; }
    Pointer& pointer() { return pointer_; }
    Tweens& tweens() { return tweens_; }

    // Loop time in milliseconds: the time of the event being run.
    double now() const { return now_; }
    bool isVirtual() const { return clock_->isVirtual(); }
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps);
    std::uint64_t frameCount() const { return frames_; }

    // Timers never run inside the call that makes them; handles are never reused.
    TimerId setInterval(double ms, Slot<> fn);
    TimerId setTimeout(double ms, Slot<> fn);
    void clearTimer(TimerId id);
    bool timerActive(TimerId id) const;
    // Runs `task` as the next loop event.
    void post(Slot<> task);

    // Virtual clock: runs everything due in the next `ms` milliseconds in order.
    void advance(double ms);
    // Real clock: runs everything due by now; returns the time of the next due event.
    double runDue();
    double nextDue() const;

    // Active lists (engine and display tree use).
    void addPlaying(MovieClip* clip);
    void addEnterFrame(DisplayObject* object);
    // Drops every stored callback whose owner is gone, and every reference the
    // engine keeps to objects that are gone.
    void sweep();

    // App focus: delivered to the stage only on a change.
    void setActive(bool active);
    bool active() const { return active_; }

  private:
    enum class Kind { Timer, Frame, Task };
    struct Entry {
        double due;
        int priority;  // timers and tasks before a frame tick at the same instant
        std::uint64_t seq;
        Kind kind;
        TimerId id;
        // Ties go in creation order: an interval put back in line keeps its
        // place before timers made after it.
        bool operator>(const Entry& o) const {
            if (due != o.due) return due > o.due;
            if (priority != o.priority) return priority > o.priority;
            if (kind != Kind::Frame && o.kind != Kind::Frame && id != o.id) return id > o.id;
            return seq > o.seq;
        }
    };
    struct Timer {
        double interval;
        bool repeat;
        Slot<> fn;
        double due;
    };
    TimerId addTimer(double ms, bool repeat, Slot<> fn);
    void schedule(double due, int priority, Kind kind, TimerId id);
    void runEntry(const Entry& e);
    void frameTick();
    void scheduleNextFrame(double after);

    std::unique_ptr<Clock> clock_;
    double now_ = 0;
    int frameRate_;
    std::shared_ptr<Stage> stage_;
    Pointer pointer_;
    Tweens tweens_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
    std::uint64_t seq_ = 0;
    TimerId nextTimer_ = 1;
    std::map<TimerId, Timer> timers_;
    std::map<TimerId, Slot<>> tasks_;
    std::uint64_t frames_ = 0;
    std::uint64_t frameSerial_ = 0;  // invalidates a scheduled tick when the rate changes
    double frameBase_ = 0;
    std::uint64_t frameIndex_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> playing_;
    std::vector<std::weak_ptr<DisplayObject>> enterFrame_;
    bool active_ = true;
};

}  // namespace lark
