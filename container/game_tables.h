// The rows a game hands to its container: label and key lists, items, the
// scene patterns' instances, drop rules, puzzle views and page settings. The
// container's patterns run on these rows; a game adds code only where its
// scenes leave the patterns.
//
// Writing a game's rows: build each row with its maker below and add only what
// the maker leaves out, for example
//
//   t.clips = {dialLock("zm9_mc", 9, {3, 2, 4, 5, 1}, "puzzle47").retiring({8}),
//              dialLock("zm34_mc", "puzzle31", {4, 8, 7}, "puzzle43").endingTheGame(),
//              tapSequence("zm24_mc", 22, 4, {1, 4, 3, 2}, "puzzle43").alsoOffering(23),
//              setDrop("zm40_mc", 37, {9, 18, 19, 20},
//                      Handover{"puzzle61", "zoom61", "puzzle46", "zoom40"}),
//              singleDrop("zm7_mc", 6, 7), clickOpen("in1_mc", "puzzle47")};
//   t.closeups = {pickupCloseup("zoom1", "main1", 1), clueCloseup("zoom21", "main3", "puzzle42"),
//                 lookCloseup("zoom41", "main3"), animatedCloseup("zoom9", "main3", "zm9_mc")};
//   t.rooms = {roomRow("main1", {"zm9_mc"}, t.closeups, {hideRule("zoom9", {{itemKey(9), 2}})})};
//   t.drops = {dropRule("zoom7", 6, "zm7_mc")};
//   addSetDropRules(t.drops, "zoom40", "zm40_mc", "puzzle37", {9, 18, 19, 20});
//
// A clip's own key is given as the item it reveals (9: key "puzzle9", the item
// offered once the clip is open) or as a key name that reveals nothing
// ("puzzle47"). The row checks of the container's tests (container/tests/
// row_checks.h) hold every package's rows against its library; a new game
// joins them with one row in the table of packages, games/tests/packages.cpp.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace lark {
class MovieClip;
}

namespace larkmoor {

class gamecontainer;

// A test on one progress key: key >= atLeast (or key == 0 when atLeast is 0).
struct KeyTest {
    std::string key;
    int atLeast = 1;
};

// A key a scene sets to 1 on entry when every test passes (at once when there
// are none): clue keys of inner views, composite ones among them.
struct ClueRule {
    std::string key;
    std::vector<KeyTest> when;
};

// A picture shown exactly when its test passes; `within` names the clip that
// holds it ("" for the scene timeline itself).
struct ShowRule {
    std::string name;
    std::string within;
    KeyTest when;
};

// The item revealed by an animated clip: its clip `obj<item>` is hidden when
// the item's key is at least `threshold`, else offered for pick-up.
struct Offer {
    int item = 0;
    std::string key;  // "puzzle<item>" in every game
    int threshold = 2;
};

// The key names every game builds from item numbers.
std::string itemKey(int item);  // "puzzle<item>"
std::string hitKey(int item);   // "i<item>_hit"

// A set-drop clip that leads to a puzzle view: its hand-over script on frame 3.
struct Handover {
    std::string puzzleKey;    // "puzzle61"
    std::string puzzleLabel;  // "zoom61"
    std::string followUpKey;  // set when the clip replays after the puzzle
    std::string closeup;      // the close-up that holds the clip ("zoom40")
};

// What each kind of animated clip carries besides the common part.
// An inner or door clip that only stops, retires and unlocks.
struct PlainPart {};
// Dials q1..qn and the scene's lock button `lock1`.
struct DialLockPart {
    std::vector<int> answers;  // answers[i]: the frame dial i must show; index 0 unused
    std::string clueKey;       // "" for a lock without clue
    // A composite clue key: the start script sets `clueKey` to 1 when all of
    // these keys are at least 1.
    std::vector<std::string> compositeOf;
    int dials() const { return answers.empty() ? 0 : static_cast<int>(answers.size()) - 1; }
};
// Plays from "a1" on one click.
struct ClickOpenPart {};
// Rests on frame 1 until its drop rule plays it; its key is the dropped item's
// hit key.
struct SingleDropPart {
    // With its key set, the start script plays the clip from frame 2 instead of
    // showing the last frame (the second clip of a chained ending).
    bool playOnKey = false;
};
// Shows its placed parts i1..in by the hit keys of its items; its key is the
// set's completion key.
struct SetDropPart {
    std::vector<int> items;  // part i<k> shows item items[k-1] placed
    std::optional<Handover> handover;
};
// Buttons q1..qB pressed in order.
struct TapSequencePart {
    int buttons = 0;
    std::vector<int> sequence;  // sequence[k]: the button to press k-th; index 0 unused
    std::string clueKey;        // "" for a sequence without clue
    // Completion goes to frame 2 and stops (its end script runs there) instead
    // of playing from frame 3.
    bool finishOnFrame2 = false;
};

// The kinds in the order of `ClipPart`'s alternatives.
enum class ClipKind { Plain, DialLock, ClickOpen, SingleDrop, SetDrop, TapSequence };
using ClipPart = std::variant<PlainPart, DialLockPart, ClickOpenPart, SingleDropPart, SetDropPart,
                              TapSequencePart>;

using ClipHook = std::function<void(gamecontainer&, lark::MovieClip&)>;

// One animated clip: its start script (frame 1), hand-over script (frame 3)
// and end script (last frame), as the close-up and its in-room copy bind them.
// The common part is read by every kind; `part` holds what only its kind reads.
struct ClipRow {
    std::string clip;  // "zm9_mc"
    // The clip's own key: a dial lock's, click-open clip's or tap sequence's
    // key, a set's completion key, a single drop's hit key ("" for a plain clip).
    std::string key;
    ClipPart part;

    // End script: items retired, then the revealed items (first through pick-up
    // offer 1, a second through offer 2).
    std::vector<int> retire;
    std::vector<Offer> offers;
    // The game's last clip: its end script is the ending trigger (it retires,
    // and offers nothing).
    bool endingTrigger = false;
    // End script of the first clip of a chained ending: input lock on and, while
    // `whileLabel` is current, on to `label`; nothing is retired or offered.
    struct Chain {
        std::string whileLabel;
        std::string label;
    };
    std::optional<Chain> chain;

    // Where a clip leaves the patterns (the first game's inner clips).
    ClipHook start;  // replaces the start script (a plain clip's only)
    ClipHook end;    // replaces the end script
    // Scripts of further frames (the first game's assembled frames on frame 5).
    std::map<int, ClipHook> frameScripts;

    ClipKind kind() const { return static_cast<ClipKind>(part.index()); }
    template <class Part>
    const Part* as() const {
        return std::get_if<Part>(&part);
    }

    // The row with these items retired by its end script.
    ClipRow retiring(std::vector<int> items) const;
    // The row offering a second item, with its own key, through pick-up offer 2.
    ClipRow alsoOffering(int item) const;
    // The row whose end script is the ending trigger: it offers nothing.
    ClipRow endingTheGame() const;
};

// A clip's own key: the item it reveals (key "puzzle<item>", the item offered
// through pick-up offer 1 and hidden once its key is 2), or a key name of its
// own that reveals nothing.
struct Opens {
    Opens(int revealedItem);    // NOLINT(google-explicit-constructor): rows read as numbers
    Opens(const char* ownKey);  // NOLINT(google-explicit-constructor)
    Opens(std::string ownKey);  // NOLINT(google-explicit-constructor)
    std::string key;
    int item = 0;  // 0: reveals nothing
};

// The clip makers, one per kind. `answers` and `presses` are given from dial 1
// and press 1 (the makers put the unused entry 0 in front).
ClipRow dialLock(std::string clip, Opens opens, std::vector<int> answers, std::string clueKey,
                 std::vector<std::string> compositeOf = {});
ClipRow tapSequence(std::string clip, Opens opens, int buttons, std::vector<int> presses,
                    std::string clueKey, bool finishOnFrame2 = false);
ClipRow clickOpen(std::string clip, Opens opens);
ClipRow setDrop(std::string clip, Opens completion, std::vector<int> items,
                std::optional<Handover> handover = {});
// A set as a game's tables write it, owning nothing so that a table of them is
// a constant: the close-up, its clip, what completes it (the item it reveals,
// or a key of its own) and the items in the order of their parts.
struct SetRow {
    struct Completion {
        constexpr Completion(int revealedItem)
            : item(revealedItem) {}                                // NOLINT: rows read as numbers
        constexpr Completion(const char* ownKey) : key(ownKey) {}  // NOLINT
        Opens opens() const { return item ? Opens(item) : Opens(key); }
        int item = 0;
        const char* key = "";
    };
    const char* label;
    const char* clip;
    Completion completion;
    std::initializer_list<int> items;
};
ClipRow setDrop(const SetRow& set, std::optional<Handover> handover = {});
// A single-drop target: its key is the dropped item's hit key; `revealed` is
// offered with a key of its own (0: the drop reveals nothing).
ClipRow singleDrop(std::string clip, int droppedItem, int revealed = 0);
ClipRow plainClip(std::string clip);

enum class CloseupKind { Pickup, Clue, LookOnly, Animated };

struct CloseupRow {
    std::string label;      // "zoom9"
    std::string backFrame;  // the room its back arrow returns to
    CloseupKind kind = CloseupKind::LookOnly;
    int item = 0;                               // Pickup: item N from `obj<N>`, key `puzzle<N>`
    std::string clueKey;                        // Clue: set to 1 on every entry
    std::vector<std::string> clips;             // Animated: clips whose scripts it binds
    std::function<void(gamecontainer&)> after;  // extra steps after the pattern
};

CloseupRow closeupRow(std::string label, std::string backFrame, CloseupKind kind);
// The close-up makers, one per kind.
CloseupRow pickupCloseup(std::string label, std::string backFrame, int item);
CloseupRow clueCloseup(std::string label, std::string backFrame, std::string clueKey);
CloseupRow lookCloseup(std::string label, std::string backFrame);
CloseupRow animatedCloseup(std::string label, std::string backFrame, std::string clip);

// A game's close-ups by kind, as its tables write them: label, back room and
// what the kind needs.
struct CloseupTable {
    struct Pickup {
        const char* label;
        const char* room;
        int item;
    };
    struct Clue {
        const char* label;
        const char* room;
        const char* key;
    };
    struct Look {
        const char* label;
        const char* room;
    };
    struct Animated {
        const char* label;
        const char* room;
        const char* clip;
    };
    std::span<const Pickup> pickups;
    std::span<const Clue> clues;
    std::span<const Look> looks;
    std::span<const Animated> animated;
};
// The rows of `table`: its pick-ups, clues, look-only and animated close-ups, in that order.
std::vector<CloseupRow> closeupRows(const CloseupTable& table);

// Objects a room hides when all of its tests pass.
struct HideRule {
    std::vector<std::string> names;  // "zoom1", "obj1"
    std::vector<KeyTest> when;
};

// A room hides a hotspot (with the room's picture `obj<picture>` of the item,
// where it has one) once its close-up has nothing left to give.
HideRule hideRule(std::string hotspot, std::vector<KeyTest> when, int picture = 0);
// The hide rules of the pick-up close-ups of `room` among `closeups`: each
// hotspot and the room's picture of its item go once the item is taken.
std::vector<HideRule> pickupHides(const std::string& room, const std::vector<CloseupRow>& closeups);

enum class RoomCopyHandover {
    RoomOnly,  // frame 3 of a copy: stop; follow-up key set: last frame
    Real,      // frame 3 of a copy runs the real hand-over script
};

struct RoomRow {
    std::string label;                  // "main1"
    std::vector<std::string> copies;    // in-room copies of close-up clips
    std::vector<std::string> ownClips;  // clips of the room itself (a door)
    std::vector<HideRule> hides;
};

RoomRow roomRow(std::string label, std::vector<std::string> copies = {},
                std::vector<std::string> ownClips = {});
// A room that hides its pick-up close-ups among `closeups` (pickupHides), then
// by its own `hides`.
RoomRow roomRow(std::string label, std::vector<std::string> copies,
                const std::vector<CloseupRow>& closeups, std::vector<HideRule> hides,
                std::vector<std::string> ownClips = {});

struct InnerRow {
    std::string label;                            // "iner1"
    std::vector<std::string> clips;               // clips whose scripts it binds
    std::function<void(gamecontainer&)> handler;  // runs first
    std::vector<ClueRule> clues;                  // then these keys are set
    std::vector<ShowRule> shows;                  // and these pictures shown or hidden
};

// An entry of the retired-item table: when `key` is at least 1, the items go.
struct RetireEntry {
    std::string key;
    std::vector<int> items;
};

// One item-drop rule. A set's parts are one rule each, sharing the target and
// the completion key.
struct DropRule {
    std::string label;
    int item = 0;        // hit key "i<item>_hit"
    std::string target;  // clip on the scene timeline
    int restFrame = 1;
    // Single drop: plays from this frame (rest frame + 1 unless given).
    int playFrom = 0;
    // Set drop: the part shown (i<part>) and the set's completion key and parts.
    int part = 0;
    std::string completionKey;
    std::vector<std::string> setKeys;  // hit keys of all parts of the set
    bool isSet() const { return part > 0; }
};

// A single drop of `item` on `target`, resting on `restFrame` and playing on
// from the next.
DropRule dropRule(std::string label, int item, std::string target, int restFrame = 1);
// The rules of a set: one per item, parts i1..in in the order of `items`.
void addSetDropRules(std::vector<DropRule>& rules, const std::string& label,
                     const std::string& target, const std::string& completionKey,
                     const std::vector<int>& items);
// The rules of a set row.
void addSetDropRules(std::vector<DropRule>& rules, const SetRow& set);

// The per-view values of a puzzle view and the puzzle's own code.
struct PuzzleViewRow {
    std::string label;        // "zoom61"
    std::string clip;         // "puzz61"
    std::string key;          // "puzzle61"
    std::string backFrame;    // back room
    std::string returnLabel;  // return close-up
    int solveDelayMs = 0;
    bool returnOnlyWhileCurrent = true;
    bool lockBeforeReturn = false;
    bool stopClipWhenSolved = false;
    // Skip accepted: a banner request and this page first ("" for neither).
    std::string promotionPage;
    std::function<void(gamecontainer&)> setup;  // strt61
    // Runs before the set-up on a reset (pieces back to their recorded places);
    // empty: the set-up alone.
    std::function<void(gamecontainer&)> reset;
};

// Page settings and portal identifiers of one game.
struct GameSettings {
    std::string Game_Name;
    std::string Game_url;
    std::string WalkThrough_url;
    std::string introPage;      // the intro logo's page
    std::string storeAppsPage;  // `android`: the publisher's apps in the store
    std::string blogPage;       // `commentMc`
    std::string portalGameId;   // 32 lower-case hexadecimal characters
};

struct GameTables {
    std::string package;                                // "G1"
    std::vector<std::string> labels;                    // the label list, in order
    std::vector<std::string> keys;                      // the progress-key list, in order
    std::vector<std::string> strInventoryObject;        // item names, entry 0 ""
    std::map<std::string, std::string> innerViewItems;  // item key -> inner view
    std::vector<RetireEntry> retired;
    std::vector<DropRule> drops;
    std::vector<RoomRow> rooms;
    std::vector<CloseupRow> closeups;
    std::vector<ClipRow> clips;
    std::vector<InnerRow> inner;
    std::vector<PuzzleViewRow> puzzles;
    RoomCopyHandover roomCopyHandover = RoomCopyHandover::Real;
    GameSettings settings;
    // Scene handlers that leave the patterns, by label.
    std::map<std::string, std::function<void(gamecontainer&)>> handlers;
};

// The progress-key lists: 158 keys for the first game, 168 for the other two.
std::vector<std::string> firstGameKeys();
std::vector<std::string> laterGameKeys();
// The label lists: 77 labels with "zoom63", 76 without.
std::vector<std::string> gameLabels(bool withZoom63);

}  // namespace larkmoor
