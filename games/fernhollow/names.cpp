/*
 * Reads a child's number from its name, accepting it only when the whole tail parses: "i12a" gives
 * 0.
 */
#include <charconv>

#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

int childNumber(const std::string& name) {
    if (name.size() < 2) return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

}  // namespace fernhollow
