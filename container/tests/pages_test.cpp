// The pages the games open: each control's page, the share pages with the
// game's page as one encoded field, and one page per press however often a
// screen arms its controls.
#include <gtest/gtest.h>

#include "container/settings.h"
#include "container/tests/screens_scene.h"

namespace larkmoor {
namespace {

class Pages : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::buildScreens(*h.scene);
        h.start(testing::screenTables(&gameArrivals));
    }
    // Releases at once, so that the next press starts with the pointer up. The name is looked up
    // anew on each call, as the screen may have changed.
    void pressOn(std::string_view name) {
        h.press(h.game->sceneOrRegisteredClip(name));
        h.release();
    }
    // The pages opened since the last call.
    std::vector<std::string> opened() {
        // `seen` counts the log entries already handed out: after three pages the next call starts
        // at index 3. This relies on the log only growing; were it cleared, `seen` would have to
        // return to 0.
        const auto& all = h.pages->opened();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    testing::Harness h;
    int gameArrivals = 0;
    std::size_t seen = 0;
};

// The game page below holds "?", "&" and "=" of its own, the title a blank.
constexpr const char* kEncodedGamePage =
    "https%3A%2F%2Fwww.larkmoor-games.example%2Fplay.php%3Fgames%26id%3D42%26game%3Dfern-hollow";

TEST_F(Pages, ShareButtonsSendTheWholeGamePageAsOneEncodedField) {
    const std::string page = kEncodedGamePage;
    // Encoding keeps the game page's own "&" from ending the field early. In the Facebook address
    // the one bare "&" starts the title field, whose blank becomes %20.
    const std::vector<std::string> expected{
        "https://plus.google.com/share?url=" + page,
        "https://www.facebook.com/sharer.php?u=" + page + "&t=Fern%20Hollow",
        "https://twitter.com/home?status=" + page,
    };
    for (const char* label : {"start", "inst"}) {
        h.game->goLabel(label);
        for (const char* button : {"google_btn", "facebook_btn", "twitter_btn"})
            pressOn(button);
        // Taking the pages after each screen makes the second screen prove its own three, in the
        // order pressed.
        EXPECT_EQ(opened(), expected) << label;
    }
}

TEST_F(Pages, EachHandlerOpensItsGamesPageOrTheSharedOne) {
    const GameSettings s = testing::screenSettings();
    struct Case {
        void (gamecontainer::*handler)(const Event&);
        std::string page;
    };
    // Four pages come from the game's own settings and three are shared constants, so a handler
    // that mixes up the two sources fails here.
    const Case cases[] = {
        {&gamecontainer::moregameclickfun2, s.introPage},
        {&gamecontainer::moregameclickfun, settings::kCategoryPage},
        {&gamecontainer::moregameclickfun1, settings::kOtherApp1},
        {&gamecontainer::androidfun, s.storeAppsPage},
        {&gamecontainer::helpfun, settings::kHelpPage},
        {&gamecontainer::WalkThroughfun, s.WalkThrough_url},
        {&gamecontainer::commentfun, s.blogPage},
    };
    // The handlers are called directly, with no target in the event, so they must work without
    // reading one.
    lark::Event e{lark::EventType::Press, nullptr, nullptr, {}};
    for (const Case& c : cases) {
        (h.game.get()->*c.handler)(e);
        // Compares the whole list, so a handler that opens a second page fails too.
        EXPECT_EQ(opened(), std::vector<std::string>{c.page});
    }
    EXPECT_EQ(h.game->currentlabel, "main1");  // a page changes no state
    EXPECT_TRUE(h.game->sharedobj.keys().empty());
}

TEST_F(Pages, ThePortalLinkOpensTheCategoryPageOncePerPressOnEveryScreen) {
    // The return to "start" arms its controls a second time; a listener added twice would open two
    // pages for one press.
    for (const char* label : {"start", "inst", "start"}) {
        h.game->goLabel(label);
        pressOn("Larkmoorbtn");
        EXPECT_EQ(opened(), std::vector<std::string>{settings::kCategoryPage}) << label;
    }
    pressOn("mcMoreGames");
    h.click(h.game->sceneOrRegisteredClip("android"));
    // Both presses are collected in one call, which checks their order as well.
    EXPECT_EQ(opened(), (std::vector<std::string>{settings::kCategoryPage,
                                                  testing::screenSettings().storeAppsPage}));
}

}  // namespace
}  // namespace larkmoor
