// JSON parsing for asset files: a syntax error is reported with its line and
// column, and a key given twice in one object is an error instead of one of
// the two values silently winning. Objects keep their authored order.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "assets/asset_error.h"

namespace lark {

using Json = nlohmann::ordered_json;

// How deep objects and arrays may nest in an asset file; authored files stay
// far below it, and nothing deeper is built.
constexpr std::size_t kMaxJsonDepth = 64;

// Appends a key to a JSON pointer, escaping '~' and '/'.
std::string pointerJoin(std::string_view base, std::string_view key);

// Returns false (with the error added) when the text is not well-formed JSON;
// `out` is then unspecified. A key repeated in one object is reported, and the
// first of its values kept, so the rest of the file can still be checked.
bool parseStrictJson(std::string_view text, Json& out, FileErrors& errors);

}  // namespace lark
