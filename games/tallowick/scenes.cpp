// Tallowick's rooms and close-ups, the clip scripts of its animated close-ups,
// its item-drop rules and its inner views, as rows of the container's patterns.
#include "games/tallowick/tallowick.h"

#include "container/gamecontainer.h"

namespace tallowick {

namespace {

using larkmoor::addSetDropRules;
using larkmoor::ClipRow;
using larkmoor::CloseupRow;
using larkmoor::dialLock;
using larkmoor::DropRule;
using larkmoor::dropRule;
using larkmoor::Handover;
using larkmoor::hideRule;
using larkmoor::itemKey;
using larkmoor::RoomRow;
using larkmoor::roomRow;
using larkmoor::setDrop;
using larkmoor::singleDrop;
using larkmoor::tapSequence;

// Close-ups by kind: label, back room and what the kind needs.
using Pickup = larkmoor::CloseupTable::Pickup;
using Clue = larkmoor::CloseupTable::Clue;
using Look = larkmoor::CloseupTable::Look;
using Animated = larkmoor::CloseupTable::Animated;
// The third value is the item number. It equals the close-up's number up to zoom20 and then falls
// behind: zoom27 has item 26, zoom36 has item 33.
constexpr Pickup kPickups[] = {
    {"zoom1", "main1", 1},   {"zoom2", "main1", 2},   {"zoom3", "main2", 3},
    {"zoom4", "main3", 4},   {"zoom5", "main4", 5},   {"zoom8", "main4", 8},
    {"zoom10", "main2", 10}, {"zoom11", "main4", 11}, {"zoom13", "main4", 13},
    {"zoom15", "main3", 15}, {"zoom17", "main3", 17}, {"zoom19", "main1", 19},
    {"zoom20", "main2", 20}, {"zoom27", "main3", 26}, {"zoom28", "main4", 27},
    {"zoom32", "main2", 31}, {"zoom36", "main1", 33}, {"zoom37", "main2", 34},
    {"zoom38", "main3", 35}, {"zoom39", "main4", 36},
};

// Each key is also named in clips(), and both places must agree: puzzle42 by zm22_mc, puzzle43 by
// zm24_mc, puzzle44 by zm30_mc.
constexpr Clue kClues[] = {{"zoom21", "main3", "puzzle42"},
                           {"zoom23", "main4", "puzzle43"},
                           {"zoom29", "main4", "puzzle44"}};

constexpr Look kLooks[] = {{"zoom41", "main3"}, {"zoom42", "main3"}, {"zoom43", "main4"},
                           {"zoom44", "main3"}, {"zoom45", "main1"}, {"zoom46", "main2"},
                           {"zoom47", "main4"}, {"zoom48", "main4"}};

// Each clip named here has its own row in clips(), so a new entry needs one there as well.
constexpr Animated kAnimated[] = {
    {"zoom6", "main1", "zm6_mc"},   {"zoom7", "main1", "zm7_mc"},   {"zoom9", "main3", "zm9_mc"},
    {"zoom12", "main3", "zm12_mc"}, {"zoom14", "main3", "zm14_mc"}, {"zoom16", "main4", "zm16_mc"},
    {"zoom18", "main1", "zm18_mc"}, {"zoom22", "main1", "zm22_mc"}, {"zoom24", "main3", "zm24_mc"},
    {"zoom25", "main2", "zm25_mc"}, {"zoom26", "main2", "zm26_mc"}, {"zoom30", "main1", "zm30_mc"},
    {"zoom31", "main1", "zm31_mc"}, {"zoom33", "main2", "zm33_mc"}, {"zoom34", "main4", "zm34_mc"},
    {"zoom35", "main2", "zm35_mc"}, {"zoom40", "main2", "zm40_mc"},
};

// The sets: the close-up, its clip, the item it reveals and the items in the
// order of their parts.
using Set = larkmoor::SetRow;
// A revealed item can be a part of another set, which fixes an order of play: zoom40 reveals item
// 37, a part of zoom31; that reveals 30, a part of zoom33; that reveals 32, the item dropped on
// zoom35. A changed item number must be followed through drops() and the hide rules in rooms().
const Set kSets[] = {{"zoom6", "zm6_mc", 6, {1, 2, 3, 4, 5}},
                     {"zoom12", "zm12_mc", 12, {33, 34, 35, 36}},
                     {"zoom31", "zm31_mc", 30, {24, 25, 26, 27, 29, 37}},
                     {"zoom33", "zm33_mc", 32, {21, 23, 28, 30, 31}},
                     {"zoom40", "zm40_mc", 37, {9, 18, 19, 20}}};

// Looks the set up by label and makes its clip row. The handover names a puzzle view, as zoom40's
// names zoom61; zoom6 and zoom33 pass none. A label that is not in kSets gives an empty row and no
// error, so the labels in clips() must match the table.
ClipRow setOf(const char* label, std::optional<Handover> handover = {}) {
    // Building a std::string compares the text; two character pointers would compare addresses.
    for (const Set& s : kSets)
        if (std::string(s.label) == label) return setDrop(s, handover);
    return {};
}

std::vector<ClipRow> clips() {
    ClipRow zm35 = singleDrop("zm35_mc", 32);
    zm35.chain = ClipRow::Chain{"zoom35", "zoom34"};
    ClipRow zm34 = singleDrop("zm34_mc", 32).endingTheGame();
    // zm34_mc shares item 32 with zm35_mc but, unlike the other single-drop clips, has no rule in
    // drops(). The assignment replaces the whole part, so any other field of SingleDropPart takes
    // its default.
    zm34.part = larkmoor::SingleDropPart{.playOnKey = true};
    return {
        setOf("zoom6"),
        singleDrop("zm7_mc", 6, 7),
        dialLock("zm9_mc", 9, {3, 2, 4, 5, 1}, "puzzle47").retiring({8}),
        setOf("zoom12", Handover{"puzzle63", "zoom63", "puzzle41", "zoom12"}),
        singleDrop("zm14_mc", 13, 14),
        singleDrop("zm16_mc", 15, 16),
        dialLock("zm18_mc", 18, {6, 5, 4, 3, 2}, "puzzle52", {"i10_hit", "puzzle49"})
            .retiring({7, 11, 12, 14, 16, 17}),
        tapSequence("zm22_mc", 21, 2, {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1}, "puzzle42"),
        tapSequence("zm24_mc", 22, 4, {1, 4, 3, 2, 3, 1, 2, 2, 1, 3}, "puzzle43").alsoOffering(23),
        larkmoor::clickOpen("zm25_mc", 24),
        dialLock("zm26_mc", 25, {5, 2, 4, 3, 6}, "puzzle50").retiring({22}),
        dialLock("zm30_mc", 28, {12, 10, 4, 6}, "puzzle44").alsoOffering(29),
        setOf("zoom31", Handover{"puzzle62", "zoom62", "puzzle45", "zoom31"}),
        setOf("zoom33"),
        // The ending: the key drop plays zm35_mc, whose end goes on to zoom34,
        // where zm34_mc plays and its end is the ending trigger.
        zm34,
        zm35,
        setOf("zoom40", Handover{"puzzle61", "zoom61", "puzzle46", "zoom40"}),
    };
}

// The four tables together hold each label from zoom1 to zoom48 exactly once.
std::vector<CloseupRow> closeups() {
    return larkmoor::closeupRows({kPickups, kClues, kLooks, kAnimated});
}

// The clip lists repeat the back rooms of kAnimated by hand, except that main4 leaves out zm34_mc.
// One item can serve two hide rules with different values: clue zoom21 goes by item 21 at 1,
// zoom22 by the same item at 2.
std::vector<RoomRow> rooms(const std::vector<CloseupRow>& closeups) {
    return {
        roomRow("main1", {"zm31_mc", "zm7_mc", "zm18_mc", "zm6_mc", "zm22_mc", "zm30_mc"}, closeups,
                {hideRule("zoom6", {{itemKey(6), 2}}), hideRule("zoom7", {{itemKey(7), 1}}),
                 hideRule("zoom18", {{itemKey(18), 2}}), hideRule("zoom22", {{itemKey(21), 2}}),
                 hideRule("zoom30", {{itemKey(28), 2}, {itemKey(29), 1}}),
                 hideRule("zoom31", {{itemKey(30), 2}})}),
        roomRow("main2", {"zm40_mc", "zm33_mc", "zm26_mc", "zm35_mc", "zm25_mc"}, closeups,
                {hideRule("zoom25", {{itemKey(24), 2}}), hideRule("zoom26", {{itemKey(25), 2}}),
                 hideRule("zoom33", {{itemKey(32), 2}}), hideRule("zoom40", {{itemKey(37), 2}})}),
        roomRow("main3", {"zm12_mc", "zm9_mc", "zm24_mc", "zm14_mc"}, closeups,
                {hideRule("zoom9", {{itemKey(9), 2}}), hideRule("zoom12", {{itemKey(12), 2}}),
                 hideRule("zoom14", {{itemKey(14), 1}}), hideRule("zoom21", {{itemKey(21), 1}}),
                 hideRule("zoom24", {{itemKey(22), 2}, {itemKey(23), 1}})}),
        roomRow("main4", {"zm16_mc"}, closeups,
                {hideRule("zoom16", {{itemKey(16), 1}}), hideRule("zoom23", {{itemKey(22), 1}}),
                 hideRule("zoom29", {{itemKey(28), 1}})}),
        roomRow("main5"),
    };
}

std::vector<DropRule> drops() {
    // Single drops are listed by hand and must agree with clips(): item 6 for zm7_mc stands in
    // both.
    std::vector<DropRule> out{dropRule("zoom7", 6, "zm7_mc"), dropRule("iner2", 10, "in2_mc", 5),
                              dropRule("zoom14", 13, "zm14_mc"), dropRule("zoom16", 15, "zm16_mc"),
                              dropRule("zoom35", 32, "zm35_mc")};
    // Set rules are built from kSets, so a new set needs no line here.
    for (const Set& s : kSets)
        addSetDropRules(out, s);
    return out;
}

}  // namespace

// Appends to the lists and keeps rows already there, so a second call would double its own rows;
// roomCopyHandover is overwritten.
void addScenes(larkmoor::GameTables& t) {
    t.roomCopyHandover = larkmoor::RoomCopyHandover::RoomOnly;
    auto c = clips();
    t.clips.insert(t.clips.end(), c.begin(), c.end());
    auto z = closeups();
    // The rows are copied, not moved, because rooms() still reads z.
    t.closeups.insert(t.closeups.end(), z.begin(), z.end());
    auto r = rooms(z);
    t.rooms.insert(t.rooms.end(), r.begin(), r.end());
    auto d = drops();
    t.drops.insert(t.drops.end(), d.begin(), d.end());
}

}  // namespace tallowick
