/*
 * Clicks named buttons and inventory slots in a running game and checks the label reached, the
 * arrow sounds, the news panel and the items still held. The fixture adds its buttons to the play
 * scene before the game starts, and its tables say which items open a view and which keys retire
 * items. Tests then enter with chosen items, click, and compare; the sound log is cleared after
 * the pick-ups so that counts cover only the navigation under test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "container/tests/play_scene.h"

namespace larkmoor::testing {
namespace {

const char* const kNames[] = {"main2",  "bmain1", "dmain3", "zoom21A", "zoom9", "zoom22",
                              "fzoom9", "Zoom9",  "main6",  "main13",  "other"};

class Navigation : public PlayTest {
  public:
    std::vector<std::string> scenes() const override {
        return {"main1", "main2", "main3", "zoom9", "zoom22", "iner1", "iner2"};
    }
    void SetUp() override {
        PlayTest::SetUp();
        double x = 20;
        // Eleven buttons stand 50 apart, from x 20 to x 520, so that each can be clicked by
        // itself.
        for (const char* name : kNames) {
            h.scene->placeFrom(name, "Btn", "main1", x, 300);
            x += 50;
        }
        h.scene->place("downbtn", "Btn", {"zoom9"}, 20, 400);
        h.scene->place("closeBtn", "Btn", {"iner1", "iner2"}, 20, 400);
    }
    // Items 6 and 7 both open iner1. Key puzzle30 retires item 5, puzzle31 items 3 and 4. The
    // handler counts arrivals in main1, including the return from an inner view.
    GameTables tables() {
        GameTables t = playTables();
        t.innerViewItems = {{"i6", "iner1"}, {"i7", "iner1"}};
        t.retired = {{"puzzle30", {5}}, {"puzzle31", {3, 4}}};
        t.handlers["main1"] = [this](gamecontainer&) { ++roomArrivals; };
        return t;
    }
    // Items fill the slots in the order given: {3, 6} puts item 3 in slot 1 and item 6 in slot 2.
    void enterWith(std::initializer_list<int> items) {
        enter(tables());
        for (int item : items)
            pickUp(item);
        h.sound->clearEvents();
    }
    void clickNamed(const std::string& name) { h.click(g().gameMc->getChildByName(name)); }
    std::string label() { return g().gameMc->currentLabel(); }
    long arrows() {
        auto played = h.sound->played();
        return std::count(played.begin(), played.end(), "arrowsnd");
    }
    // The three news parts must show or hide together. A mismatch fails the test but does not stop
    // it; the answer is the first part's state.
    bool newsShown() {
        const auto& hud = g().hud;
        bool shown = hud.mcNewGameInfo->visible();
        EXPECT_EQ(hud.mcNewGameInfotxt->visible(), shown);
        EXPECT_EQ(hud.bar->visible(), shown);
        return shown;
    }
    int roomArrivals = 0;
};

struct Arrow {
    const char* name;
    const char* from;
    const char* to;
    int sounds;
    bool newsShown;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Arrow& c, std::ostream* out) {
    *out << c.name;
}

class Arrows : public Navigation, public ::testing::WithParamInterface<Arrow> {};

TEST_P(Arrows, TheClickedNameDecidesWhereTheSceneGoes) {
    const Arrow& a = GetParam();
    enterWith({});
    g().goLabel(a.from);
    clickNamed(a.name);
    EXPECT_EQ(label(), a.to);
    EXPECT_EQ(arrows(), a.sounds);
    EXPECT_EQ(newsShown(), a.newsShown);
}

// The clicked name decides, not the label reached: zoom21A and zoom22 both lead to zoom22, but
// only zoom22 hides the news. A letter before "main" is dropped (bmain1 goes to main1), while
// fzoom9 and Zoom9 do nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, Arrows,
    ::testing::Values(
        Arrow{"main2", "main1", "main2", 1, true}, Arrow{"bmain1", "main2", "main1", 1, true},
        Arrow{"dmain3", "main1", "main3", 1, true}, Arrow{"zoom21A", "main1", "zoom22", 1, true},
        Arrow{"zoom9", "main1", "zoom9", 1, false}, Arrow{"zoom22", "main1", "zoom22", 1, false},
        Arrow{"fzoom9", "main1", "main1", 0, true}, Arrow{"Zoom9", "main1", "main1", 0, true},
        Arrow{"main6", "main1", "main1", 1, true},  // a label the scene lacks
        Arrow{"main13", "main1", "main1", 0, true}, Arrow{"other", "main1", "main1", 0, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Navigation, TheBackArrowReturnsShowsTheNewsAndRetiresUsedItems) {
    enterWith({5, 8});
    clickNamed("zoom9");
    // Differs from main1, where the click came from, so the arrival proves that the arrow follows
    // backFrame.
    g().backFrame = "main2";
    g().setKey("puzzle30", 1);
    h.sound->clearEvents();
    clickNamed("downbtn");
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(arrows(), 1);
    EXPECT_TRUE(newsShown());
    EXPECT_EQ(frames(), std::vector<int>{8});
}

TEST_F(Navigation, AnInnerViewItemOpensItsViewAndTheCloseButtonBringsItBack) {
    enterWith({3, 6});
    ASSERT_EQ(roomArrivals, 1);
    h.press(slot(2));
    EXPECT_EQ(label(), "iner1");
    EXPECT_FALSE(slot(2)->visible());
    EXPECT_EQ(g().lastobj, "i2");
    EXPECT_EQ(g().lastFrame, "main1");
    EXPECT_FALSE(newsShown());
    EXPECT_FALSE(h.engine->pointer().dragged());
    // Moves away before the release, so that a drag left running would carry the slot off its home
    // position.
    h.engine->pointer().move({600, 600});
    h.release();
    EXPECT_FALSE(g().clicked);
    EXPECT_EQ(slot(2)->x(), g().posXarray[2]);

    // With item 3 retired, item 6 moves up from slot 2 to slot 1 and must be visible there.
    g().setKey("puzzle31", 1);  // item 3 was used in the view
    clickNamed("closeBtn");
    EXPECT_EQ(label(), "main1");
    EXPECT_EQ(roomArrivals, 2);
    EXPECT_EQ(arrows(), 2);
    EXPECT_TRUE(newsShown());
    EXPECT_EQ(frames(), std::vector<int>{6});
    EXPECT_TRUE(slot(1)->visible());
}

// Item 7 belongs to iner1, so starting in iner2 would reveal a press that still opened its view.
TEST_F(Navigation, AnInnerViewItemPressedInAnInnerViewOnlyHidesTheNews) {
    enterWith({7});
    g().goLabel("iner2");
    h.press(slot(1));
    EXPECT_EQ(label(), "iner2");
    EXPECT_TRUE(slot(1)->visible());
    EXPECT_EQ(g().lastobj, "");
    EXPECT_FALSE(newsShown());
    EXPECT_FALSE(h.engine->pointer().dragged());
    h.release();
    EXPECT_EQ(slot(1)->y(), g().posYarray[1]);
}

TEST_F(Navigation, GameEntryRetiresTheItemsOfUsedKeys) {
    h.start(tables());
    auto& store = g().sharedobj;
    store.write("saved", "saved");
    store.write("labelname", "main2");
    store.write("puzzle31", 1);
    // Slots 1 to 4 hold items 2 to 5. Key puzzle31 removes 3 and 4, the rest close up, and the
    // third saved record becomes empty.
    for (int n = 1; n <= 4; ++n)
        store.write("inven" + std::to_string(n), record(n + 1));  // items 2 to 5
    g().goLabel("game");
    EXPECT_EQ(frames(), (std::vector<int>{2, 5}));
    EXPECT_EQ(stored("inven3"), emptyRecord());
    EXPECT_EQ(label(), "main2");
}

}  // namespace
}  // namespace larkmoor::testing
