// The launcher shell: the root clip of the launcher, one for the life of the
// app. It keeps the screen awake while in front, pauses in the background,
// starts the mobile ad network with its one banner, and runs the launcher
// tick that counts unpaused seconds, silences all sounds and times the
// interstitials. Its children are the menu, the ad-wait clip and the pause overlay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/movie_clip.h"
#include "window/window.h"

namespace larkmoor {

class Symbol3_1;

// What the shell asks of the machine it runs on; a headless run records it.
struct ShellServices {
    std::function<void(lark::IdleMode)> setIdleMode;
    std::function<void()> fixLandscape;
    std::function<void()> exactFit;
};

class AdMobPushExample : public lark::MovieClip {
  public:
    AdMobPushExample(std::shared_ptr<const lark::Symbol> symbol, ShellServices services);
    ~AdMobPushExample() override;
    void constructed() override;

    // The launcher tick, every 1000 ms for the life of the app.
    void timerfun();
    void deactfun(const lark::Event& event);
    void actfun(const lark::Event& event);

    // The mobile ad network's operations as the launcher uses them.
    void AdMobExample1();
    void mainpageadscallfun();
    void refreshAd();
    void showAdTopCenter();
    void preloadInterstitialAd();
    void showPendingInterstitial();

    std::shared_ptr<Symbol3_1> gameMc() const;
    lark::MovieClipPtr pauseMclip() const { return child<lark::MovieClip>("pauseMclip"); }
    lark::MovieClipPtr waitMc() const { return child<lark::MovieClip>("waitMc"); }

    const std::string bta;
    const std::string ita;
    bool admobVar = false;

  private:
    void frame1();
    void setIdle(lark::IdleMode mode);

    ShellServices services_;
    bool started_ = false;
};

// The launcher shell above `object`, or null outside the launcher.
AdMobPushExample* launcherRoot(const lark::DisplayObject& object);

}  // namespace larkmoor
