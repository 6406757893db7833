// Tallowick's rooms and close-ups, the clip scripts of its animated close-ups,
// its item-drop rules and its inner views, as rows of the container's patterns.
#include "games/tallowick/tallowick.h"

#include "container/gamecontainer.h"

namespace tallowick {

namespace {

using larkmoor::ClipKind;
using larkmoor::ClipRow;
using larkmoor::CloseupKind;
using larkmoor::CloseupRow;
using larkmoor::DropRule;
using larkmoor::HideRule;
using larkmoor::KeyTest;
using larkmoor::Offer;

std::string item(int n) {
    return "puzzle" + std::to_string(n);
}
std::string hit(int n) {
    return "i" + std::to_string(n) + "_hit";
}
std::vector<std::string> hits(std::initializer_list<int> items) {
    std::vector<std::string> out;
    for (int n : items)
        out.push_back(hit(n));
    return out;
}

// Close-ups by kind: label, back room and what the kind needs.
struct Pickup {
    const char* label;
    const char* room;
    int item;
};
constexpr Pickup kPickups[] = {
    {"zoom1", "main1", 1},   {"zoom2", "main1", 2},   {"zoom3", "main2", 3},
    {"zoom4", "main3", 4},   {"zoom5", "main4", 5},   {"zoom8", "main4", 8},
    {"zoom10", "main2", 10}, {"zoom11", "main4", 11}, {"zoom13", "main4", 13},
    {"zoom15", "main3", 15}, {"zoom17", "main3", 17}, {"zoom19", "main1", 19},
    {"zoom20", "main2", 20}, {"zoom27", "main3", 26}, {"zoom28", "main4", 27},
    {"zoom32", "main2", 31}, {"zoom36", "main1", 33}, {"zoom37", "main2", 34},
    {"zoom38", "main3", 35}, {"zoom39", "main4", 36},
};

struct Clue {
    const char* label;
    const char* room;
    const char* key;
};
constexpr Clue kClues[] = {{"zoom21", "main3", "puzzle42"},
                           {"zoom23", "main4", "puzzle43"},
                           {"zoom29", "main4", "puzzle44"}};

struct Look {
    const char* label;
    const char* room;
};
constexpr Look kLooks[] = {{"zoom41", "main3"}, {"zoom42", "main3"}, {"zoom43", "main4"},
                           {"zoom44", "main3"}, {"zoom45", "main1"}, {"zoom46", "main2"},
                           {"zoom47", "main4"}, {"zoom48", "main4"}};

struct Animated {
    const char* label;
    const char* room;
    const char* clip;
};
constexpr Animated kAnimated[] = {
    {"zoom6", "main1", "zm6_mc"},   {"zoom7", "main1", "zm7_mc"},   {"zoom9", "main3", "zm9_mc"},
    {"zoom12", "main3", "zm12_mc"}, {"zoom14", "main3", "zm14_mc"}, {"zoom16", "main4", "zm16_mc"},
    {"zoom18", "main1", "zm18_mc"}, {"zoom22", "main1", "zm22_mc"}, {"zoom24", "main3", "zm24_mc"},
    {"zoom25", "main2", "zm25_mc"}, {"zoom26", "main2", "zm26_mc"}, {"zoom30", "main1", "zm30_mc"},
    {"zoom31", "main1", "zm31_mc"}, {"zoom33", "main2", "zm33_mc"}, {"zoom34", "main4", "zm34_mc"},
    {"zoom35", "main2", "zm35_mc"}, {"zoom40", "main2", "zm40_mc"},
};

ClipRow setDrop(const char* clip, int offered, std::vector<std::string> parts) {
    ClipRow r;
    r.clip = clip;
    r.kind = ClipKind::SetDrop;
    r.key = item(offered);
    r.partKeys = std::move(parts);
    r.offers = {{offered, item(offered), 2}};
    return r;
}

ClipRow singleDrop(const char* clip, int droppedItem, int revealed) {
    ClipRow r;
    r.clip = clip;
    r.kind = ClipKind::SingleDrop;
    r.key = hit(droppedItem);
    if (revealed) r.offers = {{revealed, item(revealed), 1}};
    return r;
}

ClipRow dialLock(const char* clip, int revealed, std::vector<int> answers, const char* clue) {
    ClipRow r;
    r.clip = clip;
    r.kind = ClipKind::DialLock;
    r.key = item(revealed);
    r.dials = static_cast<int>(answers.size());
    r.answers = {0};
    r.answers.insert(r.answers.end(), answers.begin(), answers.end());
    r.clueKey = clue;
    r.offers = {{revealed, item(revealed), 2}};
    return r;
}

ClipRow tapSequence(const char* clip, int revealed, int buttons, std::vector<int> presses,
                    const char* clue) {
    ClipRow r;
    r.clip = clip;
    r.kind = ClipKind::TapSequence;
    r.key = item(revealed);
    r.buttons = buttons;
    r.sequence = {0};
    r.sequence.insert(r.sequence.end(), presses.begin(), presses.end());
    r.clueKey = clue;
    r.offers = {{revealed, item(revealed), 2}};
    return r;
}

std::vector<ClipRow> clips() {
    std::vector<ClipRow> out;
    out.push_back(setDrop("zm6_mc", 6, hits({1, 2, 3, 4, 5})));
    out.push_back(singleDrop("zm7_mc", 6, 7));
    ClipRow zm9 = dialLock("zm9_mc", 9, {3, 2, 4, 5, 1}, "puzzle47");
    zm9.retire = {8};
    out.push_back(zm9);
    ClipRow zm12 = setDrop("zm12_mc", 12, hits({33, 34, 35, 36}));
    zm12.handover = larkmoor::Handover{"puzzle63", "zoom63", "puzzle41", "zoom12"};
    out.push_back(zm12);
    out.push_back(singleDrop("zm14_mc", 13, 14));
    out.push_back(singleDrop("zm16_mc", 15, 16));
    ClipRow zm18 = dialLock("zm18_mc", 18, {6, 5, 4, 3, 2}, "puzzle52");
    zm18.compositeOf = {"i10_hit", "puzzle49"};
    zm18.retire = {7, 11, 12, 14, 16, 17};
    out.push_back(zm18);
    out.push_back(
        tapSequence("zm22_mc", 21, 2, {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1}, "puzzle42"));
    ClipRow zm24 = tapSequence("zm24_mc", 22, 4, {1, 4, 3, 2, 3, 1, 2, 2, 1, 3}, "puzzle43");
    zm24.offers.push_back({23, item(23), 1});
    out.push_back(zm24);
    ClipRow zm25;
    zm25.clip = "zm25_mc";
    zm25.kind = ClipKind::ClickOpen;
    zm25.key = item(24);
    zm25.offers = {{24, item(24), 2}};
    out.push_back(zm25);
    ClipRow zm26 = dialLock("zm26_mc", 25, {5, 2, 4, 3, 6}, "puzzle50");
    zm26.retire = {22};
    out.push_back(zm26);
    ClipRow zm30 = dialLock("zm30_mc", 28, {12, 10, 4, 6}, "puzzle44");
    zm30.offers.push_back({29, item(29), 1});
    out.push_back(zm30);
    ClipRow zm31 = setDrop("zm31_mc", 30, hits({24, 25, 26, 27, 29, 37}));
    zm31.handover = larkmoor::Handover{"puzzle62", "zoom62", "puzzle45", "zoom31"};
    out.push_back(zm31);
    out.push_back(setDrop("zm33_mc", 32, hits({21, 23, 28, 30, 31})));
    // The ending: the key drop plays zm35_mc, whose end goes on to zoom34, where
    // zm34_mc plays and its end is the ending trigger.
    ClipRow zm34 = singleDrop("zm34_mc", 32, 0);
    zm34.playOnKey = true;
    zm34.endingTrigger = true;
    out.push_back(zm34);
    ClipRow zm35 = singleDrop("zm35_mc", 32, 0);
    zm35.chain = ClipRow::Chain{"zoom35", "zoom34"};
    out.push_back(zm35);
    ClipRow zm40 = setDrop("zm40_mc", 37, hits({9, 18, 19, 20}));
    zm40.handover = larkmoor::Handover{"puzzle61", "zoom61", "puzzle46", "zoom40"};
    out.push_back(zm40);
    return out;
}

larkmoor::RoomRow room(const char* label, std::vector<std::string> copies = {}) {
    larkmoor::RoomRow r;
    r.label = label;
    r.copies = std::move(copies);
    return r;
}

std::vector<CloseupRow> closeups() {
    std::vector<CloseupRow> out;
    for (const Pickup& p : kPickups) {
        CloseupRow r = larkmoor::closeupRow(p.label, p.room, CloseupKind::Pickup);
        r.item = p.item;
        out.push_back(r);
    }
    for (const Clue& c : kClues) {
        CloseupRow r = larkmoor::closeupRow(c.label, c.room, CloseupKind::Clue);
        r.clueKey = c.key;
        out.push_back(r);
    }
    for (const Look& l : kLooks)
        out.push_back(larkmoor::closeupRow(l.label, l.room, CloseupKind::LookOnly));
    for (const Animated& a : kAnimated) {
        CloseupRow r = larkmoor::closeupRow(a.label, a.room, CloseupKind::Animated);
        r.clips = {a.clip};
        out.push_back(r);
    }
    return out;
}

// A room hides a hotspot (and its picture of the item, for a plain pick-up)
// once its close-up has nothing left to give.
HideRule hide(const char* hotspot, std::vector<KeyTest> when, int picture = 0) {
    HideRule r;
    r.names = {hotspot};
    r.when = std::move(when);
    if (picture) r.names.push_back("obj" + std::to_string(picture));
    return r;
}

std::vector<larkmoor::RoomRow> rooms() {
    std::vector<larkmoor::RoomRow> out;
    auto pickupHides = [](const char* room, std::vector<HideRule>& hides) {
        for (const Pickup& p : kPickups)
            if (std::string(p.room) == room)
                hides.push_back(hide(p.label, {{item(p.item), 1}}, p.item));
    };
    larkmoor::RoomRow main1 =
        room("main1", {"zm31_mc", "zm7_mc", "zm18_mc", "zm6_mc", "zm22_mc", "zm30_mc"});
    pickupHides("main1", main1.hides);
    main1.hides.push_back(hide("zoom6", {{item(6), 2}}));
    main1.hides.push_back(hide("zoom7", {{item(7), 1}}));
    main1.hides.push_back(hide("zoom18", {{item(18), 2}}));
    main1.hides.push_back(hide("zoom22", {{item(21), 2}}));
    main1.hides.push_back(hide("zoom30", {{item(28), 2}, {item(29), 1}}));
    main1.hides.push_back(hide("zoom31", {{item(30), 2}}));
    out.push_back(main1);

    larkmoor::RoomRow main2 =
        room("main2", {"zm40_mc", "zm33_mc", "zm26_mc", "zm35_mc", "zm25_mc"});
    pickupHides("main2", main2.hides);
    main2.hides.push_back(hide("zoom25", {{item(24), 2}}));
    main2.hides.push_back(hide("zoom26", {{item(25), 2}}));
    main2.hides.push_back(hide("zoom33", {{item(32), 2}}));
    main2.hides.push_back(hide("zoom40", {{item(37), 2}}));
    out.push_back(main2);

    larkmoor::RoomRow main3 = room("main3", {"zm12_mc", "zm9_mc", "zm24_mc", "zm14_mc"});
    pickupHides("main3", main3.hides);
    main3.hides.push_back(hide("zoom9", {{item(9), 2}}));
    main3.hides.push_back(hide("zoom12", {{item(12), 2}}));
    main3.hides.push_back(hide("zoom14", {{item(14), 1}}));
    main3.hides.push_back(hide("zoom21", {{item(21), 1}}));
    main3.hides.push_back(hide("zoom24", {{item(22), 2}, {item(23), 1}}));
    out.push_back(main3);

    larkmoor::RoomRow main4 = room("main4", {"zm16_mc"});
    pickupHides("main4", main4.hides);
    main4.hides.push_back(hide("zoom16", {{item(16), 1}}));
    main4.hides.push_back(hide("zoom23", {{item(22), 1}}));
    main4.hides.push_back(hide("zoom29", {{item(28), 1}}));
    out.push_back(main4);

    out.push_back(room("main5"));
    return out;
}

DropRule single(const char* label, int dropped, const char* target, int rest = 1) {
    DropRule r;
    r.label = label;
    r.item = dropped;
    r.target = target;
    r.restFrame = rest;
    r.playFrom = rest + 1;
    return r;
}

void addSet(std::vector<DropRule>& out, const char* label, const char* target,
            const char* completion, std::initializer_list<int> items) {
    int part = 0;
    for (int n : items) {
        DropRule r;
        r.label = label;
        r.item = n;
        r.target = target;
        r.part = ++part;
        r.completionKey = completion;
        r.setKeys = hits(items);
        out.push_back(r);
    }
}

std::vector<DropRule> drops() {
    std::vector<DropRule> out{single("zoom7", 6, "zm7_mc"), single("iner2", 10, "in2_mc", 5),
                              single("zoom14", 13, "zm14_mc"), single("zoom16", 15, "zm16_mc"),
                              single("zoom35", 32, "zm35_mc")};
    addSet(out, "zoom6", "zm6_mc", "puzzle6", {1, 2, 3, 4, 5});
    addSet(out, "zoom12", "zm12_mc", "puzzle12", {33, 34, 35, 36});
    addSet(out, "zoom31", "zm31_mc", "puzzle30", {24, 25, 26, 27, 29, 37});
    addSet(out, "zoom33", "zm33_mc", "puzzle32", {21, 23, 28, 30, 31});
    addSet(out, "zoom40", "zm40_mc", "puzzle37", {9, 18, 19, 20});
    return out;
}

}  // namespace

void addScenes(larkmoor::GameTables& t) {
    t.roomCopyHandover = larkmoor::RoomCopyHandover::RoomOnly;
    auto c = clips();
    t.clips.insert(t.clips.end(), c.begin(), c.end());
    auto z = closeups();
    t.closeups.insert(t.closeups.end(), z.begin(), z.end());
    auto r = rooms();
    t.rooms.insert(t.rooms.end(), r.begin(), r.end());
    auto d = drops();
    t.drops.insert(t.drops.end(), d.begin(), d.end());
}

}  // namespace tallowick
