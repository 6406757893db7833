// The ring tile-swap puzzle of "zoom63": twelve tiles on a ring, each showing
// one of four pictures; two clicks on neighbouring tiles swap their pictures,
// and the ring is solved when it reads 1,1,1,2,2,2,3,3,3,4,4,4 from tile 1.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "container/gamecontainer.h"

namespace tallowick {

class RingPuzzle {
  public:
    static constexpr int kTiles = 12;
    // Entry K belongs to tile i<K>; entry 0 is unused.
    static constexpr std::array<int, kTiles + 1> puzz63arr1{0, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1};
    static constexpr std::array<int, kTiles + 1> puzz63z1finarray{0, 1, 1, 1, 2, 2, 2,
                                                                  3, 3, 3, 4, 4, 4};
    static constexpr std::array<std::array<int, 2>, kTiles + 1> puzz63adjarr{{{0, 0},
                                                                              {12, 2},
                                                                              {1, 3},
                                                                              {2, 4},
                                                                              {3, 5},
                                                                              {4, 6},
                                                                              {5, 7},
                                                                              {6, 8},
                                                                              {7, 9},
                                                                              {8, 10},
                                                                              {9, 11},
                                                                              {10, 12},
                                                                              {11, 1}}};
    static constexpr double kTweenSeconds = 0.2;
    static constexpr double kSettleMs = 100;

    // Set-up, on the puzzle's start and on every reset.
    void strt63(larkmoor::gamecontainer& game);
    void puzz63m_fun(const lark::Event& e);
    void puzz63tweenEndFun();
    void puzz63tweenEndFun2();
    void puzz63checkfun();

    // Fields of the play.
    lark::MovieClipPtr puzz63mc1, puzz63mc2;
    std::vector<lark::MovieClipPtr> puzz63temparr;
    std::string puzz63str, puzz63str2;
    std::vector<int> puzz63nearr;
    bool puzz63selecte = false;
    int puzz63count1 = 0, puzz63count2 = 0;
    int puzz63tempfrm = 0;
    lark::GlowFilter puzz63glow2;

  private:
    lark::MovieClipPtr board() const;
    lark::MovieClipPtr tile(int number) const;
    void removeGlows();
    void clearSelection();
    // The move lock: pointer input of the whole game container.
    void moveLock(bool on);
    void tweenScale(const lark::MovieClipPtr& tile, lark::Slot<> onEnd);
    void after(double ms, std::string name, std::function<void()> fn);
    lark::Slot<> step(std::string name, void (RingPuzzle::*method)());

    larkmoor::gamecontainer* game_ = nullptr;
};

// The tile number of a name "i<K>", or 0.
int ringTileNumber(const std::string& name);

}  // namespace tallowick
