// The intro, title and instructions screens: the language panel, Play and
// Continue with and without a saved game, the confirmation overlay, and the
// text clips that follow the language.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "container/tests/screens_scene.h"

namespace larkmoor {
namespace {

// Gives each test a fresh harness, scene and arrival counter. A test prepares the store if it
// needs a save, jumps to a label, then works the controls and reads back the label, the store and
// the overlay.
class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene must be complete before start, which takes the tables and brings up the game
        // on it.
        testing::buildScreens(*h.scene);
        h.start(testing::screenTables(&gameArrivals));
    }
    gamecontainer& game() { return *h.game; }
    MovieClipPtr clip(std::string_view name) { return game().sceneOrRegisteredClip(name); }
    // Looks in the overlay of the latest title visit, so the title must have been visited first;
    // before that there may be no overlay to search.
    MovieClipPtr overlayChild(std::string_view name) {
        return game().mc_Indication->child<MovieClip>(name);
    }
    // Writes straight to the store, as if an earlier run had saved. The title reads it on arrival,
    // so call this before the jump to "start". "saved" marks that a save exists, "labelname" comes
    // back as currentlabel, and puzzle6 stands for the restored keys.
    void saveAGame() {
        game().sharedobj.write("saved", "saved");
        game().sharedobj.write("labelname", "zoom7");
        game().sharedobj.write("puzzle6", 2);
    }
    std::string label() { return game().gameMc->currentLabel(); }
    int frameOf(const MovieClipPtr& textClip, std::string_view language) {
        return textClip->frameOfLabel(language);
    }
    // The language buttons that show frame 2.
    std::vector<int> selectedButtons() {
        std::vector<int> out;
        for (int n = 1; n <= 20; ++n)
            if (clip("mcLang")->child<MovieClip>("l" + std::to_string(n))->currentFrame() == 2)
                out.push_back(n);
        return out;
    }

    testing::Harness h;
    int gameArrivals = 0;
};

TEST_F(Screens, TheIntroAsksForABannerLinksItsLogoAndPlaysIntoTheTitle) {
    // Counts from here, since starting the harness may already have asked for banners.
    int banners = h.portal->bannerRequests();
    game().goLabel("add");
    EXPECT_EQ(h.portal->bannerRequests(), banners + 1);
    h.press(clip("Larkmoor"));
    h.release();
    EXPECT_EQ(h.pages->opened(), std::vector<std::string>{testing::screenSettings().introPage});
    EXPECT_EQ(label(), "add");
    // Long enough for the intro to reach its end, which moves the timeline to the title, where it
    // must stand still.
    h.engine->advance(500);
    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(game().gameMc->isPlaying());
}

TEST_F(Screens, TheTitleWithoutASaveOpensThePanelInEnglishAndOffersPlayOnly) {
    // Both values are set up to be thrown away: a title visit without a save returns to English
    // and clears the keys.
    game().languge = "korean";
    game().setKey("puzzle6", 3);  // a key without the saved marker: no saved game
    game().goLabel("start");
    EXPECT_EQ(game().languge, "english");
    EXPECT_TRUE(clip("mcLang")->visible());
    EXPECT_TRUE(clip("Titlecontinue")->visible());
    EXPECT_EQ(clip("Titlecontinue")->currentFrame(), 1);
    EXPECT_EQ(selectedButtons(), std::vector<int>{1});
    EXPECT_FALSE(clip("btnContinue")->visible());
    EXPECT_EQ(game().key("puzzle6"), 0);
    ASSERT_TRUE(game().mc_Indication);
    EXPECT_FALSE(game().mc_Indication->visible());
    EXPECT_EQ(game().mc_Indication->x(), 404);
    EXPECT_EQ(game().mc_Indication->y(), 213);
    EXPECT_EQ(clip("mc_Indication"), game().mc_Indication);
    EXPECT_FALSE(clip("btnPlay")->mouseChildren());
}

TEST_F(Screens, ALanguageButtonSelectsAndStoresItsLanguage) {
    game().goLabel("start");
    h.click(clip("mcLang")->child<MovieClip>("l18"));
    EXPECT_EQ(game().languge, "chineses");
    // Checks the store as well as the field, because a choice must be kept at the click and not
    // first when the panel closes.
    EXPECT_EQ(*game().sharedobj.read("languge")->as<std::string>(), "chineses");
    EXPECT_EQ(clip("Titlecontinue")->currentFrame(), 18);
    EXPECT_EQ(selectedButtons(), std::vector<int>{18});
    h.click(clip("mcLang")->child<MovieClip>("l1"));
    EXPECT_EQ(game().languge, "english");
    EXPECT_EQ(selectedButtons(), std::vector<int>{1});
    EXPECT_EQ(clip("Titlecontinue")->currentFrame(), 1);
    // Only a button named l1 to l20 selects a language.
    lark::Event onPanel{lark::EventType::Click, clip("mcLang"), clip("mcLang"), {}};
    game().selectLanguageFun(onPanel);
    EXPECT_EQ(game().languge, "english");
}

TEST_F(Screens, TitlecontinueClosesThePanelAndTurnsTheTitleTexts) {
    game().goLabel("start");
    auto btnPlay = clip("btnPlay");
    h.click(clip("mcLang")->child<MovieClip>("l5"));
    EXPECT_EQ(btnPlay->currentFrame(), 1);  // not before the panel is closed
    h.click(clip("Titlecontinue"));
    EXPECT_FALSE(clip("mcLang")->visible());
    EXPECT_FALSE(clip("Titlecontinue")->visible());
    // The first three texts stand on the title and the last three in the overlay, which is still
    // hidden but must already be turned. German is fifth in the list, so each should show frame 5.
    for (const auto& text :
         {btnPlay, clip("btnContinue"), clip("mcMoreGames"), overlayChild("lang1"),
          overlayChild("btnPlay"), overlayChild("btnContinue")})
        EXPECT_EQ(text->currentFrame(), frameOf(text, "german")) << text->name();
    EXPECT_EQ(*game().sharedobj.read("languge")->as<std::string>(), "german");
}

TEST_F(Screens, ALanguageChosenWithoutTitlecontinueReachesTheInstructions) {
    game().goLabel("start");
    h.click(clip("mcLang")->child<MovieClip>("l4"));
    // Play is pressed with the panel still open, so the title's texts were never turned. The
    // instructions must take the language from the game on their own arrival.
    h.press(clip("btnPlay"));
    h.release();
    ASSERT_EQ(label(), "inst");
    for (const char* name : {"backbtn", "inst1", "inst2"})
        EXPECT_EQ(clip(name)->currentFrame(), frameOf(clip(name), "french")) << name;
    EXPECT_FALSE(clip("backbtn")->mouseChildren());
    h.press(clip("backbtn"));
    h.release();
    EXPECT_EQ(label(), "game");
    EXPECT_EQ(gameArrivals, 1);
}

TEST_F(Screens, PlayWithoutASaveResetsClearsTheStoreAndShowsTheInstructions) {
    // Leaves something in the store without the saved marker: Play must treat this as no save and
    // still clear it away.
    game().sharedobj.write("timeCount", 30);
    game().goLabel("start");
    h.press(clip("btnPlay"));
    h.release();
    EXPECT_EQ(label(), "inst");
    // Only the language the instructions wrote is left.
    EXPECT_EQ(game().sharedobj.keys(), std::vector<std::string>{"languge"});
    EXPECT_FALSE(game().mc_Indication->visible());
}

// Play over a save only opens the overlay; the save is erased by the overlay's own Play button,
// which then leads to the instructions.
TEST_F(Screens, PlayOverASaveAsksFirstAndNewGameErasesTheSave) {
    saveAGame();
    game().goLabel("start");
    EXPECT_TRUE(clip("btnContinue")->visible());
    EXPECT_EQ(game().key("puzzle6"), 2);
    EXPECT_EQ(game().currentlabel, "zoom7");
    h.press(clip("btnPlay"));
    h.release();
    EXPECT_TRUE(game().mc_Indication->visible());
    EXPECT_EQ(label(), "start");
    // Play answers once per visit: the overlay stays until one of its buttons.
    EXPECT_FALSE(clip("btnPlay")->hasEventListener(lark::EventType::Press));
    h.press(clip("btnPlay"));
    h.release();
    EXPECT_TRUE(game().mc_Indication->visible());

    h.press(overlayChild("btnPlay"));
    h.release();
    EXPECT_EQ(label(), "inst");
    EXPECT_FALSE(game().mc_Indication->visible());
    EXPECT_EQ(game().key("puzzle6"), 0);
    EXPECT_EQ(game().sharedobj.keys(), std::vector<std::string>{"languge"});
    // Returns to the title to show that the save is gone from the store too: a leftover marker
    // would bring Continue back.
    game().goLabel("start");
    EXPECT_FALSE(clip("btnContinue")->visible());
}

TEST_F(Screens, ContinueFromTheTitleOrTheOverlayEntersTheGame) {
    saveAGame();
    game().goLabel("start");
    auto title = clip("btnContinue");
    h.press(title);
    h.release();
    EXPECT_EQ(label(), "game");
    EXPECT_EQ(gameArrivals, 1);
    EXPECT_EQ(game().key("puzzle6"), 2);
    // The title's Continue answers once per visit.
    EXPECT_FALSE(title->hasEventListener(lark::EventType::Press));

    game().goLabel("start");
    // Fetched again so that the check after the overlay's press looks at the button of this visit,
    // not the one of the first.
    title = clip("btnContinue");
    h.press(clip("btnPlay"));
    h.release();
    h.press(overlayChild("btnContinue"));
    h.release();
    EXPECT_FALSE(title->hasEventListener(lark::EventType::Press)) << "the overlay's disarms it too";
    EXPECT_EQ(label(), "game");
    EXPECT_EQ(gameArrivals, 2);
    EXPECT_FALSE(game().mc_Indication->visible());
    EXPECT_TRUE(game().sharedobj.read("saved"));  // Continue keeps the save
}

// A saved marker whose stored value cannot be read is still a saved game: the
// title offers Continue, and the rest of the save is restored.
TEST_F(Screens, AnUnreadableSavedMarkerStillOffersContinue) {
    // Must come first: the UPDATE below changes an existing row, and SQLite reports success even
    // when it matches none, so without the save the test would damage nothing and not notice.
    saveAGame();
    // Edits the store's file through a second connection, since a write through the game would
    // store a readable value. It is closed before the title reads the store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(game().sharedobj.file().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE entries SET value = '[tr' WHERE key = 'saved'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    game().goLabel("start");
    EXPECT_TRUE(clip("btnContinue")->visible());
    EXPECT_EQ(game().key("puzzle6"), 2);
    EXPECT_EQ(game().currentlabel, "zoom7");
}

TEST_F(Screens, EachTitleVisitAddsAFreshOverlayAndLeavesTheOldOneHidden) {
    saveAGame();
    game().goLabel("start");
    // Holds on to the first overlay, because the next visit points mc_Indication at a new one.
    auto first = game().mc_Indication;
    h.press(clip("btnPlay"));
    h.release();
    ASSERT_TRUE(first->visible());
    h.press(first->child<MovieClip>("btnContinue"));
    h.release();
    game().goLabel("start");
    EXPECT_NE(game().mc_Indication, first);
    EXPECT_EQ(clip("mc_Indication"), game().mc_Indication);
    EXPECT_FALSE(first->visible());
    // The old overlay is hidden but not removed, so overlays gather on the timeline and a search
    // by name must find the newest.
    EXPECT_EQ(first->parent(), game().gameMc.get());
    // Controls armed again answer once: one press, one page.
    h.press(clip("Larkmoorbtn"));
    h.release();
    // The title was entered twice, so a handler added twice would open two pages for this one
    // press.
    EXPECT_EQ(h.pages->opened().size(), 1u);
}

TEST_F(Screens, WithoutItsLibraryPanelTheTitleStillWorks) {
    // A harness of its own without buildScreens, so the library has no fgameIndicationUI and no
    // overlay can be made. Arriving at the title and pressing Play must cope with the null
    // mc_Indication.
    testing::Harness bare;
    bare.scene->label("start");
    bare.scene->place("btnPlay", "Button", {"start"});
    bare.start(testing::minimalTables());
    bare.game->goLabel("start");
    EXPECT_FALSE(bare.game->mc_Indication);
    bare.press(bare.game->sceneOrRegisteredClip("btnPlay"));
    bare.release();
    EXPECT_EQ(bare.game->gameMc->currentLabel(), "start");  // no "inst": no jump
}

}  // namespace
}  // namespace larkmoor
