/*
 * Writes plays, volume changes and stops to an event list instead of making sound, and works out
 * from the engine clock whether a sound would still be running. play() creates, numbers and logs a
 * channel, and that channel then logs its own changes to the same list. List and channels live in
 * one shared State; the channels point back to it weakly, since State owns them and strong
 * pointers both ways would keep each other alive.
 */
#include "sound/recording_backend.h"

#include <algorithm>

#include "core/engine.h"

namespace lark {

namespace {

std::optional<double> engineTime() {
    if (Engine* e = Engine::current()) return e->now();
    return std::nullopt;
}

class RecordedChannel;

}  // namespace

struct RecordingSoundBackend::State {
    std::vector<SoundEvent> events;
    std::vector<std::shared_ptr<RecordedChannel>> channels;
};

namespace {

class RecordedChannel : public SoundChannel {
  public:
    RecordedChannel(std::weak_ptr<RecordingSoundBackend::State> log, std::string name, int id,
                    double volume, std::optional<double> ends)
        : log_(std::move(log)), name_(std::move(name)), id_(id), volume_(volume), ends_(ends) {}

    const std::string& name() const { return name_; }
    // Silences the channel without logging, so that stopAll() leaves one StopAll event and no Stop
    // for each channel.
    void halt() { stopped_ = true; }

    void stop() override {
        // A second stop, or one after stopAll(), adds no event.
        if (stopped_) return;
        stopped_ = true;
        record({SoundEvent::Kind::Stop, name_, id_, 0, volume_, engineTime()});
    }
    void setVolume(double volume) override {
        volume_ = clampVolume(volume);
        record({SoundEvent::Kind::Volume, name_, id_, 0, volume_, engineTime()});
    }
    double volume() const override { return volume_; }
    // Without an engine to ask, a finite sound is taken to be still playing.
    bool playing() const override {
        if (stopped_) return false;
        auto now = engineTime();
        // A sound that ends at 2500 is playing at 2499 and over at 2500.
        return !ends_ || !now || *now < *ends_;
    }

  private:
    void record(SoundEvent e) {
        // Once the backend is gone the event is dropped, though the channel still keeps its own
        // volume and stopped state.
        if (auto log = log_.lock()) log->events.push_back(std::move(e));
    }

    std::weak_ptr<RecordingSoundBackend::State> log_;
    std::string name_;
    int id_;
    double volume_;
    std::optional<double> ends_;  // engine time at which a finite sound is over
    bool stopped_ = false;
};

}  // namespace

RecordingSoundBackend::RecordingSoundBackend() : state_(std::make_shared<State>()) {}

ChannelPtr RecordingSoundBackend::play(std::shared_ptr<const SoundClip> clip,
                                       const std::string& name, int loops, double volume) {
    volume = clampVolume(volume);
    auto now = engineTime();
    std::optional<double> ends;
    // The clock runs in milliseconds: started at 1000, a clip of 0.5 seconds played 3 times ends
    // at 1000 + 3 * 0.5 * 1000 = 2500. A null clip ends the moment it starts.
    if (now && loops != kLoopForever)
        ends = *now + std::max(loops, 1) * (clip ? clip->seconds() : 0.0) * 1000.0;
    // Channels are not removed from the list, even by clearEvents(), so each number stays unique
    // for the life of the backend.
    int id = static_cast<int>(state_->channels.size()) + 1;
    auto channel = std::make_shared<RecordedChannel>(state_, name, id, volume, ends);
    state_->channels.push_back(channel);
    state_->events.push_back({SoundEvent::Kind::Play, name, id, loops, volume, now});
    return channel;
}

void RecordingSoundBackend::stopAll() {
    for (auto& c : state_->channels)
        c->halt();
    state_->events.push_back({SoundEvent::Kind::StopAll, "", 0, 0, 0, engineTime()});
}

const std::vector<SoundEvent>& RecordingSoundBackend::events() const {
    return state_->events;
}

std::vector<std::string> RecordingSoundBackend::played() const {
    std::vector<std::string> out;
    for (const auto& e : state_->events)
        if (e.kind == SoundEvent::Kind::Play) out.push_back(e.name);
    return out;
}

std::vector<std::string> RecordingSoundBackend::playing() const {
    std::vector<std::string> out;
    for (const auto& c : state_->channels)
        if (c->playing()) out.push_back(c->name());
    return out;
}

void RecordingSoundBackend::clearEvents() {
    state_->events.clear();
}

}  // namespace lark
