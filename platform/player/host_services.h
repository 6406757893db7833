// What every scenario host gives its runs: recording sound, page and ad-portal
// services that outlive restarts, the debug traces of the whole scenario,
// save-store entries read back as JSON, and screenshots of the stage.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/recording_ad_portal.h"
#include "core/engine.h"
#include "pages/page_opener.h"
#include "sound/recording_backend.h"

namespace lark {

class RecordingServices {
  public:
    // Installs the recording sound backend and page opener until it ends.
    RecordingServices();
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    // One portal per run of the program; ending a run keeps its count.
    void beginRun();
    void endRun();

    std::vector<std::string> soundsPlayed() const { return sound_->played(); }
    std::vector<std::string> pagesOpened() const { return pages_->opened(); }
    int bannerRequests() const {
        return bannersBefore_ + (portal_ ? portal_->bannerRequests() : 0);
    }

  private:
    std::shared_ptr<RecordingSoundBackend> sound_ = std::make_shared<RecordingSoundBackend>();
    std::shared_ptr<SoundBackend> previousSound_;
    std::shared_ptr<RecordingPageOpener> pages_ = std::make_shared<RecordingPageOpener>();
    std::shared_ptr<RecordingAdPortal> portal_;
    std::shared_ptr<AdPortal> previousPortal_;
    int bannersBefore_ = 0;
};

// Keeps every debug trace for as long as it lives, passing each one on.
class TraceLog {
  public:
    TraceLog();
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    std::string last() const { return lines_.empty() ? std::string() : lines_.back(); }
    bool contains(std::string_view part) const;

  private:
    std::function<void(std::string_view)> previous_;
    std::vector<std::string> lines_;
};

// The entry `key` of the package's save store, as JSON; nullopt when the key
// or the whole store is missing. Throws CommandFailed when it cannot be read.
std::optional<nlohmann::json> readStoreEntry(std::string_view package, const std::string& key);

// The stage as a PNG file; throws CommandFailed when it cannot be written.
void writeScreenshot(Engine& engine, const std::filesystem::path& file);

}  // namespace lark
