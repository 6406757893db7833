/*
 * Works a scroll bar whose position is stored nowhere but in the thumb's y: position() reads the
 * fraction back from it, and drag, track press and wheel all move the thumb. The parts are looked
 * up by name each time they are needed, so a skin that is gone or incomplete makes the calls do
 * nothing. Pressing the thumb starts a pointer drag and adds stage listeners, which endDrag()
 * takes off again.
 */
#include "core/scroll_control.h"

#include <algorithm>

#include "core/engine.h"

namespace lark {

namespace {
// Fixed keys: a newer control bound to the same skin replaces the older one's handlers.
const char* kThumbKey = "lark.scroll.thumb";
const char* kTrackKey = "lark.scroll.track";
const char* kMoveKey = "lark.scroll.move";
const char* kReleaseKey = "lark.scroll.release";
const char* kWheelKey = "lark.scroll.wheel";
}  // namespace

// Fills in the limits of the thumb's y in the skin's space; minY and maxY are set only when this
// returns true.
bool ScrollControl::parts(Parts& out) const {
    out.skin = skin_.lock();
    if (!out.skin) return false;
    out.track = out.skin->getChildByName("track");
    out.thumb = out.skin->getChildByName("thumb");
    if (!out.track || !out.thumb) return false;
    Rect tb = out.track->getBounds(out.skin.get());
    Rect hb = out.thumb->getBounds(out.thumb.get());
    // How far the thumb's drawn top lies from its origin. For a track from 0 to 200 and a thumb 20
    // high drawn from -10, minY is 10 and maxY is 190.
    double thumbTop = hb.empty ? 0 : hb.y * out.thumb->scaleY();
    double thumbHeight = out.thumb->height();
    out.minY = tb.y - thumbTop;
    // A thumb taller than the track gets no travel instead of a negative one, which the clamps and
    // the drag bounds could not take.
    out.maxY = std::max(out.minY, tb.bottom() - thumbHeight - thumbTop);
    return true;
}

void ScrollControl::bind(const std::shared_ptr<Container>& skin, Slot<double> onChange) {
    skin_ = skin;
    onChange_ = std::move(onChange);
    Parts p;
    if (!parts(p)) return;
    // Empty until a shared pointer owns this control, so bind() must not be called before that.
    auto owner = weak_from_this();
    p.thumb->removeEventListener(EventType::Press, kThumbKey);
    p.thumb->addEventListener(EventType::Press,
                              Listener(kThumbKey, owner, [this](const Event&) { onThumbPress(); }));
    p.track->removeEventListener(EventType::Press, kTrackKey);
    p.track->addEventListener(
        EventType::Press, Listener(kTrackKey, owner, [this](const Event& e) { onTrackPress(e); }));
    scrollWith(skin);
    setPosition(0);
}

void ScrollControl::scrollWith(const std::shared_ptr<DisplayObject>& area) {
    if (!area) return;
    area->removeEventListener(EventType::Wheel, kWheelKey);
    area->addEventListener(EventType::Wheel, Listener(kWheelKey, weak_from_this(),
                                                      [this](const Event& e) { onWheel(e); }));
}

double ScrollControl::position() const {
    Parts p;
    // No travel counts as position 0, which also avoids dividing by zero.
    if (!parts(p) || p.maxY <= p.minY) return 0;
    return std::clamp((p.thumb->y() - p.minY) / (p.maxY - p.minY), 0.0, 1.0);
}

std::optional<std::pair<double, double>> ScrollControl::thumbTravel() const {
    Parts p;
    if (!parts(p)) return std::nullopt;
    return std::make_pair(p.minY, p.maxY);
}

void ScrollControl::setPosition(double fraction) {
    Parts p;
    if (!parts(p)) return;
    // With travel from 10 to 190, a fraction of 0.25 puts the thumb at 55.
    p.thumb->setY(p.minY + (p.maxY - p.minY) * std::clamp(fraction, 0.0, 1.0));
}

void ScrollControl::report() {
    // An empty slot, or one whose owner is gone, makes this do nothing.
    onChange_(position());
}

void ScrollControl::onThumbPress() {
    Parts p;
    Engine* engine = Engine::current();
    if (!engine || !parts(p)) return;
    dragging_ = true;
    // Zero width holds the thumb's x, so it slides only up and down.
    engine->pointer().startDrag(p.thumb, false, Rect::of(p.thumb->x(), p.minY, 0, p.maxY - p.minY));
    auto owner = weak_from_this();
    Stage& stage = engine->stage();
    // Listens on the stage so that the drag goes on when the pointer slips off the thumb. The
    // pointer moves the thumb before it sends Move, so report() reads the new place.
    stage.addEventListener(EventType::Move, Listener(kMoveKey, owner, [this](const Event&) {
                               if (dragging_) report();
                           }));
    stage.addEventListener(EventType::Release,
                           Listener(kReleaseKey, owner, [this](const Event&) { endDrag(); }));
    stage.addEventListener(EventType::PointerLeave,
                           Listener(kReleaseKey, owner, [this](const Event&) { endDrag(); }));
}

void ScrollControl::endDrag() {
    Engine* engine = Engine::current();
    // Both Release and PointerLeave lead here; whichever comes second finds dragging_ false and
    // does nothing.
    if (!engine || !dragging_) return;
    dragging_ = false;
    Parts p;
    // Another drag may have replaced this one, and that must go on.
    if (parts(p) && engine->pointer().dragged() == p.thumb) engine->pointer().stopDrag();
    Stage& stage = engine->stage();
    stage.removeEventListener(EventType::Move, kMoveKey);
    stage.removeEventListener(EventType::Release, kReleaseKey);
    stage.removeEventListener(EventType::PointerLeave, kReleaseKey);
    report();
}

void ScrollControl::onWheel(const Event& e) {
    Parts p;
    // The wheel is ignored during a drag, where the thumb follows the pointer.
    if (dragging_ || !parts(p) || p.maxY <= p.minY) return;
    const double before = position();
    setPosition(before + e.wheel * kWheelStep);
    // At an end of the travel the clamp leaves the thumb in place and nothing is reported. From
    // 0.95 one notch stops at 1.
    if (position() != before) report();
}

void ScrollControl::onTrackPress(const Event& e) {
    Parts p;
    if (!parts(p)) return;
    // The event carries a stage point, while the thumb's y and its limits are in the skin's space.
    Point local = p.skin->globalToLocal(e.stagePoint);
    double y = local.y - p.thumb->height() / 2;
    p.thumb->setY(std::clamp(y, p.minY, p.maxY));
    // Reports even if the thumb did not move, unlike the wheel.
    report();
}

}  // namespace lark
