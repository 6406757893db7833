// The asset folders a package carries inside itself, generated at build time by
// larkmoor_embed_assets() (Embed.cmake). Hidden, so each package that embeds
// its assets gets its own even when several are loaded into one process.
#pragma once

#include <vector>

#include "assets/bundle.h"

namespace lark {

// The embedded folders, in the order they were given to larkmoor_embed_assets().
[[gnu::visibility("hidden")]] std::vector<AssetBundle> embeddedAssets();

}  // namespace lark
