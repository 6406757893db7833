// The sliding-block puzzle of "zoom62": thirteen blocks in a walled box. A
// pressed block is selected; an arrow slides it 5 px a frame until it would
// touch the wall ahead or another block. Solved when the mark `f1` of block
// `i13` touches the goal `m1`.
#pragma once

#include <memory>

#include "container/gamecontainer.h"

namespace brambleton {

class SlidingPuzzle {
  public:
    static constexpr int kBlocks = 13;
    static constexpr int kArrows = 4;  // n1 up, n2 right, n3 down, n4 left
    static constexpr double kStep = 5;

    // Set-up, on the puzzle's start and after every reset.
    void strt62(larkmoor::gamecontainer& game);
    // Blocks back to their recorded places without their glow.
    void puzz62reset();
    void puzz62listen(const lark::Event& e);
    void puzz62nav(const lark::Event& e);
    void puzz62_enterfrm(const lark::Event& e);
    void puzz62remove();
    // True when the selected block touches no other block.
    bool puzz62checkhitfun() const;

    lark::MovieClipPtr puzz62_mc;
    int puzz62_num = 0;
    int puzz62_navnum = 0;
    lark::GlowFilter puzz62myBlur;

  private:
    lark::MovieClipPtr board() const;
    lark::MovieClipPtr part(const std::string& name) const;
    lark::MovieClipPtr block(int number) const;
    // The per-frame step lives on the puzzle clip, so it ends with the view.
    void attachStep();
    void detachStep();
    // A 5 px step in the current direction (or back, with -1).
    void step(double sign);
    void goalTest();

    larkmoor::gamecontainer* game_ = nullptr;
};

}  // namespace brambleton
