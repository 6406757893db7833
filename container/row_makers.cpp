// The row makers every game writes its tables with: one per kind of clip and
// close-up, rooms with their hide rules, and the item-drop rules.
#include "container/game_tables.h"

namespace larkmoor {

namespace {
// Entry 0 of an answer or press table is unused.
std::vector<int> fromOne(std::vector<int> entries) {
    // Shifts the list by one so that the first entry is found at index 1: answers {4, 2} come back
    // as {0, 4, 2}. An empty list comes back as {0}.
    entries.insert(entries.begin(), 0);
    return entries;
}

// Shared base of the puzzle clip makers: the row's key comes from opens, and the part decides the
// kind of clip.
ClipRow clipOf(std::string clip, const Opens& opens, ClipPart part) {
    ClipRow r;
    r.clip = std::move(clip);
    r.key = opens.key;
    r.part = std::move(part);
    // Item 0 means that nothing is revealed, so a clip opened by its own key gets no offer from
    // here. The offer's last value is 2 here, while alsoOffering and singleDrop write 1.
    if (opens.item) r.offers = {{opens.item, opens.key, 2}};
    return r;
}
}  // namespace

std::string itemKey(int item) {
    return "puzzle" + std::to_string(item);
}

std::string hitKey(int item) {
    return "i" + std::to_string(item) + "_hit";
}

// An item number fills both fields: Opens(7) has item 7 and key "puzzle7". The two constructors
// below take a key as it is given and set no item.
Opens::Opens(int revealedItem) : key(itemKey(revealedItem)), item(revealedItem) {}
Opens::Opens(const char* ownKey) : key(ownKey) {}
Opens::Opens(std::string ownKey) : key(std::move(ownKey)) {}

// Works on a copy, so the row it is called on stays as it was. The list replaces an earlier one
// rather than adding to it.
ClipRow ClipRow::retiring(std::vector<int> items) const {
    ClipRow r = *this;
    r.retire = std::move(items);
    return r;
}

// Adds to the offers already there, so calls can be chained to offer several items.
ClipRow ClipRow::alsoOffering(int item) const {
    ClipRow r = *this;
    r.offers.push_back({item, itemKey(item), 1});
    return r;
}

ClipRow ClipRow::endingTheGame() const {
    ClipRow r = *this;
    r.endingTrigger = true;
    // Drops the offers made so far, so the order of a chain matters: alsoOffering called after
    // this would put an offer back.
    r.offers.clear();
    return r;
}

// Only the answers are shifted to start at index 1; compositeOf is stored as passed, so its first
// entry stays at index 0.
ClipRow dialLock(std::string clip, Opens opens, std::vector<int> answers, std::string clueKey,
                 std::vector<std::string> compositeOf) {
    return clipOf(
        std::move(clip), opens,
        DialLockPart{fromOne(std::move(answers)), std::move(clueKey), std::move(compositeOf)});
}

// The presses are shifted by fromOne as the dial answers are, while buttons goes in unchanged.
ClipRow tapSequence(std::string clip, Opens opens, int buttons, std::vector<int> presses,
                    std::string clueKey, bool finishOnFrame2) {
    return clipOf(
        std::move(clip), opens,
        TapSequencePart{buttons, fromOne(std::move(presses)), std::move(clueKey), finishOnFrame2});
}

ClipRow clickOpen(std::string clip, Opens opens) {
    return clipOf(std::move(clip), opens, ClickOpenPart{});
}

ClipRow setDrop(std::string clip, Opens completion, std::vector<int> items,
                std::optional<Handover> handover) {
    return clipOf(std::move(clip), completion, SetDropPart{std::move(items), std::move(handover)});
}

// Takes the clip, completion and items from the same SetRow that addSetDropRules reads, which
// keeps the clip's row and its drop rules in agreement.
ClipRow setDrop(const SetRow& set, std::optional<Handover> handover) {
    return setDrop(set.clip, set.completion.opens(), set.items, std::move(handover));
}

// The clip's key is the hit key of the dropped item, not the key of what it reveals. With
// droppedItem 5 and revealed 9, the key is "i5_hit" and the one offer is item 9 under "puzzle9".
ClipRow singleDrop(std::string clip, int droppedItem, int revealed) {
    ClipRow r = clipOf(std::move(clip), hitKey(droppedItem), SingleDropPart{});
    // Zero for revealed means that the drop uncovers no item.
    if (revealed) r.offers = {{revealed, itemKey(revealed), 1}};
    return r;
}

// Sets the name alone; key, part and offers keep ClipRow's defaults.
ClipRow plainClip(std::string clip) {
    ClipRow r;
    r.clip = std::move(clip);
    return r;
}

CloseupRow closeupRow(std::string label, std::string backFrame, CloseupKind kind) {
    CloseupRow r;
    r.label = std::move(label);
    r.backFrame = std::move(backFrame);
    r.kind = kind;
    return r;
}

CloseupRow pickupCloseup(std::string label, std::string backFrame, int item) {
    CloseupRow r = closeupRow(std::move(label), std::move(backFrame), CloseupKind::Pickup);
    r.item = item;
    return r;
}

CloseupRow clueCloseup(std::string label, std::string backFrame, std::string clueKey) {
    CloseupRow r = closeupRow(std::move(label), std::move(backFrame), CloseupKind::Clue);
    r.clueKey = std::move(clueKey);
    return r;
}

CloseupRow lookCloseup(std::string label, std::string backFrame) {
    return closeupRow(std::move(label), std::move(backFrame), CloseupKind::LookOnly);
}

CloseupRow animatedCloseup(std::string label, std::string backFrame, std::string clip) {
    CloseupRow r = closeupRow(std::move(label), std::move(backFrame), CloseupKind::Animated);
    r.clips = {std::move(clip)};
    return r;
}

// The rows come out grouped by kind, and within a kind in table order. Each entry's room becomes
// the row's backFrame, which pickupHides later compares with a room label.
std::vector<CloseupRow> closeupRows(const CloseupTable& table) {
    std::vector<CloseupRow> out;
    for (const auto& p : table.pickups)
        out.push_back(pickupCloseup(p.label, p.room, p.item));
    for (const auto& c : table.clues)
        out.push_back(clueCloseup(c.label, c.room, c.key));
    for (const auto& l : table.looks)
        out.push_back(lookCloseup(l.label, l.room));
    for (const auto& a : table.animated)
        out.push_back(animatedCloseup(a.label, a.room, a.clip));
    return out;
}

HideRule hideRule(std::string hotspot, std::vector<KeyTest> when, int picture) {
    HideRule r;
    r.names = {std::move(hotspot)};
    r.when = std::move(when);
    // The picture is hidden by the same rule as its hotspot: picture 4 adds the name "obj4", and 0
    // adds nothing.
    if (picture) r.names.push_back("obj" + std::to_string(picture));
    return r;
}

// Derives a hide rule from each pickup close-up that leads back to this room. For item 7 the rule
// tests "puzzle7" against 1 and names the close-up's label and "obj7".
std::vector<HideRule> pickupHides(const std::string& room,
                                  const std::vector<CloseupRow>& closeups) {
    std::vector<HideRule> out;
    for (const CloseupRow& c : closeups)
        if (c.kind == CloseupKind::Pickup && c.backFrame == room)
            out.push_back(hideRule(c.label, {{itemKey(c.item), 1}}, c.item));
    return out;
}

RoomRow roomRow(std::string label, std::vector<std::string> copies,
                std::vector<std::string> ownClips) {
    RoomRow r;
    r.label = std::move(label);
    r.copies = std::move(copies);
    r.ownClips = std::move(ownClips);
    return r;
}

RoomRow roomRow(std::string label, std::vector<std::string> copies,
                const std::vector<CloseupRow>& closeups, std::vector<HideRule> hides,
                std::vector<std::string> ownClips) {
    RoomRow r = roomRow(std::move(label), std::move(copies), std::move(ownClips));
    // Reads r.label because label itself was moved into the row above. The pickup rules come first
    // and the caller's own follow.
    r.hides = pickupHides(r.label, closeups);
    r.hides.insert(r.hides.end(), hides.begin(), hides.end());
    return r;
}

DropRule dropRule(std::string label, int item, std::string target, int restFrame) {
    DropRule r;
    r.label = std::move(label);
    r.item = item;
    r.target = std::move(target);
    r.restFrame = restFrame;
    // Play starts on the frame after the resting one: restFrame 4 gives playFrom 5.
    r.playFrom = restFrame + 1;
    return r;
}

void addSetDropRules(std::vector<DropRule>& rules, const std::string& label,
                     const std::string& target, const std::string& completionKey,
                     const std::vector<int>& items) {
    // The full key list is built before any rule, since each rule carries the keys of the whole
    // set and not just its own.
    std::vector<std::string> keys;
    for (int n : items)
        keys.push_back(hitKey(n));
    int part = 0;
    for (int n : items) {
        DropRule r = dropRule(label, n, target);
        // Replaces the start frame that dropRule worked out from the resting frame.
        r.playFrom = 0;
        // Parts count from 1 by position in items, whatever the item numbers are: items {3, 8}
        // give parts 1 and 2, both with setKeys {"i3_hit", "i8_hit"}.
        r.part = ++part;
        r.completionKey = completionKey;
        r.setKeys = keys;
        rules.push_back(r);
    }
}

void addSetDropRules(std::vector<DropRule>& rules, const SetRow& set) {
    addSetDropRules(rules, set.label, set.clip, set.completion.opens().key, set.items);
}

}  // namespace larkmoor
