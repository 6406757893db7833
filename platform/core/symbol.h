// Library symbols: the authored description of clips (frames, labels,
// placements on frame spans, drawn content), text fields and shapes, and the
// creation of instances by class name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/graphics.h"

namespace lark {

class DisplayObject;
class MovieClip;
struct Symbol;

struct FrameLabel {
    std::string name;
    int frame = 1;
    bool operator==(const FrameLabel&) const = default;
};

// One authored child of a clip, present on frames from..to.
struct Placement {
    std::string name;
    std::shared_ptr<const Symbol> symbol;
    int from = 1;
    int to = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool playing = false;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool handCursor = false;
};

struct SpanGraphic {
    int from = 1;
    int to = 1;
    Graphic graphic;
};

// Makes the object for a class that code extends (a clip with a class of its own).
using ClipFactory = std::function<std::shared_ptr<MovieClip>(std::shared_ptr<const Symbol>)>;

struct Symbol {
    enum class Kind { Clip, Text, Shape };
    std::string className;
    Kind kind = Kind::Clip;
    // Clip
    int frames = 1;
    std::vector<FrameLabel> labels;     // at most one per frame, in frame order
    std::vector<Placement> placements;  // in layer order, bottom first
    std::vector<SpanGraphic> content;   // drawn below the children
    ClipFactory factory;                // empty: a plain MovieClip
    // Text
    std::string text;
    TextStyle style;
    Rect box = Rect::of(0, 0, 100, 20);
    // Shape
    Graphics shape;
};

// Makes a fresh instance of a symbol: a clip stopped on frame 1 with its frame-1
// children built (no frame script runs), a text field or a shape.
std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Symbol>& symbol);

class SymbolLibrary {
  public:
    // Adds or replaces a symbol; returns the stored one.
    std::shared_ptr<Symbol> add(Symbol symbol);
    std::shared_ptr<const Symbol> find(std::string_view className) const;
    bool has(std::string_view className) const { return find(className) != nullptr; }
    // A clip made by `factory` wherever the class's symbol is instantiated.
    bool registerClass(std::string_view className, ClipFactory factory);
    std::shared_ptr<DisplayObject> create(std::string_view className) const;
    std::shared_ptr<MovieClip> createClip(std::string_view className) const;
    std::vector<std::string> classNames() const;

  private:
    std::map<std::string, std::shared_ptr<Symbol>, std::less<>> symbols_;
};

}  // namespace lark
