// The ring tile-swap puzzle of "zoom63" on its authored board, played through
// the pointer: swaps of ring neighbours, deselects, the settle window after a
// swap, resets and the delayed solve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "container/tests/harness.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {
namespace {

namespace fs = std::filesystem;
using larkmoor::testing::Harness;
using Frames = std::vector<int>;

const Frames kStart{4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1};
const Frames kGoal{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};

// The ring's own file on a stage of its own: the board these tests play is the
// authored one, whatever state the game's other files are in.
lark::LoadResult loadRingBoard() {
    const fs::path ring = fs::path(__FILE__).parent_path().parent_path() / "assets/ring.json";
    std::ifstream in(ring, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string stage = R"({"stage": {"width": 1280, "height": 800}})";
    lark::AssetBundle bundle{
        "games/tallowick/assets",
        {{"ring.json", std::move(bytes)}, {"stage.json", {stage.begin(), stage.end()}}}};
    return lark::loadAssets({bundle});
}

class RingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = loadRingBoard();
        ASSERT_TRUE(loaded.ok()) << loaded.errors.front().text();
        for (const auto& name : loaded.package->symbols.classNames())
            h.context->library().add(*loaded.package->symbols.find(name));
        auto& s = *h.scene;
        for (const char* l : {"main3", "zoom12", "zoom63"})
            s.label(l);
        s.place("puzz63", "tallowickRing63", {"zoom63"}).playing = true;
        s.place("reset_btn", "Btn", {"zoom63"}, 1180, 300);
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addRingPuzzle(t);
        h.start(std::move(t));
        game().enablefalse();  // as the completed set of "zoom12" left it
        game().goLabel("zoom63");
    }

    larkmoor::gamecontainer& game() { return *h.game; }
    lark::MovieClipPtr tile(int k) {
        return game().sceneOrRegisteredClip("puzz63")->child<lark::MovieClip>("i" +
                                                                              std::to_string(k));
    }
    Frames frames() {
        Frames out;
        for (int k = 1; k <= 12; ++k)
            out.push_back(tile(k)->currentFrame());
        return out;
    }
    void setFrames(const Frames& f) {
        for (int k = 1; k <= 12; ++k)
            tile(k)->gotoAndStop(f[k - 1]);
    }
    void click(int k) { h.click(tile(k)); }
    void reset() { h.click(game().sceneOrRegisteredClip("reset_btn")); }
    bool glowing(int k) { return !tile(k)->filters().empty(); }
    std::vector<int> glowingTiles() {
        std::vector<int> out;
        for (int k = 1; k <= 12; ++k)
            if (glowing(k)) out.push_back(k);
        return out;
    }
    bool moveLocked() { return !game().mouseEnabled() && !game().mouseChildren(); }
    bool inputLocked() { return !game().gameMc->mouseChildren(); }
    bool armed() {
        for (int k = 1; k <= 12; ++k)
            if (!tile(k)->handCursor() || !tile(k)->hasEventListener(lark::EventType::Click))
                return false;
        return true;
    }
    void wait(double ms) { h.engine->advance(ms); }
    // Two clicks and the whole swap: 0.4 s of tweens and the 100 ms settle.
    void swap(int a, int b) {
        click(a);
        click(b);
        wait(500);
    }
    int stored() {
        auto v = game().sharedobj.read("puzzle63");
        auto* i = v ? v->as<int>() : nullptr;
        return i ? *i : -1;
    }
    // Adjacent swaps along tiles 1..12 until the ring is in order (the goal);
    // stops when a swap solves the ring and the tiles no longer answer.
    void sortRing() {
        for (int pass = 0; pass < 12 && armed(); ++pass) {
            for (int k = 1; k < 12 && armed(); ++k) {
                if (tile(k)->currentFrame() > tile(k + 1)->currentFrame()) swap(k, k + 1);
            }
        }
    }

    Harness h;
};

TEST_F(RingTest, TheBoardStartsOnItsStartRingArmedAndUnlocked) {
    EXPECT_EQ(frames(), kStart);
    EXPECT_TRUE(armed());
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(moveLocked());
    click(7);
    ASSERT_EQ(glowingTiles(), std::vector<int>{7});
    const lark::GlowFilter& glow = tile(7)->filters().front();
    EXPECT_EQ(glow.color, (lark::Color{255, 255, 255, 1}));
    EXPECT_EQ(glow.blurX, 10);
    EXPECT_EQ(glow.blurY, 10);
}

struct Pair {
    int first, second;
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const Pair& c, std::ostream* out) {
    *out << c.first << " then " << c.second;
}

class RingSwap : public RingTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(RingSwap, NeighboursTradeFramesAfterTheTweensAndIgnoreClicksWhileSettling) {
    const auto [a, b] = GetParam();
    const double ax = tile(a)->x(), ay = tile(a)->y(), bx = tile(b)->x(), by = tile(b)->y();
    Frames expected = kStart;
    std::swap(expected[a - 1], expected[b - 1]);
    click(a);
    click(b);
    EXPECT_EQ(glowingTiles(), (std::vector<int>{std::min(a, b), std::max(a, b)}));
    EXPECT_TRUE(moveLocked());
    wait(200);  // the tiles have moved onto each other's places
    EXPECT_DOUBLE_EQ(tile(a)->x(), bx);
    EXPECT_DOUBLE_EQ(tile(a)->y(), by);
    EXPECT_EQ(frames(), kStart);
    EXPECT_TRUE(moveLocked());
    wait(200);
    EXPECT_EQ(frames(), expected);
    EXPECT_DOUBLE_EQ(tile(a)->x(), ax);
    EXPECT_DOUBLE_EQ(tile(a)->y(), ay);
    EXPECT_DOUBLE_EQ(tile(b)->y(), by);
    EXPECT_TRUE(glowingTiles().empty());
    EXPECT_FALSE(moveLocked());
    // Within the settle window the first tile is still the selected one, yet a
    // click on its neighbour starts nothing.
    click(b);
    EXPECT_TRUE(glowingTiles().empty());
    EXPECT_FALSE(moveLocked());
    wait(100);
    click(4);
    EXPECT_EQ(glowingTiles(), std::vector<int>{4});
    wait(500);
    EXPECT_EQ(frames(), expected);
}

// Tiles 1 and 12 close the ring.
INSTANTIATE_TEST_SUITE_P(Neighbours, RingSwap,
                         ::testing::Values(Pair{1, 12}, Pair{12, 1}, Pair{1, 2}, Pair{6, 5}));

class RingDeselect : public RingTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(RingDeselect, AnyOtherSecondClickDeselectsBothWithoutASwap) {
    const auto [a, b] = GetParam();
    click(a);
    click(b);
    EXPECT_TRUE(glowingTiles().empty());
    EXPECT_TRUE(moveLocked());
    wait(99);
    EXPECT_TRUE(moveLocked());
    wait(1);
    EXPECT_FALSE(moveLocked());
    EXPECT_EQ(frames(), kStart);
    // The selection is gone: a new pair is a new swap.
    swap(a == 2 ? 3 : 2, a == 2 ? 4 : 3);
    EXPECT_NE(frames(), kStart);
}

INSTANTIATE_TEST_SUITE_P(NotNeighbours, RingDeselect,
                         ::testing::Values(Pair{1, 3}, Pair{12, 2}, Pair{6, 9}, Pair{4, 4}));

TEST_F(RingTest, AResetWithOneTileSelectedLeavesItsGlowUntilTheNextPair) {
    click(1);
    reset();
    EXPECT_EQ(glowingTiles(), std::vector<int>{1});
    swap(5, 6);  // a fresh selection: tile 1 takes no part
    Frames expected = kStart;
    std::swap(expected[4], expected[5]);
    EXPECT_EQ(frames(), expected);
    EXPECT_TRUE(glowingTiles().empty());
}

TEST_F(RingTest, AResetInTheSettleWindowRestoresTheStartRing) {
    click(4);
    click(5);
    wait(400);
    reset();
    EXPECT_EQ(frames(), kStart);
    wait(100);  // the pending step clears the selection and checks the ring
    EXPECT_TRUE(armed());
    EXPECT_EQ(frames(), kStart);
    swap(4, 5);
    EXPECT_EQ(frames()[3], 4);
    wait(1000);
    EXPECT_EQ(game().key("puzzle63"), 0);
}

TEST_F(RingTest, ARotationOfTheGoalIsNotSolved) {
    setFrames({4, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4});
    swap(2, 3);  // two equal pictures: the ring stays as it was and is checked
    wait(1000);
    EXPECT_TRUE(armed());
    EXPECT_EQ(game().key("puzzle63"), 0);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom63");
}

struct Solve {
    bool leaveFirst;
    const char* endsIn;
    bool locked;
};

// Printed readably, so that test names stay the same from build to build.
void PrintTo(const Solve& c, std::ostream* out) {
    *out << (c.leaveFirst ? "left first" : "stayed") << ", ends in " << c.endsIn;
}

class RingSolve : public RingTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(RingSolve, TheSolvingSwapDisarmsTheTilesAndTheKeyFollows500msLater) {
    const auto c = GetParam();
    sortRing();
    ASSERT_EQ(frames(), kGoal);
    EXPECT_FALSE(armed());
    click(1);
    EXPECT_TRUE(glowingTiles().empty());
    wait(499);
    EXPECT_EQ(game().key("puzzle63"), 0);
    reset();  // within the delay: the ring restarts, the delay still runs out
    EXPECT_EQ(frames(), kStart);
    EXPECT_TRUE(armed());
    if (c.leaveFirst) game().goLabel("main3");
    wait(1);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(game().gameMc->currentLabel(), c.endsIn);
    EXPECT_EQ(inputLocked(), c.locked);
}

INSTANTIATE_TEST_SUITE_P(Delay, RingSolve,
                         ::testing::Values(Solve{false, "zoom12", true},
                                           Solve{true, "main3", false}));

}  // namespace
}  // namespace tallowick
