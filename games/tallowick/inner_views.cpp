// Tallowick's inner views: the book that opens with a click, the five frames
// that assemble and are cut open with the knife, the clue and the clue paper.
#include "container/gamecontainer.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {

namespace {

using lark::MovieClip;
using larkmoor::gamecontainer;

// Which key says that each of the five frames is held, for parts i1..i5.
struct FrameHeld {
    const char* key;
    int atLeast;
};
constexpr FrameHeld kFrames[] = {
    {"puzzle11", 1}, {"puzzle12", 2}, {"puzzle14", 1}, {"puzzle16", 1}, {"puzzle17", 1}};

void startin2_mc(gamecontainer& game, MovieClip& clip) {
    clip.stop();
    bool all = true;
    for (const FrameHeld& f : kFrames)
        all = all && game.key(f.key) >= f.atLeast;
    if (all) {
        if (game.key("puzzle48") >= 1) {
            clip.gotoAndStop(5);
        } else {
            game.setKey("puzzle48", 1);
            clip.gotoAndPlay(2);
        }
    }
    for (int i = 0; i < 5; ++i)
        if (auto part = clip.getChildByName("i" + std::to_string(i + 1)))
            part->setVisible(game.key(kFrames[i].key) >= kFrames[i].atLeast);
}

void startin2_mc5(gamecontainer& game, MovieClip& clip) {
    clip.stop();
    game.enabletrue();
    if (game.key("i10_hit") >= 1) clip.gotoAndStop(clip.totalFrames());
}

}  // namespace

void addInnerViews(larkmoor::GameTables& t) {
    t.clips.push_back(larkmoor::clickOpen("in1_mc", "puzzle47"));

    larkmoor::ClipRow frames = larkmoor::plainClip("in2_mc");
    frames.start = startin2_mc;
    frames.frameScripts[5] = startin2_mc5;
    t.clips.push_back(frames);

    larkmoor::InnerRow iner1;
    iner1.label = "iner1";
    iner1.clips = {"in1_mc"};
    t.inner.push_back(iner1);

    larkmoor::InnerRow iner2;
    iner2.label = "iner2";
    iner2.clips = {"in2_mc"};
    t.inner.push_back(iner2);

    for (const auto& [label, clue] :
         {std::pair{"iner3", "puzzle49"}, std::pair{"iner4", "puzzle50"}}) {
        larkmoor::InnerRow row;
        row.label = label;
        row.clues = {{clue, {}}};
        t.inner.push_back(row);
    }
}

}  // namespace tallowick
