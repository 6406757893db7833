// The screens around play: the intro, the title screen with its language panel
// and the confirmation overlay for a new game over a saved one, and the
// instructions. Every text clip follows the language chosen on the title screen.
#include <array>
#include <charconv>

#include "container/gamecontainer.h"
#include "core/trace.h"

namespace larkmoor {

namespace {
// Has to match the names in LanguageArray, which run from index 1 to 20. A larger value here
// without more names would let selectLanguageFun index past the end.
constexpr int kLanguages = 20;

using lark::EventType;

// A null holder gives null, so lookups can be nested without a check at each step.
MovieClipPtr childClip(const MovieClipPtr& holder, std::string_view name) {
    return holder ? holder->child<MovieClip>(name) : nullptr;
}

void show(const MovieClipPtr& clip, bool visible) {
    if (clip) clip->setVisible(visible);
}

// The language buttons are children of the language panel.
MovieClipPtr languageButton(const MovieClipPtr& panel, int n) {
    return childClip(panel, "l" + std::to_string(n));
}

// A language button's number is its instance name after the first character.
int buttonNumber(const std::string& name) {
    // "l12" gives 12. A bare "l" or a name with trailing text such as "l2x" gives 0, which is no
    // button's number. A minus sign is accepted, so the caller still has to check the range.
    int n = 0;
    if (name.size() < 2) return 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // A parse that stops before the end of the name counts as a failure.
    if (ec != std::errc() || end != name.data() + name.size()) return 0;
    return n;
}

// The page controls that the title and instructions screens share.
void armPageControls(gamecontainer& game) {
    // The handler travels with its name because disarmControl identifies a handler by event type
    // and name.
    struct Control {
        const char* name;
        EventType type;
        const char* handlerName;
        void (gamecontainer::*handler)(const Event&);
    };
    static constexpr Control kControls[] = {
        {"android", EventType::Click, "androidfun", &gamecontainer::androidfun},
        {"Larkmoorbtn", EventType::Press, "moregameclickfun", &gamecontainer::moregameclickfun},
        {"google_btn", EventType::Press, "google_btnclickfun", &gamecontainer::google_btnclickfun},
        {"facebook_btn", EventType::Press, "facebook_btnclickfun",
         &gamecontainer::facebook_btnclickfun},
        {"twitter_btn", EventType::Press, "twitter_btnclickfun",
         &gamecontainer::twitter_btnclickfun},
    };
    for (const Control& c : kControls)
        game.armControl(game.sceneOrRegisteredClip(c.name), c.type, c.handlerName, c.handler);
}
}  // namespace

// The language name serves as a frame label here, so the clip needs a frame labelled with each
// name in LanguageArray.
void gamecontainer::showLanguage(const MovieClipPtr& textClip) {
    if (textClip) textClip->gotoAndStop(languge);
}

// --- Intro ---------------------------------------------------------------------

void gamecontainer::addHandler() {
    showbanner();
    armControl(sceneOrRegisteredClip("Larkmoor"), EventType::Press, "moregameclickfun2",
               &gamecontainer::moregameclickfun2);
    // The jump to the title hangs on the intro's last frame, so the clip plays through once before
    // stopContinue runs.
    if (auto intro = sceneOrRegisteredClip("mcContinue")) {
        intro->addFrameScript(intro->totalFrames(), lark::slot(this, &gamecontainer::stopContinue));
        intro->play();
    }
}

void gamecontainer::stopContinue() {
    goLabel("start");
}

// --- Title ---------------------------------------------------------------------

void gamecontainer::startHandler() {
    // Loads the stored progress first. If there turns out to be no saved game, resets below
    // replaces the loaded values with those of a new game.
    sharedfun();

    // A fresh overlay per visit; earlier ones stay on the timeline, hidden.
    mc_Indication = context().library().createClip("fgameIndicationUI");
    if (mc_Indication && gameMc) {
        mc_Indication->setPosition(404, 213);
        gameMc->addChild(mc_Indication);
        gameMc->registerName("mc_Indication", mc_Indication);
    } else {
        lark::debugTrace("the library has no confirmation overlay fgameIndicationUI");
    }

    show(sceneOrRegisteredClip("mcLang"), false);
    show(sceneOrRegisteredClip("Titlecontinue"), false);
    // The overlay stays hidden until btnPlayclickfun finds a saved game that a new one would
    // replace.
    show(mc_Indication, false);
    stopbtnPlay();

    auto btnContinue = sceneOrRegisteredClip("btnContinue");
    // LangFun runs on both branches, so the language panel opens on each visit; only the continue
    // button depends on a save.
    if (!savedGame()) {
        LangFun();
        resets();
        show(btnContinue, false);
    } else {
        sharedfun();
        LangFun();
        show(btnContinue, true);
        armControl(btnContinue, EventType::Press, "btnContinueclickfun",
                   &gamecontainer::btnContinueclickfun);
    }

    armPageControls(*this);
    armControl(sceneOrRegisteredClip("mcMoreGames"), EventType::Press, "moregameclickfun",
               &gamecontainer::moregameclickfun);
}

// Called on each visit to the title because btnPlayclickfun disarms the button when it is pressed.
void gamecontainer::stopbtnPlay() {
    auto btnPlay = sceneOrRegisteredClip("btnPlay");
    if (!btnPlay) return;
    btnPlay->stop();
    btnPlay->setMouseChildren(false);
    armControl(btnPlay, EventType::Press, "btnPlayclickfun", &gamecontainer::btnPlayclickfun);
}

void gamecontainer::LangFun() {
    // Each visit starts again from entry 1, "english". The choice reaches the store only through
    // selectLanguageFun or LanguageFun.
    languge = LanguageArray[1];
    show(sceneOrRegisteredClip("mcLang"), true);
    show(sceneOrRegisteredClip("Titlecontinue"), true);
    languageStart();
    // Must follow languageStart, which puts every button on frame 1; frame 2 marks the chosen one.
    if (auto first = languageButton(sceneOrRegisteredClip("mcLang"), 1)) first->gotoAndStop(2);
}

void gamecontainer::languageStart() {
    auto panel = sceneOrRegisteredClip("mcLang");
    for (int n = 1; n <= kLanguages; ++n) {
        auto button = languageButton(panel, n);
        // A panel with fewer buttons is accepted, and so is a missing panel, since languageButton
        // then gives null.
        if (!button) continue;
        button->gotoAndStop(1);
        armControl(button, EventType::Click, "selectLanguageFun",
                   &gamecontainer::selectLanguageFun);
    }
    if (auto next = sceneOrRegisteredClip("Titlecontinue")) {
        next->gotoAndStop(1);
        armControl(next, EventType::Click, "Titlecontinuefun", &gamecontainer::Titlecontinuefun);
    }
}

void gamecontainer::resetFrames() {
    auto panel = sceneOrRegisteredClip("mcLang");
    for (int n = 1; n <= kLanguages; ++n)
        if (auto button = languageButton(panel, n)) button->gotoAndStop(1);
}

// The button's number picks both the language and the frame of Titlecontinue: "l4" sets "french"
// and shows frame 4. That clip's frames must therefore keep the order of LanguageArray, whereas
// showLanguage goes by label.
void gamecontainer::selectLanguageFun(const Event& e) {
    auto button = std::dynamic_pointer_cast<MovieClip>(e.currentTarget);
    int n = button ? buttonNumber(button->name()) : 0;
    // Also stops the case where the target is no MovieClip, as n is then 0; button is not null
    // past this line.
    if (n < 1 || n > kLanguages) return;
    languge = LanguageArray[n];
    // Clears the earlier mark before the new button is put on frame 2; the other way round the new
    // mark would be lost.
    resetFrames();
    sharedobj.write("languge", languge);
    button->gotoAndStop(2);
    if (auto next = sceneOrRegisteredClip("Titlecontinue")) next->gotoAndStop(n);
}

void gamecontainer::Titlecontinuefun(const Event&) {
    show(sceneOrRegisteredClip("mcLang"), false);
    show(sceneOrRegisteredClip("Titlecontinue"), false);
    // The title's own texts change only now, once the panel is closed, and not at each click on a
    // language.
    LanguageFun();
}

void gamecontainer::LanguageFun() {
    // Written before the check on gameMc, so the choice is stored even when there is no timeline
    // to update.
    sharedobj.write("languge", languge);
    if (!gameMc) return;
    // The text clips of each screen that follow the language; the overlay's
    // are its own children, the others the scene timeline's.
    struct ScreenTexts {
        const char* label;
        bool inOverlay;
        std::array<const char*, 3> clips;
    };
    // Each row must name exactly three clips, because a shorter one would leave a null pointer
    // that the loop turns into a name. "start" has two rows, one for the overlay's children and
    // one for the scene's.
    static constexpr ScreenTexts kTexts[] = {
        {"start", true, {"lang1", "btnContinue", "btnPlay"}},
        {"start", false, {"btnContinue", "btnPlay", "mcMoreGames"}},
        {"inst", false, {"backbtn", "inst1", "inst2"}},
        {"cong", false, {"achivetxt1", "achivetxt2", "achivetxt3"}},
    };
    const std::string label = gameMc->currentLabel();
    for (const ScreenTexts& t : kTexts) {
        // The loop goes on after a match so that both "start" rows are applied. A label without a
        // row, such as "game", changes no clip.
        if (label != t.label) continue;
        for (const char* name : t.clips)
            showLanguage(t.inOverlay ? childClip(mc_Indication, name)
                                     : sceneOrRegisteredClip(name));
    }
}

// Without a save the new game starts at once. With one, nothing is erased yet: the overlay opens
// and its own two buttons decide.
void gamecontainer::btnPlayclickfun(const Event&) {
    show(mc_Indication, false);
    disarmControl(sceneOrRegisteredClip("btnPlay"), EventType::Press, "btnPlayclickfun");
    if (!savedGame()) {
        resets();
        // resets touches memory only, so the store is cleared as well. That removes the language
        // too, which LanguageFun writes back when instHandler runs.
        sharedobj.clear();
        goLabel("inst");
        return;
    }
    show(mc_Indication, true);
    // The overlay's btnPlay shares its name with the title's but gets a different handler, the one
    // that really discards the save.
    armControl(childClip(mc_Indication, "btnPlay"), EventType::Press, "btnPlayclickfun1",
               &gamecontainer::btnPlayclickfun1);
    armControl(childClip(mc_Indication, "btnContinue"), EventType::Press, "btnContinueclickfun",
               &gamecontainer::btnContinueclickfun);
}

void gamecontainer::btnPlayclickfun1(const Event&) {
    disarmControl(childClip(mc_Indication, "btnPlay"), EventType::Press, "btnPlayclickfun1");
    show(mc_Indication, false);
    resets();
    sharedobj.clear();
    goLabel("inst");
}

// Serves the title's continue button and the overlay's alike. It resets nothing, so the game goes
// on with what sharedfun loaded in startHandler.
void gamecontainer::btnContinueclickfun(const Event&) {
    disarmControl(sceneOrRegisteredClip("btnContinue"), EventType::Press, "btnContinueclickfun");
    show(mc_Indication, false);
    goLabel("game");
}

// --- Instructions ----------------------------------------------------------------

void gamecontainer::instHandler() {
    LanguageFun();
    stopbackbtn();
    armPageControls(*this);
}

// Needed on each entry, as backbtnclickfun disarms the button before it leaves for the game.
void gamecontainer::stopbackbtn() {
    auto back = sceneOrRegisteredClip("backbtn");
    if (!back) return;
    back->stop();
    back->setMouseChildren(false);
    armControl(back, EventType::Press, "backbtnclickfun", &gamecontainer::backbtnclickfun);
}

void gamecontainer::backbtnclickfun(const Event&) {
    disarmControl(sceneOrRegisteredClip("backbtn"), EventType::Press, "backbtnclickfun");
    goLabel("game");
}

}  // namespace larkmoor
