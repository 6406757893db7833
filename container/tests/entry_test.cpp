/*
 * Enters the game through its "game" label, as a new or a saved game, and checks the play screen
 * that results: the clock, the HUD, the armed controls, and the pause, sound and like-us panels.
 * Time moves by advancing the engine by hand, so each clock tick falls on an exact millisecond. A
 * saved game is made by writing the store after the start and before the entry, because the entry
 * is what reads it. The last cases tear the input down and enter again, to show that everything is
 * armed once more and that one clock runs.
 */
#include <gtest/gtest.h>

#include "container/settings.h"
#include "container/tests/play_scene.h"

namespace larkmoor::testing {
namespace {

class Entry : public PlayTest {
  public:
    std::vector<std::string> scenes() const override { return {"main1", "main2", "zoom9"}; }
    void SetUp() override {
        PlayTest::SetUp();
        // A picture named like the HUD's clock text: the container never takes it for its own.
        h.scene->place("timeText", "TextBox", {"main1"}, 20, 500);
        // This button in main1 leads to the zoom9 scene; later cases click it to learn whether the
        // scene takes input.
        h.scene->place("zoom9", "Btn", {"main1"}, 20, 300);
    }
    void startSaved(int seconds, const char* label, int fbseen) {
        h.start(playTables());
        auto& store = g().sharedobj;
        store.write("saved", "saved");
        // A null label leaves labelname out of the store, which gives a save that is marked but
        // has no place to resume.
        if (label) store.write("labelname", label);
        store.write("timeCount", seconds);
        store.write("fbseen", fbseen);
    }
    std::string clock() { return g().hud.timeText->text(); }
    MovieClipPtr scene(const char* name) { return g().sceneOrRegisteredClip(name); }
    MovieClipPtr part(const char* panel, const char* name) {
        return scene(panel)->child<MovieClip>(name);
    }
};

TEST_F(Entry, ANewGameShowsTheClockAtZeroAndCountsEverySecond) {
    enter();
    // The entry writes the unpadded 0:0, while each tick writes two digits for both parts, hence
    // 00:01 a second later.
    EXPECT_EQ(clock(), "0:0");
    EXPECT_EQ(g().gameMc->currentLabel(), "main1");
    // One millisecond short of the interval nothing may change; the next one completes it.
    h.engine->advance(999);
    EXPECT_EQ(clock(), "0:0");
    h.engine->advance(1);
    EXPECT_EQ(clock(), "00:01");
    EXPECT_EQ(stored("timeCount"), lark::StoreValue(1));
    EXPECT_EQ(g().sceneOrRegisteredClip("timeText"), nullptr);  // the HUD's text, not the picture
    // Both texts are children of gameMc under the same name, and a lookup by name there returns
    // the picture. Code that wants the clock has to use the pointer kept in hud.
    EXPECT_EQ(g().gameMc->getChildByName("timeText")->name(), "timeText");
    EXPECT_NE(g().gameMc->getChildByName("timeText"), g().hud.timeText);
}

TEST_F(Entry, ASavedGameKeepsTheClockTextUntilTheFirstTick) {
    startSaved(125, "main2", 1);
    // A text the clock could not produce shows whether the entry touches the field; for a saved
    // game it does not.
    g().mcGamePlayUI->child<lark::TextField>("timeText")->setText("as shown");
    g().goLabel("game");
    EXPECT_EQ(g().gameMc->currentLabel(), "main2");
    EXPECT_EQ(clock(), "as shown");
    EXPECT_FALSE(scene("Fbmc")->visible());
    h.engine->advance(1000);
    // 125 saved seconds plus one tick make 126, which is 2 minutes and 6 seconds.
    EXPECT_EQ(clock(), "02:06");
    EXPECT_EQ(stored("timeCount"), lark::StoreValue(126));
}

TEST_F(Entry, ASavedMarkerWithoutAResumeLabelOpensTheFirstRoom) {
    startSaved(0, nullptr, 0);
    // A leftover room name in memory must not be used in place of the label absent from the store.
    g().currentlabel = "main2";
    g().goLabel("game");
    EXPECT_EQ(g().gameMc->currentLabel(), "main1");
}

TEST_F(Entry, GameEntryAssemblesThePlayScreen) {
    h.start(playTables());
    // A leftover way back is set, so that the empty value checked below shows the entry clearing
    // it.
    g().backFrame = "zoom9";
    g().goLabel("game");
    auto& c = g();
    EXPECT_EQ(c.mcGamePlayUI->parent(), scene("mcGamePlayUiContainer").get());
    EXPECT_EQ(c.mcGamePlayUI->x(), 318.25);
    EXPECT_EQ(c.mcGamePlayUI->y(), 136);
    auto zoom = scene("zoomUI");
    ASSERT_EQ(zoom->numChildren(), 1);
    EXPECT_EQ(zoom->childAt(0)->x(), 434.75);
    auto panel = c.gameMc->getChildByName("_soundmc");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, c.soundmc->thisAccess);
    EXPECT_EQ(panel->y(), 473.95);
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(scene("Fbmc")->visible());
    EXPECT_TRUE(c.bgsoundon);
    EXPECT_TRUE(c.effctsound);
    EXPECT_EQ(c.inventaryitemcount, kSlots);
    EXPECT_EQ(c.backFrame, "");
    EXPECT_FALSE(c.gameMc->handCursor());
    // Once entered, these HUD parts are found directly under gameMc, not inside mcGamePlayUI.
    for (const char* name : {"btnMute", "pausebut", "_mcScrollbar", "txtObject", "mcContent"})
        EXPECT_TRUE(c.gameMc->getChildByName(name)) << name;
}

struct Control {
    const char* name;
    // Tells where to look the control up: HUD controls as children of gameMc, the others through
    // the scene lookup.
    bool inHud;
    lark::EventType type;
};

TEST_F(Entry, EveryControlIsArmedOnItsEvent) {
    enter();
    const Control controls[] = {{"btnMute", true, lark::EventType::Click},
                                {"android", true, lark::EventType::Click},
                                {"Larkmoor", false, lark::EventType::Press},
                                {"helpbtn", false, lark::EventType::Press},
                                {"pausebut", true, lark::EventType::Press},
                                {"infrm_btn", false, lark::EventType::Click},
                                {"WalkThroughMc", true, lark::EventType::Click},
                                {"commentMc", true, lark::EventType::Click},
                                {"Larkmoorbtn", true, lark::EventType::Press},
                                {"google_btn", true, lark::EventType::Press},
                                {"facebook_btn", true, lark::EventType::Press},
                                {"twitter_btn", true, lark::EventType::Press}};
    for (const Control& c : controls) {
        auto control = c.inHud ? g().gameMc->child<MovieClip>(c.name) : scene(c.name);
        ASSERT_TRUE(control) << c.name;
        EXPECT_TRUE(control->handCursor()) << c.name;
        EXPECT_TRUE(control->hasEventListener(c.type)) << c.name;
    }
    // Having a listener does not tell what it does, so one control is followed through to the page
    // it opens.
    h.click(g().hud.Larkmoorbtn);
    EXPECT_EQ(h.pages->opened(), std::vector<std::string>{settings::kCategoryPage});
}

TEST_F(Entry, ItsTextsFollowTheLanguageWhereTheyAreShown) {
    h.start(playTables());
    // The language is set ahead of the entry, since the help button and the like-us panel take
    // their text on arrival. The info and sound texts are checked after a click has opened them.
    g().languge = "french";
    g().goLabel("game");
    EXPECT_EQ(scene("helpbtn")->currentFrame(), 2);
    EXPECT_EQ(scene("Fbmc")->child<lark::MovieClip>("txt")->currentFrame(), 2);
    h.click(scene("infrm_btn"));
    EXPECT_EQ(scene("infrm_btn")->child<lark::MovieClip>("inform1")->currentFrame(), 2);
    h.click(g().hud.btnMute);
    for (const char* text : {"musicMc", "effectMc", "_soundmc1"})
        EXPECT_EQ(g().soundmc->thisAccess->child<lark::MovieClip>(text)->currentFrame(), 2) << text;
}

TEST_F(Entry, TheHudShowsTheClockInMinutesAndSeconds) {
    enter();
    const std::pair<int, const char*> cases[] = {{0, "00:00"},    {5, "00:05"},    {59, "00:59"},
                                                 {60, "01:00"},   {754, "12:34"},  {3599, "59:59"},
                                                 {3600, "60:00"}, {6000, "100:00"}};
    for (auto [seconds, text] : cases) {
        // Starting one second early lets a real tick produce the text; for 0 the count begins at
        // -1.
        g().timeCount = seconds - 1;
        h.engine->advance(1000);
        EXPECT_EQ(clock(), text) << seconds;
    }
}

TEST_F(Entry, PauseStopsTheClockAndTheSoundsAndCoversTheScene) {
    enter();
    h.engine->advance(2000);
    // The sound log is emptied first, so that it covers the pause and not the entry.
    h.sound->clearEvents();
    h.press(g().hud.pausebut);
    h.release();
    EXPECT_TRUE(g().pausevar);
    EXPECT_EQ(scene("pauseMc")->currentFrame(), 2);
    EXPECT_EQ(part("pauseMc", "resume1")->currentFrame(), 2);
    EXPECT_TRUE(h.sound->playing().empty());
    // Three seconds pass while paused, and neither the count, the text nor the store may move from
    // 2.
    h.engine->advance(3000);
    EXPECT_EQ(g().timeCount, 2);
    EXPECT_EQ(clock(), "00:02");
    EXPECT_EQ(stored("timeCount"), lark::StoreValue(2));

    // One HUD button and one scene button are clicked, because the pause has to shield both kinds.
    h.click(g().hud.Larkmoorbtn);
    h.click(scene("zoom9"));
    EXPECT_TRUE(h.pages->opened().empty());
    EXPECT_EQ(g().gameMc->currentLabel(), "main1");

    h.click(part("pauseMc", "MC"));
    EXPECT_FALSE(g().pausevar);
    EXPECT_EQ(scene("pauseMc")->currentFrame(), 1);
    EXPECT_EQ(part("pauseMc", "resume1")->currentFrame(), 1);
    EXPECT_EQ(h.sound->playing(), std::vector<std::string>{"soundBg"});
    h.engine->advance(1000);
    EXPECT_EQ(clock(), "00:03");
    // The same click that was ignored during the pause now changes the scene, so the cover is
    // really gone.
    h.click(scene("zoom9"));
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom9");
}

TEST_F(Entry, ResumeWithTheMusicOffLeavesEverythingSilent) {
    enter();
    // The handler is called directly with an empty event to switch the music off. If that failed,
    // the silence below would prove nothing, so the flag is asserted first.
    g().soundmc->bgcontrol({});
    ASSERT_FALSE(g().bgsoundon);
    h.press(g().hud.pausebut);
    h.release();
    h.click(part("pauseMc", "MC"));
    EXPECT_TRUE(h.sound->playing().empty());
    EXPECT_EQ(g().soundmc->bgsoundBtn->currentFrame(), 2);
}

TEST_F(Entry, TheLikeUsPanelIsDismissedForGood) {
    enter();
    h.press(part("Fbmc", "Cbtn"));
    EXPECT_FALSE(scene("Fbmc")->visible());
    // The choice is kept both in memory and in the store, which is how a later entry knows to
    // leave the panel hidden.
    EXPECT_EQ(g().fbseen, 1);
    EXPECT_EQ(stored("fbseen"), lark::StoreValue(1));
    EXPECT_TRUE(h.pages->opened().empty());
}

TEST_F(Entry, TheLikeButtonOpensTheSocialPage) {
    enter();
    h.press(part("Fbmc", "Fb_like"));
    EXPECT_FALSE(scene("Fbmc")->visible());
    EXPECT_EQ(stored("fbseen"), lark::StoreValue(1));
    ASSERT_EQ(h.pages->opened().size(), 1u);
    EXPECT_EQ(h.pages->opened()[0], settings::kSocialPage);
}

TEST_F(Entry, TheInfoButtonOpensAndClosesOnAlternateClicks) {
    enter();
    auto button = scene("infrm_btn");
    for (int expected : {2, 1, 2, 1}) {
        h.click(button);
        EXPECT_EQ(button->currentFrame(), expected);
    }
}

// The teardown removes what the game entry itself armed, under the names it
// armed them by; the next entry arms all of it again.
TEST_F(Entry, TheTeardownSilencesWhatTheEntryArmedAndTheNextEntryArmsItAgain) {
    enter();
    // The item fills slot 1, so there is something to press in each round.
    pickUp(3);
    // Whether each control the teardown names still answers a real pointer.
    auto answers = [this](bool armed) {
        SCOPED_TRACE(armed ? "armed" : "torn down");
        // An armed round ends in zoom9, so each round first goes back to main1, where the zoom9
        // button is.
        g().goLabel("main1");
        h.press(slot(1));
        EXPECT_EQ(g().clicked, armed);
        // After the teardown the press is not taken and clicked stays false. Forcing it to true
        // gives the leave handler something to clear, so a flag still true means that the handler
        // is gone.
        g().clicked = true;  // held, whether or not the press took it
        h.engine->pointer().leave();
        EXPECT_EQ(g().clicked, !armed);
        // Set again for the same reason, this time for the release handler on the stage.
        g().clicked = true;
        h.release();
        EXPECT_EQ(g().clicked, !armed);
        // Without this, a torn-down round would pass on a false hold, and the next round's press
        // would be ignored.
        g().clicked = false;
        h.click(g().hud.btnMute);
        EXPECT_EQ(g().soundmc->thisAccess->visible(), armed);
        // The panel is hidden by hand, so that the next round's check does not see it left open.
        g().soundmc->thisAccess->setVisible(false);
        h.press(g().hud.pausebut);
        h.release();
        EXPECT_EQ(g().pausevar, armed);
        // An armed round has just paused the game; it must resume or the scene click below would
        // be ignored.
        if (g().pausevar) h.click(part("pauseMc", "MC"));
        h.click(scene("zoom9"));
        EXPECT_EQ(g().gameMc->currentLabel(), armed ? "zoom9" : "main1");
    };
    answers(true);
    g().removel();
    answers(false);
    g().goLabel("game");
    answers(true);
}

TEST_F(Entry, AfterTheEndingASecondEntryRunsOneClock) {
    enter();
    playAgain();
    // A clock left over from the first entry would tick as well and bring the count to 2.
    h.engine->advance(1000);
    EXPECT_EQ(g().timeCount, 1);
}

}  // namespace
}  // namespace larkmoor::testing
