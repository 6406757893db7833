// Small symbol libraries built in code for the engine's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "core/symbol.h"

namespace lark::testing {

// The offset lies in the drawing itself, so an object at (0, 0) can show its box elsewhere.
inline Graphic box(double x, double y, double w, double h) {
    Graphic g;
    g.kind = Graphic::Kind::Rect;
    g.box = Rect::of(x, y, w, h);
    g.fill = Color{200, 100, 50, 1};
    return g;
}

// The kind keeps its default, Clip. Labels must come in frame order, at most one per frame.
inline Symbol clipSymbol(std::string name, int frames, std::vector<FrameLabel> labels = {}) {
    Symbol s;
    s.className = std::move(name);
    s.frames = frames;
    s.labels = std::move(labels);
    return s;
}

// Both from and to are inclusive; the fields not set here keep their defaults, so the child is
// visible and stopped.
inline Placement place(std::string name, std::shared_ptr<const Symbol> symbol, int from, int to,
                       double x = 0, double y = 0) {
    Placement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.from = from;
    p.to = to;
    p.x = x;
    p.y = y;
    return p;
}

// A script that appends `line` to `trace` while `owner` lives.
inline FrameScript traceScript(const std::shared_ptr<DisplayObject>& owner,
                               std::vector<std::string>& trace, std::string line) {
    // The trace is held by reference and must outlive the script; the line is copied.
    return FrameScript(line, owner, [&trace, line] { trace.push_back(line); });
}

}  // namespace lark::testing
