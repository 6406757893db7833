// Where a package's named store lives: one file per package and store name
// under the user's data directory, the same whether a package runs by itself
// or inside the launcher.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lark {

// Package and store names are letters and digits only, so they can never
// reach outside their folder.
bool isStoreName(std::string_view name);

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; none
// when neither can be told.
std::optional<std::filesystem::path> userDataDirectory();

// <data directory>/larkmoor-escapes/<package>/<store>.sqlite. Throws
// std::invalid_argument for a name that is not letters and digits; none when
// there is no data directory.
std::optional<std::filesystem::path> storeFile(std::string_view package, std::string_view store);

}  // namespace lark
