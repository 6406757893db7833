// Localised text clips: the table of twenty texts becomes one frame per
// language, labelled with the language name, in language-number order.
#include <gtest/gtest.h>

#include "assets/tests/asset_folder.h"
#include "core/movie_clip.h"

namespace lark {
namespace {

// Language numbers 1..20; written out here so a wrong order in the loader shows.
const std::vector<std::string> kOrder = {"english", "arabic",     "danish",   "french",   "german",
                                         "greek",   "italian",    "japanese", "korean",   "malay",
                                         "polish",  "portuguese", "russian",  "spanish",  "swedish",
                                         "turkish", "vietnamese", "chineses", "chineseT", "dutch"};

// The table in reverse order, each text naming its language.
std::string texts() {
    std::string out;
    // Reversed, so "dutch" is first in the JSON and still has to end up on frame 20. A loader that
    // numbered frames by file order would fail.
    for (auto it = kOrder.rbegin(); it != kOrder.rend(); ++it)
        out += (out.empty() ? "" : ", ") + ("\"" + *it + "\": \"text of " + *it + "\"");
    return "{" + out + "}";
}

// The clip also has content and a placement of its own, to show that both work on the frames made
// from the languages.
TEST(Localised, OneLabelledFramePerLanguageShowingItsText) {
    testing::AssetFolder folder;
    folder.write("texts.json", std::string("{") + testing::kStage + R"(, "symbols": {
      "backbtn": {"kind": "localised", "box": [0, 0, 120, 30], "size": 18, "align": "center",
                  "content": [{"roundRect": [0, 0, 120, 30], "radius": 5, "fill": "#224466"}],
                  "placements": [{"name": "glint", "symbol": "dot", "frames": [18, 20]}],
                  "texts": )" + texts() +
                                   R"(},
      "dot": {"kind": "shape", "content": [{"ellipse": [0, 0, 4, 4]}]}}})");
    LoadResult r = folder.load();
    ASSERT_TRUE(r.ok()) << r.errors[0].text();
    auto clip = r.package->symbols.createClip("backbtn");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 20);
    for (int frame = 1; frame <= 20; ++frame) {
        // Frames count from 1 and the vector from 0, so frame 1 is "english" and frame 20 "dutch".
        const std::string& language = kOrder[frame - 1];
        ASSERT_TRUE(clip->gotoAndStop(language));
        EXPECT_EQ(clip->currentFrame(), frame);
        // The round rectangle gives no frames and stands on all twenty; the language's text is
        // added after it, at index 1.
        ASSERT_EQ(clip->graphics().size(), 2u) << language;
        EXPECT_EQ(clip->graphics()[0].kind, Graphic::Kind::RoundRect);
        const Graphic& text = clip->graphics()[1];
        EXPECT_EQ(text.kind, Graphic::Kind::Text);
        EXPECT_EQ(text.text, "text of " + language);
        EXPECT_EQ(text.box, Rect::of(0, 0, 120, 30));
        EXPECT_EQ(text.style.size, 18);
        EXPECT_EQ(text.style.align, TextAlign::Center);
        // The placement spans frames 18 to 20, which are "chineses", "chineseT" and "dutch".
        EXPECT_EQ(clip->numChildren(), frame >= 18 ? 1 : 0) << language;
    }
}

TEST(Localised, TheTableNeedsEveryLanguageAndNoOther) {
    testing::AssetFolder folder;
    std::string table = texts();
    // The search includes both quotes, eight characters in all, so it matches the key and not the
    // end of "text of arabic".
    table.replace(table.find("\"arabic\""), 8, "\"arabik\"");
    folder.write("texts.json",
                 std::string("{") + testing::kStage +
                     R"(, "symbols": {"t": {"kind": "localised", "frames": 20, "texts": )" + table +
                     "}}}");
    // One misspelt key makes two faults, the name that is missing and the one not known. "frames"
    // is refused even with the fitting value 20, since the table sets the length.
    EXPECT_EQ(folder.errors(), (std::vector<std::string>{
                                   "pkg/texts.json: /symbols/t/texts: missing field \"arabic\"",
                                   "pkg/texts.json: /symbols/t/texts: unknown field \"arabik\"",
                                   "pkg/texts.json: /symbols/t: unknown field \"frames\"",
                               }));
}

}  // namespace
}  // namespace lark
