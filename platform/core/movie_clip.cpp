/*
 * Builds a clip's children and drawing from its symbol and moves it between frames. Changes of
 * frame go through arrive(), which records the frame, adds and removes children by their spans,
 * rebuilds the graphics, sets the play state, then runs the frame's script and the frame-1 scripts
 * of clips just created. Scripts may jump again while this goes on, so arrivals_ counts the jumps
 * and lets an outer one see that it was overtaken.
 */
#include "core/movie_clip.h"

#include <algorithm>

#include "core/engine.h"

namespace lark {

namespace {
const std::vector<FrameLabel> kNoLabels;

// Both ends count: a placement from 3 to 5 is there on frames 3, 4 and 5 and gone on 6.
bool spans(const Placement& p, int frame) {
    return frame >= p.from && frame <= p.to;
}

DisplayObjectPtr makePlaced(const Placement& p) {
    DisplayObjectPtr o = instantiate(p.symbol);
    if (!o) return nullptr;
    o->setName(p.name);
    o->setX(p.x);
    o->setY(p.y);
    o->setScaleX(p.scaleX);
    o->setScaleY(p.scaleY);
    o->setAlpha(p.alpha);
    o->setVisible(p.visible);
    o->setMouseEnabled(p.mouseEnabled);
    o->setHandCursor(p.handCursor);
    if (auto* c = dynamic_cast<Container*>(o.get())) c->setMouseChildren(p.mouseChildren);
    // The new clip has no parent yet; onStageChanged() lists it with the engine again once it
    // reaches a stage.
    if (p.playing)
        if (auto* mc = dynamic_cast<MovieClip*>(o.get())) mc->play();
    return o;
}
}  // namespace

// Lists a parent before its children, by weak reference, so a script that destroys a clip later in
// the list leaves an expired entry to skip.
void collectFresh(const DisplayObjectPtr& root, std::vector<std::weak_ptr<DisplayObject>>& out) {
    out.push_back(root);
    if (root->isContainer())
        for (const auto& c : static_cast<Container&>(*root).children())
            collectFresh(c, out);
}

MovieClip::MovieClip(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
    // placed_ runs parallel to the symbol's placements, and the same index is kept in each child's
    // placementIndex_.
    if (symbol_) placed_.resize(symbol_->placements.size());
    std::vector<std::weak_ptr<DisplayObject>> fresh;
    // From 0 means no earlier frame, so whatever spans frame 1 is built. The fresh list is
    // dropped: scripts do not run here, but from the parent's arrive() or from
    // runFrameOneScripts().
    updateChildren(0, 1, fresh);
    updateGraphics();
}

MovieClip::~MovieClip() = default;

const std::vector<FrameLabel>& MovieClip::labels() const {
    return symbol_ ? symbol_->labels : kNoLabels;
}

std::string MovieClip::currentLabel() const {
    std::string best;
    // Labels need not be sorted. With labels on 1 and 10, frame 7 gives the one on 1; of two on
    // the same frame the first listed wins.
    int bestFrame = 0;
    for (const auto& l : labels())
        if (l.frame <= currentFrame_ && l.frame > bestFrame) {
            best = l.name;
            bestFrame = l.frame;
        }
    return best;
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : labels())
        if (l.frame == currentFrame_) return l.name;
    return {};
}

int MovieClip::frameOfLabel(std::string_view label) const {
    for (const auto& l : labels())
        if (l.name == label) return l.frame;
    // Frame 0 lies outside every timeline, so arrive() turns an unknown label into a refused jump.
    return 0;
}

void MovieClip::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    // Stopping only clears the flag; the engine's play list is not touched here.
    if (!playing) return;
    Engine* e = Engine::current();
    playStamp_ = e ? e->frameCount() : 0;
    if (e) e->addPlaying(this);
}

void MovieClip::play() {
    setPlaying(true);
}
void MovieClip::stop() {
    setPlaying(false);
}

bool MovieClip::gotoAndStop(int frame) {
    return arrive(frame, false);
}
bool MovieClip::gotoAndPlay(int frame) {
    return arrive(frame, true);
}
bool MovieClip::gotoAndStop(std::string_view label) {
    return arrive(frameOfLabel(label), false);
}
bool MovieClip::gotoAndPlay(std::string_view label) {
    return arrive(frameOfLabel(label), true);
}
void MovieClip::nextFrame() {
    // On the last frame this arrives at the current frame, which just stops the clip; without the
    // clamp arrive() would refuse and leave it playing.
    arrive(std::min(currentFrame_ + 1, totalFrames()), false);
}
void MovieClip::prevFrame() {
    arrive(std::max(currentFrame_ - 1, 1), false);
}

void MovieClip::advanceFrame() {
    int total = totalFrames();
    if (total <= 1) return;
    // Wraps after the last frame: of 5 frames, 4 leads to 5 and 5 leads to 1.
    arrive(currentFrame_ % total + 1, true);
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > totalFrames()) return;
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void MovieClip::sweepScripts() {
    std::erase_if(scripts_, [](const auto& kv) { return !kv.second.alive(); });
}

bool MovieClip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return false;
    FrameScript script = it->second;  // the script may rebind its own frame
    return script();
}

bool MovieClip::arrive(int frame, bool playAfter) {
    if (frame < 1 || frame > totalFrames()) return false;
    // A jump to the current frame changes only the play state: children stay and the script does
    // not run again.
    if (frame == currentFrame_) {
        setPlaying(playAfter);
        return true;
    }
    // A script may drop the last other reference to this clip, so it is held until the jump is
    // done.
    auto keep = weak_from_this().lock();
    int from = currentFrame_;
    currentFrame_ = frame;
    // If this jump is number 1 and its script jumps again, arrivals_ becomes 2 and the loop below
    // ends.
    std::uint64_t serial = ++arrivals_;
    std::vector<std::weak_ptr<DisplayObject>> fresh;
    updateChildren(from, frame, fresh);
    updateGraphics();
    touch();
    // Set before the script runs, so that a stop() or play() in the script has the last word.
    setPlaying(playAfter);
    runScript(frame);
    for (const auto& w : fresh) {
        if (arrivals_ != serial) return true;  // sent elsewhere meanwhile: that jump took over
        auto o = w.lock();
        auto* mc = dynamic_cast<MovieClip*>(o.get());
        // Skips clips that a script has destroyed, taken out of this clip or already sent to
        // another frame.
        if (!mc || !mc->isWithin(this) || mc->currentFrame_ != 1) continue;
        mc->runScript(1);
    }
    return true;
}

void MovieClip::updateChildren(int from, int to, std::vector<std::weak_ptr<DisplayObject>>& fresh) {
    if (!symbol_) return;
    const auto& placements = symbol_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        bool inFrom = from > 0 && spans(p, from);
        bool inTo = spans(p, to);
        // A placement on both frames keeps its instance and state. Going from 2 to 4, a span 1-3
        // is removed, 1-9 stays and 4-6 is created.
        if (inFrom == inTo) continue;
        if (inFrom) {
            auto o = placed_[i].lock();
            // Code may have moved the instance to another parent; then it is no longer this
            // timeline's to remove.
            if (o && o->parent() == this && o->placementIndex_ == static_cast<int>(i))
                removeChild(o.get());
            placed_[i].reset();
            continue;
        }
        DisplayObjectPtr o = makePlaced(p);
        if (!o) continue;
        o->placementIndex_ = static_cast<int>(i);
        // Keeps placed children in placement order, below the first child with a negative index.
        // Among indexes 0, 2, -1, placement 1 goes to position 1 and placement 3 to position 2.
        int at = 0;
        for (const auto& c : children()) {
            if (c->placementIndex_ < 0 || c->placementIndex_ > static_cast<int>(i)) break;
            ++at;
        }
        insertChild(o, at);
        placed_[i] = o;
        collectFresh(o, fresh);
    }
}

void MovieClip::updateGraphics() {
    graphics_.clear();
    if (!symbol_) return;
    for (const auto& g : symbol_->content)
        if (currentFrame_ >= g.from && currentFrame_ <= g.to) graphics_.push_back(g.graphic);
}

// Tests the clip's own drawing only; the pointer search visits children itself.
bool MovieClip::hitContent(Point p) const {
    return std::any_of(graphics_.begin(), graphics_.end(),
                       [&](const Graphic& g) { return g.hit(p); });
}

void MovieClip::onStageChanged(bool nowOnStage) {
    Container::onStageChanged(nowOnStage);
    // Catches a clip told to play while no engine was current or before it was on this stage.
    if (nowOnStage && playing_)
        if (Stage* s = stage()) s->engine().addPlaying(this);
}

void MovieClip::runFrameOneScripts(const DisplayObjectPtr& root) {
    // The list is complete before the first script runs, so clips that these scripts create are
    // not visited by this loop.
    std::vector<std::weak_ptr<DisplayObject>> all;
    collectFresh(root, all);
    for (const auto& w : all) {
        auto o = w.lock();
        auto* mc = dynamic_cast<MovieClip*>(o.get());
        if (!mc || !mc->isWithin(root.get()) || mc->currentFrame_ != 1) continue;
        mc->runScript(1);
    }
}

}  // namespace lark
