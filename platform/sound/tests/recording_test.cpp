// The recording backend: what played and when, volume changes, stops, and
// finite sounds ending by the engine clock.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "sound/recording_backend.h"

namespace lark {
namespace {

using Kind = SoundEvent::Kind;

// At 1000 Hz mono one sample is one millisecond, so 0.25 gives 250 samples and lengths compare
// directly with the engine clock.
std::shared_ptr<const SoundClip> clipOf(double seconds) {
    auto c = std::make_shared<SoundClip>();
    c->channels = 1;
    c->sampleRate = 1000;
    c->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
    return c;
}

TEST(RecordingBackend, LogsPlaysWithEngineTimeAndKeptVolume) {
    RecordingSoundBackend rec;
    rec.play(clipOf(0.1), "click", 1, 0.5);  // no engine yet: no time
    // Created after the first play on purpose: that event must have no time, while the second
    // carries the 250 ms advanced here.
    Engine engine;
    engine.advance(250);
    rec.play(clipOf(1), "soundBg", kLoopForever, 3.0);

    const auto& ev = rec.events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].kind, Kind::Play);
    EXPECT_EQ(ev[0].name, "click");
    EXPECT_EQ(ev[0].loops, 1);
    EXPECT_DOUBLE_EQ(ev[0].volume, 0.5);
    EXPECT_FALSE(ev[0].time.has_value());
    EXPECT_EQ(ev[1].loops, kLoopForever);
    EXPECT_DOUBLE_EQ(ev[1].volume, 1.0);
    EXPECT_EQ(ev[1].time, 250.0);
    EXPECT_NE(ev[0].channel, ev[1].channel);
    EXPECT_EQ(rec.played(), (std::vector<std::string>{"click", "soundBg"}));
}

TEST(RecordingBackend, ChannelLogsVolumeAndOneStop) {
    Engine engine;
    RecordingSoundBackend rec;
    auto music = rec.play(clipOf(1), "soundBg", kLoopForever, 1);
    auto click = rec.play(clipOf(1), "click", 1, 1);
    // Empties the log only. Both sounds play on and keep their channel numbers, so the stop below
    // is still logged for channel 1.
    rec.clearEvents();
    engine.advance(40);
    music->setVolume(-2);
    EXPECT_EQ(music->volume(), 0.0);
    music->stop();
    music->stop();  // already stopped: not logged again
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(click->playing());
    EXPECT_EQ(rec.playing(), (std::vector<std::string>{"click"}));

    const auto& ev = rec.events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].kind, Kind::Volume);
    EXPECT_EQ(ev[0].volume, 0.0);
    EXPECT_EQ(ev[1].kind, Kind::Stop);
    EXPECT_EQ(ev[1].name, "soundBg");
    EXPECT_EQ(ev[1].channel, 1);
    EXPECT_EQ(ev[1].time, 40.0);
}

// Both finite sounds start at 100 ms. The single play ends at 100 + 250 = 350 and the double one
// at 100 + 2 * 250 = 600.
TEST(RecordingBackend, FiniteSoundEndsAfterLoopsTimesItsLength) {
    Engine engine;
    RecordingSoundBackend rec;
    engine.advance(100);
    auto twice = rec.play(clipOf(0.25), "slide", 2, 1);
    auto once = rec.play(clipOf(0.25), "click", 0, 1);  // below 1 plays once
    auto forever = rec.play(clipOf(0.25), "soundBg", kLoopForever, 1);
    engine.advance(249);
    // The clock stands at 349, one millisecond before the end; at exactly 350 the sound already
    // counts as over.
    EXPECT_TRUE(once->playing());
    engine.advance(1);
    EXPECT_FALSE(once->playing());
    EXPECT_TRUE(twice->playing());
    engine.advance(250);
    EXPECT_FALSE(twice->playing());
    // Ten million milliseconds are 40000 passes of the 250 ms clip.
    engine.advance(1e7);
    EXPECT_TRUE(forever->playing());
    EXPECT_EQ(rec.playing(), (std::vector<std::string>{"soundBg"}));
}

TEST(RecordingBackend, StopAllEndsEverythingTheMusicIncluded) {
    Engine engine;
    RecordingSoundBackend rec;
    auto music = rec.play(clipOf(1), "soundBg", kLoopForever, 1);
    rec.play(clipOf(1), "click", 1, 1);  // handle dropped: still stopped by stop-all
    engine.advance(10);
    rec.stopAll();
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(rec.playing().empty());
    music->stop();  // nothing left to stop: not logged
    // Two plays and one stop-all. The sounds it ends get no stop events of their own, and neither
    // does the later stop on the dead channel.
    ASSERT_EQ(rec.events().size(), 3u);
    EXPECT_EQ(rec.events().back().kind, Kind::StopAll);
    EXPECT_EQ(rec.events().back().time, 10.0);
}

TEST(RecordingBackend, ChannelOutlivesItsBackend) {
    ChannelPtr ch;
    {
        RecordingSoundBackend rec;
        ch = rec.play(clipOf(1), "click", kLoopForever, 1);
    }
    // No backend is left to log to, yet the handle must still accept both calls and report itself
    // stopped.
    ch->setVolume(0.2);
    ch->stop();
    EXPECT_FALSE(ch->playing());
}

}  // namespace
}  // namespace lark
