/*
 * Owns one run of a package: start() builds an engine and a game on it, stop() tears both down,
 * and restart() does one after the other. The recording services are a member that neither
 * replaces, only told where a run begins and ends.
 */
#include "player/package_host.h"

namespace lark {

PackageHost::PackageHost(std::string package) : package_(std::move(package)) {
    try {
        start();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the begun run is ended here.
        stop();
        throw;
    }
}

PackageHost::~PackageHost() {
    stop();
}

void PackageHost::start() {
    services_.beginRun();
    engine_ = std::make_unique<Engine>();
    game_ = std::make_unique<StandaloneGame>(*engine_);
    // The reason a load fails is only ever told in a trace.
    TraceLog trace;
    game_->load(package_);
    engine_->advance(0);
    if (!game_->loaded())
        throw CommandFailed("package " + package_ + " did not load" +
                            (trace.last().empty() ? std::string() : ": " + trace.last()));
}

void PackageHost::stop() {
    services_.endRun();
    // The game was built on the engine, so it is destroyed first.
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

}  // namespace lark
