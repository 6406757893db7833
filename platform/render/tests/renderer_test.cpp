/*
 * Draws small scenes into memory and compares single pixels with colours worked out by hand. Tests
 * of the picture itself mostly go through drawn(), which uses a fresh renderer for each sample, so
 * no earlier frame can influence the result. Tests of redrawing keep one renderer and look at what
 * render() returns between changes: true when it drew, false when the picture could stay. The
 * default background is white, which is why empty places are expected to be white and
 * half-transparent black to be 128.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "render/tests/scene_fixtures.h"

namespace lark {
namespace {

using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;
using testing::rectGraphic;
using testing::rectShape;

// The eight-bit channels are promoted to int before the subtraction, so a negative difference does
// not wrap.
bool near(Rgba p, Rgba want, int tolerance = 3) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance && std::abs(p.a - want.a) <= tolerance;
}

// Pixels carry alpha as 0..255, while the Color constants of the fixtures carry it as 0..1.
constexpr Rgba kRedPx{255, 0, 0, 255};
constexpr Rgba kBluePx{0, 0, 255, 255};
constexpr Rgba kWhitePx{255, 255, 255, 255};

class RendererTest : public ::testing::Test {
  protected:
    RendererTest() : engine(std::make_unique<VirtualClock>(), 100, 100) {}
    Stage& stage() { return engine.stage(); }
    // Each call draws the scene as it is at that moment, so a test can change the scene between
    // two samples.
    Rgba drawn(int x, int y, int w = 100, int h = 100) {
        Renderer r(w, h);
        r.draw(stage());
        return r.image().pixel(x, y);
    }
    Engine engine;
};

struct FitCase {
    int width, height;
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class ExactFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ExactFit, StretchesTheStageToTheBufferInEachDirection) {
    Engine engine(std::make_unique<VirtualClock>(), 100, 50);
    engine.stage().setBackground(kWhite);
    // The right half of the stage.
    engine.stage().addChild(rectShape(50, 0, 50, 50, kRed));
    // The two directions scale separately: 60 by 400 shrinks the width to 0.6 and stretches the
    // height by 8.
    auto [w, h] = GetParam();
    Renderer r(w, h);
    r.draw(engine.stage());
    // The red edge falls at w / 2. Samples 2 to the right and 3 to the left avoid a pixel blended
    // across it; for a width of 60 they are 32 and 27, around the edge at 30.
    EXPECT_TRUE(near(r.image().pixel(w / 2 + 2, h / 2), kRedPx));
    EXPECT_TRUE(near(r.image().pixel(w / 2 - 3, h / 2), kWhitePx));
    EXPECT_TRUE(near(r.image().pixel(w - 1, h - 1), kRedPx));
    EXPECT_TRUE(near(r.image().pixel(0, 0), kWhitePx));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExactFit,
                         ::testing::Values(FitCase{100, 50}, FitCase{200, 200}, FitCase{60, 400},
                                           FitCase{1280, 800}));

TEST_F(RendererTest, NestedTransformsAndChildOrder) {
    auto group = std::make_shared<Sprite>();
    // The position is not scaled by the group's own scale: a child's x of 5 lands at 10 + 2 * 5 =
    // 20.
    group->setPosition(10, 10);
    group->setScaleX(2);
    group->setScaleY(3);
    auto blue = rectShape(0, 0, 10, 10, kBlue);  // stage 10..30 x 10..40
    auto red = rectShape(5, 0, 10, 10, kRed);    // stage 20..40 x 10..40
    group->addChild(blue);
    group->addChild(red);
    stage().addChild(group);
    EXPECT_TRUE(near(drawn(15, 35), kBluePx));
    EXPECT_TRUE(near(drawn(25, 35), kRedPx));  // red lies on top
    EXPECT_TRUE(near(drawn(35, 12), kRedPx));
    EXPECT_TRUE(near(drawn(41, 20), kWhitePx));
    EXPECT_TRUE(near(drawn(15, 41), kWhitePx));
    // Adding a child that is already there moves it to the end of the order instead of adding it
    // twice.
    group->addChild(blue);  // raised to the top
    EXPECT_TRUE(near(drawn(25, 35), kBluePx));
}

TEST_F(RendererTest, HiddenAndTransparentObjectsDrawNothing) {
    auto hidden = rectShape(0, 0, 50, 50, kRed);
    hidden->setVisible(false);
    auto clear = rectShape(50, 0, 50, 50, kRed);
    clear->setAlpha(0);
    auto half = rectShape(0, 50, 50, 50, kBlack);
    half->setAlpha(0.5);
    for (auto& s : {hidden, clear, half})
        stage().addChild(s);
    EXPECT_TRUE(near(drawn(25, 25), kWhitePx));
    EXPECT_TRUE(near(drawn(75, 25), kWhitePx));
    // Half black over white gives 255 * 0.5, rounded to 128.
    EXPECT_TRUE(near(drawn(25, 75), Rgba{128, 128, 128, 255}));
}

TEST_F(RendererTest, ContainerAlphaAppliesToTheGroupAsAWhole) {
    auto group = std::make_shared<Sprite>();
    group->addChild(rectShape(0, 0, 60, 60, kRed));
    group->addChild(rectShape(30, 30, 60, 60, kBlue));
    group->setAlpha(0.5);
    stage().addChild(group);
    // Where they overlap only the top child shows, at half strength.
    EXPECT_TRUE(near(drawn(45, 45), Rgba{128, 128, 255, 255}));
    EXPECT_TRUE(near(drawn(10, 10), Rgba{255, 128, 128, 255}));
    // Nested: a half-transparent group in a half-transparent group.
    auto outer = std::make_shared<Sprite>();
    // This also takes the group off the stage. Were it still drawn there too, red and green would
    // fall to about 96.
    outer->addChild(group);
    outer->setAlpha(0.5);
    stage().addChild(outer);
    // The two alphas multiply to 0.25, which leaves 255 * 0.75 = 191 of the white in red and
    // green.
    EXPECT_TRUE(near(drawn(45, 45), Rgba{191, 191, 255, 255}));
}

TEST_F(RendererTest, FillsAndStrokesCarryTheirOwnAlpha) {
    Graphic g = rectGraphic(20, 20, 60, 60, Color{0, 0, 255, 0.5});
    // A width of 10 centred on the edge at x = 20 covers 15..25, so 17 and 23 hit the stroke and
    // 12 misses it.
    g.stroke = Stroke{Color{255, 0, 0, 1}, 10};
    stage().addChild(std::make_shared<Shape>(Graphics{g}));
    EXPECT_TRUE(near(drawn(50, 50), Rgba{128, 128, 255, 255}));
    EXPECT_TRUE(near(drawn(17, 50), kRedPx));  // the stroke straddles the edge
    EXPECT_TRUE(near(drawn(23, 50), kRedPx));
    EXPECT_TRUE(near(drawn(12, 50), kWhitePx));
}

TEST_F(RendererTest, VectorKindsFillTheirShapes) {
    Graphic ellipse = rectGraphic(0, 0, 100, 50, kRed);
    ellipse.kind = Graphic::Kind::Ellipse;
    Graphic round = rectGraphic(0, 50, 100, 50, kBlue);
    round.kind = Graphic::Kind::RoundRect;
    round.radius = 20;
    Graphic triangle;
    triangle.kind = Graphic::Kind::Polygon;
    // The long side runs along y = x from 60,60 to 90,90. The point 85,65 lies inside it and 65,85
    // on the other side, where the blue below shows.
    triangle.points = {{60, 60}, {90, 60}, {90, 90}};
    triangle.fill = kBlack;
    stage().addChild(std::make_shared<Shape>(Graphics{ellipse, round, triangle}));
    EXPECT_TRUE(near(drawn(50, 25), kRedPx));
    EXPECT_TRUE(near(drawn(3, 3), kWhitePx));  // outside the ellipse
    EXPECT_TRUE(near(drawn(50, 75), kBluePx));
    EXPECT_TRUE(near(drawn(1, 51), kWhitePx));  // the rounded corner
    EXPECT_TRUE(near(drawn(85, 65), Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(near(drawn(65, 85), kBluePx));  // the triangle's open side
}

TEST_F(RendererTest, ClipGraphicsFollowTheCurrentFrame) {
    auto symbol = std::make_shared<Symbol>();
    symbol->className = "lamp";
    symbol->frames = 2;
    // Each entry gives the first and last frame it is shown on, then its graphic.
    symbol->content = {{1, 1, rectGraphic(0, 0, 100, 100, kRed)},
                       {2, 2, rectGraphic(0, 0, 100, 100, kBlue)}};
    auto clip = std::make_shared<MovieClip>(symbol);
    stage().addChild(clip);
    Renderer r(10, 10);
    EXPECT_TRUE(r.render(stage()));
    EXPECT_TRUE(near(r.image().pixel(5, 5), kRedPx));
    // The same renderer is kept, so render() must notice by itself that a new frame changes what
    // the clip draws.
    clip->gotoAndStop(2);
    EXPECT_TRUE(r.render(stage()));
    EXPECT_TRUE(near(r.image().pixel(5, 5), kBluePx));
}

TEST_F(RendererTest, GlowLiesBehindTheObjectAndFadesWithDistance) {
    auto square = rectShape(40, 40, 20, 20, kRed);
    GlowFilter glow;
    glow.color = Color{0, 0, 255, 1};
    glow.blurX = glow.blurY = 10;
    square->setFilters({glow});
    stage().addChild(square);
    Renderer r(100, 100);
    r.draw(stage());
    EXPECT_TRUE(near(r.image().pixel(50, 50), kRedPx));  // behind, not over
    // The square's left edge is at 40, so these samples lie 3 and 5 outside it. Blue glow over
    // white lowers the red channel, hence less red means a stronger glow.
    Rgba close = r.image().pixel(37, 50), far = r.image().pixel(43 - 8, 50);
    EXPECT_GT(255 - close.r, 100);  // clearly blue
    EXPECT_LT(close.r, far.r);
    // Twenty pixels from the edge, twice the blur, the glow must have ended.
    EXPECT_TRUE(near(r.image().pixel(20, 50), kWhitePx));
    EXPECT_TRUE(near(r.image().pixel(50, 20), kWhitePx));

    // The blur is in stage pixels: a buffer twice the size has a halo twice as wide.
    Renderer big(200, 200);
    big.draw(stage());
    // The pixel at 74,100 shows the same stage point as 37,50 in the small buffer. The wide
    // tolerance allows for the blur being computed at another resolution.
    Rgba bigClose = big.image().pixel(2 * 37, 100);
    EXPECT_TRUE(near(bigClose, close, 24)) << int(bigClose.r) << " vs " << int(close.r);
}

TEST_F(RendererTest, ObjectAlphaFadesItsGlowToo) {
    auto square = rectShape(40, 40, 20, 20, kBlack);
    GlowFilter glow;
    glow.color = kBlack;
    square->setFilters({glow});
    square->setAlpha(0.5);
    stage().addChild(square);
    // The square and its glow are joined first and then faded as one. Fading them separately would
    // let the dark glow show through the square and make this darker than 128.
    EXPECT_TRUE(near(drawn(50, 50), Rgba{128, 128, 128, 255}));
    // Just outside the edge, even a glow at full strength may darken white no further than the
    // object's alpha of 0.5 allows; the 3 is the usual tolerance.
    EXPECT_GE(drawn(38, 50).r, 128 - 3);
}

TEST_F(RendererTest, AnObjectScaledToNothingDoesNotSpoilTheRestOfTheFrame) {
    auto flat = rectShape(0, 0, 50, 50, kRed);
    // A scale of zero gives a matrix that has no inverse. The blue square is added afterwards, so
    // it shows whether drawing still works once this object has been met.
    flat->setScaleX(0);
    stage().addChild(flat);
    stage().addChild(rectShape(50, 50, 50, 50, kBlue));
    EXPECT_TRUE(near(drawn(75, 75), kBluePx));
    EXPECT_TRUE(near(drawn(1, 1), kWhitePx));
}

TEST_F(RendererTest, RedrawsOnlyWhenSomethingDrawnChanged) {
    auto square = rectShape(0, 0, 10, 10, kRed);
    stage().addChild(square);
    Renderer r(50, 50);
    EXPECT_TRUE(r.render(stage()));
    EXPECT_FALSE(r.render(stage()));
    engine.advance(200);  // frame ticks with nothing moving
    EXPECT_FALSE(r.render(stage()));
    square->setX(20);
    EXPECT_TRUE(r.render(stage()));
    // The stage of 100 is drawn into 50 pixels, so the square moved to 20..30 appears at 10..15.
    EXPECT_TRUE(near(r.image().pixel(12, 2), kRedPx));  // half scale
    EXPECT_TRUE(near(r.image().pixel(2, 2), kWhitePx));
    r.resize(60, 60);
    EXPECT_TRUE(r.render(stage()));
    // Setting the size it already has must not cause a redraw.
    r.resize(60, 60);
    EXPECT_FALSE(r.render(stage()));
    stage().setBackground(kBlack);
    EXPECT_TRUE(r.render(stage()));
    EXPECT_TRUE(near(r.image().pixel(59, 59), Rgba{0, 0, 0, 255}));
    auto offStage = rectShape(0, 0, 10, 10, kRed);
    offStage->setX(500);
    stage().addChild(offStage);
    // The result is left unchecked; this call just brings the renderer up to date before the move
    // that matters.
    r.render(stage());
    offStage->setX(600);  // a change no pixel shows
    EXPECT_FALSE(r.render(stage()));
}

TEST_F(RendererTest, PngRoundTripAndUnwritablePath) {
    stage().addChild(rectShape(0, 0, 50, 100, Color{10, 200, 30, 1}));
    auto file = std::filesystem::temp_directory_path() / "lark_render_roundtrip.png";
    writePng(stage(), 40, 20, file.string());
    Image back = Image::readPng(file.string());
    EXPECT_EQ(back.width(), 40);
    EXPECT_EQ(back.height(), 20);
    // An opaque fill stored in a lossless format must come back exactly, so the tolerance is 0.
    EXPECT_TRUE(near(back.pixel(5, 5), Rgba{10, 200, 30, 255}, 0));
    std::filesystem::remove(file);

    std::string bad = "/nonexistent-dir/frame.png";
    // Caught by hand because the message is checked as well: it has to name the path.
    try {
        writePng(stage(), 10, 10, bad);
        FAIL() << "no error for " << bad;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
    EXPECT_THROW(Renderer(0, 10), std::invalid_argument);
}

}  // namespace
}  // namespace lark
