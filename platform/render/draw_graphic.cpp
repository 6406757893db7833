/*
 * Paints one vector element through cairo. Text goes straight to TextLayouts; for the other kinds
 * buildPath sets the context's current path, and drawGraphic fills it and then strokes it, so the
 * outline lies on top. That path is shared state of the cairo context, so it is cleared before
 * building and again after painting.
 */
#include "render/draw_graphic.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "render/text_layouts.h"

namespace lark {

namespace {

void setColor(cairo_t* cr, const Color& c, double alpha) {
    // Channels run from 0 to 255 and cairo wants 0 to 1, while the colour's alpha is already a
    // fraction: 0.5 drawn at 0.5 gives 0.25.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.alpha * alpha);
}

void roundRectPath(cairo_t* cr, const Rect& b, double radius) {
    // Half the shorter side is the largest radius that fits: a 240 by 80 box with radius 60 gets
    // 40.
    double r = std::clamp(radius, 0.0, std::min(b.width, b.height) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        return;
    }
    constexpr double kQuarter = M_PI / 2;
    // Without a new sub-path, cairo_arc would draw a line from any current point to the first
    // corner. Between the arcs that same behaviour draws the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.right() - r, b.y + r, r, -kQuarter, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kQuarter);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, b.x + r, b.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Rect& b) {
    // A scale of zero would put the cairo context into an error state, and later drawing on it
    // would fail.
    if (b.width <= 0 || b.height <= 0) return;
    // A unit circle is stretched to the box. The scale is undone before the stroke, so the outline
    // keeps an even width.
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_scale(cr, b.width / 2, b.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);  // the path keeps its device coordinates
}

// Whether the element has a path at all.
bool buildPath(cairo_t* cr, const Graphic& g) {
    cairo_new_path(cr);
    switch (g.kind) {
        case Graphic::Kind::Rect:
            if (g.box.empty) return false;
            cairo_rectangle(cr, g.box.x, g.box.y, g.box.width, g.box.height);
            return true;
        case Graphic::Kind::RoundRect:
            if (g.box.empty) return false;
            roundRectPath(cr, g.box, g.radius);
            return true;
        case Graphic::Kind::Ellipse:
            if (g.box.empty) return false;
            ellipsePath(cr, g.box);
            return true;
        case Graphic::Kind::Polygon:
        case Graphic::Kind::Line:
            if (g.points.size() < 2) return false;
            cairo_move_to(cr, g.points[0].x, g.points[0].y);
            for (std::size_t i = 1; i < g.points.size(); ++i)
                cairo_line_to(cr, g.points[i].x, g.points[i].y);
            // Closing adds the edge from the last point back to the first; a line stays open with
            // two ends.
            if (g.kind == Graphic::Kind::Polygon) cairo_close_path(cr);
            return true;
        case Graphic::Kind::Text:
            return false;
    }
    return false;
}

}  // namespace

void drawGraphic(cairo_t* cr, const Graphic& g, double alpha, TextLayouts& text) {
    if (g.kind == Graphic::Kind::Text) {
        text.draw(cr, g.text, g.style, g.box, alpha);
        return;
    }
    if (!buildPath(cr, g)) return;
    // cairo closes open paths when filling, so a bent line with a fill colour would become a solid
    // area.
    bool fills = g.fill && g.kind != Graphic::Kind::Line;
    bool strokes = g.stroke && g.stroke->width > 0;
    if (fills) {
        setColor(cr, *g.fill, alpha);
        // A plain cairo_fill consumes the path, and the stroke would then have nothing to draw.
        if (strokes)
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (strokes) {
        setColor(cr, g.stroke->color, alpha);
        cairo_set_line_width(cr, g.stroke->width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // With neither fill nor stroke the path is still there and could leak into later drawing on
    // this context.
    cairo_new_path(cr);
}

}  // namespace lark
