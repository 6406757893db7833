// Named values that code keeps on display objects (the games' strName, dx, dy).
#pragma once

#include <string>
#include <variant>

namespace lark {

using Value = std::variant<std::monostate, bool, int, double, std::string>;

inline double asNumber(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}

inline std::string asText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    return {};
}

}  // namespace lark
