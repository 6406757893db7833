// The tree tile-swap puzzle of "zoom62" on its authored board, played through
// the pointer: the three kinds of swap with their legs and marks, deselection,
// clicks while busy, the delayed solve, a set-up during a running swap, and a
// recorded solution that reaches the goal only at its last swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/fernhollow/fernhollow.h"
#include "games/fernhollow/tests/board.h"
#include "games/fernhollow/tree_puzzle.h"

namespace fernhollow {
namespace {

using larkmoor::testing::Harness;
using Frames = std::vector<int>;

Frames startFrames() {
    return Frames(TreePuzzle::z62arrs1.begin() + 1, TreePuzzle::z62arrs1.end());
}
Frames goalFrames() {
    return Frames(TreePuzzle::z62finalarr.begin() + 1, TreePuzzle::z62finalarr.end());
}

// A solution found once by moving each goal tile along the tree to its cell,
// cell 1 first, then 11 down to 2.
const std::vector<std::pair<int, int>> kSolution{
    {15, 16}, {16, 13}, {13, 2},  {2, 1},   {14, 15}, {15, 16}, {16, 13}, {13, 2},  {2, 3},
    {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},   {9, 10},  {10, 11}, {15, 16},
    {16, 13}, {13, 2},  {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},
    {9, 10},  {12, 17}, {17, 18}, {18, 14}, {14, 15}, {15, 16}, {16, 13}, {13, 2},  {2, 3},
    {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},   {20, 19}, {19, 12}, {12, 17},
    {17, 18}, {18, 14}, {14, 15}, {15, 16}, {16, 13}, {13, 2},  {2, 3},   {3, 4},   {4, 5},
    {5, 6},   {20, 19}, {19, 12}, {12, 17}, {17, 18}, {18, 14}, {14, 15}, {15, 16}, {16, 13},
    {13, 2},  {2, 3},   {3, 4},   {4, 5},   {19, 12}, {12, 17}, {17, 18}, {18, 14}, {14, 15},
    {15, 16}, {16, 13}, {13, 2},  {2, 3},   {3, 4},   {20, 19}, {19, 12}, {12, 17}, {17, 18},
    {18, 14}, {14, 15}, {15, 16}, {16, 13}, {13, 2},  {2, 3},   {20, 19}, {19, 12}, {12, 17},
    {17, 18}, {18, 14}, {14, 15}, {15, 16}, {16, 13}, {13, 2}};

class TreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testing::addBoard(h, "tree.json", error)) << error;
        auto& s = *h.scene;
        for (const char* l : {"main3", "zoom32", "zoom62"})
            s.label(l);
        s.place("puzz62", "fhTree62", {"zoom62"}).playing = true;
        s.place("reset_btn", "Btn", {"zoom62"}, 1180, 300);
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addTreePuzzle(t);
        h.start(std::move(t));
        game().enablefalse();  // as the completed set of "zoom32" left it
        enter();
    }

    void enter() {
        game().goLabel("zoom62");
        homes.clear();
        for (int n = 1; n <= 20; ++n)
            homes.push_back({cell(n)->x(), cell(n)->y()});
    }
    larkmoor::gamecontainer& game() { return *h.game; }
    lark::MovieClipPtr board() { return game().sceneOrRegisteredClip("puzz62"); }
    lark::MovieClipPtr cell(int n) {
        return board()->child<lark::MovieClip>("i" + std::to_string(n));
    }
    lark::Point at(int n) { return {cell(n)->x(), cell(n)->y()}; }
    lark::Point markAt(int n) {
        auto m = board()->child<lark::MovieClip>("h" + std::to_string(n));
        return {m->x(), m->y()};
    }
    Frames frames() {
        Frames out;
        for (int n = 1; n <= 20; ++n)
            out.push_back(cell(n)->currentFrame());
        return out;
    }
    void setFrames(const Frames& f) {
        for (int n = 1; n <= 20; ++n)
            cell(n)->gotoAndStop(f[n - 1]);
    }
    bool allHome() {
        for (int n = 1; n <= 20; ++n)
            if (at(n).x != homes[n - 1].x || at(n).y != homes[n - 1].y) return false;
        return true;
    }
    std::vector<int> glowing() {
        std::vector<int> out;
        for (int n = 1; n <= 20; ++n)
            if (!cell(n)->filters().empty()) out.push_back(n);
        return out;
    }
    bool armed() {
        for (int n = 1; n <= 20; ++n)
            if (!cell(n)->handCursor() || !cell(n)->hasEventListener(lark::EventType::Click))
                return false;
        return true;
    }
    void click(int n) { h.click(cell(n)); }
    void reset() { h.click(game().sceneOrRegisteredClip("reset_btn")); }
    void wait(double ms) { h.engine->advance(ms); }
    // Two clicks and the whole swap: the legs and the 300 ms pause.
    void swap(int a, int b) {
        click(a);
        click(b);
        wait(TreePuzzle::link(a, b).kind == TreePuzzle::LinkKind::Direct ? 500 : 700);
    }
    static void expectAt(lark::Point p, lark::Point q, const char* what) {
        EXPECT_DOUBLE_EQ(p.x, q.x) << what;
        EXPECT_DOUBLE_EQ(p.y, q.y) << what;
    }

    Harness h;
    std::vector<lark::Point> homes;
};

TEST_F(TreeTest, TheBoardStartsOnItsStartTilesArmedAndUnlocked) {
    EXPECT_EQ(frames(), startFrames());
    EXPECT_TRUE(armed());
    EXPECT_TRUE(game().gameMc->mouseChildren());
    click(7);
    ASSERT_EQ(glowing(), std::vector<int>{7});
    const lark::GlowFilter& glow = cell(7)->filters().front();
    EXPECT_EQ(glow.color, (lark::Color{255, 0, 0, 1}));
    EXPECT_EQ(glow.blurX, 6);
    EXPECT_EQ(glow.blurY, 6);
    EXPECT_EQ(glow.strength, 2);
    EXPECT_EQ(glow.quality, 1);
}

TEST(TreeTables, TheNeighboursFormATreeAndEveryLinkAnimates) {
    int links = 0;
    for (int a = 1; a <= 20; ++a) {
        for (int b : TreePuzzle::neighbours(a)) {
            const auto back = TreePuzzle::neighbours(b);
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << "-" << b;
            EXPECT_NE(TreePuzzle::link(a, b).kind, TreePuzzle::LinkKind::None) << a << "-" << b;
            EXPECT_EQ(TreePuzzle::link(a, b).mark, TreePuzzle::link(b, a).mark);
            ++links;
        }
        for (int b = 1; b <= 20; ++b) {
            const auto near = TreePuzzle::neighbours(a);
            if (std::find(near.begin(), near.end(), b) == near.end()) {
                EXPECT_EQ(TreePuzzle::link(a, b).kind, TreePuzzle::LinkKind::None) << a << "-" << b;
            }
        }
    }
    EXPECT_EQ(links, 2 * 19);
}

struct Swap {
    int first, second;
    // Where each cell stands when the first leg ends (marks; 0: the other's home).
    int firstMark, secondMark;
    double legsMs;
};

void PrintTo(const Swap& s, std::ostream* os) {
    *os << s.first << "-" << s.second;
}

class TreeSwap : public TreeTest, public ::testing::WithParamInterface<Swap> {};

TEST_P(TreeSwap, NeighboursTradeTilesThroughTheirMarksAndIgnoreClicksUntilThePauseEnds) {
    const Swap s = GetParam();
    const int a = s.first, b = s.second;
    Frames start = {2, 6, 7, 5, 8, 1, 2, 3, 3, 4, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    setFrames(start);  // every cell a different tile from its neighbours where it matters
    Frames expected = start;
    std::swap(expected[a - 1], expected[b - 1]);
    click(a);
    click(b);
    EXPECT_EQ(glowing(), (std::vector<int>{std::min(a, b), std::max(a, b)}));
    if (s.firstMark) {
        wait(200);
        expectAt(at(a), markAt(s.firstMark), "first cell after the first leg");
        expectAt(at(b), markAt(s.secondMark), "second cell after the first leg");
        EXPECT_EQ(frames(), start);
    }
    wait(s.legsMs - (s.firstMark ? 200 : 0) - 1);
    EXPECT_EQ(frames(), start);
    wait(1);
    EXPECT_EQ(frames(), expected);
    EXPECT_TRUE(allHome());
    EXPECT_EQ(glowing().size(), 2u);
    click(a == 1 ? 3 : 1);  // in the pause: ignored
    wait(299);
    EXPECT_EQ(glowing().size(), 2u);
    wait(1);
    EXPECT_TRUE(glowing().empty());
    click(5);
    EXPECT_EQ(glowing(), std::vector<int>{5});
}

// A chain link lifts each cell to its own mark; a loop link meets on one mark;
// the direct link 2-13 has no first leg.
INSTANTIATE_TEST_SUITE_P(Links, TreeSwap,
                         ::testing::Values(Swap{1, 2, 1, 2, 400}, Swap{11, 10, 11, 10, 400},
                                           Swap{14, 18, 12, 12, 400}, Swap{18, 14, 12, 12, 400},
                                           Swap{19, 20, 13, 13, 400}, Swap{12, 17, 17, 17, 400},
                                           Swap{2, 13, 0, 0, 200}, Swap{13, 2, 0, 0, 200}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct Deselect {
    int first, second;
    double ms;
};

void PrintTo(const Deselect& d, std::ostream* os) {
    *os << d.first << "-" << d.second;
}

class TreeDeselect : public TreeTest, public ::testing::WithParamInterface<Deselect> {};

TEST_P(TreeDeselect, AnyOtherSecondClickShowsBothGlowsAndThenClearsThem) {
    const Deselect d = GetParam();
    click(d.first);
    click(d.second);
    click(4);  // busy: ignored
    wait(d.ms - 1);
    EXPECT_FALSE(glowing().empty());
    wait(1);
    EXPECT_TRUE(glowing().empty());
    EXPECT_EQ(frames(), startFrames());
    EXPECT_TRUE(allHome());
    click(4);
    EXPECT_EQ(glowing(), std::vector<int>{4});
}

INSTANTIATE_TEST_SUITE_P(Pairs, TreeDeselect,
                         ::testing::Values(Deselect{1, 3, 100}, Deselect{2, 12, 100},
                                           Deselect{11, 20, 100}, Deselect{5, 5, 200}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TreeTest, EqualTilesRunTheWholeSwapAndChangeNothing) {
    click(3);
    click(4);  // both blank
    wait(699);
    EXPECT_EQ(glowing().size(), 2u);
    wait(1);
    EXPECT_TRUE(glowing().empty());
    EXPECT_EQ(frames(), startFrames());
    EXPECT_TRUE(allHome());
}

TEST_F(TreeTest, AResetWithOneCellSelectedLeavesItsGlowUntilTheNextPair) {
    click(1);
    reset();
    EXPECT_EQ(glowing(), std::vector<int>{1});
    swap(10, 11);  // a fresh selection: cell 1 takes no part
    Frames expected = startFrames();
    std::swap(expected[9], expected[10]);
    EXPECT_EQ(frames(), expected);
    EXPECT_EQ(glowing(), std::vector<int>{1});
}

// A set-up while a swap runs (the reset, or the view left and entered again)
// first ends the swap: nothing pending acts on the new set-up.
struct Interrupt {
    const char* what;
    int a, b;
    double afterMs;  // from the second click
    bool reenter;
};

void PrintTo(const Interrupt& c, std::ostream* os) {
    *os << c.what;
}

class TreeInterrupt : public TreeTest, public ::testing::WithParamInterface<Interrupt> {};

TEST_P(TreeInterrupt, ASetUpDuringASwapEndsItAndRecordsTheRealHomes) {
    const Interrupt c = GetParam();
    const std::vector<lark::Point> authored = homes;
    click(c.a);
    click(c.b);
    wait(c.afterMs);
    if (c.reenter) {
        game().goLabel("main3");
        enter();
    } else {
        reset();
    }
    for (int n = 1; n <= 20; ++n)
        expectAt(at(n), authored[n - 1], c.what);
    EXPECT_EQ(frames(), startFrames()) << c.what;
    EXPECT_TRUE(glowing().empty()) << c.what;
    wait(2000);  // whatever was pending has had its time
    for (int n = 1; n <= 20; ++n)
        expectAt(at(n), authored[n - 1], c.what);
    EXPECT_EQ(frames(), startFrames()) << c.what;
    EXPECT_TRUE(glowing().empty()) << c.what;
    // The puzzle plays on as new.
    swap(10, 11);
    Frames expected = startFrames();
    std::swap(expected[9], expected[10]);
    EXPECT_EQ(frames(), expected) << c.what;
    EXPECT_TRUE(allHome()) << c.what;
    EXPECT_TRUE(glowing().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TreeInterrupt,
    ::testing::Values(Interrupt{"reset in a chain's first leg", 9, 10, 100, false},
                      Interrupt{"reset in a loop's second leg", 14, 18, 300, false},
                      Interrupt{"reset in the direct link's leg", 2, 13, 100, false},
                      Interrupt{"reset in the pause", 10, 11, 550, false},
                      Interrupt{"reset while deselecting", 1, 5, 50, false},
                      Interrupt{"entered again in the first leg", 10, 11, 100, true},
                      Interrupt{"entered again in the pause", 15, 16, 600, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TreeTest, ASwapTheBackArrowLeavesRunningStillFinishes) {
    auto c10 = cell(10), c11 = cell(11);
    click(10);
    click(11);
    wait(100);
    game().goLabel("main3");
    wait(700);
    EXPECT_EQ(c10->currentFrame(), 6);
    EXPECT_EQ(c11->currentFrame(), 2);
    EXPECT_TRUE(c10->filters().empty());
    EXPECT_EQ(game().gameMc->currentLabel(), "main3");
}

TEST_F(TreeTest, TheRecordedSolutionReachesTheGoalOnlyAtItsLastSwap) {
    for (std::size_t k = 0; k < kSolution.size(); ++k) {
        ASSERT_TRUE(armed()) << "swap " << k;
        swap(kSolution[k].first, kSolution[k].second);
        if (k + 1 < kSolution.size()) {
            ASSERT_NE(frames(), goalFrames()) << "swap " << k;
        }
    }
    EXPECT_EQ(frames(), goalFrames());
}

// The authored board draws the tree of the neighbour table, its marks stand
// where the swap animation wants them, and its tiles tell the pictures apart.
TEST(TreeLayout, TheBoardDrawsTheTreeItsSwapsAnimate) {
    const auto symbols = testing::assetJson("tree.json")["symbols"];
    const auto& board = symbols["fhTree62"];
    EXPECT_EQ(board.value("frames", 1), 1);
    std::map<std::string, lark::Point> at;
    for (const auto& p : board["placements"])
        if (p.contains("name")) at[p["name"]] = {p.value("x", 0.0), p.value("y", 0.0)};
    auto cellAt = [&](int n) { return at.at("i" + std::to_string(n)); };
    auto markAt = [&](int n) { return at.at("h" + std::to_string(n)); };
    // Every link is a line from one cell's centre to the other's, and no line
    // joins cells that are not neighbours.
    std::set<std::pair<int, int>> drawn;
    auto cellOn = [&](const nlohmann::json& point) {
        for (int n = 1; n <= 20; ++n)
            if (cellAt(n).x == point[0].get<double>() && cellAt(n).y == point[1].get<double>())
                return n;
        return 0;
    };
    for (const auto& e : board["content"])
        if (e.contains("line")) {
            const int a = cellOn(e["line"][0]), b = cellOn(e["line"][1]);
            ASSERT_TRUE(a && b) << e.dump();
            drawn.insert({std::min(a, b), std::max(a, b)});
        }
    std::set<std::pair<int, int>> links;
    for (int a = 1; a <= 20; ++a)
        for (int b : TreePuzzle::neighbours(a))
            links.insert({std::min(a, b), std::max(a, b)});
    EXPECT_EQ(drawn, links);
    // A chain cell's mark lies near it; a loop's mark halfway along its link.
    for (int n = 1; n <= 11; ++n) {
        const double dx = markAt(n).x - cellAt(n).x, dy = markAt(n).y - cellAt(n).y;
        EXPECT_GT(std::hypot(dx, dy), 20) << n;
        EXPECT_LT(std::hypot(dx, dy), 70) << n;
    }
    for (const auto& [a, b] : links) {
        const TreePuzzle::Link l = TreePuzzle::link(a, b);
        if (l.kind != TreePuzzle::LinkKind::Loop) continue;
        EXPECT_DOUBLE_EQ(markAt(l.mark).x, (cellAt(a).x + cellAt(b).x) / 2) << a << "-" << b;
        EXPECT_DOUBLE_EQ(markAt(l.mark).y, (cellAt(a).y + cellAt(b).y) / 2) << a << "-" << b;
    }
    // Tiles 1 to 8 each show a picture of their own; tile 9 shows none.
    const auto& tile = symbols["fhTreeTile"];
    EXPECT_EQ(tile["frames"], 9);
    std::set<std::string> pictures;
    for (const auto& p : tile["placements"]) {
        ASSERT_TRUE(p["frames"].is_number());
        EXPECT_LE(p["frames"].get<int>(), 8);
        pictures.insert(p["symbol"]);
    }
    EXPECT_EQ(pictures.size(), 8u);
}

struct Solve {
    bool leaveFirst;
};

void PrintTo(const Solve& s, std::ostream* os) {
    *os << (s.leaveFirst ? "left" : "stayed");
}

class TreeSolve : public TreeTest, public ::testing::WithParamInterface<Solve> {};

TEST_P(TreeSolve, TheCompletingSwapDisarmsTheCellsAndReturns800msAfterTheExchange) {
    Frames almost = goalFrames();
    std::swap(almost[9], almost[10]);  // cells 10 and 11 swapped
    setFrames(almost);
    click(10);
    click(11);
    wait(400);  // the exchange
    EXPECT_EQ(frames(), goalFrames());
    EXPECT_TRUE(armed());
    wait(300);  // the pause ends and the goal test disarms every cell
    EXPECT_FALSE(armed());
    click(1);
    EXPECT_TRUE(glowing().empty());
    if (GetParam().leaveFirst) game().goLabel("main3");
    wait(499);
    EXPECT_EQ(game().key("puzzle62"), 0);
    wait(1);
    auto v = game().sharedobj.read("puzzle62");
    ASSERT_TRUE(v && v->as<int>());
    EXPECT_EQ(*v->as<int>(), 1);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom32");
}

INSTANTIATE_TEST_SUITE_P(Delay, TreeSolve, ::testing::Values(Solve{false}, Solve{true}),
                         [](const auto& info) {
                             return info.param.leaveFirst ? "left" : "stayed";
                         });

}  // namespace
}  // namespace fernhollow
