// Plays one sound file through the app's mixer, to check a sound by ear:
//   larkmoor-sound-check FILE [LOOPS]
// A finite sound plays to its end; LOOPS 0 loops until the program is stopped.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

#include "sound/mixer_backend.h"
#include "sound/sound.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [LOOPS]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto clip = std::make_shared<lark::SoundClip>();
    try {
        *clip = lark::decodeSound(bytes);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    int loops = argc == 3 ? std::atoi(argv[2]) : 1;
    if (loops == 0) loops = lark::kLoopForever;
    std::printf("%s: %d Hz, %d channel(s), %.3f s\n", argv[1], clip->sampleRate, clip->channels,
                clip->seconds());

    lark::MixerSoundBackend mixer;
    if (!mixer.audible()) return 1;
    auto channel = mixer.play(clip, argv[1], loops, 1.0);
    while (channel->playing())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}
