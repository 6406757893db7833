/*
 * Joins file, path and message with ": ", skipping an empty path.
 */
#include "assets/asset_error.h"

namespace lark {

std::string AssetError::text() const {
    std::string out = file;
    if (!path.empty()) out += ": " + path;
    return out + ": " + message;
}

}  // namespace lark
