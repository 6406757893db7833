// The sound panel and the effect sounds: the controller's binding, its
// switches and knob, playsound and the HUD's sound button.
#include "container/sound_mc.h"

#include <algorithm>
#include <cmath>

#include "container/gamecontainer.h"

namespace larkmoor {

// weak_from_this is empty unless a shared_ptr owns the object, so the controller has to be created
// through one before init. The lambda holds a plain this and does not keep the controller alive.
lark::Listener soundMc::listener(const char* name, void (soundMc::*handler)(const lark::Event&)) {
    return lark::Listener(name, weak_from_this(),
                          [this, handler](const lark::Event& e) { (this->*handler)(e); });
}

// init and died both walk this list, so each handler is removed under the type and name it was
// added with. It reads the members when called, so init must find the controls first.
std::vector<soundMc::Armed> soundMc::armed() const {
    using lark::EventType;
    return {{effectsoundBtn, EventType::Click, "effectcontrol", &soundMc::effectcontrol},
            {bgsoundBtn, EventType::Click, "bgcontrol", &soundMc::bgcontrol},
            {thisAccess, EventType::RemovedFromStage, "died", &soundMc::died},
            {thisAccess, EventType::EnterFrame, "checkSlider", &soundMc::checkSlider},
            {knob, EventType::Press, "dragSlider", &soundMc::dragSlider},
            {thisAccess, EventType::Release, "dropSlider", &soundMc::dropSlider},
            {_closeBtn, EventType::Click, "closefun", &soundMc::closefun}};
}

void soundMc::init(const lark::MovieClipPtr& view, gamecontainer& owner) {
    thisAccess = view;
    gameMc = &owner;
    // Without a view only the two pointers are set: no handlers are added and no music starts.
    if (!view) return;
    auto part = [&view](const char* name) { return view->child<lark::MovieClip>(name); };
    volumeslider = part("volumeslider");
    bgsoundBtn = part("bgsoundBtn");
    effectsoundBtn = part("effectsoundBtn");
    _closeBtn = part("_closeBtn");
    musicMc = part("musicMc");
    effectMc = part("effectMc");
    knob = volumeslider ? volumeslider->child<lark::MovieClip>("mc") : nullptr;

    for (const auto& button : {effectsoundBtn, bgsoundBtn})
        if (button) button->gotoAndStop(1);
    // The knob's authored place is the track's left end.
    if (knob) bounds = lark::Rect::of(knob->x(), knob->y(), kTrackWidth, 0);
    bgsound = owner.context().sounds().find("soundBg");
    // Gives the panel a channel to hold before any music has been played.
    mySoundChanel = lark::stoppedChannel(owner.volumse);
    mySoundTransform = owner.volumse;
    num1 = 0;

    for (const auto& a : armed()) {
        if (!a.control) continue;
        if (a.type == lark::EventType::Click) a.control->setHandCursor(true);
        a.control->addEventListener(a.type, listener(a.name, a.handler));
    }
    // Must come after bounds is read from the knob's authored place, or the track would start at
    // the moved knob. At volume 1 the knob goes to 213, which is offset 200 on a track beginning
    // at 13.
    if (knob) knob->setX(owner.volumse * kKnobFactor);
    Soundinit();
    view->setVisible(false);
}

void soundMc::Soundinit() {
    if (!gameMc) return;
    // Ends the running loop first, so that switching or binding again does not leave two loops
    // playing.
    if (mySoundChanel) mySoundChanel->stop();
    if (gameMc->bgsoundon) {
        mySoundChanel = gameMc->context().playSound("soundBg", lark::kLoopForever, gameMc->volumse);
        mySoundChanel->setVolume(gameMc->volumse);
        mySoundTransform = gameMc->volumse;
        if (bgsoundBtn) bgsoundBtn->gotoAndStop(1);
    } else {
        // Silences effects that are still sounding as well as the music.
        gameMc->context().stopAllSounds();
        if (bgsoundBtn) bgsoundBtn->gotoAndStop(2);
    }
}

void soundMc::bgcontrol(const lark::Event&) {
    gameMc->bgsoundon = !gameMc->bgsoundon;
    Soundinit();
}

void soundMc::effectcontrol(const lark::Event&) {
    gameMc->effctsound = !gameMc->effctsound;
    effectfun();
}

// Only updates the button's picture. The flag itself takes effect in playsound, so an effect
// already playing runs on.
void soundMc::effectfun() {
    if (effectsoundBtn) effectsoundBtn->gotoAndStop(gameMc->effctsound ? 1 : 2);
}

void soundMc::dragSlider(const lark::Event&) {
    // bounds has no height, so the knob can move only sideways along the track.
    gameMc->context().startDrag(knob, false, bounds);
}

void soundMc::dropSlider(const lark::Event&) {
    gameMc->context().stopDrag();
}

// Runs every frame and turns the knob's place into the volume; while the panel is hidden it does
// nothing.
void soundMc::checkSlider(const lark::Event&) {
    if (!thisAccess || !thisAccess->visible() || !knob) return;
    int offset = static_cast<int>(std::lround(knob->x() - bounds.x));
    // Acts only when the knob has moved by a whole unit since the last look.
    if (offset == num1) return;
    num1 = offset;
    // Offset 50 gives 0.25, and the clamp keeps a knob outside the track within 0 to 1. The value
    // is kept on the container because playsound uses it too, so one knob sets music and effects.
    gameMc->volumse = std::clamp(offset / kTrackWidth, 0.0, 1.0);
    mySoundTransform = gameMc->volumse;
    if (mySoundChanel) mySoundChanel->setVolume(mySoundTransform);
}

// Hides the panel but keeps its handlers, so soundActions can show the same view again.
void soundMc::closefun(const lark::Event&) {
    if (thisAccess) thisAccess->setVisible(false);
}

void soundMc::died(const lark::Event&) {
    for (const auto& a : armed())
        if (a.control) a.control->removeEventListener(a.type, a.name);
}

void gamecontainer::playsound(std::string_view name) {
    if (!effctsound) return;
    // The volume is taken at the start of the effect; moving the knob later changes only the
    // music's channel.
    context_.playSound(name, 1, volumse);
}

void gamecontainer::soundActions(const Event&) {
    if (!soundmc || !soundmc->thisAccess) return;
    soundmc->thisAccess->setVisible(true);
    // The texts are set each time the panel opens, so they follow a language chosen after init.
    for (const auto& text :
         {soundmc->musicMc, soundmc->effectMc, soundmc->thisAccess->child<MovieClip>("_soundmc1")})
        if (text) showLanguage(text);
}

}  // namespace larkmoor
