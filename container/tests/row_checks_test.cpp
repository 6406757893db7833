// The row checks catch each fault they name: the fixture game's rows, each
// broken in one way, against the fixture's library.
#include "container/tests/row_checks.h"

#include <gtest/gtest.h>

#include "container/fixture/fixture_tables.h"

namespace larkmoor::testing {
namespace {

// Returns a reference into t.clips, so a case can edit or replace the row in place; it stays valid
// only until the vector next grows. An unknown name throws, so a case whose fixture row was
// renamed fails loudly instead of breaking nothing.
ClipRow& clip(GameTables& t, const std::string& name) {
    for (ClipRow& c : t.clips)
        if (c.clip == name) return c;
    throw std::runtime_error("no clip row " + name);
}

// One case of the suite. breakRows edits a fresh copy of the fixture's tables, and fault is
// searched as plain text in the faults both checks report. The name ends up in the test's name, so
// it must be unique and made of letters and digits.
struct BrokenRows {
    const char* name;
    std::function<void(GameTables&)> breakRows;
    const char* fault;  // a part of the fault it must raise
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const BrokenRows& c, std::ostream* out) {
    *out << c.name;
}

// The test joins the output of both checks before it searches, so the split below into table and
// library cases is for readers only: a case does not prove which check raised its fault.
const BrokenRows kBroken[] = {
    {"PuzzleViewTwice", [](GameTables& t) { t.puzzles.push_back(t.puzzles.front()); },
     "two rows for label zoom61"},
    {"CloseupTwice", [](GameTables& t) { t.closeups.push_back(t.closeups.front()); },
     "two rows for label zoom1"},
    {"ClipTwice", [](GameTables& t) { t.clips.push_back(t.clips.front()); },
     "clip row given twice: zm4_mc"},
    {"EndingThatOffers",
     [](GameTables& t) {
         // Assigning replaces the row's whole offer list; the zm5_mc case further down appends
         // instead and keeps the offers already there.
         clip(t, "zm9_mc").offers = {{6, "puzzle6", 2}};
     },
     "an ending trigger offers nothing"},
    {"ChainThatRetires",
     [](GameTables& t) {
         clip(t, "zm6_mc").chain = ClipRow::Chain{"zoom6", "zoom7"};
     },
     "a chained end retires and offers nothing"},
    {"PlainClipWithAKey", [](GameTables& t) { clip(t, "zm5_mc").part = PlainPart{}; },
     "a plain clip reads no key"},
    {"StartHookOverAKind",
     [](GameTables& t) { clip(t, "zm4_mc").start = [](gamecontainer&, lark::MovieClip&) {}; },
     "a start hook replaces"},
    {"PickupWithAClueKey", [](GameTables& t) { t.closeups.front().clueKey = "puzzle40"; },
     "a clue key exactly on a clue close-up"},
    {"SetPartWithAPlayFrame", [](GameTables& t) { t.drops[1].playFrom = 2; },
     "a set part plays nothing itself"},
    {"SetWithoutItsDrop", [](GameTables& t) { t.drops.erase(t.drops.begin() + 1); },
     "its items are not its drop rules'"},
    {"KeyOnNoList",
     [](GameTables& t) {
         // The helper builds a whole new row, so whatever else the fixture's zm8_mc row held is
         // gone. Further faults may follow from that, and the test allows them. For the case to
         // hold, clue9 must stay off the fixture's key lists.
         clip(t, "zm8_mc") = tapSequence("zm8_mc", "puzzle41", 2, {1, 2}, "clue9", true);
     },
     "key clue9 is on no list"},
    {"SceneBindsAClipWithoutRow",
     [](GameTables& t) { t.rooms.front().copies.push_back("zm99_mc"); },
     "binds zm99_mc, which has no clip row"},
    {"ClipNoSceneBinds", [](GameTables& t) { t.clips.push_back(clickOpen("zm98_mc", "puzzle40")); },
     "clip zm98_mc: no scene binds it"},
    {"HandoverToNoPuzzleView",
     [](GameTables& t) {
         clip(t, "zm7_mc") =
             setDrop("zm7_mc", 6, {3, 4, 5}, Handover{"puzzle61", "zoom62", "puzzle7", "zoom7"});
     },
     "hands over to zoom62, no puzzle view"},
    // Against the library.
    {"DialAnswerBeyondItsFrames",
     [](GameTables& t) {
         // Answers go to the dials in order: 3 to q1 and 50 to q2, which is why the expected fault
         // names q2. The next case gives three answers and so asks for a q3.
         clip(t, "zm4_mc") = dialLock("zm4_mc", 2, {3, 50}, "puzzle42");
     },
     "zoom4.zm4_mc.q2 has"},
    {"LockWithADialTooMany",
     [](GameTables& t) {
         clip(t, "zm4_mc") = dialLock("zm4_mc", 2, {3, 5, 1}, "puzzle42");
     },
     "zoom4.zm4_mc lacks dial q3"},
    {"BarShorterThanThePresses",
     [](GameTables& t) {
         // The parentheses matter: this is forty presses of 1, more than loadMc1 has frames. With
         // braces it would be the two presses 40 and 1.
         clip(t, "zm8_mc") =
             tapSequence("zm8_mc", "puzzle41", 2, std::vector<int>(40, 1), "puzzle40", true);
     },
     "zoom8.loadMc1 has"},
    {"TwoFrameSequencePlayingOn",
     [](GameTables& t) {
         // Leaves out the closing true that the other tapSequence cases pass, so the row counts as
         // one that plays on from frame 3, which the two-frame clip does not have.
         clip(t, "zm8_mc") = tapSequence("zm8_mc", "puzzle41", 2, {1, 2, 2, 1}, "puzzle40");
     },
     "zoom8.zm8_mc plays from frame 3"},
    {"ClickOpenWithoutItsOpening", [](GameTables& t) { clip(t, "zm6_mc").part = ClickOpenPart{}; },
     "zoom6.zm6_mc lacks its opening label a1"},
    {"OfferWithoutItsPicture",
     [](GameTables& t) {
         clip(t, "zm5_mc").offers.push_back({9, "puzzle9", 1});
     },
     "zoom5.zm5_mc lacks obj9 on its last frame"},
    {"HideRuleOfAMissingName",
     [](GameTables& t) {
         t.rooms.front().hides.push_back(hideRule("zoom99", {{"puzzle1", 1}}));
     },
     "main1 lacks zoom99"},
    {"RowOfALabelTheSceneLacks",
     [](GameTables& t) { t.closeups.push_back(lookCloseup("zoom48", "main1")); },
     "the scene timeline lacks label zoom48"},
};

class RowChecksCatch : public ::testing::TestWithParam<BrokenRows> {};

// Each case breaks its own tables, runs both checks and looks for one message part. Only its
// presence is tested, so extra faults do not fail a case, and a mismatch prints the full list.
TEST_P(RowChecksCatch, TheFaultTheyName) {
    static const PackageUnderTest fixture{
        "GFIX",
        fixture::fixtureTables,
        {std::filesystem::path(LARKMOOR_SOURCE_DIR) / "container/assets",
         std::filesystem::path(LARKMOOR_SOURCE_DIR) / "container/fixture/assets"}};
    const lark::AssetPackage* library = libraryOf(fixture);
    // Stops the case here, because the library is dereferenced below and a load error gives null.
    ASSERT_TRUE(library);
    GameTables t = fixture::fixtureTables();
    GetParam().breakRows(t);
    std::vector<std::string> faults = tableFaults(t);
    for (const auto& f : libraryFaults(t, *library))
        faults.push_back(f);
    std::string all;
    for (const auto& f : faults)
        all += f + "\n";
    EXPECT_NE(all.find(GetParam().fault), std::string::npos) << all;
}

// Names each test after its case instead of its index, so adding or reordering rows leaves the
// other test names unchanged.
INSTANTIATE_TEST_SUITE_P(BrokenRows, RowChecksCatch, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace larkmoor::testing
