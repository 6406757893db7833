// Where a package's library lies: beside the running executable, whatever the
// current directory or the library search path say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lark {

// Letters and digits only, at least one: such a name can never leave the
// executable's directory or pick another file.
bool isPackageName(std::string_view name);

// The directory of the running executable (from /proc/self/exe), or empty.
std::string executableDirectory();

// "<executable directory>/<name>.so"; empty for a refused name.
std::optional<std::string> packagePath(std::string_view name);

}  // namespace lark
