// Partial redraw: a frame where one thing changed redraws only around it, and
// the picture equals a full redraw; what changes the whole picture redraws whole.
#include <gtest/gtest.h>

#include <functional>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "render/renderer.h"
#include "render/testing/reference_image.h"
#include "render/tests/scene_fixtures.h"

namespace lark {
namespace {

using testing::rectGraphic;
using testing::rectShape;

constexpr int kWidth = 400, kHeight = 300;

// The stroke lies across the outline, so a ring paints about 1.5 beyond its box on every side. A
// redraw that took the box alone as the painted area would leave a rim of the old ring behind.
Graphic ring(double x, double y, double size) {
    Graphic g;
    g.kind = Graphic::Kind::Ellipse;
    g.box = Rect::of(x, y, size, size);
    g.fill = Color{200, 180, 90, 1};
    g.stroke = Stroke{Color{60, 40, 20, 1}, 3};
    return g;
}

// A room in small: a backdrop, the HUD clock, a dial, a control that glows,
// a tweened and a dragged piece, a scrolling column and a translucent pane
// lying over some of them.
struct Room {
    Engine engine{std::make_unique<VirtualClock>(), kWidth, kHeight};
    std::shared_ptr<Symbol> dialSymbol = std::make_shared<Symbol>();
    // Room keeps its own pointers to the pieces the changes act on, so the shape taken off the
    // stage in ObjectRemoved stays alive.
    std::shared_ptr<TextField> clock;
    std::shared_ptr<MovieClip> dial;
    std::shared_ptr<Sprite> control, dragged, column;
    std::shared_ptr<Shape> tweened;

    Room() {
        Stage& stage = engine.stage();
        // The opaque backdrop fills the stage, and its ring spans 60..280 by 40..260. It runs
        // beneath the dial, the control, the dragged piece and the pane, so a redraw around any of
        // these has to restore part of it.
        stage.addChild(std::make_shared<Shape>(Graphics{
            rectGraphic(0, 0, kWidth, kHeight, Color{90, 110, 130, 1}), ring(60, 40, 220)}));
        TextStyle style;
        style.size = 14;
        clock = std::make_shared<TextField>("0:0", style, Rect::of(320, 8, 70, 22));
        stage.addChild(clock);
        dialSymbol->className = "dial";
        dialSymbol->frames = 4;
        // Frame f is 10 + 8 * f wide: 18, 26, 34 and 42. Going from frame 1 to 3 changes the
        // dial's bounds as well as its content.
        for (int f = 1; f <= 4; ++f)
            dialSymbol->content.push_back(
                {f, f, rectGraphic(0, 0, 10 + 8 * f, 30, Color{40, 40, 40, 1})});
        dial = std::make_shared<MovieClip>(dialSymbol);
        dial->setPosition(200, 60);
        stage.addChild(dial);
        control = std::make_shared<Sprite>();
        control->setGraphics({ring(0, 0, 40)});
        control->setPosition(120, 150);
        stage.addChild(control);
        tweened = rectShape(0, 0, 30, 20, Color{180, 40, 40, 1});
        tweened->setPosition(40, 230);
        stage.addChild(tweened);
        dragged = std::make_shared<Sprite>();
        dragged->setGraphics({ring(0, 0, 30)});
        dragged->setPosition(250, 200);
        stage.addChild(dragged);
        column = std::make_shared<Sprite>();
        // Six squares of 30, placed 34 apart, reach from 0 to 200. The column stands at y 40..240
        // and, after the scroll by 13, at 27..227.
        for (int i = 0; i < 6; ++i)
            column->addChild(rectShape(0, i * 34, 30, 30, Color{30, 90, 30, 1}));
        column->setPosition(355, 40);
        stage.addChild(column);
        // The pane spans 100..190 by 130..220 and lies over the control at 120..160 by 150..190. A
        // glow on the control must therefore be seen through the half-transparent group.
        auto pane = std::make_shared<Sprite>();
        pane->addChild(rectShape(0, 0, 60, 60, Color{250, 250, 250, 1}));
        pane->addChild(rectShape(30, 30, 60, 60, Color{20, 20, 200, 1}));
        pane->setAlpha(0.5);
        pane->setPosition(100, 130);
        stage.addChild(pane);
    }
};

struct Change {
    const char* name;
    // The renderer is passed too because NewSize changes it and leaves the scene alone.
    std::function<void(Room&, Renderer&)> apply;
    bool whole;  // the whole picture is drawn again
};

void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

// The steps to fractional positions, such as 228.3 by 187.6, put edges between pixels, where a
// redrawn area rounded too tightly would show.
const Change kChanges[] = {
    {"ClockDigit", [](Room& r, Renderer&) { r.clock->setText("0:1"); }, false},
    {"DialFrame", [](Room& r, Renderer&) { r.dial->gotoAndStop(3); }, false},
    {"HoverGlow", [](Room& r, Renderer&) { r.control->setFilters({GlowFilter{}}); }, false},
    {"TweenStep", [](Room& r, Renderer&) { r.tweened->setX(r.tweened->x() + 7.5); }, false},
    {"Drag", [](Room& r, Renderer&) { r.dragged->setPosition(228.3, 187.6); }, false},
    {"ColumnScroll", [](Room& r, Renderer&) { r.column->setY(r.column->y() - 13); }, false},
    {"ObjectRemoved", [](Room& r, Renderer&) { r.engine.stage().removeChild(r.tweened.get()); },
     false},
    {"RaisedOverThePane", [](Room& r, Renderer&) { r.engine.stage().addChild(r.control); }, false},
    {"ObjectHidden", [](Room& r, Renderer&) { r.dragged->setVisible(false); }, false},
    {"StageBackground",
     [](Room& r, Renderer&) {
         // The backdrop hides the background colour, yet a whole redraw is expected.
         r.engine.stage().setBackground(Color{10, 10, 10, 1});
     },
     true},
    {"NewSize", [](Room&, Renderer& renderer) { renderer.resize(kWidth * 2, kHeight * 2); }, true},
};

class PartialRedraw : public ::testing::TestWithParam<Change> {};

TEST_P(PartialRedraw, RedrawsAroundTheChangeAndEqualsAFullRedraw) {
    const Change& c = GetParam();
    Room room;
    Renderer partial(kWidth, kHeight);
    // The first draw gives the renderer a picture to update; without it the next frame would have
    // nothing to build on.
    partial.draw(room.engine.stage());
    c.apply(room, partial);
    ASSERT_TRUE(partial.render(room.engine.stage()));
    // The size is read from the partial renderer after the change, since NewSize has made it 800
    // by 600.
    Renderer full(partial.width(), partial.height());
    full.draw(room.engine.stage());

    // Channels may differ by up to 8, but not one pixel may differ by more.
    auto d = testing::compareImages(partial.image(), full.image(), 8);
    EXPECT_TRUE(d.within({8, 0})) << d.outliers << " pixels differ, by up to " << d.largest;
    // Taken before the last render call below, so that it describes the frame that showed the
    // change.
    PixelRect drawn = partial.lastDrawn();
    // For 400 by 300 this is 120000 pixels, so a partial redraw must stay below 15000.
    long all = static_cast<long>(partial.width()) * partial.height();
    if (c.whole)
        EXPECT_EQ(drawn.area(), all);
    else
        EXPECT_LT(drawn.area() * 8, all)
            << drawn.x0 << "," << drawn.y0 << " " << drawn.x1 << "," << drawn.y1;
    EXPECT_FALSE(partial.render(room.engine.stage()));  // and nothing more after it
}

INSTANTIATE_TEST_SUITE_P(Changes, PartialRedraw, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamageTest, TouchingRectanglesMergeAndEveryOneStaysCoveredByAFew) {
    Damage d;
    d.add({0, 0, 10, 10});
    d.add({10, 0, 20, 10});  // touching: one rectangle
    EXPECT_EQ(d.rects(), (std::vector<PixelRect>{{0, 0, 20, 10}}));
    std::vector<PixelRect> added;
    // The multipliers scatter thirty small rectangles: i = 1 gives 37,53 to 43,57 and i = 9 gives
    // 33,77 to 39,81.
    for (int i = 0; i < 30; ++i)
        added.push_back({(i * 37) % 300, (i * 53) % 200, (i * 37) % 300 + 6, (i * 53) % 200 + 4});
    for (const PixelRect& r : added)
        d.add(r);
    EXPECT_LE(d.rects().size(), 8u);
    // Merging may enlarge an area but must not lose any of it: each added rectangle has to lie
    // whole within a single remaining one.
    for (const PixelRect& r : added) {
        bool covered = false;
        for (const PixelRect& c : d.rects())
            covered = covered || (c.x0 <= r.x0 && c.y0 <= r.y0 && c.x1 >= r.x1 && c.y1 >= r.y1);
        EXPECT_TRUE(covered) << r.x0 << "," << r.y0;
    }
}

}  // namespace
}  // namespace lark
