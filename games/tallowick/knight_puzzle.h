// The knight-move puzzle of the view "zoom61": four pieces, one after another,
// are brought from the start cell i5 to their homes i1..i4 by L-shaped moves
// across a board of 59 cells, each path needing every cell it crosses empty.
#pragma once

#include <array>
#include <memory>

#include "container/gamecontainer.h"

namespace tallowick {

class KnightPuzzle : public std::enable_shared_from_this<KnightPuzzle> {
  public:
    static constexpr int kCells = 59;
    // What a search step yields when no cell qualifies: one past the last cell.
    static constexpr int kNone = kCells + 1;
    // Frames 1..4 show the piece of that colour; this one the empty cell.
    static constexpr int kEmpty = 5;
    static constexpr int kStart = 5;  // the cell every piece sets out from
    static constexpr int kPieces = 4;
    static constexpr int kButtons = 8;
    static constexpr double kLegSeconds = 0.5;

    // The set-up, run by the view's start script and by its reset button.
    void strt61(larkmoor::gamecontainer& game);
    // A press on one of the move buttons b1..b8.
    void b4fun(const lark::Event& e);
    // Resolves the move of the selectors just set; false when its path is blocked.
    bool funcall1();
    // Starts the resolved move: the first leg, to the corner of the L.
    void funcall();
    int hitcheck1(int number, const lark::MovieClipPtr& cell);
    int hitcheck2(int number, const lark::MovieClipPtr& cell);
    int hitcheck3(int number, const lark::MovieClipPtr& cell);
    void twcomplete();
    void twcomplete1();
    void puzz61checkans();

    lark::MovieClipPtr puzz61twmc;  // the cell that holds the moving piece
    int puzz61z1num1 = kStart;      // its number
    lark::MovieClipPtr puzz61z1mc;  // the cell whose probe the next search step uses
    // The cells found by the first, second and final step of a move.
    int puzz61tw3 = 1, puzz61tw1 = 1, puzz61tw2 = 1;
    int puzz61cf1 = 0;      // frame (colour) of the moving piece
    int puzz61mchit = 0;    // main-direction probe (2 or 4)
    int puzz61mchit1 = 0;   // side-direction probe (1 or 3)
    int puzz61mchit2 = 0;   // 1: one main step then two side; 0: two main then one side
    int puzz61z1count = 0;  // pieces brought home so far

    // Cell `number` of the board on screen (null outside 1..59 or before a set-up).
    lark::MovieClipPtr cell(int number) const;

  private:
    // The search shared by the three steps: the first cell in number order,
    // other than the carrier, that probe `h<probe>` of the carrier touches and
    // that is empty.
    int hitcheck(int number, lark::MovieClipPtr carrier, int probe);
    // Starts a leg of the move: the moving clip tweens to cell `target`'s place.
    void leg(int target, const char* name, void (KnightPuzzle::*next)());
    // Pointer input of the whole game container off while a move runs.
    void moveLock(bool on);
    void arm(bool on);
    std::shared_ptr<larkmoor::gamecontainer> game() const { return game_.lock(); }

    std::weak_ptr<larkmoor::gamecontainer> game_;
    lark::MovieClipPtr board_;
    std::array<lark::MovieClipPtr, kCells + 1> cells_{};  // cells_[1..59]
};

}  // namespace tallowick
