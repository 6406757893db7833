/*
 * Checks the encoding byte by byte, then whole addresses built from encoded fields, including a
 * field that is itself an address with a query.
 */
#include "pages/query.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

TEST(PercentEncode, EncodesAllButUnreservedBytes) {
    struct Case {
        // A view with an explicit length lets a case contain a NUL byte, which a plain C string
        // would end at.
        std::string_view text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Tallowick Escape", "Tallowick%20Escape"},
        {"a+b", "a%2Bb"},
        {"?&=#%/:", "%3F%26%3D%23%25%2F%3A"},
        {"$(x);`y`|'z\"", "%24%28x%29%3B%60y%60%7C%27z%22"},
        {"\xc3\xa9", "%C3%A9"},         // é: two UTF-8 bytes
        {"\xe4\xb8\xad", "%E4%B8%AD"},  // 中
        {std::string_view("\0\n\x7f\xff", 4), "%00%0A%7F%FF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

TEST(Query, ShareFieldCarriesAWholePageAddressAsOneField) {
    const std::string game = "https://games.example/play.php?games&id=512&game=tallowick-escape";
    // The only bare "&" in the result stands between u and t; those inside the game address have
    // become %26.
    EXPECT_EQ(
        withQuery("https://share.example/sharer.php", {{"u", game}, {"t", "Tallowick Escape"}}),
        "https://share.example/sharer.php?u=https%3A%2F%2Fgames.example%2Fplay.php%3Fgames%26id%"
        "3D512%26game%3Dtallowick-escape&t=Tallowick%20Escape");
    EXPECT_EQ(withQuery("https://social.example/home", {{"status", "a&b=c"}}),
              "https://social.example/home?status=a%26b%3Dc");
}

TEST(Query, NamesAreEncodedAndAnExistingQueryIsExtended) {
    // An empty value keeps its "=", so the field is still present.
    EXPECT_EQ(queryString({{"a b", "1"}, {"c", ""}}), "a%20b=1&c=");
    // The page already has a "?", so the new field is joined with "&".
    EXPECT_EQ(withQuery("https://x.example/p?lang=en", {{"url", "y"}}),
              "https://x.example/p?lang=en&url=y");
}

}  // namespace
}  // namespace lark
