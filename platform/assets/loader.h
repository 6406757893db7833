// Loading of a package's authored library: the JSON files of its asset folders
// merged into stage settings, symbols by class name and decoded sounds, checked
// whole. A package loads completely or not at all, with every error listed.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "assets/asset_error.h"
#include "assets/bundle.h"
#include "core/graphics.h"
#include "core/symbol.h"
#include "sound/sound.h"

namespace lark {

struct StageSettings {
    int width = 0;
    int height = 0;
    Color background{255, 255, 255, 1.0};
    double frameRate = 24;
};

struct AssetPackage {
    StageSettings stage;
    SymbolLibrary symbols;
    SoundLibrary sounds;
};

struct LoadResult {
    std::optional<AssetPackage> package;  // present exactly when there are no errors
    std::vector<AssetError> errors;
    bool ok() const { return package.has_value(); }
};

// The folders of one package, merged: each symbol, sound and the stage are
// given once across all of them.
LoadResult loadAssets(const std::vector<AssetBundle>& bundles);
LoadResult loadAssetFolders(const std::vector<std::filesystem::path>& dirs);

}  // namespace lark
