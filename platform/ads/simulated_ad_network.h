// A stand-in ad network for tests and demos, on the engine clock: a load
// becomes the one pending interstitial after a set delay, a show uses it up
// and puts a full-screen card on the stage, a banner is a strip on the stage,
// loads can be made to refuse, and every call that passes the gate is logged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "core/engine.h"

namespace lark {

class SimulatedAdNetwork : public AdNetwork {
  public:
    struct Options {
        bool supported = true;
        double loadDelayMs = 1000;
    };
    explicit SimulatedAdNetwork(Engine& engine);
    SimulatedAdNetwork(Engine& engine, Options options);
    // Takes its banner and card off the stage; may outlive the engine.
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    bool isSupported() const override { return options_.supported; }
    // While refusing, every interstitial load raises AdError.
    void setRefusing(bool refusing) { refusing_ = refusing; }

    // The calls that passed the gate, in order ("showBanner standard centre top").
    const std::vector<std::string>& calls() const { return calls_; }
    bool loading() const { return loading_; }
    // The banner strip on the stage, or null.
    const std::shared_ptr<Sprite>& banner() const { return banner_; }
    // The interstitial card showing now, or null.
    const std::shared_ptr<Sprite>& interstitial() const { return card_; }
    int interstitialsShown() const { return shown_; }

  protected:
    void onInitialise(const std::string& bannerUnit) override;
    void onDestroyBanner() override;
    void onRefreshBanner() override;
    void onShowBanner(BannerType type, HorizontalAlign horizontal, VerticalAlign vertical) override;
    void onLoadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool onInterstitialReady() const override;
    void onShowPendingInterstitial() override;

  private:
    void loaded();
    void closeCard();
    static void takeOff(std::shared_ptr<Sprite>& object);

    Engine& engine_;
    Options options_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    mutable std::vector<std::string> calls_;
    bool refusing_ = false;
    bool loading_ = false;
    bool pending_ = false;
    bool showWhenLoaded_ = false;
    int shown_ = 0;
    std::shared_ptr<Sprite> banner_;
    std::shared_ptr<Sprite> card_;
};

}  // namespace lark
