// The piece-fit puzzle of the view "zoom61": sixteen pieces are dragged, one at
// a time, onto their own faint holes; a piece that touches its own hole goes in,
// any other drop sends it home, and the puzzle is solved when all are in.
#pragma once

#include <memory>
#include <vector>

#include "container/gamecontainer.h"

namespace fernhollow {

class PieceFitPuzzle {
  public:
    static constexpr int kPieces = 16;
    static constexpr double kEmptyAlpha = 0.1;
    static constexpr double kFilledAlpha = 1;

    // The set-up, run by the view's start script and at the end of a reset.
    void strt61(larkmoor::gamecontainer& game);
    // The reset button: every piece back to its recorded home, then the set-up.
    void resetfun61(larkmoor::gamecontainer& game);
    void z62downfun(const lark::Event& e);
    void z62upfun(const lark::Event& e);
    void z62checkans();

    lark::MovieClipPtr z62mc;  // the piece being dragged
    int z62num = 0;            // its number
    // Home x and y of piece N at index N, recorded at set-up; index 0 unused.
    std::vector<double> z62posx{0}, z62posy{0};

    // Piece i<N> and hole h<N> of the board on screen (null when absent).
    lark::MovieClipPtr piece(int n) const { return child("i", n); }
    lark::MovieClipPtr hole(int n) const { return child("h", n); }

  private:
    lark::MovieClipPtr child(const char* prefix, int n) const;
    std::shared_ptr<larkmoor::gamecontainer> game() const { return game_.lock(); }

    std::weak_ptr<larkmoor::gamecontainer> game_;
};

}  // namespace fernhollow
