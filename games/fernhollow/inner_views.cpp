// Fernhollow's inner views: the two clue papers read together, the six cards
// laid out, and the two scrolls that open with a click.
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

namespace {
larkmoor::KeyTest taken(int item, int atLeast = 1) {
    return {larkmoor::itemKey(item), atLeast};
}
}  // namespace

void addInnerViews(larkmoor::GameTables& t) {
    t.clips.push_back(larkmoor::clickOpen("in3_mc", "puzzle42"));
    t.clips.push_back(larkmoor::clickOpen("in4_mc", "puzzle43"));

    // Clue paper 9 counts as taken once its lock's key is 2. The pictures
    // stand on the scene timeline itself.
    larkmoor::InnerRow iner1;
    iner1.label = "iner1";
    iner1.clues = {{"puzzle40", {taken(9, 2), taken(10)}}};
    iner1.shows = {{"i1", "", taken(9, 2)}, {"i2", "", taken(10)}};
    t.inner.push_back(iner1);

    larkmoor::InnerRow iner2;
    iner2.label = "iner2";
    std::vector<larkmoor::KeyTest> cards;
    for (int item = 17; item <= 22; ++item) {
        cards.push_back(taken(item));
        iner2.shows.push_back({"i" + std::to_string(item - 16), "in2_mc", taken(item)});
    }
    iner2.clues = {{"puzzle41", cards}};
    t.inner.push_back(iner2);

    for (const auto& [label, clip] : {std::pair{"iner3", "in3_mc"}, std::pair{"iner4", "in4_mc"}}) {
        larkmoor::InnerRow row;
        row.label = label;
        row.clips = {clip};
        t.inner.push_back(row);
    }
}

}  // namespace fernhollow
