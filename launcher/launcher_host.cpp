/*
 * Runs the launcher for a scenario on a virtual clock and a chosen ad network, and answers the
 * script's questions about it. A start builds the clock, engine, network and launcher in that
 * order, and a stop takes them down with the launcher first. A restart is one after the other,
 * with the ad counts of the ended run added to totals that carry over. Questions about a game go
 * through requireShown, which fails the command when no package is loaded.
 */
#include "launcher/launcher_host.h"

#include <fstream>

#include "ads/desktop_ad_network.h"
#include "ads/simulated_ad_network.h"
#include "launcher/data.h"
#include "launcher/symbol3_1.h"
#include "package/package_path.h"
#include "player/standalone_game.h"

namespace larkmoor {

namespace {

using lark::AdCall;
using lark::CommandFailed;

struct AdOp {
    const char* name;
    AdCall call;
};
constexpr AdOp kAdOps[] = {
    {"init", AdCall::Initialise},
    {"destroy-banner", AdCall::DestroyBanner},
    {"refresh-banner", AdCall::RefreshBanner},
    {"show-banner", AdCall::ShowBanner},
    {"load-interstitial", AdCall::LoadInterstitial},
    {"ready", AdCall::Ready},
    {"show-interstitial", AdCall::ShowInterstitial},
};

std::unique_ptr<lark::ScenarioHost> makeHost(const lark::Script& script) {
    return std::make_unique<LauncherHost>(script);
}

// Registered as the scenario program starts.
const bool registered = [] {
    lark::registerLauncherHost(&makeHost);
    return true;
}();

}  // namespace

LauncherHost::LauncherHost(const lark::Script& script) {
    if (!script.commands.empty() && script.commands.front().name == "ad-network") {
        const lark::Command& c = script.commands.front();
        // Kept so that chooseAdNetwork can accept the command on this same line and refuse it on
        // another.
        adLine_ = c.line;
        const std::string& mode = c.args[0];
        if (mode == "simulated") {
            ads_ = Ads::Simulated;
            if (c.args.size() > 1) adLoadMs_ = std::stod(c.args[1]);
        } else if (mode == "refusing") {
            ads_ = Ads::Refusing;
        } else if (mode != "unsupported") {
            throw lark::ScenarioError(c.line,
                                      "ad-network: unsupported, simulated [MS] or refusing");
        }
    }
    // Set before start, since the shell sets the idle mode while it is being constructed.
    options_.services.setIdleMode = [this](lark::IdleMode mode) {
        idle_ = mode == lark::IdleMode::KeepAwake ? "keep-awake" : "normal";
    };
    try {
        start();
    } catch (const std::exception& e) {
        // A constructor that throws gets no destructor call, so what start had already built is
        // taken down here.
        stop();
        throw CommandFailed(e.what());
    }
}

LauncherHost::~LauncherHost() {
    stop();
}

void LauncherHost::start() {
    services_.beginRun();
    auto clock = std::make_unique<lark::VirtualClock>();
    // The engine owns the clock; this bare pointer lets stall set it and is good only while the
    // engine lives.
    clock_ = clock.get();
    engine_ = std::make_unique<lark::Engine>(std::move(clock));
    if (ads_ == Ads::Unsupported) {
        network_ = std::make_shared<lark::DesktopAdNetwork>();
    } else {
        auto simulated = std::make_shared<lark::SimulatedAdNetwork>(
            *engine_,
            lark::SimulatedAdNetwork::Options{.supported = true, .loadDelayMs = adLoadMs_});
        simulated->setRefusing(ads_ == Ads::Refusing);
        network_ = simulated;
    }
    // Must precede the launcher, whose shell starts the network as it is built.
    lark::setAdNetwork(network_);
    Data::timeCount = 0;  // the app starts again
    launcher_ = std::make_unique<Launcher>(*engine_, options_);
    engine_->advance(0);
}

void LauncherHost::stop() {
    // Each part is tested first, as stop also runs after a start that failed halfway.
    if (launcher_) launcher_->close();
    launcher_.reset();
    if (network_) {
        // The counts are taken before the network is dropped: 2 calls in earlier runs and 3 in
        // this one leave 5.
        for (std::size_t i = 0; i < lark::kAdCallKinds; ++i)
            callsBefore_[i] += network_->callCount(static_cast<AdCall>(i));
        if (auto* simulated = dynamic_cast<lark::SimulatedAdNetwork*>(network_.get()))
            shownBefore_ += simulated->interstitialsShown();
        lark::setAdNetwork(nullptr);
        network_.reset();
    }
    services_.endRun();
    engine_.reset();
    clock_ = nullptr;
}

void LauncherHost::restart() {
    stop();
    start();
}

void LauncherHost::afterCommand() {
    engine_->advance(0);
}

void LauncherHost::chooseAdNetwork(int line) {
    if (line != adLine_) throw CommandFailed("the ad network is chosen before any other command");
}

void LauncherHost::stall(double ms) {
    // The clock jumps the whole way before anything runs, so timers that fell due in between find
    // their time already past.
    clock_->set(engine_->now() + ms);
    engine_->runDue();
}

lark::PackageLoader* LauncherHost::shown() {
    auto menu = launcher_ ? launcher_->shell().gameMc() : nullptr;
    if (!menu) return nullptr;
    // The first loaded package is taken; a loader still at work is passed over.
    for (auto* loader : {menu->myLoader.get(), menu->my2ndLoader.get(), menu->my3rdLoader.get()})
        if (loader && loader->state() == lark::PackageLoader::State::Loaded) return loader;
    return nullptr;
}

lark::PackageLoader& LauncherHost::requireShown() {
    auto* loader = shown();
    if (!loader) throw CommandFailed("no game package is loaded");
    return *loader;
}

lark::MovieClipPtr LauncherHost::sceneTimeline() {
    return lark::sceneTimelineOf(requireShown());
}

std::string LauncherHost::currentLabel() {
    if (auto label = inspect("label")) return *label;
    return ScenarioHost::currentLabel();
}

std::optional<std::string> LauncherHost::inspect(const std::string& key) {
    return requireShown().inspect(key);
}

std::optional<nlohmann::json> LauncherHost::storeEntry(const std::string& key) {
    return lark::readStoreEntry(requireShown().packageName(), key);
}

std::string LauncherHost::loadedPackage() {
    auto* loader = shown();
    return loader ? loader->packageName() : "none";
}

// Reads the process's own memory map, which Linux offers as a text file where the path of a mapped
// file ends its line. If the file cannot be opened, no line is read and the answer is false.
bool LauncherHost::anyPackageMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        for (const auto& name : options_.packages)
            if (auto path = lark::packagePath(name); path && line.ends_with(*path)) return true;
    return false;
}

int LauncherHost::launcherCount() {
    return Data::timeCount;
}

int LauncherHost::adCalls(const std::string& op) {
    for (const AdOp& o : kAdOps)
        if (op == o.name)
            return callsBefore_[static_cast<std::size_t>(o.call)] + network_->callCount(o.call);
    // Marks a name that is not in kAdOps, since 0 is a true count for a known one.
    return -1;
}

int LauncherHost::adShown() {
    auto* simulated = dynamic_cast<lark::SimulatedAdNetwork*>(network_.get());
    return shownBefore_ + (simulated ? simulated->interstitialsShown() : 0);
}

}  // namespace larkmoor
