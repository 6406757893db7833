/*
 * Works out which pixels must be redrawn by comparing the records of two frames. damageBetween
 * looks up each object in both records, clips the boxes to the buffer and passes them to
 * Damage::add, which merges them. The list in Damage therefore holds only non-empty rectangles
 * that do not touch each other. coverOf supplies whole-pixel boxes by rounding outwards.
 */
#include "render/damage.h"

#include <algorithm>
#include <cmath>

namespace lark {

namespace {

// More rectangles than this are drawn as their union: each one costs a pass
// over the objects under it.
constexpr std::size_t kMaxRects = 8;

// The doubles are compared exactly, so a move of a fraction of a pixel counts as a change.
bool sameState(const DrawnObject& a, const DrawnObject& b) {
    return a.revision == b.revision && a.alpha == b.alpha && a.toDevice.a == b.toDevice.a &&
           a.toDevice.d == b.toDevice.d && a.toDevice.tx == b.toDevice.tx &&
           a.toDevice.ty == b.toDevice.ty;
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle must not take part in the min and max: uniting {0, 0, 0, 0} with {100,
    // 100, 110, 110} would stretch the result to the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::clippedTo(int width, int height) const {
    // A box wholly outside comes out empty: x 1300..1400 at width 1280 gives 1300..1280, which
    // Damage::add then drops.
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
}

// With a grow of 1, the span 10.2 to 19.5 becomes 9 to 21.
PixelRect coverOf(const Rect& r, int growX, int growY) {
    if (r.empty) return {};
    auto lo = [](double v, int grow) {
        return static_cast<int>(std::max(-1e9, std::floor(v) - grow));
    };
    auto hi = [](double v, int grow) {
        return static_cast<int>(std::min(1e9, std::ceil(v) + grow));
    };
    return {lo(r.x, growX), lo(r.y, growY), hi(r.right(), growX), hi(r.bottom(), growY)};
}

void Damage::add(PixelRect r) {
    if (r.empty()) return;
    // Fold in every rectangle it touches, until it touches none.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (it->touches(r)) {
                r = r.united(*it);
                rects_.erase(it);
                merged = true;
                // The erase ends the use of this iterator, and the larger `r` may now touch
                // rectangles already passed, so the scan starts again.
                break;
            }
        }
    }
    rects_.push_back(r);
    if (rects_.size() > kMaxRects) {
        PixelRect all = bounds();
        rects_ = {all};
    }
}

PixelRect Damage::bounds() const {
    PixelRect b;
    for (const PixelRect& r : rects_)
        b = b.united(r);
    return b;
}

// The sum counts no pixel twice, because add() leaves no two rectangles overlapping.
long Damage::area() const {
    long a = 0;
    for (const PixelRect& r : rects_)
        a += r.area();
    return a;
}

Damage damageBetween(const FrameRecord& before, const FrameRecord& now, int width, int height) {
    Damage damage;
    for (const auto& [object, drawn] : now) {
        auto old = before.find(object);
        if (old == before.end()) {
            damage.add(drawn.box.clippedTo(width, height));
        } else if (!sameState(old->second, drawn)) {
            // The old box is needed to wipe the object from where it was, the new one to paint it
            // where it is.
            damage.add(old->second.box.clippedTo(width, height));
            damage.add(drawn.box.clippedTo(width, height));
        }
    }
    for (const auto& [object, drawn] : before)
        if (!now.count(object)) damage.add(drawn.box.clippedTo(width, height));
    return damage;
}

}  // namespace lark
