// The SDL2_mixer backend on SDL's dummy audio driver, and the conversion of
// clips to the device format.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <thread>

#include "core/tests/trace_capture.h"
#include "sound/mixer_backend.h"
#include "sound/mixer_convert.h"

namespace lark {
namespace {

// `cycles` whole periods of a sine, so the clip repeats without a jump.
std::shared_ptr<const SoundClip> sine(int rate, int frames, int cycles) {
    // The peak of 16000 is about half of full scale, which leaves room for overshoot when the clip
    // is resampled.
    auto c = std::make_shared<SoundClip>();
    c->channels = 1;
    c->sampleRate = rate;
    for (int i = 0; i < frames; ++i)
        c->samples.push_back(static_cast<std::int16_t>(
            16000 * std::sin(2 * std::numbers::pi * cycles * i / frames)));
    return c;
}

// Copies the bytes rather than casting the pointer, which avoids alignment and aliasing trouble;
// an odd last byte would be dropped.
std::vector<std::int16_t> asSamples(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

TEST(ConvertClip, SameFormatIsUnchanged) {
    SoundClip c;
    c.channels = 2;
    c.sampleRate = 44100;
    c.samples = {1, -1, 300, -300, 32767, -32768};
    EXPECT_EQ(asSamples(convertClip(c, DeviceFormat{}, false)), c.samples);
}

TEST(ConvertClip, ResamplesToTheDeviceRate) {
    auto clip = sine(22050, 22050, 110);
    for (int rate : {11025, 44100, 48000}) {
        // The clip lasts one second, so the frame count should equal the device rate. One mono
        // 32-bit float frame takes 4 bytes, hence the division, and two frames of rounding are
        // allowed.
        auto out = convertClip(*clip, {rate, AUDIO_F32SYS, 1}, false);
        EXPECT_NEAR(static_cast<double>(out.size()) / 4, rate, 2) << rate;
    }
}

TEST(ConvertClip, LoopKeepsItsLengthAndHasNoClickAtTheSeam) {
    const int frames = 22050;  // one second of whole cycles
    auto clip = sine(22050, frames, 1000);
    for (int rate : {44100, 48000}) {
        auto out = asSamples(convertClip(*clip, {rate, AUDIO_S16SYS, 2}, true));
        ASSERT_EQ(out.size(), static_cast<std::size_t>(2 * rate)) << rate;
        // Read cyclically, the left channel must stay the sine it was: each
        // sample follows from the two before it, and no worse near the seam
        // than inside the loop.
        const std::size_t n = out.size() / 2;
        // A sampled sine obeys x[i+1] = k * x[i] - x[i-1] with k = 2 cos(2 pi f / rate). For 1000
        // Hz at 48000 that is 2 cos(7.5 degrees), about 1.983. A jump in value or slope breaks the
        // relation and shows up as a large miss.
        const double k = 2 * std::cos(2 * std::numbers::pi * 1000 / rate);
        auto at = [&](std::size_t i) { return static_cast<double>(out[2 * (i % n)]); };
        double seam = 0, inside = 0;
        // Starts at n rather than 0 so that i - 1 cannot wrap below zero; the modulo in the lambda
        // still visits each frame of the loop once.
        for (std::size_t i = n; i < 2 * n; ++i) {
            double miss = std::abs(at(i + 1) - (k * at(i) - at(i - 1)));
            // The first 64 and last 63 frames count as the seam, the rest as the inside it is
            // measured against.
            bool nearSeam = i - n < 64 || 2 * n - i < 64;
            (nearSeam ? seam : inside) = std::max(nearSeam ? seam : inside, miss);
        }
        EXPECT_LT(seam, 2 * inside + 10) << rate;
        EXPECT_EQ(out[0], out[1]);  // mono spread to both sides
    }
}

class MixerBackend : public ::testing::Test {
  protected:
    // Runs before each test body, so the driver is chosen before a mixer opens. It also overwrites
    // the bad driver name that the last test leaves in the environment.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real device in tests
    }
    testing::TraceCapture capture;
    std::vector<std::string>& traces = capture.lines;
};

TEST_F(MixerBackend, PlaysStopsAndSetsTheChannelVolume) {
    MixerSoundBackend mixer;
    ASSERT_TRUE(mixer.audible()) << (traces.empty() ? "" : traces[0]);
    // The clip lasts 0.1 s but loops forever, so the checks do not depend on how fast the test
    // runs.
    auto music = mixer.play(sine(22050, 2205, 44), "soundBg", kLoopForever, 0.5);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(Mix_Playing(-1), 1);
    music->setVolume(0.25);
    EXPECT_DOUBLE_EQ(music->volume(), 0.25);
    music->stop();
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(traces.empty());
}

TEST_F(MixerBackend, StopAllHaltsEveryChannel) {
    MixerSoundBackend mixer(2);
    auto clip = sine(22050, 2205, 44);
    std::vector<ChannelPtr> channels;
    for (int i = 0; i < 5; ++i)  // more than it started with: the mixer grows
        channels.push_back(mixer.play(clip, "click", kLoopForever, 1));
    for (auto& c : channels)
        EXPECT_TRUE(c->playing());
    mixer.stopAll();
    for (auto& c : channels)
        EXPECT_FALSE(c->playing());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Channel 0 passes from the first sound to the second. A handle must act only while its own sound
// holds the channel, or an old click handle could stop the music.
TEST_F(MixerBackend, StaleHandleLeavesTheChannelsNextSoundAlone) {
    MixerSoundBackend mixer(1);  // one channel: the second sound reuses it
    auto clip = sine(22050, 2205, 44);
    auto first = mixer.play(clip, "slide", kLoopForever, 1);
    first->stop();
    auto second = mixer.play(clip, "soundBg", kLoopForever, 1);
    // An argument of -1 only asks for the count. Had the mixer grown to two channels, the sounds
    // would not share one and the checks below would prove nothing.
    ASSERT_EQ(Mix_AllocateChannels(-1), 1);

    first->stop();
    first->setVolume(0);
    EXPECT_TRUE(second->playing());
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(MixerBackend, SoundPlaysOnAfterItsLibraryLetsGoOfTheClip) {
    MixerSoundBackend mixer;
    // The clip is a temporary, so once play returns the test holds no reference and the playing
    // sound depends on what the backend keeps.
    auto music = mixer.play(sine(22050, 2205, 44), "soundBg", kLoopForever, 1);
    auto click = mixer.play(sine(22050, 2205, 44), "click", kLoopForever, 1);  // tidies the cache
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(click->playing());
}

TEST_F(MixerBackend, FiniteSoundEndsOnItsOwn) {
    MixerSoundBackend mixer;
    // 441 frames at 22050 Hz last 20 ms. The sound ends in real time, so the loop below polls, and
    // the deadline keeps a stuck channel from hanging the run.
    auto click = mixer.play(sine(22050, 441, 9), "click", 2, 1);  // 2 x 20 ms
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (click->playing() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(click->playing());
}

TEST_F(MixerBackend, HandleOutlivesTheBackend) {
    ChannelPtr ch;
    {
        MixerSoundBackend mixer;
        ch = mixer.play(sine(22050, 2205, 44), "click", kLoopForever, 1);
    }
    // The mixer was destroyed at the end of the block, so these calls must cope with a backend
    // that is gone.
    ch->setVolume(0.5);
    ch->stop();
    EXPECT_FALSE(ch->playing());
}

TEST_F(MixerBackend, WithoutADeviceItPlaysSilentlyAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerSoundBackend mixer;
    EXPECT_FALSE(mixer.audible());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("silently"), std::string::npos) << traces[0];
    auto ch = mixer.play(sine(22050, 2205, 44), "click", 1, 0.5);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->volume(), 0.5);
    mixer.stopAll();
}

}  // namespace
}  // namespace lark
