// The sliding-block puzzle and its puzzle-view row.
#include "games/brambleton/sliding_puzzle.h"

#include <charconv>

#include "container/settings.h"
#include "games/brambleton/brambleton.h"

namespace brambleton {

namespace {
constexpr const char* kView = "zoom62";
constexpr const char* kClip = "puzz62";
constexpr const char* kPressKey = "puzz62listen";
constexpr const char* kNavKey = "puzz62nav";
constexpr const char* kStepKey = "puzz62_enterfrm";

// The number in a name "i13" or "n2" (its first letter dropped), or 0.
int numberOf(const std::string& name) {
    // Names shorter than two characters have no digits after the letter, so they count as 0.
    if (name.size() < 2) return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The whole tail must be digits: "i13" gives 13, while "n2x" gives 0 because parsing stops at
    // the x, short of the end.
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}
}  // namespace

// Looked up on every call and never cached, so each caller gets the clip registered under kClip at
// that moment. Null before strt62 has set game_ or when no such clip is registered; part and block
// pass that null on.
lark::MovieClipPtr SlidingPuzzle::board() const {
    if (!game_) return nullptr;
    auto found = game_->puzzleClips.find(kClip);
    return found == game_->puzzleClips.end() ? nullptr : found->second;
}

lark::MovieClipPtr SlidingPuzzle::part(const std::string& name) const {
    auto b = board();
    return b ? b->child<lark::MovieClip>(name) : nullptr;
}

lark::MovieClipPtr SlidingPuzzle::block(int number) const {
    return part("i" + std::to_string(number));
}

// Drops any earlier selection and direction, then wires up the blocks and arrows. The blocks must
// stand at their starting places when this runs, because their current positions become the ones
// puzz62reset restores.
void SlidingPuzzle::strt62(larkmoor::gamecontainer& game) {
    game_ = &game;
    puzz62_mc.reset();
    puzz62_num = 0;
    puzz62_navnum = 0;
    puzz62myBlur = lark::GlowFilter{};
    puzz62myBlur.color = lark::Color{0x2E, 0xDA, 0xF7, 1};
    puzz62myBlur.alpha = 1;
    puzz62myBlur.blurX = puzz62myBlur.blurY = 10;
    auto b = board();
    if (!b) return;
    if (auto title = b->child<lark::MovieClip>("title62")) game.showLanguage(title);
    auto weak = game.weak_from_this();
    for (int k = 1; k <= kBlocks; ++k) {
        auto blk = block(k);
        if (!blk) continue;
        blk->setValue("dx", blk->x());
        blk->setValue("dy", blk->y());
        blk->setHandCursor(true);
        // The callback holds a bare `this`; the shared pointer captured in addSlidingPuzzle keeps
        // the object alive. The key is what goalTest later uses to remove the listener.
        blk->addEventListener(
            lark::EventType::Press,
            lark::Listener(kPressKey, weak, [this](const lark::Event& e) { puzz62listen(e); }));
    }
    for (int k = 1; k <= kArrows; ++k) {
        auto arrow = part("n" + std::to_string(k));
        if (!arrow) continue;
        arrow->setHandCursor(true);
        arrow->addEventListener(
            lark::EventType::Press,
            lark::Listener(kNavKey, weak, [this](const lark::Event& e) { puzz62nav(e); }));
    }
}

// Relies on the dx and dy that strt62 stored on each block. The selection, the frame step and the
// mouse lock are left as they are.
void SlidingPuzzle::puzz62reset() {
    for (int k = 1; k <= kBlocks; ++k) {
        auto blk = block(k);
        if (!blk) continue;
        blk->setPosition(lark::asNumber(blk->value("dx")), lark::asNumber(blk->value("dy")));
        blk->setFilters({});
    }
}

void SlidingPuzzle::attachStep() {
    auto b = board();
    if (!b || !game_) return;
    b->addEventListener(lark::EventType::EnterFrame,
                        lark::Listener(kStepKey, game_->weak_from_this(),
                                       [this](const lark::Event& e) { puzz62_enterfrm(e); }));
}

void SlidingPuzzle::detachStep() {
    if (auto b = board()) b->removeEventListener(lark::EventType::EnterFrame, kStepKey);
}

// Moves the glow to the pressed block and starts the frame step even before an arrow is chosen.
// While puzz62_navnum is 0 the step moves nothing and only runs goalTest.
void SlidingPuzzle::puzz62listen(const lark::Event& e) {
    auto pressed = std::dynamic_pointer_cast<lark::MovieClip>(e.currentTarget);
    if (!pressed) return;
    for (int k = 1; k <= kBlocks; ++k)
        if (auto blk = block(k)) blk->setFilters({});
    puzz62_mc = pressed;
    puzz62_num = numberOf(pressed->name());
    pressed->setFilters({puzz62myBlur});
    attachStep();
}

void SlidingPuzzle::puzz62nav(const lark::Event& e) {
    if (!puzz62_mc || !e.currentTarget) return;
    puzz62_navnum = numberOf(e.currentTarget->name());
    // Needed although a selection already attached the step: the end of a slide detaches it but
    // keeps the block selected.
    attachStep();
}

// y grows downwards, so arrow 1 subtracts. With arrow 4, a block at x 100 goes to 95, and sign -1
// takes it back to 100. Direction 0 moves nothing.
void SlidingPuzzle::step(double sign) {
    const double d = kStep * sign;
    switch (puzz62_navnum) {
        case 1:
            puzz62_mc->setY(puzz62_mc->y() - d);
            break;
        case 2:
            puzz62_mc->setX(puzz62_mc->x() + d);
            break;
        case 3:
            puzz62_mc->setY(puzz62_mc->y() + d);
            break;
        case 4:
            puzz62_mc->setX(puzz62_mc->x() - d);
            break;
        default:
            break;
    }
}

// Moves first and tests afterwards. A step that touches something is undone within the same call,
// so the block rests at its last free position.
void SlidingPuzzle::puzz62_enterfrm(const lark::Event&) {
    if (!puzz62_mc) return;
    if (puzz62_navnum >= 1 && puzz62_navnum <= kArrows) {
        auto b = board();
        // Locks the board for the slide, so no press can change the block or direction midway.
        // puzz62remove or goalTest unlocks it.
        b->setMouseEnabled(false);
        b->setMouseChildren(false);
        step(1);
        // Walls are numbered like the arrows, so only the wall ahead is tested: arrow 2 checks h2.
        auto wall = part("h" + std::to_string(puzz62_navnum));
        if (wall && puzz62_mc->hitTestObject(*wall)) {
            // Step back before puzz62remove, which zeroes puzz62_navnum; in the other order step
            // would do nothing and the block would stay in the wall.
            step(-1);
            puzz62remove();
        } else if (!puzz62checkhitfun()) {
            step(-1);
            puzz62remove();
        }
    }
    goalTest();
}

bool SlidingPuzzle::puzz62checkhitfun() const {
    for (int k = 1; k <= kBlocks; ++k) {
        // The moving block is skipped, since it would hit itself and end every slide.
        if (k == puzz62_num) continue;
        auto other = block(k);
        if (other && puzz62_mc->hitTestObject(*other)) return false;
    }
    return true;
}

// Runs on each frame with a selection, so a slide can be cut short as soon as the mark touches the
// goal.
void SlidingPuzzle::goalTest() {
    auto marked = block(kBlocks);
    auto mark = marked ? marked->child<lark::MovieClip>("f1") : nullptr;
    auto goal = part("m1");
    if (!mark || !goal || !mark->hitTestObject(*goal)) return;
    auto b = board();
    b->setMouseEnabled(true);
    b->setMouseChildren(true);
    for (int k = 1; k <= kBlocks; ++k) {
        if (auto blk = block(k)) {
            blk->setHandCursor(false);
            blk->removeEventListener(lark::EventType::Press, kPressKey);
        }
    }
    for (int k = 1; k <= kArrows; ++k) {
        if (auto arrow = part("n" + std::to_string(k))) {
            arrow->setHandCursor(false);
            arrow->removeEventListener(lark::EventType::Press, kNavKey);
        }
    }
    detachStep();
    puzz62_mc.reset();
    puzz62_num = puzz62_navnum = 0;
    // Comes last, once the listeners, step and selection are gone.
    game_->puzzleSolved(kView);
}

// Ends a slide but keeps puzz62_mc and its glow, so another arrow can push the same block.
void SlidingPuzzle::puzz62remove() {
    detachStep();
    puzz62_navnum = 0;
    if (auto b = board()) {
        b->setMouseEnabled(true);
        b->setMouseChildren(true);
    }
}

void addSlidingPuzzle(larkmoor::GameTables& t) {
    // Both callbacks below share this one object, so reset acts on the state that setup prepared.
    auto puzzle = std::make_shared<SlidingPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    row.key = "puzzle62";
    row.backFrame = "main4";
    row.returnLabel = "zoom24";
    row.solveDelayMs = 0;
    row.returnOnlyWhileCurrent = false;
    row.lockBeforeReturn = false;
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kPromotedGame4);
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt62(game); };
    row.reset = [puzzle](larkmoor::gamecontainer&) {
        puzzle->puzz62remove();
        puzzle->puzz62reset();
    };
    t.puzzles.push_back(std::move(row));
}

}  // namespace brambleton
