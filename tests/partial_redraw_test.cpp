// Redrawing only what changed gives the picture a full redraw gives: the
// walkthroughs are played and, at every frame tick and after every command,
// the renderer that redraws changes only is compared with a full redraw.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/tests/temp_dir.h"
#include "player/package_host.h"
#include "player/scenario_runner.h"
#include "render/renderer.h"
#include "render/testing/reference_image.h"

namespace lark {
namespace {

// Half the window's size: the same redraws at a quarter of the cost.
constexpr int kWidth = 640, kHeight = 400;
constexpr int kChannelTolerance = 8;
// Cairo rasterises a curve's edge pixel a little differently under a clip (in
// Tallowick's ring puzzle one pixel of a stroked ring, by 10 of 255); more than
// this many such pixels in a frame is a fault.
constexpr int kOutlierPixels = 4;

class SideBySide {
  public:
    void compare(const Stage& stage, const std::string& where) {
        changed_.render(stage);
        full_.draw(stage);
        auto d = testing::compareImages(changed_.image(), full_.image(), kChannelTolerance);
        ++frames_;
        if (!d.within({kChannelTolerance, kOutlierPixels}) && failures_++ < 3) {
            ADD_FAILURE() << where << ": " << d.outliers << " pixels differ, by up to "
                          << d.largest;
            changed_.writePng("partial-redraw-failure.png");
            full_.writePng("partial-redraw-expected.png");
        }
    }
    int frames() const { return frames_; }

  private:
    Renderer changed_{kWidth, kHeight}, full_{kWidth, kHeight};
    int frames_ = 0, failures_ = 0;
};

void playComparing(const std::string& scenario) {
    std::filesystem::path file =
        std::filesystem::path(LARKMOOR_SOURCE_DIR) / "tests/scenarios" / (scenario + ".scenario");
    Script script = loadScript(file, ScenarioRunner::commands());
    // A fresh folder of its own: the same test may run in another build at once.
    testing::TempDir data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);

    SideBySide pair;
    PackageHost host(script.package);
    ScenarioRunner runner(host);
    Engine* watched = nullptr;
    auto guard = std::make_shared<int>(0);
    std::string at = "start";
    for (const Command& c : script.commands) {
        // A restart makes a new engine: watch its stage's frames too.
        if (watched != &host.engine()) {
            watched = &host.engine();
            Stage& stage = watched->stage();
            stage.addEventListener(
                EventType::EnterFrame,
                Listener("partial-redraw", guard,
                         [&pair, &stage, &at](const Event&) { pair.compare(stage, at); }));
        }
        at = "line " + std::to_string(c.line) + " (" + c.name + ")";
        runner.run(c);
        pair.compare(host.engine().stage(), "after " + at);
    }
    EXPECT_GT(pair.frames(), 100);
}

TEST(PartialRedraw, EqualsAFullRedrawThroughoutTheFixtureWalkthrough) {
    playComparing("fixture_walkthrough");
}

TEST(PartialRedraw, EqualsAFullRedrawThroughoutTheTallowickWalkthrough) {
    playComparing("tallowick_walkthrough");
}

}  // namespace
}  // namespace lark
