// A loop step's writes reach the disk together when the step ends; a write
// outside any step is on disk when it returns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/engine.h"
#include "store/store.h"
#include "store/tests/store_fixtures.h"

namespace lark {
namespace {

using testing::TempDir;

// One way to get a handler run as an engine step. `run` has to return after that step has ended,
// because the test looks at the disk straight afterwards.
struct StepKind {
    const char* name;
    // Runs `handler` as one step of the engine's loop.
    std::function<void(Engine&, std::function<void()>)> run;
};

const StepKind kStepKinds[] = {
    {"timer",
     [](Engine& e, std::function<void()> h) {
         // A timeout of 0 still waits for time to move, so advance(1) is what runs the step.
         e.setTimeout(0, Slot<>::unguarded("h", std::move(h)));
         e.advance(1);
     }},
    {"pointer press",
     [](Engine& e, std::function<void()> h) {
         e.stage().addEventListener(EventType::Press,
                                    Listener::unguarded("h", [h](const Event&) { h(); }));
         e.pointer().downAt({10, 10});
     }},
    {"frame tick",
     [](Engine& e, std::function<void()> h) {
         // The listener stays on the stage and advance(100) can span more than one frame, so a
         // shared flag lets `h` run on the first tick alone. It is on the heap because the
         // listener outlives this call.
         auto once = std::make_shared<bool>(false);
         e.stage().addEventListener(EventType::EnterFrame,
                                    Listener::unguarded("h", [h, once](const Event&) {
                                        if (!*once) h();
                                        *once = true;
                                    }));
         e.advance(100);
     }},
};

TEST(StoreSteps, AStepsWritesReachTheDiskTogetherWhenItEnds) {
    for (const auto& kind : kStepKinds) {
        SCOPED_TRACE(kind.name);
        // A new folder for each kind, so that values left by the previous kind can't satisfy the
        // checks.
        TempDir dir;
        Engine engine;
        Store game(dir / "s.sqlite");
        Store watcher(dir / "s.sqlite");  // another connection sees only what is on disk
        bool ran = false;
        kind.run(engine, [&] {
            ran = true;
            EXPECT_TRUE(game.write("inven1", StoreValue::List{true, true, 3, "i3"}));
            EXPECT_TRUE(game.write("puzzle3", 1));
            EXPECT_EQ(game.read("puzzle3"), StoreValue(1)) << "the step reads its own writes";
            EXPECT_EQ(watcher.read("inven1"), std::nullopt) << "on disk before the step ended";
            EXPECT_EQ(watcher.read("puzzle3"), std::nullopt);
        });
        // Without this, a handler that was not called would skip the checks inside it unnoticed.
        ASSERT_TRUE(ran);
        EXPECT_EQ(watcher.read("inven1"), StoreValue(StoreValue::List{true, true, 3, "i3"}));
        EXPECT_EQ(watcher.read("puzzle3"), StoreValue(1));

        EXPECT_TRUE(game.write("timeCount", 4));
        EXPECT_EQ(watcher.read("timeCount"), StoreValue(4)) << "outside a step";
    }
}

// Destroying the store inside the step must not lose its pending writes, and their order must
// hold: "saved" goes with the clear, while "labelname", written after it, stays.
TEST(StoreSteps, AStoreThatGoesMidStepKeepsWhatTheStepWrote) {
    TempDir dir;
    Engine engine;
    // Held by pointer so that the handler can destroy it before the step ends.
    auto game = std::make_unique<Store>(dir / "s.sqlite");
    engine.setTimeout(0, Slot<>::unguarded("unload", [&] {
                          game->write("saved", "saved");
                          game->clear();
                          game->write("labelname", "main2");
                          game.reset();
                      }));
    engine.advance(1);
    Store reopened(dir / "s.sqlite");
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"labelname"});
}

}  // namespace
}  // namespace lark
