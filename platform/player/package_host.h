// A scenario's run of one game package by itself, headless on the virtual
// clock: sounds, pages and banner requests go to recording services that
// outlive restarts, the save store is the package's own under the user's data
// directory (the runner points that at a folder of its own), and a restart
// ends the program and starts it again on the same store.
#pragma once

#include <memory>
#include <string>

#include "player/host_services.h"
#include "player/scenario_host.h"
#include "player/standalone_game.h"

namespace lark {

class PackageHost : public ScenarioHost {
  public:
    // Loads the package; throws CommandFailed with the reason when it does not load.
    explicit PackageHost(std::string package);
    ~PackageHost() override;

    Engine& engine() override { return *engine_; }
    MovieClipPtr sceneTimeline() override { return game_ ? game_->sceneTimeline() : nullptr; }
    std::string currentLabel() override;
    std::optional<std::string> inspect(const std::string& key) override;
    void restart() override;
    std::optional<nlohmann::json> storeEntry(const std::string& key) override {
        return readStoreEntry(package_, key);
    }
    std::optional<nlohmann::json> storeEntryOf(const std::string& package,
                                               const std::string& key) override {
        return readStoreEntry(package, key);
    }
    std::vector<std::string> soundsPlayed() override { return services_.soundsPlayed(); }
    std::vector<std::string> pagesOpened() override { return services_.pagesOpened(); }
    int bannerRequests() override { return services_.bannerRequests(); }
    void screenshot(const std::filesystem::path& file) override { writeScreenshot(*engine_, file); }

  private:
    void start();
    void stop();

    std::string package_;
    RecordingServices services_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<StandaloneGame> game_;
};

}  // namespace lark
