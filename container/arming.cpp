// Arming objects for a click: pick-up offers, click-open clips and dial locks.
// Every armed clip carries its own registration in its click handler, so a
// click always acts on the clip clicked, and an accepted click disarms it.
#include <memory>

#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
template <class Arming>
lark::Listener armedBy(gamecontainer& game, const char* key, Arming arming,
                       void (gamecontainer::*handler)(const Arming&)) {
    auto shared = std::make_shared<const Arming>(std::move(arming));
    return lark::Listener(key, game.weak_from_this(),
                          [&game, shared, handler](const Event&) { (game.*handler)(*shared); });
}

// A scene clip armed with its own arming record: a pick-up offer, a lock
// button or a click-open clip. Arming again replaces the clip's registration
// rather than keeping the first one (listeners of an equal key are not added
// twice). Disarming also takes the hand cursor away: the clip answers no more.
void armClip(const MovieClipPtr& control, lark::EventType type, lark::Listener listener) {
    control->removeEventListener(type, listener.key());
    control->setHandCursor(true);
    control->addEventListener(type, std::move(listener));
}

void disarmClip(const MovieClipPtr& control, const char* key) {
    control->setHandCursor(false);
    control->removeEventListener(lark::EventType::Click, key);
}

MovieClipPtr dial(const MovieClipPtr& lock, const std::string& prefix, int i) {
    return lock->child<MovieClip>(prefix + std::to_string(i));
}
}  // namespace

void gamecontainer::openLock(const MovieClipPtr& lockClip, double dialCount,
                             const std::string& keyName, const std::vector<int>& answers,
                             const std::string& clueKey, const std::string& openLabel,
                             const std::string& dialPrefix, const std::string& sound,
                             const MovieClipPtr& lockButton, int keyValue) {
    if (!lockClip) return;
    lockClip->stop();
    vstr1 = keyValue + 1;
    num = dialCount;
    Mc = lockClip;
    vstr = keyName;
    ansarr = answers;
    cluestr = clueKey;
    curLabel = openLabel;
    Curname = dialPrefix;
    Soundname = sound;
    Llockname = lockButton;

    const int dials = static_cast<int>(dialCount);
    // Without a lock button (an in-room copy) the lock can never open: its
    // dials only show their frames and take no clicks.
    for (int i = 1; i <= dials; ++i) {
        auto d = dial(lockClip, dialPrefix, i);
        if (!d) continue;
        d->stop();
        if (lockButton)
            armControl(d, lark::EventType::Click, "clk_fun", &gamecontainer::clk_fun);
        else
            disarmClip(d, "clk_fun");
    }
    if (!lockButton) return;
    lockButton->stop();
    DialLockArming lock{lockClip,  lockButton, dials, keyName, clueKey,
                        openLabel, dialPrefix, sound, answers, vstr1};
    armClip(lockButton, lark::EventType::Click,
            armedBy(*this, "checkfun_open", std::move(lock), &gamecontainer::checkfun_open));
}

void gamecontainer::clk_fun(const Event& e) {
    auto d = std::dynamic_pointer_cast<MovieClip>(e.currentTarget);
    if (!d) return;
    d->nextFrame();
    playsound("click");
    // A dial never rests on its last frame.
    if (d->currentFrame() == d->totalFrames()) d->gotoAndStop(1);
}

void gamecontainer::checkfun_open(const DialLockArming& lock) {
    auto clip = lock.lock.lock();
    auto button = lock.button.lock();
    if (!clip || !button || button->currentFrame() != 1) return;
    for (int i = 1; i <= lock.dials; ++i) {
        auto d = dial(clip, lock.prefix, i);
        if (!d || i >= static_cast<int>(lock.answers.size()) ||
            d->currentFrame() != lock.answers[i])
            return;
    }
    if (!lock.clueKey.empty() && key(lock.clueKey) == 0) return;

    for (int i = 1; i <= lock.dials; ++i)
        disarmClip(dial(clip, lock.prefix, i), "clk_fun");
    disarmClip(button, "checkfun_open");
    if (!lock.sound.empty()) playsound(lock.sound);
    enablefalse();
    setKey(lock.key, lock.value);
    button->gotoAndStop(2);
    clip->gotoAndPlay(lock.openLabel);
}

void gamecontainer::Click_Movefun(const MovieClipPtr& clip, const std::string& keyName,
                                  const std::string& label, const std::string& sound,
                                  int keyValue) {
    if (!clip) return;
    Clk_Mcl = clip;
    Clk_vstr = keyName;
    Clk_value = keyValue + 1;
    Clk_curLabel = label;
    Soundstr = sound;
    armClip(
        clip, lark::EventType::Click,
        armedBy(*this, "Movieclip_clk_fun", ClickOpenArming{clip, keyName, label, sound, Clk_value},
                &gamecontainer::Movieclip_clk_fun));
}

void gamecontainer::Movieclip_clk_fun(const ClickOpenArming& arming) {
    auto clip = arming.clip.lock();
    if (!clip) return;
    enablefalse();
    if (!arming.sound.empty()) playsound(arming.sound);
    setKey(arming.key, arming.value);
    // The hand cursor stays: only the handler goes.
    clip->removeEventListener(lark::EventType::Click, "Movieclip_clk_fun");
    clip->gotoAndPlay(arming.label);
}

void gamecontainer::object_takenfun(const MovieClipPtr& clip, int itemFrame,
                                    const std::string& keyName, int keyValue) {
    armPickup(clip, itemFrame, keyName, keyValue, false);
}

void gamecontainer::object_takenfun2(const MovieClipPtr& clip, int itemFrame,
                                     const std::string& keyName, int keyValue) {
    armPickup(clip, itemFrame, keyName, keyValue, true);
}

void gamecontainer::armPickup(const MovieClipPtr& clip, int itemFrame, const std::string& keyName,
                              int keyValue, bool second) {
    if (!clip) return;
    // The named fields show the last clip armed on each offer.
    (second ? Object_curfrm122 : Object_curfrm1) = keyValue;
    (second ? Object_Mc22 : Object_Mc) = clip;
    (second ? Object_vstr22 : Object_vstr) = keyName;
    (second ? Object_curfrm22 : Object_curfrm) = itemFrame;
    const char* handler = second ? "object_takenfunfalse22" : "object_takenfunfalse";
    armClip(clip, lark::EventType::Click,
            armedBy(*this, handler, PickupArming{clip, itemFrame, keyName, keyValue, handler},
                    second ? &gamecontainer::object_takenfunfalse22
                           : &gamecontainer::object_takenfunfalse));
}

void gamecontainer::object_takenfunfalse(const PickupArming& offer) {
    auto clip = offer.clip.lock();
    // With every slot occupied the click is ignored altogether: the clip stays
    // shown and armed, and nothing locks input.
    if (!clip || checkEmpyplace() == 0) return;
    playsound("itemcollect");
    clip->setVisible(false);
    clip->removeEventListener(lark::EventType::Click, offer.handler);
    clickFunction(offer.itemFrame, offer.key, offer.value);
}

void gamecontainer::object_takenfunfalse22(const PickupArming& offer) {
    object_takenfunfalse(offer);
}

}  // namespace larkmoor
