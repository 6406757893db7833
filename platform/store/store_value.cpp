#include "store/store_value.h"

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
            if (json.is_number_unsigned() &&
                json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
                return std::nullopt;
            auto n = json.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return std::nullopt;
            return StoreValue(static_cast<int>(n));
        }
        case nlohmann::json::value_t::number_float:
            return StoreValue(json.get<double>());
        case nlohmann::json::value_t::string:
            return StoreValue(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            StoreValue::List items;
            items.reserve(json.size());
            for (const auto& element : json) {
                auto item = decode(element);
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return StoreValue(std::move(items));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string StoreValue::toJson() const {
    return encode(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoreValue> StoreValue::fromJson(std::string_view json) {
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return decode(parsed);
}

std::ostream& operator<<(std::ostream& out, const StoreValue& value) {
    return out << value.toJson();
}

}  // namespace lark
