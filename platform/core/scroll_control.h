// A vertical scroll control bound to a skin clip with children `track` and
// `thumb`: dragging the thumb, pressing the track or turning the wheel over the
// skin (or over an area it scrolls) reports the position as a fraction in [0, 1].
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/display_object.h"

namespace lark {

class ScrollControl : public Container {
  public:
    // Takes the skin over from any control bound to it before.
    void bind(const std::shared_ptr<Container>& skin, Slot<double> onChange);
    double position() const;
    // Moves the thumb without reporting.
    void setPosition(double fraction);
    // The wheel over `area` (the content this control scrolls) moves the thumb
    // as the wheel over the skin does.
    void scrollWith(const std::shared_ptr<DisplayObject>& area);
    // The share of the thumb's travel that one notch of the wheel moves.
    static constexpr double kWheelStep = 0.1;
    // The thumb's y at fractions 0 and 1, in the skin's space; nullopt while no
    // complete skin is bound. Lets a driver move the thumb as a player would.
    std::optional<std::pair<double, double>> thumbTravel() const;
    std::shared_ptr<Container> skin() const { return skin_.lock(); }

  private:
    struct Parts {
        std::shared_ptr<Container> skin;
        DisplayObjectPtr track, thumb;
        double minY, maxY;
    };
    bool parts(Parts& out) const;
    void report();
    void onThumbPress();
    void onTrackPress(const Event& e);
    void onWheel(const Event& e);
    void endDrag();

    std::weak_ptr<Container> skin_;
    Slot<double> onChange_;
    bool dragging_ = false;
};

}  // namespace lark
