// A launcher on the virtual clock for the launcher's tests: a counting ad
// network (supported, unsupported or refusing), a recording sound backend and
// page opener, the idle mode the shell asks for, the debug traces, and
// pointer clicks where a control is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "core/engine.h"
#include "core/tests/temp_dir.h"
#include "core/tests/trace_capture.h"
#include "launcher/ad_mob_push_example.h"
#include "launcher/launcher.h"
#include "pages/page_opener.h"
#include "sound/recording_backend.h"

namespace larkmoor::testing {

// One ad call past the gate, with the tick count when it was made.
struct AdCallAt {
    std::string call;
    int count;
    bool operator==(const AdCallAt&) const = default;
};

class CountingNetwork : public lark::SimulatedAdNetwork {
  public:
    using SimulatedAdNetwork::SimulatedAdNetwork;
    std::vector<AdCallAt> log;

  protected:
    void onLoadInterstitial(const std::string& unit, bool show) override;
    void onShowPendingInterstitial() override;
};

enum class Ads { Unsupported, Supported, Refusing };

// Whether the library of the package `name` is mapped into this program.
bool mapped(const std::string& name);

class LauncherRig {
  public:
    // `loadMs`: how long the simulated network takes to load an interstitial.
    explicit LauncherRig(Ads ads = Ads::Supported,
                         std::array<std::string, 3> packages = {"G1", "G2", "G3"},
                         double loadMs = 1000);
    ~LauncherRig();

    lark::Engine& engine() { return *engine_; }
    Launcher& launcher() { return *launcher_; }
    AdMobPushExample& shell() { return launcher_->shell(); }
    CountingNetwork& network() { return *network_; }

    // Clicks the centre of the shown object of that name (a dotted path
    // allowed), failing the test when something else would take the press.
    void click(const std::string& name);
    // The virtual clock jumps at once, then what is due runs (a stalled app).
    void stall(double ms);
    int pauseFrame() { return shell().pauseMclip()->currentFrame(); }

    // The save stores live here for the rig's life.
    lark::testing::TempDir data;
    lark::testing::TraceCapture traces;
    std::vector<lark::IdleMode> idle;
    int landscapes = 0;
    int exactFits = 0;
    std::shared_ptr<lark::RecordingSoundBackend> sound =
        std::make_shared<lark::RecordingSoundBackend>();
    std::shared_ptr<lark::RecordingPageOpener> pages =
        std::make_shared<lark::RecordingPageOpener>();

  private:
    std::string previousData_;
    lark::VirtualClock* clock_ = nullptr;
    std::unique_ptr<lark::Engine> engine_;
    std::shared_ptr<CountingNetwork> network_;
    std::shared_ptr<lark::AdNetwork> previousNetwork_;
    std::shared_ptr<lark::SoundBackend> previousSound_;
    std::unique_ptr<Launcher> launcher_;
};

}  // namespace larkmoor::testing
