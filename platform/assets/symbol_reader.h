// Reading of one authored symbol (clip, text field, shape or localised text
// clip) from its JSON object; references to other symbols are kept by name
// until every file of the package has been read.
#pragma once

#include <string>
#include <vector>

#include "assets/strict_json.h"
#include "core/symbol.h"

namespace lark {

struct ParsedSymbol {
    Symbol symbol;                  // placements without their symbols yet
    std::vector<std::string> refs;  // the symbol name of each placement
};

// Always yields a symbol under `className` (best effort when faulty), so that
// references to it are not reported as missing as well.
ParsedSymbol readSymbol(const std::string& className, const Json& value, const std::string& path,
                        FileErrors& errors);

}  // namespace lark
