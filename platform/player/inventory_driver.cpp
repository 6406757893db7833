/*
 * Works the inventory with pointer moves, presses and releases, looking its objects up by name
 * again for each action. An item is known by the frame its slot shows. To press it, the driver
 * lets the column rest, finds the slot, drags the scroll thumb if the slot is out of view, and
 * only then aims. Whatever cannot be found or reached ends in CommandFailed.
 */
#include "player/inventory_driver.h"

#include <algorithm>

#include "core/scroll_control.h"
#include "player/name_lookup.h"
#include "player/pointer_aim.h"

namespace lark {

namespace {
// The games scroll the column over a window this high, from its parent's y 0:
// at fraction f the column sits at y = -(column height - window) * f.
constexpr double kColumnWindow = 800;
// Longer than any scroll tween: a column still moving by then never rests.
constexpr double kRestLimitMs = 10000;

std::string slotList(const std::vector<int>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (int i : items)
        out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}
}  // namespace

std::shared_ptr<Container> InventoryDriver::column() {
    auto scene = host_.sceneTimeline();
    if (!scene) throw CommandFailed("no scene timeline is running");
    Lookup found = findObject(scene, "mcContainer", Reach::AlsoHidden);
    auto col = std::dynamic_pointer_cast<Container>(found.object);
    if (!col) throw CommandFailed("no inventory column: " + found.error);
    return col;
}

std::vector<std::shared_ptr<MovieClip>> InventoryDriver::slots() {
    auto col = column();
    std::vector<std::shared_ptr<MovieClip>> out;
    // Slots are numbered from 1 without gaps, as the first missing number ends the list: with i1,
    // i2 and i4 only two are returned.
    for (int n = 1;; ++n) {
        auto slot = col->child<MovieClip>("i" + std::to_string(n));
        if (!slot) break;
        out.push_back(std::move(slot));
    }
    return out;
}

bool InventoryDriver::occupied(int slotNumber) {
    // Slot 3 is looked up under the key "placed3". Occupancy comes from the game's own value,
    // because an empty slot's clip still has a current frame.
    std::string field = "placed" + std::to_string(slotNumber);
    auto v = host_.inspect(field);
    if (!v) throw CommandFailed("the game knows no key " + field);
    return *v == "true" || *v == "1";
}

std::vector<int> InventoryDriver::heldItems() {
    std::vector<int> items;
    auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (occupied(static_cast<int>(i) + 1)) items.push_back(all[i]->currentFrame());
    return items;
}

// When several occupied slots show the same item, the one with the lowest number is taken.
std::shared_ptr<MovieClip> InventoryDriver::slotShowing(int item) {
    auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (occupied(static_cast<int>(i) + 1) && all[i]->currentFrame() == item) return all[i];
    throw CommandFailed("no inventory slot holds item " + std::to_string(item) +
                        " (held: " + slotList(heldItems()) + ")");
}

void InventoryDriver::letColumnRest() {
    auto col = column();
    Engine& engine = host_.engine();
    double limit = engine.now() + kRestLimitMs;
    while (engine.tweens().anyRunning(col.get())) {
        if (engine.now() >= limit)
            throw CommandFailed("the inventory column is still moving after " +
                                formatNumber(kRestLimitMs) + " ms");
        // Runs engine time to the next due moment, but not past the limit: at 200 with work due at
        // 216 it advances 16 ms, and with nothing due before the limit of 10200 it advances 10000.
        // The outer max keeps an overdue moment from giving a negative step.
        engine.advance(std::max(0.0, std::min(engine.nextDue(), limit) - engine.now()));
    }
}

namespace {
// Searches depth first and compares skins by identity, so a control bound to another skin is
// passed over even if that skin has the same name.
std::shared_ptr<ScrollControl> controlBoundTo(const DisplayObjectPtr& o,
                                              const std::shared_ptr<Container>& skin) {
    auto control = std::dynamic_pointer_cast<ScrollControl>(o);
    if (control && control->skin() == skin) return control;
    if (!o->isContainer()) return nullptr;
    for (const auto& c : static_cast<Container&>(*o).children())
        if (auto found = controlBoundTo(c, skin)) return found;
    return nullptr;
}
}  // namespace

// The control is known by the HUD skin it is bound to: the games name the skin.
std::shared_ptr<ScrollControl> InventoryDriver::scrollControl() {
    auto scene = host_.sceneTimeline();
    if (!scene) throw CommandFailed("no scene timeline is running");
    Lookup found = findObject(scene, "_mcScrollbar", Reach::AlsoHidden);
    auto skin = std::dynamic_pointer_cast<Container>(found.object);
    if (!skin) throw CommandFailed("no inventory scroll skin: " + found.error);
    auto control = controlBoundTo(scene, skin);
    if (!control) throw CommandFailed("no scroll control is bound to _mcScrollbar");
    return control;
}

void InventoryDriver::scrollTo(double fraction) {
    auto control = scrollControl();
    auto skin = control->skin();
    auto travel = control->thumbTravel();
    if (!skin || !travel) throw CommandFailed("the scroll control has no complete skin");
    Engine& engine = host_.engine();
    auto thumb = skin->getChildByName("thumb");
    Point start = aimAt(engine, thumb);
    // With a travel from 100 to 500, a fraction of 0.25 asks for y = 200. Fractions outside 0 to 1
    // stop at the ends.
    double wanted =
        travel->first + (travel->second - travel->first) * std::clamp(fraction, 0.0, 1.0);
    // The thumb's y is in the skin's units and the pointer moves in stage units, so the distance
    // is scaled: 100 units at a vertical scale of 0.5 are 50 on the stage. A distance is used
    // because the aimed point need not be the thumb's origin.
    double dy = (wanted - thumb->y()) * skin->stageTransform().d;
    engine.pointer().move(start);
    engine.pointer().down();
    glide(engine, {start.x, start.y + dy});
    engine.pointer().up();
    // The column may go on moving after the release, and a position read before it rests would
    // soon be out of date.
    letColumnRest();
}

void InventoryDriver::bringIntoView(const std::shared_ptr<MovieClip>& slot) {
    Engine& engine = host_.engine();
    auto inView = [&] {
        // Measured in stage coordinates. The slot must fit between top and bottom completely, and
        // empty bounds count as out of view.
        Rect r = slot->getBounds(&engine.stage());
        return !r.empty && r.y >= 0 && r.bottom() <= engine.stage().stageHeight();
    };
    if (inView()) return;
    auto col = column();
    Container* parent = col->parent();
    double height = col->height();
    // This also keeps the division below from having a zero or negative divisor.
    if (!parent || height <= kColumnWindow)
        throw CommandFailed("slot " + slot->name() +
                            " is out of view and the column cannot scroll");
    // The fraction that brings the slot to the middle of the window.
    double centre = slot->getBounds(parent).centre().y - col->y();
    // For a column 2000 high and a centre at 1000 this is (1000 - 400) / 1200 = 0.5. The column
    // then sits at -600 and the slot's centre at 400. Slots near either end are clamped, so they
    // come into view away from the middle.
    double fraction = std::clamp((centre - kColumnWindow / 2) / (height - kColumnWindow), 0.0, 1.0);
    scrollTo(fraction);
    if (!inView())
        throw CommandFailed("slot " + slot->name() + " is still out of view after scrolling to " +
                            formatNumber(fraction));
}

// Leaves the pointer down; the caller must release it. The aim is taken last, since scrolling
// moves the slot.
void InventoryDriver::pressSlot(int item) {
    letColumnRest();
    auto slot = slotShowing(item);
    bringIntoView(slot);
    Engine& engine = host_.engine();
    engine.pointer().move(aimAt(engine, slot));
    engine.pointer().down();
}

void InventoryDriver::dragItem(int item, const std::string& target) {
    Engine& engine = host_.engine();
    // The target is checked before anything is pressed, so a wrong name fails without leaving the
    // pointer down.
    Lookup found = findObject(engine.stageRef(), target, Reach::Shown);
    if (!found.object) throw CommandFailed(found.error);
    Rect area = visibleArea(*found.object, engine.stage());
    if (area.empty) throw CommandFailed("'" + target + "' shows nothing on the stage");
    pressSlot(item);
    glide(engine, area.centre());
    engine.pointer().up();
}

void InventoryDriver::openItem(int item) {
    // No move comes between press and release, so the slot gets a click rather than a drag.
    pressSlot(item);
    host_.engine().pointer().up();
}

}  // namespace lark
