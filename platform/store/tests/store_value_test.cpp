/*
 * Checks the JSON form of store values in both directions: each kind parses to its own value,
 * survives a trip through toJson and stays unequal to other kinds. Text that stands for no value,
 * such as null, objects, numbers out of range or lists nested too deep, gives an empty optional.
 */
#include "store/store_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace lark {
namespace {

using List = StoreValue::List;

// JSON texts and the value each stands for: the kinds stay apart.
TEST(StoreValueJson, ParsesEachKind) {
    struct Case {
        const char* json;
        StoreValue expected;
    } cases[] = {
        {"7", 7},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"7.0", 7.0},
        {"-0.5", -0.5},
        {"true", true},
        {"\"7\"", "7"},
        {"\"\"", ""},
        {"[]", List{}},
        {"[true, true, 7, \"i7\"]", List{true, true, 7, "i7"}},
        {"[[1, [2.5]], \"\\u00e9\"]", List{List{1, List{2.5}}, "\xc3\xa9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto value = StoreValue::fromJson(c.json);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
        // The trip back through toJson must keep the kind: if 7.0 were written as 7, it would
        // return as an int and fail here.
        EXPECT_EQ(StoreValue::fromJson(value->toJson()), c.expected);
    }
}

TEST(StoreValueJson, KindsAreNotEqualAcross) {
    EXPECT_NE(StoreValue(1), StoreValue(true));
    EXPECT_NE(StoreValue(1), StoreValue(1.0));
    EXPECT_NE(StoreValue(1), StoreValue("1"));
    EXPECT_NE(StoreValue(List{}), StoreValue(""));
}

TEST(StoreValueJson, RefusesWhatNoValueStandsFor) {
    // 2147483648 is one past the largest int and is refused rather than turned into a real. 1e400
    // is beyond the range of a double.
    for (const char* json :
         {"", "nul", "[1,", "null", "{\"a\": 1}", "[1, null]", "2147483648", "-2147483649",
          "18446744073709551615", "[1, {}]", "1e400", "[-1e999]"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(StoreValue::fromJson(json).has_value());
    }
}

// Wraps `inner` in `depth` lists: nested(2) gives "[[1]]".
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A hostile value in a store decodes to nothing, however deep, and never takes
// the stack down with it; brackets inside a text do not count.
TEST(StoreValueJson, NestingHasALimit) {
    StoreValue deepest = 1;
    for (int i = 0; i < 64; ++i)
        deepest = List{deepest};
    // 64 levels are the most that parse; 65, tried below, is the first depth refused.
    EXPECT_EQ(StoreValue::fromJson(nested(64)), deepest);
    EXPECT_EQ(StoreValue::fromJson(deepest.toJson()), deepest);
    EXPECT_EQ(StoreValue::fromJson(nested(1, "\"" + std::string(1000, '[') + "\"")),
              StoreValue(List{std::string(1000, '[')}));
    for (int depth : {65, 50000, 1000000})
        EXPECT_EQ(StoreValue::fromJson(nested(depth)), std::nullopt) << depth;
    EXPECT_EQ(StoreValue::fromJson(std::string(100000, '{')), std::nullopt);
}

}  // namespace
}  // namespace lark
