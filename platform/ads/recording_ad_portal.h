// A portal for tests and the scenario runner: its clients record every banner
// request (across all the clients it made, for as long as it lives) and a
// test can send the clients a notice.
#pragma once

#include <memory>
#include <vector>

#include "ads/ad_portal.h"

namespace lark {

class RecordingAdPortal : public AdPortal {
  public:
    RecordingAdPortal();
    std::unique_ptr<AdPortalClient> createClient(AdPortalRecord record) override;

    int bannerRequests() const;
    const std::vector<BannerRecord>& requests() const;
    // The records the clients were made with, without their roots.
    const std::vector<AdPortalRecord>& clients() const;
    // Runs the handler for `notice` of every client still alive.
    void notify(PortalNotice notice);

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace lark
