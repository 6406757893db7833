// The twenty language names of the games, in language-number order: frame n of
// every localised text clip is labelled with name n and shows that language.
#pragma once

#include <array>
#include <string_view>

namespace lark {

inline constexpr std::array<std::string_view, 20> kLanguageNames = {
    "english",  "arabic",  "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",  "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

}  // namespace lark
