// Look checks: what a player sees on every scene of a package, in every
// language, played by the real container. Texts fit their fields; each item
// picture a room offers lies inside its own hotspot, where a press at its centre
// lands; the view's buttons and panels stay clear of the view frame, of each
// other and of texts. Each fault names the package, scene, language and object.
#pragma once

#include <string>
#include <vector>

#include "container/tests/row_checks.h"
#include "core/display_object.h"

namespace larkmoor::testing {

enum class LookCheck { Texts, Items, Controls };

// Every fault of one kind, over every label of the package in all 20 languages.
std::vector<std::string> lookFaults(const PackageUnderTest& package, LookCheck check);

// The text and control faults of a screen as it stands (items belong to a
// package's scenes), below `root`, whose own children and whose panels'
// buttons are held apart; each fault starts with `where`.
std::vector<std::string> screenFaults(const lark::DisplayObjectPtr& root, const std::string& where,
                                      LookCheck check);

}  // namespace larkmoor::testing
