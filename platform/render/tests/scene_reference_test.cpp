/*
 * Draws one crowded scene and compares it with a stored PNG, as a guard against changes that the
 * tests of single pixels do not notice. The scene is built in code, so any edit to buildScene, to
 * the script samples or to the buffer size changes the picture and calls for a new reference.
 * Running with LARKMOOR_UPDATE_REFERENCES=1 writes one.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "render/renderer.h"
#include "render/testing/reference_image.h"
#include "render/tests/scene_fixtures.h"

namespace lark {
namespace {

using testing::rectGraphic;

Graphic kind(Graphic g, Graphic::Kind k) {
    g.kind = k;
    return g;
}

// Shapes, strokes, translucency, a glow and text in every script, on a stage
// stretched unevenly into the buffer.
void buildScene(Stage& stage) {
    stage.setBackground(Color{236, 228, 210, 1});

    Graphic panel =
        kind(rectGraphic(20, 20, 280, 170, Color{70, 110, 160, 1}), Graphic::Kind::RoundRect);
    panel.radius = 18;
    panel.stroke = Stroke{Color{30, 40, 60, 1}, 4};
    Graphic sun =
        kind(rectGraphic(200, 40, 80, 80, Color{250, 200, 60, 1}), Graphic::Kind::Ellipse);
    Graphic roof;
    roof.kind = Graphic::Kind::Polygon;
    roof.points = {{40, 120}, {110, 60}, {180, 120}};
    roof.fill = Color{170, 60, 50, 1};
    // The translucent stroke lets both the roof's fill and the panel show through along the edge.
    roof.stroke = Stroke{Color{255, 255, 255, 0.6}, 3};
    Graphic path;
    path.kind = Graphic::Kind::Line;
    path.points = {{40, 170}, {120, 150}, {200, 175}, {280, 150}};
    path.stroke = Stroke{Color{20, 20, 20, 1}, 2};
    stage.addChild(std::make_shared<Shape>(Graphics{panel, sun, roof, path}));

    auto veil = std::make_shared<Sprite>();
    // The veil's own graphic and its child overlap at 60..120 by 40..80, so the alpha of 0.6 has
    // to act on the two as one group.
    veil->setGraphics({rectGraphic(0, 0, 120, 80, Color{0, 150, 80, 1})});
    veil->addChild(testing::rectShape(60, 40, 120, 80, Color{120, 0, 160, 1}));
    veil->setPosition(120, 130);
    veil->setAlpha(0.6);
    stage.addChild(veil);

    auto gem = std::make_shared<Shape>(
        Graphics{kind(rectGraphic(0, 0, 50, 50, Color{230, 30, 60, 1}), Graphic::Kind::Ellipse)});
    // Placed below the panel, which ends at 190, so that the halo falls on plain background.
    gem->setPosition(60, 260);
    GlowFilter glow;
    glow.color = Color{40, 120, 255, 1};
    glow.blurX = glow.blurY = 10;
    gem->setFilters({glow});
    stage.addChild(gem);

    double y = 20;
    for (const auto& sample : testing::kScriptSamples) {
        TextStyle style;
        style.size = 17;
        style.color = Color{30, 30, 40, 1};
        // Building a std::string compares the characters; two plain pointers would be compared by
        // address.
        style.align = sample.script == std::string("arabic") ? TextAlign::Right : TextAlign::Left;
        stage.addChild(std::make_shared<TextField>(sample.text, style, Rect::of(316, y, 316, 34)));
        // Five boxes of 34, 40 apart, end at 214, above the caption at 230.
        y += 40;
    }
    Graphic caption = kind(rectGraphic(320, 230, 300, 40, Color{}), Graphic::Kind::Text);
    // Without this the text would stand on a filled box.
    caption.fill.reset();
    caption.text = "Larkmoor Escapes";
    caption.style.size = 28;
    caption.style.bold = true;
    caption.style.align = TextAlign::Center;
    caption.style.color = Color{140, 40, 40, 1};
    stage.addChild(std::make_shared<Shape>(Graphics{caption}));
}

TEST(SceneReference, MatchesTheCommittedImage) {
    Engine engine(std::make_unique<VirtualClock>(), 640, 400);
    buildScene(engine.stage());
    // The scale is 480 / 640 = 0.75 across and 320 / 400 = 0.8 down.
    Renderer renderer(480, 320);
    renderer.draw(engine.stage());
    // Up to 150 of the 153600 pixels may differ by more than 24, which leaves room for small
    // differences in antialiasing.
    EXPECT_TRUE(testing::matchesReference(renderer.image(),
                                          testing::referencePath("render", "scene.png"),
                                          testing::ImageTolerance{24, 150}));
}

}  // namespace
}  // namespace lark
