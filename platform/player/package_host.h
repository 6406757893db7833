// A scenario's run of one game package by itself, headless on the virtual
// clock: sounds, pages and banner requests go to recording services that
// outlive restarts, the save store is the package's own under the user's data
// directory (the runner points that at a folder of its own), and a restart
// ends the program and starts it again on the same store.
#pragma once

#include <memory>
#include <string>

#include "ads/recording_ad_portal.h"
#include "pages/page_opener.h"
#include "player/scenario_host.h"
#include "player/standalone_game.h"
#include "sound/recording_backend.h"

namespace lark {

class PackageHost : public ScenarioHost {
  public:
    // The store every game package keeps its save in.
    static constexpr const char* kSaveStore = "EPISODE1";

    // Loads the package; throws CommandFailed with the reason when it does not load.
    explicit PackageHost(std::string package);
    ~PackageHost() override;

    Engine& engine() override { return *engine_; }
    MovieClipPtr sceneTimeline() override { return game_ ? game_->sceneTimeline() : nullptr; }
    std::string currentLabel() override;
    std::optional<std::string> inspect(const std::string& key) override;
    void restart() override;
    std::optional<nlohmann::json> storeEntry(const std::string& key) override;
    std::vector<std::string> soundsPlayed() override { return sound_->played(); }
    std::vector<std::string> pagesOpened() override { return pages_->opened(); }
    int bannerRequests() override {
        return bannersBefore_ + (portal_ ? portal_->bannerRequests() : 0);
    }
    void screenshot(const std::filesystem::path& file) override;

  private:
    void start();
    void stop();
    void putServicesBack();

    std::string package_;
    std::shared_ptr<RecordingSoundBackend> sound_ = std::make_shared<RecordingSoundBackend>();
    std::shared_ptr<SoundBackend> previousSound_;
    std::shared_ptr<RecordingPageOpener> pages_ = std::make_shared<RecordingPageOpener>();
    // One portal per run of the program: its records point into the package,
    // so it must go before the package's library does.
    std::shared_ptr<RecordingAdPortal> portal_;
    std::shared_ptr<AdPortal> previousPortal_;
    int bannersBefore_ = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<StandaloneGame> game_;
};

}  // namespace lark
