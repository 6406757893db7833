// Game entry: the restore on every road into "game", the like-us panel, the
// HUD placed and wired, the zoom frame, the sound panel, the inventory rebuilt
// and the jump to the resume label.
#include "container/gamecontainer.h"
#include "container/settings.h"
#include "container/sound_mc.h"

namespace larkmoor {

namespace {
using Handler = void (gamecontainer::*)(const Event&);

// The first object named `name` below `root`, nearest levels first.
lark::DisplayObjectPtr findNamed(const lark::Container& root, std::string_view name) {
    // A direct child wins over anything deeper. After that the branches are searched one by one in
    // child order, so a deep match in an earlier branch beats a shallower one in a later branch.
    if (auto direct = root.getChildByName(name)) return direct;
    for (const auto& c : root.children())
        if (auto* inner = dynamic_cast<const lark::Container*>(c.get()))
            if (auto found = findNamed(*inner, name)) return found;
    return nullptr;
}

struct HudClip {
    const char* name;
    MovieClipPtr Hud::*field;
};
// Pairs each clip's name with its Hud field, so bindHud() can use one table both to find the clips
// and to register them. A new HUD clip needs a field and a row here.
constexpr HudClip kHudClips[] = {
    {"Larkmoorbtn", &Hud::Larkmoorbtn},
    {"mcNewGameInfo", &Hud::mcNewGameInfo},
    {"bar", &Hud::bar},
    {"btnMute", &Hud::btnMute},
    {"android", &Hud::android},
    {"pausebut", &Hud::pausebut},
    {"WalkThroughMc", &Hud::WalkThroughMc},
    {"commentMc", &Hud::commentMc},
    {"google_btn", &Hud::google_btn},
    {"facebook_btn", &Hud::facebook_btn},
    {"twitter_btn", &Hud::twitter_btn},
    {"mcNewGameInfotxt", &Hud::mcNewGameInfotxt},
    {"_mcScrollbar", &Hud::_mcScrollbar},
    {"mcContent", &Hud::mcContent},
};
struct TextPart {
    const char* name;
    std::shared_ptr<lark::TextField> Hud::*field;
};
constexpr TextPart kTextParts[] = {{"timeText", &Hud::timeText}, {"txtObject", &Hud::txtObject}};

// How game entry sets up each control, in this order. A control without a HUD
// field is the scene timeline's own.
struct Wiring {
    const char* name;
    // Null sends the lookup to sceneOrRegisteredClip() by name instead of to the HUD.
    MovieClipPtr Hud::*field;
    bool toFrame1;
    lark::EventType type;
    const char* handlerName;  // null: a hand cursor only
    Handler handler;
    bool inLanguage;
};
using lark::EventType;
// pausebut has no handler here because interaction(), reached later through startgame(), arms it
// with pauseGame.
const Wiring kWiring[] = {
    {"mcNewGameInfo", &Hud::mcNewGameInfo, true, EventType::Press, nullptr, nullptr, false},
    {"mcNewGameInfotxt", &Hud::mcNewGameInfotxt, false, EventType::Press, nullptr, nullptr, true},
    {"btnMute", &Hud::btnMute, true, EventType::Click, "soundActions", &gamecontainer::soundActions,
     false},
    {"android", &Hud::android, false, EventType::Click, "androidfun", &gamecontainer::androidfun,
     false},
    {"Larkmoor", nullptr, false, EventType::Press, "moregameclickfun1",
     &gamecontainer::moregameclickfun1, false},
    {"helpbtn", nullptr, false, EventType::Press, "helpfun", &gamecontainer::helpfun, true},
    {"pausebut", &Hud::pausebut, true, EventType::Press, nullptr, nullptr, false},
    {"infrm_btn", nullptr, true, EventType::Click, "infrmfun", &gamecontainer::infrmfun, false},
    {"WalkThroughMc", &Hud::WalkThroughMc, true, EventType::Click, "WalkThroughfun",
     &gamecontainer::WalkThroughfun, false},
    {"commentMc", &Hud::commentMc, true, EventType::Click, "commentfun", &gamecontainer::commentfun,
     false},
    {"Larkmoorbtn", &Hud::Larkmoorbtn, false, EventType::Press, "moregameclickfun",
     &gamecontainer::moregameclickfun, false},
    {"google_btn", &Hud::google_btn, false, EventType::Press, "google_btnclickfun",
     &gamecontainer::google_btnclickfun, false},
    {"facebook_btn", &Hud::facebook_btn, false, EventType::Press, "facebook_btnclickfun",
     &gamecontainer::facebook_btnclickfun, false},
    {"twitter_btn", &Hud::twitter_btn, false, EventType::Press, "twitter_btnclickfun",
     &gamecontainer::twitter_btnclickfun, false},
};

// Does nothing when either side is null, so callers can pass lookups and created clips straight in
// without checking them.
void addAt(const MovieClipPtr& holder, const lark::DisplayObjectPtr& child, double x, double y) {
    if (!holder || !child) return;
    child->setPosition(x, y);
    holder->addChild(child);
}
}  // namespace

void gamecontainer::bindHud() {
    // Starting from an empty Hud drops pointers from an earlier entry. A name that is not found,
    // or belongs to an object of another type, leaves its field null, so users of hud test before
    // use.
    hud = Hud{};
    if (!mcGamePlayUI) return;
    for (const HudClip& p : kHudClips)
        hud.*p.field = std::dynamic_pointer_cast<MovieClip>(findNamed(*mcGamePlayUI, p.name));
    for (const TextPart& p : kTextParts)
        hud.*p.field = std::dynamic_pointer_cast<lark::TextField>(findNamed(*mcGamePlayUI, p.name));
    if (hud.mcContent) hud.mcContainer = hud.mcContent->child<MovieClip>("mcContainer");
    // Slots are numbered from 1, matching the clip names i1, i2 and so on; index 0 is not filled.
    for (int n = 1; n <= kSlots && hud.mcContainer; ++n)
        hud.slot[n] = hud.mcContainer->child<MovieClip>("i" + std::to_string(n));
    if (!gameMc) return;
    // The HUD clips sit below mcGamePlayUI, so they are also registered on the scene timeline to
    // be reachable there by name.
    for (const HudClip& p : kHudClips)
        if (hud.*p.field) gameMc->registerName(p.name, hud.*p.field);
    for (const TextPart& p : kTextParts)
        if (hud.*p.field) gameMc->registerName(p.name, hud.*p.field);
}

void gamecontainer::gameHandler() {
    // The restore comes first because the steps below depend on its state: fbseen decides whether
    // the like-us panel shows, and currentlabel is where startgame() jumps. A save without a label
    // resumes at main1.
    if (savedGame()) {
        sharedfun();
        if (currentlabel.empty()) currentlabel = "main1";
    }
    if (auto panel = sceneOrRegisteredClip("Fbmc")) {
        panel->setVisible(fbseen < 1);
        if (auto text = panel->child<MovieClip>("txt")) showLanguage(text);
        armControl(panel->child<MovieClip>("Fb_like"), EventType::Press, "fbfun",
                   &gamecontainer::fbfun);
        armControl(panel->child<MovieClip>("Cbtn"), EventType::Press, "closefun",
                   &gamecontainer::closefun);
    }
    addAt(sceneOrRegisteredClip("mcGamePlayUiContainer"), mcGamePlayUI, 318.25, 136);
    if (auto pause = sceneOrRegisteredClip("pauseMc")) pause->stop();
    addAt(sceneOrRegisteredClip("zoomUI"), context_.library().createClip("fgameZoom"), 434.75,
          249.4);

    // Must run before the wiring loop, which reads the hud fields; unbound ones would be null and
    // their controls skipped.
    bindHud();
    for (const Wiring& w : kWiring) {
        MovieClipPtr control = w.field ? hud.*w.field : sceneOrRegisteredClip(w.name);
        if (!control) continue;
        if (w.toFrame1) control->gotoAndStop(1);
        control->setHandCursor(true);
        if (w.handlerName) armControl(control, w.type, w.handlerName, w.handler);
        if (w.inLanguage) showLanguage(control);
    }
    startgame();
}

void gamecontainer::startgame() {
    ScrollbarContentExampleView();
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    bgsoundon = true;
    effctsound = true;
    // Drops earlier panels whose view is gone or no longer has a parent and keeps the others
    // alive. The current panel is added only after this sweep, so it is first considered for
    // removal on the next entry.
    std::erase_if(earlierSoundPanels, [](const std::shared_ptr<soundMc>& panel) {
        return !panel->thisAccess || !panel->thisAccess->parent();
    });
    // The move leaves soundmc null. If the new view can't be created it stays null, which is why
    // soundreset() checks it.
    if (soundmc) earlierSoundPanels.push_back(std::move(soundmc));
    if (auto view = context_.library().createClip("fgamesoundUI"); view && gameMc) {
        addAt(gameMc, view, 399.95, 473.95);
        gameMc->registerName("_soundmc", view);
        soundmc = std::make_shared<soundMc>();
        soundmc->init(view, *this);
    }
    inventaryitemcount = kSlots;
    interaction();
    hideinventary();
    inerwindowfun();
    if (!gameMc) return;
    // removel() takes this listener off again under the same zoomFun key, so the two names must
    // stay equal.
    gameMc->addEventListener(EventType::Click, on("zoomFun", &gamecontainer::zoomFun));
    // The jump comes last, so the resumed scene finds the HUD, sound panel, clock and inventory
    // already set up.
    goLabel(currentlabel);
    gameMc->setHandCursor(false);
}

// Goes through closefun() first, so following the link hides the panel and records it as seen just
// as closing it does.
void gamecontainer::fbfun(const Event& e) {
    closefun(e);
    openPage(settings::kSocialPage);
}

void gamecontainer::closefun(const Event&) {
    // gameHandler() shows the panel only while fbseen is below 1, so this keeps it hidden on later
    // entries; the write puts the value in the save as well.
    fbseen = 1;
    sharedobj.write("fbseen", fbseen);
    if (auto panel = sceneOrRegisteredClip("Fbmc")) panel->setVisible(false);
}

// Opens the instructions on frame 2 and arms infrmfun1 to close them. infrmfun itself stays armed,
// so a closing click reaches both handlers: this one has to see frame 2 before infrmfun1 returns
// the button to frame 1, or it would open the instructions again.
void gamecontainer::infrmfun(const Event&) {
    auto button = sceneOrRegisteredClip("infrm_btn");
    if (!button) return;
    if (button->currentFrame() == 1) {
        button->gotoAndStop(2);
        button->addEventListener(EventType::Click, on("infrmfun1", &gamecontainer::infrmfun1));
    }
    // Tested separately rather than as an else, so the click that opens frame 2 also sets its
    // text, which is looked up only once that frame is showing.
    if (button->currentFrame() == 2)
        if (auto text = button->child<MovieClip>("inform1")) showLanguage(text);
}

void gamecontainer::infrmfun1(const Event&) {
    auto button = sceneOrRegisteredClip("infrm_btn");
    if (!button) return;
    // Removed on closing because infrmfun adds it afresh on each opening.
    disarmControl(button, EventType::Click, "infrmfun1");
    button->gotoAndStop(1);
}

}  // namespace larkmoor
