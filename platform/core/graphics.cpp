/*
 * Computes bounding boxes and point hits for vector graphics. Boxes include half the stroke width
 * on each side, and boundsOf merges those of a whole list. Hits use the box, the ellipse equation,
 * or the polygon's inside and the distance to its edges.
 */
#include "core/graphics.h"

#include <cmath>

namespace lark {

namespace {

// The nearest point is clamped to the segment's ends. For (0,0) to (10,0) and the point (13,4), t
// is 1.3, cut to 1, giving distance 5. A zero-length segment measures to a.
double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return std::sqrt(cx * cx + cy * cy);
}

bool insidePolygon(Point p, const std::vector<Point>& pts) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Counts edges crossed to the right of p; an odd count is inside. Horizontal edges fail
        // the first test, so the division never sees zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

}  // namespace

Rect Graphic::bounds() const {
    Rect r;
    if (kind == Kind::Polygon || kind == Kind::Line) {
        for (const Point& p : points)
            r.add(p);
    } else {
        r = box;
    }
    if (stroke && !r.empty) {
        double h = stroke->width / 2;
        r = Rect::of(r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h);
    }
    return r;
}

bool Graphic::hit(Point p) const {
    double half = stroke ? stroke->width / 2 : 0;
    switch (kind) {
        case Kind::Rect:
        case Kind::RoundRect:
        case Kind::Text:
            return bounds().contains(p);
        case Kind::Ellipse: {
            double rx = box.width / 2 + half, ry = box.height / 2 + half;
            // Guards the divisions below.
            if (rx <= 0 || ry <= 0) return false;
            double nx = (p.x - (box.x + box.width / 2)) / rx;
            double ny = (p.y - (box.y + box.height / 2)) / ry;
            return nx * nx + ny * ny <= 1.0;
        }
        case Kind::Polygon:
            if (points.size() >= 3 && fill && insidePolygon(p, points)) return true;
            [[fallthrough]];
        case Kind::Line: {
            // Thin lines stay easy to hit: a stroke of 1 still reaches 2 units, one of 10 reaches
            // 5.
            double reach = std::max(half, 2.0);
            std::size_t n = points.size();
            for (std::size_t i = 1; i < n; ++i)
                if (distanceToSegment(p, points[i - 1], points[i]) <= reach) return true;
            // The loop above leaves out the closing edge from last point to first.
            if (kind == Kind::Polygon && n >= 3 &&
                distanceToSegment(p, points[n - 1], points[0]) <= reach)
                return true;
            return false;
        }
    }
    return false;
}

Rect boundsOf(const Graphics& g) {
    Rect r;
    for (const Graphic& e : g)
        r.add(e.bounds());
    return r;
}

}  // namespace lark
