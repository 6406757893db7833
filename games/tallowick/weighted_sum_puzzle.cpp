/*
 * Runs a five-by-five toggle grid whose ten displays double as the solved check. The registered
 * table row calls strt62, which zeroes the sums and arms the toggles through z62Listen. A press
 * reaches z62downfun, which flips the toggle, recomputes all ten sums onto the displays and only
 * then lets z62checkans compare their frames with the targets. A full match disarms the grid and
 * reports the solve to the game.
 */
#include "games/tallowick/weighted_sum_puzzle.h"

#include <memory>
#include <string>

#include "container/settings.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {

using lark::MovieClipPtr;
using larkmoor::gamecontainer;

namespace {
constexpr const char* kView = "zoom62";
constexpr const char* kClip = "puzz62";
// Adding and removing the press handler must use the same key, or the removal would not find it.
constexpr const char* kPressKey = "z62downfun";
}  // namespace

void WeightedSumPuzzle::strt62(gamecontainer& game) {
    // Starts at 1 because entry 0 of both field tables is a null member pointer.
    for (int i = 1; i <= kSide; ++i) {
        this->*kRowSums[i] = 0;
        this->*kColumnSums[i] = 0;
    }
    z62Listen(game, "add");
    if (auto b = board(game)) game.showLanguage(b->child<lark::MovieClip>("title"));
}

void WeightedSumPuzzle::z62Listen(gamecontainer& game, std::string_view what) {
    const bool add = what == "add";
    for (int k = 1; k <= kSide * kSide; ++k) {
        auto t = part(game, 'n', k);
        if (!t) continue;
        if (add) {
            t->gotoAndStop(1);
            t->setHandCursor(true);
            // Guarded by the game, whose tables own this puzzle: the handler
            // never outlives either.
            t->addEventListener(
                lark::EventType::Press,
                lark::Listener(kPressKey, game.weak_from_this(),
                               [this, &game](const lark::Event& e) { z62downfun(game, e); }));
        } else {
            t->setHandCursor(false);
            t->removeEventListener(lark::EventType::Press, kPressKey);
        }
    }
    // Disarming leaves the displays alone, so a solved board keeps showing its targets.
    if (!add) return;
    for (int k = 1; k <= kDisplays; ++k)
        if (auto d = part(game, 'a', k)) d->gotoAndStop(kZeroFrame);
}

void WeightedSumPuzzle::z62downfun(gamecontainer& game, const lark::Event& e) {
    auto t = std::dynamic_pointer_cast<lark::MovieClip>(e.currentTarget);
    if (!t) return;
    // Steps to the next frame and wraps after the last: with two frames, 1 becomes 2 and 2 becomes
    // 1.
    t->gotoAndStop(t->currentFrame() >= t->totalFrames() ? 1 : t->currentFrame() + 1);
    for (int row = 1; row <= kSide; ++row)
        z62checkHfun(game, row);
    for (int column = 1; column <= kSide; ++column)
        z62checkVfun(game, column);
    z62checkans(game);
}

// With 8, 9 and 10 marked, row 2 gives 3+4+5 = 12 on a2.
void WeightedSumPuzzle::z62checkHfun(gamecontainer& game, int row) {
    int sum = 0;
    for (int column = 1; column <= kSide; ++column)
        if (marked(toggle(game, row, column))) sum += column;
    this->*kRowSums[row] = sum;
    show(part(game, 'a', row), sum);
}

void WeightedSumPuzzle::z62checkVfun(gamecontainer& game, int column) {
    int sum = 0;
    for (int row = 1; row <= kSide; ++row)
        if (marked(toggle(game, row, column))) sum += row;
    this->*kColumnSums[column] = sum;
    show(part(game, 'a', kSide + column), sum);
}

// Must run after all sums are shown, since it reads the displays and not the fields. A missing
// display counts as unsolved.
void WeightedSumPuzzle::z62checkans(gamecontainer& game) {
    for (int k = 1; k <= kDisplays; ++k) {
        auto d = part(game, 'a', k);
        if (!d || d->currentFrame() != puzzle62z62finarr[k]) return;
    }
    // Disarmed before the report, so a further press cannot report the solve again.
    z62Listen(game, "remove");
    game.puzzleSolved(kView);
}

MovieClipPtr WeightedSumPuzzle::board(gamecontainer& game) {
    auto it = game.puzzleClips.find(kClip);
    return it == game.puzzleClips.end() ? nullptr : it->second;
}

MovieClipPtr WeightedSumPuzzle::part(gamecontainer& game, char prefix, int number) {
    auto b = board(game);
    return b ? b->child<lark::MovieClip>(prefix + std::to_string(number)) : nullptr;
}

MovieClipPtr WeightedSumPuzzle::toggle(gamecontainer& game, int row, int column) {
    return part(game, 'n', (row - 1) * kSide + column);
}

bool WeightedSumPuzzle::marked(const MovieClipPtr& toggle) {
    return toggle && toggle->currentFrame() == 2;
}

// The largest sum is 1+2+3+4+5 = 15, so no sum lands on the zero frame, 16.
void WeightedSumPuzzle::show(const MovieClipPtr& display, int sum) {
    if (display) display->gotoAndStop(sum == 0 ? kZeroFrame : sum);
}

void addWeightedSumPuzzle(larkmoor::GameTables& t) {
    auto puzzle = std::make_shared<WeightedSumPuzzle>();
    larkmoor::PuzzleViewRow row;
    row.label = kView;
    row.clip = kClip;
    row.key = "puzzle62";
    row.backFrame = "main1";
    row.returnLabel = "zoom31";
    row.solveDelayMs = 300;
    // The delay's end returns to the close-up from whatever scene is current.
    row.returnOnlyWhileCurrent = false;
    row.lockBeforeReturn = false;
    row.promotionPage = larkmoor::settings::playPage(larkmoor::settings::kPromotedGame2);
    // The captured shared pointer keeps the puzzle alive as long as the row's set-up function
    // exists.
    row.setup = [puzzle](gamecontainer& game) { puzzle->strt62(game); };
    t.puzzles.push_back(std::move(row));
}

}  // namespace tallowick
