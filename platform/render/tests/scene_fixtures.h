// Display objects built in code for the render tests.
#pragma once

#include <memory>
#include <string>

#include "core/display_object.h"

namespace lark::testing {

inline Graphic rectGraphic(double x, double y, double w, double h, Color fill) {
    Graphic g;
    g.kind = Graphic::Kind::Rect;
    g.box = Rect::of(x, y, w, h);
    g.fill = fill;
    return g;
}

inline std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, Color fill) {
    return std::make_shared<Shape>(Graphics{rectGraphic(x, y, w, h, fill)});
}

constexpr Color kRed{255, 0, 0, 1};
constexpr Color kBlue{0, 0, 255, 1};
constexpr Color kWhite{255, 255, 255, 1};
constexpr Color kBlack{0, 0, 0, 1};

// One line in each script the games' languages are written in.
struct ScriptSample {
    const char* script;
    const char* text;
};

// Printed by its name, so that test names stay the same from build to build.
inline void PrintTo(const ScriptSample& c, std::ostream* out) {
    *out << c.script;
}
inline constexpr ScriptSample kScriptSamples[] = {
    {"latin-vietnamese", "Tiếng Việt: Thoát khỏi căn phòng"},
    {"greek", "Ελληνικά: Απόδραση από το δωμάτιο"},
    {"cyrillic", "Русский: Побег из комнаты"},
    {"arabic", "العربية: الهروب من الغرفة"},
    {"cjk", "中文：密室逃脱 日本語：部屋から脱出"},
};

}  // namespace lark::testing
