// The tree tile-swap puzzle and its puzzle-view row.
#include "games/fernhollow/tree_puzzle.h"

#include <algorithm>
#include <string>
#include <variant>

#include "container/settings.h"
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

namespace {
constexpr const char* kView = "zoom62";
constexpr const char* kClip = "puzz62";
constexpr const char* kClickKey = "m_fun";

// The links that animate through one meeting mark, with that mark.
struct LoopLink {
    // The two ends are stored with a < b because link() sorts its pair before comparing; an entry
    // written the other way round would never match.
    int a, b, mark;
};
constexpr LoopLink kLoops[] = {{12, 17, 17}, {12, 19, 19}, {13, 16, 16}, {14, 15, 15},
                               {14, 18, 12}, {15, 16, 14}, {17, 18, 18}, {19, 20, 13}};
constexpr int kChainEnd = 11;  // the chain runs from cell 1 to cell 11

double recorded(const lark::DisplayObject& o, const char* key) {
    const auto* v = std::get_if<double>(&o.value(key));
    return v ? *v : 0;
}
}  // namespace

// Drops the 0 fillers of the table: cell 10 gives {9, 11}, cell 20 gives {19}, and a number out of
// range gives an empty list.
std::vector<int> TreePuzzle::neighbours(int n) {
    std::vector<int> out;
    if (n < 1 || n > kCells) return out;
    for (int m : z62adjarr1[n])
        if (m) out.push_back(m);
    return out;
}

// The order of the pair does not matter: link(5, 4) is a chain link, link(18, 14) a loop link over
// mark 12. Cells 11 and 12 follow each other in number but not in the chain, so link(11, 12) falls
// through to None.
TreePuzzle::Link TreePuzzle::link(int a, int b) {
    if (a > b) std::swap(a, b);
    if (a >= 1 && b == a + 1 && b <= kChainEnd) return {LinkKind::Chain, 0};
    for (const LoopLink& l : kLoops)
        if (l.a == a && l.b == b) return {LinkKind::Loop, l.mark};
    if (a == 2 && b == 13) return {LinkKind::Direct, 0};
    return {};
}

// Looks the board up again on each call instead of keeping it, so the clip registered at that
// moment is used. A game, board or cell that is gone gives null.
lark::MovieClipPtr TreePuzzle::child(const char* prefix, int n) const {
    auto g = game();
    if (!g) return nullptr;
    auto found = g->puzzleClips.find(kClip);
    if (found == g->puzzleClips.end() || !found->second) return nullptr;
    return found->second->child<lark::MovieClip>(prefix + std::to_string(n));
}

void TreePuzzle::clearSelection() {
    z62mc11.reset();
    z62mc22.reset();
    z62temparr1.clear();
    z62strs.clear();
    z62strsr2.clear();
    z62nearr1.clear();
}

// The tweens are cancelled first, as a live one would move the cells again after they are put
// back. The positions are restored before clearSelection() drops the two cells.
void TreePuzzle::endRunningSwap() {
    auto g = game();
    if (g) {
        for (lark::TweenId id : tweens_)
            g->context().cancelTween(id);
        for (lark::TimerId id : timers_)
            g->context().clearTimer(id);
    }
    tweens_.clear();
    timers_.clear();
    for (const auto& c : {z62mc11, z62mc22}) {
        if (!c) continue;
        c->setPosition(recorded(*c, "dx"), recorded(*c, "dy"));
        c->setFilters({});
    }
    // A swap stopped between its two tween ends leaves a counter at 1, and the next leg would then
    // go on after one end instead of two.
    count1 = count2 = 0;
    clearSelection();
    z62selecte11 = false;
}

void TreePuzzle::strt62(larkmoor::gamecontainer& game) {
    // Set before endRunningSwap(), which reaches the running tweens and timers through it.
    game_ = std::static_pointer_cast<larkmoor::gamecontainer>(game.shared_from_this());
    if (z62selecte11) endRunningSwap();
    // A cell selected alone keeps its glow; only the selection goes.
    clearSelection();
    z62selecte11 = false;
    glow = lark::GlowFilter{};
    glow.color = lark::Color{255, 0, 0, 1};
    glow.alpha = 1;
    glow.blurX = glow.blurY = 6;
    glow.strength = 2;
    glow.quality = 1;
    if (auto board = game.sceneOrRegisteredClip(kClip))
        if (auto title = board->child<lark::MovieClip>("title62")) game.showLanguage(title);
    for (int n = 1; n <= kCells; ++n) {
        auto c = cell(n);
        if (!c) continue;
        c->setHandCursor(true);
        c->addEventListener(lark::EventType::Click,
                            lark::Listener(kClickKey, game.weak_from_this(),
                                           [this](const lark::Event& e) { m_fun(e); }));
        // The start and goal tables hold the same tiles, nine of them blank, since a swap can only
        // move tiles about. Cell 10, for instance, starts with tile 2 and must end with tile 5.
        c->gotoAndStop(z62arrs1[n]);
        c->setValue("dx", c->x());
        c->setValue("dy", c->y());
    }
}

void TreePuzzle::after(double ms, const char* name, void (TreePuzzle::*step)()) {
    auto g = game();
    if (!g) return;
    timers_.push_back(g->context().setTimeout(
        ms, lark::Slot<>(name, g->weak_from_this(), [this, step] { (this->*step)(); })));
}

// `next` hangs on the Y tween of each cell, so it is called twice for one leg; the steps passed
// here count to 2 before they act.
void TreePuzzle::leg(double x1, double y1, double x2, double y2, void (TreePuzzle::*next)()) {
    auto g = game();
    if (!g || !z62mc11 || !z62mc22) return;
    auto& ctx = g->context();
    tweens_.clear();
    for (auto [c, x, y] : {std::tuple{z62mc11, x1, y1}, std::tuple{z62mc22, x2, y2}}) {
        tweens_.push_back(ctx.tweenTo(c, lark::TweenProperty::X, x, kLegSeconds));
        tweens_.push_back(ctx.tweenTo(
            c, lark::TweenProperty::Y, y, kLegSeconds, lark::Easing::Default,
            lark::Slot<>("treeLegEnd", g->weak_from_this(), [this, next] { (this->*next)(); })));
    }
}

// The first click stores the cell and its neighbours. The second raises the busy flag at once,
// then either schedules the deselection or starts the animation; the flag comes down in deselect()
// or in a new set-up.
void TreePuzzle::m_fun(const lark::Event& e) {
    if (z62selecte11) return;
    auto clicked = std::dynamic_pointer_cast<lark::MovieClip>(e.currentTarget);
    if (!clicked) return;
    const int number = childNumber(clicked->name());
    if (!z62mc11) {
        z62mc11 = clicked;
        z62strs = std::to_string(number);
        z62nearr1 = neighbours(number);
        z62temparr1 = {clicked};
        clicked->setFilters({glow});
        return;
    }
    if (z62mc22 || z62temparr1.size() != 1) return;
    z62mc22 = clicked;
    z62strsr2 = std::to_string(number);
    clicked->setFilters({glow});
    z62temparr1.push_back(clicked);
    z62selecte11 = true;
    timers_.clear();
    // Tested ahead of the neighbour list, in which no cell names itself: the same cell would
    // otherwise be let go after 100 ms instead of 200.
    if (clicked == z62mc11) return after(kSameCellMs, "z62deselect", &TreePuzzle::deselect);
    if (std::find(z62nearr1.begin(), z62nearr1.end(), number) == z62nearr1.end())
        return after(kNotNeighbourMs, "z62deselect", &TreePuzzle::deselect);

    const int first = childNumber(z62mc11->name());
    const Link l = link(first, number);
    auto at = [](const lark::MovieClipPtr& m) {
        return m ? std::pair{m->x(), m->y()} : std::pair{0.0, 0.0};
    };
    switch (l.kind) {
        // Swapping 4 and 5 sends cell 4 to h4 and cell 5 to h5; ttweenEndFun1() then sends each on
        // to the other's mark.
        case LinkKind::Chain: {
            auto [ax, ay] = at(mark(first));
            auto [bx, by] = at(mark(number));
            return leg(ax, ay, bx, by, &TreePuzzle::ttweenEndFun1);
        }
        case LinkKind::Loop: {
            auto [mx, my] = at(mark(l.mark));
            return leg(mx, my, mx, my, &TreePuzzle::ttweenEndFun3);
        }
        case LinkKind::Direct:
            return leg(recorded(*z62mc22, "dx"), recorded(*z62mc22, "dy"), recorded(*z62mc11, "dx"),
                       recorded(*z62mc11, "dy"), &TreePuzzle::tweenEndFun2);
        case LinkKind::None:
            // The neighbour list and the link table agree; a pair they do not
            // both know is let go like a non-neighbour.
            return after(kNotNeighbourMs, "z62deselect", &TreePuzzle::deselect);
    }
}

void TreePuzzle::ttweenEndFun1() {
    if (++count1 < 2) return;
    count1 = 0;
    if (!z62mc11 || !z62mc22) return;
    // Each cell on to the other's mark.
    auto m1 = mark(childNumber(z62mc11->name()));
    auto m2 = mark(childNumber(z62mc22->name()));
    if (!m1 || !m2) return;
    leg(m2->x(), m2->y(), m1->x(), m1->y(), &TreePuzzle::tweenEndFun2);
}

void TreePuzzle::ttweenEndFun3() {
    if (++count2 < 2) return;
    // tweenEndFun2() counts the second leg on this same counter, so it must be back at 0 before
    // that leg starts.
    count2 = 0;
    if (!z62mc11 || !z62mc22) return;
    // From the meeting mark each cell on to the other's home.
    leg(recorded(*z62mc22, "dx"), recorded(*z62mc22, "dy"), recorded(*z62mc11, "dx"),
        recorded(*z62mc11, "dy"), &TreePuzzle::tweenEndFun2);
}

// The clips do not trade places for good: both return to their homes and trade frames instead, so
// that a name such as i4 keeps standing for one place in the neighbour and goal tables.
void TreePuzzle::tweenEndFun2() {
    if (++count2 < 2) return;
    count2 = 0;
    tweens_.clear();
    if (!z62mc11 || !z62mc22) return;
    for (const auto& c : {z62mc11, z62mc22})
        c->setPosition(recorded(*c, "dx"), recorded(*c, "dy"));
    tempfrm = z62mc11->currentFrame();
    z62mc11->gotoAndStop(z62mc22->currentFrame());
    z62mc22->gotoAndStop(tempfrm);
    after(kSettleMs, "z62settle", &TreePuzzle::settle);
}

void TreePuzzle::deselect() {
    timers_.clear();
    // Works from z62temparr1, so it has to come before clearSelection() empties that list.
    for (const auto& c : z62temparr1)
        c->setFilters({});
    clearSelection();
    z62selecte11 = false;
}

void TreePuzzle::settle() {
    deselect();
    checkfun();
}

// Stops at the first absent or wrong cell, so the second loop can use each cell without a null
// test. Once solved, the click listeners go; strt62() adds them again.
void TreePuzzle::checkfun() {
    for (int n = 1; n <= kCells; ++n) {
        auto c = cell(n);
        if (!c || c->currentFrame() != z62finalarr[n]) return;
    }
    for (int n = 1; n <= kCells; ++n) {
        auto c = cell(n);
        c->setHandCursor(false);
        c->removeEventListener(lark::EventType::Click, kClickKey);
    }
    if (auto g = game()) g->puzzleSolved(kView);
}

void addTreePuzzle(larkmoor::GameTables& t) {
    // The setup closure owns the puzzle, while the listeners and slots hold a bare pointer to it,
    // so the puzzle lives as long as a copy of that closure does.
    auto puzzle = std::make_shared<TreePuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    row.key = "puzzle62";
    // The back arrow leads to "main3", though "zoom32" stands in "main4".
    row.backFrame = "main3";
    row.returnLabel = "zoom32";
    row.solveDelayMs = 500;
    row.returnOnlyWhileCurrent = false;
    // Promoted game 1, the page of Tallowick's "zoom61" skip.
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kPromotedGame1);
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt62(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace fernhollow
