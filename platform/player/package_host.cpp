#include "player/package_host.h"

#include <cstdio>
#include <functional>

#include "core/trace.h"
#include "render/renderer.h"
#include "store/store.h"
#include "store/store_path.h"

namespace lark {

namespace {

// Keeps the last debug trace for as long as it lives, passing every trace on.
class LastTrace {
  public:
    LastTrace() {
        previous_ = setTraceSink([this](std::string_view line) {
            last_ = line;
            if (previous_)
                previous_(line);
            else
                std::fprintf(stderr, "[larkmoor] %.*s\n", static_cast<int>(line.size()),
                             line.data());
        });
    }
    ~LastTrace() { setTraceSink(std::move(previous_)); }
    LastTrace(const LastTrace&) = delete;
    LastTrace& operator=(const LastTrace&) = delete;
    const std::string& text() const { return last_; }

  private:
    std::function<void(std::string_view)> previous_;
    std::string last_;
};

}  // namespace

PackageHost::PackageHost(std::string package) : package_(std::move(package)) {
    previousSound_ = setSoundBackend(sound_);
    setPageOpener(pages_);
    try {
        start();
    } catch (...) {
        putServicesBack();
        throw;
    }
}

PackageHost::~PackageHost() {
    putServicesBack();
}

void PackageHost::putServicesBack() {
    stop();
    setSoundBackend(previousSound_);
    setPageOpener(nullptr);
}

void PackageHost::start() {
    portal_ = std::make_shared<RecordingAdPortal>();
    previousPortal_ = setAdPortal(portal_);
    engine_ = std::make_unique<Engine>();
    game_ = std::make_unique<StandaloneGame>(*engine_);
    // The reason a load fails is only ever told in a trace.
    LastTrace trace;
    game_->load(package_);
    engine_->advance(0);
    if (!game_->loaded())
        throw CommandFailed("package " + package_ + " did not load" +
                            (trace.text().empty() ? std::string() : ": " + trace.text()));
}

void PackageHost::stop() {
    if (portal_) {
        bannersBefore_ += portal_->bannerRequests();
        setAdPortal(previousPortal_);
        portal_.reset();
    }
    game_.reset();
    engine_.reset();
}

void PackageHost::restart() {
    stop();
    start();
}

std::string PackageHost::currentLabel() {
    if (auto label = inspect("label")) return *label;
    return ScenarioHost::currentLabel();
}

std::optional<std::string> PackageHost::inspect(const std::string& key) {
    if (!game_ || !game_->loaded()) throw CommandFailed("no package is running");
    return game_->loader().inspect(key);
}

std::optional<nlohmann::json> PackageHost::storeEntry(const std::string& key) {
    auto file = storeFile(package_, kSaveStore);
    if (!file) throw CommandFailed("there is no user data directory for the save store");
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) return std::nullopt;
    Store store(*file);
    if (!store.isOpen()) throw CommandFailed("the save store " + file->string() + " does not open");
    auto value = store.read(key);
    if (!value) return std::nullopt;
    return nlohmann::json::parse(value->toJson());
}

void PackageHost::screenshot(const std::filesystem::path& file) {
    Stage& stage = engine_->stage();
    try {
        writePng(stage, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()),
                 file.string());
    } catch (const std::exception& e) {
        throw CommandFailed(e.what());
    }
}

}  // namespace lark
