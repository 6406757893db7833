// Fernhollow's rooms and close-ups, the clip scripts of its animated close-ups
// and its item-drop rules, as rows of the container's patterns.
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

namespace {

using larkmoor::CloseupRow;
using larkmoor::Handover;
using larkmoor::HideRule;
using larkmoor::hideRule;
using larkmoor::itemKey;
using larkmoor::RoomRow;

// The sets: the close-up, its clip, the item it reveals and the items in the
// order of their parts.
using Set = larkmoor::SetRow;
// Both clips() and drops() read these rows, so a set's script and its drop rules stay in step.
// clips() picks them by index, and the rows at 1 and 3 also get a handover to a puzzle view, so a
// reordering here must be matched there. The first row reads: items 1, 2, 4, 5 and 6 go into
// zm8_mc, which then reveals item 7.
const Set kSets[] = {{"zoom8", "zm8_mc", 7, {1, 2, 4, 5, 6}},
                     {"zoom16", "zm16_mc", 13, {7, 8, 11, 12}},
                     {"zoom28", "zm28_mc", 25, {13, 14, 15, 16, 23}},
                     {"zoom32", "zm32_mc", 29, {24, 25, 26, 27, 28}}};

std::vector<larkmoor::ClipRow> clips() {
    using larkmoor::dialLock;
    using larkmoor::setDrop;
    using larkmoor::tapSequence;
    // The key that closes the arguments of a lock or panel is its clue, and the right entry does
    // nothing until that key is set. Dials 2, 6, 7, 7, 9 on zm11_mc, for example, release item 9
    // only after the visit to "zoom10" has set "puzzle37".
    return {
        tapSequence("zm3_mc", 2, 2, {1, 2, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2}, "puzzle36"),
        // Reveals nothing: its key is the clue of zm14_mc, and the two clue
        // papers it was read from go.
        tapSequence("zm13_mc", "puzzle46", 2, {1, 2, 1, 2, 2, 2, 2, 1, 2, 1, 2, 2}, "puzzle40",
                    true)
            .retiring({9, 10}),
        // Button 16 is in no entry: a press on it always starts the count again.
        tapSequence("zm33_mc", 30, 16, {1, 6, 2, 7, 10, 5, 9, 13, 14, 11, 15, 12, 8, 3, 4},
                    "puzzle42")
            .retiring({29}),
        dialLock("zm11_mc", 9, {2, 6, 7, 7, 9}, "puzzle37"),
        dialLock("zm14_mc", 11, {4, 5, 6, 3, 2}, "puzzle46"),
        dialLock("zm18_mc", 14, {4, 7, 4, 6, 5}, "puzzle38"),
        dialLock("zm21_mc", 16, {6, 2, 3, 5, 4}, "puzzle39").alsoOffering(17),
        dialLock("zm27_mc", 23, {5, 7, 6, 4, 8, 2}, "puzzle41")
            .retiring({17, 18, 19, 20, 21, 22})
            .alsoOffering(24),
        // The last step: its end retires the scroll that gave its clue and ends the game.
        dialLock("zm34_mc", "puzzle31", {4, 8, 7}, "puzzle43").retiring({30}).endingTheGame(),
        setDrop(kSets[0]),
        setDrop(kSets[1], Handover{"puzzle61", "zoom61", "puzzle44", "zoom16"}),
        setDrop(kSets[2]),
        setDrop(kSets[3], Handover{"puzzle62", "zoom62", "puzzle45", "zoom32"}),
        larkmoor::singleDrop("zm5_mc", 3, 4),
    };
}

using Pickup = larkmoor::CloseupTable::Pickup;
using Clue = larkmoor::CloseupTable::Clue;
using Look = larkmoor::CloseupTable::Look;
using Animated = larkmoor::CloseupTable::Animated;
// Each row gives a close-up, the room it belongs to and the item lying in it. Items not listed
// here, such as 2, 9 and 14, come out of the clips instead.
constexpr Pickup kPickups[] = {
    {"zoom1", "main1", 1},   {"zoom4", "main3", 3},   {"zoom6", "main1", 5},
    {"zoom7", "main2", 6},   {"zoom9", "main2", 8},   {"zoom12", "main4", 10},
    {"zoom15", "main4", 12}, {"zoom19", "main2", 15}, {"zoom22", "main1", 18},
    {"zoom23", "main3", 19}, {"zoom24", "main4", 20}, {"zoom25", "main4", 21},
    {"zoom26", "main3", 22}, {"zoom29", "main3", 26}, {"zoom30", "main2", 27},
    {"zoom31", "main3", 28},
};

// Entering one of these close-ups sets the key that a lock or panel in clips() waits for: "zoom2"
// sets "puzzle36" for zm3_mc. The two strings must match, or that step stays shut.
constexpr Clue kClues[] = {{"zoom2", "main1", "puzzle36"},
                           {"zoom10", "main4", "puzzle37"},
                           {"zoom17", "main3", "puzzle38"},
                           {"zoom20", "main1", "puzzle39"}};

// These carry just a close-up and its room, with no item, key or clip.
constexpr Look kLooks[] = {
    {"zoom39", "main1"}, {"zoom40", "main1"}, {"zoom41", "main1"}, {"zoom45", "main1"},
    {"zoom36", "main2"}, {"zoom37", "main2"}, {"zoom46", "main2"}, {"zoom35", "main3"},
    {"zoom38", "main3"}, {"zoom42", "main3"}, {"zoom44", "main3"}, {"zoom43", "main4"},
    {"zoom47", "main4"}, {"zoom48", "main4"},
};

// Each clip named here has its script in clips() and a copy in the same room's list in rooms(), so
// a new animated close-up needs all three.
constexpr Animated kAnimated[] = {
    {"zoom3", "main1", "zm3_mc"},   {"zoom5", "main2", "zm5_mc"},   {"zoom8", "main3", "zm8_mc"},
    {"zoom11", "main2", "zm11_mc"}, {"zoom13", "main4", "zm13_mc"}, {"zoom14", "main2", "zm14_mc"},
    {"zoom16", "main2", "zm16_mc"}, {"zoom18", "main4", "zm18_mc"}, {"zoom21", "main2", "zm21_mc"},
    {"zoom27", "main1", "zm27_mc"}, {"zoom28", "main3", "zm28_mc"}, {"zoom32", "main4", "zm32_mc"},
    {"zoom33", "main1", "zm33_mc"}, {"zoom34", "main1", "zm34_mc"},
};

std::vector<CloseupRow> closeups() {
    return larkmoor::closeupRows({kPickups, kClues, kLooks, kAnimated});
}

// Takes the finished close-up rows because roomRow needs them for the rooms built through the
// lambda; main5 is made without them.
std::vector<RoomRow> rooms(const std::vector<CloseupRow>& closeups) {
    auto room = [&closeups](const char* label, std::vector<std::string> copies,
                            std::vector<HideRule> hides) {
        return larkmoor::roomRow(label, std::move(copies), closeups, std::move(hides));
    };
    // The number in a hide rule is the key value it waits for. An item from a lock has key 1 once
    // the lock is open and 2 once the item is taken, so the clue "zoom10" goes at 1 of item 9's
    // key, while the lock "zoom11" stays until 2. "zoom21" and "zoom27" offer two items each, so
    // their rules name both keys.
    return {
        room("main1", {"zm3_mc", "zm33_mc", "zm27_mc", "zm34_mc"},
             {hideRule("zoom3", {{itemKey(2), 2}}), hideRule("zoom20", {{itemKey(16), 1}}),
              hideRule("zoom33", {{itemKey(30), 2}}),
              hideRule("zoom27", {{itemKey(23), 2}, {itemKey(24), 1}}),
              hideRule("zoom2", {{itemKey(2), 1}})}),
        room("main2", {"zm16_mc", "zm14_mc", "zm5_mc", "zm21_mc", "zm11_mc"},
             {hideRule("zoom16", {{itemKey(13), 2}}), hideRule("zoom14", {{itemKey(11), 2}}),
              hideRule("zoom5", {{itemKey(4), 1}}),
              hideRule("zoom21", {{itemKey(16), 2}, {itemKey(17), 1}}),
              hideRule("zoom11", {{itemKey(9), 2}})}),
        room("main3", {"zm28_mc", "zm8_mc"},
             {hideRule("zoom28", {{itemKey(25), 2}}), hideRule("zoom17", {{itemKey(14), 1}}),
              hideRule("zoom8", {{itemKey(7), 2}})}),
        room("main4", {"zm32_mc", "zm18_mc", "zm13_mc"},
             {hideRule("zoom32", {{itemKey(29), 2}}), hideRule("zoom18", {{itemKey(14), 2}}),
              hideRule("zoom10", {{itemKey(9), 1}}), hideRule("zoom13", {{itemKey(11), 1}})}),
        larkmoor::roomRow("main5"),
    };
}

// Parts are accepted in the set's own close-up, not on its copy in the room: item 1 dropped on
// zm8_mc goes in at "zoom8" but stays in its slot at "main3".
std::vector<larkmoor::DropRule> drops() {
    std::vector<larkmoor::DropRule> out;
    for (const Set& s : kSets)
        larkmoor::addSetDropRules(out, s);
    // Pairs with the singleDrop row for zm5_mc in clips(), which names the same item 3.
    out.push_back(larkmoor::dropRule("zoom5", 3, "zm5_mc"));
    return out;
}

}  // namespace

void addScenes(larkmoor::GameTables& t) {
    t.clips = clips();
    t.closeups = closeups();
    // The close-ups must be stored before this line, since the rooms are built from them.
    t.rooms = rooms(t.closeups);
    t.drops = drops();
}

}  // namespace fernhollow
