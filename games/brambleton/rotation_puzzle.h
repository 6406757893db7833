// The rotation puzzle of "zoom61": sixteen tiles in a four-by-four grid show
// the pieces of one picture; each of sixteen buttons turns one row or column
// by one place, the end face wrapping round, until every tile k shows face k.
#pragma once

#include <array>
#include <memory>

#include "container/gamecontainer.h"

namespace brambleton {

class RotationPuzzle {
  public:
    static constexpr int kTiles = 16;
    static constexpr int kRing = 4;
    static constexpr double kMoveSeconds = 0.2;
    using Ring = std::array<int, kRing>;
    // Button n<k+1> turns ring k: each ring tile's face goes to the next tile of
    // the ring, the last one's to the first.
    static constexpr std::array<Ring, kTiles> puzz61arrWheel{{{13, 9, 5, 1},
                                                              {14, 10, 6, 2},
                                                              {15, 11, 7, 3},
                                                              {16, 12, 8, 4},
                                                              {1, 2, 3, 4},
                                                              {5, 6, 7, 8},
                                                              {9, 10, 11, 12},
                                                              {13, 14, 15, 16},
                                                              {4, 8, 12, 16},
                                                              {3, 7, 11, 15},
                                                              {2, 6, 10, 14},
                                                              {1, 5, 9, 13},
                                                              {16, 15, 14, 13},
                                                              {12, 11, 10, 9},
                                                              {8, 7, 6, 5},
                                                              {4, 3, 2, 1}}};
    static constexpr std::array<int, kTiles> puzz61mainArray{1, 2,  3,  4,  5,  6,  7,  8,
                                                             9, 10, 11, 12, 13, 14, 15, 16};
    // The start faces, tile 1 first: the goal turned half a turn.
    static constexpr std::array<int, kTiles> puzz61array{16, 15, 14, 13, 12, 11, 10, 9,
                                                         8,  7,  6,  5,  4,  3,  2,  1};
    // The goal by tile number; entry 0 is unused.
    static constexpr std::array<int, kTiles + 1> puzz61final_array{0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                                   9, 10, 11, 12, 13, 14, 15, 16};

    // Set-up, on the puzzle's start and on every reset.
    void strt61(larkmoor::gamecontainer& game);
    void puzz61getpos();
    void puzz61rotateFun(const lark::Event& e);
    void puzz61tweenEndFun();
    void puzz61tweenEndFun2();
    void z61checkfun();

    // The ring being turned (ring index + 1; 0 between moves).
    int puzz61arrRotate = 0;
    int puzz61frame = 0;
    int puzz61count1 = 0;

  private:
    lark::MovieClipPtr tile(int number) const;
    lark::MovieClipPtr button(int number) const;
    const Ring& ring() const { return puzz61arrWheel[puzz61arrRotate - 1]; }

    larkmoor::gamecontainer* game_ = nullptr;
};

}  // namespace brambleton
