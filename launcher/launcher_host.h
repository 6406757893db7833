// A scenario's run of the launcher, headless on the virtual clock: the
// recording services of every run, the mobile ad network the scenario chose
// (the desktop's by default), the idle mode the shell sets, and the packages
// its menu loads. A restart ends the app and starts it again on the same stores.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_network.h"
#include "launcher/launcher.h"
#include "package/package_loader.h"
#include "player/host_services.h"
#include "player/scenario_host.h"

namespace larkmoor {

class LauncherHost : public lark::ScenarioHost {
  public:
    // Takes the ad network from the script's first command when that is
    // `ad-network`; throws CommandFailed when the launcher cannot start.
    explicit LauncherHost(const lark::Script& script);
    ~LauncherHost() override;

    lark::Engine& engine() override { return *engine_; }
    lark::MovieClipPtr sceneTimeline() override;
    std::string currentLabel() override;
    std::optional<std::string> inspect(const std::string& key) override;
    void restart() override;
    std::optional<nlohmann::json> storeEntry(const std::string& key) override;
    std::optional<nlohmann::json> storeEntryOf(const std::string& package,
                                               const std::string& key) override {
        return lark::readStoreEntry(package, key);
    }
    std::vector<std::string> soundsPlayed() override { return services_.soundsPlayed(); }
    std::vector<std::string> pagesOpened() override { return services_.pagesOpened(); }
    int bannerRequests() override { return services_.bannerRequests(); }
    void screenshot(const std::filesystem::path& file) override {
        lark::writeScreenshot(*engine_, file);
    }
    void afterCommand() override;

    void chooseAdNetwork(int line) override;
    void stall(double ms) override;
    std::string loadedPackage() override;
    bool anyPackageMapped() override;
    int launcherCount() override;
    int adCalls(const std::string& op) override;
    int adShown() override;
    std::string idleMode() override { return idle_; }
    bool traced(const std::string& text) override { return traces_.contains(text); }

  private:
    enum class Ads { Unsupported, Simulated, Refusing };
    void start();
    void stop();
    // The loader of the package shown now, or null.
    lark::PackageLoader* shown();
    lark::PackageLoader& requireShown();

    lark::TraceLog traces_;
    lark::RecordingServices services_;
    Ads ads_ = Ads::Unsupported;
    double adLoadMs_ = 1000;
    int adLine_ = 0;
    LauncherOptions options_;
    std::string idle_ = "normal";
    // Counts of the runs before a restart.
    int callsBefore_[lark::kAdCallKinds] = {};
    int shownBefore_ = 0;
    lark::VirtualClock* clock_ = nullptr;
    std::unique_ptr<lark::Engine> engine_;
    std::shared_ptr<lark::AdNetwork> network_;
    std::unique_ptr<Launcher> launcher_;
};

}  // namespace larkmoor
