// Shaped text kept between frames: a layout per distinct text, style and box,
// so a frame only shapes the texts that changed; layouts no frame used are dropped.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/graphics.h"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace lark {

class TextLayouts {
  public:
    TextLayouts();
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // Draws `text` in `box` (object space of the current cairo matrix), clipped
    // to the box, aligned within it, at `alpha` times the style's colour alpha.
    void draw(cairo_t* cr, const std::string& text, const TextStyle& style, const Rect& box,
              double alpha);
    // The shaped layout for a text in a box of `width`; valid until endFrame().
    PangoLayout* layout(const std::string& text, const TextStyle& style, double width);

    // Forgets the layouts that were not used since the previous call, or in
    // the last `keepFrames` calls.
    void endFrame(std::uint64_t keepFrames = 0);
    std::size_t size() const { return layouts_.size(); }

  private:
    struct Key {
        std::string text;
        std::string font;
        double size;
        bool bold;
        TextAlign align;
        double width;
        auto operator<=>(const Key&) const = default;
    };
    struct Unref {
        void operator()(void* object) const;
    };
    struct Entry {
        std::unique_ptr<PangoLayout, Unref> layout;
        std::uint64_t used;
    };
    std::unique_ptr<PangoContext, Unref> context_;
    std::map<Key, Entry> layouts_;
    std::uint64_t frame_ = 0;
};

// The space between a text field's box and its text.
constexpr double kTextGutter = 2;

}  // namespace lark
