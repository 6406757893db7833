// Look checks: what a player sees on every scene of a package, in every
// language, played by the real container. Texts fit their fields; each item
// picture a room offers lies inside its own hotspot, where a press at its centre
// lands; the view's buttons and panels stay clear of the view frame, of each
// other and of texts. Each fault names the package, scene, language and object.
#pragma once

#include <string>
#include <vector>

#include "container/tests/row_checks.h"

namespace larkmoor::testing {

enum class LookCheck { Texts, Items, Controls };

// Every fault of one kind, over every label of the package in all 20 languages.
std::vector<std::string> lookFaults(const PackageUnderTest& package, LookCheck check);

}  // namespace larkmoor::testing
