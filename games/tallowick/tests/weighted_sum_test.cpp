// The weighted-sum puzzle on its authored board, played through pointer
// presses: the displays, the one marking that solves it, the grid after the
// solve and the return to "zoom31" after the delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "container/tests/harness.h"
#include "games/tallowick/tallowick.h"
#include "games/tallowick/weighted_sum_puzzle.h"

namespace tallowick {
namespace {

using lark::MovieClipPtr;
using Puzzle = WeightedSumPuzzle;

constexpr int kSide = Puzzle::kSide;
constexpr int kZero = Puzzle::kZeroFrame;
// Toggles are numbered row by row, so 1..5 are row 1 and 21..25 are row 5. Row 1 holds 1, 3, 4 and
// 5, which gives 1+3+4+5 = 13; column 3 holds 3, 8, 18 and 23, which gives 1+2+4+5 = 12.
const std::set<int> kSolution{1, 3, 4, 5, 8, 9, 10, 14, 17, 18, 20, 23, 24};

// The board file alone, so that the rest of the game's library need not be whole.
const lark::AssetPackage* board() {
    // Loaded on the first call and kept until the process ends, so the pointer handed out stays
    // valid for later tests.
    static const lark::LoadResult loaded = [] {
        const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() /
                          "assets/weighted_sum.json";
        std::ifstream in(file, std::ios::binary);
        lark::AssetFile json{"weighted_sum.json", {std::istreambuf_iterator<char>(in), {}}};
        const std::string stage = R"({"stage": {"width": 1280, "height": 800}})";
        lark::AssetFile stageFile{"stage.json", {stage.begin(), stage.end()}};
        return lark::loadAssets({{file.parent_path().string(), {stageFile, json}}});
    }();
    // The load runs once but its failure is reported on each call, so every test that needs the
    // board fails with the reason.
    if (!loaded.ok()) ADD_FAILURE() << loaded.errors.front().text();
    return loaded.ok() ? &*loaded.package : nullptr;
}

// The displays a marking must show, worked out here from the rule alone:
// frames of a1..a10 (index 0 unused).
std::array<int, 11> expectedFrames(const std::set<int>& marks) {
    std::array<int, 11> sums{};
    for (int k : marks) {
        // Toggle 14 gives row 13 / 5 + 1 = 3 and column 13 % 5 + 1 = 4, so it adds 4 to a3 and 3
        // to a9.
        const int row = (k - 1) / kSide + 1, column = (k - 1) % kSide + 1;
        sums[row] += column;
        sums[kSide + column] += row;
    }
    for (int& s : sums)
        s = s == 0 ? kZero : s;
    // The loop above also turned the unused entry into the zero frame. It goes back to 0 because
    // frames() leaves its own entry 0 at 0 and the arrays are compared whole.
    sums[0] = 0;
    return sums;
}

// Puts the authored puzzle clip and a reset button on a small scene with three labels, and starts
// each test on arrival at "zoom62".
class WeightedSum : public ::testing::Test {
  protected:
    void SetUp() override {
        const lark::AssetPackage* authored = board();
        ASSERT_TRUE(authored);
        auto clip = authored->symbols.find("puzz62");
        ASSERT_TRUE(clip) << "no symbol puzz62";
        // The symbol has to be in the library before the scene places a clip by that name.
        h.context->library().add(*clip);
        auto& s = *h.scene;
        for (const char* l : {"main1", "zoom31", "zoom62"})
            s.label(l);
        s.place("puzz62", "puzz62", {"zoom62"});
        s.place("reset_btn", "Btn", {"zoom62"}, 40, 700);
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addWeightedSumPuzzle(t);
        h.start(std::move(t));
        g().goLabel("zoom62");
    }
    larkmoor::gamecontainer& g() { return *h.game; }
    MovieClipPtr puzzle() { return g().sceneOrRegisteredClip("puzz62"); }
    MovieClipPtr part(char prefix, int k) {
        return puzzle()->child<lark::MovieClip>(prefix + std::to_string(k));
    }
    // The toggles listen for the press, not the click; the release leaves the pointer up for the
    // next call.
    void press(int k) {
        h.press(part('n', k));
        h.release();
    }
    void pressAll(const std::set<int>& ks) {
        for (int k : ks)
            press(k);
    }
    std::array<int, 11> frames() {
        std::array<int, 11> f{};
        for (int k = 1; k <= 10; ++k)
            f[k] = part('a', k)->currentFrame();
        return f;
    }
    // Reads the marks from the toggles' frames, where 2 means marked, and not from the puzzle's
    // sum fields.
    std::set<int> marked() {
        std::set<int> m;
        for (int k = 1; k <= kSide * kSide; ++k)
            if (part('n', k)->currentFrame() == 2) m.insert(k);
        return m;
    }
    // Both signs must be present, because disarming takes away the hand cursor and the listener
    // together.
    bool armed(int k) {
        auto t = part('n', k);
        return t->handCursor() && t->hasEventListener(lark::EventType::Press);
    }
    // The state that set-up must leave: no marks, all ten displays on the zero frame and 25
    // toggles that answer presses.
    void expectFresh() {
        EXPECT_TRUE(marked().empty());
        EXPECT_EQ(frames(), expectedFrames({}));
        for (int k = 1; k <= kSide * kSide; ++k)
            EXPECT_TRUE(armed(k)) << "n" << k;
    }
    std::string label() { return g().gameMc->currentLabel(); }

    larkmoor::testing::Harness h;
};

// The text drawn on a frame of a display.
std::string shownOn(const lark::Symbol& display, int frame) {
    // Takes the first text whose frame span covers the frame, both ends included; a frame without
    // text gives an empty string.
    for (const auto& g : display.content)
        if (g.graphic.kind == lark::Graphic::Kind::Text && g.from <= frame && frame <= g.to)
            return g.graphic.text;
    return "";
}

// The puzzle compares frame numbers while the player reads drawn numbers, so this test ties the
// two together: if the art and the target table disagreed, the board would ask for one sum and
// accept another.
TEST_F(WeightedSum, TheBoardShowsEachValueAndEachTargetBesideItsDisplay) {
    for (int k = 1; k <= kSide * kSide; ++k)
        ASSERT_EQ(part('n', k)->totalFrames(), 2) << "n" << k;
    // The display art: value v on frame v, 0 on frame 16.
    const lark::Symbol& display = *part('a', 1)->symbol();
    ASSERT_EQ(display.frames, kZero);
    for (int v = 1; v < kZero; ++v)
        EXPECT_EQ(shownOn(display, v), std::to_string(v));
    EXPECT_EQ(shownOn(display, kZero), "0");
    // The number printed nearest to each display is the target it must reach.
    const lark::Symbol& art = *puzzle()->symbol();
    for (int k = 1; k <= 10; ++k) {
        auto d = part('a', k);
        // All ten displays must share one symbol, so the frame check made on a1 holds for the
        // other nine.
        ASSERT_EQ(d->symbol(), &display) << "a" << k;
        // The bounds are taken in the puzzle clip's own coordinates, the space in which the boxes
        // of its art are measured.
        const lark::Point c = d->getBounds(puzzle().get()).centre();
        std::string nearest;
        double best = std::numeric_limits<double>::max();
        for (const auto& g : art.content) {
            if (g.graphic.kind != lark::Graphic::Kind::Text) continue;
            const lark::Point p = g.graphic.box.centre();
            const double distance = std::hypot(p.x - c.x, p.y - c.y);
            if (distance < best) best = distance, nearest = g.graphic.text;
        }
        EXPECT_EQ(nearest, std::to_string(Puzzle::puzzle62z62finarr[k])) << "a" << k;
    }
}

TEST_F(WeightedSum, ArrivalStartsAFreshArmedGridTitledInTheLanguage) {
    EXPECT_TRUE(g().gameMc->mouseChildren());  // the start script unlocked input
    expectFresh();
    // The title is set during set-up, so the new language shows only after leaving and arriving
    // again.
    g().languge = "korean";
    g().goLabel("main1");
    g().goLabel("zoom62");
    auto title = puzzle()->child<lark::MovieClip>("title");
    EXPECT_EQ(title->currentFrame(), title->frameOfLabel("korean"));
}

// A press list and the marks it must leave. A toggle pressed twice ends unmarked, so the second
// list can be shorter than the first.
struct Presses {
    const char* what;
    std::vector<int> presses;
    std::set<int> marked;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Presses& c, std::ostream* out) {
    *out << c.what;
}

class WeightedSumDisplays : public WeightedSum, public ::testing::WithParamInterface<Presses> {};

// In "lastOfRowUnmarked" 7 and 9 are each pressed twice and only 19 stays marked. It sits in row
// 4, column 4, so a4 and a9 both show 4.
TEST_P(WeightedSumDisplays, ShowTheWeightedSumsOfTheMarks) {
    for (int k : GetParam().presses)
        press(k);
    EXPECT_EQ(marked(), GetParam().marked);
    EXPECT_EQ(frames(), expectedFrames(GetParam().marked));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, WeightedSumDisplays,
    ::testing::Values(Presses{"one", {1}, {1}},  // a1 and a6 show 1, the rest 0
                      Presses{"fullRow", {21, 22, 23, 24, 25}, {21, 22, 23, 24, 25}},  // 15
                      Presses{"fullColumn", {5, 10, 15, 20, 25}, {5, 10, 15, 20, 25}},
                      Presses{"lastOfRowUnmarked", {7, 19, 9, 7, 9}, {19}},
                      Presses{"scattered", {2, 13, 24, 6, 18, 13}, {2, 6, 18, 24}}),
    [](const auto& info) { return std::string(info.param.what); });

// Every marking, row by row: the rows that meet their targets, then the columns.
TEST(WeightedSumRule, ExactlyOneMarkingMeetsAllTargets) {
    // Bit c - 1 of a choice stands for column c. Filtering each row by its own target first leaves
    // 1, 2, 2, 3 and 3 choices, so 36 full markings remain to be checked instead of 2^25.
    std::vector<std::vector<int>> rowChoices(kSide + 1);
    for (int row = 1; row <= kSide; ++row)
        for (int bits = 0; bits < (1 << kSide); ++bits) {
            int sum = 0;
            for (int c = 1; c <= kSide; ++c)
                if (bits & (1 << (c - 1))) sum += c;
            if (sum == Puzzle::puzzle62z62finarr[row]) rowChoices[row].push_back(bits);
        }
    std::vector<std::set<int>> solutions;
    std::array<int, kSide + 1> pick{};
    // A lambda cannot name itself while its type is being deduced, so it receives itself as an
    // argument to recurse.
    auto search = [&](auto& self, int row) -> void {
        if (row > kSide) {
            std::set<int> marks;
            for (int r = 1; r <= kSide; ++r)
                for (int c = 1; c <= kSide; ++c)
                    if (pick[r] & (1 << (c - 1))) marks.insert((r - 1) * kSide + c);
            auto f = expectedFrames(marks);
            // Only the columns can still fail here, since the rows were filtered above. The
            // comparison starts at entry 1 because entry 0 is no display.
            if (std::equal(f.begin() + 1, f.end(), Puzzle::puzzle62z62finarr.begin() + 1))
                solutions.push_back(marks);
            return;
        }
        for (int bits : rowChoices[row]) {
            pick[row] = bits;
            self(self, row + 1);
        }
    };
    search(search, 1);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_EQ(solutions[0], kSolution);
}

TEST_F(WeightedSum, TheSolutionSolvesOnItsLastPressInAnyOrder) {
    std::vector<int> order(kSolution.begin(), kSolution.end());
    // A fixed seed makes the generator give the same sequence on each run, so a failing order can
    // be repeated.
    std::mt19937 random(62);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // A solve disarms the whole grid, so a toggle that still answers before each press
            // shows that no earlier press solved the puzzle.
            EXPECT_TRUE(armed(order[i])) << "press " << i;
            press(order[i]);
        }
        EXPECT_EQ(frames(), expectedFrames(kSolution));
        for (int k = 1; k <= kSide * kSide; ++k)
            EXPECT_FALSE(armed(k)) << "n" << k;
        EXPECT_EQ(g().key("puzzle62"), 0);  // until the delay ends
        // The reset arms the grid again for the next round, even though a solve has just been
        // reported.
        h.click(g().sceneOrRegisteredClip("reset_btn"));
        expectFresh();
    }
}

// Covers all 25 neighbours of the solution: 13 with one of its marks missing and 12 with one mark
// too many.
TEST_F(WeightedSum, NoMarkingOneToggleAwaySolves) {
    for (int k = 1; k <= kSide * kSide; ++k) {
        std::set<int> marks = kSolution;
        // An extra mark is pressed first, before the solution's own marks are all down.
        if (!marks.erase(k)) {
            press(k);
            marks.insert(k);
        }
        for (int m : marks)
            if (m != k) press(m);
        EXPECT_EQ(frames(), expectedFrames(marks)) << "n" << k;
        EXPECT_TRUE(armed(k)) << "n" << k;
        h.click(g().sceneOrRegisteredClip("reset_btn"));
    }
    // Well past the 300 ms solve delay, so a solve reported by mistake in the loop would have
    // shown up by now.
    h.engine->advance(1000);
    EXPECT_EQ(g().key("puzzle62"), 0);
    EXPECT_EQ(label(), "zoom62");
}

TEST_F(WeightedSum, AfterTheSolveTheGridIsDeafAndAResetStillReturns) {
    pressAll(kSolution);
    // Toggle 2 is outside the solution and 1 is inside it, so a grid that still listened would
    // gain one mark and lose another.
    press(2);
    press(1);
    EXPECT_EQ(marked(), kSolution);
    EXPECT_EQ(frames(), expectedFrames(kSolution));
    h.engine->advance(100);
    h.click(g().sceneOrRegisteredClip("reset_btn"));
    expectFresh();
    press(12);  // armed once: a single press marks it
    EXPECT_EQ(marked(), std::set<int>{12});
    // 100 + 150 = 250 ms since the solve, still short of the 300 ms delay; the next 60 ms pass it.
    // The reset in between neither cancels nor restarts the delay.
    h.engine->advance(150);
    EXPECT_EQ(g().key("puzzle62"), 0);
    h.engine->advance(60);
    EXPECT_EQ(*g().sharedobj.read("puzzle62")->as<int>(), 1);
    EXPECT_EQ(label(), "zoom31");
}

// The row is registered with returnOnlyWhileCurrent off, so the jump to "zoom31" happens even from
// "main1".
TEST_F(WeightedSum, LeavingDuringTheDelayStillReturnsToTheCloseUp) {
    pressAll(kSolution);
    g().goLabel("main1");  // the back arrow's jump
    h.engine->advance(310);
    EXPECT_EQ(*g().sharedobj.read("puzzle62")->as<int>(), 1);
    EXPECT_EQ(label(), "zoom31");
}

TEST_F(WeightedSum, EveryArrivalStartsAfresh) {
    // Three marks that solve nothing, so the grid is left half played and still armed.
    pressAll({3, 8, 14});
    g().goLabel("main1");
    g().goLabel("zoom62");
    expectFresh();
}

}  // namespace
}  // namespace tallowick
