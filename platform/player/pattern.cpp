// GCC 12 reports std::regex's own std::function members as maybe-uninitialized
// when sanitizers change its inlining; the code is the standard library's,
// so the report is silenced for this one file that compiles patterns.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "player/pattern.h"

#include <regex>

namespace lark {

std::string patternError(const std::string& pattern) {
    try {
        std::regex re(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        return e.what();
    }
    return {};
}

bool matchesWhole(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_match(text, std::regex(pattern, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        return false;
    }
}

}  // namespace lark
