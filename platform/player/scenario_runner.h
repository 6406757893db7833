// Plays a scenario against a host: pointer commands through the real pointer
// dispatch, waits on the virtual clock, and expectations on the display tree,
// the game's fields and the recording services.
#pragma once

#include <cstddef>
#include <span>

#include "player/scenario_host.h"
#include "player/scenario_script.h"

namespace lark {

class ScenarioRunner {
  public:
    explicit ScenarioRunner(ScenarioHost& host) : host_(host) {}

    // The command table scripts are parsed against.
    static std::span<const CommandForm> commands();

    // Runs the commands in order; throws ScenarioError with the line and the
    // reason at the first that fails.
    void run(const Script& script);
    void run(const Command& command);

    // One handler per command of the table.
    using Handler = void (ScenarioRunner::*)(const Command&);

  private:
    friend struct RunnerTable;
    void wait(const Command& c);
    void waitLabel(const Command& c);
    void click(const Command& c);
    void press(const Command& c);
    void release(const Command& c);
    void dragItem(const Command& c);
    void openItem(const Command& c);
    void scroll(const Command& c);
    void wheel(const Command& c);
    void move(const Command& c);
    void down(const Command& c);
    void up(const Command& c);
    void leave(const Command& c);
    void deactivate(const Command& c);
    void activate(const Command& c);
    void restart(const Command& c);
    void expectLabel(const Command& c);
    void expectKey(const Command& c);
    void expectStore(const Command& c);
    void expectNoStore(const Command& c);
    void expectFrame(const Command& c);
    void expectVisible(const Command& c);
    void expectText(const Command& c);
    void expectInventory(const Command& c);
    void expectPage(const Command& c);
    void expectPageMatch(const Command& c);
    void expectPages(const Command& c);
    void expectSound(const Command& c);
    void expectBanners(const Command& c);
    void screenshot(const Command& c);
    void adNetwork(const Command& c);
    void stall(const Command& c);
    void expectPackage(const Command& c);
    void expectStoreOf(const Command& c);
    void expectNoStoreOf(const Command& c);
    void expectLauncherCount(const Command& c);
    void expectAdCalls(const Command& c);
    void expectAdShown(const Command& c);
    void expectIdle(const Command& c);
    void expectTrace(const Command& c);

    DisplayObjectPtr find(const std::string& name, bool alsoHidden);
    Point aim(const std::string& name);
    std::string lastPage();

    ScenarioHost& host_;
    std::size_t soundsSeen_ = 0;
};

}  // namespace lark
