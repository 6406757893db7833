// The clues a player reads agree with the tables the locks and panels check:
// each clue picture shows its lock's combination or its panel's order, in the
// order of the dials and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/fernhollow/fernhollow.h"
#include "games/fernhollow/tests/board.h"

namespace fernhollow {
namespace {

using Numbers = std::vector<int>;

bool onFrame(const nlohmann::json& element, int frame) {
    if (!element.contains("frames") || frame == 0) return true;
    const auto& f = element["frames"];
    if (f.is_number()) return f.get<int>() == frame;
    return f[0].get<int>() <= frame && frame <= f[1].get<int>();
}

// The whole-number texts a symbol draws (on `frame`; 0: on any, -1: on its
// last), in drawing order.
Numbers numbersIn(const nlohmann::json& symbol, int frame = 0) {
    if (frame < 0) frame = symbol.value("frames", 1);
    Numbers out;
    for (const auto& e : symbol.value("content", nlohmann::json::array())) {
        if (!e.contains("text") || !onFrame(e, frame)) continue;
        const std::string s = e["text"];
        if (!s.empty() && s.find_first_not_of("0123456789") == std::string::npos)
            out.push_back(std::stoi(s));
    }
    return out;
}

bool shows(const Numbers& drawn, const Numbers& wanted) {
    return std::search(drawn.begin(), drawn.end(), wanted.begin(), wanted.end()) != drawn.end();
}

// What the player must enter: the dials' frames or the buttons in order.
Numbers entered(const larkmoor::GameTables& t, const std::string& clip) {
    for (const auto& row : t.clips) {
        if (row.clip != clip) continue;
        if (auto* lock = row.as<larkmoor::DialLockPart>())
            return Numbers(lock->answers.begin() + 1, lock->answers.end());
        if (auto* tap = row.as<larkmoor::TapSequencePart>())
            return Numbers(tap->sequence.begin() + 1, tap->sequence.end());
    }
    return {};
}

struct Clue {
    const char* picture;  // the symbol that shows it
    int frame;            // 0: every frame; -1: the last, the clip opened
    const char* clip;     // the lock or panel it opens
};

TEST(FernhollowClues, EachPictureShowsWhatItsLockOrPanelWants) {
    const auto symbols = testing::assetJson("scenes.json")["symbols"];
    const larkmoor::GameTables t = tables();
    const Clue kClues[] = {{"fhClue_zoom2", 0, "zm3_mc"},   {"fhClue_zoom10", 0, "zm11_mc"},
                           {"fhClue_zoom17", 0, "zm18_mc"}, {"fhClue_zoom20", 0, "zm21_mc"},
                           {"zm13_mc", 2, "zm14_mc"},       {"in3_mc", -1, "zm33_mc"},
                           {"in4_mc", -1, "zm34_mc"}};
    for (const Clue& c : kClues) {
        const Numbers wanted = entered(t, c.clip);
        ASSERT_FALSE(wanted.empty()) << c.clip;
        EXPECT_TRUE(shows(numbersIn(symbols[c.picture], c.frame), wanted))
            << c.picture << " " << c.clip;
    }
    // The two torn papers together: the first six presses and the last six.
    Numbers papers = numbersIn(symbols["fhClueHalf1"]);
    for (int n : numbersIn(symbols["fhClueHalf2"]))
        papers.push_back(n);
    EXPECT_TRUE(shows(papers, entered(t, "zm13_mc")));
    // The six cards: each shows its place and, last, its dial's digit.
    Numbers cards;
    for (int k = 1; k <= 6; ++k)
        cards.push_back(numbersIn(symbols["fhCardFace" + std::to_string(k)]).back());
    EXPECT_EQ(cards, entered(t, "zm27_mc"));
}

}  // namespace
}  // namespace fernhollow
