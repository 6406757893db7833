// Vector content of shapes and clips: what the renderer draws and hit tests use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"

namespace lark {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    double alpha = 1.0;
    bool operator==(const Color&) const = default;
};

struct Stroke {
    Color color;
    double width = 1.0;
    bool operator==(const Stroke&) const = default;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Noto Sans";
    double size = 16;
    Color color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// One drawn element, in the coordinates of the object that carries it.
struct Graphic {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Text };
    Kind kind = Kind::Rect;
    Rect box;                   // Rect, RoundRect, Ellipse, Text: the box
    double radius = 0;          // RoundRect corner radius
    std::vector<Point> points;  // Polygon (closed) and Line (open polyline)
    std::optional<Color> fill;
    std::optional<Stroke> stroke;
    std::string text;  // Text
    TextStyle style;   // Text

    // Extent of the element, strokes included.
    Rect bounds() const;
    // Whether a point in the carrier's coordinates lies on the drawn element.
    bool hit(Point p) const;
};

using Graphics = std::vector<Graphic>;

Rect boundsOf(const Graphics& g);

struct GlowFilter {
    Color color{255, 255, 0, 1.0};
    double alpha = 1.0;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool operator==(const GlowFilter&) const = default;
};

}  // namespace lark
