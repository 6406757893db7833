// The piece-fit puzzle of "zoom61" on its authored board, played through the
// pointer: drops on the own hole, on wrong holes and beside them, pieces that
// are in, the reset, the delayed solve; and the layout checked against the
// rules, so that the puzzle can be solved.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/fernhollow/fernhollow.h"
#include "games/fernhollow/tests/board.h"

namespace fernhollow {
namespace {

using larkmoor::testing::Harness;

class PieceFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testing::addBoard(h, "piece_fit.json", error)) << error;
        auto& s = *h.scene;
        for (const char* l : {"main2", "zoom16", "zoom61"})
            s.label(l);
        s.place("puzz61", "fhPieceFit61", {"zoom61"}).playing = true;
        s.place("reset_btn", "Btn", {"zoom61"}, 1180, 300);
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addPieceFitPuzzle(t);
        h.start(std::move(t));
        game().enablefalse();  // as the completed set of "zoom16" left it
        game().goLabel("zoom61");
        for (int n = 1; n <= 16; ++n)
            homes.push_back({piece(n)->x(), piece(n)->y()});
    }

    larkmoor::gamecontainer& game() { return *h.game; }
    lark::MovieClipPtr board() { return game().sceneOrRegisteredClip("puzz61"); }
    lark::MovieClipPtr piece(int n) {
        return board()->child<lark::MovieClip>("i" + std::to_string(n));
    }
    lark::MovieClipPtr hole(int n) {
        return board()->child<lark::MovieClip>("h" + std::to_string(n));
    }
    lark::Rect box(const lark::MovieClipPtr& o) { return o->getBounds(nullptr); }
    // Presses at the piece's centre and lets go with that point at `to`.
    void drag(int n, lark::Point to) {
        h.press(piece(n));
        h.engine->pointer().move(to);
        h.release();
    }
    void dropOn(int n, int holeNumber) { drag(n, h.centre(hole(holeNumber))); }
    bool in(int n) { return !piece(n)->visible() && hole(n)->alpha() == 1; }
    bool atHome(int n) {
        return piece(n)->visible() && piece(n)->x() == homes[n - 1].x &&
               piece(n)->y() == homes[n - 1].y && hole(n)->alpha() == 0.1;
    }
    void reset() { h.click(game().sceneOrRegisteredClip("reset_btn")); }
    void wait(double ms) { h.engine->advance(ms); }
    int stored() {
        auto v = game().sharedobj.read("puzzle61");
        auto* i = v ? v->as<int>() : nullptr;
        return i ? *i : -1;
    }
    void solveAll() {
        for (int n = 1; n <= 16; ++n)
            dropOn(n, n);
    }

    Harness h;
    std::vector<lark::Point> homes;
};

TEST_F(PieceFitTest, TheBoardStartsWithEveryPieceHomeAndEveryHoleFaint) {
    for (int n = 1; n <= 16; ++n) {
        EXPECT_TRUE(atHome(n)) << n;
        EXPECT_TRUE(piece(n)->handCursor()) << n;
    }
    EXPECT_TRUE(game().gameMc->mouseChildren());  // the start script unlocked input
}

// Where a piece is let go, as an offset from its own hole's centre in piece
// sides, or on another hole.
struct Drop {
    const char* what;
    double dx, dy;  // from the own hole's centre, in multiples of the side
    int otherHole;  // 0: beside the own hole by (dx, dy)
    bool goesIn;
};

void PrintTo(const Drop& d, std::ostream* os) {
    *os << d.what;
}

class PieceFitDrop : public PieceFitTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(PieceFitDrop, APieceGoesInOnlyWhereItTouchesItsOwnHole) {
    const Drop d = GetParam();
    const int n = 6;
    const lark::Rect own = box(hole(n));
    lark::Point to = h.centre(hole(n));
    if (d.otherHole < 0) {
        to = h.centre(piece(7));
    } else if (d.otherHole) {
        to = h.centre(hole(d.otherHole));
    } else {
        to.x += d.dx * own.width;
        to.y += d.dy * own.height;
    }
    drag(n, to);
    EXPECT_EQ(in(n), d.goesIn) << d.what;
    if (!d.goesIn) {
        EXPECT_TRUE(atHome(n)) << d.what;
    }
    for (int k = 1; k <= 16; ++k)
        if (k != n) {
            EXPECT_TRUE(atHome(k)) << d.what << " moved " << k;
        }
    EXPECT_EQ(game().key("puzzle61"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PieceFitDrop,
    ::testing::Values(
        Drop{"centred", 0, 0, 0, true}, Drop{"a sliver of overlap to the right", 0.97, 0, 0, true},
        Drop{"a sliver of overlap below and left", -0.96, 0.96, 0, true},
        Drop{"just clear of the hole", 1.05, 0, 0, false},
        // Hole 5 stands beside hole 6 and hole 2 above it.
        Drop{"on the hole to its left", 0, 0, 5, false}, Drop{"on the hole above", 0, 0, 2, false},
        Drop{"on the far corner hole", 0, 0, 16, false}, Drop{"on another home", 0, 0, -1, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PieceFitTest, APieceThatIsInTakesNoPress) {
    dropOn(3, 3);
    ASSERT_TRUE(in(3));
    // Pressing where it went in and dragging away moves nothing.
    h.engine->pointer().downAt(h.centre(hole(3)));
    h.engine->pointer().move({20, 700});
    h.release();
    EXPECT_TRUE(in(3));
    for (int k = 1; k <= 16; ++k)
        if (k != 3) {
            EXPECT_TRUE(atHome(k)) << k;
        }
}

TEST_F(PieceFitTest, APieceStaysHeldWhileThePointerIsOffTheStage) {
    h.press(piece(9));
    h.engine->pointer().move({5, 5});
    h.engine->pointer().leave();
    EXPECT_FALSE(atHome(9));
    h.engine->pointer().move(h.centre(hole(9)));
    EXPECT_EQ(h.centre(piece(9)).x, h.centre(hole(9)).x);
    h.release();
    EXPECT_TRUE(in(9));
}

TEST_F(PieceFitTest, AResetSendsEveryPieceHomeAndEmptiesTheHoles) {
    for (int n : {1, 7, 12})
        dropOn(n, n);
    // A piece let go on a wrong hole went home; one is half-way when the reset comes.
    h.press(piece(4));
    h.engine->pointer().move({600, 600});
    h.release();
    reset();
    for (int n = 1; n <= 16; ++n)
        EXPECT_TRUE(atHome(n)) << n;
    dropOn(7, 7);  // the pieces answer as before
    EXPECT_TRUE(in(7));
}

struct Ending {
    const char* what;
    int within;  // 0: nothing happens in the 100 ms; 1: back arrow; 2: reset
    const char* endsIn;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.what;
}

class PieceFitSolve : public PieceFitTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PieceFitSolve, TheLastPieceSolvesThePuzzle100msLater) {
    const Ending e = GetParam();
    solveAll();
    wait(99);
    EXPECT_EQ(game().key("puzzle61"), 0);
    if (e.within == 1) game().goLabel("main2");
    if (e.within == 2) reset();
    wait(1);
    EXPECT_EQ(stored(), 1) << e.what;
    EXPECT_EQ(game().gameMc->currentLabel(), e.endsIn) << e.what;
}

INSTANTIATE_TEST_SUITE_P(Delay, PieceFitSolve,
                         ::testing::Values(Ending{"left alone", 0, "zoom16"},
                                           Ending{"back arrow", 1, "main2"},
                                           Ending{"reset", 2, "zoom16"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PieceFitTest, LeavingUnsolvedAndComingBackStartsAfresh) {
    for (int n : {2, 5})
        dropOn(n, n);
    game().goLabel("main2");
    game().goLabel("zoom61");
    for (int n = 1; n <= 16; ++n)
        EXPECT_TRUE(atHome(n)) << n;
}

// The authored layout against the rules: each hole shows its own piece's
// picture, no home overlaps a hole or another home, and a piece let go
// centred on any other hole never touches its own.
TEST(PieceFitLayout, TheAuthoredBoardCanBeSolvedByTheRules) {
    const auto board = testing::assetJson("piece_fit.json")["symbols"]["fhPieceFit61"];
    std::map<std::string, nlohmann::json> named;
    for (const auto& p : board["placements"])
        if (p.contains("name")) named[p["name"]] = p;
    // Every piece and hole is a square of side 64, with its stroke a little more.
    const double side = 68;
    auto boxOf = [&](const std::string& name) {
        const auto& p = named.at(name);
        return lark::Rect::of(p.value("x", 0.0), p.value("y", 0.0), side, side);
    };
    auto overlap = [](const lark::Rect& a, const lark::Rect& b) {
        return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
               b.y <= a.y + a.height;
    };
    for (int n = 1; n <= 16; ++n) {
        const std::string i = "i" + std::to_string(n), hn = "h" + std::to_string(n);
        EXPECT_EQ(named.at(i)["symbol"], named.at(hn)["symbol"]) << "hole " << n;
        EXPECT_DOUBLE_EQ(named.at(hn).value("alpha", 1.0), 0.1) << "hole " << n;
        for (int k = 1; k <= 16; ++k) {
            const std::string ik = "i" + std::to_string(k), hk = "h" + std::to_string(k);
            EXPECT_FALSE(overlap(boxOf(i), boxOf(hk))) << "home " << n << " on hole " << k;
            if (k == n) continue;
            EXPECT_FALSE(overlap(boxOf(i), boxOf(ik))) << "homes " << n << " and " << k;
            EXPECT_FALSE(overlap(boxOf(hk), boxOf(hn))) << "piece " << n << " on hole " << k;
        }
    }
    // The pictures tell the sixteen pieces apart.
    std::set<std::string> symbols;
    for (int n = 1; n <= 16; ++n)
        symbols.insert(named.at("i" + std::to_string(n))["symbol"]);
    EXPECT_EQ(symbols.size(), 16u);
}

}  // namespace
}  // namespace fernhollow
