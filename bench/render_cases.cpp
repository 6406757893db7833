// Frames of Tallowick's first room at 1280x800: a tick and a full redraw
// against cairo replaying the very calls of that redraw, and frames where one
// thing changed (the clock's text, a hover glow) against a full redraw.
#include <cairo.h>

#include <string>

#include "cases.h"
#include "player/name_lookup.h"
#include "render/renderer.h"
#include "tallowick.h"

namespace lark::bench {

namespace {

constexpr int kWidth = 1280, kHeight = 800;

// A full frame's cairo calls, kept to be replayed.
class Recording {
  public:
    Recording(Renderer& renderer, const Stage& stage) {
        cairo_rectangle_t extents{0, 0, kWidth, kHeight};
        surface_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* cr = cairo_create(surface_);
        renderer.drawTo(cr, stage);
        cairo_destroy(cr);
    }
    ~Recording() { cairo_surface_destroy(surface_); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    void replayInto(cairo_surface_t* target) const {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, surface_, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

  private:
    cairo_surface_t* surface_;
};

}  // namespace

void renderCases(Table& table) {
    auto host = playTallowick(kToFirstRoom);
    Engine& engine = host->engine();
    Stage& stage = engine.stage();
    Renderer full(kWidth, kHeight), changed(kWidth, kHeight);
    full.draw(stage);
    changed.draw(stage);

    Recording recording(full, stage);
    Image raw(kWidth, kHeight);
    table.add(ratioRow("tick + full redraw of a room, against raw cairo replaying its calls",
                       compare([&] { engine.advance(1000.0 / 24), full.draw(stage); },
                               [&] { recording.replayInto(raw.surface()); }),
                       "<= 1.05", 1.05));

    // The HUD clock showing the next second, as its one-second tick does.
    auto clock = std::dynamic_pointer_cast<TextField>(
        findObject(stage.shared_from_this(), "timeText", Reach::Shown).object);
    if (!clock) throw std::runtime_error("the room shows no clock \"timeText\"");
    int second = 0;
    auto tick = [&] {
        ++second;
        clock->setText(std::to_string(second / 60 % 60) + ":" + std::to_string(second % 60));
    };
    table.add(
        ratioRow("clock-only frame, against a full redraw of the room",
                 compare([&] { tick(), changed.render(stage); }, [&] { tick(), full.draw(stage); }),
                 "<= 0.05", 0.05));

    // The arrow to the next room, glowing on and off as a pointer passing over would.
    DisplayObjectPtr arrow = findObject(host->sceneTimeline(), "main2", Reach::Shown).object;
    if (!arrow) throw std::runtime_error("main1 has no arrow \"main2\"");
    auto toggle = [&arrow] {
        if (arrow->filters().empty())
            arrow->setFilters({GlowFilter{}});
        else
            arrow->setFilters({});
    };
    table.add(ratioRow(
        "hover-glow frame, against a full redraw of the room",
        compare([&] { toggle(), changed.render(stage); }, [&] { toggle(), full.draw(stage); }),
        "<= 0.10", 0.10));
}

}  // namespace lark::bench
