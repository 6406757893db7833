// Converts a decoded clip once into the audio device's format, for the mixer.
#pragma once

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

#include "sound/sound.h"

namespace lark {

struct DeviceFormat {
    int sampleRate = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
};

// The clip's frames in the device format. A `looped` clip is resampled as one
// period of an endless repetition, so the seam of a loop gains no click.
// Throws std::runtime_error when SDL cannot convert between the formats.
std::vector<std::uint8_t> convertClip(const SoundClip& clip, const DeviceFormat& device,
                                      bool looped);

}  // namespace lark
