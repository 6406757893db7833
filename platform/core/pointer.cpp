/*
 * Turns raw pointer input into events on display objects. Each input method updates the pointer's
 * state, finds the target by walking the tree down from the stage, and sends events from that
 * target up through its parents. The hovered, pressed and dragged objects are held weakly and
 * locked at each use, so the pointer does not keep them alive between inputs. Within one input the
 * order matters: drag, then hover, then the event itself.
 */
#include "core/pointer.h"

#include "core/engine.h"
#include "core/step.h"

namespace lark {

namespace {

enum class HitKind { Miss, Fall, Claim, Target };
struct Hit {
    HitKind kind = HitKind::Miss;
    DisplayObject* target = nullptr;
};

// Tells whether visible content anywhere in the subtree lies under the point, whatever the input
// switches say. The point stays in stage coordinates and is inverted through the transform
// gathered on the way down.
bool subtreeHit(const DisplayObject& o, Point p, const Transform& parent) {
    if (!o.visible()) return false;
    Transform t = parent * o.localTransform();
    if (o.hitContent(t.invert(p))) return true;
    if (o.isContainer())
        for (const auto& c : static_cast<const Container&>(o).children())
            if (subtreeHit(*c, p, t)) return true;
    return false;
}

// Shapes and text fields pass their hits to the clip that holds them (Claim); an
// object whose own switch is off lets the hit fall to what lies beneath (Fall).
Hit find(DisplayObject& o, Point p, const Transform& parent) {
    if (!o.visible()) return {};
    Transform t = parent * o.localTransform();
    if (!o.isContainer()) return o.hitContent(t.invert(p)) ? Hit{HitKind::Claim} : Hit{};
    auto& c = static_cast<Container&>(o);
    auto takeOrFall = [&c]() {
        return c.mouseEnabled() ? Hit{HitKind::Target, &c} : Hit{HitKind::Fall};
    };
    // With its children switched off the container answers as one piece. It passes parent, not t,
    // because subtreeHit() applies the container's own transform itself.
    if (!c.mouseChildren()) return subtreeHit(c, p, parent) ? takeOrFall() : Hit{};
    bool fell = false;
    const auto& kids = c.children();
    // Later children lie on top, so the search runs from the end.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = find(**it, p, t);
        switch (h.kind) {
            case HitKind::Target:
                return h;
            case HitKind::Claim:
                // The first shape hit decides for the whole container; its lower children are not
                // tried.
                return takeOrFall();
            case HitKind::Fall:
                fell = true;
                break;
            case HitKind::Miss:
                break;
        }
    }
    // The container's own drawing lies beneath its children, so it is tested last.
    if (c.hitContent(t.invert(p))) return takeOrFall();
    return fell ? Hit{HitKind::Fall} : Hit{};
}

}  // namespace

std::shared_ptr<DisplayObject> Pointer::targetAt(Point p) const {
    Stage& stage = engine_.stage();
    Hit h = find(stage, p, Transform{});
    if (h.kind == HitKind::Target && h.target) return h.target->shared_from_this();
    return engine_.stageRef();
}

void Pointer::dispatchPath(EventType type, const std::shared_ptr<DisplayObject>& target,
                           double wheel) {
    // The path and the listeners along it are fixed before any handler runs:
    // a handler added anywhere on it first hears the next event.
    struct Stop {
        // Owned for the whole dispatch: a handler may take later nodes out of the tree, and they
        // still get their event.
        std::shared_ptr<DisplayObject> node;
        std::vector<Listener> listeners;
    };
    std::vector<Stop> path;
    for (DisplayObject* o = target.get(); o; o = o->parent())
        path.push_back({o->shared_from_this(), o->listenersOf(type)});
    for (auto& stop : path) {
        Event e{type, target, stop.node, position_, wheel};
        stop.node->notify(e, stop.listeners);
    }
}

void Pointer::setHover(const std::shared_ptr<DisplayObject>& target) {
    // The stage counts as nothing hovered, so moving onto empty space sends Out with no Over.
    std::shared_ptr<DisplayObject> next = target.get() == &engine_.stage() ? nullptr : target;
    auto old = hover_.lock();
    if (old == next) return;
    // Stored before the events go out, so handlers that ask for the hovered object get the new
    // one.
    hover_ = next;
    // Both events climb the full path: moving between two siblings gives their shared parent an
    // Out and then an Over.
    if (old) dispatchPath(EventType::Out, old);
    if (next) dispatchPath(EventType::Over, next);
}

void Pointer::refreshHover() {
    if (inside_) setHover(targetAt(position_));
}

bool Pointer::handCursor() const {
    for (auto o = hover_.lock(); o; o = o->parentRef())
        if (o->handCursor()) return true;
    return false;
}

void Pointer::move(Point p) {
    StepScope step;
    position_ = p;
    inside_ = true;
    // The drag moves first so that the hit test sees the object in its new place. Stage Move
    // listeners come last and can read the result, as ScrollControl does with its thumb.
    updateDrag();
    setHover(targetAt(p));
    auto stage = engine_.stageRef();
    Event e{EventType::Move, stage, stage, position_};
    stage->notify(e);
}

void Pointer::down() {
    StepScope step;
    inside_ = true;
    down_ = true;
    auto target = targetAt(position_);
    press_ = target;
    // Hover is brought up to date first, so an object that came under a still pointer hears Over
    // before Press.
    setHover(target);
    dispatchPath(EventType::Press, target);
}

void Pointer::up() {
    StepScope step;
    down_ = false;
    auto target = targetAt(position_);
    // Locked before Release goes out, so the pressed object outlives those handlers; press_ is
    // cleared so that one press gives at most one Click.
    auto pressed = press_.lock();
    press_.reset();
    // The path always ends at the stage, so its release handlers hear every release.
    dispatchPath(EventType::Release, target);
    // Press on one object and release on another gives a Release on the second and no Click.
    if (pressed && pressed == target) dispatchPath(EventType::Click, target);
}

void Pointer::leave() {
    StepScope step;
    inside_ = false;
    down_ = false;
    // Without a remembered press, a release after the pointer returns makes no Click. The drag is
    // left alone; ScrollControl ends its own on PointerLeave.
    press_.reset();
    setHover(nullptr);
    auto stage = engine_.stageRef();
    Event e{EventType::PointerLeave, stage, stage, position_};
    stage->notify(e);
}

void Pointer::wheel(double notches) {
    StepScope step;
    if (!inside_ || notches == 0) return;
    dispatchPath(EventType::Wheel, targetAt(position_), notches);
}

// Replaces any drag under way; a null object just ends it.
void Pointer::startDrag(const std::shared_ptr<DisplayObject>& object, bool lockCenter,
                        std::optional<Rect> bounds) {
    drag_ = object;
    dragBounds_ = bounds;
    dragOffset_ = {};
    if (!object) return;
    Container* parent = object->parent();
    Point local = parent ? parent->globalToLocal(position_) : position_;
    if (lockCenter)
        updateDrag();
    else
        dragOffset_ = {local.x - object->x(), local.y - object->y()};
}

void Pointer::stopDrag() {
    drag_.reset();
}

void Pointer::updateDrag() {
    auto o = drag_.lock();
    if (!o) return;
    Container* parent = o->parent();
    Point local = parent ? parent->globalToLocal(position_) : position_;
    double nx = local.x - dragOffset_.x;
    double ny = local.y - dragOffset_.y;
    if (dragBounds_) {
        // The bounds limit the object's x and y, not its drawn extent. Zero width pins x to b.x;
        // width and height must not be negative, as std::clamp needs low <= high.
        const Rect& b = *dragBounds_;
        nx = std::clamp(nx, b.x, b.x + b.width);
        ny = std::clamp(ny, b.y, b.y + b.height);
    }
    o->setPosition(nx, ny);
}

// A null root clears only references that have expired. No Out is sent for a hovered object
// forgotten here.
void Pointer::forget(const DisplayObject* root) {
    auto gone = [root](std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        if (!o || (root && o->isWithin(root))) w.reset();
    };
    gone(hover_);
    gone(press_);
    gone(drag_);
}

}  // namespace lark
