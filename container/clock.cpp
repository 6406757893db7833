// The game clock (one tick a second while not paused, saved on every tick) and
// the pause panel with its resume.
#include "container/gamecontainer.h"
#include "container/sound_mc.h"

namespace larkmoor {

namespace {
constexpr double kTickMs = 1000;

std::string twoDigits(int part) {
    std::string s = std::to_string(part);
    return s.size() == 1 ? "0" + s : s;
}
}  // namespace

// Keeps the timer's id so removel() can clear it. Only a game without a save resets the display
// here; otherwise the text waits for the first tick.
void gamecontainer::interaction() {
    id = context_.setInterval(kTickMs, lark::slot(this, &gamecontainer::timerfun));
    if (!savedGame() && hud.timeText) hud.timeText->setText("0:0");
    armControl(hud.btnMute, lark::EventType::Click, "soundActions", &gamecontainer::soundActions);
    armControl(hud.pausebut, lark::EventType::Press, "pauseGame", &gamecontainer::pauseGame);
}

void gamecontainer::timerfun() {
    if (pausevar) return;
    ++timeCount;
    sharedobj.write("timeCount", timeCount);
    // Both parts are padded, so a timeCount of 65 shows 01:05. There is no hours part: 6000 shows
    // 100:00.
    sec = twoDigits(timeCount % 60);
    min = twoDigits(timeCount / 60);
    if (hud.timeText) hud.timeText->setText(min + ":" + sec);
}

void gamecontainer::pauseGame(const Event&) {
    // Set before the panel is looked up, so timerfun() stops counting even when there is no
    // pauseMc.
    pausevar = true;
    auto panel = sceneOrRegisteredClip("pauseMc");
    if (panel) {
        panel->gotoAndStop(2);
        if (panel->currentFrame() == 2)
            if (auto resume = panel->child<MovieClip>("resume1")) resume->gotoAndStop(2);
    }
    context_.stopAllSounds();
    if (!panel) return;
    armControl(panel->child<MovieClip>("MC"), lark::EventType::Click, "resetpause",
               &gamecontainer::resetpause);
    // The panel goes above everything in the scene, the HUD included, and a
    // cover under its art takes every press but the resume area's.
    if (!pauseCover && gameMc) {
        // The index must be read before addChild moves the panel to the top, since resetpause()
        // puts it back there. A second press while paused finds pauseCover set and skips this
        // block, which keeps the stored index.
        pauseLayer_ = gameMc->childIndex(panel.get());
        gameMc->addChild(panel);
        pauseCover = std::make_shared<lark::Sprite>();
        // Stage corners in the panel's own coordinates, so the cover spans the stage wherever the
        // panel sits.
        lark::Point from = panel->globalToLocal({0, 0});
        lark::Point to = panel->globalToLocal({context_.stageWidth(), context_.stageHeight()});
        lark::Graphic area;
        area.box = lark::Rect::of(from.x, from.y, to.x - from.x, to.y - from.y);
        pauseCover->setGraphics({area});
        panel->addChildAt(pauseCover, 0);
    }
}

void gamecontainer::resetpause(const Event&) {
    auto panel = sceneOrRegisteredClip("pauseMc");
    if (panel) {
        if (auto resume = panel->child<MovieClip>("resume1")) resume->gotoAndStop(1);
        disarmControl(panel->child<MovieClip>("MC"), lark::EventType::Click, "resetpause");
        panel->gotoAndStop(1);
        if (pauseCover) panel->removeChild(pauseCover.get());
        if (gameMc && pauseLayer_ >= 0) gameMc->addChildAt(panel, pauseLayer_);
    }
    // Clearing the cover lets the next pause build one again. This part runs without a panel too,
    // so the clock still resumes.
    pauseCover.reset();
    pauseLayer_ = -1;
    soundreset();
}

void gamecontainer::soundreset() {
    pausevar = false;
    if (soundmc) soundmc->Soundinit();
}

}  // namespace larkmoor
