// The display tree: objects with names, transforms, visibility and input
// switches; containers that own their children; shapes and text fields.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/graphics.h"
#include "core/slot.h"
#include "core/value.h"

namespace lark {

class Container;
class Stage;
class DisplayObject;

enum class EventType {
    Press,
    Release,
    Click,
    Over,
    Out,
    Move,              // pointer moved (stage only)
    PointerLeave,      // pointer left the stage (stage only)
    EnterFrame,        // once per frame tick, to every registered object on the stage
    RemovedFromStage,  // to each object of a subtree that leaves the stage
    Activate,          // the app came to the foreground (stage only)
    Deactivate,        // the app left the foreground (stage only)
    Wheel,             // the wheel turned over an object; bubbles like a press
};

struct Event {
    EventType type;
    std::shared_ptr<DisplayObject> target;
    std::shared_ptr<DisplayObject> currentTarget;
    Point stagePoint;
    // Wheel: the notches turned, positive toward the player (a page scrolls on
    // down), negative away.
    double wheel = 0;
};

using Listener = Slot<const Event&>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Non-owning: the parent owns this object.
    Container* parent() const { return parent_; }
    std::shared_ptr<Container> parentRef() const;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setAlpha(double v);
    void setVisible(bool v);
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }

    // Pointer-input switch of the object itself. Off: hits fall through to what
    // lies beneath.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }

    // Values that code keeps on an object; a missing one reads as monostate.
    void setValue(const std::string& key, Value v) { values_[key] = std::move(v); }
    const Value& value(const std::string& key) const;
    bool hasValue(const std::string& key) const { return values_.count(key) != 0; }

    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> filters);

    // Geometry. Transforms map this object's space to its parent's / the stage's.
    Transform localTransform() const { return {scaleX_, scaleY_, x_, y_}; }
    Transform stageTransform() const;
    Point localToGlobal(Point p) const { return stageTransform().apply(p); }
    Point globalToLocal(Point p) const { return stageTransform().invert(p); }
    // Bounds of the drawn content and all descendants (hidden ones included), in
    // the space of `space` (nullptr: this object's own space).
    Rect getBounds(const DisplayObject* space) const;
    double width() const;
    double height() const;
    // Whether the stage bounding boxes of two objects overlap with positive area.
    bool hitTestObject(const DisplayObject& other) const;

    // Own drawn content (not children), in own space.
    virtual Rect contentBounds() const { return {}; }
    virtual bool hitContent(Point) const { return false; }
    virtual bool isContainer() const { return false; }

    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // Whether `ancestor` is this object or lies above it.
    bool isWithin(const DisplayObject* ancestor) const;

    // Listeners, per event type, called in registration order. Adding one with
    // the key of a registered one does nothing; removing an absent one does nothing.
    void addEventListener(EventType type, Listener listener);
    void removeEventListener(EventType type, const std::string& key);
    bool hasEventListener(EventType type) const;
    // This object's listeners of `type` as they stand now, in registration order.
    std::vector<Listener> listenersOf(EventType type) const;
    // Calls `listeners` (a snapshot taken when the dispatch began) with this
    // object as the current target.
    void notify(Event& event, const std::vector<Listener>& listeners);
    // Calls this object's listeners of the event's type as they stand now.
    void notify(Event& event) { notify(event, listenersOf(event.type)); }
    // Drops the listeners whose owners are gone.
    void sweepListeners();

    // A change counter of everything drawn; the renderer skips unchanged frames.
    static std::uint64_t displayRevision();
    // The display revision at this object's last change of what it draws
    // itself or of its children (their own changes are theirs); the renderer
    // redraws only where objects changed.
    std::uint64_t revision() const { return revision_; }

  protected:
    void touch();
    friend class Container;
    friend class MovieClip;
    friend class Engine;
    bool inEnterFrameList_ = false;
    // Index of the timeline placement this object was made for, or -1 when code added it.
    int placementIndex_ = -1;
    virtual void onStageChanged(bool nowOnStage);

  private:
    std::uint64_t revision_;
    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    std::map<std::string, Value> values_;
    std::vector<GlowFilter> filters_;
    struct ListenerEntry {
        EventType type;
        Listener listener;
    };
    std::vector<ListenerEntry> listeners_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
  public:
    ~Container() override;

    bool isContainer() const override { return true; }
    // Pointer-input switch of the children. Off: this object takes the hits of
    // all its descendants.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    const DisplayObjectPtr& childAt(int index) const { return children_.at(index); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    int childIndex(const DisplayObject* child) const;
    // Adds on top; a child of this container is raised to the top; a child of
    // another container moves here.
    void addChild(const DisplayObjectPtr& child);
    void addChildAt(const DisplayObjectPtr& child, int index);
    // Removes a child of this container; anything else is ignored.
    void removeChild(const DisplayObject* child);
    void removeAllChildren();

    // A child by instance name (the first in layer order), else a name that
    // code registered here.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> child(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // Registers `object` under `name` on this container (a newer registration
    // replaces an older one). Authored children of that name shadow it.
    void registerName(const std::string& name, const DisplayObjectPtr& object);
    void unregisterName(const std::string& name) { registered_.erase(name); }

  protected:
    // Inserts without the add-on-top rule (timelines place authored children).
    void insertChild(const DisplayObjectPtr& child, int index);
    void onStageChanged(bool nowOnStage) override;

  private:
    void detach(int index);
    bool mouseChildren_ = true;
    std::vector<DisplayObjectPtr> children_;
    std::map<std::string, std::weak_ptr<DisplayObject>, std::less<>> registered_;
};

// Vector content carried by an object, drawn below any children it has.
template <class Base>
class WithGraphics : public Base {
  public:
    const Graphics& graphics() const { return graphics_; }
    void setGraphics(Graphics g) {
        graphics_ = std::move(g);
        DisplayObject::touch();
    }
    Rect contentBounds() const override { return boundsOf(graphics_); }
    bool hitContent(Point p) const override {
        for (const Graphic& g : graphics_)
            if (g.hit(p)) return true;
        return false;
    }

  private:
    Graphics graphics_;
};

// A container with vector content of its own.
class Sprite : public WithGraphics<Container> {};

// Vector content that is never a pointer target itself: its hits go to its parent.
class Shape : public WithGraphics<DisplayObject> {
  public:
    explicit Shape(Graphics g = {}) { setGraphics(std::move(g)); }
};

// A dynamic text field: settable text in a box; never a pointer target.
class TextField : public DisplayObject {
  public:
    TextField() = default;
    TextField(std::string text, TextStyle style, Rect box)
        : text_(std::move(text)), style_(std::move(style)), box_(box) {}
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle s) {
        style_ = std::move(s);
        touch();
    }
    const Rect& box() const { return box_; }
    void setBox(Rect r) {
        box_ = r;
        touch();
    }
    Rect contentBounds() const override { return box_; }
    bool hitContent(Point p) const override { return box_.contains(p); }

  private:
    std::string text_;
    TextStyle style_;
    Rect box_ = Rect::of(0, 0, 100, 20);
};

}  // namespace lark
