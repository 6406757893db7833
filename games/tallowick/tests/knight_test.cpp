// The knight-move puzzle on its authored board, played through pointer presses:
// the board can be solved, blocked paths, the lower-numbered cell, the count
// that only advances on the newest piece's home, and the solve path.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "assets/loader.h"
#include "container/tests/harness.h"
#include "games/tallowick/knight_puzzle.h"
#include "games/tallowick/tallowick.h"

namespace tallowick {
namespace {

using lark::MovieClipPtr;

constexpr double kPitch = 68;  // the authored board's cells lie on this grid
constexpr double kMoveMs = 1000;

// The authored puzzle clip alone, with a stage so that it loads as a package.
lark::AssetBundle knightBundle() {
    auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/knight.json";
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string stage = R"({"stage": {"width": 1280, "height": 800}})";
    return {"knight", {{"knight.json", bytes}, {"stage.json", {stage.begin(), stage.end()}}}};
}

// The button table as the player sees it: main and side probe, one-then-two.
struct Move {
    int main, side, oneThenTwo;
};
const std::array<Move, 9> kMoves{{{0, 0, 0},
                                  {2, 3, 0},
                                  {2, 1, 0},
                                  {2, 3, 1},
                                  {2, 1, 1},
                                  {4, 3, 0},
                                  {4, 1, 0},
                                  {4, 3, 1},
                                  {4, 1, 1}}};

class Knight : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = lark::loadAssets({knightBundle()});
        ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors[0].message);
        auto& library = h.context->library();
        for (const auto& name : loaded.package->symbols.classNames())
            library.add(*loaded.package->symbols.find(name));
        auto& s = *h.scene;
        for (const char* l : {"main2", "zoom40", "zoom61"})
            s.label(l);
        s.place("puzz61", "knightPuzzle", {"zoom61"});
        s.place("reset_btn", "Btn", {"zoom61"}, 1180, 700);
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addKnightPuzzle(t);
        h.start(std::move(t));
        g().goLabel("zoom61");
        ASSERT_TRUE(board());
    }
    larkmoor::gamecontainer& g() { return *h.game; }
    MovieClipPtr board() { return g().puzzleClips["puzz61"]; }
    MovieClipPtr cell(int n) { return board()->child<lark::MovieClip>("i" + std::to_string(n)); }
    int frame(int n) { return cell(n)->currentFrame(); }
    // The cell `dc` columns and `dr` rows away from the start cell, or 0.
    int near(int dc, int dr) {
        auto start = cell(KnightPuzzle::kStart);
        for (int n = 1; n <= KnightPuzzle::kCells; ++n)
            if (cell(n)->x() == start->x() + dc * kPitch &&
                cell(n)->y() == start->y() + dr * kPitch)
                return n;
        return 0;
    }
    // The cell that shows piece `piece`, or 0: each piece is on the board once.
    int where(int piece) {
        for (int n = 1; n <= KnightPuzzle::kCells; ++n)
            if (frame(n) == piece) return n;
        return 0;
    }
    void press(int button, double ms = kMoveMs) {
        h.press(board()->getChildByName("b" + std::to_string(button)));
        h.release();
        h.engine->advance(ms);
    }
    void play(const std::vector<int>& buttons) {
        for (int b : buttons)
            press(b);
    }
    bool moveLocked() { return !g().mouseEnabled() || !g().mouseChildren(); }

    // The cells probe `h<p>` of cell `n` touches, by the same box overlap as
    // the puzzle: a cell's whole box (its probes included), the probe's bounds.
    std::vector<int> touched(int n, int p) {
        auto probe = cell(n)->getChildByName("h" + std::to_string(p));
        lark::Rect reach = probe->stageTransform().apply(probe->getBounds(probe.get()));
        std::vector<int> out;
        for (int m = 1; m <= KnightPuzzle::kCells; ++m)
            if (m != n &&
                reach.overlaps(cell(m)->stageTransform().apply(cell(m)->getBounds(cell(m).get()))))
                out.push_back(m);
        return out;
    }
    // Where button `b` takes a piece on `from` with `blocked` occupied, or 0.
    int destination(int from, int b, const std::set<int>& blocked) {
        const Move& m = kMoves[b];
        int at = from;
        for (int probe : {m.main, m.oneThenTwo ? m.side : m.main, m.side}) {
            int next = 0;
            for (int c : touched(at, probe))
                if (c != from && !blocked.count(c)) {
                    next = c;
                    break;
                }
            if (!next) return 0;
            at = next;
        }
        return at;
    }
    // The shortest button sequence from `from` to `to`, breadth first.
    std::optional<std::vector<int>> route(int from, int to, const std::set<int>& blocked) {
        std::map<int, std::pair<int, int>> came{{from, {0, 0}}};
        std::deque<int> open{from};
        while (!open.empty()) {
            int at = open.front();
            open.pop_front();
            if (at == to) {
                std::vector<int> path;
                for (; at != from; at = came[at].first)
                    path.insert(path.begin(), came[at].second);
                return path;
            }
            for (int b = 1; b <= 8; ++b)
                if (int d = destination(at, b, blocked); d && !came.count(d)) {
                    came[d] = {at, b};
                    open.push_back(d);
                }
        }
        return std::nullopt;
    }

    larkmoor::testing::Harness h;
};

TEST_F(Knight, TheAuthoredBoardHas59CellsWithProbesOnTwoAxes) {
    for (int n = 1; n <= KnightPuzzle::kCells; ++n) {
        ASSERT_TRUE(cell(n)) << n;
        EXPECT_EQ(cell(n)->totalFrames(), 5) << n;
        // Opposite probes of each axis lie on opposite sides of the cell, and
        // the two axes cross: the eight buttons make eight different moves.
        auto at = [&](int p) {
            auto probe = cell(n)->getChildByName("h" + std::to_string(p));
            return probe->getBounds(cell(n).get()).centre();
        };
        EXPECT_EQ(at(2).y, at(4).y);
        EXPECT_EQ(at(1).x, at(3).x);
        EXPECT_GT(at(2).x, 64);
        EXPECT_LT(at(4).x, 0);
        // Whole boxes reach over the neighbours' edges, so a probe that touched
        // two cells would let the lower number win a move it does not make.
        for (int p = 1; p <= 4; ++p)
            EXPECT_LE(touched(n, p).size(), 1u) << "i" << n << ".h" << p;
    }
    EXPECT_EQ(frame(5), 1);
    EXPECT_EQ(where(1), 5);
    // Each button makes one L wherever it is open, and the eight make all eight.
    const std::set<std::pair<int, int>> ls{{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                           {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
    std::set<std::pair<int, int>> all;
    for (int b = 1; b <= 8; ++b) {
        std::set<std::pair<int, int>> moves;
        for (int n = 1; n <= KnightPuzzle::kCells; ++n)
            if (int d = destination(n, b, {}))
                moves.insert({int((cell(d)->x() - cell(n)->x()) / kPitch),
                              int((cell(d)->y() - cell(n)->y()) / kPitch)});
        EXPECT_EQ(moves.size(), 1u) << "b" << b;
        all.insert(moves.begin(), moves.end());
    }
    EXPECT_EQ(all, ls);
}

TEST_F(Knight, AllFourPiecesCanBeBroughtHomeByPresses) {
    std::set<int> home;
    for (int piece = 1; piece <= 4; ++piece) {
        auto path = route(KnightPuzzle::kStart, piece, home);
        ASSERT_TRUE(path) << "no way home for piece " << piece;
        ASSERT_EQ(frame(KnightPuzzle::kStart), piece);
        play(*path);
        EXPECT_EQ(frame(piece), piece);
        home.insert(piece);
    }
    for (int b = 1; b <= 8; ++b) {
        auto button = board()->getChildByName("b" + std::to_string(b));
        EXPECT_FALSE(button->handCursor());
        EXPECT_FALSE(button->hasEventListener(lark::EventType::Press));
    }
    EXPECT_EQ(g().key("puzzle61"), 0);
    h.engine->advance(300);
    EXPECT_EQ(g().key("puzzle61"), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom40");
}

TEST_F(Knight, TheHintShowsRoutesThatBringEveryPieceHome) {
    // Frame 2 of the hint button shows, piece by piece, the move buttons in turn.
    auto hint = h.context->library().find("knightHintBtn");
    ASSERT_TRUE(hint);
    std::map<int, std::vector<int>> routes;
    for (const auto& p : hint->placements) {
        if (p.name.empty() || p.name[0] != 'p') continue;
        const std::string move = p.symbol->className;
        routes[std::stoi(p.name.substr(1))].push_back(std::stoi(move.substr(move.size() - 1)));
    }
    ASSERT_EQ(routes.size(), 4u);
    for (auto& [piece, buttons] : routes) {
        play(buttons);
        EXPECT_EQ(frame(piece), piece) << "the hint of piece " << piece;
    }
    h.engine->advance(300);
    EXPECT_EQ(g().key("puzzle61"), 1);
}

TEST_F(Knight, AMoveRunsInTwoLegsWithThePointerOff) {
    // b4: one step right, two up; the corner of the L is the first step.
    const int corner = near(1, 0), to = near(1, -2);
    const double x = cell(5)->x(), y = cell(5)->y();
    press(4, 500);
    EXPECT_TRUE(moveLocked());
    EXPECT_EQ(cell(5)->x(), cell(corner)->x());
    EXPECT_EQ(cell(5)->y(), cell(corner)->y());
    press(8, 0);  // dead while the move runs
    h.engine->advance(500);
    EXPECT_FALSE(moveLocked());
    EXPECT_EQ(frame(to), 1);
    EXPECT_EQ(frame(5), KnightPuzzle::kEmpty);
    EXPECT_EQ(cell(5)->x(), x);  // back in its place
    EXPECT_EQ(cell(5)->y(), y);
    EXPECT_EQ(where(1), to);
}

struct Blocked {
    const char* what;
    std::vector<int> before;  // presses that bring the piece into place
    int filled[2];            // a cell filled by another piece, relative to the piece
    int button;               // blocked
    int then;                 // a later button that makes its own move
    int lands[2];             // where that one lands, relative to the piece
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Blocked& c, std::ostream* out) {
    *out << c.what;
}

class KnightBlocked : public Knight, public ::testing::WithParamInterface<Blocked> {};

TEST_P(KnightBlocked, NothingMovesAndTheNextPressStartsAfresh) {
    const Blocked& c = GetParam();
    play(c.before);
    const int from = where(1);
    auto offset = [&](const int d[2]) {
        int n = 0;
        for (int m = 1; m <= KnightPuzzle::kCells; ++m)
            if (cell(m)->x() == cell(from)->x() + d[0] * kPitch &&
                cell(m)->y() == cell(from)->y() + d[1] * kPitch)
                n = m;
        return n;
    };
    if (c.filled[0] || c.filled[1]) cell(offset(c.filled))->gotoAndStop(4);
    press(c.button);
    EXPECT_FALSE(moveLocked());
    EXPECT_EQ(where(1), from) << c.what;
    const int target = offset(c.lands);
    ASSERT_NE(target, 0);
    press(c.then);
    EXPECT_EQ(where(1), target) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KnightBlocked,
    ::testing::Values(
        // From the start b1's second step falls into the gap right of it.
        Blocked{"gap", {}, {0, 0}, 1, 4, {1, -2}},
        // After b4 the piece stands on the second row: b4's last step leaves the board.
        Blocked{"edge", {4}, {0, 0}, 4, 1, {2, 1}},
        // A piece on the first step, the second step or the destination blocks.
        Blocked{"first step", {}, {1, 0}, 3, 8, {-1, -2}},
        Blocked{"second step", {}, {-1, -1}, 8, 7, {-1, 2}},
        Blocked{"destination", {}, {-1, 2}, 7, 8, {-1, -2}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(Knight, AProbeTouchingTwoEmptyCellsTakesTheLowerNumber) {
    // Stretch the start cell's right probe up over the cell above its right
    // neighbour: both are empty, and the one above has the lower number. It
    // moves into the neighbours' column, clear of the boxes of its own.
    auto probe = cell(5)->getChildByName("h2");
    probe->setX(probe->x() + 16);
    probe->setY(probe->y() - kPitch);
    probe->setScaleY((kPitch + 12) / 12);
    const int above = near(1, -1), right = near(1, 0);
    ASSERT_LT(above, right);
    press(3);  // one right, two down: now from the cell above
    EXPECT_EQ(where(1), near(1, 1));
}

TEST_F(Knight, TheCountAdvancesOnlyWhenTheNewestPieceReachesItsHome) {
    play(*route(5, 1, {}));
    EXPECT_EQ(frame(1), 1);
    EXPECT_EQ(frame(5), 2);  // piece 2 at once
    EXPECT_EQ(where(2), 5);
    // Piece 2 on piece 3's home counts nothing; it keeps moving from there.
    auto wrong = route(5, 3, {1});
    ASSERT_TRUE(wrong);
    play(*wrong);
    EXPECT_EQ(frame(3), 2);
    EXPECT_EQ(frame(5), KnightPuzzle::kEmpty);
    EXPECT_EQ(where(2), 3);
    play(*route(3, 2, {1}));
    EXPECT_EQ(frame(2), 2);
    EXPECT_EQ(frame(3), KnightPuzzle::kEmpty);
    EXPECT_EQ(frame(5), 3);
}

TEST_F(Knight, AResetDuringTheSolveDelayRestartsTheBoardAndStillReturns) {
    std::set<int> home;
    for (int piece = 1; piece <= 4; ++piece) {
        play(*route(5, piece, home));
        home.insert(piece);
    }
    h.click(g().sceneOrRegisteredClip("reset_btn"));
    EXPECT_EQ(frame(5), 1);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(frame(n), KnightPuzzle::kEmpty);
    EXPECT_TRUE(board()->getChildByName("b1")->handCursor());
    h.engine->advance(300);
    EXPECT_EQ(g().key("puzzle61"), 1);
    EXPECT_EQ(g().gameMc->currentLabel(), "zoom40");
}

TEST_F(Knight, TheTitleIsInThePlayersLanguage) {
    EXPECT_EQ(board()->child<lark::MovieClip>("txtTitle")->currentFrameLabel(), "english");
    g().languge = "japanese";
    h.click(g().sceneOrRegisteredClip("reset_btn"));
    EXPECT_EQ(board()->child<lark::MovieClip>("txtTitle")->currentFrameLabel(), "japanese");
}

TEST_F(Knight, LeavingInMidPlayStartsTheBoardAfresh) {
    play(*route(5, 1, {}));
    press(4);
    g().goLabel("main2");
    g().goLabel("zoom61");
    EXPECT_EQ(frame(5), 1);
    EXPECT_EQ(frame(1), KnightPuzzle::kEmpty);
    EXPECT_EQ(where(1), 5);
    play(*route(5, 1, {}));
    EXPECT_EQ(frame(5), 2);  // the count starts again from 0
}

}  // namespace
}  // namespace tallowick
