// The app's backend on SDL2_mixer: opens the audio device once, converts each
// clip to the device format once, and plays it on a mixer channel. Without an
// audio device it stays silent and says so in a debug trace.
#pragma once

#include <memory>

#include "sound/sound.h"

namespace lark {

class MixerSoundBackend : public SoundBackend {
  public:
    // One per process: the mixer's channels are global. `channels` is how many
    // to start with; more are added when every one is busy.
    explicit MixerSoundBackend(int channels = 16);
    ~MixerSoundBackend() override;
    MixerSoundBackend(const MixerSoundBackend&) = delete;
    MixerSoundBackend& operator=(const MixerSoundBackend&) = delete;

    // Whether the audio device opened (otherwise everything plays silently).
    bool audible() const;

    ChannelPtr play(std::shared_ptr<const SoundClip> clip, const std::string& name, int loops,
                    double volume) override;
    void stopAll() override;

    struct Device;

  private:
    std::shared_ptr<Device> device_;
};

}  // namespace lark
