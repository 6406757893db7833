// larkmoor-scenario: plays a scripted scenario headlessly on the virtual clock
// against a game package (or the launcher) and exits non-zero with the failing
// line and the reason.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "player/package_host.h"
#include "player/scenario_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: larkmoor-scenario [--data DIR] FILE\n"
    "  Plays the scenario FILE. The save stores live under DIR (kept), or under a\n"
    "  fresh folder that is removed afterwards.\n";

void printHelp() {
    std::fputs(kUsage, stdout);
    std::puts("\nOne command a line, '#' starts a comment; the first names what to run:");
    std::puts("  package NAME\n  launcher");
    // The same table is handed to loadScript(), so the help lists the commands that scripts are
    // read with. Names and usages are printed by length and need no terminating null.
    for (const auto& form : lark::ScenarioRunner::commands())
        std::printf("  %.*s%s%.*s\n", static_cast<int>(form.name.size()), form.name.data(),
                    form.usage.empty() ? "" : " ", static_cast<int>(form.usage.size()),
                    form.usage.data());
}

// The user data directory of one run: a fresh folder unless one was given.
class DataDirectory {
  public:
    // A given folder is made if missing and never marked as owned, so the destructor leaves it and
    // its stores in place.
    explicit DataDirectory(const std::string& given) {
        if (!given.empty()) {
            path_ = fs::absolute(given);
            fs::create_directories(path_);
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "larkmoor-scenario-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the string itself, so afterwards
        // `pattern` is the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
        path_ = pattern;
        owned_ = true;
    }
    ~DataDirectory() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (owned_) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
    bool owned_ = false;
};

int fail(const std::string& file, int line, const std::string& message) {
    if (line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, message.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", file.c_str(), message.c_str());
    return 1;
}

}  // namespace

// Exits with 0 for a pass or help, 1 for a failed scenario and 2 for wrong arguments.
int main(int argc, char** argv) {
    std::string file, data;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A "--data" with nothing after it starts with "-", so it ends in the usage error and is
        // not taken for the file.
        if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            printHelp();
            return 0;
        } else if (file.empty() && !arg.starts_with("-")) {
            file = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (file.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // The script is read and its target checked before the data folder is made, so a malformed
    // script leaves no folder behind.
    lark::Script script;
    try {
        script = lark::loadScript(file, lark::ScenarioRunner::commands());
    } catch (const lark::ScenarioError& e) {
        return fail(file, e.line(), e.what());
    }
    if (script.target == lark::Script::Target::Unnamed)
        return fail(file, 0, "the first command names what to run: package NAME or launcher");
    if (script.target == lark::Script::Target::Launcher && !lark::launcherHostFactory())
        return fail(file, script.targetLine, "launcher: no launcher built");

    try {
        // Declared ahead of the host and the runner, so it is destroyed after them and a fresh
        // folder outlasts the program that saves into it. The variable must be set before the host
        // is made, because PackageHost loads its package in the constructor.
        DataDirectory dataDir(data);
        // The games find their save stores under the user's data directory.
        setenv("XDG_DATA_HOME", dataDir.path().c_str(), 1);
        bool launcher = script.target == lark::Script::Target::Launcher;
        std::unique_ptr<lark::ScenarioHost> host;
        // A host that cannot start is reported at the line that named the target; no command has
        // run yet.
        try {
            if (launcher)
                host = lark::launcherHostFactory()(script);
            else
                host = std::make_unique<lark::PackageHost>(script.package);
        } catch (const lark::CommandFailed& e) {
            return fail(file, script.targetLine,
                        std::string(launcher ? "launcher: " : "package: ") + e.what());
        }
        lark::ScenarioRunner runner(*host);
        runner.run(script);
        std::printf("%s: passed, %zu commands\n", file.c_str(), script.commands.size());
        return 0;
    } catch (const lark::ScenarioError& e) {
        // The runner has already put the failing command's line into this error; other exceptions
        // are reported without one.
        return fail(file, e.line(), e.what());
    } catch (const std::exception& e) {
        return fail(file, 0, e.what());
    }
}
