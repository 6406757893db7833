// ECMAScript regular expressions matched against a whole text, as scenarios
// check the pages a game opened.
#pragma once

#include <string>

namespace lark {

// Empty when `pattern` compiles, else the reason it does not.
std::string patternError(const std::string& pattern);
// Whether `pattern` matches all of `text`; a pattern that does not compile matches nothing.
bool matchesWhole(const std::string& text, const std::string& pattern);

}  // namespace lark
