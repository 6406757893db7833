// The whole program as a player runs it: Tallowick in a real window on the
// real clock, its CPU use over 10 s on the still title and in the still first
// room. The window goes to an X server of its own (Xvfb) when none is set, and
// to SDL's offscreen driver when no X server can start.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "cases.h"
#include "player/name_lookup.h"
#include "player/pointer_aim.h"
#include "player/standalone_game.h"
#include "sound/mixer_backend.h"
#include "window/window.h"

// POSIX leaves this declaration to the program. Through it the spawned server inherits the bench's
// environment.
extern char** environ;

namespace lark::bench {

namespace {

using Clock = std::chrono::steady_clock;
// cpuRow prints this length as the measuring time, so the percentages handed to it must be taken
// over the same span.
constexpr double kMeasureSeconds = 10;

// An X server started for the bench, ended with it.
class OwnXServer {
  public:
    // Tries displays 90 to 99 until one server is up. On failure it does not throw: pid_ stays -1,
    // and the caller has to ask running().
    OwnXServer() {
        for (int display = 90; display < 100 && pid_ < 0; ++display) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            // An existing socket file marks the display number as taken, so the next one is tried.
            if (std::filesystem::exists(socket)) continue;
            std::string name = ":" + std::to_string(display);
            const char* argv[] = {"Xvfb",        name.c_str(), "-screen", "0",
                                  "1280x800x24", "-nolisten",  "tcp",     nullptr};
            pid_t pid;
            // If the program cannot be spawned, another display number would not help, so the
            // search ends here.
            if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) !=
                0)
                return;
            // The socket appears once the server is listening. The wait is up to 100 times 50 ms,
            // about 5 s.
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Too slow to start: this child is ended before another number is tried, so no more
            // than one is left running.
            if (!std::filesystem::exists(socket)) {
                end(pid);
                continue;
            }
            pid_ = pid;
            setenv("DISPLAY", name.c_str(), 1);
        }
    }
    // The check matters: kill with a pid of -1 would signal every process the user may signal.
    ~OwnXServer() {
        if (pid_ > 0) end(pid_);
    }
    // A copy would end the same process a second time.
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;
    bool running() const { return pid_ > 0; }

  private:
    static void end(pid_t pid) {
        kill(pid, SIGTERM);
        // Reaps the child so that it does not linger as a zombie; this blocks until it has exited.
        waitpid(pid, nullptr, 0);
    }
    pid_t pid_ = -1;
};

// User plus system time of all threads of this process. An Xvfb child is a separate process and is
// not counted.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Drives the game through its window by label and object name. Every wait runs real frames, since
// the game advances only as frames are pumped.
class Player {
  public:
    Player() : window_(engine_, {"Larkmoor Escapes bench", 1280, 800}), game_(engine_) {
        game_.load("G1");
    }

    std::string label() {
        auto scene = game_.sceneTimeline();
        return scene ? scene->currentLabel() : "";
    }
    // Checks the label before each frame, so it returns at once if the scene is already there. It
    // throws after 20 s or as soon as the window's frame reports false.
    void framesUntil(const std::string& wanted) {
        auto until = Clock::now() + std::chrono::seconds(20);
        while (label() != wanted) {
            if (!window_.frame() || Clock::now() > until)
                throw std::runtime_error("Tallowick never reached \"" + wanted + "\"");
        }
    }
    void click(const std::string& name) {
        auto found = findObject(game_.sceneTimeline(), name, Reach::Shown);
        if (!found.object) throw std::runtime_error(found.error);
        Point at = aimAt(engine_, found.object);
        // A full press through the engine's pointer, moved to the target first; the frame
        // afterwards lets the game react.
        engine_.pointer().move(at);
        engine_.pointer().downAt(at);
        engine_.pointer().upAt(at);
        window_.frame();
    }
    // The last frame may run past the end, which is why cpuPercent divides by the time measured
    // and not by the time asked for.
    void framesFor(double secondsLong) {
        auto until = Clock::now() + std::chrono::duration<double>(secondsLong);
        while (Clock::now() < until)
            window_.frame();
    }
    // Percent of one core over `secondsLong` of frames.
    double cpuPercent(double secondsLong) {
        // 0.15 s of CPU over 10 s gives 1.5. Several busy threads can push the figure above 100.
        double cpu0 = cpuSeconds();
        auto t0 = Clock::now();
        framesFor(secondsLong);
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        return 100 * (cpuSeconds() - cpu0) / wall;
    }

  private:
    // Declared first because the window and the game are built on it; members are destroyed in
    // reverse, so it also outlives them.
    Engine engine_{std::make_unique<RealClock>()};
    Window window_;
    StandaloneGame game_;
};

// The goal is judged on the unrounded value: 2.04 prints as 2.0 but does not meet it.
Row cpuRow(const std::string& what, double percent, const std::string& where) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.1f %% of a core over %.0f s (%s)", percent, kMeasureSeconds,
                  where.c_str());
    return {what, buf, "<= 2 %", percent <= 2};
}

}  // namespace

void programCases(Table& table) {
    // Declared outside the player's block so that the server outlives the window connected to it.
    std::unique_ptr<OwnXServer> server;
    std::string where = "X server";
    // A display or driver already chosen in the environment is respected. Otherwise the choice
    // must be made before Player opens its window.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        server = std::make_unique<OwnXServer>();
        if (server->running()) {
            where = "Xvfb";
        } else {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            where = "offscreen";
        }
    }
    // A save of its own, so the title offers a new game as on a first start.
    const char* data = std::getenv("XDG_DATA_HOME");
    // Copies the value into a path before the setenv below, which may invalidate the pointer from
    // getenv.
    std::filesystem::path fresh = std::filesystem::path(data ? data : "/tmp") / "program-case";
    std::filesystem::remove_all(fresh);
    std::filesystem::create_directories(fresh);
    setenv("XDG_DATA_HOME", fresh.c_str(), 1);
    // Installed before the game loads and put back only after the block below has destroyed the
    // player.
    auto previousSound = setSoundBackend(std::make_shared<MixerSoundBackend>());
    {
        Player player;
        player.framesUntil("start");
        // A second to settle, so that work from entering the title is not counted as its idle
        // cost.
        player.framesFor(1);
        table.add(cpuRow("program CPU, still title", player.cpuPercent(kMeasureSeconds), where));
        player.click("btnPlay");
        player.framesUntil("inst");
        player.click("backbtn");
        player.framesUntil("main1");
        player.click("Cbtn");
        player.framesFor(1);
        table.add(
            cpuRow("program CPU, still room (main1)", player.cpuPercent(kMeasureSeconds), where));
    }
    setSoundBackend(previousSound);
}

}  // namespace lark::bench
