// Library look-ups, playing by name, and the process-wide backend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/tests/trace_capture.h"
#include "sound/sound.h"

namespace lark {
namespace {

// Mono, so the sample count equals the frame count; the tests tell one clip from another by that
// size.
SoundClip tone(int frames) {
    SoundClip c;
    c.channels = 1;
    c.sampleRate = 1000;
    c.samples.assign(frames, 100);
    return c;
}

// Remembers what it was asked to play.
class LogBackend : public SoundBackend {
  public:
    ChannelPtr play(std::shared_ptr<const SoundClip> clip, const std::string& name, int loops,
                    double volume) override {
        // to_string writes six decimals, which is why the expected entries end in "1.000000".
        played.push_back(name + " " + std::to_string(loops) + " " + std::to_string(volume));
        lastClip = std::move(clip);
        return stoppedChannel(volume);
    }
    void stopAll() override { played.push_back("stopAll"); }
    std::vector<std::string> played;
    std::shared_ptr<const SoundClip> lastClip;
};

// The capture is declared before the reference because members are built in that order and the
// reference binds to the capture's own list.
class Traces : public ::testing::Test {
  protected:
    testing::TraceCapture capture;
    std::vector<std::string>& traces = capture.lines;
};

TEST(SoundLibrary, FindsByNameAndListsSorted) {
    SoundLibrary lib;
    lib.add("slide", tone(3));
    lib.add("click", tone(5));
    EXPECT_EQ(lib.find("click")->samples.size(), 5u);
    EXPECT_EQ(lib.find("Click"), nullptr);  // names are exact
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"click", "slide"}));
    lib.add("click", tone(7));  // a later sound of the same name replaces it
    EXPECT_EQ(lib.find("click")->samples.size(), 7u);
}

using PlaySound = Traces;

TEST_F(PlaySound, PassesTheLibraryClipAndAKeptVolume) {
    SoundLibrary lib;
    lib.add("click", tone(5));
    LogBackend backend;
    ChannelPtr ch = playSound(backend, lib, "click", 3, 1.5);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(backend.played, (std::vector<std::string>{"click 3 1.000000"}));
    // Compares pointers, not samples: the backend must get the very clip the library holds rather
    // than a copy.
    EXPECT_EQ(backend.lastClip, lib.find("click"));
    EXPECT_TRUE(traces.empty());
}

TEST_F(PlaySound, UnknownNamePlaysNothingAndTracesIt) {
    SoundLibrary lib;
    LogBackend backend;
    ChannelPtr ch = playSound(backend, lib, "ghost", kLoopForever, 0.5);
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->playing());
    // The stopped channel still reports the volume that was asked for, so a caller can read it
    // back without knowing that the name was missing.
    EXPECT_DOUBLE_EQ(ch->volume(), 0.5);
    ch->stop();  // harmless
    EXPECT_TRUE(backend.played.empty());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("\"ghost\""), std::string::npos) << traces[0];
}

TEST(ClampVolume, KeepsWithinZeroToOne) {
    EXPECT_EQ(clampVolume(-0.5), 0.0);
    EXPECT_EQ(clampVolume(0.25), 0.25);
    EXPECT_EQ(clampVolume(7), 1.0);
    // A comparison with NaN is false, so the test for a volume above 0 sends it to the silent
    // branch.
    EXPECT_EQ(clampVolume(std::nan("")), 0.0);
    auto ch = stoppedChannel(2);
    EXPECT_EQ(ch->volume(), 1.0);
    ch->setVolume(-1);
    EXPECT_EQ(ch->volume(), 0.0);
}

// The backend outlives this test in the process, so the test ends by putting the silent one back.
TEST(CurrentBackend, SilentUntilInstalledAndRestoredByNull) {
    SoundLibrary lib;
    lib.add("click", tone(5));
    EXPECT_FALSE(playSound(lib, "click")->playing());  // the silent default

    auto mine = std::make_shared<LogBackend>();
    auto before = setSoundBackend(mine);
    // The silent default counts as a backend too, so the first installation already returns a
    // non-null predecessor.
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(&soundBackend(), mine.get());
    playSound(lib, "click");
    soundBackend().stopAll();
    EXPECT_EQ(mine->played, (std::vector<std::string>{"click 1 1.000000", "stopAll"}));

    EXPECT_EQ(setSoundBackend(nullptr), mine);
    EXPECT_NE(&soundBackend(), mine.get());
    playSound(lib, "click");
    // Still the click and the stop-all from before: the last play went to the silent backend,
    // although this test keeps the old one alive.
    EXPECT_EQ(mine->played.size(), 2u);
}

}  // namespace
}  // namespace lark
