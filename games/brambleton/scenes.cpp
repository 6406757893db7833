// Brambleton's rooms and close-ups, the clip scripts of its animated clips,
// its item-drop rules and its inner views, as rows of the container's patterns.
#include "container/gamecontainer.h"
#include "games/brambleton/brambleton.h"

namespace brambleton {

namespace {

using larkmoor::clickOpen;
using larkmoor::ClipRow;
using larkmoor::CloseupRow;
using larkmoor::dialLock;
using larkmoor::Handover;
using larkmoor::HideRule;
using larkmoor::hideRule;
using larkmoor::InnerRow;
using larkmoor::itemKey;
using larkmoor::RoomRow;
using larkmoor::setDrop;

// Close-ups by kind: label, back room and what the kind needs.
using Pickup = larkmoor::CloseupTable::Pickup;
using Clue = larkmoor::CloseupTable::Clue;
using Look = larkmoor::CloseupTable::Look;
using Animated = larkmoor::CloseupTable::Animated;
// Describes the game's places and the links between them as data. Short tables list the close-ups
// by kind, and the functions below turn them, with the clips, rooms, drop rules and inner views,
// into the container's rows, which `addScenes` puts into the tables. The rows meet only through
// strings and item numbers: a key listed as a clue in one table is asked for by a dial or tap row
// in another. A renamed label, clip or key must therefore change wherever it is used.
constexpr Pickup kPickups[] = {
    {"zoom5", "main2", 4},   {"zoom6", "main3", 5},   {"zoom7", "main4", 6},
    {"zoom16", "main2", 10}, {"zoom18", "main1", 12}, {"zoom19", "main4", 13},
    {"zoom21", "main2", 15}, {"zoom22", "main3", 16}, {"zoom23", "main4", 17},
    {"zoom25", "main3", 19}, {"zoom32", "main1", 25}, {"zoom34", "main2", 27},
};

// Each key appears again in a dial's row: puzzle35 for zm2_mc, puzzle36 for zm10_mc and the last
// four together for zm15_mc.
constexpr Clue kClues[] = {{"zoom1", "main1", "puzzle35"},  {"zoom9", "main1", "puzzle36"},
                           {"zoom11", "main1", "puzzle37"}, {"zoom12", "main2", "puzzle38"},
                           {"zoom13", "main3", "puzzle39"}, {"zoom14", "main4", "puzzle40"}};

constexpr Look kLooks[] = {{"zoom39", "main1"}, {"zoom40", "main1"}, {"zoom41", "main1"},
                           {"zoom45", "main1"}, {"zoom36", "main2"}, {"zoom37", "main2"},
                           {"zoom46", "main2"}, {"zoom38", "main3"}, {"zoom42", "main3"},
                           {"zoom44", "main3"}, {"zoom43", "main4"}, {"zoom47", "main4"},
                           {"zoom48", "main4"}};

// Each clip here also has its row in `clips` and a place among the copies of its back room in
// `rooms`: zm2_mc is listed under main1 in both.
constexpr Animated kAnimated[] = {
    {"zoom2", "main1", "zm2_mc"},   {"zoom3", "main1", "zm3_mc"},   {"zoom4", "main1", "zm4_mc"},
    {"zoom8", "main3", "zm8_mc"},   {"zoom10", "main3", "zm10_mc"}, {"zoom15", "main4", "zm15_mc"},
    {"zoom17", "main2", "zm17_mc"}, {"zoom20", "main3", "zm20_mc"}, {"zoom24", "main4", "zm24_mc"},
    {"zoom26", "main2", "zm26_mc"}, {"zoom27", "main3", "zm27_mc"}, {"zoom28", "main3", "zm28_mc"},
    {"zoom29", "main2", "zm29_mc"}, {"zoom30", "main3", "zm30_mc"}, {"zoom31", "main4", "zm31_mc"},
    {"zoom33", "main4", "zm33_mc"}, {"zoom35", "main3", "zm35_mc"},
};

// The sets: the close-up, its clip, the item it reveals (whose key is the
// completion key; the last set reveals none and has a key of its own) and the
// items in the order of their parts i1..i4.
using Set = larkmoor::SetRow;
// This one list feeds both the clip rows and the drop rules, which keeps their items in step.
// `clips` picks the sets by index, so their order matters.
const Set kSets[] = {{"zoom8", "zm8_mc", 7, {3, 4, 5, 6}},
                     {"zoom20", "zm20_mc", 14, {9, 11, 12, 13}},
                     {"zoom24", "zm24_mc", 18, {14, 15, 16, 17}},
                     {"zoom35", "zm35_mc", "puzzle28", {23, 24, 26, 27}}};

ClipRow setOf(const Set& s, std::optional<Handover> handover = {}) {
    return setDrop(s, std::move(handover));
}

// In a dial row the number is the item revealed. One chain: item 1 opens iner1, whose clue
// puzzle41 belongs to the zm3_mc dial; that dial reveals item 2 and retires item 1. The first and
// third sets also hand over to the puzzle views zoom61 and zoom62.
std::vector<ClipRow> clips() {
    return {
        dialLock("zm2_mc", 1, {6, 2, 4, 3, 5}, "puzzle35"),
        dialLock("zm3_mc", 2, {5, 3, 4, 2, 5, 9, 6, 7}, "puzzle41").retiring({1}),
        dialLock("zm4_mc", 3, {5, 3, 2, 4, 1}, "puzzle42").retiring({2}),
        dialLock("zm10_mc", 8, {6, 4, 5, 2, 8, 7}, "puzzle54", {"puzzle7", "puzzle36"})
            .retiring({7}),
        dialLock("zm15_mc", 9, {8, 4, 2, 6}, "puzzle55",
                 {"puzzle37", "puzzle38", "puzzle39", "puzzle40"}),
        dialLock("zm17_mc", 11, {2, 1, 11, 12, 2, 10}, "puzzle44").retiring({8, 10}),
        dialLock("zm26_mc", 20, {9, 10}, "puzzle56", {"puzzle19", "puzzle45"}).retiring({18, 19}),
        dialLock("zm29_mc", 22, {7, 5, 10, 8, 4}, ""),
        dialLock("zm30_mc", 23, {2, 1, 3, 4, 5}, "puzzle49").retiring({22}),
        dialLock("zm33_mc", 26, {3, 6, 2, 4, 5}, "puzzle50").retiring({25}),
        larkmoor::tapSequence("zm27_mc", 21, 4, {3, 1, 1, 2, 4, 3, 1, 4, 2, 4, 2, 1, 4}, "puzzle47")
            .retiring({20}),
        clickOpen("m1door", "puzzle57"),
        clickOpen("zm31_mc", 24),
        clickOpen("in2_mc", "puzzle42"),
        clickOpen("in3_mc", "puzzle43"),
        clickOpen("in5_mc", "puzzle45"),
        setOf(kSets[0], Handover{"puzzle61", "zoom61", "puzzle51", "zoom8"}),
        setOf(kSets[1]),
        setOf(kSets[2], Handover{"puzzle62", "zoom62", "puzzle52", "zoom24"}),
        // The last set: its end is the ending trigger.
        setOf(kSets[3]).endingTheGame(),
        larkmoor::singleDrop("zm28_mc", 21),
    };
}

std::vector<CloseupRow> closeups() {
    return larkmoor::closeupRows({kPickups, kClues, kLooks, kAnimated});
}

// A hotspot hidden once `item`'s key reaches `atLeast`.
HideRule hideAt(const char* hotspot, int item, int atLeast) {
    return hideRule(hotspot, {{itemKey(item), atLeast}});
}

std::vector<RoomRow> rooms(const std::vector<CloseupRow>& closeups) {
    auto room = [&closeups](const char* label, std::vector<std::string> copies,
                            std::vector<HideRule> hides, std::vector<std::string> own = {}) {
        return larkmoor::roomRow(label, std::move(copies), closeups, std::move(hides),
                                 std::move(own));
    };
    // A clue's hotspot goes at 1, when the item it leads to is revealed, and the clip's own
    // hotspot at 2, when that item is taken: puzzle1 at 1 hides zoom1 but keeps zoom2. For zoom35
    // the limit is 1, since its set reveals no item and completes on puzzle28.
    return {
        room("main1", {"zm4_mc", "zm3_mc", "zm2_mc"},
             {hideAt("zoom1", 1, 1), hideAt("zoom2", 1, 2), hideAt("zoom3", 2, 2),
              hideAt("zoom4", 3, 2), hideAt("zoom9", 8, 1), hideAt("zoom11", 9, 1)},
             {"m1door"}),
        room("main2", {"zm26_mc", "zm29_mc", "zm17_mc"},
             {hideAt("zoom12", 9, 1), hideAt("zoom17", 11, 2), hideAt("zoom26", 20, 2),
              hideAt("zoom29", 22, 2)}),
        room("main3", {"zm28_mc", "zm35_mc", "zm20_mc", "zm10_mc", "zm8_mc", "zm30_mc", "zm27_mc"},
             {hideAt("zoom8", 7, 2), hideAt("zoom10", 8, 2), hideAt("zoom13", 9, 1),
              hideAt("zoom20", 14, 2), hideAt("zoom27", 21, 2), hideAt("zoom30", 23, 2),
              hideAt("zoom35", 28, 1)}),
        room("main4", {"zm15_mc", "zm31_mc", "zm24_mc", "zm33_mc"},
             {hideAt("zoom14", 9, 1), hideAt("zoom15", 9, 2), hideAt("zoom24", 18, 2),
              hideAt("zoom31", 24, 2), hideAt("zoom33", 26, 2)}),
        larkmoor::roomRow("main5"),
    };
}

std::vector<larkmoor::DropRule> drops() {
    std::vector<larkmoor::DropRule> out;
    for (const Set& s : kSets)
        larkmoor::addSetDropRules(out, s);
    // zoom28 takes a single item and is not in `kSets`, so its rule is added separately, to match
    // the `singleDrop` row.
    out.push_back(larkmoor::dropRule("zoom28", 21, "zm28_mc"));
    return out;
}

InnerRow inner(const char* label) {
    InnerRow r;
    r.label = label;
    return r;
}

std::vector<InnerRow> innerViews() {
    std::vector<InnerRow> out;
    // These clues carry an empty condition list, unlike that of iner4 below.
    for (auto [label, clue] : {std::pair{"iner1", "puzzle41"}, std::pair{"iner7", "puzzle47"},
                               std::pair{"iner8", "puzzle49"}, std::pair{"iner9", "puzzle50"}}) {
        InnerRow r = inner(label);
        r.clues = {{clue, {}}};
        out.push_back(r);
    }
    // Here the key comes from a clip instead: in2_mc has a `clickOpen` row with puzzle42, which
    // the zm4_mc dial asks for.
    for (auto [label, clip] : {std::pair{"iner2", "in2_mc"}, std::pair{"iner3", "in3_mc"},
                               std::pair{"iner5", "in5_mc"}}) {
        InnerRow r = inner(label);
        r.clips = {clip};
        out.push_back(r);
    }
    // The knife and the card: the clue once both are held; each picture shows
    // whether its item has been taken.
    InnerRow iner4 = inner("iner4");
    // The knife needs 2, as the zm10_mc dial first reveals it and it is then taken; the card is a
    // plain pickup, held at 1. With puzzle8 still at 1 the clue is withheld.
    iner4.clues = {{"puzzle44", {{"puzzle8", 2}, {"puzzle10", 1}}}};
    iner4.shows = {{"i1", "", {"puzzle8", 2}}, {"i2", "", {"puzzle10", 1}}};
    out.push_back(iner4);
    out.push_back(inner("iner6"));  // the scroll of item 19: a view only
    return out;
}

}  // namespace

void addScenes(larkmoor::GameTables& t) {
    t.roomCopyHandover = larkmoor::RoomCopyHandover::Real;
    t.clips = clips();
    t.closeups = closeups();
    // Reads `t.closeups`, so the close-ups have to be filled in first.
    t.rooms = rooms(t.closeups);
    t.drops = drops();
    t.inner = innerViews();
}

}  // namespace brambleton
