/*
 * Turns names and dotted paths into display objects, and objects back into paths for error
 * messages. findObject gathers every candidate first and then decides by what is shown, so an
 * ambiguous name is reported and not settled by order. The visibility helpers walk the same tree,
 * upwards to ask whether an object is shown and downwards to measure what it shows.
 */
#include "player/name_lookup.h"

#include <algorithm>

namespace lark {

namespace {

void addUnique(std::vector<DisplayObjectPtr>& out, const DisplayObjectPtr& o) {
    if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
}

// Every object below `o` (and `o` itself) known by `name`: by its instance name,
// or through a registration on a container.
void collectNamed(const DisplayObjectPtr& o, std::string_view name,
                  std::vector<DisplayObjectPtr>& out) {
    if (o->name() == name) addUnique(out, o);
    if (!o->isContainer()) return;
    auto& c = static_cast<Container&>(*o);
    // A container may know a child by a name other than the child's own. An ordinary child turns
    // up both here and in the walk below, and without addUnique it would count as two matches.
    addUnique(out, c.getChildByName(name));
    for (const auto& child : c.children())
        collectNamed(child, name, out);
}

std::vector<std::string_view> splitPath(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        std::size_t dot = name.find('.', pos);
        // For the last part the length is npos, which takes the rest of the name. "a..b" yields an
        // empty middle part and "" a single empty one; findObject rejects both.
        parts.push_back(name.substr(pos, dot == std::string_view::npos ? dot : dot - pos));
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return parts;
}

std::string listPaths(const std::vector<DisplayObjectPtr>& objects) {
    std::string out;
    for (const auto& o : objects)
        out += (out.empty() ? "" : ", ") + pathOf(*o);
    return out;
}

// A hidden object cuts off its whole subtree. The transform passed in already leads from the
// object to the stage, so each child's own is multiplied onto it.
void addVisible(const DisplayObject& o, const Transform& t, Rect& out) {
    if (!o.visible()) return;
    out.add(t.apply(o.contentBounds()));
    if (o.isContainer())
        for (const auto& c : static_cast<const Container&>(o).children())
            addVisible(*c, t * c->localTransform(), out);
}

}  // namespace

Lookup findObject(const DisplayObjectPtr& root, std::string_view name, Reach reach) {
    const std::string quoted = "'" + std::string(name) + "'";
    auto parts = splitPath(name);
    if (std::any_of(parts.begin(), parts.end(), [](auto p) { return p.empty(); }))
        return {nullptr, quoted + " is not a name or a dotted path"};
    std::vector<DisplayObjectPtr> found;
    // The first part may match at any depth, while each later part must be known to the container
    // found before it: "hud.bar" finds every hud below the root, then asks each for bar.
    if (root) collectNamed(root, parts[0], found);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::vector<DisplayObjectPtr> next;
        for (const auto& o : found)
            if (o->isContainer())
                addUnique(next, static_cast<Container&>(*o).getChildByName(parts[i]));
        found = std::move(next);
    }
    if (found.empty()) return {nullptr, "no object named " + quoted};
    std::vector<DisplayObjectPtr> shown;
    for (const auto& o : found)
        if (shownOnStage(*o)) shown.push_back(o);
    // One shown object wins over any number of hidden ones with the same name. Hidden ones matter
    // only when none is shown.
    if (shown.size() == 1) return {shown[0], {}};
    if (shown.size() > 1)
        return {nullptr, quoted + " matches " + std::to_string(shown.size()) +
                             " shown objects: " + listPaths(shown)};
    if (reach == Reach::Shown) return {nullptr, quoted + " is hidden (" + listPaths(found) + ")"};
    if (found.size() == 1) return {found[0], {}};
    return {nullptr, quoted + " matches " + std::to_string(found.size()) +
                         " hidden objects: " + listPaths(found)};
}

bool shownOnStage(const DisplayObject& object) {
    const DisplayObject* o = &object;
    // The loop ends at the object without a parent, which has to be the Stage. An object detached
    // from the stage is therefore not shown, even if it and its parents are visible.
    for (; o->parent(); o = o->parent())
        if (!o->visible()) return false;
    return dynamic_cast<const Stage*>(o) != nullptr;
}

// Built from the object upwards, with each parent put in front and the stage left out. The second
// of three siblings named gem under hud becomes "hud.gem[2]"; the stage itself gives "stage".
std::string pathOf(const DisplayObject& object) {
    std::string path;
    for (const DisplayObject* o = &object; o && !dynamic_cast<const Stage*>(o); o = o->parent()) {
        std::string part = o->name().empty() ? "(unnamed)" : o->name();
        if (Container* parent = o->parent()) {
            // Siblings that share a name are told apart by their place among them.
            int same = 0, place = 0;
            for (const auto& c : parent->children())
                if (c->name() == o->name()) {
                    ++same;
                    if (c.get() == o) place = same;
                }
            if (same > 1) part += "[" + std::to_string(place) + "]";
        }
        path = path.empty() ? part : part + "." + path;
    }
    return path.empty() ? "stage" : path;
}

// Looks at the object and what is below it, not at its parents, so a hidden parent does not make
// the area empty.
Rect visibleArea(const DisplayObject& object, const Stage& stage) {
    Rect r;
    addVisible(object, object.stageTransform(), r);
    if (r.empty) return r;
    // Clips to the stage: an object from x = -20 to 60 keeps 0 to 60, a width of 60.
    double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
    double rr = std::min(r.right(), stage.stageWidth());
    double b = std::min(r.bottom(), stage.stageHeight());
    // An object wholly outside the stage, or only touching its edge, has no visible area.
    if (rr <= l || b <= t) return {};
    return Rect::of(l, t, rr - l, b - t);
}

}  // namespace lark
