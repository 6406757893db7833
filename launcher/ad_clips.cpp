#include "launcher/ad_clips.h"

#include "launcher/ad_mob_push_example.h"

namespace larkmoor {

using lark::slot;

void Symbol1copy10_30::constructed() {
    addFrameScript(1, slot(this, "stop", [this] { stop(); }));
    addFrameScript(2, slot(this, &Symbol1copy10_30::frame2));
}

void Symbol1copy10_30::frame2() {
    stop();
    // Keyed by this overlay and clk_fun: sent here again, the button keeps one handler.
    if (auto button = getChildByName("back_btn"))
        button->addEventListener(lark::EventType::Click,
                                 slot<const lark::Event&>(this, &Symbol1copy10_30::clk_fun));
}

void Symbol1copy10_30::clk_fun(const lark::Event&) {
    if (auto* root = launcherRoot(*this)) root->preloadInterstitialAd();
    gotoAndStop(1);
}

void Symbol226copy2_27::constructed() {
    addFrameScript(1, slot(this, "rest", [this] { stop(); }));
    addFrameScript(42, slot(this, "show", [this] {
                       if (auto* root = launcherRoot(*this)) root->showPendingInterstitial();
                   }));
    addFrameScript(49, slot(this, "pause", [this] {
                       auto* shell = dynamic_cast<lark::Container*>(parent());
                       auto pause = shell ? shell->child<lark::MovieClip>("pauseMclip") : nullptr;
                       if (pause) pause->gotoAndStop(2);
                   }));
    addFrameScript(50, slot(this, "end", [this] { gotoAndStop(1); }));
}

}  // namespace larkmoor
