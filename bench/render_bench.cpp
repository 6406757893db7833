// The cost of a frame: one frame tick plus one full redraw of a scene of a few
// hundred objects at 1280x800, against drawing the same shapes with cairo
// directly; and the cost of a frame in which nothing changed.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "ratio_reporter.h"
#include "render/renderer.h"

namespace lark::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 800;

// Kinds repeat every four shapes, and every shape has a fill, which drawDirect relies on. Shape 6
// is an ellipse with a stroke and alpha 0.7; shape 7 is an opaque triangle without a stroke.
Graphic element(int i, double x, double y) {
    Graphic g;
    switch (i % 4) {
        case 0:
            g.kind = Graphic::Kind::Rect;
            break;
        case 1:
            g.kind = Graphic::Kind::RoundRect;
            g.radius = 6;
            break;
        case 2:
            g.kind = Graphic::Kind::Ellipse;
            break;
        default:
            g.kind = Graphic::Kind::Polygon;
            g.points = {{x, y + 40}, {x + 25, y}, {x + 50, y + 40}};
            break;
    }
    g.box = Rect::of(x, y, 50, 40);
    // The remainder is taken before the addition, so red stays within 40 to 239 and green within
    // 60 to 239, and neither wraps in a byte. Shape 30 gets red 50 and green 90.
    g.fill = Color{static_cast<std::uint8_t>(40 + i * 7 % 200),
                   static_cast<std::uint8_t>(60 + i * 13 % 180), 150, i % 3 == 0 ? 0.7 : 1.0};
    if (i % 2 == 0) g.stroke = Stroke{Color{20, 20, 30, 1}, 2};
    return g;
}

// 30 groups of 10 shapes, and 20 clips of 8 frames that play.
struct Scene {
    // The rate of 24 matches the 1000.0 / 24 ms steps that the benchmarks advance by.
    Engine engine{std::make_unique<VirtualClock>(), kWidth, kHeight, 24};
    std::shared_ptr<Symbol> clipSymbol = std::make_shared<Symbol>();
    // Ends at 350: 30 sprites, their 300 shapes and 20 clips.
    int objects = 0;

    Scene() {
        Stage& stage = engine.stage();
        stage.setBackground(Color{230, 225, 215, 1});
        for (int group = 0; group < 30; ++group) {
            auto sprite = std::make_shared<Sprite>();
            // Six groups to a row, five rows: group 7 stands at (240, 180).
            sprite->setPosition(40 + (group % 6) * 200, 40 + (group / 6) * 140);
            for (int i = 0; i < 10; ++i) {
                // Shapes are 50 wide but only 34 apart, so neighbours overlap and the translucent
                // ones must blend. The offset is part of the shape's geometry, not its position.
                auto shape = std::make_shared<Shape>(
                    Graphics{element(group * 10 + i, (i % 5) * 34, (i / 5) * 50)});
                sprite->addChild(shape);
                ++objects;
            }
            stage.addChild(sprite);
            ++objects;
        }
        clipSymbol->className = "spinner";
        clipSymbol->frames = 8;
        for (int f = 1; f <= 8; ++f) {
            // Each step turns 45 degrees on a circle of radius 20, so the shape for frame 2 has
            // its corner at about (0, 20), and a playing clip changes with every frame.
            double a = f * M_PI / 4;
            clipSymbol->content.push_back({f, f, element(f, 20 * std::cos(a), 20 * std::sin(a))});
        }
        for (int c = 0; c < 20; ++c) {
            auto clip = std::make_shared<MovieClip>(clipSymbol);
            clip->setPosition(60 + c * 60, 760);
            stage.addChild(clip);
            clip->play();
            ++objects;
        }
    }
};

// What the direct drawing draws: every shape with its stage position.
struct Flat {
    // Borrowed from the scene's object, so the scene must outlive the list.
    Point at;
    const Graphics* graphics;
};

// Walks the tree depth first, parents before children, which keeps the stacking order. Only
// positions are added up; that is enough because Scene sets no scale or rotation. A scene with
// either would need a full matrix here.
void collect(const DisplayObject& o, Point at, std::vector<Flat>& out) {
    Point here{at.x + o.x(), at.y + o.y()};
    if (auto* s = dynamic_cast<const Shape*>(&o)) out.push_back({here, &s->graphics()});
    if (auto* m = dynamic_cast<const MovieClip*>(&o)) out.push_back({here, &m->graphics()});
    if (o.isContainer())
        for (const auto& c : static_cast<const Container&>(o).children())
            collect(*c, here, out);
}

// Colour channels run from 0 to 255 and cairo wants 0 to 1; alpha is already in that range.
void source(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.alpha);
}

// Expects a fill on every shape and at least one point in a polygon. Each call leaves the path
// empty for the next one, as the final fill or stroke consumes it.
void drawDirect(cairo_t* cr, const Graphic& g) {
    switch (g.kind) {
        case Graphic::Kind::Rect:
            cairo_rectangle(cr, g.box.x, g.box.y, g.box.width, g.box.height);
            break;
        case Graphic::Kind::RoundRect: {
            double r = g.radius, x = g.box.x, y = g.box.y, w = g.box.width, h = g.box.height;
            // Starts without a current point, so no stray line leads to the first arc. Cairo joins
            // each arc to the one before with a straight line, which draws the sides.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
            cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case Graphic::Kind::Ellipse:
            // A unit circle scaled to the box. The path survives the restore but the scaling does
            // not, so the stroke keeps an even width all round.
            cairo_save(cr);
            cairo_translate(cr, g.box.x + g.box.width / 2, g.box.y + g.box.height / 2);
            cairo_scale(cr, g.box.width / 2, g.box.height / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            break;
        default:
            cairo_move_to(cr, g.points[0].x, g.points[0].y);
            for (std::size_t i = 1; i < g.points.size(); ++i)
                cairo_line_to(cr, g.points[i].x, g.points[i].y);
            cairo_close_path(cr);
            break;
    }
    source(cr, *g.fill);
    if (g.stroke) {
        // Keeps the path so that the stroke can follow the same outline; a plain fill would clear
        // it.
        cairo_fill_preserve(cr);
        source(cr, g.stroke->color);
        cairo_set_line_width(cr, g.stroke->width);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    // Made outside the loop, so setting up the renderer is not part of a frame's cost.
    Renderer renderer(kWidth, kHeight);
    for (auto _ : state) {
        scene.engine.advance(1000.0 / 24);
        renderer.draw(scene.engine.stage());
    }
    state.counters["objects"] = scene.objects;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_CairoDirect(benchmark::State& state) {
    Scene scene;
    std::vector<Flat> flat;
    // Flattened ahead of the timing, so the baseline pays for drawing and not for walking the
    // tree. The scene is never advanced here, so its clips keep one picture.
    collect(scene.engine.stage(), {0, 0}, flat);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        // A new context starts with mitred joins and butt caps, so the rounded style has to be set
        // again for each frame.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        source(cr, scene.engine.stage().background());
        cairo_paint(cr);
        for (const Flat& f : flat) {
            // Translations accumulate: without the reset each object would also be shifted by all
            // those before it.
            cairo_identity_matrix(cr);
            cairo_translate(cr, f.at.x, f.at.y);
            for (const Graphic& g : *f.graphics)
                drawDirect(cr, g);
        }
        cairo_destroy(cr);
        // Completes any pending drawing inside the timed part.
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoDirect)->Unit(benchmark::kMillisecond);

// Nothing moves: the tick runs and the renderer sees there is nothing to draw.
void BM_UnchangedFrame(benchmark::State& state) {
    Scene scene;
    // Scene starts its clips playing, and a playing clip would change the picture. Looking at the
    // stage's direct children is enough, since Scene adds every clip there.
    for (const auto& child : scene.engine.stage().children())
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) clip->stop();
    Renderer renderer(kWidth, kHeight);
    // The first render has the whole picture to draw, so it happens before the timing starts.
    renderer.render(scene.engine.stage());
    for (auto _ : state) {
        scene.engine.advance(1000.0 / 24);
        benchmark::DoNotOptimize(renderer.render(scene.engine.stage()));
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// Forty text fields in five scripts redrawn in full: shaping is done once and
// kept, so a redraw only paints glyphs.
void BM_TextRedraw(benchmark::State& state) {
    static const char* const kLines[] = {"Find the key under the old clock",
                                         "Βρείτε το κλειδί κάτω από το ρολόι",
                                         "Найдите ключ под старыми часами",
                                         "ابحث عن المفتاح تحت الساعة القديمة",
                                         "在旧钟下面找到钥匙",
                                         "Tìm chìa khóa dưới chiếc đồng hồ cũ"};
    Engine engine(std::make_unique<VirtualClock>(), kWidth, kHeight, 24);
    for (int i = 0; i < 40; ++i) {
        TextStyle style;
        style.size = 18;
        // Two columns 640 apart and 20 rows of 40 fill the stage exactly. Field 7 lands at (640,
        // 120) with the second line of the list.
        engine.stage().addChild(std::make_shared<TextField>(
            kLines[i % 6], style, Rect::of((i % 2) * 640, (i / 2) * 40, 620, 36)));
    }
    Renderer renderer(kWidth, kHeight);
    for (auto _ : state)
        renderer.draw(engine.stage());
}
BENCHMARK(BM_TextRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lark::bench

int main(int argc, char** argv) {
    lark::bench::RatioReporter reporter;
    if (!lark::bench::runBenchmarks(argc, argv, reporter)) return 1;
    reporter.printRatio("frame tick + full redraw against cairo alone", "BM_EngineFrame",
                        "BM_CairoDirect");
    // The differing display units do not matter here: the reporter keeps plain seconds per
    // iteration for both.
    reporter.printRatio("unchanged frame against a full one", "BM_UnchangedFrame",
                        "BM_EngineFrame");
    return 0;
}
