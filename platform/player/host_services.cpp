/*
 * Swaps recording services in for the real ones while a scenario runs, and puts others back
 * afterwards. Sound and pages are recorded for the life of RecordingServices, while each run gets
 * an ad portal of its own whose count is added to a running total. The rest keeps debug traces,
 * reads save entries, writes screenshots and holds the registered launcher factory.
 */
#include "player/host_services.h"

#include <cstdio>
#include <system_error>

#include "core/trace.h"
#include "player/scenario_host.h"
#include "render/renderer.h"
#include "store/store.h"
#include "store/store_path.h"

namespace lark {

// The save store every game package keeps its save in.
static constexpr const char* kSaveStore = "EPISODE1";

RecordingServices::RecordingServices() {
    previousSound_ = setSoundBackend(sound_);
    setPageOpener(pages_);
}

RecordingServices::~RecordingServices() {
    endRun();
    setSoundBackend(previousSound_);
    setPageOpener(nullptr);
}

void RecordingServices::beginRun() {
    // A restart may come without an explicit end, so the earlier run is closed first. Otherwise
    // its portal would be saved as the previous one and its count lost.
    endRun();
    portal_ = std::make_shared<RecordingAdPortal>();
    previousPortal_ = setAdPortal(portal_);
}

void RecordingServices::endRun() {
    // With no run open this does nothing, so beginRun and the destructor can call it
    // unconditionally.
    if (!portal_) return;
    // If one run asks for 2 banners and the next for 3, the total is 2 after the first and 2 + 3 =
    // 5 during the second.
    bannersBefore_ += portal_->bannerRequests();
    setAdPortal(previousPortal_);
    portal_.reset();
}

TraceLog::TraceLog() {
    // The sink holds a pointer to this object, which is why a TraceLog cannot be copied and must
    // hand the old sink back when it ends.
    previous_ = setTraceSink([this](std::string_view line) {
        lines_.emplace_back(line);
        if (previous_)
            previous_(line);
        else
            std::fprintf(stderr, "[larkmoor] %.*s\n", static_cast<int>(line.size()), line.data());
    });
}

TraceLog::~TraceLog() {
    setTraceSink(std::move(previous_));
}

bool TraceLog::contains(std::string_view part) const {
    for (const auto& line : lines_)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

std::optional<nlohmann::json> readStoreEntry(std::string_view package, const std::string& key) {
    std::optional<std::filesystem::path> file;
    try {
        file = storeFile(package, kSaveStore);
    } catch (const std::invalid_argument&) {
        throw CommandFailed("'" + std::string(package) + "' is not a package name");
    }
    if (!file) throw CommandFailed("there is no user data directory for the save store");
    std::error_code ec;
    // A store that is not on disk is answered as "no entry" before a Store is built on its path.
    if (!std::filesystem::exists(*file, ec)) return std::nullopt;
    Store store(*file);
    if (!store.isOpen()) throw CommandFailed("the save store " + file->string() + " does not open");
    auto value = store.read(key);
    if (!value) return std::nullopt;
    return nlohmann::json::parse(value->toJson());
}

void writeScreenshot(Engine& engine, const std::filesystem::path& file) {
    Stage& stage = engine.stage();
    try {
        writePng(stage, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()),
                 file.string());
    } catch (const std::exception& e) {
        throw CommandFailed(e.what());
    }
}

namespace {
LauncherHostFactory& registeredLauncher() {
    // Null until registerLauncherHost is called, so a caller of launcherHostFactory has to check
    // the result.
    static LauncherHostFactory make = nullptr;
    return make;
}
}  // namespace

void registerLauncherHost(LauncherHostFactory make) {
    registeredLauncher() = make;
}

LauncherHostFactory launcherHostFactory() {
    return registeredLauncher();
}

}  // namespace lark
