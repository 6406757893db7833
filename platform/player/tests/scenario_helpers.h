// Running scenario text against a host in tests, and catching its failure.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "player/scenario_runner.h"

namespace lark::testing {

inline void play(ScenarioHost& host, std::string_view text) {
    ScenarioRunner runner(host);
    runner.run(parseScript(text, ScenarioRunner::commands()));
}

// The failure of a scenario, or nullopt when it passed.
inline std::optional<ScenarioError> failureOf(ScenarioHost& host, std::string_view text) {
    try {
        play(host, text);
    } catch (const ScenarioError& e) {
        return e;
    }
    return std::nullopt;
}

// Passes when the scenario fails at `line` with a reason containing `reason`.
inline ::testing::AssertionResult failsAt(ScenarioHost& host, std::string_view text, int line,
                                          const std::string& reason) {
    auto e = failureOf(host, text);
    if (!e) return ::testing::AssertionFailure() << "the scenario passed";
    std::string what = e->what();
    if (e->line() != line || what.find(reason) == std::string::npos)
        return ::testing::AssertionFailure() << "line " << e->line() << ": " << what;
    return ::testing::AssertionSuccess();
}

}  // namespace lark::testing
