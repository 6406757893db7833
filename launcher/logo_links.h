// The two logos on the menu: a press opens the publisher's web site or its
// developer page in the app store, in the system browser.
#pragma once

#include "core/movie_clip.h"

namespace larkmoor {

// The publisher's logo.
class Symbol1copy4_2 : public lark::MovieClip {
  public:
    using MovieClip::MovieClip;
    void constructed() override;
    void logofun(const lark::Event& event);
};

// The store badge.
class Symbol4_17 : public lark::MovieClip {
  public:
    using MovieClip::MovieClip;
    void constructed() override;
    void logofun2(const lark::Event& event);
};

}  // namespace larkmoor
