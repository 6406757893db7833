// The rotation puzzle and its puzzle-view row.
#include "games/brambleton/rotation_puzzle.h"

#include "container/settings.h"
#include "games/brambleton/brambleton.h"

namespace brambleton {

namespace {
// Turns a ring by passing faces along, not by rearranging tiles: a press slides four tiles, then
// each returns to its own place and takes the face of the one before it. Control goes from a
// button's click through the tweens' end calls to the goal check, with moves locked meanwhile. The
// ring number, the count of finished tweens and the last tile's face carry the turn between
// callbacks. `strt61` has to run first, as the other methods need its game pointer and the
// recorded places.
constexpr const char* kView = "zoom61";
constexpr const char* kClip = "puzz61";
constexpr const char* kClickKey = "puzz61rotateFun";

double recorded(const lark::MovieClip& t, const char* axis) {
    return lark::asNumber(t.value(axis));
}
}  // namespace

lark::MovieClipPtr RotationPuzzle::tile(int number) const {
    auto found = game_->puzzleClips.find(kClip);
    if (found == game_->puzzleClips.end() || !found->second) return nullptr;
    return found->second->child<lark::MovieClip>("i" + std::to_string(number));
}

lark::MovieClipPtr RotationPuzzle::button(int number) const {
    auto found = game_->puzzleClips.find(kClip);
    if (found == game_->puzzleClips.end() || !found->second) return nullptr;
    return found->second->child<lark::MovieClip>("n" + std::to_string(number));
}

void RotationPuzzle::strt61(larkmoor::gamecontainer& game) {
    game_ = &game;
    puzz61count1 = 0;
    puzz61arrRotate = 0;
    puzz61frame = 0;
    if (auto board = game.puzzleClips[kClip])
        if (auto title = board->child<lark::MovieClip>("title61")) game.showLanguage(title);
    for (int k = 1; k <= kTiles; ++k) {
        auto b = button(k);
        if (!b) continue;
        b->setHandCursor(true);
        b->setValue("id", k);
        b->addEventListener(lark::EventType::Click,
                            lark::Listener(kClickKey, game.weak_from_this(),
                                           [this](const lark::Event& e) { puzz61rotateFun(e); }));
    }
    puzz61getpos();
}

void RotationPuzzle::puzz61getpos() {
    for (int k = 1; k <= kTiles; ++k) {
        auto t = tile(k);
        if (!t) continue;
        // Faces are frames counted from 1, while the start array is indexed from 0: tile 1 opens
        // on face 16.
        t->gotoAndStop(puzz61array[k - 1]);
        t->setValue("dx", t->x());
        t->setValue("dy", t->y());
    }
}

void RotationPuzzle::puzz61rotateFun(const lark::Event& e) {
    if (!e.currentTarget) return;
    const int k = static_cast<int>(lark::asNumber(e.currentTarget->value("id")));
    if (k < 1 || k > kTiles) return;
    // Set before `ring()`, which subtracts 1 from it to index the wheel; the range check above
    // keeps that index within 0 to 15.
    puzz61arrRotate = k;
    const Ring& r = ring();
    // Every tile stands at its recorded place: the targets are read before any
    // tile moves.
    std::array<lark::MovieClipPtr, kRing> tiles;
    std::array<lark::Point, kRing> places;
    for (int j = 0; j < kRing; ++j) {
        tiles[j] = tile(r[j]);
        if (!tiles[j]) {
            puzz61arrRotate = 0;
            return;
        }
        places[j] = {tiles[j]->x(), tiles[j]->y()};
    }
    // Kept now because the first tile needs this face after the last tile has been given another.
    puzz61frame = tiles[kRing - 1]->currentFrame();
    game_->moveLock(true);
    auto& ctx = game_->context();
    for (int j = 0; j < kRing; ++j) {
        const lark::Point to = places[(j + 1) % kRing];
        ctx.tweenTo(tiles[j], lark::TweenProperty::X, to.x, kMoveSeconds);
        // Only the Y tween carries the end call, so a turn reports four times, once for each tile.
        ctx.tweenTo(tiles[j], lark::TweenProperty::Y, to.y, kMoveSeconds, lark::Easing::Default,
                    lark::Slot<>("puzz61tweenEndFun", game_->weak_from_this(),
                                 [this] { puzz61tweenEndFun(); }));
    }
}

void RotationPuzzle::puzz61tweenEndFun() {
    if (++puzz61count1 < kRing) return;
    puzz61tweenEndFun2();
    puzz61count1 = 0;
}

void RotationPuzzle::puzz61tweenEndFun2() {
    if (puzz61arrRotate == 0) return;
    const Ring& r = ring();
    for (int n : r)
        if (auto t = tile(n)) t->setPosition(recorded(*t, "dx"), recorded(*t, "dy"));
    // Runs backwards so that each tile copies its neighbour before that one changes. Ring 1, 2, 3,
    // 4 with faces 16, 15, 14, 13 becomes 13, 16, 15, 14.
    for (int j = kRing - 1; j >= 1; --j) {
        auto t = tile(r[j]);
        auto before = tile(r[j - 1]);
        if (t && before) t->gotoAndStop(before->currentFrame());
    }
    if (auto first = tile(r[0])) first->gotoAndStop(puzz61frame);
    puzz61arrRotate = 0;
    game_->moveLock(false);
    z61checkfun();
}

void RotationPuzzle::z61checkfun() {
    for (int k = 1; k <= kTiles; ++k) {
        auto t = tile(k);
        if (!t || t->currentFrame() != puzz61final_array[k]) return;
    }
    // The buttons are disarmed before the win is reported, so that a further click cannot turn the
    // finished picture.
    for (int k = 1; k <= kTiles; ++k) {
        if (auto b = button(k)) {
            b->setHandCursor(false);
            b->removeEventListener(lark::EventType::Click, kClickKey);
        }
    }
    game_->puzzleSolved(kView);
}

void addRotationPuzzle(larkmoor::GameTables& t) {
    // The setup closure shares ownership and so keeps the puzzle alive with the row; the click and
    // tween callbacks hold only a plain `this`.
    auto puzzle = std::make_shared<RotationPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    // This key, the view label and the return label match the Handover on the zm8_mc set in
    // scenes.cpp.
    row.key = "puzzle61";
    row.backFrame = "main3";
    row.returnLabel = "zoom8";
    row.solveDelayMs = 0;
    row.returnOnlyWhileCurrent = true;
    row.lockBeforeReturn = true;
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kPromotedGame3);
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt61(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace brambleton
