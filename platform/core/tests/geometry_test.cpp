// Point conversion, bounds, overlap and drag geometry.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/scroll_control.h"
#include "core/tests/fixtures.h"

namespace lark {
namespace {

using testing::box;

// The box is drawn from the sprite's own origin, so its position alone says where it lies in the
// parent.
std::shared_ptr<Sprite> boxAt(double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setGraphics({box(0, 0, w, h)});
    s->setPosition(x, y);
    return s;
}

// The parent is scaled unevenly, 2 across and 0.5 down, so that swapped or forgotten scales give
// wrong numbers.
TEST(Geometry, ConversionAndBoundsWithHiddenDescendants) {
    Engine engine;
    auto parent = boxAt(50, 20, 10, 10);
    parent->setScaleX(2);
    parent->setScaleY(0.5);
    auto child = boxAt(100, 100, 30, 40);
    child->setVisible(false);  // hidden content still counts
    parent->addChild(child);
    engine.stage().addChild(parent);

    // The child's origin goes through the parent's scale, then its position: 50 + 2 * 100 = 250
    // and 20 + 0.5 * 100 = 70.
    EXPECT_EQ(child->localToGlobal({0, 0}), (Point{250, 70}));
    EXPECT_EQ(child->globalToLocal({250, 70}), (Point{0, 0}));
    // In its own space the parent's scale doesn't count. Its 10x10 box joined with the child's
    // box, which ends at (130, 140), gives 130 by 140.
    EXPECT_EQ(parent->getBounds(parent.get()), Rect::of(0, 0, 130, 140));
    // The same box seen from the stage: 130 * 2 = 260 wide and 140 * 0.5 = 70 high, at the
    // parent's position.
    EXPECT_EQ(parent->getBounds(&engine.stage()), Rect::of(50, 20, 260, 70));
    // Width and height are measured after the object's own scale, so they agree with the stage
    // bounds here.
    EXPECT_DOUBLE_EQ(parent->width(), 260);
    EXPECT_DOUBLE_EQ(parent->height(), 70);
    EXPECT_EQ(child->getBounds(parent.get()), Rect::of(100, 100, 30, 40));
}

TEST(Geometry, OverlapNeedsPositiveArea) {
    Engine engine;
    struct Case {
        double bx, by;
        bool overlaps;
    };
    // At (10, 0) the boxes share only an edge, which is no overlap. At (9.5, 9.5) they share half
    // a unit each way, and at (-9, -9) one unit, which is enough.
    for (Case c : {Case{10, 0, false}, Case{0, 10, false}, Case{9.5, 9.5, true}, Case{20, 0, false},
                   Case{-9, -9, true}}) {
        auto a = boxAt(0, 0, 10, 10);
        auto b = boxAt(c.bx, c.by, 10, 10);
        // Pairs from earlier rounds stay on the stage. They don't matter, because the test
        // compares just the two objects given.
        engine.stage().addChild(a);
        engine.stage().addChild(b);
        EXPECT_EQ(a->hitTestObject(*b), c.overlaps) << c.bx << "," << c.by;
    }
}

TEST(Drag, KeepsThePointerOffsetInTheParentsSpace) {
    Engine engine;
    auto parent = boxAt(50, 0, 1, 1);
    parent->setScaleX(2);
    parent->setScaleY(2);
    auto item = boxAt(100, 100, 20, 20);
    parent->addChild(item);
    engine.stage().addChild(parent);
    auto& pointer = engine.pointer();
    // The press point is (260 - 50) / 2 = 105 across and 210 / 2 = 105 down in the parent's space.
    pointer.downAt({260, 210});  // local (105, 105): 5 into the item
    pointer.startDrag(item);
    // The pointer is now at (115, 115) in the parent's space; less the offset of 5, the item lands
    // on 110. Without the conversion, the 20 stage units moved would count double.
    pointer.move({280, 230});
    EXPECT_EQ(item->x(), 110);
    EXPECT_EQ(item->y(), 110);
    pointer.stopDrag();
    // The button is still down here, so it is stopDrag and not a release that ends the drag.
    pointer.move({400, 400});
    EXPECT_EQ(item->x(), 110);
}

TEST(Drag, ZeroHeightBoundsHoldTheAxis) {
    Engine engine;
    auto item = boxAt(0, 50, 10, 10);
    engine.stage().addChild(item);
    auto& pointer = engine.pointer();
    pointer.downAt({5, 55});
    // The bounds limit the item's position, not its edges: x may run from 0 to 200, while zero
    // height leaves 50 as the only y.
    pointer.startDrag(item, false, Rect::of(0, 50, 200, 0));
    // The grab offset of 5 still counts, so x is 105 - 5 = 100.
    pointer.move({105, 300});
    EXPECT_EQ(item->x(), 100);
    EXPECT_EQ(item->y(), 50);
    // 900 after the offset is beyond the range, so x stops at 200.
    pointer.move({905, -300});
    EXPECT_EQ(item->x(), 200);
    EXPECT_EQ(item->y(), 50);
}

TEST(Ownership, DetachedObjectsStayUsableAndParentsOwnChildren) {
    Engine engine;
    // A weak pointer shows when the child ends without keeping it alive.
    std::weak_ptr<DisplayObject> watch;
    std::shared_ptr<Sprite> kept;
    {
        auto parent = std::make_shared<Sprite>();
        auto child = std::make_shared<Sprite>();
        kept = std::make_shared<Sprite>();
        parent->addChild(child);
        parent->addChild(kept);
        watch = child;
        engine.stage().addChild(parent);
        // The local variable is now the parent's last owner, so the parent ends with this block.
        // The child goes with it, but the second child has an owner outside.
        engine.stage().removeChild(parent.get());
    }
    EXPECT_TRUE(watch.expired());
    // A parent that ends must clear its children's link to it, or a surviving child would point at
    // a destroyed object.
    EXPECT_EQ(kept->parent(), nullptr);
    kept->setX(3);
    // Removing null is accepted and does nothing.
    kept->removeChild(nullptr);
    EXPECT_FALSE(kept->onStage());
}

}  // namespace
}  // namespace lark

namespace lark {
namespace {

// A skin at (100, 100): a 200 high track and a 40 high thumb.
std::shared_ptr<Sprite> scrollSkin() {
    // The thumb can travel 200 - 40 = 160, and reported fractions are shares of that travel, not
    // of the track's height.
    auto skin = std::make_shared<Sprite>();
    auto track = boxAt(0, 0, 10, 200);
    track->setName("track");
    auto thumb = boxAt(0, 0, 10, 40);
    thumb->setName("thumb");
    skin->addChild(track);
    skin->addChild(thumb);
    skin->setPosition(100, 100);
    return skin;
}

TEST(ScrollControl, ThumbDragAndTrackPressReportFractions) {
    Engine engine;
    auto skin = scrollSkin();
    auto thumb = skin->getChildByName("thumb");
    engine.stage().addChild(skin);
    auto control = std::make_shared<ScrollControl>();
    engine.stage().addChild(control);
    std::vector<double> reports;
    control->bind(skin, Slot<double>("update", control, [&](double f) { reports.push_back(f); }));

    auto& pointer = engine.pointer();
    // 10 below the skin's top, which is on the thumb (0 to 40), so this press starts a drag.
    pointer.downAt({105, 110});
    // The pointer goes 290 down, but the thumb stops at the end of its travel: y 160, fraction 1.
    pointer.move({105, 400});
    pointer.up();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 1.0);
    EXPECT_EQ(thumb->y(), 160);
    // The point is 100 down the track, so the thumb's top goes to 100 - 20 = 80, and 80 / 160 =
    // 0.5.
    pointer.downAt({105, 200});  // on the track: the thumb centres on the point
    pointer.up();
    EXPECT_DOUBLE_EQ(reports.back(), 0.5);

    // A newer control bound to the same skin takes it over.
    auto newer = std::make_shared<ScrollControl>();
    std::vector<double> newerReports;
    newer->bind(skin, Slot<double>("update", newer, [&](double f) { newerReports.push_back(f); }));
    // The older control still exists, so an unchanged count shows that the new binding cut it off,
    // not that it was destroyed.
    std::size_t before = reports.size();
    pointer.downAt({105, 120});
    pointer.up();
    EXPECT_EQ(reports.size(), before);
    EXPECT_EQ(newerReports.size(), 1u);
}

TEST(ScrollControl, TheWheelOverTheSkinOrItsAreaMovesTheThumbAndReports) {
    Engine engine;
    auto skin = scrollSkin();
    auto area = boxAt(200, 100, 100, 300);  // the content it scrolls
    engine.stage().addChild(skin);
    engine.stage().addChild(area);
    // The control stays off the stage in this test; binding it to a skin is enough for the wheel
    // to work.
    auto control = std::make_shared<ScrollControl>();
    std::vector<double> reports;
    control->bind(skin, Slot<double>("update", control, [&](double f) { reports.push_back(f); }));
    control->scrollWith(area);

    auto& pointer = engine.pointer();
    pointer.move({105, 300});  // over the track
    pointer.wheel(2);          // toward the player: on down
    ASSERT_EQ(reports.size(), 1u);
    // One notch is a step of the whole travel, so two notches from the top give two steps.
    EXPECT_DOUBLE_EQ(reports.back(), 2 * ScrollControl::kWheelStep);
    pointer.move({250, 200});  // over the area
    pointer.wheel(-1);
    // One notch back from two steps leaves one, counted from the same position that the skin's
    // wheel moved.
    EXPECT_DOUBLE_EQ(reports.back(), ScrollControl::kWheelStep);
    EXPECT_DOUBLE_EQ(control->position(), ScrollControl::kWheelStep);
    pointer.wheel(-5);  // stops at the top, and says so once
    pointer.wheel(-1);
    // Five steps up from 0.1 stop at 0, which is reported; the next notch changes nothing and adds
    // no report.
    EXPECT_EQ(reports, (std::vector<double>{0.2, 0.1, 0}));
    pointer.move({50, 50});  // elsewhere: nothing
    pointer.wheel(3);
    EXPECT_EQ(reports.size(), 3u);
}

}  // namespace
}  // namespace lark
