// Sound: library sounds decoded into engine-owned memory, played by name once
// or looped at a volume, on channels that can be stopped; stop-all ends every
// sound, the music included.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// Decoded PCM, 16-bit interleaved.
struct SoundClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;
    double seconds() const {
        return channels > 0 && sampleRate > 0
                   ? static_cast<double>(samples.size()) / channels / sampleRate
                   : 0.0;
    }
};

// Decodes a WAV or Ogg Vorbis file's bytes; throws std::runtime_error with the reason.
SoundClip decodeSound(const std::vector<std::uint8_t>& bytes);

// A loop count that never ends.
constexpr int kLoopForever = 2147483647;

// Volumes are kept within 0..1; a NaN is silence.
inline double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0.0;
}

class SoundChannel {
  public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;  // kept within 0..1
    virtual double volume() const = 0;
    virtual bool playing() const = 0;
};
using ChannelPtr = std::shared_ptr<SoundChannel>;

// The sounds of one package's library, by name.
class SoundLibrary {
  public:
    void add(std::string name, SoundClip clip);
    std::shared_ptr<const SoundClip> find(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> sounds_;
};

// A mixer backend: SDL2_mixer in the app, a silent recording one in tests.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // `loops`: 1 plays once (so does a count below 1); kLoopForever never ends.
    // Never returns null.
    virtual ChannelPtr play(std::shared_ptr<const SoundClip> clip, const std::string& name,
                            int loops, double volume) = 0;
    virtual void stopAll() = 0;
};

// A channel that plays nothing: what an unknown name or a silent mixer returns.
ChannelPtr stoppedChannel(double volume = 1.0);

// The process-wide backend, so the launcher and every package share one mixer.
// Until one is installed it is a silent backend. The app installs its mixer at
// start and puts back the silent one (null) before it shuts SDL down, so the
// mixer closes while SDL is still there.
SoundBackend& soundBackend();
// Installs `backend` (null restores the silent one); returns the one it replaces.
std::shared_ptr<SoundBackend> setSoundBackend(std::shared_ptr<SoundBackend> backend);

// Plays `name` from `library`; an unknown name plays nothing, writes a debug
// trace and returns a channel that is already stopped.
ChannelPtr playSound(SoundBackend& backend, const SoundLibrary& library, std::string_view name,
                     int loops = 1, double volume = 1.0);
// The same through the process-wide backend.
ChannelPtr playSound(const SoundLibrary& library, std::string_view name, int loops = 1,
                     double volume = 1.0);

}  // namespace lark
