// Banner requests to the web ad portal: one client per container, made at
// start-up, asked for a banner with the record {_key: "game"}.
#include "container/gamecontainer.h"
#include "container/settings.h"
#include "core/trace.h"

namespace larkmoor {

void gamecontainer::main() {
    lark::AdPortalRecord record{tables_.settings.portalGameId, settings::kPortalUserId,
                                weak_from_this()};
    if (auto* root = parent()) record.root = root->weak_from_this();
    portalAds = lark::adPortal().createClient(std::move(record));
    auto nothing = [this](const char* name) { return lark::Slot<>(name, weak_from_this(), [] {}); };
    portalAds->setNoticeHandler(lark::PortalNotice::BannerClosed, nothing("onBannerClosed"));
    portalAds->setNoticeHandler(lark::PortalNotice::BannerStarted, nothing("onBannerStarted"));
    portalAds->setNoticeHandler(lark::PortalNotice::BannerReceived, nothing("onBannerReceived"));
    portalAds->setNoticeHandler(lark::PortalNotice::ApiNotLoaded, nothing("onApiNotLoaded"));
    portalAds->setDebug(true);
    showbanner();
}

void gamecontainer::showbanner() {
    lark::debugTrace("banner request");
    if (portalAds) portalAds->showBanner({{"_key", "game"}});
}

}  // namespace larkmoor
