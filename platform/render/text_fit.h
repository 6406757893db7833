// How a text sits in its box once shaped, as the renderer draws it: for checks
// that every text of a package fits its field in every language.
#pragma once

#include <string>
#include <vector>

#include "core/graphics.h"

namespace lark {

struct TextFit {
    Rect ink;                   // the shaped glyphs' extent, in the box's coordinates
    std::vector<Rect> lineInk;  // the same for each line that has glyphs
    int lines = 0;              // lines of the wrapped text
    int linesShown = 0;         // lines whose glyphs lie inside the box, top to bottom
    bool fits(const Rect& box) const {
        return linesShown == lines && ink.x >= box.x - 0.5 && ink.y >= box.y - 0.5 &&
               ink.right() <= box.right() + 0.5 && ink.bottom() <= box.bottom() + 0.5;
    }
};

TextFit fitText(const std::string& text, const TextStyle& style, const Rect& box);

}  // namespace lark
