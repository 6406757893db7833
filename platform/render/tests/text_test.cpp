/*
 * Checks text from the choice of font to the painted pixels. One group asks Pango which families a
 * shaped layout uses and whether glyphs are missing, so a machine's own fonts cannot slip in
 * unnoticed. Another draws text fields and measures where the ink falls. The last follows the
 * cache of layouts over many frames. Stage and buffer have equal sizes in the drawing tests, so
 * pixel positions can be compared directly with stage coordinates.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <filesystem>

#include "core/engine.h"
#include "render/fonts.h"
#include "render/renderer.h"
#include "render/tests/scene_fixtures.h"

namespace lark {
namespace {

using testing::kScriptSamples;

// Columns and rows that hold any non-background pixel.
Rect inkBounds(const Image& image) {
    // Stays empty when the image is plain white; callers check that before they use the numbers.
    Rect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Rgba{255, 255, 255, 255}) ink.add(Point{double(x), double(y)});
    return ink;
}

TEST(Fonts, TheProjectFileIsUsed) {
    std::string path = projectFontsConfig();
    ASSERT_FALSE(path.empty());
    // Compares the files themselves, so a different spelling of the same path passes.
    EXPECT_TRUE(std::filesystem::equivalent(
        path, std::filesystem::path(LARK_TEST_SOURCE_DIR) / "platform/render/fonts/fonts.conf"));
}

// The families of the fonts a layout's runs use.
std::vector<std::string> runFamilies(PangoLayout* layout) {
    std::vector<std::string> families;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        // Pango reports a null run at the end of each line. In a do loop, continue goes on to the
        // condition, so the iterator still advances.
        if (!run) continue;
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        // The name belongs to the description; it is copied into the vector before the description
        // is freed.
        families.push_back(pango_font_description_get_family(d));
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return families;
}

// A family the project does not ship ends in Noto Sans, whatever the machine has.
TEST(Fonts, AnUnknownFamilyFallsBackToNotoSans) {
    TextLayouts layouts;
    TextStyle style;
    style.font = "Arial";
    auto families = runFamilies(layouts.layout("Larkmoor", style, -1));
    // One word in one script gives a single run, hence exactly one family.
    EXPECT_EQ(families, std::vector<std::string>{"Noto Sans"});
}

class Scripts : public ::testing::TestWithParam<testing::ScriptSample> {};

// Every script shapes with Noto fonts alone, with no missing glyph.
TEST_P(Scripts, ShapeWithNotoAndNoMissingGlyphs) {
    TextLayouts layouts;
    TextStyle style;
    // The layout belongs to the cache, so it is not freed here and must not be used after the
    // cache is gone.
    PangoLayout* layout = layouts.layout(GetParam().text, style, -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    for (const std::string& family : runFamilies(layout))
        EXPECT_EQ(family.rfind("Noto", 0), 0u) << family;
}

TEST_P(Scripts, DrawInk) {
    Engine engine(std::make_unique<VirtualClock>(), 400, 40);
    TextStyle style;
    style.size = 20;
    engine.stage().addChild(
        std::make_shared<TextField>(GetParam().text, style, Rect::of(0, 0, 400, 40)));
    Renderer r(400, 40);
    r.draw(engine.stage());
    Rect ink = inkBounds(r.image());
    ASSERT_FALSE(ink.empty);
    // Asks for a good part of the 400 pixels, so a stray mark does not count as a drawn line.
    EXPECT_GT(ink.width, 150);
}

INSTANTIATE_TEST_SUITE_P(Samples, Scripts, ::testing::ValuesIn(kScriptSamples),
                         [](const auto& info) {
                             std::string n = info.param.script;
                             // Test names may hold letters, digits and underscores, so
                             // "latin-vietnamese" becomes "latinvietnamese".
                             std::erase(n, '-');
                             return n;
                         });

struct AlignCase {
    const char* name;
    const char* text;
    TextAlign align;
    double wantLeft, wantRight;  // where the ink should start/end (-1: anywhere)
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << c.name;
}

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// Alignment is literal, for right-to-left text too: "left" is the box's left.
TEST_P(Alignment, PlacesTheInkWithinTheBox) {
    const AlignCase& c = GetParam();
    Engine engine(std::make_unique<VirtualClock>(), 300, 30);
    TextStyle style;
    style.align = c.align;
    engine.stage().addChild(std::make_shared<TextField>(c.text, style, Rect::of(0, 0, 300, 30)));
    Renderer r(300, 30);
    r.draw(engine.stage());
    Rect ink = inkBounds(r.image());
    ASSERT_FALSE(ink.empty);
    if (c.wantLeft >= 0) {
        // With a tolerance of 3, a wanted 3 accepts ink that starts at 0..6, and a wanted 297 on
        // the right accepts 294..300.
        EXPECT_NEAR(ink.x, c.wantLeft, 3);
    }
    if (c.wantRight >= 0) {
        EXPECT_NEAR(ink.right(), c.wantRight, 3);
    }
    if (c.align == TextAlign::Center) {
        // Centred text has no fixed edges, so its middle is compared with the middle of the
        // 300-wide box.
        EXPECT_NEAR(ink.centre().x, 150, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Alignment,
    ::testing::Values(AlignCase{"left", "Larkmoor", TextAlign::Left, 3, -1},
                      AlignCase{"right", "Larkmoor", TextAlign::Right, -1, 297},
                      AlignCase{"centre", "Larkmoor", TextAlign::Center, -1, -1},
                      AlignCase{"arabicLeft", "الهروب", TextAlign::Left, 3, -1},
                      AlignCase{"arabicRight", "الهروب", TextAlign::Right, -1, 297}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextField, InkStaysInsideItsBox) {
    Engine engine(std::make_unique<VirtualClock>(), 200, 100);
    TextStyle style;
    style.size = 30;
    // At size 30 this text needs far more room than 80 by 40, so ink outside 20..100 by 20..60
    // would show that it is not clipped.
    auto field = std::make_shared<TextField>("a long text that cannot fit in this box at all",
                                             style, Rect::of(20, 20, 80, 40));
    engine.stage().addChild(field);
    Renderer r(200, 100);
    r.draw(engine.stage());
    Rect ink = inkBounds(r.image());
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.x, 20);
    EXPECT_GE(ink.y, 20);
    EXPECT_LE(ink.right(), 100);
    EXPECT_LE(ink.bottom(), 60);
}

TEST(TextLayouts, ReusedWhileUnchangedAndDroppedWhenUnused) {
    Engine engine(std::make_unique<VirtualClock>(), 200, 100);
    auto field = std::make_shared<TextField>("score 0", TextStyle{}, Rect::of(0, 0, 200, 30));
    auto still = std::make_shared<TextField>("title", TextStyle{}, Rect::of(0, 40, 200, 30));
    engine.stage().addChild(field);
    engine.stage().addChild(still);
    Renderer r(200, 100);
    for (int i = 1; i <= 50; ++i) {
        field->setText("score " + std::to_string(i));
        r.draw(engine.stage());
        // Each pass brings a new text, so a count that stays at 2 proves that the previous score's
        // layout was dropped.
        EXPECT_EQ(r.cachedTextLayouts(), 2u);
    }
    // Frames that redraw only the score keep the title's layout meanwhile.
    for (int i = 1; i <= 50; ++i) {
        field->setText("score " + std::to_string(i));
        r.render(engine.stage());
    }
    r.draw(engine.stage());
    EXPECT_EQ(r.cachedTextLayouts(), 2u);
    TextLayouts layouts;
    PangoLayout* first = layouts.layout("title", TextStyle{}, 100);
    layouts.endFrame();
    // The same pointer shows that the layout outlived the end of the frame it was used in. This
    // request counts as a use in the new frame.
    EXPECT_EQ(layouts.layout("title", TextStyle{}, 100), first);
    layouts.endFrame();
    // The second end comes with no request since the first, so by now the unused layout must be
    // gone.
    layouts.endFrame();
    EXPECT_EQ(layouts.size(), 0u);
}

}  // namespace
}  // namespace lark
