/*
 * Passes each trace line to one process-wide sink, or to standard error while none is set.
 */
#include "core/trace.h"

#include <cstdio>
#include <string>

namespace lark {

namespace {
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}
}  // namespace

void debugTrace(std::string_view message) {
    if (sink()) {
        sink()(message);
        return;
    }
    // The length bounds the print, because a string_view need not end in a null.
    std::fprintf(stderr, "[larkmoor] %.*s\n", static_cast<int>(message.size()), message.data());
}

std::function<void(std::string_view)> setTraceSink(std::function<void(std::string_view)> s) {
    auto old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace lark
