// The sliding-block puzzle of "zoom62" on its authored board, played through
// the pointer: selection, slides that stop on the grid against walls and
// blocks, the goal, resets and leaving the view mid-slide; and the authored
// layout, searched slide by slide, can be solved by play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/brambleton/brambleton.h"
#include "games/brambleton/sliding_puzzle.h"
#include "games/brambleton/tests/board.h"

namespace brambleton {
namespace {

using larkmoor::testing::Harness;
constexpr double kFrameMs = 1000.0 / 24;

class SlidingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::placeBoard(h, "sliding.json", "puzz62", {"main4", "zoom24", "zoom62"});
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addSlidingPuzzle(t);
        h.start(std::move(t));
        game().goLabel("zoom62");
    }

    larkmoor::gamecontainer& game() { return *h.game; }
    lark::MovieClipPtr board() { return game().sceneOrRegisteredClip("puzz62"); }
    lark::MovieClipPtr part(const std::string& n) { return board()->child<lark::MovieClip>(n); }
    lark::MovieClipPtr block(int k) { return part("i" + std::to_string(k)); }
    lark::Rect box(const lark::DisplayObjectPtr& o) {
        return o->stageTransform().apply(o->getBounds(o.get()));
    }
    void select(int k) { h.press(block(k)), h.release(); }
    void push(int arrow) { h.press(part("n" + std::to_string(arrow))), h.release(); }
    void frames(int n) { h.engine->advance(n * kFrameMs); }
    bool sliding() { return !board()->mouseChildren(); }
    bool stepping() { return board()->hasEventListener(lark::EventType::EnterFrame); }
    // Runs the frames of a slide just pushed, until it has ended.
    void settle() {
        frames(1);
        for (int i = 0; i < 200 && board() && sliding(); ++i)
            frames(1);
    }
    std::vector<int> glowing() {
        std::vector<int> out;
        for (int k = 1; k <= 13; ++k)
            if (!block(k)->filters().empty()) out.push_back(k);
        return out;
    }

    Harness h;
};

// The grid read from the walls: the box's corner, its pitch and its size.
struct Grid {
    double x0, y0, pitch;
    int cols, rows;
};

class SlidingLayout : public SlidingTest {
  protected:
    Grid grid() {
        const lark::Rect left = box(part("h4")), top = box(part("h1"));
        const lark::Rect right = box(part("h2")), bottom = box(part("h3"));
        Grid g{left.right(), top.bottom(), 0, 4, 0};
        g.pitch = (right.x - g.x0) / g.cols;
        g.rows = static_cast<int>(std::lround((bottom.y - g.y0) / g.pitch));
        return g;
    }
};

TEST_F(SlidingLayout, BlocksLieOnePixelInsideTheirCellsAndNothingOverlapsAtTheStart) {
    const Grid g = grid();
    EXPECT_EQ(std::fmod(g.pitch, 5.0), 0.0) << g.pitch;
    EXPECT_DOUBLE_EQ(box(part("h3")).y - g.y0, g.rows * g.pitch);
    for (int k = 1; k <= 13; ++k) {
        const lark::Rect b = box(block(k));
        for (double v : {b.x - 1 - g.x0, b.y - 1 - g.y0, b.width + 2, b.height + 2})
            EXPECT_EQ(std::fmod(v, g.pitch), 0.0) << "i" << k;
        for (const char* wall : {"h1", "h2", "h3", "h4"})
            EXPECT_FALSE(block(k)->hitTestObject(*part(wall))) << "i" << k << " " << wall;
        for (int other = k + 1; other <= 13; ++other)
            EXPECT_FALSE(block(k)->hitTestObject(*block(other))) << "i" << k << " i" << other;
    }
    // The mark sits at the centre of the big block.
    const lark::Rect big = box(block(13)), mark = box(block(13)->child<lark::MovieClip>("f1"));
    EXPECT_EQ(mark.centre(), big.centre());
}

// The layout as cells, searched breadth first: each slide goes as far as it
// can, and the search ends at the first slide that brings the mark on the goal.
struct Search {
    struct Piece {
        int col, row, w, h;
        bool marked;
    };
    Grid g;
    std::vector<Piece> pieces;
    int goalCol = 0, goalRow = 0;  // where the big block's top left must stand

    struct Slide {
        int col, row, arrow;
    };

    // A state: per cell, 0 or the kind of the piece whose top left it holds.
    using Code = std::uint64_t;
    std::map<std::pair<int, int>, int> kinds;  // (w, h) -> kind; the marked piece is kind 3
    std::map<int, std::pair<int, int>> sizes;

    Code encode(const std::vector<Piece>& ps) const {
        Code c = 0;
        for (const Piece& p : ps)
            c |= Code(p.marked ? 3 : kinds.at({p.w, p.h})) << (2 * (p.row * g.cols + p.col));
        return c;
    }
    std::vector<Piece> decode(Code c) const {
        std::vector<Piece> out;
        for (int cell = 0; cell < g.cols * g.rows; ++cell) {
            const int kind = static_cast<int>((c >> (2 * cell)) & 3);
            if (!kind) continue;
            auto [w, h] = sizes.at(kind);
            out.push_back({cell % g.cols, cell / g.cols, w, h, kind == 3});
        }
        return out;
    }

    // The shortest road to the goal, or nothing.
    std::vector<Slide> solve() {
        for (const Piece& p : pieces) {
            if (p.marked || kinds.count({p.w, p.h})) continue;
            const int kind = static_cast<int>(kinds.size()) + 1;
            kinds[{p.w, p.h}] = kind;
            sizes[kind] = {p.w, p.h};
        }
        for (const Piece& p : pieces)
            if (p.marked) sizes[3] = {p.w, p.h};
        if (kinds.size() > 2) return {};
        struct Seen {
            Code from;
            Slide slide;
        };
        std::unordered_map<Code, Seen> seen;
        const Code start = encode(pieces);
        seen[start] = {start, {}};
        std::deque<Code> queue{start};
        const int dc[] = {0, 0, 1, 0, -1}, dr[] = {0, -1, 0, 1, 0};
        while (!queue.empty()) {
            const Code code = queue.front();
            queue.pop_front();
            std::vector<Piece> ps = decode(code);
            std::vector<int> owner(g.cols * g.rows, -1);
            for (int i = 0; i < static_cast<int>(ps.size()); ++i)
                for (int c = 0; c < ps[i].w; ++c)
                    for (int r = 0; r < ps[i].h; ++r)
                        owner[(ps[i].row + r) * g.cols + ps[i].col + c] = i;
            for (int i = 0; i < static_cast<int>(ps.size()); ++i) {
                for (int arrow = 1; arrow <= 4; ++arrow) {
                    Piece p = ps[i];
                    bool goal = false;
                    auto free = [&](int col, int row) {
                        if (col < 0 || row < 0 || col + p.w > g.cols || row + p.h > g.rows)
                            return false;
                        for (int c = 0; c < p.w; ++c)
                            for (int r = 0; r < p.h; ++r) {
                                const int o = owner[(row + r) * g.cols + col + c];
                                if (o != -1 && o != i) return false;
                            }
                        return true;
                    };
                    while (free(p.col + dc[arrow], p.row + dr[arrow])) {
                        p.col += dc[arrow];
                        p.row += dr[arrow];
                        if (p.marked && p.col == goalCol && p.row == goalRow) {
                            goal = true;
                            break;
                        }
                    }
                    if (p.col == ps[i].col && p.row == ps[i].row) continue;
                    const Slide slide{ps[i].col, ps[i].row, arrow};
                    if (goal) {
                        std::vector<Slide> road{slide};
                        for (Code c = code; c != start; c = seen[c].from)
                            road.insert(road.begin(), seen[c].slide);
                        return road;
                    }
                    std::vector<Piece> next = ps;
                    next[i] = p;
                    const Code n = encode(next);
                    if (seen.emplace(n, Seen{code, slide}).second) queue.push_back(n);
                }
            }
        }
        return {};
    }
};

TEST_F(SlidingLayout, TheAuthoredLayoutIsSolvedByPlay) {
    Search s;
    s.g = grid();
    auto cellOf = [&](double v, double origin) {
        return static_cast<int>(std::lround((v - 1 - origin) / s.g.pitch));
    };
    for (int k = 1; k <= 13; ++k) {
        const lark::Rect b = box(block(k));
        s.pieces.push_back({cellOf(b.x, s.g.x0), cellOf(b.y, s.g.y0),
                            static_cast<int>(std::lround((b.width + 2) / s.g.pitch)),
                            static_cast<int>(std::lround((b.height + 2) / s.g.pitch)), k == 13});
    }
    // The mark on the goal: the big block's centre on the goal's centre.
    const lark::Rect big = box(block(13)), goal = box(part("m1"));
    s.goalCol = cellOf(goal.centre().x - big.width / 2, s.g.x0);
    s.goalRow = cellOf(goal.centre().y - big.height / 2, s.g.y0);
    const auto road = s.solve();
    ASSERT_FALSE(road.empty()) << "the mark cannot reach the goal";
    EXPECT_EQ(road.size(), 19u);
    for (size_t n = 0; n < road.size(); ++n) {
        const auto& slide = road[n];
        int k = 0;
        for (int i = 1; i <= 13 && !k; ++i) {
            const lark::Rect b = box(block(i));
            if (cellOf(b.x, s.g.x0) == slide.col && cellOf(b.y, s.g.y0) == slide.row) k = i;
        }
        ASSERT_NE(k, 0) << "slide " << n << ": no block at " << slide.col << "," << slide.row;
        auto big = block(13);
        select(k);
        push(slide.arrow);
        settle();
        if (n + 1 == road.size()) {
            // The last slide is met mid-way: the mark touches the goal before
            // the big block reaches the goal's cells, and it stops there.
            const double dx = big->x() - lark::asNumber(big->value("dx"));
            const double dy = big->y() - lark::asNumber(big->value("dy"));
            EXPECT_TRUE(std::fmod(dx, s.g.pitch) != 0 || std::fmod(dy, s.g.pitch) != 0)
                << dx << "," << dy;
        }
        if (n + 1 < road.size()) {
            ASSERT_EQ(game().gameMc->currentLabel(), "zoom62") << "solved early, at slide " << n;
        }
    }
    EXPECT_EQ(testing::stored(game(), "puzzle62"), 1);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom24");
    EXPECT_TRUE(game().gameMc->mouseChildren());
}

TEST_F(SlidingTest, AnArrowWithNothingSelectedDoesNothing) {
    const lark::Rect before = box(block(12));
    push(4);
    frames(10);
    EXPECT_FALSE(stepping());
    EXPECT_FALSE(sliding());
    EXPECT_EQ(box(block(12)), before);
}

TEST_F(SlidingTest, APressSelectsOneBlockWithTheGlow) {
    select(12);
    EXPECT_EQ(glowing(), std::vector<int>{12});
    const lark::GlowFilter& glow = block(12)->filters().front();
    EXPECT_EQ(glow.color, (lark::Color{0x2E, 0xDA, 0xF7, 1}));
    EXPECT_EQ(glow.blurX, 10);
    EXPECT_EQ(glow.blurY, 10);
    select(11);
    EXPECT_EQ(glowing(), std::vector<int>{11});
    EXPECT_TRUE(stepping());  // the goal is tested on every frame with a selection
}

struct Blocked {
    int block, arrow;
    const char* against;
};

class SlidingBlocked : public SlidingTest, public ::testing::WithParamInterface<Blocked> {};

TEST_P(SlidingBlocked, APushAgainstAWallOrABlockMovesNothingAndEndsTheSlide) {
    const auto [k, arrow, against] = GetParam();
    const lark::Rect before = box(block(k));
    select(k);
    push(arrow);
    frames(1);
    EXPECT_EQ(box(block(k)), before) << against;
    EXPECT_FALSE(sliding());
    EXPECT_EQ(glowing(), std::vector<int>{k});  // still selected: another arrow pushes it
}

INSTANTIATE_TEST_SUITE_P(Pushes, SlidingBlocked,
                         ::testing::Values(Blocked{1, 1, "TopWall"}, Blocked{1, 4, "LeftWall"},
                                           Blocked{2, 2, "RightWall"}, Blocked{11, 3, "BottomWall"},
                                           Blocked{13, 3, "TwoSmallBlocks"},
                                           Blocked{13, 4, "ATallBlock"}),
                         [](const auto& info) { return std::string(info.param.against); });

TEST_F(SlidingLayout, ASlideRunsFiveAFrameUntilItWouldTouchAndStopsOnTheGrid) {
    const Grid g = grid();
    const double x = block(12)->x(), y = block(12)->y();
    select(12);
    push(4);
    frames(1);
    EXPECT_TRUE(sliding());
    EXPECT_DOUBLE_EQ(block(12)->x(), x - 5);
    // Nothing takes a press during the slide.
    select(11);
    EXPECT_EQ(glowing(), std::vector<int>{12});
    settle();
    // Two cells along, against block i11: exactly on the grid.
    EXPECT_DOUBLE_EQ(block(12)->x(), x - 2 * g.pitch);
    EXPECT_FALSE(block(12)->hitTestObject(*block(11)));
    EXPECT_FALSE(stepping());
    // The same block, pushed on: up one cell, against block i8.
    push(1);
    settle();
    EXPECT_DOUBLE_EQ(block(12)->y(), y - g.pitch);
}

TEST_F(SlidingTest, AnotherBlockOverTheGoalSolvesNothing) {
    select(11);  // along the bottom row, across the goal's centre
    push(2);
    settle();
    EXPECT_TRUE(block(11)->hitTestObject(*part("m1")));
    EXPECT_EQ(game().key("puzzle62"), 0);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom62");
}

TEST_F(SlidingTest, AResetMidSlideEndsItAndPutsEveryBlockBack) {
    const lark::Rect before = box(block(12));
    select(12);
    push(4);
    frames(3);
    h.click(game().sceneOrRegisteredClip("reset_btn"));
    EXPECT_FALSE(sliding());
    EXPECT_EQ(box(block(12)), before);
    EXPECT_TRUE(glowing().empty());
    frames(5);
    EXPECT_EQ(box(block(12)), before);
    select(13);  // the board takes presses again
    EXPECT_EQ(glowing(), std::vector<int>{13});
}

TEST_F(SlidingTest, LeavingMidSlideEndsItAndTheReturnShowsTheAuthoredLayout) {
    const lark::Rect authored = box(block(12));
    auto moving = block(12);
    select(12);
    push(4);
    frames(2);
    game().goLabel("main4");
    const double left = moving->x();
    frames(10);
    EXPECT_DOUBLE_EQ(moving->x(), left);
    game().goLabel("zoom62");
    EXPECT_EQ(box(block(12)), authored);
    EXPECT_TRUE(glowing().empty());
    EXPECT_FALSE(stepping());
    push(4);  // nothing is selected any more
    frames(3);
    EXPECT_EQ(box(block(12)), authored);
}

}  // namespace
}  // namespace brambleton
