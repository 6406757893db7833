// What a scenario plays against: the engine, the program running on it and the
// recording services its expectations read. A host that lacks a service
// answers the command with a clear failure.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/engine.h"
#include "core/movie_clip.h"

namespace lark {

// A command that could not be carried out or whose expectation failed.
class CommandFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScenarioHost {
  public:
    virtual ~ScenarioHost() = default;

    // May change on restart: ask again after every command.
    virtual Engine& engine() = 0;
    // The running game's scene timeline; null while none runs.
    virtual MovieClipPtr sceneTimeline() = 0;
    virtual std::string currentLabel() {
        auto scene = sceneTimeline();
        if (!scene) throw CommandFailed("no scene timeline is running");
        return scene->currentLabel();
    }
    // The game's answer about a named value (a progress key, "placed3");
    // nullopt when the game knows no such name.
    virtual std::optional<std::string> inspect(const std::string& key) {
        (void)key;
        throw CommandFailed("this run cannot inspect the game");
    }
    // Ends the program and starts it again on the same save store.
    virtual void restart() { throw CommandFailed("this run cannot restart"); }
    // A save-store entry as JSON; nullopt when the key is missing.
    virtual std::optional<nlohmann::json> storeEntry(const std::string& key) {
        (void)key;
        throw CommandFailed("this run has no save store");
    }
    // Everything opened, played and requested since the scenario started.
    virtual std::vector<std::string> pagesOpened() {
        throw CommandFailed("this run records no opened pages");
    }
    virtual std::vector<std::string> soundsPlayed() {
        throw CommandFailed("this run records no sounds");
    }
    virtual int bannerRequests() { throw CommandFailed("this run records no banner requests"); }
    virtual void screenshot(const std::filesystem::path& file) {
        (void)file;
        throw CommandFailed("this run cannot draw");
    }
};

}  // namespace lark
