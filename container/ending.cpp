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
        disarm(hud.slot[i], EventType::Press, "downFun");
    disarm(hud.btnMute, EventType::Click, "soundActions");
    disarm(hud.pausebut, EventType::Press, "pauseGame");
    context().removeStageListener(EventType::PointerLeave, "upFun1");
    context().removeStageListener(EventType::Release, "upFun");
    disarm(gameMc, EventType::Click, "zoomFun");
}

void gamecontainer::congHandler() {
    stop();

    if (auto panel = sceneClip("anMc")) {
        panel->setVisible(true);
        arm(panel->child<MovieClip>("btnClose"), EventType::Press, "btnClosefun",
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
            arm(panel->child<MovieClip>(l.name), EventType::Press, l.handlerName, l.handler);
        showLanguage(panel->child<MovieClip>("txt1"));
    }

    showbanner();

    // A fresh ending panel per arrival; its children answer by name on the
    // scene timeline.
    auto holder = gameMc ? gameMc->child<lark::Container>("congUI") : nullptr;
    auto cong = context().library().createClip("fgameCong");
    if (holder && cong) {
        cong->setPosition(392.35, 242.4);
        holder->addChild(cong);
        for (const auto& child : cong->children())
            if (!child->name().empty()) gameMc->registerName(child->name(), child);
    } else {
        lark::debugTrace("the ending screen lacks its holder congUI or the panel fgameCong");
        cong = nullptr;
    }
    auto stars = cong ? cong->child<MovieClip>("starMc") : nullptr;
    if (stars) stars->stop();
    if (cong)
        arm(cong->child<MovieClip>("android"), EventType::Click, "androidfun",
            &gamecontainer::androidfun);
    if (stars) stars->gotoAndStop(starFrame(timeCount));

    LanguageFun();
    enabletrue();
    playagnbtn = cong ? cong->child<MovieClip>("playagnbtn") : nullptr;
    if (playagnbtn) playagnbtn->setHandCursor(true);
    context().stopAllSounds();
    resets();
    sharedobj.clear();
    arm(playagnbtn, EventType::Click, "playagnfn", &gamecontainer::playagnfn);
}

void gamecontainer::btnClosefun(const Event&) {
    if (auto panel = sceneClip("anMc")) panel->setVisible(false);
}

void gamecontainer::playagnfn(const Event&) {
    resets();
    sharedobj.clear();
    goLabel("start");
}

}  // namespace larkmoor
