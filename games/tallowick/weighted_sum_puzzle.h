// The weighted-sum puzzle of "zoom62": a five-by-five grid of toggles beside
// ten displays. A row's display adds the column numbers of its marked toggles,
// a column's display the row numbers of its marked toggles; the puzzle is
// solved when all ten displays show their targets.
#pragma once

#include <array>
#include <string_view>

#include "container/gamecontainer.h"

namespace tallowick {

class WeightedSumPuzzle {
  public:
    static constexpr int kSide = 5;
    static constexpr int kDisplays = 2 * kSide;  // a1..a5 rows, a6..a10 columns
    // A display shows 1..15 on frames 1..15 and 0 on this frame.
    static constexpr int kZeroFrame = 16;
    // Entry K is the target of display a<K>; entry 0 is unused.
    static constexpr std::array<int, kDisplays + 1> puzzle62z62finarr{0, 13, 12, 4,  10, 7,
                                                                      1, 4,  12, 11, 7};

    // Set-up, on the puzzle's start and on every reset.
    void strt62(larkmoor::gamecontainer& game);
    // "add": every toggle unmarked and answering presses, every display on 0;
    // anything else: the toggles stop answering.
    void z62Listen(larkmoor::gamecontainer& game, std::string_view what);
    void z62downfun(larkmoor::gamecontainer& game, const lark::Event& e);
    // Row `row` (1..5) and column `column` (1..5) recomputed into their fields
    // and displays.
    void z62checkHfun(larkmoor::gamecontainer& game, int row);
    void z62checkVfun(larkmoor::gamecontainer& game, int column);
    void z62checkans(larkmoor::gamecontainer& game);

    // The current sums of rows 1..5 and columns 1..5.
    int puzzle62h1val = 0, puzzle62h2val = 0, puzzle62h3val = 0, puzzle62h4val = 0,
        puzzle62h5val = 0;
    int puzzle62v1val = 0, puzzle62v2val = 0, puzzle62v3val = 0, puzzle62v4val = 0,
        puzzle62v5val = 0;

    // The sum fields of rows and of columns, entry 0 unused.
    using SumField = int WeightedSumPuzzle::*;
    static constexpr std::array<SumField, kSide + 1> kRowSums{nullptr,
                                                              &WeightedSumPuzzle::puzzle62h1val,
                                                              &WeightedSumPuzzle::puzzle62h2val,
                                                              &WeightedSumPuzzle::puzzle62h3val,
                                                              &WeightedSumPuzzle::puzzle62h4val,
                                                              &WeightedSumPuzzle::puzzle62h5val};
    static constexpr std::array<SumField, kSide + 1> kColumnSums{nullptr,
                                                                 &WeightedSumPuzzle::puzzle62v1val,
                                                                 &WeightedSumPuzzle::puzzle62v2val,
                                                                 &WeightedSumPuzzle::puzzle62v3val,
                                                                 &WeightedSumPuzzle::puzzle62v4val,
                                                                 &WeightedSumPuzzle::puzzle62v5val};

  private:
    // The view's puzzle clip, as its start script recorded it.
    static lark::MovieClipPtr board(larkmoor::gamecontainer& game);
    static lark::MovieClipPtr part(larkmoor::gamecontainer& game, char prefix, int number);
    // Toggle n<K> of row `row` and column `column`.
    static lark::MovieClipPtr toggle(larkmoor::gamecontainer& game, int row, int column);
    static bool marked(const lark::MovieClipPtr& toggle);
    static void show(const lark::MovieClipPtr& display, int sum);
};

}  // namespace tallowick
