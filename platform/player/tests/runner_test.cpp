// The runner against a game built in code: waits on the virtual clock, clicks
// through the real pointer dispatch, raw pointer input, focus, expectations,
// and failures that give the line and the reason.
#include <gtest/gtest.h>

#include "player/tests/fixture_game.h"
#include "player/tests/scenario_helpers.h"

namespace lark {
namespace {

using testing::failsAt;
using testing::FixtureHost;
using testing::play;

// The 600 given to wait-label is an upper limit and not a delay: the wait ends as soon as the
// label shows, so the clock reads 500 and not 600.
TEST(ScenarioRunner, WaitsOnTheVirtualClockAndClicksThroughThePointer) {
    FixtureHost host;
    play(host,
         "expect label add\n"
         "wait-label start 600\n"
         "click btnPlay\n"
         "expect label room\n");
    // The intro left after exactly 500 ms and the click took no time.
    EXPECT_DOUBLE_EQ(host.engine().now(), 500);
    EXPECT_EQ(host.game->clicks, std::vector<std::string>{"btnPlay"});
}

TEST(ScenarioRunner, WaitLabelFailsAfterItsLimit) {
    FixtureHost host;
    EXPECT_TRUE(failsAt(host, "wait 1\nwait-label start 300\n", 2,
                        "wait-label: the label is still 'add' after 300 ms"));
    // 1 ms plus the full limit of 300 ms. The intro would leave at 500, so the label is still
    // "add" here.
    EXPECT_DOUBLE_EQ(host.engine().now(), 301);
}

TEST(ScenarioRunner, ClickFailsOnMissingHiddenCoveredOrAmbiguousNames) {
    struct Case {
        const char* name;
        const char* reason;
    };
    // One case for each way a name can fail to lead to a click: absent, hidden, covered by another
    // object, or shared. Siblings with the same name are told apart by an index that starts at 1.
    const Case cases[] = {
        {"btnNowhere", "no object named 'btnNowhere'"},
        {"btnSecret", "'btnSecret' is hidden (gamecontainer.gameMc.btnSecret)"},
        {"btnUnder",
         "the hit at (600, 130) goes to 'gamecontainer.gameMc.panel', not to "
         "'gamecontainer.gameMc.btnUnder'"},
        {"twin",
         "'twin' matches 2 shown objects: gamecontainer.gameMc.twin[1], "
         "gamecontainer.gameMc.twin[2]"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh host, so the clock starts at 0 and no click from an earlier case
        // can be in the list.
        FixtureHost host;
        std::string text = std::string("wait-label start\nclick ") + c.name + "\n";
        EXPECT_TRUE(failsAt(host, text, 2, std::string("click: ") + c.reason)) << c.name;
        // The error alone is not enough: a refused click must also leave no click recorded by the
        // game.
        EXPECT_TRUE(host.game->clicks.empty()) << c.name;
    }
}

TEST(ScenarioRunner, InputSwitchedOffMakesTheClickFail) {
    FixtureHost host;
    play(host, "wait-label start\n");
    // Both switches are cleared so that neither the scene nor its children can take the hit, which
    // then falls to the stage.
    host.game->scene()->setMouseChildren(false);
    host.game->scene()->setMouseEnabled(false);
    EXPECT_TRUE(failsAt(host, "click btnPlay\n", 1, "goes to 'stage'"));
}

TEST(ScenarioRunner, PressReleaseAndRawPointerGoThroughDispatch) {
    FixtureHost host;
    // The label is checked between press and release because the button must act on the release
    // and not on the press.
    play(host,
         "wait-label start\n"
         "press btnPlay\n"
         "expect label start\n"
         "release\n"
         "expect label room\n");
    FixtureHost raw;
    // This run names no object: it waits out the 500 ms intro and aims at (150, 120), a point on
    // btnPlay. The second down and up at that point do click, which shows that the release
    // elsewhere left no press pending.
    play(raw,
         "wait 500\n"
         "move 150 120\n"
         "down\n"
         "move 900 700\n"
         "up\n"  // released elsewhere: no click
         "expect label start\n"
         "move 150 120\n"
         "down\n"
         "up\n"
         "expect label room\n"
         "leave\n");
    EXPECT_FALSE(raw.engine().pointer().inside());
}

TEST(ScenarioRunner, FocusChangesReachTheStage) {
    FixtureHost host;
    std::vector<std::string> heard;
    auto& stage = host.engine().stage();
    stage.addEventListener(EventType::Deactivate,
                           Listener::unguarded("d", [&](const Event&) { heard.push_back("off"); }));
    stage.addEventListener(EventType::Activate,
                           Listener::unguarded("a", [&](const Event&) { heard.push_back("on"); }));
    // The recorded order shows that each command sends its own event once, at its place in the
    // scenario.
    play(host, "deactivate\nactivate\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
}

TEST(ScenarioRunner, ObjectExpectations) {
    FixtureHost host;
    // These expectations hold, and the click brings the game to the room, where the failing cases
    // below are checked.
    play(host,
         "wait-label start\n"
         "expect text txtTitle \"Fixture\"\n"
         "expect visible btnPlay true\n"
         "expect visible btnSecret false\n"
         "click btnPlay\n"
         "expect frame door 1\n"
         "expect frame i4 4\n");
    struct Case {
        const char* line;
        const char* reason;
    };
    // The scrollbar is looked up by its registered name, yet the message gives the path of
    // instance names. The last cases ask for things this host does not offer, and each must fail
    // with a reason.
    const Case cases[] = {
        {"expect frame door 2", "'gamecontainer.gameMc.door' is on frame 1"},
        {"expect frame _mcScrollbar.track 2",
         "'gamecontainer.gameMc.hudScroll.track' is on frame 1"},
        {"expect visible door false", "'gamecontainer.gameMc.door' is shown"},
        {"expect label start", "the label is 'room'"},
        {"expect frame gamecontainer 1", "'gamecontainer' is not a timeline clip"},
        {"expect frame mcContent.mcContainer.i3 1",
         "'gamecontainer.gameMc.mcContent.mcContainer.i3' is on frame 3"},
        {"expect frame _mcScrollbar.track.x 1", "no object named '_mcScrollbar.track.x'"},
        {"expect text door \"x\"", "'door' is not a text field"},
        {"expect key placed1 false", "placed1 is true"},
        {"expect key puzzle1 0", "the game knows no key 'puzzle1'"},
        {"expect store saved \"saved\"", "this run has no save store"},
        {"expect pages 0", "this run records no opened pages"},
        {"restart", "this run cannot restart"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(failsAt(host, std::string("\n") + c.line + "\n", 2, c.reason)) << c.line;
    }
}

}  // namespace
}  // namespace lark
