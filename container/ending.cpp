// The end of a game: the teardown that stops its sounds, clock and input
// handlers, and the ending screen with the more-apps panel, the star rating by
// the time played and play again. Arriving at the ending erases the save.
#include "container/gamecontainer.h"
#include "core/trace.h"

namespace larkmoor {

using lark::EventType;

int gamecontainer::starFrame(int seconds) {
    // Each limit belongs to its better band.
    struct Band {
        int upTo;
        int frame;
    };
    static constexpr Band kBands[] = {{900, 5}, {960, 4}, {1020, 3}, {1080, 2}};
    for (const Band& b : kBands)
        if (seconds <= b.upTo) return b.frame;
    return 1;
}

void gamecontainer::removel() {
    context().stopAllSounds();
    context().clearTimer(id);
    // The slots keep their over and out handlers: the item name still shows.
    for (int i = 1; i <= kSlots; ++i)
        disarmControl(hud.slot[i], EventType::Press, "downFun");
    disarmControl(hud.btnMute, EventType::Click, "soundActions");
    disarmControl(hud.pausebut, EventType::Press, "pauseGame");
    context().removeStageListener(EventType::PointerLeave, "upFun1");
    context().removeStageListener(EventType::Release, "upFun");
    disarmControl(gameMc, EventType::Click, "zoomFun");
}

namespace {
MovieClipPtr childClip(const MovieClipPtr& holder, std::string_view name) {
    return holder ? holder->child<MovieClip>(name) : nullptr;
}

// A fresh ending panel in the holder `congUI`, its children answering by name
// on the scene timeline; null when the scene or the library lacks either.
MovieClipPtr addEndingPanel(gamecontainer& game) {
    auto holder = game.gameMc ? game.gameMc->child<lark::Container>("congUI") : nullptr;
    auto cong = holder ? game.context().library().createClip("fgameCong") : nullptr;
    if (!cong) {
        lark::debugTrace("the ending screen lacks its holder congUI or the panel fgameCong");
        return nullptr;
    }
    cong->setPosition(392.35, 242.4);
    holder->addChild(cong);
    for (const auto& child : cong->children())
        if (!child->name().empty()) game.gameMc->registerName(child->name(), child);
    return cong;
}
}  // namespace

void gamecontainer::congHandler() {
    stop();

    if (auto panel = sceneOrRegisteredClip("anMc")) {
        panel->setVisible(true);
        armControl(childClip(panel, "btnClose"), EventType::Press, "btnClosefun",
                   &gamecontainer::btnClosefun);
        struct Link {
            const char* name;
            const char* handlerName;
            void (gamecontainer::*handler)(const Event&);
        };
        static constexpr Link kLinks[] = {{"linkbtn1", "andoidfun1", &gamecontainer::andoidfun1},
                                          {"linkbtn2", "andoidfun2", &gamecontainer::andoidfun2},
                                          {"linkbtn3", "andoidfun3", &gamecontainer::andoidfun3}};
        for (const Link& l : kLinks)
            armControl(childClip(panel, l.name), EventType::Press, l.handlerName, l.handler);
        showLanguage(childClip(panel, "txt1"));
    }

    showbanner();

    auto cong = addEndingPanel(*this);
    auto stars = childClip(cong, "starMc");
    if (stars) stars->stop();
    armControl(childClip(cong, "android"), EventType::Click, "androidfun",
               &gamecontainer::androidfun);
    // The rating reads the time played before the reset below zeroes it.
    if (stars) stars->gotoAndStop(starFrame(timeCount));

    LanguageFun();
    enabletrue();
    playagnbtn = childClip(cong, "playagnbtn");
    context().stopAllSounds();
    resets();
    sharedobj.clear();
    armControl(playagnbtn, EventType::Click, "playagnfn", &gamecontainer::playagnfn);
}

void gamecontainer::btnClosefun(const Event&) {
    if (auto panel = sceneOrRegisteredClip("anMc")) panel->setVisible(false);
}

void gamecontainer::playagnfn(const Event&) {
    resets();
    sharedobj.clear();
    goLabel("start");
}

}  // namespace larkmoor
