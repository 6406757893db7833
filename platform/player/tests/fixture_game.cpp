/*
 * Builds a four-frame scene out of code-made symbols and runs a small inventory game on it. A
 * timer leaves the intro, a button click leads to the room, and the first arrival there wires up
 * slots and scrolling. From then on a press puts a slot in `held_` and the next release clears it,
 * perhaps using the item on the door. A slot's current frame is the item it shows, while `placed_`
 * tells which slots are filled; `placed_` and `home_` are indexed from 1, leaving element 0
 * unused.
 */
#include "player/tests/fixture_game.h"

#include "core/movie_clip.h"
#include "core/tests/fixtures.h"

namespace lark::testing {

namespace {

// A clip symbol of `frames` frames with a w x h box on all of them, in the library.
std::shared_ptr<Symbol> clip(SymbolLibrary& lib, std::string name, int frames, double w, double h) {
    Symbol s = clipSymbol(std::move(name), frames);
    // A width of 0 means no box: such clips only hold other placements.
    if (w > 0) s.content.push_back({1, frames, box(0, 0, w, h)});
    return lib.add(std::move(s));
}

}  // namespace

void FixtureGame::buildLibrary() {
    auto button = clip(lib_, "button", 1, 200, 60);
    auto panel = clip(lib_, "panel", 1, 300, 120);
    auto slotSymbol = clip(lib_, "slot", kSlots, 80, 80);
    auto door = clip(lib_, "door", 2, 150, 200);
    auto track = clip(lib_, "track", 1, 20, 700);
    auto thumb = clip(lib_, "thumb", 1, 20, 60);

    Symbol title;
    title.className = "title";
    title.kind = Symbol::Kind::Text;
    title.text = "Fixture";
    auto titleSymbol = lib_.add(title);

    auto col = clip(lib_, "column", 1, 0, 0);
    // Slots are 100 apart and 80 high, so the twelfth starts at 1100 and the column ends at 1180.
    for (int n = 1; n <= kSlots; ++n)
        col->placements.push_back(
            place("i" + std::to_string(n), slotSymbol, 1, 1, 0, (n - 1) * 100));
    auto content = clip(lib_, "content", 1, 0, 0);
    content->placements.push_back(place("mcContainer", col, 1, 1, 1100, 0));
    auto skin = clip(lib_, "skin", 1, 0, 0);
    skin->placements = {place("track", track, 1, 1, 0, 0), place("thumb", thumb, 1, 1, 0, 0)};

    auto scene = clip(lib_, "gameMc", 4, 0, 0);
    scene->labels = {{"add", 1}, {"start", 2}, {"room", 3}, {"iner1", 4}};
    Placement secret = place("btnSecret", button, 2, 2, 100, 600);
    secret.visible = false;
    // After the symbol come the first and last frame, then the position. The panel's box (450 to
    // 750 across, 80 to 200 down) encloses that of btnUnder, and two buttons share the name twin.
    // mcContent and hudScroll span frames 3 and 4, so the slots outlast the move to the inner
    // view, while the door exists on frame 3 only.
    scene->placements = {
        place("btnPlay", button, 2, 2, 100, 100),       place("btnUnder", button, 2, 2, 500, 100),
        place("panel", panel, 2, 2, 450, 80),           place("twin", button, 2, 2, 100, 300),
        place("twin", button, 2, 2, 100, 400),          secret,
        place("txtTitle", titleSymbol, 2, 2, 600, 400), place("door", door, 3, 3, 400, 300),
        place("mcContent", content, 3, 4, 0, 0),        place("hudScroll", skin, 3, 4, 1220, 50),
        place("closeBtn", button, 4, 4, 400, 600),
    };
}

void FixtureGame::start() {
    buildLibrary();
    container_ = std::make_shared<Sprite>();
    container_->setName("gamecontainer");
    scene_ = lib_.createClip("gameMc");
    scene_->setName("gameMc");
    container_->addChild(scene_);
    engine_.stage().addChild(container_);
    // Needs the game to be owned by a shared_ptr already, as in FixtureHost; otherwise
    // shared_from_this throws.
    auto self = shared_from_this();
    scene_->addEventListener(EventType::Click,
                             ::lark::slot<const Event&>(this, &FixtureGame::onClick));
    scene_->addFrameScript(3, ::lark::slot<>(this, &FixtureGame::enterRoom));
    engine_.setTimeout(500,
                       ::lark::slot<>(self, "intro", [this] { scene_->gotoAndStop("start"); }));
}

// The listener sits on the scene, so `target` names the child that was clicked. closeBtn leads
// from the inner view back to the room.
void FixtureGame::onClick(const Event& e) {
    const std::string& name = e.target->name();
    clicks.push_back(name);
    if (name == "btnPlay" || name == "closeBtn") scene_->gotoAndStop("room");
}

// Usable only on frames 3 and 4, where mcContent is placed.
std::shared_ptr<Container> FixtureGame::column() const {
    return scene_->child<Container>("mcContent")->child<Container>("mcContainer");
}

MovieClipPtr FixtureGame::slot(int n) const {
    return column()->child<MovieClip>("i" + std::to_string(n));
}

void FixtureGame::enterRoom() {
    // closeBtn brings the scene to frame 3 again; without this flag the listeners would be added
    // twice and the slots set back to their first items.
    if (roomReady_) return;
    roomReady_ = true;
    auto skin = scene_->child<Container>("hudScroll");
    scene_->registerName("_mcScrollbar", skin);
    for (int n = 1; n <= kSlots; ++n) {
        auto s = slot(n);
        s->gotoAndStop(n);
        placed_[n] = true;
        home_[n] = {s->x(), s->y()};
        s->addEventListener(EventType::Press,
                            ::lark::slot<const Event&>(this, &FixtureGame::onSlotPress));
    }
    // Listening on the stage catches a release wherever the pointer is, not just over a slot.
    engine_.stage().addEventListener(EventType::Release,
                                     ::lark::slot<const Event&>(this, &FixtureGame::onRelease));
    scroll_ = std::make_shared<ScrollControl>();
    scene_->addChild(scroll_);
    scroll_->bind(skin, ::lark::slot<double>(this, &FixtureGame::onScroll));
}

// Item 5 opens the inner view; the others are dragged.
void FixtureGame::onSlotPress(const Event& e) {
    if (held_) return;
    held_ = std::dynamic_pointer_cast<MovieClip>(e.currentTarget);
    // Tests the item, not the slot: once the items have moved up, item 5 may sit in slot i4. No
    // drag starts here, but `held_` stays set until the release, which finds no door on this
    // frame.
    if (held_->currentFrame() == 5) {
        held_->setVisible(false);
        scene_->gotoAndStop("iner1");
        return;
    }
    engine_.pointer().startDrag(held_);
}

// Item 3 dropped on the closed door opens it; the items behind move up.
void FixtureGame::onRelease(const Event&) {
    if (!held_) return;
    // Moving out of `held_` empties it, so the next press is accepted again.
    auto s = std::move(held_);
    engine_.pointer().stopDrag();
    // The slot number from the name, i3 giving 3; the item number is the current frame and may
    // differ.
    int n = std::stoi(s->name().substr(1));
    auto door = scene_->child<MovieClip>("door");
    if (door && s->currentFrame() == 3 && door->currentFrame() == 1 && s->hitTestObject(*door)) {
        door->gotoAndStop(2);
        // Going upwards reads each next slot before it is overwritten. With all twelve filled and
        // item 3 used, slots 3 to 11 take items 4 to 12, then slot 12 is marked empty and hidden.
        // Testing k < kSlots first keeps placed_[k + 1] in range.
        for (int k = n; k < kSlots && placed_[k + 1]; ++k)
            slot(k)->gotoAndStop(slot(k + 1)->currentFrame());
        int last = n;
        while (last < kSlots && placed_[last + 1])
            ++last;
        placed_[last] = false;
        slot(last)->setVisible(false);
    }
    // The slot returns home whether or not the item was used, since it may now show the next one.
    s->setPosition(home_[n].x, home_[n].y);
}

void FixtureGame::onScroll(double fraction) {
    auto col = column();
    // With the column 1180 high, a fraction of 1 gives -380 and 0.5 gives -190; the minus sign
    // moves the column up.
    double target = -std::round((col->height() - 800) * fraction);
    engine_.tweens().to(col, TweenProperty::Y, target, 0.5, Easing::ExponentialOut);
}

// Answers placed1 to placed12 as text; another key, such as placed13, gives nullopt.
std::optional<std::string> FixtureHost::inspect(const std::string& key) {
    for (int n = 1; n <= FixtureGame::kSlots; ++n)
        if (key == "placed" + std::to_string(n)) return game->placed(n) ? "true" : "false";
    return std::nullopt;
}

}  // namespace lark::testing
