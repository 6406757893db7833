// Name resolution: instance names, registered names, dotted paths, ambiguity
// among shown objects, hidden objects, and the visible area a click aims at.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "player/name_lookup.h"

namespace lark {
namespace {

// With an empty rectangle the sprite gets no graphic and serves only as a named parent or leaf.
std::shared_ptr<Sprite> sprite(Container& parent, const char* name, Rect r = {}) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    if (!r.empty) {
        Graphic g;
        g.box = r;
        g.fill = Color{};
        s->setGraphics({g});
    }
    parent.addChild(s);
    return s;
}

// stage > game > { panel > btn, other > btn, hud (registered on game as "_hud") > btnHelp,
//                   shut (hidden) > btnGone }
struct Tree {
    // Members are initialised in the order they are declared, so the engine comes first and each
    // parent stands above its children.
    Engine engine;
    std::shared_ptr<Sprite> game = sprite(engine.stage(), "game");
    std::shared_ptr<Sprite> panel = sprite(*game, "panel");
    std::shared_ptr<Sprite> btnA = sprite(*panel, "btn", Rect::of(0, 0, 10, 10));
    std::shared_ptr<Sprite> other = sprite(*game, "other");
    std::shared_ptr<Sprite> btnB = sprite(*other, "btn", Rect::of(20, 0, 10, 10));
    std::shared_ptr<Sprite> hud = sprite(*game, "hudSkin");
    std::shared_ptr<Sprite> help = sprite(*hud, "btnHelp");
    std::shared_ptr<Sprite> shut = sprite(*game, "shut");
    std::shared_ptr<Sprite> gone = sprite(*shut, "btnGone");
    Tree() {
        // The instance name stays "hudSkin", so a lookup of "_hud" can succeed only through the
        // name registered on game.
        game->registerName("_hud", hud);
        // Only the parent is switched off. btnGone keeps its own flag, which lets the tests check
        // that being hidden is inherited.
        shut->setVisible(false);
    }
    Lookup find(const char* name, Reach reach = Reach::Shown) {
        return findObject(engine.stageRef(), name, reach);
    }
};

TEST(NameLookup, FindsByInstanceNameRegisteredNameAndPath) {
    Tree t;
    struct Case {
        const char* name;
        DisplayObjectPtr expected;
    };
    // A path may start at any depth, and a registered name may stand at its start or in the
    // middle. "panel.btn" also settles which of the two "btn" sprites is meant.
    const Case cases[] = {
        {"panel", t.panel}, {"panel.btn", t.btnA},    {"other.btn", t.btnB},
        {"_hud", t.hud},    {"_hud.btnHelp", t.help}, {"game._hud.btnHelp", t.help},
    };
    for (const Case& c : cases) {
        Lookup l = t.find(c.name);
        EXPECT_EQ(l.object, c.expected) << c.name << ": " << l.error;
    }
}

TEST(NameLookup, AmbiguousShownNamesAreListed) {
    Tree t;
    Lookup l = t.find("btn");
    EXPECT_FALSE(l.object);
    EXPECT_NE(l.error.find("matches 2 shown objects: game.panel.btn, game.other.btn"),
              std::string::npos)
        << l.error;
    // A hidden twin does not make a shown name ambiguous.
    t.other->setVisible(false);
    EXPECT_EQ(t.find("btn").object, t.btnA);
}

TEST(NameLookup, HiddenObjectsOnlyForExpectations) {
    Tree t;
    // A hidden object gets its own message with its full path, distinct from the one for a name
    // that does not exist.
    Lookup shown = t.find("btnGone");
    EXPECT_FALSE(shown.object);
    EXPECT_NE(shown.error.find("is hidden (game.shut.btnGone)"), std::string::npos) << shown.error;
    EXPECT_EQ(t.find("btnGone", Reach::AlsoHidden).object, t.gone);
    EXPECT_NE(t.find("nothing").error.find("no object named 'nothing'"), std::string::npos);
    // The empty part between the two dots makes the name malformed, which is reported as such and
    // not as a missing object.
    EXPECT_NE(t.find("panel..btn").error.find("not a name or a dotted path"), std::string::npos);
}

TEST(NameLookup, VisibleAreaSkipsHiddenContentAndIsClippedToTheStage) {
    Tree t;
    auto wide = sprite(*t.game, "wide", Rect::of(1200, 700, 200, 200));
    auto hiddenPart = sprite(*wide, "part", Rect::of(0, 0, 50, 50));
    hiddenPart->setVisible(false);
    Rect r = visibleArea(*wide, t.engine.stage());
    // The sprite covers 1200..1400 by 700..900. Cut at the stage's right edge 1280 and bottom edge
    // 800, that leaves 80 by 100.
    EXPECT_EQ(r, Rect::of(1200, 700, 80, 100));
    // The graphic's own x of 1200 is added to the new position, so the sprite now starts at 1700,
    // past the right edge at 1280.
    wide->setX(500);  // now entirely off the stage
    EXPECT_TRUE(visibleArea(*wide, t.engine.stage()).empty);
}

}  // namespace
}  // namespace lark
