/*
 * Turns an object into a point the pointer can press, and moves the pointer there in steps.
 * aimAt() takes the centre of the visible area and asks the pointer what would be hit there, so a
 * covered object fails with both paths named.
 */
#include "player/pointer_aim.h"

#include <cstdio>

#include "player/name_lookup.h"
#include "player/scenario_host.h"

namespace lark {

// The point is always printed, so only decimals lose zeros: 100.000 gives "100." and then "100",
// and -0.0001 ends as "0".
std::string formatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

Point aimAt(Engine& engine, const DisplayObjectPtr& object) {
    Rect area = visibleArea(*object, engine.stage());
    if (area.empty) throw CommandFailed("'" + pathOf(*object) + "' shows nothing on the stage");
    Point p = area.centre();
    auto target = engine.pointer().targetAt(p);
    if (!target->isWithin(object.get()))
        throw CommandFailed("the hit at (" + formatNumber(p.x) + ", " + formatNumber(p.y) +
                            ") goes to '" + pathOf(*target) + "', not to '" + pathOf(*object) +
                            "'");
    return p;
}

void glide(Engine& engine, Point to, int steps) {
    Point from = engine.pointer().position();
    // Starting at 1 skips the present position; the last step has k = 1.
    for (int i = 1; i <= steps; ++i) {
        double k = static_cast<double>(i) / steps;
        engine.pointer().move({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
}

}  // namespace lark
