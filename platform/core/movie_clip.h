// Timeline clips: frames numbered from 1, labels, frame scripts, children placed
// on frame spans, and play/stop driven by the engine's frame tick.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/display_object.h"
#include "core/symbol.h"

namespace lark {

using FrameScript = Slot<>;

class MovieClip : public Container {
  public:
    // A clip of `symbol` on frame 1, stopped, with its frame-1 children built.
    // Without a symbol: an empty one-frame clip.
    explicit MovieClip(std::shared_ptr<const Symbol> symbol = nullptr);
    ~MovieClip() override;

    const Symbol* symbol() const { return symbol_.get(); }
    std::string className() const { return symbol_ ? symbol_->className : std::string(); }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    // The label of the current frame or the nearest labelled frame before it.
    std::string currentLabel() const;
    // The label of the current frame itself, or empty.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const;
    // The frame of a label (case-sensitive), or 0.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Jumps complete before they return; an unknown label or a frame outside the
    // timeline makes no jump and returns false.
    bool gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // At most one script per frame: binding again replaces it.
    void addFrameScript(int frame, FrameScript script);
    void clearFrameScript(int frame) { scripts_.erase(frame); }
    bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }
    // Drops scripts whose owners are gone.
    void sweepScripts();

    // Drawn content of the current frame.
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return boundsOf(graphics_); }
    bool hitContent(Point p) const override;

    // Runs the frame-1 scripts of `root` and all clips below it, parents first,
    // siblings bottom to top (for a tree that was made outside any jump).
    static void runFrameOneScripts(const std::shared_ptr<DisplayObject>& root);

    // Runs once the clip is owned by its shared pointer (when frame scripts can
    // be bound with the clip as their owner); classes of their own override it.
    virtual void constructed() {}

    // Engine use: one frame of play.
    void advanceFrame();
    std::uint64_t playStamp() const { return playStamp_; }
    bool inPlayList = false;

  protected:
    void onStageChanged(bool nowOnStage) override;

  private:
    bool arrive(int frame, bool playAfter);
    void setPlaying(bool playing);
    void updateChildren(int from, int to, std::vector<std::weak_ptr<DisplayObject>>& fresh);
    void updateGraphics();
    void buildInitial(std::vector<std::weak_ptr<DisplayObject>>* fresh);
    bool runScript(int frame);

    std::shared_ptr<const Symbol> symbol_;
    int currentFrame_ = 1;
    bool playing_ = false;
    std::uint64_t playStamp_ = 0;
    std::uint64_t arrivals_ = 0;
    std::map<int, FrameScript> scripts_;
    // Instance of each placement while its span holds (null when code removed it).
    std::vector<std::weak_ptr<DisplayObject>> placed_;
    Graphics graphics_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Collects the placement instances' creation order for a fresh subtree.
void collectFresh(const std::shared_ptr<DisplayObject>& root,
                  std::vector<std::weak_ptr<DisplayObject>>& out);

}  // namespace lark
