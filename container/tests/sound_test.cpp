/*
 * Drives the sound panel through its controls and checks the game's music and effects against the
 * sound events recorded by the harness and the list of sounds still playing. Tests enter play
 * first, which starts the music and sets up the panel. The panel's switches flip the game's
 * bgsoundon and effctsound, and while the panel is open a passing frame turns the knob's position
 * into volumse. Tests therefore let time advance after a drag, and clear the recorded events
 * before a step whose own events they count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "container/tests/play_scene.h"

namespace larkmoor::testing {
namespace {

using Kind = lark::SoundEvent::Kind;

class Sound : public PlayTest {
  public:
    soundMc& panel() { return *g().soundmc; }
    // Opens the panel through the HUD's sound button and lets a frame pass.
    void open() {
        h.click(g().hud.btnMute);
        h.engine->advance(50);
    }
    // Filters what was recorded since the last clearEvents, in the order it happened.
    std::vector<lark::SoundEvent> events(Kind kind) {
        std::vector<lark::SoundEvent> out;
        for (const auto& e : h.sound->events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    // Gives the pointer position, in global coordinates, that puts the knob at x on the slider.
    // The 20 is the offset from the knob's origin to the point where it is held, so a drag to
    // knobAt(113) leaves the knob at 113.
    lark::Point knobAt(double x) {
        auto slider = panel().volumeslider;
        return slider->localToGlobal({x + 20, 20});
    }
    void dragKnobTo(double x) {
        h.press(panel().knob);
        h.engine->pointer().move(knobAt(x));
        h.release();
        // The volume follows the knob on a frame, not on the release, so one has to pass before a
        // test reads it.
        h.engine->advance(50);
    }
};

TEST_F(Sound, GameEntryStartsTheMusicAtFullVolumeAndHidesThePanel) {
    enter();
    auto plays = events(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "soundBg");
    EXPECT_EQ(plays[0].loops, lark::kLoopForever);
    EXPECT_EQ(plays[0].volume, 1);
    EXPECT_FALSE(panel().thisAccess->visible());
    // The track starts at 13 and is 200 long, so 213 is its far end and stands for full volume.
    EXPECT_EQ(panel().knob->x(), 213);
    EXPECT_EQ(panel().bounds.x, 13);
    EXPECT_EQ(panel().bounds.width, 200);
    EXPECT_EQ(panel().bgsoundBtn->currentFrame(), 1);
    EXPECT_EQ(panel().effectsoundBtn->currentFrame(), 1);
}

TEST_F(Sound, EffectsPlayOnceAtTheVolumeOnlyWhileSwitchedOn) {
    enter();
    h.sound->clearEvents();
    g().volumse = 0.4;
    g().playsound("click");
    // An unknown name must be ignored without an event; the single play counted below proves it.
    g().playsound("no such sound");
    auto plays = events(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "click");
    EXPECT_EQ(plays[0].loops, 1);
    EXPECT_DOUBLE_EQ(plays[0].volume, 0.4);

    open();
    h.click(panel().effectsoundBtn);
    EXPECT_FALSE(g().effctsound);
    EXPECT_EQ(panel().effectsoundBtn->currentFrame(), 2);
    // Cleared after the switch is clicked, so that the empty list below speaks only for the
    // playsound call that follows.
    h.sound->clearEvents();
    g().playsound("click");
    EXPECT_TRUE(h.sound->events().empty());
    // The click of a moment ago plays on, and the music with it.
    EXPECT_EQ(h.sound->playing(), (std::vector<std::string>{"soundBg", "click"}));
    h.click(panel().effectsoundBtn);
    EXPECT_EQ(panel().effectsoundBtn->currentFrame(), 1);
}

TEST_F(Sound, TheMusicSwitchStopsEverySoundAndRestartsTheLoop) {
    enter();
    open();
    g().playsound("slide");
    h.click(panel().bgsoundBtn);
    EXPECT_FALSE(g().bgsoundon);
    EXPECT_TRUE(h.sound->playing().empty());
    EXPECT_EQ(panel().bgsoundBtn->currentFrame(), 2);

    // Changed while the music is off, to show that the restarted loop takes the current volume and
    // not the one it had when stopped.
    g().volumse = 0.25;
    h.sound->clearEvents();
    h.click(panel().bgsoundBtn);
    auto plays = events(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "soundBg");
    EXPECT_DOUBLE_EQ(plays[0].volume, 0.25);
    EXPECT_EQ(panel().bgsoundBtn->currentFrame(), 1);
}

TEST_F(Sound, TheKnobSetsTheVolumeOfTheMusicAtOnce) {
    enter();
    open();
    EXPECT_TRUE(panel().thisAccess->visible());
    EXPECT_EQ(g().volumse, 1);  // the knob starts 200 along its track
    // The volume is (x - 13) / 200 with x held to the track: -50 stops at 13 and gives 0, 113
    // gives 100 / 200 = 0.5, and 400 stops at 213 and gives 1.
    for (auto [x, volume] : {std::pair{-50.0, 0.0}, {113.0, 0.5}, {400.0, 1.0}}) {
        h.sound->clearEvents();
        dragKnobTo(x);
        EXPECT_DOUBLE_EQ(g().volumse, volume) << x;
        auto changes = events(Kind::Volume);
        // Ends the test if nothing was recorded, because back() on an empty vector is undefined.
        // The last event counts, since a drag may raise several.
        ASSERT_FALSE(changes.empty()) << x;
        EXPECT_DOUBLE_EQ(changes.back().volume, volume) << x;
    }
}

TEST_F(Sound, AReleaseOutsideThePanelLeavesTheKnobOnThePointer) {
    enter();
    open();
    h.press(panel().knob);
    // This point lies off the panel, so the release does not reach it and the drag goes on; the
    // knob still follows the next move until a release over the panel ends it.
    h.engine->pointer().move({100, 100});
    h.release();
    EXPECT_EQ(h.engine->pointer().dragged(), panel().knob);
    h.engine->pointer().move(knobAt(113));
    EXPECT_EQ(panel().knob->x(), 113);
    h.release();
    EXPECT_FALSE(h.engine->pointer().dragged());
}

TEST_F(Sound, AHiddenPanelLeavesTheVolumeAlone) {
    enter();
    // Halfway along the track, which would give 0.5 if the frame handler also read the knob while
    // the panel is hidden.
    panel().knob->setX(113);
    h.engine->advance(100);
    EXPECT_EQ(g().volumse, 1);
}

TEST_F(Sound, CloseKeepsTheMusicAndTheSettings) {
    enter();
    open();
    dragKnobTo(113);
    h.click(panel()._closeBtn);
    EXPECT_FALSE(panel().thisAccess->visible());
    EXPECT_DOUBLE_EQ(g().volumse, 0.5);
    EXPECT_EQ(h.sound->playing(), std::vector<std::string>{"soundBg"});
}

TEST_F(Sound, ANewGameStartsWithEverythingOnAtFullVolume) {
    enter();
    open();
    dragKnobTo(0);
    h.click(panel().effectsoundBtn);
    h.click(panel().bgsoundBtn);
    // Wipes the game as a new start does: timeline, then state, then store. The way through main2
    // makes the jump to "game" an arrival from another label.
    g().removel();
    g().resets();
    g().sharedobj.clear();
    h.sound->clearEvents();
    g().goLabel("main2");
    g().goLabel("game");
    EXPECT_TRUE(g().bgsoundon);
    EXPECT_TRUE(g().effctsound);
    EXPECT_EQ(g().volumse, 1);
    EXPECT_EQ(panel().knob->x(), 213);
    EXPECT_EQ(h.sound->playing(), std::vector<std::string>{"soundBg"});
}

TEST_F(Sound, APanelLeftOpenStillClosesAfterPlayAgain) {
    enter();
    open();
    // Keeps the first panel and its close button, because playing again points soundmc at new
    // ones. The old button must hide its own panel, not the current one.
    auto earlier = panel().thisAccess;
    auto earlierClose = panel()._closeBtn;
    playAgain();
    ASSERT_NE(panel().thisAccess, earlier);
    ASSERT_TRUE(earlier->visible());
    h.click(earlierClose);
    EXPECT_FALSE(earlier->visible());
    EXPECT_FALSE(panel().thisAccess->visible());
}

TEST_F(Sound, ARemovedPanelDropsItsHandlers) {
    enter();
    // Holding the view keeps it alive after its removal, so its listeners can still be asked
    // about. A frame handler left behind would go on setting the volume from a panel no longer on
    // the scene.
    auto view = panel().thisAccess;
    view->parent()->removeChild(view.get());
    for (const auto& control : {panel().bgsoundBtn, panel().effectsoundBtn, panel()._closeBtn})
        EXPECT_FALSE(control->hasEventListener(lark::EventType::Click));
    EXPECT_FALSE(view->hasEventListener(lark::EventType::EnterFrame));
    EXPECT_FALSE(panel().knob->hasEventListener(lark::EventType::Press));
}

}  // namespace
}  // namespace larkmoor::testing
