/*
 * Builds a fresh host, parses the step text into commands and runs them against it; a throw
 * destroys the host, so callers only get one whose steps passed.
 */
#include "tallowick.h"

#include <string>

#include "player/scenario_runner.h"

namespace lark::bench {

const std::string_view kToFirstRoom =
    "wait-label start 4000\n"
    "click btnPlay\n"
    "expect label inst\n"
    "click backbtn\n"
    "expect label main1\n"
    "click Cbtn\n";

std::unique_ptr<PackageHost> playTallowick(std::string_view steps) {
    auto host = std::make_unique<PackageHost>("G1");
    ScenarioRunner runner(*host);
    runner.run(parseScript(std::string(steps), ScenarioRunner::commands()));
    return host;
}

}  // namespace lark::bench
