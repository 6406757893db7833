/*
 * Builds the demo's symbols from plain graphics and lays them out on a 1280x800 stage. Small
 * helpers make the graphics, the symbol functions arrange them over frames, and buildDemo
 * registers the symbols before it creates instances by class name. After that the scene runs on
 * events: the pointer going over or out switches the button's frame, and a click starts a tween
 * that rolls the ball.
 */
#include "window/demo/demo_scene.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/movie_clip.h"

namespace lark::demo {

namespace {

// A circle given by centre and radius, stored as its bounding box: centre (0, 0) with radius 40
// gives a box from (-40, -40), 80 wide and high.
Graphic ellipse(double cx, double cy, double r, Color fill) {
    Graphic g;
    g.kind = Graphic::Kind::Ellipse;
    g.box = Rect::of(cx - r, cy - r, 2 * r, 2 * r);
    g.fill = fill;
    return g;
}

Graphic roundRect(Rect box, double radius, Color fill, Stroke stroke) {
    Graphic g;
    g.kind = Graphic::Kind::RoundRect;
    g.box = box;
    g.radius = radius;
    g.fill = fill;
    g.stroke = stroke;
    return g;
}

Graphic text(Rect box, std::string s, double size, TextAlign align, Color color) {
    Graphic g;
    g.kind = Graphic::Kind::Text;
    g.box = box;
    g.text = std::move(s);
    g.style.size = size;
    g.style.align = align;
    g.style.color = color;
    return g;
}

// Twelve frames: a ring of dots with one lit dot going round.
Symbol spinnerSymbol() {
    constexpr int kFrames = 12;
    Symbol s;
    s.className = "DemoSpinner";
    s.frames = kFrames;
    s.labels = {{"start", 1}};
    // Each dot adds two entries: a grey one shown in all the frames and a larger lit one shown in
    // frame dot + 1 alone. Dot 3 sits at a quarter turn, about (0, 60), and is lit in frame 4.
    for (int dot = 0; dot < kFrames; ++dot) {
        double angle = 2 * std::numbers::pi * dot / kFrames;
        double x = 60 * std::cos(angle), y = 60 * std::sin(angle);
        s.content.push_back({1, kFrames, ellipse(x, y, 9, Color{180, 190, 210, 1})});
        s.content.push_back({dot + 1, dot + 1, ellipse(x, y, 13, Color{230, 90, 60, 1})});
    }
    return s;
}

// Frame 1 up, frame 2 under the pointer.
Symbol buttonSymbol() {
    Symbol s;
    s.className = "DemoButton";
    s.frames = 2;
    s.labels = {{"up", 1}, {"over", 2}};
    Rect box = Rect::of(0, 0, 240, 70);
    Stroke edge{Color{30, 50, 80, 1}, 3};
    // Each entry starts with its first and last frame. The two boxes take one frame each, while
    // the caption spans both and so stays put when the button changes.
    s.content = {
        {1, 1, roundRect(box, 16, Color{70, 130, 200, 1}, edge)},
        {2, 2, roundRect(box, 16, Color{100, 170, 240, 1}, edge)},
        {1, 2,
         text(Rect::of(0, 16, 240, 40), "Roll the ball", 26, TextAlign::Center,
              Color{255, 255, 255, 1})},
    };
    return s;
}

// A single shape without frames, centred on its origin, so the ball's position is its middle.
Symbol ballSymbol() {
    Symbol s;
    s.className = "DemoBall";
    s.kind = Symbol::Kind::Shape;
    Graphic ball = ellipse(0, 0, 40, Color{250, 200, 60, 1});
    ball.stroke = Stroke{Color{120, 80, 20, 1}, 4};
    s.shape = {ball};
    return s;
}

constexpr const char* kGreetings[] = {
    "Welcome to Larkmoor — find the way out!",
    "Καλώς ήρθατε στο Larkmoor — βρείτε την έξοδο!",
    "Добро пожаловать в Larkmoor — найдите выход!",
    "مرحبًا بك في لاركمور — ابحث عن طريق الخروج!",
    "欢迎来到拉克穆尔 — 找到出口！ ようこそ — 出口を探せ！",
};

}  // namespace

void buildDemo(Engine& engine, SymbolLibrary& library) {
    // The symbols must be in the library before the create calls below ask for them by name.
    library.add(spinnerSymbol());
    library.add(buttonSymbol());
    library.add(ballSymbol());

    Stage& stage = engine.stage();
    stage.setBackground(Color{236, 228, 210, 1});

    auto title =
        std::make_shared<Shape>(Graphics{text(Rect::of(0, 30, 1280, 60), "Larkmoor Escapes", 44,
                                              TextAlign::Center, Color{120, 40, 40, 1})});
    stage.addChild(title);

    auto spinner = library.createClip("DemoSpinner");
    spinner->setPosition(220, 300);
    stage.addChild(spinner);
    spinner->play();

    auto ball = library.create("DemoBall");
    ball->setPosition(500, 300);
    GlowFilter glow;
    glow.color = Color{255, 140, 0, 1};
    glow.blurX = glow.blurY = 16;
    // The ball is the one object on the stage with a filter, and the demo's test finds it by that.
    ball->setFilters({glow});
    stage.addChild(ball);

    auto button = library.createClip("DemoButton");
    button->setPosition(420, 400);
    button->setHandCursor(true);
    button->setMouseChildren(false);
    stage.addChild(button);
    // The button owns its listeners, so a shared pointer to it inside one would form a cycle and
    // keep it alive for good. With weak pointers, each handler does nothing once its object is
    // gone.
    std::weak_ptr<MovieClip> weakButton = button;
    std::weak_ptr<DisplayObject> weakBall = ball;
    button->addEventListener(EventType::Over,
                             slot<const Event&>(button, "over", [weakButton](auto&) {
                                 if (auto b = weakButton.lock()) b->gotoAndStop("over");
                             }));
    button->addEventListener(EventType::Out, slot<const Event&>(button, "out", [weakButton](auto&) {
                                 if (auto b = weakButton.lock()) b->gotoAndStop("up");
                             }));
    button->addEventListener(
        EventType::Click, slot<const Event&>(button, "roll", [&engine, weakBall](auto&) {
            auto b = weakBall.lock();
            if (!b) return;
            // 700 is halfway between the two resting places: from 500 the ball rolls to 900, and
            // from 900 back to 500. A click during a roll goes by where the ball is at that
            // moment.
            double target = b->x() < 700 ? 900 : 500;
            engine.tweens().to(b, TweenProperty::X, target, 0.8, Easing::ExponentialOut);
        }));

    // Arabic and CJK fonts have tall lines: the boxes leave them room.
    double y = 500;
    for (const char* line : kGreetings) {
        TextStyle style;
        style.size = 28;
        style.color = Color{40, 40, 50, 1};
        style.align = TextAlign::Center;
        stage.addChild(std::make_shared<TextField>(line, style, Rect::of(140, y, 1000, 52)));
        // Boxes 52 high at steps of 56 leave a gap of 4. The fifth starts at 724 and ends at 776,
        // still inside the stage's 800.
        y += 56;
    }
}

}  // namespace lark::demo
