/*
 * Plays clips through SDL_mixer and hands out channel handles that go inert once another sound has
 * taken their channel or the backend is gone. play() first drops converted chunks that are no
 * longer needed, converts the clip if this is its first use, finds or adds a free channel, starts
 * the sound and ties the handle to a new generation number. The backend and its handles share one
 * Device, which the handles hold only weakly. While its open flag is false, play() returns a
 * stopped channel and stopAll() does nothing.
 */
#include "sound/mixer_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/trace.h"
#include "sound/mixer_convert.h"

namespace lark {

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

// A clip in the device format; the mixer reads `pcm` in place.
struct Converted {
    std::vector<std::uint8_t> pcm;
    // Declared after `pcm` so that it is destroyed first: the chunk points into that buffer
    // without owning it.
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
};

// A loop is resampled with its own repetition on either side, so its samples can differ from those
// of a single play; each form is made when first asked for.
struct ClipChunks {
    std::unique_ptr<Converted> once, loop;
};

// A volume of 0.5 becomes 64 on the mixer's scale of 0 to 128.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerSoundBackend::Device {
    bool open = false;
    DeviceFormat format;
    // Bumped each time a channel starts a sound, so a handle to an earlier sound
    // on the same channel number can tell it no longer owns it.
    std::vector<std::uint64_t> generations;
    // Keyed by the clip's owner, so a freed clip's address reused by a new clip
    // never finds the old chunk.
    std::map<std::weak_ptr<const SoundClip>, ClipChunks, std::owner_less<>> chunks;

    bool owns(int channel, std::uint64_t generation) const {
        return open && channel < static_cast<int>(generations.size()) &&
               generations[static_cast<std::size_t>(channel)] == generation;
    }
    // prune() asks this before freeing, because Mix_FreeChunk() stops any channel still playing
    // the chunk.
    bool chunkPlaying(const Converted* c) const {
        if (!c) return false;
        for (int ch = 0; ch < static_cast<int>(generations.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c->chunk.get()) return true;
        return false;
    }
    // Frees the chunks of clips that are gone once nothing plays them.
    void prune() {
        for (auto it = chunks.begin(); it != chunks.end();) {
            bool gone = it->first.expired() && !chunkPlaying(it->second.once.get()) &&
                        !chunkPlaying(it->second.loop.get());
            it = gone ? chunks.erase(it) : std::next(it);
        }
    }
    // Doubles the channels when all are busy, say from 16 to 32. Existing generations keep their
    // values, so live handles stay valid, and the vector is sized by the count the mixer reports.
    // The result is still negative if no channel could be added.
    int freeChannel() {
        int ch = Mix_GroupAvailable(-1);
        if (ch >= 0) return ch;
        int count = static_cast<int>(generations.size());
        Mix_AllocateChannels(count * 2);
        generations.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
        return Mix_GroupAvailable(-1);
    }
};

namespace {

class MixerChannel : public SoundChannel {
  public:
    MixerChannel(std::weak_ptr<MixerSoundBackend::Device> device, int channel,
                 std::uint64_t generation, double volume)
        : device_(std::move(device)), channel_(channel), generation_(generation), volume_(volume) {}

    void stop() override {
        if (owned()) Mix_HaltChannel(channel_);
    }
    void setVolume(double volume) override {
        volume_ = clampVolume(volume);
        if (owned()) Mix_Volume(channel_, mixerVolume(volume_));
    }
    double volume() const override { return volume_; }
    bool playing() const override { return owned() && Mix_Playing(channel_); }

  private:
    // A handle may outlive the backend: the lock then fails, and no mixer call is made after the
    // device has closed.
    bool owned() const {
        auto d = device_.lock();
        return d && d->owns(channel_, generation_);
    }

    std::weak_ptr<MixerSoundBackend::Device> device_;
    int channel_;
    std::uint64_t generation_;
    double volume_;
};

}  // namespace

MixerSoundBackend::MixerSoundBackend(int channels) : device_(std::make_shared<Device>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugTrace(std::string("sound: no audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        debugTrace(std::string("sound: the audio device did not open (") + Mix_GetError() +
                   "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = 0, count = 0;
    Uint16 format = 0;
    // The device may have opened with other values than those requested, so clips are converted to
    // what the mixer reports.
    Mix_QuerySpec(&rate, &format, &count);
    device_->format = {rate, format, count};
    device_->generations.assign(
        static_cast<std::size_t>(Mix_AllocateChannels(std::max(1, channels))), 0);
    device_->open = true;
}

MixerSoundBackend::~MixerSoundBackend() {
    if (!device_->open) return;
    // The order matters: playback stops before the sample buffers go, and the chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    device_->chunks.clear();
    device_->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundBackend::audible() const {
    return device_->open;
}

ChannelPtr MixerSoundBackend::play(std::shared_ptr<const SoundClip> clip, const std::string& name,
                                   int loops, double volume) {
    volume = clampVolume(volume);
    if (!device_->open || !clip || clip->samples.empty()) return stoppedChannel(volume);
    device_->prune();

    // A count of 3 takes the looped conversion and becomes two repeats below; 0 and 1 both take
    // the single one and play once.
    const bool looped = loops > 1;
    auto& slot = looped ? device_->chunks[clip].loop : device_->chunks[clip].once;
    if (!slot) {
        auto c = std::make_unique<Converted>();
        try {
            c->pcm = convertClip(*clip, device_->format, looped);
        } catch (const std::runtime_error& e) {
            debugTrace("sound: \"" + name + "\" cannot play: " + e.what());
            return stoppedChannel(volume);
        }
        c->chunk.reset(Mix_QuickLoad_RAW(c->pcm.data(), static_cast<Uint32>(c->pcm.size())));
        if (!c->chunk) {
            debugTrace("sound: \"" + name + "\" cannot play: " + Mix_GetError());
            return stoppedChannel(volume);
        }
        // Stored only after both steps have worked, so a clip that failed leaves its slot empty
        // and is tried again at the next play.
        slot = std::move(c);
    }

    int ch = device_->freeChannel();
    if (ch < 0) {
        debugTrace("sound: no free mixer channel for \"" + name + "\"");
        return stoppedChannel(volume);
    }
    // SDL_mixer counts repeats after the first play; -1 repeats for ever.
    int repeats = loops == kLoopForever ? -1 : std::max(loops, 1) - 1;
    // Set before the start, as the channel otherwise begins at the level its previous sound left
    // behind.
    Mix_Volume(ch, mixerVolume(volume));
    if (Mix_PlayChannel(ch, slot->chunk.get(), repeats) < 0) {
        debugTrace("sound: \"" + name + "\" did not start: " + Mix_GetError());
        return stoppedChannel(volume);
    }
    // If the channel last ran as generation 7, this sound gets 8, and a handle still holding 7 can
    // no longer stop it or change its volume.
    auto generation = ++device_->generations[static_cast<std::size_t>(ch)];
    return std::make_shared<MixerChannel>(device_, ch, generation, volume);
}

void MixerSoundBackend::stopAll() {
    // Generations stay as they are; handles report not playing because the mixer has halted their
    // channels.
    if (device_->open) Mix_HaltChannel(-1);
}

}  // namespace lark
