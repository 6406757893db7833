// The ring tile-swap puzzle and its puzzle-view row.
#include "games/tallowick/ring_puzzle.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "games/tallowick/tallowick.h"

namespace tallowick {

namespace {
constexpr const char* kView = "zoom63";
constexpr const char* kClip = "puzz63";
constexpr const char* kClickKey = "puzz63m_fun";
}  // namespace

// Needs the prefix 'i' and nothing but a number after it: "i12" gives 12, while "b12", "i" and
// "i12a" give 0.
int ringTileNumber(const std::string& name) {
    if (name.size() < 2 || name[0] != 'i') return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

lark::MovieClipPtr RingPuzzle::board() const {
    // Reads through game_, so strt63() must have run before this or any helper that uses the
    // board.
    auto found = game_->puzzleClips.find(kClip);
    return found == game_->puzzleClips.end() ? nullptr : found->second;
}

lark::MovieClipPtr RingPuzzle::tile(int number) const {
    auto b = board();
    return b ? b->child<lark::MovieClip>("i" + std::to_string(number)) : nullptr;
}

void RingPuzzle::moveLock(bool on) {
    game_->moveLock(on);
}

lark::Slot<> RingPuzzle::step(std::string name, void (RingPuzzle::*method)()) {
    return lark::Slot<>(std::move(name), game_->weak_from_this(),
                        [this, method] { (this->*method)(); });
}

void RingPuzzle::after(double ms, std::string name, std::function<void()> fn) {
    game_->context().setTimeout(
        ms, lark::Slot<>(std::move(name), game_->weak_from_this(), std::move(fn)));
}

// A tween moves one property; the pair of them ends together, and its end is
// heard once, on the second.
void RingPuzzle::tweenScale(const lark::MovieClipPtr& t, lark::Slot<> onEnd) {
    // Both axes end at scale 1, the unscaled size. The deselection passes an empty slot because it
    // waits on a timer instead.
    auto& ctx = game_->context();
    ctx.tweenTo(t, lark::TweenProperty::ScaleX, 1, kTweenSeconds);
    ctx.tweenTo(t, lark::TweenProperty::ScaleY, 1, kTweenSeconds, lark::Easing::Default,
                std::move(onEnd));
}

void RingPuzzle::removeGlows() {
    // Goes over the whole ring, not the selection, so it does not depend on puzz63temparr.
    for (int k = 1; k <= kTiles; ++k)
        if (auto t = tile(k)) t->setFilters({});
}

void RingPuzzle::clearSelection() {
    puzz63mc1.reset();
    puzz63mc2.reset();
    puzz63temparr.clear();
    puzz63nearr.clear();
}

void RingPuzzle::strt63(larkmoor::gamecontainer& game) {
    // Must come first, as board() and tile() below look the clips up through it.
    game_ = &game;
    clearSelection();
    puzz63str.clear();
    puzz63str2.clear();
    puzz63selecte = false;
    puzz63count1 = puzz63count2 = 0;
    puzz63tempfrm = 0;
    puzz63glow2 = lark::GlowFilter{};
    puzz63glow2.color = lark::Color{255, 255, 255, 1};
    puzz63glow2.alpha = 1;
    puzz63glow2.blurX = puzz63glow2.blurY = 10;
    auto b = board();
    if (!b) return;
    // The title line follows the player's language.
    if (auto title = b->child<lark::MovieClip>("title63")) game.showLanguage(title);
    for (int k = 1; k <= kTiles; ++k) {
        auto t = tile(k);
        if (!t) continue;
        t->setHandCursor(true);
        t->addEventListener(lark::EventType::Click,
                            lark::Listener(kClickKey, game.weak_from_this(),
                                           [this](const lark::Event& e) { puzz63m_fun(e); }));
        t->gotoAndStop(puzz63arr1[k]);
        t->setValue("dx", t->x());
        t->setValue("dy", t->y());
    }
}

void RingPuzzle::puzz63m_fun(const lark::Event& e) {
    if (puzz63selecte) return;
    auto clicked = std::dynamic_pointer_cast<lark::MovieClip>(e.currentTarget);
    if (!clicked) return;
    const int number = ringTileNumber(clicked->name());
    if (!puzz63mc1) {
        puzz63mc1 = clicked;
        puzz63temparr = {clicked};
        puzz63str = std::to_string(number);
        // A number outside the table leaves the neighbour list empty, so whichever tile is clicked
        // second counts as no neighbour.
        if (number >= 1 && number <= kTiles)
            puzz63nearr.assign(puzz63adjarr[number].begin(), puzz63adjarr[number].end());
        clicked->setFilters({puzz63glow2});
        return;
    }
    puzz63mc2 = clicked;
    puzz63temparr.push_back(clicked);
    puzz63str2 = std::to_string(number);
    clicked->setFilters({puzz63glow2});
    // Locks input for both outcomes, so each has its own unlock: the deselection timer below, or
    // puzz63tweenEndFun2() after a swap.
    moveLock(true);
    // A second click on the same tile counts as no neighbour and simply ends the selection.
    const bool neighbour = clicked != puzz63mc1 && std::find(puzz63nearr.begin(), puzz63nearr.end(),
                                                             number) != puzz63nearr.end();
    puzz63selecte = true;
    if (neighbour) {
        auto& ctx = game_->context();
        // Both places are read before any tween starts, since each tile heads for where the other
        // stood.
        const double x1 = puzz63mc1->x(), y1 = puzz63mc1->y();
        const double x2 = clicked->x(), y2 = clicked->y();
        for (auto [t, x, y] : {std::tuple{puzz63mc1, x2, y2}, std::tuple{clicked, x1, y1}}) {
            ctx.tweenTo(t, lark::TweenProperty::X, x, kTweenSeconds);
            ctx.tweenTo(t, lark::TweenProperty::Y, y, kTweenSeconds, lark::Easing::Default,
                        step("puzz63tweenEndFun", &RingPuzzle::puzz63tweenEndFun));
        }
        return;
    }
    removeGlows();
    tweenScale(puzz63mc1, {});
    tweenScale(clicked, {});
    after(kSettleMs, "puzz63deselect", [this] {
        clearSelection();
        puzz63selecte = false;
        moveLock(false);
    });
}

// Called once for each tile, from its Y tween, and acts on the second call. It then starts the
// scale tweens, whose ends are counted separately in puzz63count2.
void RingPuzzle::puzz63tweenEndFun() {
    if (++puzz63count1 < 2) return;
    puzz63count1 = 0;
    if (!puzz63mc1 || !puzz63mc2) return;
    for (const auto& t : {puzz63mc1, puzz63mc2})
        tweenScale(t, step("puzz63tweenEndFun2", &RingPuzzle::puzz63tweenEndFun2));
}

void RingPuzzle::puzz63tweenEndFun2() {
    // Stands before the count, so the glows go at the first of the two ends.
    removeGlows();
    if (++puzz63count2 < 2) return;
    puzz63count2 = 0;
    if (!puzz63mc1 || !puzz63mc2) return;
    // The tiles return to their recorded homes and exchange frames, which keeps each name tied to
    // one place in the ring and so keeps the neighbour table valid.
    for (const auto& t : {puzz63mc1, puzz63mc2})
        t->setPosition(lark::asNumber(t->value("dx")), lark::asNumber(t->value("dy")));
    puzz63tempfrm = puzz63mc1->currentFrame();
    puzz63mc1->gotoAndStop(puzz63mc2->currentFrame());
    puzz63mc2->gotoAndStop(puzz63tempfrm);
    // Input comes back here, but puzz63selecte stays true until the timer fires, so a click on a
    // tile is still ignored for kSettleMs and cannot disturb the selection being cleared.
    moveLock(false);
    after(kSettleMs, "puzz63settle", [this] {
        clearSelection();
        puzz63selecte = false;
        puzz63checkfun();
    });
}

// The first loop returns at an absent or wrong tile, so the second can use each tile without a
// null test. The listeners are removed by the key strt63() added them under.
void RingPuzzle::puzz63checkfun() {
    for (int k = 1; k <= kTiles; ++k) {
        auto t = tile(k);
        if (!t || t->currentFrame() != puzz63z1finarray[k]) return;
    }
    for (int k = 1; k <= kTiles; ++k) {
        auto t = tile(k);
        t->setHandCursor(false);
        t->removeEventListener(lark::EventType::Click, kClickKey);
    }
    game_->puzzleSolved(kView);
}

void addRingPuzzle(larkmoor::GameTables& t) {
    // The closure in row.setup owns the puzzle; its listeners and timers hold a bare pointer, so a
    // copy of that closure has to outlive them.
    auto puzzle = std::make_shared<RingPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    row.key = "puzzle63";
    row.backFrame = "main3";
    row.returnLabel = "zoom12";
    row.solveDelayMs = 500;
    row.returnOnlyWhileCurrent = true;
    row.lockBeforeReturn = true;
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt63(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace tallowick
