/*
 * Checks the inventory column on the virtual clock: items flying into slots, slots closing up
 * after an item is used, saved records, hover text and scrolling. The tests enter the game scene,
 * act through the container or the pointer, advance the clock by set amounts and compare the slots
 * on screen with the placed flags and the store. Slots count from 1, and a slot's current frame is
 * the number of the item it shows. Several tests clear the store just before the step under test,
 * so that what they then find there was written by that step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "container/tests/play_scene.h"

namespace larkmoor::testing {
namespace {

class Inventory : public PlayTest {
  protected:
    // Picks up in the order given, so in an empty inventory the nth item ends in slot n.
    void fill(std::initializer_list<int> items) {
        for (int item : items)
            pickUp(item);
    }
    // The scene counts as locked while its children take no mouse input, as during a fly-in.
    bool locked() { return !g().gameMc->mouseChildren(); }
};

TEST_F(Inventory, FlyInLandsInTheFirstFreeSlotAndSavesOnlyWhenItLands) {
    // A scene clip with the flyer's name and a reduced scale: the flight must put it back to 1
    // before it starts.
    h.scene->placeFrom("_tween1", "Slot", "game").scaleX = 0.3;
    enter();
    fill({5, 6});
    g().sharedobj.clear();
    h.engine->pointer().move({200, 300});
    ASSERT_TRUE(g().clickFunction(12, "puzzle12", 1));
    auto flyer = g().sceneOrRegisteredClip("_tween1");
    ASSERT_TRUE(flyer);
    EXPECT_EQ(flyer->currentFrame(), 12);
    EXPECT_EQ(flyer->scaleX(), 1);
    // The last child is drawn above its siblings, so the flyer passes over the rest of the scene.
    EXPECT_EQ(g().gameMc->childAt(g().gameMc->numChildren() - 1), flyer);
    EXPECT_TRUE(locked());
    // The flight takes 800 ms. At 700 nothing may be saved or marked as placed; the next 200 carry
    // the clock past the landing.
    h.engine->advance(700);
    EXPECT_FALSE(stored("saved"));
    EXPECT_FALSE(stored("puzzle12"));
    EXPECT_FALSE(g().placed[3]);

    h.engine->advance(200);
    EXPECT_TRUE(g().placed[3]);
    EXPECT_TRUE(slot(3)->visible());
    EXPECT_EQ(slot(3)->currentFrame(), 12);
    EXPECT_EQ(lark::asText(slot(3)->value("strName")), "i12");
    EXPECT_EQ(stored("inven3"), record(12));
    // The pick-up was started with 1 for this key; after landing it reads 2, both in memory and in
    // the store.
    EXPECT_EQ(g().key("puzzle12"), 2);
    EXPECT_EQ(stored("puzzle12"), lark::StoreValue(2));
    EXPECT_EQ(stored("saved"), lark::StoreValue("saved"));
    EXPECT_FALSE(flyer->parent());
    EXPECT_FALSE(locked());
}

TEST_F(Inventory, EachFlyInStartsAtFullScaleAndEndsOnItsSlot) {
    enter();
    fill({1});
    h.engine->pointer().move({100, 100});
    ASSERT_TRUE(g().clickFunction(2, "puzzle2", 0));
    MovieClipPtr flyer;
    // Looks among the scene's live children, since this test places no clip of that name itself.
    for (const auto& c : g().gameMc->children())
        if (c->name() == "_tween1") flyer = std::dynamic_pointer_cast<MovieClip>(c);
    ASSERT_TRUE(flyer);
    EXPECT_EQ(flyer->scaleX(), 1);
    EXPECT_EQ(flyer->scaleY(), 1);
    h.engine->advance(799);
    // Slot positions are relative to the column, so they are converted to global coordinates
    // before being compared with the flyer's.
    lark::Point target = g().hud.mcContainer->localToGlobal({slot(2)->x(), slot(2)->y()});
    h.engine->advance(1);
    EXPECT_TRUE(g().placed[2]);
    EXPECT_NEAR(flyer->x(), target.x, 1e-9);
    EXPECT_NEAR(flyer->y(), target.y, 1e-9);
    // The flight shrinks the flyer from full size to half.
    EXPECT_EQ(flyer->scaleX(), 0.5);
}

TEST_F(Inventory, APickUpWithEveryFilledSlotIsIgnored) {
    enter();
    for (int n = 1; n <= kSlots; ++n)
        pickUp(n);
    g().sharedobj.clear();
    EXPECT_FALSE(g().clickFunction(35, "puzzle35", 0));
    EXPECT_FALSE(locked());
    // 0 is the answer for no free slot, which works because slots start at 1.
    EXPECT_EQ(g().checkEmpyplace(), 0);
    // Longer than a flight, so a pick-up wrongly begun would have landed and left its records.
    h.engine->advance(1000);
    EXPECT_EQ(g().sharedobj.keys(), std::vector<std::string>{"timeCount"});  // the clock only
    EXPECT_EQ(g().key("puzzle35"), 0);
}

// Items held in slot order, the one retired, and the items expected from slot 1 on. For "middle",
// 4, 8, 15 without 8 leaves 4 in slot 1, 15 in slot 2 and slot 3 empty.
struct RetireCase {
    const char* name;
    std::vector<int> held;
    int retired;
    std::vector<int> after;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const RetireCase& c, std::ostream* out) {
    *out << c.name;
}

class Retire : public Inventory, public ::testing::WithParamInterface<RetireCase> {};

TEST_P(Retire, TheItemsBehindMoveUpAndAllRecordsAreWritten) {
    const RetireCase& c = GetParam();
    enter();
    for (int item : c.held)
        pickUp(item);
    g().sharedobj.clear();
    g().visiblefalse(c.retired);
    EXPECT_EQ(frames(), c.after);
    for (int n = 1; n <= kSlots; ++n) {
        bool occupied = n <= static_cast<int>(c.after.size());
        EXPECT_EQ(g().placed[n], occupied) << n;
        EXPECT_EQ(slot(n)->visible(), occupied) << n;
        // The store was emptied before the retirement, so even slots in front of the retired item
        // and slots that were already empty must be written again.
        EXPECT_EQ(stored("inven" + std::to_string(n)),
                  occupied ? record(c.after[n - 1]) : emptyRecord())
            << n;
    }
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

std::vector<int> allButTen() {
    auto v = range(1, 34);
    // Values start at 1, so offset 9 is the item 10.
    v.erase(v.begin() + 9);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, Retire,
                         ::testing::Values(RetireCase{"middle", {4, 8, 15}, 8, {4, 15}},
                                           RetireCase{"only", {4}, 4, {}},
                                           RetireCase{"last", {4, 8}, 8, {4}},
                                           RetireCase{"full", range(1, 34), 10, allButTen()}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Inventory, RetiringAnItemNoSlotShowsWritesNothing) {
    enter();
    fill({4, 8});
    g().sharedobj.clear();
    g().visiblefalse(9);
    EXPECT_EQ(frames(), (std::vector<int>{4, 8}));
    // The clock doesn't advance after the clear, so not even the time count may appear.
    EXPECT_TRUE(g().sharedobj.keys().empty());
}

TEST_F(Inventory, TheHiddenItemOfAnOpenInnerViewStaysHiddenAsItMovesUp) {
    enter();
    fill({1, 2, 3, 4});
    slot(4)->setVisible(false);
    // lastobj names a slot, not an item. Item 4 moves from slot 4 to slot 3 when item 2 goes, so
    // the name must change from i4 to i3 and the hidden state must move along with it.
    g().lastobj = "i4";
    g().visiblefalse(2);
    EXPECT_EQ(frames(), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(slot(3)->visible());
    EXPECT_TRUE(slot(2)->visible());
    EXPECT_EQ(g().lastobj, "i3");
    EXPECT_EQ(stored("inven3"), record(4));  // saved as shown, so it shows after a restart
}

TEST_F(Inventory, AStrandedSlotIsShownAgainAndForgotten) {
    enter();
    fill({1, 2});
    slot(2)->setVisible(false);
    g().lastobj = "i2";
    g().restoreStrandedSlot();
    EXPECT_TRUE(slot(2)->visible());
    EXPECT_EQ(g().lastobj, "");

    g().lastobj = "i5";  // an empty slot stays hidden
    g().restoreStrandedSlot();
    EXPECT_FALSE(slot(5)->visible());
    EXPECT_EQ(g().lastobj, "");
}

TEST_F(Inventory, RebuildReadsTheSlotRecordsOfASavedGame) {
    h.start(playTables());
    // The records are written after the container exists but before it enters the game scene,
    // because entering is what rebuilds the slots.
    auto& store = g().sharedobj;
    store.write("saved", "saved");
    store.write("inven1", record(7));
    // A record lists placed, visible, item frame and slot name. This one is occupied but hidden,
    // and the rebuild keeps both facts.
    store.write("inven2", lark::StoreValue::List{true, false, 9, "i9"});
    // This record and the three after it are malformed: too short, text for the frame, empty, and
    // no list at all. Each must leave its slot empty without disturbing slots 1 and 2.
    store.write("inven3", lark::StoreValue::List{true, true, 3});
    store.write("inven4", lark::StoreValue::List{true, true, "x", "i3"});
    store.write("inven5", lark::StoreValue::List{});
    store.write("inven6", "not a list");
    g().goLabel("game");
    EXPECT_TRUE(g().placed[1]);
    EXPECT_TRUE(slot(1)->visible());
    EXPECT_EQ(slot(1)->currentFrame(), 7);
    EXPECT_EQ(lark::asText(slot(1)->value("strName")), "i7");
    EXPECT_TRUE(g().placed[2]);
    EXPECT_FALSE(slot(2)->visible());
    EXPECT_EQ(slot(2)->currentFrame(), 9);
    for (int n = 3; n <= kSlots; ++n) {
        EXPECT_FALSE(g().placed[n]) << n;
        EXPECT_FALSE(slot(n)->visible()) << n;
        EXPECT_EQ(slot(n)->currentFrame(), 1) << n;
    }
    EXPECT_EQ(stored("inven3"), (lark::StoreValue::List{true, true, 3}));  // read, not rewritten
    // Index 0 is a spare entry, so that slot n's position sits at index n.
    ASSERT_EQ(g().posXarray.size(), kSlots + 1u);
    EXPECT_EQ(g().posYarray[3], slot(3)->y());
}

TEST_F(Inventory, RebuildWithoutASavedGameEmptiesEverySlotAndRecord) {
    h.start(playTables());
    // A slot record without the "saved" mark is a leftover: the rebuild must overwrite it, not
    // show its item.
    g().sharedobj.write("inven1", record(7));
    g().goLabel("game");
    for (int n = 1; n <= kSlots; ++n) {
        EXPECT_FALSE(g().placed[n]) << n;
        EXPECT_FALSE(slot(n)->visible()) << n;
        EXPECT_EQ(stored("inven" + std::to_string(n)), emptyRecord()) << n;
    }
}

TEST_F(Inventory, HoverShowsTheItemName) {
    enter();
    fill({6});
    h.engine->pointer().move(h.centre(slot(1)));
    EXPECT_EQ(g().hud.txtObject->text(), "item 6");
    h.engine->pointer().move({5, 5});
    EXPECT_EQ(g().hud.txtObject->text(), "");
}

TEST_F(Inventory, ScrollingTweensTheColumnAndANewPositionTakesOverFromWhereItStands) {
    enter();
    auto column = g().hud.mcContainer;
    // Makes the column exactly 900 high. With 800 in view that leaves 100 to scroll, so a fraction
    // of 0.5 means y = -50.
    column->setScaleY(900 / column->height());
    ASSERT_NEAR(column->height(), 900, 1e-9);
    for (auto [fraction, y] : {std::pair{0.5, -50.0}, {1.0, -100.0}, {0.0, 0.0}}) {
        g().update(fraction);
        h.engine->advance(600);
        EXPECT_DOUBLE_EQ(column->y(), y) << fraction;
    }
    g().update(1);
    h.engine->advance(100);
    double midway = column->y();
    EXPECT_LT(midway, -50);  // exponential ease-out covers most of the way early
    g().update(0);
    // A new target must not make the column jump: the new tween starts from the point the old one
    // had reached.
    EXPECT_DOUBLE_EQ(column->y(), midway);
    h.engine->advance(600);
    EXPECT_DOUBLE_EQ(column->y(), 0);
}

TEST_F(Inventory, AfterPlayAgainTheColumnStartsAtTheTopWithTheThumb) {
    enter();
    auto column = g().hud.mcContainer;
    column->setScaleY(900 / column->height());
    // The second pass restarts in mid-tween, and the 600 ms that follow would let a surviving
    // tween drag the column away from the top.
    for (bool settled : {true, false}) {
        g().update(1);
        h.engine->advance(settled ? 600 : 100);  // scrolled, or still scrolling
        ASSERT_LT(column->y(), -50);
        playAgain();
        h.engine->advance(600);
        EXPECT_EQ(g().mcScrollbar->position(), 0);
        EXPECT_DOUBLE_EQ(column->y(), 0) << (settled ? "settled" : "still scrolling");
    }
}

TEST_F(Inventory, TheWheelOverTheColumnOrItsScrollbarScrollsThroughTheControl) {
    enter();
    fill({5});
    h.engine->advance(1000);
    ASSERT_TRUE(slot(1)->visible());
    auto column = g().hud.mcContainer;
    column->setScaleY(900 / column->height());
    for (const auto& over : {lark::DisplayObjectPtr(slot(1)),
                             g().hud._mcScrollbar->child<lark::DisplayObject>("track")}) {
        // Thumb and column are reset separately, since setting one isn't relied on to move the
        // other; both passes then start from the top.
        g().mcScrollbar->setPosition(0);
        g().update(0);
        h.engine->advance(600);
        h.engine->pointer().move(h.centre(over));
        h.engine->pointer().wheel(5);
        // A wheel step of 5 moves the control to 0.5, half of the 100 to scroll, hence the -50
        // once the tween is over.
        EXPECT_DOUBLE_EQ(g().mcScrollbar->position(), 0.5) << over->name();
        h.engine->advance(100);
        EXPECT_LT(column->y(), 0) << "the column tweens, as after a drag";
        h.engine->advance(500);
        EXPECT_DOUBLE_EQ(column->y(), -50) << over->name();
    }
}

TEST_F(Inventory, TheScrollbarDrivesTheColumn) {
    enter();
    auto travel = g().mcScrollbar->thumbTravel();
    ASSERT_TRUE(travel);
    auto thumb = g().hud._mcScrollbar->child<lark::DisplayObject>("thumb");
    h.press(thumb);
    lark::Point at = h.centre(thumb);
    // Far beyond the thumb's travel, so the drag must stop at the end of the track.
    h.engine->pointer().move({at.x, at.y + 2000});
    h.release();
    h.engine->advance(600);
    auto column = g().hud.mcContainer;
    // Adding 0.5 before floor rounds to the nearest whole number: a column 1000.6 high has 200.6
    // to scroll and ends at -201.
    EXPECT_DOUBLE_EQ(column->y(), -std::floor(column->height() - 800 + 0.5));
}

}  // namespace
}  // namespace larkmoor::testing
