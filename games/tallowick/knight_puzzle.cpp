/*
 * Moves a piece in an L across a board of cells and adds the puzzle's view row. A button press
 * sets the probe selectors, and a search of three single steps then looks for the empty cells of
 * the path; nothing moves unless all three are found. The animation runs in two legs, to the
 * corner and on to the destination, after which the carrying clip returns to its own place and the
 * piece moves by a change of frames. The search results stay in the puzz61tw fields between these
 * callbacks, so pointer input is locked while they run.
 */
#include "games/tallowick/knight_puzzle.h"

#include <charconv>
#include <string>
#include <variant>

#include "container/settings.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {

namespace {

constexpr const char* kLabel = "zoom61";
constexpr const char* kClip = "puzz61";

// What each move button selects: the probes of the L's two directions and
// whether the L runs one main step then two side steps.
struct MoveButton {
    int main;
    int side;
    int oneThenTwo;
};
// Indexed by the number in the button's name, with entry 0 unused. b1 = {2, 3, 0} makes the three
// search steps use probes 2, 2, 3; b3 = {2, 3, 1} makes them use 2, 3, 3.
constexpr std::array<MoveButton, KnightPuzzle::kButtons + 1> kMoves{{
    {0, 0, 0},
    {2, 3, 0},
    {2, 1, 0},
    {2, 3, 1},
    {2, 1, 1},
    {4, 3, 0},
    {4, 1, 0},
    {4, 3, 1},
    {4, 1, 1},
}};

// The digits after the one-letter prefix of "b3" or "i42", or 0.
int numberIn(const std::string& name) {
    int n = 0;
    if (name.size() < 2) return 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The whole rest of the name must be a number: "b3" gives 3, "b3x" gives 0.
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

// Stage coordinates make the boxes of different clips comparable.
lark::Rect stageBox(const lark::DisplayObject& o, const lark::Rect& local) {
    return o.stageTransform().apply(local);
}

double recorded(const lark::DisplayObject& o, const char* key) {
    const auto* v = std::get_if<double>(&o.value(key));
    return v ? *v : 0;
}

}  // namespace

lark::MovieClipPtr KnightPuzzle::cell(int number) const {
    return number >= 1 && number <= kCells ? cells_[number] : nullptr;
}

void KnightPuzzle::strt61(larkmoor::gamecontainer& game) {
    game_ = std::static_pointer_cast<larkmoor::gamecontainer>(game.shared_from_this());
    auto found = game.puzzleClips.find(kClip);
    board_ = found != game.puzzleClips.end() ? found->second : nullptr;
    cells_ = {};
    puzz61tw3 = puzz61tw1 = puzz61tw2 = 1;
    puzz61cf1 = puzz61mchit = puzz61mchit1 = puzz61mchit2 = 0;
    puzz61z1count = 0;
    if (!board_) return;
    if (auto title = board_->child<lark::MovieClip>("txtTitle")) game.showLanguage(title);
    for (int n = 1; n <= kCells; ++n) {
        auto c = board_->child<lark::MovieClip>("i" + std::to_string(n));
        if (!c) continue;
        c->gotoAndStop(kEmpty);
        c->setValue("dx", c->x());
        c->setValue("dy", c->y());
        cells_[n] = c;
    }
    arm(true);
    puzz61twmc = puzz61z1mc = cells_[kStart];
    puzz61z1num1 = kStart;
    if (puzz61twmc) puzz61twmc->gotoAndStop(1);
}

void KnightPuzzle::arm(bool on) {
    auto g = game();
    if (!g || !board_) return;
    std::weak_ptr<KnightPuzzle> self = weak_from_this();
    for (int b = 1; b <= kButtons; ++b) {
        auto button = board_->getChildByName("b" + std::to_string(b));
        if (!button) continue;
        button->setHandCursor(on);
        if (!on) {
            button->removeEventListener(lark::EventType::Press, "b4fun");
            continue;
        }
        button->addEventListener(
            lark::EventType::Press,
            lark::Listener("b4fun", g->weak_from_this(), [self](const lark::Event& e) {
                if (auto p = self.lock()) p->b4fun(e);
            }));
    }
}

void KnightPuzzle::b4fun(const lark::Event& e) {
    const int b = e.currentTarget ? numberIn(e.currentTarget->name()) : 0;
    if (b < 1 || b > kButtons || !puzz61twmc) return;
    // Kept for the end of the move, when the piece's frame is shown on the destination after the
    // old cell has been set to empty.
    puzz61cf1 = puzz61twmc->currentFrame();
    puzz61mchit = kMoves[b].main;
    puzz61mchit1 = kMoves[b].side;
    puzz61mchit2 = kMoves[b].oneThenTwo;
    if (funcall1()) funcall();
}

// Besides returning the number, a hit stores the found cell in puzz61z1mc, so the next step probes
// from there. A miss returns kNone and leaves puzz61z1mc as it was.
int KnightPuzzle::hitcheck(int number, lark::MovieClipPtr carrier, int probe) {
    auto h = carrier ? carrier->getChildByName("h" + std::to_string(probe)) : nullptr;
    if (!h) return kNone;
    const lark::Rect reach = stageBox(*h, h->getBounds(h.get()));
    for (int n = 1; n <= kCells; ++n) {
        const auto& c = cells_[n];
        if (!c || n == number || c->currentFrame() != kEmpty) continue;
        // The cell's whole box, its probes included: each probe lies just inside
        // the edge of its neighbour's square, where no other cell's box reaches.
        if (reach.overlaps(stageBox(*c, c->getBounds(c.get())))) {
            puzz61z1mc = c;
            return n;
        }
    }
    return kNone;
}

int KnightPuzzle::hitcheck1(int number, const lark::MovieClipPtr& c) {
    return hitcheck(number, c, puzz61mchit);
}

int KnightPuzzle::hitcheck2(int number, const lark::MovieClipPtr& c) {
    return hitcheck(number, c, puzz61mchit2 == 1 ? puzz61mchit1 : puzz61mchit);
}

int KnightPuzzle::hitcheck3(int number, const lark::MovieClipPtr& c) {
    return hitcheck(number, c, puzz61mchit1);
}

bool KnightPuzzle::funcall1() {
    // Every press searches afresh from the moving piece.
    puzz61z1mc = puzz61twmc;
    // A failed step skips the ones after it, so their results must already read kNone; cells left
    // from an earlier move would otherwise pass for a clear path.
    puzz61tw1 = puzz61tw2 = kNone;
    puzz61tw3 = hitcheck1(puzz61z1num1, puzz61z1mc);
    if (puzz61tw3 != kNone) puzz61tw1 = hitcheck2(puzz61tw3, puzz61z1mc);
    if (puzz61tw1 != kNone) puzz61tw2 = hitcheck3(puzz61tw1, puzz61z1mc);
    if (puzz61tw2 == kNone) puzz61z1mc = puzz61twmc;
    return puzz61tw2 != kNone;
}

void KnightPuzzle::funcall() {
    moveLock(true);
    // The corner lies where the direction changes: after two main steps for b1, the cell in
    // puzz61tw1, but after one for b3, the cell in puzz61tw3. The second leg covers the remaining
    // side steps.
    leg(puzz61mchit2 == 1 ? puzz61tw3 : puzz61tw1, "twcomplete", &KnightPuzzle::twcomplete);
}

void KnightPuzzle::leg(int target, const char* name, void (KnightPuzzle::*next)()) {
    auto g = game();
    auto to = cell(target);
    if (!g || !to || !puzz61twmc) return;
    auto& context = g->context();
    const double x = recorded(*to, "dx"), y = recorded(*to, "dy");
    context.tweenTo(puzz61twmc, lark::TweenProperty::X, x, kLegSeconds);
    std::weak_ptr<KnightPuzzle> self = weak_from_this();
    context.tweenTo(puzz61twmc, lark::TweenProperty::Y, y, kLegSeconds, lark::Easing::Default,
                    lark::Slot<>(name, g->weak_from_this(), [self, next] {
                        if (auto p = self.lock()) ((*p).*next)();
                    }));
}

void KnightPuzzle::twcomplete() {
    // Both properties end together; the corner is taken exactly whichever ended last.
    if (auto corner = cell(puzz61mchit2 == 1 ? puzz61tw3 : puzz61tw1); corner && puzz61twmc)
        puzz61twmc->setPosition(recorded(*corner, "dx"), recorded(*corner, "dy"));
    leg(puzz61tw2, "twcomplete1", &KnightPuzzle::twcomplete1);
}

// A cell's clip stands for a fixed place, so the clip that travelled goes back to its home and
// only the frames change: the old cell turns empty and the destination shows the piece.
void KnightPuzzle::twcomplete1() {
    for (const auto& c : cells_)
        if (c) c->setPosition(recorded(*c, "dx"), recorded(*c, "dy"));
    // Comes before the early return below, so that input is on again whichever way this step ends.
    moveLock(false);
    auto destination = cell(puzz61tw2);
    if (!destination || !puzz61twmc) return;
    puzz61twmc->gotoAndStop(kEmpty);
    destination->gotoAndStop(puzz61cf1);
    puzz61twmc = puzz61z1mc = destination;
    puzz61z1num1 = numberIn(destination->name());
    puzz61tw1 = puzz61tw2 = 0;
    puzz61mchit = puzz61mchit1 = puzz61mchit2 = 0;
    puzz61checkans();
}

void KnightPuzzle::puzz61checkans() {
    // Only the home of the newest piece counts: piece k on cell i<k>.
    const int piece = puzz61z1count + 1;
    // Without this bound a fifth piece would seem to be home on the empty start cell, since i5
    // shows frame 5, which is kEmpty.
    if (piece > kPieces) return;
    auto home = cell(piece);
    if (!home || home->currentFrame() != piece) return;
    // With two pieces home, piece 3 is due: once i3 shows frame 3 the count becomes 3 and the
    // start cell shows frame 4. A piece on another's home just stays the moving piece.
    puzz61z1count = piece;
    if (piece < kPieces) {
        // The start cell is empty here, as the earlier pieces stand on i1 to i4. They stay there
        // and block any path that needs their cells.
        puzz61twmc = puzz61z1mc = cell(kStart);
        puzz61z1num1 = kStart;
        if (puzz61twmc) puzz61twmc->gotoAndStop(piece + 1);
        return;
    }
    arm(false);
    auto g = game();
    if (!g) return;
    g->puzzleSolved(kLabel);
}

void KnightPuzzle::moveLock(bool on) {
    if (auto g = game()) g->moveLock(on);
}

void addKnightPuzzle(larkmoor::GameTables& t) {
    // Shared ownership is required: the callbacks take weak_from_this(), which would be empty for
    // a puzzle not held by a shared_ptr, and they would then do nothing.
    auto puzzle = std::make_shared<KnightPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kLabel;
    row.clip = kClip;
    row.key = "puzzle61";
    row.backFrame = "main2";
    row.returnLabel = "zoom40";
    row.solveDelayMs = 300;
    row.returnOnlyWhileCurrent = true;
    row.lockBeforeReturn = false;
    // Promoted game 1, the same page as the second game's "zoom62" skip.
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kPromotedGame1);
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt61(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace tallowick
