// The portal client of this build: there is no portal to reach, so a client
// checks and keeps what it is given and writes each banner request as a debug
// trace; it never blocks, throws or shows anything.
#pragma once

#include "ads/ad_portal.h"

namespace lark {

class SubstituteAdPortal : public AdPortal {
  public:
    std::unique_ptr<AdPortalClient> createClient(AdPortalRecord record) override;
};

}  // namespace lark
