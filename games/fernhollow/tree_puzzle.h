// The tree tile-swap puzzle of the view "zoom62": twenty cells joined like the
// branches of a tree show tiles; two clicks on neighbouring cells swap their
// tiles with a short animation, and the puzzle is solved when every cell shows
// its goal tile. Nothing of the game is locked while a swap runs.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "container/gamecontainer.h"

namespace fernhollow {

class TreePuzzle {
  public:
    static constexpr int kCells = 20;
    static constexpr int kMarks = 19;
    static constexpr int kBlank = 9;  // the tile frame that shows nothing
    static constexpr double kLegSeconds = 0.2;
    static constexpr double kSameCellMs = 200;
    static constexpr double kNotNeighbourMs = 100;
    static constexpr double kSettleMs = 300;

    // Entry N belongs to cell i<N>; entry 0 is unused.
    static constexpr std::array<int, kCells + 1> z62arrs1{0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 2,
                                                          6, 7, 5, 8, 1, 2, 3, 3, 4, 5};
    static constexpr std::array<int, kCells + 1> z62finalarr{0, 1, 2, 3, 3, 4, 5, 2, 6, 7, 5,
                                                             8, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    // The neighbours of each cell, 0 where a cell has fewer than three.
    static constexpr std::array<std::array<int, 3>, kCells + 1> z62adjarr1{{
        {},       {2},      {1, 3, 13}, {2, 4},   {3, 5},   {4, 6},   {5, 7},
        {6, 8},   {7, 9},   {8, 10},    {9, 11},  {10},     {17, 19}, {2, 16},
        {15, 18}, {14, 16}, {13, 15},   {12, 18}, {17, 14}, {12, 20}, {19},
    }};
    // The neighbours of cell n (none outside 1..20).
    static std::vector<int> neighbours(int n);

    // How a swap along one link animates.
    enum class LinkKind { None, Chain, Loop, Direct };
    struct Link {
        LinkKind kind = LinkKind::None;
        int mark = 0;  // Loop: the mark both cells meet on
    };
    // The animation of the link between cells a and b (None: not a link).
    static Link link(int a, int b);

    // The set-up, run by the view's start script and by the reset button. It
    // first ends a swap still running, so that the homes it records are the
    // cells' real homes and no pending step acts on the new set-up.
    void strt62(larkmoor::gamecontainer& game);
    void m_fun(const lark::Event& e);
    void ttweenEndFun1();  // a chain link's first leg
    void ttweenEndFun3();  // a loop link's first leg
    void tweenEndFun2();   // the second leg, then the exchange
    void checkfun();

    // Selection state.
    lark::MovieClipPtr z62mc11, z62mc22;
    std::string z62strs, z62strsr2;
    std::vector<int> z62nearr1;
    std::vector<lark::MovieClipPtr> z62temparr1;
    bool z62selecte11 = false;  // busy: clicks are ignored
    int count1 = 0, count2 = 0;
    int tempfrm = 0;
    lark::GlowFilter glow;

    // Cell i<N> and mark h<N> of the board on screen (null when absent).
    lark::MovieClipPtr cell(int n) const { return child("i", n); }
    lark::MovieClipPtr mark(int n) const { return child("h", n); }

  private:
    lark::MovieClipPtr child(const char* prefix, int n) const;
    std::shared_ptr<larkmoor::gamecontainer> game() const { return game_.lock(); }
    // Ends a running swap or deselection: its pending steps are cancelled, the
    // two cells stand at their homes, the counters are 0 and the selection and
    // its glows are gone.
    void endRunningSwap();
    void clearSelection();
    // Both cells of the pair tween to their points; `next` runs once both end.
    void leg(double x1, double y1, double x2, double y2, void (TreePuzzle::*next)());
    void after(double ms, const char* name, void (TreePuzzle::*step)());
    void deselect();
    void settle();

    std::weak_ptr<larkmoor::gamecontainer> game_;
    std::vector<lark::TweenId> tweens_;
    std::vector<lark::TimerId> timers_;
};

}  // namespace fernhollow
