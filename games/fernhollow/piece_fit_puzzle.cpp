// The piece-fit puzzle and its puzzle-view row.
#include "games/fernhollow/piece_fit_puzzle.h"

#include <string>

#include "container/settings.h"
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

namespace {
constexpr const char* kView = "zoom61";
constexpr const char* kClip = "puzz61";
constexpr const char* kPressKey = "z62downfun";
// The release listener is added and removed under this name, so both places must use the same
// string.
constexpr const char* kReleaseKey = "z62upfun";
}  // namespace

// Looks the board up afresh on each call. The result is null when the game is gone, the board is
// not registered or the child is absent, so callers check it.
lark::MovieClipPtr PieceFitPuzzle::child(const char* prefix, int n) const {
    auto g = game();
    if (!g) return nullptr;
    auto found = g->puzzleClips.find(kClip);
    if (found == g->puzzleClips.end() || !found->second) return nullptr;
    return found->second->child<lark::MovieClip>(prefix + std::to_string(n));
}

// Takes each piece's present position as its home. On a reset the pieces must therefore be moved
// back by resetfun61 before this runs, or a half-played layout would be recorded as the homes.
void PieceFitPuzzle::strt61(larkmoor::gamecontainer& game) {
    game_ = std::static_pointer_cast<larkmoor::gamecontainer>(game.shared_from_this());
    z62mc.reset();
    z62num = 0;
    // One filler entry goes in first, so the pushes in the loop put piece n at index n.
    z62posx.assign(1, 0);
    z62posy.assign(1, 0);
    if (auto board = game.sceneOrRegisteredClip(kClip))
        if (auto title = board->child<lark::MovieClip>("title61")) game.showLanguage(title);
    for (int n = 1; n <= kPieces; ++n) {
        if (auto h = hole(n)) h->setAlpha(kEmptyAlpha);
        auto p = piece(n);
        // Homes keep their index even where the board lacks a piece.
        z62posx.push_back(p ? p->x() : 0);
        z62posy.push_back(p ? p->y() : 0);
        if (!p) continue;
        p->setHandCursor(true);
        p->setVisible(true);
        p->addEventListener(lark::EventType::Press,
                            lark::Listener(kPressKey, game.weak_from_this(),
                                           [this](const lark::Event& e) { z62downfun(e); }));
    }
}

void PieceFitPuzzle::resetfun61(larkmoor::gamecontainer& game) {
    game_ = std::static_pointer_cast<larkmoor::gamecontainer>(game.shared_from_this());
    // Before the first set-up the vectors hold only index 0, so the size test ends the loop at
    // once.
    for (int n = 1; n <= kPieces && n < static_cast<int>(z62posx.size()); ++n)
        if (auto p = piece(n)) p->setPosition(z62posx[n], z62posy[n]);
}

void PieceFitPuzzle::z62downfun(const lark::Event& e) {
    auto g = game();
    auto pressed = std::dynamic_pointer_cast<lark::MovieClip>(e.currentTarget);
    if (!g || !pressed) return;
    z62num = childNumber(pressed->name());
    z62mc = pressed;
    g->context().startDrag(pressed);
    // The listener sits on the stage, not on the piece, so the release is heard wherever the
    // pointer ends up.
    g->context().addStageListener(lark::EventType::Release,
                                  lark::Listener(kReleaseKey, g->weak_from_this(),
                                                 [this](const lark::Event& ev) { z62upfun(ev); }));
}

void PieceFitPuzzle::z62upfun(const lark::Event&) {
    auto g = game();
    if (!g) return;
    g->context().removeStageListener(lark::EventType::Release, kReleaseKey);
    g->context().stopDrag();
    if (!z62mc) return;
    auto own = hole(z62num);
    // Only the piece's own hole is tested, so piece 3 dropped on hole 5 goes home unless it also
    // touches hole 3.
    if (own && z62mc->hitTestObject(*own)) {
        z62mc->setVisible(false);
        // The hole's alpha is the record that its piece is in; z62checkans reads it back, and
        // strt61 clears it by setting the faint value again.
        own->setAlpha(kFilledAlpha);
    } else if (z62num >= 1 && z62num < static_cast<int>(z62posx.size())) {
        z62mc->setPosition(z62posx[z62num], z62posy[z62num]);
    }
    z62checkans();
}

void PieceFitPuzzle::z62checkans() {
    for (int n = 1; n <= kPieces; ++n) {
        auto h = hole(n);
        // A missing hole counts as unfilled, so a board that lacks one is not reported as solved.
        if (!h || h->alpha() != kFilledAlpha) return;
    }
    if (auto g = game()) g->puzzleSolved(kView);
}

void addPieceFitPuzzle(larkmoor::GameTables& t) {
    // One puzzle is shared by the set-up and reset callbacks, and their copies of the pointer keep
    // it alive. The press and release listeners hold a bare this and depend on that.
    auto puzzle = std::make_shared<PieceFitPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    row.key = "puzzle61";
    row.backFrame = "main2";
    row.returnLabel = "zoom16";
    row.solveDelayMs = 100;
    row.returnOnlyWhileCurrent = true;
    row.stopClipWhenSolved = true;
    // Tallowick's play page.
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kTallowick);
    row.setup = [puzzle](larkmoor::gamecontainer& game) { puzzle->strt61(game); };
    row.reset = [puzzle](larkmoor::gamecontainer& game) { puzzle->resetfun61(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace fernhollow
