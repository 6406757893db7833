// What a scenario plays against: the engine, the program running on it and the
// recording services its expectations read. A host that lacks a service
// answers the command with a clear failure.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "player/scenario_script.h"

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
    // Any package's save-store entry, whichever runs.
    virtual std::optional<nlohmann::json> storeEntryOf(const std::string& package,
                                                       const std::string& key) {
        (void)package;
        (void)key;
        throw CommandFailed("this run has no save store");
    }

    // Runs after every command.
    virtual void afterCommand() {}

    // The launcher's side: what only a launcher run has.
    // The mobile ad network chosen by the command on `line`.
    virtual void chooseAdNetwork(int line) {
        (void)line;
        throw CommandFailed("only a launcher run has a mobile ad network");
    }
    // The virtual clock jumps `ms` at once, then what is due runs.
    virtual void stall(double ms) {
        (void)ms;
        throw CommandFailed("this run cannot stall");
    }
    // The package the launcher shows ("G1"), or "none".
    virtual std::string loadedPackage() { throw CommandFailed("only a launcher loads packages"); }
    // Whether a package's library is mapped into the program.
    virtual bool anyPackageMapped() { throw CommandFailed("only a launcher loads packages"); }
    virtual int launcherCount() { throw CommandFailed("this run has no launcher tick"); }
    // The shell's calls of one ad network operation ("init", "ready", ...); -1
    // for an unknown name.
    virtual int adCalls(const std::string& op) {
        (void)op;
        throw CommandFailed("this run has no mobile ad network");
    }
    virtual int adShown() { throw CommandFailed("this run has no mobile ad network"); }
    // "keep-awake" or "normal", as last set.
    virtual std::string idleMode() { throw CommandFailed("this run sets no idle mode"); }
    // Whether a debug trace since the scenario began holds `text`.
    virtual bool traced(const std::string& text) {
        (void)text;
        throw CommandFailed("this run records no traces");
    }
};

// Makes the host of a `launcher` scenario (throws CommandFailed when it cannot
// start); the launcher registers one when it is linked into the scenario program.
using LauncherHostFactory = std::unique_ptr<ScenarioHost> (*)(const Script& script);
void registerLauncherHost(LauncherHostFactory make);
// Null when no launcher was linked in.
LauncherHostFactory launcherHostFactory();

}  // namespace lark
