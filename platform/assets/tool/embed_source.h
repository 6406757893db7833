// Writes the C++ source that embeds asset folders into a package: each file's
// bytes as a string literal, and embeddedAssets() returning them as bundles.
#pragma once

#include <ostream>
#include <vector>

#include "assets/bundle.h"

namespace lark {

void writeEmbeddedSource(const std::vector<AssetBundle>& bundles, std::ostream& out);

}  // namespace lark
