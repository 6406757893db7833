// Tallowick run headless on the virtual clock and played to a room, for the
// cases that measure a real scene.
#pragma once

#include <memory>
#include <string_view>

#include "player/package_host.h"

namespace lark::bench {

// Plays `steps` (scenario commands, one a line) from the intro; throws with
// the scenario's reason when a step fails.
std::unique_ptr<PackageHost> playTallowick(std::string_view steps);

// From the intro through the title and the instructions to the first room,
// with the like-us panel closed.
extern const std::string_view kToFirstRoom;

}  // namespace lark::bench
