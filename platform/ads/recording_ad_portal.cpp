#include "ads/recording_ad_portal.h"

namespace lark {

namespace {
using Handlers = std::map<PortalNotice, Slot<>>;
}  // namespace

struct RecordingAdPortal::State {
    std::vector<BannerRecord> requests;
    std::vector<AdPortalRecord> clients;
    std::vector<std::weak_ptr<Handlers>> handlers;
};

namespace {

class RecordingClient : public AdPortalClient {
  public:
    explicit RecordingClient(std::shared_ptr<RecordingAdPortal::State> state)
        : state_(std::move(state)) {
        state_->handlers.push_back(handlers_);
    }
    void showBanner(const BannerRecord& request) override { state_->requests.push_back(request); }
    void setNoticeHandler(PortalNotice notice, Slot<> handler) override {
        (*handlers_)[notice] = std::move(handler);
    }
    void setDebug(bool) override {}

  private:
    std::shared_ptr<RecordingAdPortal::State> state_;
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace

RecordingAdPortal::RecordingAdPortal() : state_(std::make_shared<State>()) {}

std::unique_ptr<AdPortalClient> RecordingAdPortal::createClient(AdPortalRecord record) {
    // The portal outlives the packages it serves; even a weak reference to a
    // package's root would keep a control block whose code goes when the
    // package's library is unloaded.
    record.root.reset();
    state_->clients.push_back(std::move(record));
    return std::make_unique<RecordingClient>(state_);
}

int RecordingAdPortal::bannerRequests() const {
    return static_cast<int>(state_->requests.size());
}
const std::vector<BannerRecord>& RecordingAdPortal::requests() const {
    return state_->requests;
}
const std::vector<AdPortalRecord>& RecordingAdPortal::clients() const {
    return state_->clients;
}

void RecordingAdPortal::notify(PortalNotice notice) {
    std::erase_if(state_->handlers, [](const auto& w) { return w.expired(); });
    auto all = state_->handlers;  // a handler may make or drop clients
    for (const auto& w : all)
        if (auto h = w.lock()) {
            auto it = h->find(notice);
            if (it != h->end()) {
                Slot<> handler = it->second;
                handler();
            }
        }
}

}  // namespace lark
