// The launcher's clips that decide when the launcher pauses: the pause overlay
// with its resume button, the ad-wait clip the launcher tick starts every 360
// counted seconds, and the game-loading ad clip that each entry into a game
// view starts afresh. Each ad clip shows a ready interstitial, then pauses.
#pragma once

#include <memory>

#include "core/movie_clip.h"

namespace larkmoor {

// The pause overlay `pauseMclip`: frame 1 running, frame 2 paused.
class Symbol1copy10_30 : public lark::MovieClip {
  public:
    using MovieClip::MovieClip;
    void constructed() override;
    // The resume button `back_btn`.
    void clk_fun(const lark::Event& event);

  private:
    void frame2();
};

// The ad-wait clip `waitMc`: rests on frame 1, played from frame 2.
class Symbol226copy2_27 : public lark::MovieClip {
  public:
    using MovieClip::MovieClip;
    void constructed() override;
};

// The game-loading ad clip: plays from frame 1 as it appears on a game view.
class Symbol1copy3_24 : public lark::MovieClip {
  public:
    using MovieClip::MovieClip;
    void constructed() override;
};

}  // namespace larkmoor
