// Points, rectangles and the scale-and-translate transforms of the display tree.
#pragma once

#include <algorithm>
#include <limits>

namespace lark {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle; an empty one has no extent at all (not even a point).
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point p) const {
        return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    // Positive-area overlap: rectangles that only touch along an edge do not overlap.
    bool overlaps(const Rect& o) const {
        return !empty && !o.empty && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    void add(Point p) {
        if (empty) {
            *this = Rect{p.x, p.y, 0, 0, false};
            return;
        }
        double l = std::min(x, p.x), t = std::min(y, p.y);
        double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
        *this = Rect{l, t, r - l, b - t, false};
    }
    void add(const Rect& o) {
        if (o.empty) return;
        add(Point{o.x, o.y});
        add(Point{o.right(), o.bottom()});
    }
    bool operator==(const Rect&) const = default;
};

// x' = a * x + tx, y' = d * y + ty (the display tree has no rotation or skew).
struct Transform {
    double a = 1, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + tx, d * p.y + ty}; }
    Point invert(Point p) const {
        return {a != 0 ? (p.x - tx) / a : 0.0, d != 0 ? (p.y - ty) / d : 0.0};
    }
    Rect apply(const Rect& r) const {
        if (r.empty) return r;
        Rect out;
        out.add(apply(Point{r.x, r.y}));
        out.add(apply(Point{r.right(), r.bottom()}));
        return out;
    }
    // this after inner: first inner, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a, d * inner.d, a * inner.tx + tx, d * inner.ty + ty};
    }
    Transform inverse() const {
        Transform t;
        t.a = a != 0 ? 1 / a : 0;
        t.d = d != 0 ? 1 / d : 0;
        t.tx = -tx * t.a;
        t.ty = -ty * t.d;
        return t;
    }
};

}  // namespace lark
