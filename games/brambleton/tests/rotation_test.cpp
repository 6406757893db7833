// The rotation puzzle of "zoom61" on its authored board, played through the
// pointer: the moves of rows and columns, their undoing, the move lock, the
// solve on the last move and the reset.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/brambleton/brambleton.h"
#include "games/brambleton/rotation_puzzle.h"
#include "games/brambleton/tests/board.h"

namespace brambleton {
namespace {

using larkmoor::testing::Harness;
using Faces = std::array<int, 16>;

constexpr Faces kStart{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr Faces kGoal{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class RotationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::placeBoard(h, "rotation.json", "puzz61", {"main3", "zoom8", "zoom61"});
        larkmoor::GameTables t = larkmoor::testing::minimalTables();
        addRotationPuzzle(t);
        h.start(std::move(t));
        game().enablefalse();  // as the completed set of "zoom8" left it
        game().goLabel("zoom61");
    }

    larkmoor::gamecontainer& game() { return *h.game; }
    lark::MovieClipPtr board() { return game().sceneOrRegisteredClip("puzz61"); }
    lark::MovieClipPtr tile(int k) {
        return board()->child<lark::MovieClip>("i" + std::to_string(k));
    }
    lark::MovieClipPtr button(int k) {
        return board()->child<lark::MovieClip>("n" + std::to_string(k));
    }
    Faces faces() {
        Faces out{};
        for (int k = 1; k <= 16; ++k)
            out[k - 1] = tile(k)->currentFrame();
        return out;
    }
    void setFaces(const Faces& f) {
        for (int k = 1; k <= 16; ++k)
            tile(k)->gotoAndStop(f[k - 1]);
    }
    // Faces of the tiles in a row or column, in the order given.
    std::vector<int> facesOf(std::initializer_list<int> tiles) {
        std::vector<int> out;
        for (int k : tiles)
            out.push_back(tile(k)->currentFrame());
        return out;
    }
    bool moveLocked() { return !game().mouseEnabled() && !game().mouseChildren(); }
    bool inputLocked() { return !game().gameMc->mouseChildren(); }
    // A click and the whole 0.2 s move.
    void turn(int k) {
        h.click(button(k));
        h.engine->advance(250);
    }

    Harness h;
};

TEST_F(RotationTest, TheStartIsTheGoalTurnedHalfATurnWithTheInputUnlocked) {
    EXPECT_EQ(faces(), kStart);
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(moveLocked());
    for (int k = 1; k <= 16; ++k) {
        EXPECT_TRUE(button(k)->handCursor()) << k;
        EXPECT_EQ(lark::asNumber(button(k)->value("id")), k);
    }
}

struct Move {
    int button;
    std::vector<int> line;      // the tiles of the row or column, top or left first
    std::vector<int> expected;  // their faces after one move from the start
};

class RotationMove : public RotationTest, public ::testing::WithParamInterface<Move> {};

TEST_P(RotationMove, OneClickMovesTheLineOnePlaceAndFourRestoreIt) {
    const Move& m = GetParam();
    const double x = tile(m.line[0])->x(), y = tile(m.line[0])->y();
    h.click(button(m.button));
    EXPECT_TRUE(moveLocked());
    h.click(button(m.button == 1 ? 2 : 1));  // nothing takes a click during a move
    h.engine->advance(100);
    EXPECT_TRUE(moveLocked());
    EXPECT_EQ(faces(), kStart);  // the faces change when the move ends
    h.engine->advance(150);
    EXPECT_FALSE(moveLocked());
    std::vector<int> after;
    for (int k : m.line)
        after.push_back(tile(k)->currentFrame());
    EXPECT_EQ(after, m.expected);
    // The tiles stand where they stood; only the faces moved.
    EXPECT_DOUBLE_EQ(tile(m.line[0])->x(), x);
    EXPECT_DOUBLE_EQ(tile(m.line[0])->y(), y);
    Faces changed = kStart;
    for (size_t i = 0; i < m.line.size(); ++i)
        changed[m.line[i] - 1] = m.expected[i];
    EXPECT_EQ(faces(), changed);
    for (int i = 0; i < 3; ++i)
        turn(m.button);
    EXPECT_EQ(faces(), kStart);
}

INSTANTIATE_TEST_SUITE_P(Lines, RotationMove,
                         ::testing::Values(Move{5, {1, 2, 3, 4}, {13, 16, 15, 14}},  // row 1 right
                                           Move{1, {1, 5, 9, 13}, {12, 8, 4, 16}},   // column 1 up
                                           Move{9, {4, 8, 12, 16}, {1, 13, 9, 5}},  // column 4 down
                                           Move{16, {1, 2, 3, 4}, {15, 14, 13, 16}},  // row 1 left
                                           Move{8, {13, 14, 15, 16}, {1, 4, 3, 2}}),  // row 4 right
                         [](const auto& info) { return "n" + std::to_string(info.param.button); });

struct Pair {
    int first, second;
};

class RotationUndo : public RotationTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(RotationUndo, AMoveAndItsOppositeRestoreTheStart) {
    turn(GetParam().first);
    EXPECT_NE(faces(), kStart);
    turn(GetParam().second);
    EXPECT_EQ(faces(), kStart);
}

// n1..n4 undo n12..n9; n5..n8 undo n16..n13.
INSTANTIATE_TEST_SUITE_P(Opposites, RotationUndo,
                         ::testing::Values(Pair{1, 12}, Pair{4, 9}, Pair{5, 16}, Pair{8, 13},
                                           Pair{14, 7}),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.first) + "ThenN" +
                                    std::to_string(info.param.second);
                         });

TEST_F(RotationTest, TheLastMoveSolvesAtOnceLocksInputAndReturnsToTheSet) {
    // One move short of the goal: row 1 moved right once.
    Faces almost = kGoal;
    almost[0] = 4, almost[1] = 1, almost[2] = 2, almost[3] = 3;
    setFaces(almost);
    turn(8);  // another row: not solved
    turn(13);
    EXPECT_EQ(game().key("puzzle61"), 0);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom61");
    auto solved = board();
    h.click(button(16));
    h.engine->advance(199);
    EXPECT_EQ(game().key("puzzle61"), 0);
    h.engine->advance(1);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(solved->child<lark::MovieClip>("i" + std::to_string(k))->currentFrame(), k);
    EXPECT_EQ(testing::stored(game(), "puzzle61"), 1);
    EXPECT_EQ(game().gameMc->currentLabel(), "zoom8");
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(moveLocked());
}

TEST_F(RotationTest, ASolveAfterTheViewWasLeftStoresTheKeyAndDisarmsTheButtons) {
    Faces almost = kGoal;
    almost[0] = 4, almost[1] = 1, almost[2] = 2, almost[3] = 3;
    setFaces(almost);
    auto left = button(16);
    h.click(left);
    game().goLabel("main3");
    h.engine->advance(250);
    EXPECT_EQ(testing::stored(game(), "puzzle61"), 1);
    EXPECT_EQ(game().gameMc->currentLabel(), "main3");
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(moveLocked());
    EXPECT_FALSE(left->hasEventListener(lark::EventType::Click));
}

TEST_F(RotationTest, AResetDealsTheStartAgainOnTheAuthoredPlaces) {
    const double x = tile(6)->x(), y = tile(6)->y();
    turn(2);
    turn(6);
    ASSERT_NE(faces(), kStart);
    h.click(game().sceneOrRegisteredClip("reset_btn"));
    EXPECT_EQ(faces(), kStart);
    EXPECT_DOUBLE_EQ(lark::asNumber(tile(6)->value("dx")), x);
    EXPECT_DOUBLE_EQ(lark::asNumber(tile(6)->value("dy")), y);
    turn(5);  // the buttons still answer once each
    EXPECT_EQ(facesOf({1, 2, 3, 4}), (std::vector<int>{13, 16, 15, 14}));
}

}  // namespace
}  // namespace brambleton
