// The kill test: a game's walkthrough is played by the scenario runner and
// killed at a spread of moments; after each kill the game is continued twice
// from its title screen, and every saved state must be one that play reaches:
// each held item held once, no used item held, every held item's pick-up key
// set, and the clock never behind an earlier resume.
//
//   larkmoor-kill-test RUNNER PACKAGE WALKTHROUGH [KILLS [SEED]]
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "store/store.h"

namespace {

namespace fs = std::filesystem;
using lark::Store;
using lark::StoreValue;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string runner, package, walkthrough;
    int kills = 16;
    unsigned seed = 0;
};

// Starts the runner on `scenario` with its stores under `data`, working in
// `data` too (screenshots land there); its output goes to `data`/log.
pid_t startRunner(const Options& o, const fs::path& data, const fs::path& scenario) {
    const std::string data_ = data.string(), file = fs::absolute(scenario).string();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(data.c_str()) != 0) _exit(120);
        FILE* log = std::fopen("log", "a");
        if (log) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        execl(o.runner.c_str(), o.runner.c_str(), "--data", data_.c_str(), file.c_str(),
              static_cast<char*>(nullptr));
        _exit(121);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::string readLog(const fs::path& data) {
    std::ifstream in(data / "log");
    std::string all{std::istreambuf_iterator<char>(in), {}};
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

// The saved state as the store holds it.
struct Saved {
    bool saved = false;
    int clock = 0;
    std::vector<int> held;  // item frames, slot by slot
    std::map<std::string, int> keys;
    int key(const std::string& name) const {
        auto it = keys.find(name);
        return it == keys.end() ? 0 : it->second;
    }
};

Saved readSaved(const fs::path& file) {
    Saved s;
    Store store(file);
    s.saved = store.contains("saved");
    for (const auto& key : store.keys()) {
        auto value = store.read(key);
        if (!value) continue;
        if (auto n = value->as<int>()) s.keys[key] = *n;
    }
    s.clock = s.key("timeCount");
    for (int n = 1; n <= 34; ++n) {
        auto record = store.read("inven" + std::to_string(n));
        auto list = record ? record->as<StoreValue::List>() : nullptr;
        if (list && list->size() >= 4 && (*list)[0] == StoreValue(true))
            if (auto frame = (*list)[2].as<int>()) s.held.push_back(*frame);
    }
    return s;
}

// What makes the state one that play cannot reach; empty when it is sound.
std::vector<std::string> faults(const Saved& s) {
    std::vector<std::string> found;
    if (!s.saved) return found;
    std::map<int, int> count;
    for (int item : s.held)
        ++count[item];
    for (auto [item, times] : count) {
        std::string name = "item " + std::to_string(item);
        if (times > 1) found.push_back(name + " held " + std::to_string(times) + " times");
        if (s.key("i" + std::to_string(item) + "_hit") >= 1)
            found.push_back(name + " held though used");
        if (s.key("puzzle" + std::to_string(item)) < 1)
            found.push_back(name + " held with its pick-up key puzzle" + std::to_string(item) +
                            " still 0");
    }
    return found;
}

// Continues the saved game from the title screen and lets the clock run. The
// game opens the resume label, or goes on from it at once where the saved
// keys say so (a completed set hands over to its puzzle view, a last step to
// the ending), so only the continuing is checked here.
void writeResume(const fs::path& file, const std::string& package) {
    std::ofstream out(file);
    out << "package " << package << "\n"
        << "wait-label start 8000\n"
        << "click Titlecontinue\n"
        << "click btnPlay\n"
        << "click mc_Indication.btnContinue\n"
        << "wait 2500\n";
}

int run(const Options& o) {
    char pattern[] = "/tmp/larkmoor-kill-XXXXXX";
    if (!mkdtemp(pattern)) return std::perror("mkdtemp"), 2;
    const fs::path root = pattern;
    const fs::path storeOf = fs::path("larkmoor-escapes") / o.package / "EPISODE1.sqlite";

    // One whole run first: it must pass, and it tells how long a run lasts.
    fs::create_directories(root / "whole");
    auto start = Clock::now();
    int whole = waitFor(startRunner(o, root / "whole", o.walkthrough));
    const double runMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(whole) || WEXITSTATUS(whole) != 0) {
        std::printf("%s: the walkthrough fails without a kill:\n%s\n", o.package.c_str(),
                    readLog(root / "whole").c_str());
        return 1;
    }

    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> jitter(0, 1);
    int bad = 0, resumed = 0;
    for (int k = 0; k < o.kills; ++k) {
        const fs::path data = root / ("kill" + std::to_string(k));
        fs::create_directories(data);
        const double at = runMs * (k + jitter(rng)) / o.kills;
        pid_t pid = startRunner(o, data, o.walkthrough);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at));
        kill(pid, SIGKILL);
        waitFor(pid);

        std::vector<std::string> report;
        auto note = [&](const std::string& when, const std::vector<std::string>& found) {
            for (const auto& f : found)
                report.push_back(when + ": " + f);
        };
        Saved state = readSaved(data / storeOf);
        note("after the kill", faults(state));
        int clock = state.clock;
        for (int r = 1; r <= 2 && state.saved && report.empty(); ++r) {
            const fs::path scenario = data / ("resume" + std::to_string(r) + ".scenario");
            writeResume(scenario, o.package);
            int status = waitFor(startRunner(o, data, scenario));
            const std::string when = "resume " + std::to_string(r);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                report.push_back(when + " failed:\n" + readLog(data));
                break;
            }
            ++resumed;
            state = readSaved(data / storeOf);
            note(when, faults(state));
            // A resume that plays on into the ending clears the store.
            if (state.saved && state.clock < clock)
                report.push_back(when + ": the clock is back at " + std::to_string(state.clock) +
                                 " from " + std::to_string(clock));
            clock = state.clock;
        }
        std::printf("%s kill %d at %.0f ms: %s\n", o.package.c_str(), k, at,
                    report.empty() ? "sound" : "UNREACHABLE STATE");
        for (const auto& line : report)
            std::printf("    %s\n", line.c_str());
        if (!report.empty()) {
            ++bad;
            std::printf("    (kept in %s)\n", data.c_str());
        } else {
            fs::remove_all(data);
        }
    }
    std::printf(
        "%s: %d kills over a %.0f ms walkthrough, %d resumes, %d unreachable states "
        "(seed %u)\n",
        o.package.c_str(), o.kills, runMs, resumed, bad, o.seed);
    if (bad == 0) fs::remove_all(root);
    return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: larkmoor-kill-test RUNNER PACKAGE WALKTHROUGH [KILLS [SEED]]\n");
        return 2;
    }
    Options o{fs::absolute(argv[1]).string(), argv[2], fs::absolute(argv[3]).string()};
    if (argc > 4) o.kills = std::atoi(argv[4]);
    o.seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10))
                      : std::random_device{}();
    return run(o);
}
