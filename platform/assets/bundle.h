// The files of an asset folder in memory, with paths relative to the folder:
// read from disk while authoring, or embedded into a package at build time.
// The loader reads both the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_error.h"

namespace lark {

struct AssetFile {
    std::string path;  // relative to the folder, '/' separated
    std::vector<std::uint8_t> bytes;
};

struct AssetBundle {
    std::string name;              // the folder as errors name it
    std::vector<AssetFile> files;  // sorted by path
    const AssetFile* find(std::string_view path) const;
};

// Every file below `dir`, hidden ones (names starting with '.') left out; the
// bundle is named `dir` as given. A folder or file that cannot be read is reported.
AssetBundle readAssetFolder(const std::filesystem::path& dir, std::vector<AssetError>& errors);

}  // namespace lark
