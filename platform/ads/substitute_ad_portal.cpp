/*
 * Checks what a portal client is given and writes the outcome as debug traces. Faults in the
 * creation record are reported once, when the client is made, and do not stop it being made; a
 * faulty banner request is reported and dropped.
 */
#include "ads/substitute_ad_portal.h"

#include "core/trace.h"

namespace lark {

namespace {

class SubstituteClient : public AdPortalClient {
  public:
    explicit SubstituteClient(AdPortalRecord record) : record_(std::move(record)) {
        // Reads the member, since the parameter has been moved from by now.
        for (const auto& fault : faultsOf(record_))
            debugTrace("ad portal: " + fault);
    }

    void showBanner(const BannerRecord& request) override {
        auto faults = faultsOf(request);
        if (!faults.empty()) {
            for (const auto& fault : faults)
                debugTrace("ad portal: " + fault);
            // Leaving here keeps request.at("_key") below from throwing on a missing key.
            return;
        }
        std::string line =
            "ad portal: banner request _key=" + request.at("_key") + " for game " + record_.gid;
        if (debug_) line += " (user " + record_.userid + "; no portal in this build)";
        debugTrace(line);
    }

    void setNoticeHandler(PortalNotice notice, Slot<> handler) override {
        handlers_[notice] = std::move(handler);  // kept; no portal ever answers
    }

    void setDebug(bool on) override { debug_ = on; }

  private:
    AdPortalRecord record_;
    bool debug_ = false;
    std::map<PortalNotice, Slot<>> handlers_;
};

}  // namespace

std::unique_ptr<AdPortalClient> SubstituteAdPortal::createClient(AdPortalRecord record) {
    return std::make_unique<SubstituteClient>(std::move(record));
}

}  // namespace lark
