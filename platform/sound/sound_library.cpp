/*
 * Keeps decoded clips by name and plays them on a backend the caller passes or on the one
 * installed for the process. A play by name first asks the library for the clip, then hands the
 * clip to the backend with the volume already kept within range; a miss never reaches the backend.
 * The installed backend is shared state, so a change made through its setter affects later plays
 * from callers that name no backend.
 */
#include <string>

#include "core/installed.h"
#include "core/trace.h"
#include "sound/sound.h"

namespace lark {

namespace {

class StoppedChannel : public SoundChannel {
  public:
    explicit StoppedChannel(double volume) : volume_(clampVolume(volume)) {}
    void stop() override {}
    void setVolume(double volume) override { volume_ = clampVolume(volume); }
    double volume() const override { return volume_; }
    bool playing() const override { return false; }

  private:
    double volume_;
};

class SilentBackend : public SoundBackend {
  public:
    ChannelPtr play(std::shared_ptr<const SoundClip>, const std::string&, int,
                    double volume) override {
        return stoppedChannel(volume);
    }
    void stopAll() override {}
};

Installed<SoundBackend, SilentBackend>& installed() {
    // Built on first use, so a call made while other globals are still being set up finds it
    // ready.
    static Installed<SoundBackend, SilentBackend> backend;
    return backend;
}

}  // namespace

void SoundLibrary::add(std::string name, SoundClip clip) {
    // Replacing a name drops only the library's reference to the old clip; whoever still holds
    // that clip keeps it intact.
    sounds_[std::move(name)] = std::make_shared<const SoundClip>(std::move(clip));
}

std::shared_ptr<const SoundClip> SoundLibrary::find(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(sounds_.size());
    for (const auto& [name, clip] : sounds_)
        out.push_back(name);
    return out;
}

ChannelPtr stoppedChannel(double volume) {
    return std::make_shared<StoppedChannel>(volume);
}

SoundBackend& soundBackend() {
    return installed().get();
}

std::shared_ptr<SoundBackend> setSoundBackend(std::shared_ptr<SoundBackend> backend) {
    return installed().set(std::move(backend));
}

ChannelPtr playSound(SoundBackend& backend, const SoundLibrary& library, std::string_view name,
                     int loops, double volume) {
    auto clip = library.find(name);
    if (!clip) {
        debugTrace("sound: no sound named \"" + std::string(name) + "\" in the library");
        return stoppedChannel(volume);
    }
    // The backend receives 0..1 whatever the caller passed: 1.5 arrives as 1.0.
    return backend.play(std::move(clip), std::string(name), loops, clampVolume(volume));
}

ChannelPtr playSound(const SoundLibrary& library, std::string_view name, int loops, double volume) {
    return playSound(soundBackend(), library, name, loops, volume);
}

}  // namespace lark
