/*
 * Builds a Graphic from the fields of one JSON object. readGraphic finds the single field that
 * names the kind, reads the shape in the form that kind needs, then the text style or the fill and
 * stroke. Faults go to the reader's error list, and the reading carries on where it can, so an
 * author sees several at once. The caller owns the FieldReader: it reads its own fields from it as
 * well and calls finish() itself.
 */
#include "assets/graphic_reader.h"

#include <array>

namespace lark {

namespace {

struct KindName {
    const char* key;
    Graphic::Kind kind;
};

// The order here is the order in which kindList() names the kinds in an error message.
constexpr std::array<KindName, 6> kKinds = {{{"rect", Graphic::Kind::Rect},
                                             {"roundRect", Graphic::Kind::RoundRect},
                                             {"ellipse", Graphic::Kind::Ellipse},
                                             {"polygon", Graphic::Kind::Polygon},
                                             {"line", Graphic::Kind::Line},
                                             {"text", Graphic::Kind::Text}}};

constexpr std::array<std::pair<const char*, TextAlign>, 3> kAligns = {
    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}};

// A fill is a colour, or {color, alpha}.
std::optional<Color> readFill(const Json& value, const std::string& path, FileErrors& errors) {
    // A plain colour string is opaque, as parseHex sets alpha to 1.0.
    if (!value.is_object()) return readColor(value, path, errors);
    FieldReader r(value, path, errors);
    const Json* c = r.field("color", Need::Required);
    auto color = c ? readColor(*c, r.pathOf("color"), errors) : std::nullopt;
    auto alpha = r.fraction("alpha");
    // Runs before the colour is checked, so a bad colour does not hide a bad alpha or an unknown
    // field.
    r.finish();
    if (!color) return std::nullopt;
    // A faulty alpha is reported but does not drop the fill, which then counts as opaque.
    color->alpha = alpha.value_or(1.0);
    return color;
}

std::optional<Stroke> readStroke(const Json& value, const std::string& path, FileErrors& errors) {
    FieldReader r(value, path, errors);
    // The reader's constructor has already reported a value that is not an object.
    if (!r.isObject()) return std::nullopt;
    Stroke stroke;
    const Json* c = r.field("color", Need::Required);
    auto color = c ? readColor(*c, r.pathOf("color"), errors) : std::nullopt;
    // An absent width and a faulty one both end as 1.0; only the faulty one is reported.
    stroke.width = r.positive("width").value_or(1.0);
    auto alpha = r.fraction("alpha");
    r.finish();
    if (!color) return std::nullopt;
    stroke.color = *color;
    stroke.color.alpha = alpha.value_or(1.0);
    return stroke;
}

std::string kindList() {
    std::string out;
    for (const KindName& k : kKinds)
        out += (out.empty() ? "" : ", ") + std::string(k.key);
    return out;
}

}  // namespace

// A faulty field is reported and leaves the caller's default in place. Nothing is returned, so the
// caller learns of faults only from the error list.
void readTextStyle(FieldReader& r, TextStyle& style) {
    if (auto font = r.text("font")) style.font = *font;
    if (auto size = r.positive("size")) style.size = *size;
    if (const Json* c = r.field("color")) {
        if (auto color = readColor(*c, r.pathOf("color"), r.errors())) style.color = *color;
    }
    if (auto bold = r.flag("bold")) style.bold = *bold;
    if (auto align = r.text("align")) {
        bool found = false;
        for (const auto& [name, value] : kAligns) {
            if (*align == name) {
                style.align = value;
                found = true;
            }
        }
        if (!found)
            r.errors().add(r.pathOf("align"),
                           "expected \"left\", \"center\" or \"right\", got \"" + *align + "\"");
    }
}

std::optional<Graphic> readGraphic(FieldReader& r) {
    if (!r.isObject()) return std::nullopt;
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (!r.has(k.key)) continue;
        // A second kind makes the element ambiguous: with "rect" and "line" both present, no guess
        // is made.
        if (kind) {
            r.errors().add(r.path(), "has both \"" + std::string(kind->key) + "\" and \"" + k.key +
                                         "\"; give one per element");
            // Without this, the caller's finish() would add an "unknown field" for each field not
            // yet read, burying the real fault.
            r.acceptAll();
            return std::nullopt;
        }
        kind = &k;
    }
    if (!kind) {
        r.errors().add(r.path(), "needs one of " + kindList());
        r.acceptAll();
        return std::nullopt;
    }

    Graphic g;
    g.kind = kind->kind;
    // Safe to dereference, since has() found this key above; the call also marks it as known.
    const Json& shape = *r.field(kind->key);
    std::string at = r.pathOf(kind->key);
    // Faults clear this flag instead of returning at once, so the remaining fields are still read,
    // checked and marked as known.
    bool ok = true;
    switch (g.kind) {
        case Graphic::Kind::RoundRect:
            // A bad radius still goes on to the box below, so both faults are reported.
            if (auto radius = r.number("radius", Need::Required))
                g.radius = *radius;
            else
                ok = false;
            [[fallthrough]];
        case Graphic::Kind::Rect:
        case Graphic::Kind::Ellipse:
            if (auto box = readBox(shape, at, r.errors()))
                g.box = *box;
            else
                ok = false;
            break;
        case Graphic::Kind::Polygon:
        case Graphic::Kind::Line:
            if (auto points =
                    readPoints(shape, at, g.kind == Graphic::Kind::Polygon ? 3 : 2, r.errors()))
                g.points = std::move(*points);
            else
                ok = false;
            break;
        case Graphic::Kind::Text: {
            if (auto text = readText(shape, at, r.errors()))
                g.text = std::move(*text);
            else
                ok = false;
            const Json* box = r.field("box", Need::Required);
            if (auto b = box ? readBox(*box, r.pathOf("box"), r.errors()) : std::nullopt)
                g.box = *b;
            else
                ok = false;
            // Style faults leave ok alone: the text is still returned, with defaults for the
            // faulty parts.
            readTextStyle(r, g.style);
            break;
        }
    }
    // On a text, "fill" and "stroke" are never asked for, so finish() reports them as unknown.
    if (g.kind != Graphic::Kind::Text) {
        if (const Json* fill = r.field("fill")) {
            g.fill = readFill(*fill, r.pathOf("fill"), r.errors());
            // An absent fill is fine, but one that is given and cannot be read rejects the whole
            // graphic.
            ok = ok && g.fill;
        }
        if (const Json* stroke = r.field("stroke")) {
            g.stroke = readStroke(*stroke, r.pathOf("stroke"), r.errors());
            ok = ok && g.stroke;
        }
    }
    if (!ok) return std::nullopt;
    return g;
}

}  // namespace lark
