// Dragging inventory slots and dropping them: a press lifts a slot or opens its
// item's inner view; a release anywhere tests the game's drop rules and sends
// the slot home; the pointer leaving the stage only ends the drag.
#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
constexpr double kSetStartDelayMs = 10;

// Inner views are told apart by their first four characters, place by place:
// a label sharing any of them with "iner" counts as one.
bool inInnerView(const std::string& label) {
    static constexpr std::string_view kInner = "iner";
    for (std::size_t k = 0; k < kInner.size() && k < label.size(); ++k)
        if (label[k] == kInner[k]) return true;
    return false;
}
}  // namespace

void gamecontainer::downFun(const Event& e) {
    if (clicked) return;
    auto slot = std::dynamic_pointer_cast<MovieClip>(e.currentTarget);
    if (!slot) return;
    const auto& names = tables_.strInventoryObject;
    int frame = slot->currentFrame();
    if (hud.txtObject)
        hud.txtObject->setText(frame < static_cast<int>(names.size()) ? names[frame] : "");
    globalMc = slot;
    clicked = true;
    if (hud.mcContainer) hud.mcContainer->addChild(slot);
    auto view = tables_.innerViewItems.find(lark::asText(slot->value("strName")));
    if (view == tables_.innerViewItems.end()) {
        context_.startDrag(slot);
        return;
    }
    showNewsBar(false);
    std::string label = gameMc ? gameMc->currentLabel() : std::string();
    if (inInnerView(label)) return;
    lastFrame = label;
    slot->setVisible(false);
    lastobj = slot->name();
    goLabel(view->second);
}

void gamecontainer::upFun(const Event&) {
    if (!clicked || !globalMc) return;
    MovieClipPtr slot = globalMc;
    if (hud.txtObject) hud.txtObject->setText("");
    std::string held = lark::asText(slot->value("strName"));
    int n = std::atoi(slot->name().c_str() + 1);
    context_.stopDrag();
    clicked = false;
    std::string label = gameMc ? gameMc->currentLabel() : std::string();

    for (const DropRule& rule : tables_.drops) {
        if (rule.label != label || held != "i" + std::to_string(rule.item)) continue;
        if (key(hitKey(rule.item)) != 0) continue;
        MovieClipPtr target = sceneOrRegisteredClip(rule.target);
        if (!target || target->currentFrame() != rule.restFrame) continue;
        if (!target->hitTestObject(*slot)) continue;

        slot->setVisible(false);
        if (n >= 1 && n <= kSlots) placed[n] = false;
        setKey(hitKey(rule.item), 1);
        if (!rule.isSet()) {
            enablefalse();
            target->gotoAndPlay(rule.playFrom > 0 ? rule.playFrom : rule.restFrame + 1);
            rearrange();
            continue;
        }
        if (auto part = target->child<lark::DisplayObject>("i" + std::to_string(rule.part)))
            part->setVisible(true);
        rearrange();
        bool complete = true;
        for (const auto& k : rule.setKeys)
            complete = complete && key(k) >= 1;
        if (!complete) continue;
        setKey(rule.completionKey, 1);
        enablefalse();
        std::weak_ptr<MovieClip> weakTarget = target;
        context_.setTimeout(kSetStartDelayMs,
                            lark::Slot<>("setStart", weak_from_this(), [weakTarget] {
                                if (auto t = weakTarget.lock()) t->gotoAndPlay(2);
                            }));
    }
    if (n >= 1 && n < static_cast<int>(posXarray.size()))
        slot->setPosition(posXarray[n], posYarray[n]);
}

void gamecontainer::upFun1(const Event&) {
    if (!clicked) return;
    context_.stopDrag();
    clicked = false;
}

}  // namespace larkmoor
