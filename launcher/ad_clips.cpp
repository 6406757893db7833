/*
 * Scripts three clips by frame number, so that their timelines decide when an ad is loaded or
 * shown and when the launcher pauses. The two ad clips ask the shell, found through launcherRoot,
 * to show the interstitial, and some frames later send the pause overlay to frame 2. The overlay's
 * button sends it back to frame 1, which lets the shell's tick count again.
 */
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
    // Asks for the next interstitial as play resumes, so that one may be ready by the next show.
    if (auto* root = launcherRoot(*this)) root->preloadInterstitialAd();
    gotoAndStop(1);
}

namespace {

// The pause overlay of the launcher above `clip`, or null.
lark::MovieClipPtr pauseOverlayOver(const lark::DisplayObject& clip) {
    auto* root = launcherRoot(clip);
    return root ? root->pauseMclip() : nullptr;
}

}  // namespace

void Symbol226copy2_27::constructed() {
    addFrameScript(1, slot(this, "rest", [this] { stop(); }));
    // The ad comes seven frames before the pause at frame 49; with none ready the show does
    // nothing and the pause still follows.
    addFrameScript(42, slot(this, "show", [this] {
                       if (auto* root = launcherRoot(*this)) root->showPendingInterstitial();
                   }));
    addFrameScript(49, slot(this, "pause", [this] {
                       // The clip's parent is the shell.
                       auto* shell = dynamic_cast<lark::Container*>(parent());
                       auto pause = shell ? shell->child<lark::MovieClip>("pauseMclip") : nullptr;
                       if (pause) pause->gotoAndStop(2);
                   }));
    // Back to rest, until the shell's tick starts the next round with gotoAndPlay(2).
    addFrameScript(50, slot(this, "end", [this] { gotoAndStop(1); }));
}

void Symbol1copy3_24::constructed() {
    // Loading at frame 2 leaves 129 frames before the show at frame 131.
    addFrameScript(2, slot(this, "preload", [this] {
                       if (auto* root = launcherRoot(*this)) root->preloadInterstitialAd();
                       // The clip's parent is the menu, whose home button it brightens.
                       auto* menu = dynamic_cast<lark::Container*>(parent());
                       auto home = menu ? menu->child<lark::MovieClip>("home") : nullptr;
                       if (home) home->gotoAndStop(2);
                   }));
    addFrameScript(131, slot(this, "show", [this] {
                       if (auto* root = launcherRoot(*this)) root->showPendingInterstitial();
                   }));
    addFrameScript(142, slot(this, "pause", [this] {
                       if (auto pause = pauseOverlayOver(*this)) pause->gotoAndStop(2);
                   }));
    // Frame 1 has no script here to stop the clip, so a plain jump back would play the whole round
    // again.
    addFrameScript(152, slot(this, "end", [this] { gotoAndStop(1); }));
}

}  // namespace larkmoor
