// Reading of drawn content: rectangles, rounded rectangles, ellipses, polygons,
// lines and texts with their fills, strokes and text styles.
#pragma once

#include <optional>

#include "assets/field_reader.h"
#include "core/graphics.h"

namespace lark {

// The drawn element of an object whose other fields (a frame span) the caller reads.
std::optional<Graphic> readGraphic(FieldReader& r);
// font, size, color, align, bold: each optional, over the defaults in `style`.
void readTextStyle(FieldReader& r, TextStyle& style);

}  // namespace lark
