// The context's own guarantees, without a library: what a package arms ends
// when its context closes, even while the package's objects still live, and a
// package cannot reach what is not its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/engine.h"
#include "core/tests/trace_capture.h"
#include "package/package_context.h"
#include "pages/page_opener.h"
#include "sound/recording_backend.h"

namespace lark {
namespace {

// Fixture with a real engine, a recording sound backend and one context that owns a short clip
// called "music". Slots made by count() append their key to ran, so a test learns what fired, and
// in which order, from that list.
class Context : public ::testing::Test {
  protected:
    void SetUp() override {
        oldBackend_ = setSoundBackend(sound);
        SoundClip clip;
        clip.samples.assign(100, 0);
        context.sounds().add("music", std::move(clip));
    }
    void TearDown() override { setSoundBackend(oldBackend_); }
    // The slot is tied to owner, which outlives the test body, so a callback that stays silent was
    // stopped by the context and not by its owner's death.
    Slot<> count(const char* key) {
        return slot(owner, key, [this, key] { ran.push_back(key); });
    }

    // Declared before the context, which keeps a reference to it and must be destroyed first.
    Engine engine;
    std::shared_ptr<RecordingSoundBackend> sound = std::make_shared<RecordingSoundBackend>();
    PackageContext context{engine, "G9"};
    std::shared_ptr<Sprite> owner =
        std::make_shared<Sprite>();  // a package object, alive throughout
    std::vector<std::string> ran;
    testing::TraceCapture capture;
    std::vector<std::string>& traces = capture.lines;

  private:
    std::shared_ptr<SoundBackend> oldBackend_;
};

// Arms one thing of each kind, closes the context, then gives each of them the input or the time
// that would have set it off.
TEST_F(Context, CloseEndsWhatWasArmedWhileItsOwnersStillLive) {
    engine.stage().addChild(owner);
    context.setInterval(10, count("interval"));
    context.setTimeout(10, count("delay"));
    context.post(count("task"));
    context.tween(owner, TweenProperty::X, 0, 100, 1, Easing::Default, count("tween"));
    context.addStageListener(
        EventType::Release,
        slot<const Event&>(owner, "release", [this](const Event&) { ran.push_back("release"); }));
    // Loops forever, so the empty playing() list below can only come from the close, not from the
    // clip running out.
    context.playSound("music", kLoopForever);
    context.startDrag(owner);
    context.setInspector(Slot<std::string_view, std::optional<std::string>&>(
        "inspect", owner, [](std::string_view, std::optional<std::string>& out) { out = "yes"; }));
    EXPECT_EQ(context.inspect("any"), "yes");
    EXPECT_EQ(context.armedCount(), 5u);  // timers, tween, sound, listener (a task is not asked)

    context.close();
    EXPECT_EQ(context.armedCount(), 0u);
    EXPECT_TRUE(sound->playing().empty());
    EXPECT_EQ(engine.pointer().dragged(), nullptr);
    EXPECT_EQ(context.inspect("any"), std::nullopt);
    engine.pointer().move({50, 50});
    engine.pointer().down();
    engine.pointer().up();
    // Far beyond the 10 ms timers and the one-second tween, so anything still armed would have
    // shown itself.
    engine.advance(5000);
    EXPECT_TRUE(ran.empty());
    // The tween would have moved x from 0 towards 100; it was cancelled before its first step.
    EXPECT_EQ(owner->x(), 0);
    engine.sweep();
    EXPECT_FALSE(engine.stage().hasEventListener(EventType::Release));
}

// The host arms a timer and a listener directly on the engine, and the context is then asked to
// remove both by their real handle and key. One 10 ms step and one release must still give "host"
// and "up", while the package's own cleared timer adds nothing.
TEST_F(Context, APackageCanEndOnlyWhatItArmed) {
    TimerId host =
        engine.setInterval(10, Slot<>::unguarded("host", [this] { ran.push_back("host"); }));
    engine.stage().addEventListener(
        EventType::Release,
        Listener::unguarded("host", [this](const Event&) { ran.push_back("up"); }));
    context.clearTimer(host);
    context.removeStageListener(EventType::Release, "host");
    TimerId own = context.setInterval(10, count("own"));
    context.clearTimer(own);
    engine.advance(10);
    engine.pointer().up();
    EXPECT_EQ(ran, (std::vector<std::string>{"host", "up"}));
}

TEST_F(Context, ArmingAfterCloseIsRefusedWithATrace) {
    context.close();
    EXPECT_EQ(context.setInterval(10, count("interval")), 0u);
    EXPECT_EQ(context.setTimeout(10, count("delay")), 0u);
    context.post(count("task"));
    EXPECT_EQ(context.tween(owner, TweenProperty::X, 0, 1, 1), 0u);
    // A refused sound still returns a channel that can be asked, not null, so package code needs
    // no check.
    EXPECT_FALSE(context.playSound("music")->playing());
    context.addStageListener(EventType::Release, Listener("up", owner, [](const Event&) {}));
    engine.advance(5000);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(sound->played().empty());
    EXPECT_FALSE(engine.stage().hasEventListener(EventType::Release));
    // One trace for each refused call: interval, timeout, post, tween, sound and listener make 6.
    EXPECT_EQ(traces.size(), 6u);
}

// Wraps JSON text as the bytes of a bundle holding a single library.json.
AssetBundle bundleOf(std::string json) {
    return AssetBundle{"pkg/assets", {AssetFile{"library.json", {json.begin(), json.end()}}}};
}

TEST_F(Context, AssetsFillTheLibraryOrFailNamingTheFileAndPath) {
    context.loadAssets({bundleOf(R"({"stage": {"width": 640, "height": 360},
                                     "symbols": {"door": {"frames": 2}}})")});
    EXPECT_TRUE(context.library().has("door"));
    EXPECT_FALSE(context.library().has("x"));
    EXPECT_EQ(context.stageSettings().width, 640);
    try {
        // The word "two" stands where a number belongs, so the error must lead to
        // /symbols/door/frames in that file.
        context.loadAssets({bundleOf(R"({"symbols": {"door": {"frames": "two"}}})")});
        ADD_FAILURE() << "a broken asset loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("pkg/assets/library.json: /symbols/door/frames"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(context.library().has("door"));  // a failed load changes nothing
}

TEST_F(Context, PagesAndStoresGoThroughThePackagesOwnDoors) {
    auto opener = std::make_shared<RecordingPageOpener>();
    setPageOpener(opener);
    auto data = std::filesystem::temp_directory_path() / "lark-context-store";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // The context's name, G9, becomes the folder, which keeps the stores of two packages apart.
    EXPECT_EQ(context.openStore("EPISODE1").file(),
              data / "larkmoor-escapes" / "G9" / "EPISODE1.sqlite");
    // The dots and the slash are refused by the name rule, before they could lead into another
    // package's folder.
    EXPECT_THROW(context.openStore("../G1"), std::invalid_argument);
    context.openPage("https://example.org/play?g=1");
    context.close();
    context.openPage("https://example.org/after");
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://example.org/play?g=1"});
    // The opener and the environment variable belong to the whole process, so both are put back
    // for later tests.
    setPageOpener(nullptr);
    unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace lark
