// The mobile ad network as the launcher reaches it: a banner and one pending
// interstitial. The gate is written here once: every operation does nothing
// while the network is unsupported or not initialised, and the ready question
// then answers false; implementations supply only what happens past the gate.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lark {

enum class BannerType { Standard };
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The operations a caller makes, as counted before the gate.
enum class AdCall {
    Initialise,
    DestroyBanner,
    RefreshBanner,
    ShowBanner,
    LoadInterstitial,
    Ready,
    ShowInterstitial,
};
inline constexpr std::size_t kAdCallKinds = 7;

// A load the network refuses.
class AdError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    virtual bool isSupported() const = 0;
    // Readies the network with the banner unit; the first call on a supported
    // network counts, later ones do nothing.
    void initialise(const std::string& bannerUnit);
    bool initialised() const { return initialised_; }

    void destroyBanner();
    void refreshBanner();
    void showBanner(BannerType type, HorizontalAlign horizontal, VerticalAlign vertical);
    // Loads an interstitial in the background; may throw AdError when refused.
    void loadInterstitial(const std::string& unit, bool showWhenLoaded);
    bool isInterstitialReady() const;
    void showPendingInterstitial();

    // How often each operation was called, whether or not it passed the gate.
    int callCount(AdCall call) const { return callCounts_[static_cast<std::size_t>(call)]; }

  protected:
    virtual void onInitialise(const std::string&) {}
    virtual void onDestroyBanner() {}
    virtual void onRefreshBanner() {}
    virtual void onShowBanner(BannerType, HorizontalAlign, VerticalAlign) {}
    virtual void onLoadInterstitial(const std::string&, bool) {}
    virtual bool onInterstitialReady() const { return false; }
    virtual void onShowPendingInterstitial() {}

  private:
    bool open() const { return initialised_ && isSupported(); }
    void count(AdCall call) const { ++callCounts_[static_cast<std::size_t>(call)]; }
    bool initialised_ = false;
    mutable std::array<int, kAdCallKinds> callCounts_{};
};

// The process-wide network the launcher shows its ads through; until one is
// installed, the desktop one (unsupported).
AdNetwork& adNetwork();
// Installs `network` (null restores the desktop one); returns the one it replaces.
std::shared_ptr<AdNetwork> setAdNetwork(std::shared_ptr<AdNetwork> network);

std::string_view nameOf(HorizontalAlign a);
std::string_view nameOf(VerticalAlign a);

}  // namespace lark
