// Cairo paths and paint for the vector elements of shapes and clips.
#pragma once

#include "core/graphics.h"

typedef struct _cairo cairo_t;

namespace lark {

class TextLayouts;

// Draws one element in the current cairo matrix at `alpha` times its own colours.
void drawGraphic(cairo_t* cr, const Graphic& graphic, double alpha, TextLayouts& text);

}  // namespace lark
