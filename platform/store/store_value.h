// The values a save store holds: 32-bit integers, reals, texts, flags and lists
// of values, kept with their kinds so that each reads back as it was written.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lark {

class StoreValue {
  public:
    using List = std::vector<StoreValue>;
    using Data = std::variant<bool, int, double, std::string, List>;

    StoreValue(bool flag) : data_(flag) {}
    StoreValue(int number) : data_(number) {}
    StoreValue(double real) : data_(real) {}
    StoreValue(std::string text) : data_(std::move(text)) {}
    // Without this a string literal would become a flag.
    StoreValue(const char* text) : data_(std::string(text)) {}
    StoreValue(List items) : data_(std::move(items)) {}

    const Data& data() const { return data_; }
    // The value if it is of kind T, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data_);
    }

    // JSON with the kinds kept apart: 7, 7.0, true, "7", [...]. What JSON cannot
    // hold does not parse back as written: non-finite reals become null, bytes
    // that are not UTF-8 become U+FFFD.
    std::string toJson() const;
    // Null when the text is not JSON or holds something no value stands for
    // (objects, null, integers outside 32 bits), or nests lists more than 64
    // deep.
    static std::optional<StoreValue> fromJson(std::string_view json);

    friend bool operator==(const StoreValue&, const StoreValue&) = default;

  private:
    Data data_;
};

std::ostream& operator<<(std::ostream& out, const StoreValue& value);

}  // namespace lark
