/*
 * Turns a StoreValue into JSON text and back, with the JSON type itself recording the kind. toJson
 * walks the variant through encode. fromJson puts the text through nesting depth, syntax and then
 * decode, which refuses types and ranges that no StoreValue has; a refusal at any of these steps
 * gives nullopt.
 */
#include "store/store_value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

namespace lark {

namespace {

nlohmann::json encode(const StoreValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, StoreValue::List>) {
                auto array = nlohmann::json::array();
                for (const auto& item : v)
                    array.push_back(encode(item));
                return array;
            } else {
                // An int becomes a JSON integer and a double a JSON float, so 7 and 7.0 stay
                // different in the text.
                return v;
            }
        },
        value.data());
}

std::optional<StoreValue> decode(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return StoreValue(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // Tested as unsigned first: 18446744073709551615 read as int64 would turn into -1 and
            // pass the range check below.
            if (json.is_number_unsigned() &&
                json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
                return std::nullopt;
            auto n = json.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return std::nullopt;
            return StoreValue(static_cast<int>(n));
        }
        case nlohmann::json::value_t::number_float:
            // A real too large for a double (1e400) would read as infinite,
            // which no write can store.
            if (!std::isfinite(json.get<double>())) return std::nullopt;
            return StoreValue(json.get<double>());
        case nlohmann::json::value_t::string:
            return StoreValue(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            StoreValue::List items;
            items.reserve(json.size());
            for (const auto& element : json) {
                auto item = decode(element);
                // One element that cannot be decoded refuses the whole list, so no shortened list
                // is returned.
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return StoreValue(std::move(items));
        }
        default:
            return std::nullopt;
    }
}

// Lists within lists, as deep as a value may go: far beyond any record a game
// writes, and shallow enough that decoding never runs out of stack.
constexpr int kMaxNesting = 64;

// Whether the JSON text nests no deeper than the limit, told before it is parsed.
bool shallowEnough(std::string_view json) {
    // Counts open brackets outside strings: 64 pass, the 65th fails. Whether brackets match is
    // left to the parser.
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (inText) {
            // Skips the escaped character, so \" does not end the string and brackets after it are
            // still taken as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::string StoreValue::toJson() const {
    // With the default handler dump() throws on bytes that are not UTF-8.
    return encode(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoreValue> StoreValue::fromJson(std::string_view json) {
    if (!shallowEnough(json)) return std::nullopt;
    // The false turns off exceptions; bad text gives a discarded value instead.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return decode(parsed);
}

std::ostream& operator<<(std::ostream& out, const StoreValue& value) {
    return out << value.toJson();
}

}  // namespace lark
