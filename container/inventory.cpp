// The inventory: 34 slots whose occupied run always starts at the top, the
// pick-up fly-in, retiring and compaction, the slot records of the save store,
// the rebuild at game entry and the column's scroll view.
#include <cmath>

#include "container/gamecontainer.h"
#include "core/tween.h"

namespace larkmoor {

namespace {
constexpr double kFlyInSeconds = 0.8;
constexpr double kFlyInScale = 0.5;
constexpr double kScrollSeconds = 0.5;
// Height of the column that shows at once; update() scrolls over whatever the column has beyond
// it.
constexpr double kScrollViewHeight = 800;

std::string slotRecordKey(int n) {
    return "inven" + std::to_string(n);
}

std::string itemKey(const MovieClip& slot) {
    return lark::asText(slot.value("strName"));
}

// A slot record read back: empty unless it holds the four values of an
// occupied slot with their kinds as written.
struct SlotRecord {
    bool valid = false;
    bool occupied = false, shown = false;
    int frame = 1;
    std::string key;
};

// A missing entry, a value that is not a list, a list shorter than four or a value of the wrong
// kind gives the default record with valid false. The empty list that restore() writes for a free
// slot ends up here too, so "free" and "unreadable" are treated alike.
SlotRecord readRecord(const lark::Store& store, int n) {
    SlotRecord r;
    auto v = store.read(slotRecordKey(n));
    auto* list = v ? v->as<lark::StoreValue::List>() : nullptr;
    if (!list || list->size() < 4) return r;
    auto* occupied = (*list)[0].as<bool>();
    auto* shown = (*list)[1].as<bool>();
    auto* frame = (*list)[2].as<int>();
    auto* key = (*list)[3].as<std::string>();
    if (!occupied || !shown || !frame || !key) return r;
    return {true, *occupied, *shown, *frame, *key};
}
}  // namespace

MovieClipPtr gamecontainer::slotNamed(std::string_view name) const {
    for (int n = 1; n <= kSlots; ++n)
        if (hud.slot[n] && hud.slot[n]->name() == name) return hud.slot[n];
    return nullptr;
}

// Gives the lowest free slot number, or 0 when there is none, which works because slots count from
// 1. The search stops at inventaryitemcount: with a count of 10 and slots 1 to 10 taken the answer
// is 0, although the column has more slots.
int gamecontainer::checkEmpyplace() const {
    for (int n = 1; n <= std::min(inventaryitemcount, kSlots); ++n)
        if (!placed[n]) return n;
    return 0;
}

// False means that no flight began and input was left alone. True means that input is locked and
// the flyer is on its way; OncompleteFunction1 unlocks it after landing. Slot, record and progress
// key change only on landing, not here.
bool gamecontainer::clickFunction(int itemFrame, const std::string& keyName, int keyValue) {
    if (checkEmpyplace() == 0 || !gameMc) return false;
    MovieClipPtr flyer = sceneOrRegisteredClip("_tween1");
    if (!flyer && hud.slot[1]) {
        // The timeline gives its fly-in clip back only when its span starts
        // again; until then a clip of the slots' own frames stands in.
        flyer = context_.library().createClip(hud.slot[1]->className());
        if (flyer) flyer->setName("_tween1");
    }
    if (!flyer) return false;
    enablefalse();
    // The key's new value waits in obj1 during the flight and is written by OncompleteFunction: a
    // keyValue of 0 is stored as 1.
    obj1 = keyValue + 1;
    flyer->gotoAndStop(itemFrame);
    lark::Point at = globalToLocal(context_.pointerPosition());
    flyer->setPosition(at.x, at.y);
    flyer->setScaleX(1);
    flyer->setScaleY(1);
    gameMc->addChild(flyer);
    tweenOncompleteFunction(0, itemFrame, flyer, keyName);
    return true;
}

// The target slot is chosen once, here, and handed to the landing step, but it is marked in placed
// only on landing. Until then checkEmpyplace() would return the same number again, which is why
// clickFunction calls enablefalse() first.
void gamecontainer::tweenOncompleteFunction(int, int itemFrame, const MovieClipPtr& flyer,
                                            const std::string& keyName) {
    int target = checkEmpyplace();
    const MovieClipPtr& slot = hud.slot[target];
    // Without a slot clip or column the flyer's own position is the goal: it only shrinks in
    // place, but the tween still ends and the landing step still runs.
    lark::Point to{flyer->x(), flyer->y()};
    if (slot && hud.mcContainer) to = hud.mcContainer->localToGlobal({slot->x(), slot->y()});
    using P = lark::TweenProperty;
    context_.tweenTo(flyer, P::Y, to.y, kFlyInSeconds);
    context_.tweenTo(flyer, P::ScaleX, kFlyInScale, kFlyInSeconds);
    context_.tweenTo(flyer, P::ScaleY, kFlyInScale, kFlyInSeconds);
    std::weak_ptr<MovieClip> weakFlyer = flyer;
    // Of the four tweens, which share one duration, only this one carries the completion slot, so
    // the landing runs once. The flyer is captured weakly, and OncompleteFunction accepts a null
    // flyer.
    context_.tweenTo(flyer, P::X, to.x, kFlyInSeconds, lark::Easing::Default,
                     lark::Slot<>("OncompleteFunction", weak_from_this(),
                                  [this, target, itemFrame, weakFlyer, keyName] {
                                      OncompleteFunction(target, itemFrame, weakFlyer.lock(),
                                                         keyName);
                                  }));
}

void gamecontainer::OncompleteFunction(int slotNumber, int itemFrame, const MovieClipPtr& flyer,
                                       const std::string& keyName) {
    // The item's name is built from its frame, so frame 12 is stored as "i12", both in the record
    // and as the slot's "strName".
    std::string item = "i" + std::to_string(itemFrame);
    if (slotNumber >= 1 && slotNumber <= kSlots) {
        placed[slotNumber] = true;
        if (const auto& slot = hud.slot[slotNumber]) {
            slot->setVisible(true);
            slot->gotoAndStop(itemFrame);
            sharedobj.write(slotRecordKey(slotNumber),
                            lark::StoreValue::List{true, true, itemFrame, item});
            setKey(keyName, obj1);
            slot->setValue("strName", item);
        }
    }
    // From here on the steps run even for a slot number out of range, so the flyer is removed and
    // input comes back in that case too.
    if (flyer && flyer->parent()) flyer->parent()->removeChild(flyer.get());
    sharedobj.write("saved", "saved");
    OncompleteFunction1();
}

void gamecontainer::OncompleteFunction1() {
    enabletrue();
}

// Matches by frame, not by placed. A vacated slot keeps its old frame, but it lies past the
// occupied run, so the upward scan meets the live slot first. One call retires one slot, and an
// item that is not held changes nothing that counts, which lets callers retire the same item
// repeatedly.
void gamecontainer::visiblefalse(int itemFrame) {
    for (int n = 1; n <= kSlots; ++n) {
        const auto& slot = hud.slot[n];
        if (!slot || slot->currentFrame() != itemFrame) continue;
        slot->setVisible(false);
        placed[n] = false;
        rearrange();
        return;
    }
}

// Closes the single gap left by visiblefalse by moving each later item up one place, so the gap
// travels to the end of the run. With slots 1, 3 and 4 taken, slot 2 takes 3's item, slot 3 takes
// 4's, and at n = 4 the free slot 5 ends the loop.
void gamecontainer::rearrange() {
    for (int n = 1; n < kSlots; ++n) {
        if (placed[n]) continue;
        if (!placed[n + 1]) break;
        const auto& here = hud.slot[n];
        const auto& next = hud.slot[n + 1];
        if (!here || !next) break;
        here->gotoAndStop(next->currentFrame());
        here->setValue("strName", itemKey(*next));
        // Visibility must be read before the next line hides the slot, because it decides below
        // whether the moved item is shown or lastobj follows it.
        bool nextShown = next->visible();
        next->setVisible(false);
        placed[n + 1] = false;
        placed[n] = true;
        // The item of an open inner view stays hidden, and its slot name follows it.
        if (nextShown)
            here->setVisible(true);
        else
            lastobj = here->name();
    }
    // Needed even when nothing moved: after the last item of the run is retired, its old record
    // still has to be emptied.
    restore();
}

// Occupied slots are written as shown even when their clip is hidden at the moment, so the item of
// an open inner view is visible again when the game is rebuilt from the store.
void gamecontainer::restore() {
    for (int n = 1; n <= kSlots; ++n) {
        const auto& slot = hud.slot[n];
        if (placed[n] && slot)
            sharedobj.write(
                slotRecordKey(n),
                lark::StoreValue::List{true, true, slot->currentFrame(), itemKey(*slot)});
        else
            sharedobj.write(slotRecordKey(n), lark::StoreValue::List{});
    }
}

// Rebuilds the slots from their records when a saved game exists; otherwise it empties the
// records, so that nothing from an earlier game is read back later. Slots without a valid record
// go to frame 1 and stay hidden.
void gamecontainer::hideinventary() {
    // The filler at index 0 lets slot n's position sit at index n. This holds while every slot
    // clip exists, since a missing one adds no entry.
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    bool saved = savedGame();
    for (int n = 1; n <= kSlots; ++n) {
        const auto& slot = hud.slot[n];
        SlotRecord record = saved ? readRecord(sharedobj, n) : SlotRecord{};
        if (!saved) sharedobj.write(slotRecordKey(n), lark::StoreValue::List{});
        placed[n] = record.valid && record.occupied;
        if (!slot) continue;
        if (record.valid) {
            slot->setVisible(record.shown);
            slot->gotoAndStop(record.frame);
            slot->setValue("strName", record.key);
        } else {
            slot->gotoAndStop(1);
            slot->setVisible(false);
        }
        slot->setMouseChildren(false);
        slot->setHandCursor(true);
        slot->addEventListener(lark::EventType::Press, on("downFun", &gamecontainer::downFun));
        slot->addEventListener(lark::EventType::Over, on("mouseOver", &gamecontainer::mouseOver));
        slot->addEventListener(lark::EventType::Out, on("mouseOut", &gamecontainer::mouseOut));
        posXarray.push_back(slot->x());
        posYarray.push_back(slot->y());
    }
    context_.addStageListener(lark::EventType::PointerLeave, on("upFun1", &gamecontainer::upFun1));
    context_.addStageListener(lark::EventType::Release, on("upFun", &gamecontainer::upFun));
}

// Shows the item again whose slot was hidden for an inner view that was left without its close
// button. The placed test keeps a slot emptied in the meantime hidden. lastobj is cleared in
// either case, so a second call does nothing.
void gamecontainer::restoreStrandedSlot() {
    if (lastobj.empty()) return;
    for (int n = 1; n <= kSlots; ++n)
        if (hud.slot[n] && hud.slot[n]->name() == lastobj && placed[n] && !hud.slot[n]->visible())
            hud.slot[n]->setVisible(true);
    lastobj.clear();
}

void gamecontainer::mouseOver(const Event& e) {
    auto* slot = dynamic_cast<MovieClip*>(e.currentTarget.get());
    if (!slot || !hud.txtObject) return;
    // The slot's frame is also the index into the names; a frame outside the list gives an empty
    // text instead of a read past its end.
    int frame = slot->currentFrame();
    const auto& names = tables_.strInventoryObject;
    hud.txtObject->setText(frame >= 0 && frame < static_cast<int>(names.size()) ? names[frame]
                                                                                : "");
}

void gamecontainer::mouseOut(const Event&) {
    if (hud.txtObject) hud.txtObject->setText("");
}

void gamecontainer::ScrollbarContentExampleView() {
    // A new control's thumb starts at the top, and so does the column, whatever
    // an earlier entry left it at.
    context_.cancelTween(columnScroll_);
    if (hud.mcContainer) hud.mcContainer->setY(0);
    mcScrollbar = std::make_shared<lark::ScrollControl>();
    if (gameMc) gameMc->addChild(mcScrollbar);
    mcScrollbar->bind(hud._mcScrollbar, lark::Slot<double>("update", weak_from_this(),
                                                           [this](double f) { update(f); }));
    // The wheel over the column scrolls it through the control, as a drag does.
    mcScrollbar->scrollWith(hud.mcContent);
}

void gamecontainer::update(double fraction) {
    if (!hud.mcContainer) return;
    // Adding 0.5 before floor rounds to the nearest whole pixel. A column 1400 high at fraction
    // 0.5 gives 600 * 0.5 + 0.5 = 300.5, so the target is -300: the column moves up as the thumb
    // goes down.
    double target = -std::floor((hud.mcContainer->height() - kScrollViewHeight) * fraction + 0.5);
    // The handle is kept so that ScrollbarContentExampleView can cancel the tween at the next
    // entry.
    columnScroll_ = context_.tweenTo(hud.mcContainer, lark::TweenProperty::Y, target,
                                     kScrollSeconds, lark::Easing::ExponentialOut);
}

}  // namespace larkmoor
