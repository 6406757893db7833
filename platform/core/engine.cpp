/*
 * Runs one event loop over a queue ordered by due time, with advance stepping virtual time and
 * runDue following a real clock. Queue entries hold only an id; the callbacks live in the timer
 * and task maps, so an entry whose id is gone from them does nothing when popped. A frame tick
 * updates tweens, then advances playing clips, then notifies enter-frame listeners, and queues its
 * successor once they are done.
 */
#include "core/engine.h"

#include <algorithm>

#include "core/movie_clip.h"
#include "core/step.h"

namespace lark {

namespace {
// Live engines, oldest first; the newest is the current one, whichever order
// they end in.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

void sweepTree(DisplayObject& o) {
    o.sweepListeners();
    if (auto* mc = dynamic_cast<MovieClip*>(&o)) mc->sweepScripts();
    if (o.isContainer())
        for (const auto& c : static_cast<Container&>(o).children())
            sweepTree(*c);
}
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock, double stageWidth, double stageHeight, int frameRate)
    : clock_(std::move(clock)),
      frameRate_(std::max(1, frameRate)),
      pointer_(*this),
      tweens_(*this) {
    // Listed before the stage is built, so current() already returns this engine while the stage
    // constructor runs.
    liveEngines().push_back(this);
    now_ = clock_->nowMs();
    stage_ = std::make_shared<Stage>(*this, stageWidth, stageHeight);
    stage_->setName("stage");
    frameBase_ = now_;
    scheduleNextFrame(now_);
}

Engine::~Engine() {
    // The stage is emptied while this engine is still listed and its members exist, since removals
    // can run listeners.
    stage_->removeAllChildren();
    std::erase(liveEngines(), this);
}

Engine* Engine::current() {
    const auto& engines = liveEngines();
    return engines.empty() ? nullptr : engines.back();
}

void Engine::setFrameRate(int fps) {
    frameRate_ = std::max(1, fps);
    // The tick already queued carries the old serial, so runEntry drops it.
    ++frameSerial_;
    frameBase_ = now_;
    frameIndex_ = 0;
    scheduleNextFrame(now_);
}

void Engine::schedule(double due, int priority, Kind kind, TimerId id) {
    queue_.push(Entry{due, priority, seq_++, kind, id});
}

// Ticks are computed from a base and an index, so rounding does not add up. At 24 frames per
// second from base 0 they fall at 41.67, 83.33 and 125 ms. With index 1 and the time already 500,
// 83.33 is past, so the base becomes 500 and the next tick is at 541.67.
void Engine::scheduleNextFrame(double after) {
    double period = 1000.0 / frameRate_;
    double next = frameBase_ + (frameIndex_ + 1) * period;
    if (next <= after) {
        // Fell behind (a stalled real clock): one tick now, no catch-up burst.
        frameBase_ = after;
        frameIndex_ = 0;
        next = after + period;
    }
    ++frameIndex_;
    schedule(next, 1, Kind::Frame, frameSerial_);
}

TimerId Engine::addTimer(double ms, bool repeat, Slot<> fn) {
    TimerId id = nextTimer_++;
    // An interval of 0 would never let the loop move on.
    double wait = std::max(repeat ? 1.0 : 0.0, ms);
    // The due time is kept here as well as in the queue entry; runEntry runs the timer only when
    // the two agree.
    timers_[id] = Timer{wait, repeat, std::move(fn), now_ + wait};
    schedule(now_ + wait, 0, Kind::Timer, id);
    return id;
}

TimerId Engine::setInterval(double ms, Slot<> fn) {
    return addTimer(ms, true, std::move(fn));
}
TimerId Engine::setTimeout(double ms, Slot<> fn) {
    return addTimer(ms, false, std::move(fn));
}

// The queue entry stays behind and is ignored when it comes up. Unknown ids do no harm.
void Engine::clearTimer(TimerId id) {
    timers_.erase(id);
}
bool Engine::timerActive(TimerId id) const {
    return timers_.count(id) != 0;
}

void Engine::post(Slot<> task) {
    // Tasks draw ids from the timers' counter because ties at one instant are settled by id across
    // both kinds.
    TimerId id = nextTimer_++;
    tasks_[id] = std::move(task);
    schedule(now_, 0, Kind::Task, id);
}

void Engine::runEntry(const Entry& e) {
    StepScope step;
    switch (e.kind) {
        case Kind::Frame:
            if (e.id != frameSerial_) return;  // the rate changed since
            frameTick();
            scheduleNextFrame(now_);
            break;
        case Kind::Task: {
            auto it = tasks_.find(e.id);
            if (it == tasks_.end()) return;
            // Taken out of the map before the call, so the task runs once and may itself post or
            // sweep.
            Slot<> task = std::move(it->second);
            tasks_.erase(it);
            task();
            break;
        }
        case Kind::Timer: {
            auto it = timers_.find(e.id);
            if (it == timers_.end() || it->second.due != e.due) return;
            Timer& t = it->second;
            if (!t.fn.alive()) {
                timers_.erase(it);
                return;
            }
            // A copy, because the callback may clear its own timer and so destroy the stored slot.
            Slot<> fn = t.fn;
            if (t.repeat) {
                // The next run is queued before the callback, which can still cancel it. An
                // interval of 100 due at 100 but run at 350 would be due at 200, already past, so
                // it moves to 450.
                t.due += t.interval;
                if (t.due <= now_) t.due = now_ + t.interval;  // re-base, no burst
                schedule(t.due, 0, Kind::Timer, e.id);
            } else {
                timers_.erase(it);
            }
            fn();
            break;
        }
    }
    pointer_.refreshHover();
}

// Loop time steps to each entry's due time, and entries added on the way run too if they fall
// within the target. From time 0, advance(100) runs an interval of 30 at 30, 60 and 90, then ends
// at 100. A negative span counts as 0.
void Engine::advance(double ms) {
    double target = now_ + std::max(0.0, ms);
    while (!queue_.empty() && queue_.top().due <= target) {
        Entry e = queue_.top();
        queue_.pop();
        now_ = std::max(now_, e.due);
        if (auto* vc = dynamic_cast<VirtualClock*>(clock_.get())) vc->set(now_);
        runEntry(e);
    }
    now_ = target;
    if (auto* vc = dynamic_cast<VirtualClock*>(clock_.get())) vc->set(now_);
}

double Engine::runDue() {
    // Read once, so the target stays put however long the callbacks take; entries due later wait
    // for another call.
    double target = clock_->nowMs();
    now_ = std::max(now_, target);
    while (!queue_.empty() && queue_.top().due <= target) {
        Entry e = queue_.top();
        queue_.pop();
        runEntry(e);
    }
    return nextDue();
}

double Engine::nextDue() const {
    // With nothing queued the answer is one second ahead.
    return queue_.empty() ? now_ + 1000 : queue_.top().due;
}

void Engine::addPlaying(MovieClip* clip) {
    // The flag keeps a clip in the list once; frameTick clears it on dropping the clip, so it can
    // be added again.
    if (clip->inPlayList) return;
    auto self = clip->weak_from_this();
    if (self.expired()) return;  // not owned yet: registered again when it reaches the stage
    clip->inPlayList = true;
    playing_.push_back(std::move(self));
}

void Engine::addEnterFrame(DisplayObject* object) {
    if (object->inEnterFrameList_) return;
    auto self = object->weak_from_this();
    if (self.expired()) return;
    object->inEnterFrameList_ = true;
    enterFrame_.push_back(std::move(self));
}

void Engine::frameTick() {
    ++frames_;
    tweens_.update(now_);

    // Clips started during this tick have a stamp of this tick and wait for the next.
    auto clips = playing_;
    // Walks a copy, since advancing a clip can add to playing_. The lock keeps each clip alive
    // during its call.
    for (const auto& w : clips) {
        auto o = w.lock();
        auto* mc = static_cast<MovieClip*>(o.get());
        if (mc && mc->isPlaying() && mc->playStamp() < frames_ && mc->onStage()) mc->advanceFrame();
    }
    std::erase_if(playing_, [](const std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        auto* mc = static_cast<MovieClip*>(o.get());
        if (mc && mc->isPlaying() && mc->onStage()) return false;
        if (mc) mc->inPlayList = false;
        return true;
    });

    auto listeners = enterFrame_;
    // Copied after the clips advanced, so an object they listed still gets this tick; one first
    // listed by a listener waits for the next.
    for (const auto& w : listeners) {
        auto o = w.lock();
        if (!o || !o->onStage()) continue;
        Event e{EventType::EnterFrame, o, o, pointer_.position()};
        o->notify(e);
    }
    std::erase_if(enterFrame_, [](const std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        if (o && o->onStage() && o->hasEventListener(EventType::EnterFrame)) return false;
        if (o) o->inEnterFrameList_ = false;
        return true;
    });
}

void Engine::sweep() {
    sweepTree(*stage_);
    std::erase_if(timers_, [](const auto& kv) { return !kv.second.fn.alive(); });
    std::erase_if(tasks_, [](const auto& kv) { return !kv.second.alive(); });
    tweens_.sweep();
    // Weak references keep a gone object's control block, whose code may lie in
    // a package library that is about to be unmapped: drop them too.
    auto gone = [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); };
    std::erase_if(playing_, gone);
    std::erase_if(enterFrame_, gone);
    pointer_.forget(nullptr);
}

void Engine::setActive(bool active) {
    if (active == active_) return;
    // Set before notifying, so listeners that read active() see the new state.
    active_ = active;
    StepScope step;
    Event e{active ? EventType::Activate : EventType::Deactivate, stage_, stage_,
            pointer_.position()};
    stage_->notify(e);
}

}  // namespace lark
