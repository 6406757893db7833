#include "sound/mixer_convert.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace lark {

namespace {

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

[[noreturn]] void fail(const char* step) {
    throw std::runtime_error(std::string("sound conversion: ") + step + ": " + SDL_GetError());
}

}  // namespace

std::vector<std::uint8_t> convertClip(const SoundClip& clip, const DeviceFormat& device,
                                      bool looped) {
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                           device.format, static_cast<Uint8>(device.channels), device.sampleRate));
    if (!stream) fail("no converter");
    const int inBytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    // A loop goes in three times and its middle period comes out: the resampler
    // then sees the end of the loop before its start, as the mixer will play it.
    const int copies = looped ? 3 : 1;
    for (int i = 0; i < copies; ++i)
        if (inBytes > 0 && SDL_AudioStreamPut(stream.get(), clip.samples.data(), inBytes) != 0)
            fail("put");
    // The stream keeps back the tail of its input even when flushed; silence
    // after the clip carries the clip's own end through.
    const std::vector<std::int16_t> silence(static_cast<std::size_t>(4096 * clip.channels), 0);
    if (SDL_AudioStreamPut(stream.get(), silence.data(),
                           static_cast<int>(silence.size() * sizeof(std::int16_t))) != 0)
        fail("put");
    if (SDL_AudioStreamFlush(stream.get()) != 0) fail("flush");

    // The stream hands out what it has converted in pieces; drain it all.
    std::vector<std::uint8_t> out;
    while (int ready = SDL_AudioStreamAvailable(stream.get())) {
        std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(ready));
        int got = SDL_AudioStreamGet(stream.get(), out.data() + at, ready);
        if (got < 0) fail("get");
        out.resize(at + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(device.frameBytes());
    out.resize(out.size() / frameBytes * frameBytes);
    const std::size_t inFrames = clip.samples.size() / static_cast<std::size_t>(clip.channels);
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(inFrames) * device.sampleRate / clip.sampleRate));
    const std::size_t begin = looped ? frames * frameBytes : 0;
    const std::size_t end = begin + frames * frameBytes;
    if (end > out.size()) throw std::runtime_error("sound conversion: the converter fell short");
    return {out.begin() + static_cast<std::ptrdiff_t>(begin),
            out.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace lark
