/*
 * Turns one JSON object into a symbol plus the names its placements refer to. readSymbol picks a
 * reader by the "kind" field, and that reader fills a shared ParsedSymbol, adding errors and
 * mostly carrying on with defaults so that one pass can list many faults. The frame count has to
 * be set before labels, placements or content are read, since their frames are checked against it.
 * Plain and localised clips share the timeline reading; text fields and shapes have no frames to
 * check.
 */
#include "assets/symbol_reader.h"

#include <array>
#include <limits>
#include <map>

#include "assets/field_reader.h"
#include "assets/graphic_reader.h"
#include "assets/languages.h"

namespace lark {

namespace {

// Frames count from 1 and both ends belong to the span, so 3..3 is a single frame.
struct Span {
    int from = 1;
    int to = 1;
};

std::string range(int from, int to) {
    return std::to_string(from) + ".." + std::to_string(to);
}

// "frames": a frame number or [first, last]; absent, the whole timeline.
std::optional<Span> readSpan(FieldReader& r, int total) {
    const Json* v = r.field("frames");
    if (!v) return Span{1, total};
    FileErrors& errors = r.errors();
    // The path is made only for a fault.
    auto whole = [](const Json& n) -> std::optional<int> {
        // The range is tested before the conversion, which could otherwise narrow the value:
        // 4294967301 might come out as frame 5.
        if (n.is_number_integer() && n >= 0 && n <= std::numeric_limits<int>::max())
            return n.get<int>();
        return std::nullopt;
    };
    Span s;
    if (auto n = whole(*v)) {
        s = {*n, *n};
    } else if (v->is_array() && v->size() == 2 && whole((*v)[0]) && whole((*v)[1])) {
        s = {*whole((*v)[0]), *whole((*v)[1])};
    } else if (v->is_number()) {
        // Numbers refused by whole(), such as -1 or 2.5, come here, where readWhole has the path
        // it needs to report them.
        auto n = readWhole(*v, r.pathOf("frames"), errors);
        if (!n) return std::nullopt;
        s = {*n, *n};
    } else if (v->is_array() && v->size() == 2) {
        std::string at = r.pathOf("frames");
        // Both ends are read before either is tested, so a fault in the first does not hide one in
        // the second.
        auto a = readWhole((*v)[0], pointerJoin(at, "0"), errors);
        auto b = readWhole((*v)[1], pointerJoin(at, "1"), errors);
        if (!a || !b) return std::nullopt;
        s = {*a, *b};
    } else {
        reportType(errors, r.pathOf("frames"), "a frame number or [first, last]", *v);
        return std::nullopt;
    }
    if (s.from > s.to) {
        errors.add(r.pathOf("frames"), "span " + range(s.from, s.to) + " ends before it starts");
        return std::nullopt;
    }
    // As from <= to is settled by now, one test at each end is enough. With 10 frames, [8, 12]
    // gives "span 8..12 outside 1..10" and 0 gives "frame 0 outside 1..10".
    if (s.from < 1 || s.to > total) {
        std::string what =
            s.from == s.to ? "frame " + std::to_string(s.from) : "span " + range(s.from, s.to);
        errors.add(r.pathOf("frames"), what + " outside " + range(1, total));
        return std::nullopt;
    }
    return s;
}

// Fields that are read alike, paired with the member they set. An absent one keeps Placement's own
// default, so a further number needs a row here and no new code.
constexpr std::array<std::pair<const char*, double Placement::*>, 2> kPlacementNumbers = {
    {{"x", &Placement::x}, {"y", &Placement::y}}};

constexpr std::array<std::pair<const char*, bool Placement::*>, 5> kPlacementSwitches = {
    {{"visible", &Placement::visible},
     {"playing", &Placement::playing},
     {"mouseEnabled", &Placement::mouseEnabled},
     {"mouseChildren", &Placement::mouseChildren},
     {"handCursor", &Placement::handCursor}}};

void readPlacement(const Json& value, const std::string& listPath, std::size_t index,
                   ParsedSymbol& out, FileErrors& errors) {
    FieldReader r(value, listPath, index, errors);
    Placement p;
    std::string ref = r.text("symbol", Need::Required).value_or("");
    p.name = r.text("name").value_or("");
    if (auto span = readSpan(r, out.symbol.frames)) {
        p.from = span->from;
        p.to = span->to;
    }
    for (const auto& [key, member] : kPlacementNumbers)
        if (auto v = r.number(key)) p.*member = *v;
    for (const auto& [key, member] : kPlacementSwitches)
        if (auto v = r.flag(key)) p.*member = *v;
    p.alpha = r.fraction("alpha").value_or(1.0);
    // One factor for both axes: "scale": 2 sets scaleX and scaleY to 2. After a conflict the
    // separate fields are still read and override it, but the error already keeps the package from
    // being built.
    if (auto scale = r.number("scale")) {
        p.scaleX = p.scaleY = *scale;
        if (r.has("scaleX") || r.has("scaleY"))
            errors.add(r.path(), "give \"scale\" or \"scaleX\"/\"scaleY\", not both");
    }
    if (auto sx = r.number("scaleX")) p.scaleX = *sx;
    if (auto sy = r.number("scaleY")) p.scaleY = *sy;
    r.finish();
    // Kept even when faulty, so placement indices stay those of the file.
    out.symbol.placements.push_back(std::move(p));
    // Added together with the placement, even when the name is empty, because the loader pairs
    // refs[i] with placements[i].
    out.refs.push_back(std::move(ref));
}

// Drawn content of a clip, each element on a frame span.
void readClipContent(const Json& list, const std::string& path, Symbol& symbol,
                     FileErrors& errors) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        FieldReader r(list[i], path, i, errors);
        // Span and graphic are both read before either is tested, so a fault in one does not hide
        // a fault in the other. Unlike a placement, a faulty element is dropped, as content has no
        // list running beside it.
        auto span = readSpan(r, symbol.frames);
        auto g = readGraphic(r);
        r.finish();
        if (span && g) symbol.content.push_back({span->from, span->to, std::move(*g)});
    }
}

// What clips and localised clips share: children and drawn content on spans.
void readTimelineBody(FieldReader& r, ParsedSymbol& out) {
    if (const Json* list = r.array("placements")) {
        std::string at = r.pathOf("placements");
        for (std::size_t i = 0; i < list->size(); ++i)
            readPlacement((*list)[i], at, i, out, r.errors());
    }
    if (const Json* list = r.array("content"))
        readClipContent(*list, r.pathOf("content"), out.symbol, r.errors());
}

void readLabels(FieldReader& r, Symbol& symbol) {
    const Json* labels = r.object("labels");
    if (!labels) return;
    std::string at = r.pathOf("labels");
    // Puts the labels in frame order, whatever order the file gives: {"end": 8, "start": 1} is
    // stored as start, then end.
    std::map<int, std::string> byFrame;
    for (auto it = labels->begin(); it != labels->end(); ++it) {
        std::string path = pointerJoin(at, it.key());
        auto frame = readWhole(it.value(), path, r.errors());
        if (!frame) continue;
        if (it.key().empty()) {
            r.errors().add(path, "a label needs a name");
        } else if (*frame < 1 || *frame > symbol.frames) {
            r.errors().add(
                path, "frame " + std::to_string(*frame) + " outside " + range(1, symbol.frames));
        } else if (auto [slot, fresh] = byFrame.emplace(*frame, it.key()); !fresh) {
            // emplace leaves the earlier name in place, so the message shows the label that came
            // first in the file.
            r.errors().add(path, "frame " + std::to_string(*frame) + " already has label \"" +
                                     slot->second + "\"");
        }
    }
    for (const auto& [frame, name] : byFrame)
        symbol.labels.push_back({name, frame});
}

// The most frames a timeline may have: authored scene timelines have under a
// hundred, and a clip keeps its frames' spans for its whole life.
constexpr int kMaxFrames = 10000;

void readClip(FieldReader& r, ParsedSymbol& out) {
    out.symbol.kind = Symbol::Kind::Clip;
    out.symbol.frames = r.count("frames").value_or(1);
    if (out.symbol.frames > kMaxFrames) {
        r.errors().add(r.pathOf("frames"), "must be at most " + std::to_string(kMaxFrames) +
                                               ", got " + std::to_string(out.symbol.frames));
        // Keeps the oversized count from going further. Labels and spans are then checked against
        // 1..1, so a label on frame 5 adds an error of its own.
        out.symbol.frames = 1;
    }
    readLabels(r, out.symbol);
    readTimelineBody(r, out);
}

// An absent or faulty box leaves the caller's value untouched, so box must hold its default on
// entry.
void readTextBox(FieldReader& r, Rect& box) {
    if (const Json* b = r.field("box"))
        if (auto read = readBox(*b, r.pathOf("box"), r.errors())) box = *read;
}

void readText(FieldReader& r, ParsedSymbol& out) {
    Symbol& s = out.symbol;
    s.kind = Symbol::Kind::Text;
    s.text = r.text("text").value_or("");
    readTextBox(r, s.box);
    readTextStyle(r, s.style);
}

// A shape has no timeline, so its elements are read without a span and go to the symbol's shape
// list instead of content.
void readShape(FieldReader& r, ParsedSymbol& out) {
    out.symbol.kind = Symbol::Kind::Shape;
    const Json* list = r.array("content", Need::Required);
    if (!list) return;
    std::string at = r.pathOf("content");
    for (std::size_t i = 0; i < list->size(); ++i) {
        FieldReader element((*list)[i], at, i, r.errors());
        auto g = readGraphic(element);
        element.finish();
        if (g) out.symbol.shape.push_back(std::move(*g));
    }
}

// One frame per language, labelled with its name and showing its text in one
// box and style; content and children may be added on spans as in any clip.
void readLocalised(FieldReader& r, ParsedSymbol& out) {
    Symbol& s = out.symbol;
    s.kind = Symbol::Kind::Clip;
    s.frames = static_cast<int>(kLanguageNames.size());
    // Serves as a pattern: box and style are read once, then the loop below replaces the text and
    // stores a copy for each frame.
    Graphic text;
    text.kind = Graphic::Kind::Text;
    text.box = Symbol().box;
    readTextBox(r, text.box);
    readTextStyle(r, text.style);
    // Authored content is added first and so stands ahead of the language texts in s.content. Its
    // spans are checked against 1..20, as frames is already set.
    readTimelineBody(r, out);

    const Json* texts = r.field("texts", Need::Required);
    if (!texts) return;
    FieldReader table(*texts, r.pathOf("texts"), r.errors());
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        // Index 3, "french", gives frame 4. A language without a text gets an empty one and the
        // loop goes on, so the remaining languages are still checked.
        int frame = static_cast<int>(i) + 1;
        s.labels.push_back({std::string(kLanguageNames[i]), frame});
        text.text = table.text(kLanguageNames[i], Need::Required).value_or("");
        s.content.push_back({frame, frame, text});
    }
    table.finish();
}

using KindReader = void (*)(FieldReader&, ParsedSymbol&);

// A new kind needs a row here and its name in the error message of readSymbol, which spells the
// kinds out.
constexpr std::array<std::pair<const char*, KindReader>, 4> kKinds = {
    {{"clip", readClip}, {"text", readText}, {"shape", readShape}, {"localised", readLocalised}}};

}  // namespace

ParsedSymbol readSymbol(const std::string& className, const Json& value, const std::string& path,
                        FileErrors& errors) {
    ParsedSymbol out;
    out.symbol.className = className;
    if (className.empty()) errors.add(path, "a symbol needs a class name");
    FieldReader r(value, path, errors);
    if (!r.isObject()) return out;
    const Json* kindField = r.field("kind");
    // An absent kind means a clip. A kind that is not a string also yields "clip" here, so the
    // test below checks the type again: "kind": 3 finds readClip but is still refused.
    std::string kind = kindField && kindField->is_string() ? kindField->get<std::string>() : "clip";
    KindReader reader = nullptr;
    for (const auto& [name, read] : kKinds)
        if (kind == name) reader = read;
    if (!reader || (kindField && !kindField->is_string())) {
        // Without its kind, which fields belong is unknown: report only the kind.
        errors.add(r.pathOf("kind"),
                   "expected \"clip\", \"text\", \"shape\" or \"localised\", got " +
                       (kindField ? kindField->dump() : std::string()));
        return out;
    }
    reader(r, out);
    r.finish();
    return out;
}

}  // namespace lark
