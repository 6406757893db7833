// The end of a game: the teardown of clock, sounds and input handlers, the
// ending screen with its star rating, the more-apps panel and play again.
#include <gtest/gtest.h>

#include <algorithm>

#include "container/settings.h"
#include "container/tests/screens_scene.h"

namespace larkmoor {
namespace {

using lark::EventType;

// The bands sit on both sides of each limit: 900 seconds still earns frame 5 and 901 gives 4, then
// every further 60 seconds costs one more, until 1081 and beyond stay at 1.
TEST(StarRating, EachLimitBelongsToTheBetterBand) {
    const std::pair<int, int> cases[] = {{0, 5},    {900, 5},  {901, 4},  {960, 4},  {961, 3},
                                         {1020, 3}, {1021, 2}, {1080, 2}, {1081, 1}, {99999, 1}};
    for (auto [seconds, frame] : cases)
        EXPECT_EQ(gamecontainer::starFrame(seconds), frame) << seconds;
}

// The screens must be built before the start, which arrives in the scene. The address of
// gameArrivals goes into the tables, so the counter has to live as long as the harness uses them.
class Ending : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::buildScreens(*h.scene);
        h.start(testing::screenTables(&gameArrivals));
    }
    gamecontainer& game() { return *h.game; }
    MovieClipPtr clip(std::string_view name) { return game().sceneOrRegisteredClip(name); }
    bool stoppedAllSounds() const {
        const auto& ev = h.sound->events();
        // This searches the whole sound log, so it tells that the sounds were stopped at some
        // point, not when.
        return std::any_of(ev.begin(), ev.end(), [](const lark::SoundEvent& e) {
            return e.kind == lark::SoundEvent::Kind::StopAll;
        });
    }
    // A listener that counts its calls, under the key the game registers it by.
    lark::Listener counting(const char* key, int& calls) {
        // The counter is captured by reference, so it must outlive the clip or stage that holds
        // the listener.
        return lark::Listener::unguarded(key, [&calls](const Event&) { ++calls; });
    }

    testing::Harness h;
    int gameArrivals = 0;
};

TEST_F(Ending, TheTeardownEndsClockSoundsAndPlayInputButKeepsTheItemNames) {
    int ticks = 0, released = 0, left = 0;
    // The teardown finds the clock through id, so the interval has to be stored there. Left
    // running, it would tick three times in the 3000 ms below.
    game().id = game().context().setInterval(
        1000, lark::Slot<>::unguarded("timerfun", [&ticks] { ++ticks; }));
    for (int i = 1; i <= kSlots; ++i) {
        // This scene has not gone through the game entry, so bare clips stand in for the HUD;
        // slots are numbered from 1.
        game().hud.slot[i] = std::make_shared<MovieClip>();
        game().hud.slot[i]->addEventListener(EventType::Press, counting("downFun", ticks));
        game().hud.slot[i]->addEventListener(EventType::Over, counting("mouseOver", ticks));
        game().hud.slot[i]->addEventListener(EventType::Out, counting("mouseOut", ticks));
    }
    game().hud.btnMute = std::make_shared<MovieClip>();
    game().hud.btnMute->addEventListener(EventType::Click, counting("soundActions", ticks));
    game().hud.pausebut = std::make_shared<MovieClip>();
    game().hud.pausebut->addEventListener(EventType::Press, counting("pauseGame", ticks));
    game().gameMc->addEventListener(EventType::Click, counting("zoomFun", ticks));
    game().context().addStageListener(EventType::Release, counting("upFun", released));
    game().context().addStageListener(EventType::PointerLeave, counting("upFun1", left));

    game().removel();
    EXPECT_TRUE(stoppedAllSounds());
    h.engine->advance(3000);
    EXPECT_EQ(ticks, 0);
    // A press, a release and a leave are sent to the stage, where upFun and upFun1 would count
    // them if still registered.
    h.engine->pointer().downAt({5, 5});
    h.engine->pointer().up();
    h.engine->pointer().leave();
    EXPECT_EQ(released, 0);
    EXPECT_EQ(left, 0);
    for (int i = 1; i <= kSlots; ++i) {
        // Pressing a slot is over, but the hover listeners stay so that item names can still be
        // shown.
        EXPECT_FALSE(game().hud.slot[i]->hasEventListener(EventType::Press)) << i;
        EXPECT_TRUE(game().hud.slot[i]->hasEventListener(EventType::Over)) << i;
        EXPECT_TRUE(game().hud.slot[i]->hasEventListener(EventType::Out)) << i;
    }
    EXPECT_FALSE(game().hud.btnMute->hasEventListener(EventType::Click));
    EXPECT_FALSE(game().hud.pausebut->hasEventListener(EventType::Press));
    EXPECT_FALSE(game().gameMc->hasEventListener(EventType::Click));
}

TEST_F(Ending, TheEndingRatesTheTimePlayedThenErasesTheSave) {
    // 1000 seconds falls in the band from 961 to 1020, which shows frame 3.
    game().timeCount = 1000;
    game().languge = "greek";
    game().sharedobj.write("saved", "saved");
    game().sharedobj.write("timeCount", 1000);
    game().setKey("puzzle6", 2);
    // Input is locked and the clip set playing beforehand, so that the checks below show the
    // ending itself unlocking and stopping them.
    game().enablefalse();
    game().play();
    // Earlier steps may already have asked for banners, so only the difference is checked.
    int banners = h.portal->bannerRequests();

    game().goLabel("cong");
    EXPECT_FALSE(game().isPlaying());
    EXPECT_EQ(h.portal->bannerRequests(), banners + 1);
    auto panel = clip("anMc");
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->child<MovieClip>("txt1")->currentLabel(), "greek");
    auto holder = game().gameMc->child<lark::Container>("congUI");
    ASSERT_EQ(holder->numChildren(), 1);
    auto cong = std::dynamic_pointer_cast<MovieClip>(holder->childAt(0));
    ASSERT_TRUE(cong);
    EXPECT_EQ(cong->className(), "fgameCong");
    EXPECT_DOUBLE_EQ(cong->x(), 392.35);
    EXPECT_DOUBLE_EQ(cong->y(), 242.4);
    // The panel's inner clips are also registered by name, which lets the scene lookup find them
    // although they sit inside the new panel.
    EXPECT_EQ(clip("starMc"), cong->child<MovieClip>("starMc"));
    // A rating taken after the reset would see 0 seconds and show frame 5.
    EXPECT_EQ(clip("starMc")->currentFrame(), 3);  // read before the reset
    EXPECT_FALSE(clip("starMc")->isPlaying());
    for (const char* text : {"achivetxt1", "achivetxt2", "achivetxt3"})
        EXPECT_EQ(clip(text)->currentLabel(), "greek") << text;
    EXPECT_TRUE(game().gameMc->mouseEnabled());
    EXPECT_TRUE(game().gameMc->mouseChildren());
    ASSERT_EQ(game().playagnbtn, cong->child<MovieClip>("playagnbtn"));
    EXPECT_TRUE(game().playagnbtn->handCursor());
    EXPECT_TRUE(stoppedAllSounds());
    EXPECT_EQ(game().timeCount, 0);
    EXPECT_EQ(game().key("puzzle6"), 0);
    EXPECT_EQ(game().currentlabel, "main1");
    // Everything is erased, the marker of a saved game included, so nothing is left to continue.
    EXPECT_TRUE(game().sharedobj.keys().empty());

    // The panel's buttons must keep working after the teardown has removed the play input.
    h.click(cong->child<MovieClip>("android"));
    EXPECT_EQ(h.pages->opened(), std::vector<std::string>{testing::screenSettings().storeAppsPage});
}

TEST_F(Ending, AStoreLinkAsksForABannerClosesThePanelAndPlayAgainStillWorks) {
    game().languge = "dutch";
    game().goLabel("cong");
    int banners = h.portal->bannerRequests();
    h.press(clip("anMc")->child<MovieClip>("linkbtn2"));
    h.release();
    EXPECT_EQ(h.portal->bannerRequests(), banners + 1);
    EXPECT_FALSE(clip("anMc")->visible());
    EXPECT_EQ(h.pages->opened(), std::vector<std::string>{settings::kOtherApp2});

    // The ending has already emptied the store, so a value is written again to give play again
    // something to erase.
    game().sharedobj.write("timeCount", 5);  // play again clears once more
    h.click(game().playagnbtn);
    EXPECT_EQ(game().gameMc->currentLabel(), "start");
    EXPECT_FALSE(game().gameMc->isPlaying());
    EXPECT_FALSE(game().sharedobj.read("timeCount"));
    // With no save left, the start screen hides the continue button and offers the languages
    // instead.
    EXPECT_FALSE(clip("btnContinue")->visible());
    EXPECT_TRUE(clip("mcLang")->visible());
    // The choice of Dutch is dropped too: the language is English again and its button l1 shows
    // frame 2.
    EXPECT_EQ(game().languge, "english");
    EXPECT_EQ(clip("mcLang")->child<MovieClip>("l1")->currentFrame(), 2);
}

TEST_F(Ending, EachArrivalAddsAPanelAndReopensTheMoreAppsPanel) {
    game().goLabel("cong");
    h.press(clip("anMc")->child<MovieClip>("btnClose"));
    h.release();
    EXPECT_FALSE(clip("anMc")->visible());
    // Holding the first button keeps it alive, so the second cannot be given the same address and
    // the comparison below means something.
    auto first = game().playagnbtn;
    game().goLabel("start");
    game().goLabel("cong");
    EXPECT_TRUE(clip("anMc")->visible());
    EXPECT_NE(game().playagnbtn, first);
    // The shared name follows the newest panel, so a lookup does not return the button of the
    // earlier visit.
    EXPECT_EQ(clip("playagnbtn"), game().playagnbtn);
    EXPECT_TRUE(h.pages->opened().empty());
}

TEST_F(Ending, AnEndingWithoutItsPanelsStillErasesTheSave) {
    // This separate game has the cong label but none of the panels. Erasing the save and unlocking
    // input must not depend on finding them.
    testing::Harness bare;
    bare.scene->label("cong");
    bare.start(testing::minimalTables());
    bare.game->sharedobj.write("saved", "saved");
    bare.game->enablefalse();
    bare.game->goLabel("cong");
    EXPECT_FALSE(bare.game->playagnbtn);
    EXPECT_TRUE(bare.game->gameMc->mouseEnabled());
    EXPECT_TRUE(bare.game->sharedobj.keys().empty());
}

}  // namespace
}  // namespace larkmoor
