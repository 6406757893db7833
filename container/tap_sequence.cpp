// Tap sequences: numbered buttons pressed in a fixed order, a progress bar that
// grows with each right press, and the clip's opening once the last is right.
#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
const char* const kPressKey = "listenfun1";

MovieClipPtr button(const MovieClip& clip, int n) {
    return clip.child<MovieClip>("q" + std::to_string(n));
}

MovieClipPtr progressBar(const gamecontainer& game) {
    return std::dynamic_pointer_cast<MovieClip>(game.ownSceneChild("loadMc1"));
}
}  // namespace

void gamecontainer::tapBar(const ClipRow& row) {
    auto bar = progressBar(*this);
    if (!bar) return;
    if (key(row.key) >= 1)
        bar->gotoAndStop(bar->totalFrames());
    else
        bar->gotoAndStop(1);
}

void gamecontainer::tapStart(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap) {
    clip.stop();
    if (key(row.key) >= 1) {
        clip.gotoAndStop(clip.totalFrames());
        return;
    }
    tapFields[row.clip + "count"] = 1;
    tapFields[row.clip + "load"] = 0;
    // Buttons listen only once the clue is seen, and only where the scene has
    // the progress bar they drive (an in-room copy has none).
    const bool panel = progressBar(*this) != nullptr;
    const bool armed = (tap.clueKey.empty() || key(tap.clueKey) >= 1) && panel;
    std::weak_ptr<MovieClip> weak = std::static_pointer_cast<MovieClip>(clip.shared_from_this());
    const ClipRow* r = &row;  // rows live as long as the container
    const TapSequencePart* t = &tap;
    for (int n = 1; n <= tap.buttons; ++n) {
        auto b = button(clip, n);
        if (!b) continue;
        b->gotoAndStop(1);
        b->setHandCursor(panel);  // a copy's buttons never answer: no hand over them
        if (!armed) continue;
        b->addEventListener(lark::EventType::Press,
                            lark::Listener(row.clip + kPressKey, weak_from_this(),
                                           [this, weak, r, t, n](const Event&) {
                                               if (auto c = weak.lock()) tapPress(*c, *r, *t, n);
                                           }));
    }
}

void gamecontainer::tapPress(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap,
                             int n) {
    tapFields[row.clip + "num"] = n;
    if (auto b = button(clip, n)) {
        b->gotoAndStop(2);
        std::weak_ptr<MovieClip> lit = b;
        // Each press puts back the very button it lit.
        context_.setTimeout(100, lark::slot(this, "unlight", [lit] {
                                if (auto l = lit.lock()) l->gotoAndStop(1);
                            }));
    }
    int& count = tapFields[row.clip + "count"];
    int& load = tapFields[row.clip + "load"];
    auto bar = progressBar(*this);
    if (count < static_cast<int>(tap.sequence.size()) && tap.sequence[count] == n) {
        ++count;
        load += 2;
        if (bar) bar->gotoAndStop(load);
        tapCheck(clip, row, tap);
    } else {
        // A wrong press is not the first press of a new attempt.
        count = 1;
        load = 0;
        if (bar) bar->gotoAndStop(1);
    }
}

void gamecontainer::tapCheck(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap) {
    if (tapFields[row.clip + "count"] != static_cast<int>(tap.sequence.size())) return;
    for (int n = 1; n <= tap.buttons; ++n)
        if (auto b = button(clip, n))
            b->removeEventListener(lark::EventType::Press, row.clip + kPressKey);
    setKey(row.key, 1);
    enablefalse();
    std::weak_ptr<MovieClip> weak = std::static_pointer_cast<MovieClip>(clip.shared_from_this());
    const bool toFrame2 = tap.finishOnFrame2;
    context_.setTimeout(300, lark::slot(this, "tapOpen", [weak, toFrame2] {
                            auto c = weak.lock();
                            if (!c) return;
                            if (toFrame2)
                                c->gotoAndStop(2);
                            else
                                c->gotoAndPlay(3);
                        }));
}

}  // namespace larkmoor
