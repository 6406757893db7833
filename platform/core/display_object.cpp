/*
 * Keeps the tree of display objects: links between parents and children, transforms and bounds,
 * event listeners, and a revision count that shows what has changed. Children are owned through
 * shared pointers and know their parent by a raw one, so insertChild(), detach() and the
 * container's destructor keep the two in step. Changes to what is displayed go through touch(),
 * which draws numbers from one counter shared by all objects. Arriving on the stage or leaving it
 * runs through onStageChanged(), which also signs objects with frame listeners up with the engine.
 */
#include "core/display_object.h"

#include <algorithm>

#include "core/engine.h"
#include "core/stage.h"

namespace lark {

namespace {
// Starts at 0 and is raised before use, so the first object gets revision 1.
std::uint64_t gRevision = 0;
// Gives value() something lasting to refer to when a key is absent.
const Value kNoValue;

// Pre-order list of a subtree, kept alive while code runs on it.
void collect(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out) {
    // Strong pointers, so a listener that drops an object during the walk cannot free it early.
    out.push_back(root);
    if (root->isContainer())
        for (const auto& c : static_cast<Container&>(*root).children())
            collect(c, out);
}
}  // namespace

// A new object has a revision of its own, so one made where a gone one lay
// is never taken for it.
DisplayObject::DisplayObject() : revision_(++gRevision) {}
DisplayObject::~DisplayObject() = default;

std::uint64_t DisplayObject::displayRevision() {
    return gRevision;
}
// Marks only this object; its parents keep their revisions, while displayRevision() moves on for
// everyone.
void DisplayObject::touch() {
    revision_ = ++gRevision;
}

std::shared_ptr<Container> DisplayObject::parentRef() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

// Setting the value already held costs no revision: after setX(5), a second setX(5) changes
// nothing.
#define LARK_SETTER(Name, field)         \
    void DisplayObject::Name(double v) { \
        if (field != v) {                \
            field = v;                   \
            touch();                     \
        }                                \
    }
LARK_SETTER(setX, x_)
LARK_SETTER(setY, y_)
LARK_SETTER(setScaleX, scaleX_)
LARK_SETTER(setScaleY, scaleY_)
LARK_SETTER(setAlpha, alpha_)
#undef LARK_SETTER

void DisplayObject::setVisible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        touch();
    }
}

const Value& DisplayObject::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? kNoValue : it->second;
}

// Takes a new revision even for an equal list, as the filters are not compared.
void DisplayObject::setFilters(std::vector<GlowFilter> filters) {
    filters_ = std::move(filters);
    touch();
}

Transform DisplayObject::stageTransform() const {
    Transform t = localTransform();
    // Ancestors multiply from the left, so the object's own transform applies first. A child at x
    // 5 in a parent at x 100 with scale 2 has its origin at 110.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        t = p->localTransform() * t;
    return t;
}

namespace {
Rect subtreeBounds(const DisplayObject& o, const Transform& t) {
    Rect r = t.apply(o.contentBounds());
    if (o.isContainer())
        for (const auto& c : static_cast<const Container&>(o).children())
            r.add(subtreeBounds(*c, t * c->localTransform()));
    return r;
}
}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Transform t;
    // With no space, or the object itself, the transform stays the identity and the box is in own
    // coordinates. Otherwise it goes up to the root and back down into `space`.
    if (space && space != this) t = space->stageTransform().inverse() * stageTransform();
    return subtreeBounds(*this, t);
}

double DisplayObject::width() const {
    // Measured in the parent's coordinates: a box 40 wide with scaleX 2 gives 80.
    return localTransform().apply(getBounds(this)).width;
}
double DisplayObject::height() const {
    return localTransform().apply(getBounds(this)).height;
}

// Compares the two bounding boxes in root coordinates, not the drawn shapes.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    Rect a = stageTransform().apply(getBounds(this));
    Rect b = other.stageTransform().apply(other.getBounds(&other));
    return a.overlaps(b);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    // A detached tree has some other object at its root, and the cast then gives null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
    // Begins with the object itself, so addChildAt() also refuses to put a container into itself.
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void DisplayObject::addEventListener(EventType type, Listener listener) {
    if (!listener) return;
    // The same key for the same event type is kept once; a second one is dropped silently.
    for (const auto& e : listeners_)
        if (e.type == type && e.listener.key() == listener.key()) return;
    listeners_.push_back({type, std::move(listener)});
    if (type == EventType::EnterFrame) {
        // Off the stage there is no engine to tell; onStageChanged() makes up for it on arrival.
        if (Stage* s = stage()) s->engine().addEnterFrame(this);
    }
}

void DisplayObject::removeEventListener(EventType type, const std::string& key) {
    std::erase_if(listeners_, [&](const ListenerEntry& e) {
        return e.type == type && e.listener.key() == key;
    });
}

bool DisplayObject::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const ListenerEntry& e) { return e.type == type; });
}

std::vector<Listener> DisplayObject::listenersOf(EventType type) const {
    std::vector<Listener> out;
    for (const auto& e : listeners_)
        if (e.type == type) out.push_back(e.listener);
    return out;
}

void DisplayObject::notify(Event& event, const std::vector<Listener>& listeners) {
    // Listeners added now run from the next event on, and removed ones still
    // run for this one.
    if (listeners.empty()) return;
    // A listener may remove the object from its parent, so this reference keeps it alive until the
    // loop ends.
    auto self = shared_from_this();
    for (const auto& l : listeners) {
        event.currentTarget = self;
        l(event);
    }
}

void DisplayObject::sweepListeners() {
    std::erase_if(listeners_, [](const ListenerEntry& e) { return !e.listener.alive(); });
}

// --- Container -------------------------------------------------------------

Container::~Container() {
    // Children may be held elsewhere and outlive the container; their raw pointer must not dangle.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::addChild(const DisplayObjectPtr& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || isWithin(child.get())) return;  // never a cycle
    // A move within the same parent is no departure: no stage events, and the placement index
    // stays. The index is clamped after the erase, so with three children addChild() passes 3 and
    // it becomes 2, the end.
    if (child->parent_ == this) {
        int at = childIndex(child.get());
        children_.erase(children_.begin() + at);
        index = std::clamp(index, 0, numChildren());
        children_.insert(children_.begin() + index, child);
        touch();
        return;
    }
    if (child->parent_) {
        Container* old = child->parent_;
        old->detach(old->childIndex(child.get()));
    }
    // Clamped only now, because listeners run by detach() may have changed the number of children
    // here.
    insertChild(child, std::clamp(index, 0, numChildren()));
}

void Container::insertChild(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    touch();
    // The parent link must be set first, since the child finds the stage through it.
    if (onStage()) child->onStageChanged(true);
}

void Container::removeChild(const DisplayObject* child) {
    int at = childIndex(child);
    if (at >= 0) detach(at);
}

void Container::removeAllChildren() {
    while (!children_.empty())
        detach(numChildren() - 1);
}

void Container::detach(int index) {
    // Holds the child while the erase drops what may be its last owner.
    DisplayObjectPtr child = children_[index];
    bool wasOnStage = onStage();
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    // Wherever it goes next, code put it there: no timeline places it any more.
    child->placementIndex_ = -1;
    touch();
    if (!wasOnStage) return;
    // Listed before any listener runs, so changes they make to the tree do not disturb this walk.
    std::vector<DisplayObjectPtr> subtree;
    collect(child, subtree);
    for (auto& o : subtree) {
        o->onStageChanged(false);
        if (o->hasEventListener(EventType::RemovedFromStage)) {
            Event e{EventType::RemovedFromStage, o, o, {}};
            o->notify(e);
        }
    }
}

void DisplayObject::onStageChanged(bool nowOnStage) {
    if (nowOnStage && hasEventListener(EventType::EnterFrame))
        if (Stage* s = stage()) s->engine().addEnterFrame(this);
}

void Container::onStageChanged(bool nowOnStage) {
    DisplayObject::onStageChanged(nowOnStage);
    if (!nowOnStage) return;  // a leaving subtree is walked by detach
    // Walks a copy, so the loop survives changes to the child list.
    for (auto& c : std::vector<DisplayObjectPtr>(children_))
        c->onStageChanged(true);
}

DisplayObjectPtr Container::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    // Real children come first. Registered names are weak and give null once their object is gone.
    auto it = registered_.find(name);
    if (it != registered_.end()) return it->second.lock();
    return nullptr;
}

void Container::registerName(const std::string& name, const DisplayObjectPtr& object) {
    registered_[name] = object;
}

void TextField::setText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        touch();
    }
}

}  // namespace lark
