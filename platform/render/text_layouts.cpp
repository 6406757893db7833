/*
 * Shapes text with Pango and paints it through cairo, looking each request up in a map first so
 * that an unchanged text is shaped once. draw() takes the shaped text from layout() and paints it
 * inside a clip; layout() stamps the entry with the current frame number, and endFrame() compares
 * those stamps to decide what to drop before it advances the number. Colour is not part of the
 * key, because draw() sets it on the cairo context: texts that differ only in colour share a
 * layout.
 */
#include "render/text_layouts.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "render/fonts.h"

namespace lark {

namespace {

PangoAlignment pangoAlignment(TextAlign align, bool rtl) {
    // Pango mirrors left and right for a right-to-left paragraph; the box's
    // alignment is meant literally, so mirror it back.
    switch (align) {
        case TextAlign::Left:
            return rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
        case TextAlign::Right:
            return rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

void TextLayouts::Unref::operator()(void* object) const {
    g_object_unref(object);
}

TextLayouts::TextLayouts() : context_(createTextContext()) {}
TextLayouts::~TextLayouts() = default;

PangoLayout* TextLayouts::layout(const std::string& text, const TextStyle& style, double width) {
    Key key{text, style.font, style.size, style.bold, style.align, width};
    auto it = layouts_.find(key);
    if (it != layouts_.end()) {
        it->second.used = frame_;
        return it->second.layout.get();
    }
    PangoLayout* made = pango_layout_new(context_.get());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.font.c_str());
    pango_font_description_set_absolute_size(font, std::max(style.size, 1.0) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(made, font);
    pango_font_description_free(font);
    if (width > 0) {
        // For a box 100 wide draw() passes 96, which becomes 98304 Pango units at 1024 to the
        // unit. A width of zero or less leaves the layout unwrapped.
        pango_layout_set_width(made, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(made, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(made, text.c_str(), static_cast<int>(text.size()));
    // The direction is read from the text itself, so this has to follow pango_layout_set_text().
    bool rtl = pango_layout_get_direction(made, 0) == PANGO_DIRECTION_RTL;
    pango_layout_set_alignment(made, pangoAlignment(style.align, rtl));
    layouts_.emplace(std::move(key), Entry{std::unique_ptr<PangoLayout, Unref>(made), frame_});
    return made;
}

void TextLayouts::draw(cairo_t* cr, const std::string& text, const TextStyle& style,
                       const Rect& box, double alpha) {
    if (text.empty() || box.empty || box.width <= 0 || box.height <= 0) return;
    PangoLayout* shaped = layout(text, style, box.width - 2 * kTextGutter);
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_move_to(cr, box.x + kTextGutter, box.y + kTextGutter);
    const Color& c = style.color;
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.alpha * alpha);
    pango_cairo_show_layout(cr, shaped);
    cairo_restore(cr);
}

void TextLayouts::endFrame(std::uint64_t keepFrames) {
    std::erase_if(layouts_, [this, keepFrames](const auto& entry) {
        // With keepFrames 0, a layout last used in frame 5 survives the call that ends frame 5 (5
        // < 5 is false) and goes at the end of frame 6.
        return entry.second.used + keepFrames < frame_;
    });
    ++frame_;
}

}  // namespace lark
