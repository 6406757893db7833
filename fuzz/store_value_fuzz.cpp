// The store value decoder on any text: it never crashes, and whatever it
// accepts writes back as JSON that decodes to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/store_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = lark::StoreValue::fromJson(text);
    if (!value) return 0;
    auto again = lark::StoreValue::fromJson(value->toJson());
    if (!again || *again != *value) std::abort();
    return 0;
}
