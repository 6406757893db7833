// The rows a game hands to its container: label and key lists, items, the
// scene patterns' instances, drop rules, puzzle views and page settings. The
// container's patterns run on these rows; a game adds code only where its
// scenes leave the patterns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

enum class ClipKind {
    DialLock,     // dials q1..qn and the scene's lock button `lock1`
    ClickOpen,    // plays from "a1" on one click
    SingleDrop,   // rests on frame 1 until its drop rule plays it
    SetDrop,      // shows its placed parts i1..in by their hit keys
    TapSequence,  // buttons q1..qB pressed in order
    Plain,        // an inner or door clip that only stops, retires and unlocks
};

// A set-drop clip that leads to a puzzle view: its hand-over script on frame 3.
struct Handover {
    std::string puzzleKey;    // "puzzle61"
    std::string puzzleLabel;  // "zoom61"
    std::string followUpKey;  // set when the clip replays after the puzzle
    std::string closeup;      // the close-up that holds the clip ("zoom40")
};

using ClipHook = std::function<void(gamecontainer&, lark::MovieClip&)>;

// One animated clip: its start script (frame 1), hand-over script (frame 3)
// and end script (last frame), as the close-up and its in-room copy bind them.
struct ClipRow {
    std::string clip;  // "zm9_mc"
    ClipKind kind = ClipKind::Plain;
    // The clip's own key: dial lock, click-open clip and tap sequence; the
    // completion key of a set; the hit key of a single-drop target.
    std::string key;

    // Dial lock: `answers[i]` is the frame dial i must show (index 0 unused).
    int dials = 0;
    std::vector<int> answers;
    std::string clueKey;  // "" for a lock or sequence without clue
    // A composite clue key: the start script sets `clueKey` to 1 when all of
    // these keys are at least 1.
    std::vector<std::string> compositeOf;

    // Set drop: the hit keys of the parts i1, i2, ... in order.
    std::vector<std::string> partKeys;
    std::optional<Handover> handover;

    // Tap sequence: `sequence[k]` is the button to press k-th (index 0 unused).
    int buttons = 0;
    std::vector<int> sequence;
    // Completion goes to frame 2 and stops (its end script runs there) instead
    // of playing from frame 3.
    bool finishOnFrame2 = false;

    // End script: items retired, then the revealed items (first through pick-up
    // offer 1, a second through offer 2).
    std::vector<int> retire;
    std::vector<Offer> offers;
    // The game's last clip: its end script is the ending trigger.
    bool endingTrigger = false;
    // Single drop: with its key set, the start script plays the clip from frame
    // 2 instead of showing the last frame (the second clip of a chained ending).
    bool playOnKey = false;
    // End script of the first clip of a chained ending: input lock on and, while
    // `whileLabel` is current, on to `label`; nothing is retired or offered.
    struct Chain {
        std::string whileLabel;
        std::string label;
    };
    std::optional<Chain> chain;

    // Where a clip leaves the patterns (the first game's ending clips).
    ClipHook start;  // replaces the start script
    ClipHook end;    // replaces the end script
    // Scripts of further frames (the first game's assembled frames on frame 5).
    std::map<int, ClipHook> frameScripts;
};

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

inline CloseupRow closeupRow(std::string label, std::string backFrame, CloseupKind kind) {
    CloseupRow r;
    r.label = std::move(label);
    r.backFrame = std::move(backFrame);
    r.kind = kind;
    return r;
}

// Objects a room hides when all of its tests pass.
struct HideRule {
    std::vector<std::string> names;  // "zoom1", "obj1"
    std::vector<KeyTest> when;
};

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
