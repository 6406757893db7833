// What changed on screen between two frames: each object a frame drew, with
// its state and the device pixels its subtree covers, and the rectangles that
// must be drawn again for the next frame to equal a full redraw.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/display_object.h"

namespace lark {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * (y1 - y0); }
    bool touches(const PixelRect& o) const {
        return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
    bool intersects(const PixelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelRect united(const PixelRect& o) const;
    PixelRect clippedTo(int width, int height) const;
    bool operator==(const PixelRect&) const = default;
};

// Whole pixels covering `r` (device units), grown by `grow` on every side.
PixelRect coverOf(const Rect& r, int growX, int growY);

struct DrawnObject {
    std::uint64_t revision = 0;
    Transform toDevice;
    double alpha = 1;
    PixelRect box;  // the object and everything it draws inside it
};

// The objects one frame drew.
using FrameRecord = std::unordered_map<const DisplayObject*, DrawnObject>;

// The pixels to redraw, as a few rectangles within the buffer.
class Damage {
  public:
    void add(PixelRect r);
    const std::vector<PixelRect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    PixelRect bounds() const;
    long area() const;
    void clear() { rects_.clear(); }

  private:
    std::vector<PixelRect> rects_;
};

// Where `now` differs from `before`: the old and new boxes of every object
// that changed, came or went, clipped to the buffer.
Damage damageBetween(const FrameRecord& before, const FrameRecord& now, int width, int height);

}  // namespace lark
