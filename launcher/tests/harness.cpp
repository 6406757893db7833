/*
 * Builds a launcher around a clock the test moves by hand and swaps in recording versions of the
 * ad network, sound backend and page opener. Those are set outside the rig, so the constructor
 * keeps the previous network and sound backend and the destructor puts them back. Clicks go
 * through the engine's pointer, as a press and release.
 */
#include "launcher/tests/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "launcher/data.h"
#include "player/name_lookup.h"
#include "player/pointer_aim.h"

namespace larkmoor::testing {

// Logged before the base class acts, so a refused load is counted too.
void CountingNetwork::onLoadInterstitial(const std::string& unit, bool show) {
    log.push_back({"load", Data::timeCount});
    SimulatedAdNetwork::onLoadInterstitial(unit, show);
}

void CountingNetwork::onShowPendingInterstitial() {
    // A show request with no interstitial ready leaves the log unchanged.
    if (onInterstitialReady()) log.push_back({"show", Data::timeCount});
    SimulatedAdNetwork::onShowPendingInterstitial();
}

bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    // The leading slash makes the whole file name match: "G1" finds "/G1.so" but not "/LG1.so".
    while (std::getline(maps, line))
        if (line.ends_with("/" + name + ".so")) return true;
    return false;
}

LauncherRig::LauncherRig(Ads ads, std::array<std::string, 3> packages, double loadMs) {
    // Copied into a string, because the setenv below may invalidate the pointer.
    if (const char* old = std::getenv("XDG_DATA_HOME")) previousData_ = old;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    auto clock = std::make_unique<lark::VirtualClock>();
    clock_ = clock.get();
    engine_ = std::make_unique<lark::Engine>(std::move(clock));
    network_ = std::make_shared<CountingNetwork>(
        *engine_, lark::SimulatedAdNetwork::Options{.supported = ads != Ads::Unsupported,
                                                    .loadDelayMs = loadMs});
    network_->setRefusing(ads == Ads::Refusing);
    previousNetwork_ = lark::setAdNetwork(network_);
    previousSound_ = lark::setSoundBackend(sound);
    lark::setPageOpener(pages);
    Data::timeCount = 0;  // a fresh app
    LauncherOptions options;
    options.packages = std::move(packages);
    options.services.setIdleMode = [this](lark::IdleMode mode) { idle.push_back(mode); };
    options.services.fixLandscape = [this] { ++landscapes; };
    options.services.exactFit = [this] { ++exactFits; };
    launcher_ = std::make_unique<Launcher>(*engine_, std::move(options));
}

LauncherRig::~LauncherRig() {
    // The launcher goes first, then advance(0) runs what its closing posted while the engine still
    // exists. The network was built on the engine, so it is released before it.
    launcher_.reset();
    engine_->advance(0);
    lark::setPageOpener(nullptr);
    lark::setSoundBackend(previousSound_);
    lark::setAdNetwork(previousNetwork_);
    network_.reset();
    engine_.reset();
    if (previousData_.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", previousData_.c_str(), 1);
}

void LauncherRig::click(const std::string& name) {
    // A failed assertion here returns from click() only; the calling test runs on.
    lark::Lookup found = lark::findObject(engine_->stageRef(), name, lark::Reach::Shown);
    ASSERT_TRUE(found.object) << found.error;
    lark::Point p;
    try {
        p = lark::aimAt(*engine_, found.object);
    } catch (const std::exception& e) {
        FAIL() << name << ": " << e.what();
    }
    lark::Pointer& pointer = engine_->pointer();
    pointer.move(p);
    pointer.down();
    pointer.up();
}

void LauncherRig::stall(double ms) {
    // The clock jumps in one step, so stall(30000) gives a single late run, not 30 separate
    // seconds.
    clock_->set(engine_->now() + ms);
    engine_->runDue();
}

}  // namespace larkmoor::testing
