// The launcher's clips that decide when the launcher pauses: the pause overlay
// with its resume button, and the ad-wait clip the launcher tick starts every
// 360 counted seconds (it shows a ready interstitial, then pauses).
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

}  // namespace larkmoor
