// A small game built in code for the runner's tests, shaped like a game
// package: gamecontainer > gameMc with the labels "add" (leaves for "start"
// after 500 ms), "start" (buttons), "room" (a drop target and the inventory)
// and "iner1" (an inner view), a scroll control bound to the HUD skin that
// code registers on gameMc as `_mcScrollbar`, and slots i1..i12 that hold
// items 1..12 in a column 1180 high.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/scroll_control.h"
#include "core/symbol.h"
#include "player/scenario_host.h"

namespace lark::testing {

class FixtureGame : public std::enable_shared_from_this<FixtureGame> {
  public:
    static constexpr int kSlots = 12;

    explicit FixtureGame(Engine& engine) : engine_(engine) {}
    void start();

    MovieClipPtr scene() const { return scene_; }
    bool placed(int n) const { return placed_.at(n); }
    std::vector<std::string> clicks;  // names of the buttons the game heard

  private:
    void buildLibrary();
    void onClick(const Event& e);
    void enterRoom();
    void onSlotPress(const Event& e);
    void onRelease(const Event& e);
    void onScroll(double fraction);
    std::shared_ptr<Container> column() const;
    MovieClipPtr slot(int n) const;

    Engine& engine_;
    SymbolLibrary lib_;
    MovieClipPtr scene_;
    std::shared_ptr<Sprite> container_;
    std::shared_ptr<ScrollControl> scroll_;
    std::vector<bool> placed_ = std::vector<bool>(kSlots + 1, false);
    std::vector<Point> home_ = std::vector<Point>(kSlots + 1);
    MovieClipPtr held_;
    bool roomReady_ = false;
};

// The fixture as a scenario host: the engine and the game's occupied slots.
class FixtureHost : public ScenarioHost {
  public:
    FixtureHost() { game->start(); }
    Engine& engine() override { return engine_; }
    MovieClipPtr sceneTimeline() override { return game->scene(); }
    std::optional<std::string> inspect(const std::string& key) override;

    Engine engine_;
    std::shared_ptr<FixtureGame> game = std::make_shared<FixtureGame>(engine_);
};

}  // namespace lark::testing
