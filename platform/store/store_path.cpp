/*
 * Builds a store's path from checked names and the environment, without creating anything on disk.
 */
#include "store/store_path.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lark {

namespace {
// Spelled out because std::isalnum depends on the C locale and is undefined for negative char
// values.
bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

bool isStoreName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), isAsciiAlnum);
}

std::optional<std::filesystem::path> userDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; it would give ".local/share" relative to the working
    // directory.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

std::optional<std::filesystem::path> storeFile(std::string_view package, std::string_view store) {
    // Names are checked before the directory is looked up, so a bad name throws even where there
    // is no data directory.
    for (auto name : {package, store}) {
        if (!isStoreName(name))
            throw std::invalid_argument("save store: \"" + std::string(name) +
                                        "\" is not a name of letters and digits");
    }
    auto base = userDataDirectory();
    if (!base) return std::nullopt;
    return *base / "larkmoor-escapes" / std::string(package) / (std::string(store) + ".sqlite");
}

}  // namespace lark
