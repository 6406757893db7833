// Tests' view of debug traces: every line written while a capture lives, and
// the sink that was there before put back when it ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/trace.h"

namespace lark::testing {

class TraceCapture {
  public:
    TraceCapture() : old_(setTraceSink([this](std::string_view m) { lines.emplace_back(m); })) {}
    ~TraceCapture() { setTraceSink(std::move(old_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // How many lines hold `part`.
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
    bool contains(std::string_view part) const { return count(part) > 0; }

    std::vector<std::string> lines;

  private:
    std::function<void(std::string_view)> old_;
};

}  // namespace lark::testing
