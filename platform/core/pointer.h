// Pointer input: hit targeting through the input switches, press, release,
// click, over and out with bubbling, the stage's release and leave, and drag.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/display_object.h"

namespace lark {

class Engine;

class Pointer {
  public:
    explicit Pointer(Engine& engine) : engine_(engine) {}

    // Raw input in stage coordinates.
    void move(Point stagePoint);
    void down();
    void up();
    void leave();
    // The wheel turned by `notches` (positive toward the player) over what the
    // pointer is on.
    void wheel(double notches);
    void downAt(Point p) {
        move(p);
        down();
    }
    void upAt(Point p) {
        move(p);
        up();
    }

    Point position() const { return position_; }
    bool isDown() const { return down_; }
    bool inside() const { return inside_; }
    // The object that would take a hit at `p` (the stage when nothing qualifies).
    std::shared_ptr<DisplayObject> targetAt(Point p) const;
    std::shared_ptr<DisplayObject> hovered() const { return hover_.lock(); }
    // Whether the object under the pointer, or one above it, shows the hand.
    bool handCursor() const;
    // Sends over/out when the object under a still pointer changed.
    void refreshHover();

    // One drag at a time; `bounds` is in the parent's space (width or height may be 0).
    void startDrag(const std::shared_ptr<DisplayObject>& object, bool lockCenter = false,
                   std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    std::shared_ptr<DisplayObject> dragged() const { return drag_.lock(); }

    // Forgets the references into objects that are gone or within `root`.
    void forget(const DisplayObject* root);

  private:
    void dispatchPath(EventType type, const std::shared_ptr<DisplayObject>& target,
                      double wheel = 0);
    void setHover(const std::shared_ptr<DisplayObject>& target);
    void updateDrag();

    Engine& engine_;
    Point position_;
    bool down_ = false;
    bool inside_ = false;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<DisplayObject> press_;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
    std::optional<Rect> dragBounds_;
};

}  // namespace lark
