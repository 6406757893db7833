/*
 * Measures how a text would lie in a box without drawing it: the ink as a whole and by line, and
 * how many lines fit the box's height.
 */
#include "render/text_fit.h"

#include <pango/pangocairo.h>

#include "render/text_layouts.h"

namespace lark {

TextFit fitText(const std::string& text, const TextStyle& style, const Rect& box) {
    static TextLayouts layouts;
    TextFit fit;
    // An empty text returns the default result.
    if (text.empty()) return fit;
    PangoLayout* shaped = layouts.layout(text, style, box.width - 2 * kTextGutter);
    const double x0 = box.x + kTextGutter, y0 = box.y + kTextGutter;
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(shaped, &ink, &logical);
    fit.ink = Rect::of(x0 + ink.x, y0 + ink.y, ink.width, ink.height);
    fit.lines = pango_layout_get_line_count(shaped);
    PangoLayoutIter* line = pango_layout_get_iter(shaped);
    do {
        PangoRectangle lineInk, lineLogical;
        pango_layout_iter_get_line_extents(line, &lineInk, &lineLogical);
        // Line extents come in Pango units, 1024 to a pixel, unlike the pixel extents above; they
        // are rounded outwards here.
        pango_extents_to_pixels(&lineInk, nullptr);
        if (lineInk.width > 0 && lineInk.height > 0)
            fit.lineInk.push_back(
                Rect::of(x0 + lineInk.x, y0 + lineInk.y, lineInk.width, lineInk.height));
        // A line without glyphs hides nothing.
        if (lineInk.height <= 0 || (y0 + lineInk.y >= box.y - 0.5 &&
                                    y0 + lineInk.y + lineInk.height <= box.bottom() + 0.5))
            ++fit.linesShown;
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    // Ending the frame lets the shared cache drop layouts, so shaped must not be used after this.
    layouts.endFrame();
    return fit;
}

}  // namespace lark
