// The ad network of a desktop build: there is none, so every operation stops
// at the gate and no advertisement is ever shown.
#pragma once

#include "ads/ad_network.h"

namespace lark {

class DesktopAdNetwork : public AdNetwork {
  public:
    bool isSupported() const override { return false; }
};

}  // namespace lark
