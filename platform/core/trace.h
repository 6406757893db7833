// Debug traces: the only report of a silent failure. They go to standard error,
// or to a sink that a test installs.
#pragma once

#include <functional>
#include <string_view>

namespace lark {

void debugTrace(std::string_view message);
// Replaces the sink (an empty one restores standard error); returns the old one.
std::function<void(std::string_view)> setTraceSink(std::function<void(std::string_view)> sink);

}  // namespace lark
