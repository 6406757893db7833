// The entry point every game package shares: the package's assets loaded, a
// `gamecontainer` on the game's tables registered, and the game's root made.
#pragma once

#include <memory>
#include <vector>

#include "assets/bundle.h"
#include "container/game_tables.h"
#include "package/package_context.h"

namespace larkmoor {

// A package's `create`: loads `assets` (the package's embedded folders), makes
// every `gamecontainer` of its library on a fresh `tables()`, and returns the
// symbol `root` made.
std::shared_ptr<lark::DisplayObject> createGamePackage(lark::PackageContext& context,
                                                       const std::vector<lark::AssetBundle>& assets,
                                                       GameTables (*tables)(), const char* root);

}  // namespace larkmoor
